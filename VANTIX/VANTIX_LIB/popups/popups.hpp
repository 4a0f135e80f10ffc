// Pop-up windows: opening, closing and deleting them.
#pragma once
#include <cstdint>

// Opens window POPUP_INDX: greys the other captioned controls, keeps the screen on video page 1,
// draws the window, appends its exit button and drag bar and shows its members. The caller
// sets ACTIVE_CTRL.ACTIVE_POPUP to the same index first.
void DRAW_POP_UP(int32_t POPUP_INDX);

// Closes the window ACTIVE_CTRL.ACTIVE_POPUP names: puts the screen back, hides its members,
// drops the controls appended while it was open and enables the others again.
void CLOSE_POPUP();

// Deletes record INDX of the pop-up table; the records above it move down one place.
void KILL_POPUP(int32_t INDX);
