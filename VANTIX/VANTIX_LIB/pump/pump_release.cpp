// A button released: the click of a command button, the end of a thumb drag, a slider let go,
// and the drop of a dragged pop-up window.
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump_steps.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"

namespace vantix::pump {

std::int32_t button_released() {
  MOUSE_NOW.B = 0;
  if (ACTIVE_CTRL.INDX <= -1) return POLL_NONE;
  std::int32_t result = POLL_NONE;
  if (ACTIVE_CTRL.MENU_SELECT > 0) {
    // A menu, list or context-menu row the program has not reset: no click from this release.
    ACTIVE_CTRL.ACTIVE_MENU = -1;
    ACTIVE_CTRL.MENU_SELECT = -1;
    ACTIVE_CTRL.INDX = -1;
    ACTIVE_CTRL.CTRL_TYPE = 0;
    SCROLL_SELECT = 0;
  } else if (B.in_range(ACTIVE_CTRL.INDX)) {
    CONTROL& c = B[ACTIVE_CTRL.INDX];
    switch (c.CTRL_TYPE) {
      case CTRL_CMDBUTTON:
        c.STATE = STATE_ENABLED;
        c.DRAW_CONTROL(nullptr);
        result = POLL_CMDBUTTON_UP;
        break;
      case CTRL_SCROLLBAR:
        SCROLL_SELECT = 0;
        c.STATE = WHICHCTRL() == ACTIVE_CTRL.INDX ? STATE_FOCUS : STATE_ENABLED;
        c.DRAW_CONTROL(nullptr);
        break;
      case CTRL_SLIDER:
        c.SLIDER_CLICK = 0;
        c.DRAW_CONTROL(nullptr);
        result = POLL_SLIDER_UP;
        break;
      default: break;
    }
  }
  if (POPUP_SELECT == 1) drop_window();
  return result;
}

}  // namespace vantix::pump
