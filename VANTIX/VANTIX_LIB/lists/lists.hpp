// Drop-down list boxes: the open list and the arrow button of the face.
#pragma once
#include <cstdint>

struct CONTROL;

// Drops the list of list box ACTIVE_CTRL.INDX below it and tracks it until the next press. On
// return MENU_SELECT and SLIDER_POS hold the current item, CHECKSTATE is 1 after a pick and the
// queued events have been dropped.
void LISTBOX_PROCESS();

// Draws the 17 x 17 arrow button with its top-left corner at (X, Y) on the screen: raised for
// STATE 0, pressed for any other value.
void LISTBOX_BUTTON(int32_t X, int32_t Y, int8_t STATE);

namespace vantix::lists {

// LISTBOX_PROCESS for the pump: false when the list was refused (its message box shown), so
// that nothing is reported.
bool track_list();

// A current item that is not one of the list's items counts as the first, as the face shows
// it: SLIDER_POS becomes 0. With a count outside 1 to 17 only the 17 labels bound it.
void hold_current_item(CONTROL& box);

}  // namespace vantix::lists
