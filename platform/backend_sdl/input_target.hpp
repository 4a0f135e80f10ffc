// Where translated window input goes: the input core's sink in the backend, a recorder in tests.
#pragma once
#include <string_view>

namespace platform::sdl {

class InputTarget {
 public:
  virtual ~InputTarget() = default;
  virtual void key_down(int scancode, std::string_view chars, bool repeat) = 0;
  virtual void key_up(int scancode) = 0;
  virtual void text(std::string_view latin1) = 0;
  virtual void mouse_move(int x, int y, bool inside) = 0;
  virtual void button(int button, bool down, bool double_click) = 0;
  virtual void wheel(int delta) = 0;
  virtual void wheel_horizontal(int delta) = 0;
  virtual void mouse_enter() = 0;
  virtual void mouse_leave() = 0;
  virtual void focus(bool gained) = 0;
  virtual void close_box() = 0;
};

// Forwards every call to platform::input::sink.
InputTarget& sink_target();

}  // namespace platform::sdl
