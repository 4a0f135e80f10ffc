// DISABLE and ENABLE_CONTROLS: every control greyed out around a pop-up window, and back.
#include <algorithm>

#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"

void DISABLE(const std::string& LABEL) {
  // A dialog's temporary controls at the end of the table are left alone.
  const std::int32_t last = vantix::controls_in_use() - std::max(0, NUM_POPUP_TEMP_CTRL);
  for (std::int32_t i = 0; i < last; ++i) {
    CONTROL& c = B[i];
    if (c.STATE != STATE_DISABLED) TEMP_FONT[i] = c.LABELFONT;
    if (c.LABEL != LABEL && c.STATE != STATE_HIDDEN) {
      c.STATE = STATE_DISABLED;
      if (c.CTRL_TYPE != CTRL_LABEL && c.CTRL_TYPE != CTRL_TXTBOX) c.LABELFONT = MENUFONTSEL;
      ACTIVE_CTRL.INDX = i;
      c.DRAW_CONTROL(nullptr);
    }
  }
}

void ENABLE_CONTROLS() {
  const std::int32_t remembered = ACTIVE_CTRL.INDX;
  const std::int32_t total = vantix::controls_in_use();
  for (std::int32_t i = 0; i < total; ++i) {
    CONTROL& c = B[i];
    if (TEMP_FONT[i] != nullptr) c.LABELFONT = TEMP_FONT[i];
    if (c.STATE != STATE_HIDDEN) {
      c.STATE = STATE_ENABLED;
      ACTIVE_CTRL.INDX = i;
      c.DRAW_CONTROL(nullptr);
    }
  }
  ACTIVE_CTRL.INDX = remembered;
}
