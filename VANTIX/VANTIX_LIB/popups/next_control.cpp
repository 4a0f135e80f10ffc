// The record a pop-up routine or a dialog appends next.
#include <cstdint>

#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

namespace vantix::popups {

CONTROL& clear_next_control() {
  CONTROL& c = B[NUM_CTRL_TOTAL];
  const int32_t slot = c.INDEX;
  c = CONTROL{};
  c.INDEX = slot;
  return c;
}

}  // namespace vantix::popups
