// CLEAREVENTS and MOUSE_UPDATE: the direct reads around the pump, and the pointer's position
// they and the pump keep.
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/input/pointer.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "platform/input/event.hpp"
#include "platform/input/mouse.hpp"

namespace vantix::input {

void store_pointer(std::int32_t x, std::int32_t y) {
  if (x <= SCREEN_WIDTH) MOUSE_NOW.X = x;
  if (y <= SCREEN_HEIGHT) MOUSE_NOW.Y = y;
}

// A press is hit-tested at MOUSE_NOW, so the moves a handler drops must still move it, or the
// press would act on the control the pointer has left. A drag's drop relies on MOUSE_NOW being
// where the drag last drew, so during one it stays.
void move_dropped(std::int32_t x, std::int32_t y) {
  if (pump::POPUP_SELECT == 0 && pump::SCROLL_SELECT == 0) store_pointer(x, y);
}

void moves_taken_by_dialog() {
  platform::input::MouseState m;
  if (platform::input::mouse_get(m)) move_dropped(m.x, m.y);  // outside the window: it stays
}

}  // namespace vantix::input

void CLEAREVENTS() {
  EVENT ev{};
  while (platform::input::poll_event(ev)) {
    if (ev.TYPE == platform::input::EV_MOUSE_MOVED) vantix::input::move_dropped(ev.X, ev.Y);
  }
}

void MOUSE_UPDATE() {
  MOUSE_PREV = MOUSE_NOW;
  platform::input::MouseState m;
  if (!platform::input::mouse_get(m)) return;  // outside the window: the values stay
  MOUSE_NOW = {m.x, m.y, m.wheel, m.buttons};
}
