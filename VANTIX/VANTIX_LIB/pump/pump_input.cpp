// CLEAREVENTS, MOUSE_UPDATE and WAIT_ANY_KEY: the direct reads around the pump.
#include "VANTIX/VANTIX.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump_steps.hpp"
#include "platform/input/event.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/mouse.hpp"

void CLEAREVENTS() {
  EVENT ev{};
  while (platform::input::poll_event(ev)) {
    if (ev.TYPE == platform::input::EV_MOUSE_MOVED) vantix::pump::move_dropped(ev.X, ev.Y);
  }
}

void MOUSE_UPDATE() {
  MOUSE_PREV = MOUSE_NOW;
  platform::input::MouseState m;
  if (!platform::input::mouse_get(m)) return;  // outside the window: the values stay
  MOUSE_NOW = {m.x, m.y, m.wheel, m.buttons};
}

void WAIT_ANY_KEY() {
  BOX_PRINT("");
  BOX_PRINT(std::string(21, ' ') + "Hit any key to continue");
  platform::input::wait_key();
  while (!platform::input::read_key().empty()) {
  }
}
