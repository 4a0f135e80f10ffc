/*
 * Connects the abstract input interface to the input core's free functions. Each override passes
 * its arguments on unchanged and holds no state, so translation can be written against the
 * interface alone.
 */
#include "platform/backend_sdl/input_target.hpp"
#include "platform/input/sink.hpp"

namespace platform::sdl {
namespace {

namespace sink = platform::input::sink;

class SinkTarget final : public InputTarget {
 public:
  void key_down(int scancode, std::string_view chars, bool repeat) override {
    sink::key_down(scancode, chars, repeat);
  }
  void key_up(int scancode) override { sink::key_up(scancode); }
  void text(std::string_view latin1) override { sink::text(latin1); }
  void mouse_move(int x, int y, bool inside) override { sink::mouse_move(x, y, inside); }
  void button(int button, bool down, bool double_click) override {
    sink::button(button, down, double_click);
  }
  void wheel(int delta) override { sink::wheel(delta); }
  void wheel_horizontal(int delta) override { sink::wheel_horizontal(delta); }
  void mouse_enter() override { sink::mouse_enter(); }
  void mouse_leave() override { sink::mouse_leave(); }
  void focus(bool gained) override { sink::focus(gained); }
  void close_box() override { sink::close_box(); }
};

}  // namespace

// The one instance is built on the first call and lives until the program exits; callers get a
// reference to it and must not delete it.
InputTarget& sink_target() {
  static SinkTarget target;
  return target;
}

}  // namespace platform::sdl
