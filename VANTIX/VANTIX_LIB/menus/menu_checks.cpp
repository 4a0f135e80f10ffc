// Argument checks of the menu and list routines.
#include "VANTIX/VANTIX_LIB/menus/menu_checks.hpp"

#include "VANTIX/VANTIX.hpp"

namespace vantix::menus {

bool control_in_use(int32_t index, const std::string& what, const std::string& title) {
  if (index >= 0 && index < NUM_CTRL_TOTAL) return true;
  vantix::dialogs::refuse(what + std::to_string(index), title);
  return false;
}

}  // namespace vantix::menus
