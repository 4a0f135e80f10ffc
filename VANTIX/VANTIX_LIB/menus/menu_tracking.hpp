// The menu's tracking as the pump runs it.
#pragma once

namespace vantix::menus {

// MENU_PROCESS for the pump: false when the menu was refused (its message box shown), so that
// nothing is reported.
bool track_menu();

}  // namespace vantix::menus
