// POLLEVENT: at most one event from the queue, the toolkit's behaviour for it, and the code
// the program dispatches on.
#include "VANTIX/VANTIX.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump_steps.hpp"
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

namespace {

void store_pointer(std::int32_t x, std::int32_t y) {
  if (x <= SCREEN_WIDTH) MOUSE_NOW.X = x;
  if (y <= SCREEN_HEIGHT) MOUSE_NOW.Y = y;
}

}  // namespace

// A press is hit-tested at MOUSE_NOW, so the moves a handler drops must still move it, or the
// press would act on the control the pointer has left. A drag's drop relies on MOUSE_NOW being
// where the drag last drew, so during one it stays.
void move_dropped(std::int32_t x, std::int32_t y) {
  if (POPUP_SELECT == 0 && SCROLL_SELECT == 0) store_pointer(x, y);
}

void pointer_moved(std::int32_t x, std::int32_t y) {
  store_pointer(x, y);
  if (POPUP_SELECT == 1) {
    window_drag_step();
  } else if (SCROLL_SELECT == 1) {
    thumb_drag_step();
  } else {
    MOUSE_MOVE_PROCESS();
  }
}

}  // namespace vantix::pump
