// The index checks of the control and pop-up tables.
#include <string>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

namespace vantix::checks {

bool control_in_use(std::int32_t index, const std::string& what, const std::string& title) {
  if (index >= 0 && index < NUM_CTRL_TOTAL) return true;
  refuse(what + std::to_string(index), title);
  return false;
}

bool popup_index_valid(std::int32_t index, const std::string& title) {
  if (index >= 0 && index < POPUP.size()) return true;
  refuse("Illegal index for PopUp: " + std::to_string(index), title);
  return false;
}

}  // namespace vantix::checks
