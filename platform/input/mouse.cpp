// The mouse query and setting the pointer.
#include "platform/input/mouse.hpp"

#include "platform/backend.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/input_state.hpp"

namespace platform::input {

bool mouse_get(MouseState& out) {
  backend().poll();
  // Asked before the lock is taken, so the input mutex is not held during a call into the screen
  // code.
  const bool window = gfx::screen_is_open();
  InputState& s = input_state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!window || !s.inside) {
    // Overwrites whatever the caller had with the -1 defaults.
    out = MouseState{};
    return false;
  }
  out.x = s.mouse_x;
  out.y = s.mouse_y;
  out.wheel = s.wheel;
  out.buttons = s.buttons;
  return true;
}

MouseState mouse_state() {
  MouseState state;
  // The result can be dropped because out is filled on both paths.
  mouse_get(state);
  return state;
}

void mouse_set(int x, int y, bool visible, bool confine) {
  backend().set_mouse(x, y, visible, confine);
}

}  // namespace platform::input
