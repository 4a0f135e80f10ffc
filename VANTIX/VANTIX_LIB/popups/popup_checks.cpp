// Checks and helpers shared by the pop-up routines and the dialogs.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "VANTIX/VANTIX_LIB/popups/popups.hpp"

namespace vantix::popups {

bool popup_index_valid(int32_t index, const std::string& title) {
  if (index >= 0 && index < POPUP.size()) return true;
  vantix::dialogs::refuse("Illegal index for PopUp: " + std::to_string(index), title);
  return false;
}

CONTROL& clear_next_control() {
  CONTROL& c = B[NUM_CTRL_TOTAL];
  const int32_t slot = c.INDEX;
  c = CONTROL{};
  c.INDEX = slot;
  return c;
}

}  // namespace vantix::popups
