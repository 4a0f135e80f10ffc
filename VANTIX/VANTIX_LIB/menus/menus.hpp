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

// Opens the context menu of the right-click zone or graph area ACTIVE_CTRL.INDX at the pointer
// and tracks it until the next press; the row highlighted then is left in MENU_SELECT, -1 for
// none.
void MOUSE_POPUP_PROCESS();
