// WHICHCTRL and GET_CTRL_INDX: controls later in the table lie on top, so both scan downward.
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"

std::int32_t WHICHCTRL() {
  const std::int32_t x = MOUSE_NOW.X, y = MOUSE_NOW.Y;
  for (std::int32_t i = vantix::controls_in_use() - 1; i >= 0; --i) {
    const CONTROL& c = B[i];
    // Border pixels are outside. In 64 bits: a record not drawn yet may hold any offsets.
    const std::int64_t xo = c.X_OFFSET, yo = c.Y_OFFSET;
    if (xo + c.X1 < x && x < xo + c.X2 && yo + c.Y1 < y && y < yo + c.Y2 &&
        c.STATE != STATE_DISABLED && c.STATE != STATE_HIDDEN) {
      return i;
    }
  }
  return -1;
}

std::int32_t GET_CTRL_INDX(const std::string& LBL) {
  for (std::int32_t i = vantix::controls_in_use() - 1; i >= 0; --i) {
    if (B[i].LABEL == LBL) return i;
  }
  return -1;
}
