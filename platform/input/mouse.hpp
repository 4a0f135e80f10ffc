// The mouse: a query of its live state, and moving or showing the pointer.
#pragma once

namespace platform::input {

struct MouseState {
  int x = -1;
  int y = -1;
  int wheel = -1;    // a running position, not a delta
  int buttons = -1;  // 1 left, 2 right, 4 middle
};

// All four -1 (and false) while the pointer is outside the window or no window is open.
bool mouse_get(MouseState& out);
MouseState mouse_state();

void mouse_set(int x, int y, bool visible = true, bool confine = false);

}  // namespace platform::input
