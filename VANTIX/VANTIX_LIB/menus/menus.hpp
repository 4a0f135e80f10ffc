// The menu bar and its pull-down menus.
#pragma once
#include <cstdint>

// Paints the menu bar, moves the work area's top edge below it and appends one title control
// per MENU_TITLE entry from 0 on; FIRST_MENU_CTRL gets the first title's index.
void CREATE_MENU(int32_t NUMMENU, int32_t& FIRST_MENU_CTRL);

// Renders the drop-down of title INDX into its MENU_IMAGE.
void UPDATE_MENU(int32_t INDX);

// Opens the menu of title ACTIVE_CTRL.ACTIVE_MENU and tracks it until an item is picked,
// another title is pressed or a press lands elsewhere; the result is left in ACTIVE_MENU and
// MENU_SELECT.
void MENU_PROCESS();

namespace vantix::menus {

// MENU_PROCESS for the pump: false when the menu was refused (its message box shown), so that
// nothing is reported.
bool track_menu();

}  // namespace vantix::menus
