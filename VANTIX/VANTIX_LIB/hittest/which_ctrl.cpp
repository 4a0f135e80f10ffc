// WHICHCTRL and GET_CTRL_INDX: controls later in the table lie on top, so both scan downward.
#include "VANTIX/VANTIX.hpp"

std::int32_t WHICHCTRL() {
  const std::int32_t x = MOUSE_NOW.X, y = MOUSE_NOW.Y;
  for (std::int32_t i = vantix::controls_in_use() - 1; i >= 0; --i) {
    const CONTROL& c = B[i];
    // Border pixels are outside.
    if (c.X_OFFSET + c.X1 < x && x < c.X_OFFSET + c.X2 && c.Y_OFFSET + c.Y1 < y &&
        y < c.Y_OFFSET + c.Y2 && c.STATE != STATE_DISABLED && c.STATE != STATE_HIDDEN) {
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
