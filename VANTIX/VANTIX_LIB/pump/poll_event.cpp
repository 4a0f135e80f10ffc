// POLLEVENT: at most one event from the queue, the toolkit's behaviour for it, and the code
// the program dispatches on.
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/input/pointer.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump_steps.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "VANTIX/VANTIX_LIB/records/started.hpp"
#include "platform/gfx/view.hpp"
#include "platform/input/event.hpp"

std::int32_t POLLEVENT() {
  using namespace platform::input;
  vantix::require_started();
  std::int32_t result = POLL_NONE;
  EVENT ev{};
  if (poll_event(ev)) {
    switch (ev.TYPE) {
      case EV_MOUSE_MOVED: vantix::pump::pointer_moved(ev.X, ev.Y); break;
      case EV_BUTTON_PRESSED: result = vantix::pump::button_pressed(ev.BUTTON); break;
      case EV_BUTTON_RELEASED: result = vantix::pump::button_released(); break;
      case EV_KEY_PRESSED:
        ACTIVE_CTRL.KEY = ev.SCANCODE;
        result = POLL_KEYPRESS;
        break;
      case EV_CLOSE_BOX: result = POLL_CLOSE; break;
      default: break;  // releases and repeats of keys, double clicks, wheel, focus: ignored
    }
  }
  platform::gfx::view_reset();
  return result;
}

namespace vantix::pump {

void pointer_moved(std::int32_t x, std::int32_t y) {
  input::store_pointer(x, y);
  if (POPUP_SELECT == 1) {
    window_drag_step();
  } else if (SCROLL_SELECT == 1) {
    thumb_drag_step();
  } else {
    MOUSE_MOVE_PROCESS();
  }
}

}  // namespace vantix::pump
