// Drop-down list boxes: the open list and the arrow button of the face.
#pragma once
#include <cstdint>

// Drops the list of list box ACTIVE_CTRL.INDX below it and tracks it until the next press. On
// return MENU_SELECT and SLIDER_POS hold the current item, CHECKSTATE is 1 after a pick and the
// queued events have been dropped.
void LISTBOX_PROCESS();

// Draws the 17 x 17 arrow button with its top-left corner at (X, Y) on the screen: raised for
// STATE 0, pressed for any other value.
void LISTBOX_BUTTON(int32_t X, int32_t Y, int8_t STATE);
