// Building a script of input steps.
#include "platform/backend_headless/headless.hpp"
#include "platform/backend_headless/us_keys.hpp"

namespace platform::headless {
namespace {

Step make(Step::Kind kind, int a = 0, int b = 0, std::string chars = {}) {
  Step s;
  s.kind = kind;
  s.a = a;
  s.b = b;
  s.chars = std::move(chars);
  return s;
}

}  // namespace

Script& Script::add(Step step) {
  // A wait carries its own time; the step right after it comes when the wait is over.
  if (step.kind == Step::Kind::Wait) {
    steps_.push_back(std::move(step));
    return *this;
  }
  // After wait(0.5) the next step is due at 0.5, not 0.52. `gap` is read as each step is added, so
  // changing it affects later steps alone, and the first step of a script also comes one gap after
  // the start.
  step.delay = (!steps_.empty() && steps_.back().kind == Step::Kind::Wait) ? 0.0 : gap;
  steps_.push_back(std::move(step));
  return *this;
}

Script& Script::wait(double seconds) {
  Step s = make(Step::Kind::Wait);
  // A negative time or NaN fails the comparison and becomes no wait at all.
  s.delay = seconds > 0 ? seconds : 0.0;
  return add(std::move(s));
}

Script& Script::move(int x, int y) { return add(make(Step::Kind::Move, x, y)); }
Script& Script::press(int button) { return add(make(Step::Kind::Press, button)); }
Script& Script::release(int button) { return add(make(Step::Kind::Release, button)); }

Script& Script::click(int x, int y, int button) {
  return move(x, y).press(button).release(button);
}

Script& Script::double_click(int x, int y) {
  move(x, y).press(1).release(1);
  // Stands in place of the second press, so the release after it completes the pair.
  add(make(Step::Kind::DoubleClick, 1));
  return release(1);
}

Script& Script::key(int scancode, std::string chars) {
  key_down(scancode, std::move(chars));
  return key_up(scancode);
}

Script& Script::key_down(int scancode, std::string chars) {
  // Empty characters mean the key's unshifted ones, so they cannot be used to ask for a key that
  // types nothing.
  if (chars.empty()) chars = chars_of_key(scancode);
  return add(make(Step::Kind::KeyDown, scancode, 0, std::move(chars)));
}

Script& Script::key_up(int scancode) { return add(make(Step::Kind::KeyUp, scancode)); }

Script& Script::type(std::string_view text) {
  // The cast keeps bytes from 0x80 up out of the negative range. A byte with no known key goes out
  // with scan code 0 and still carries its character; for capitals no Shift press is added.
  for (const char c : text) key(key_of_char(static_cast<unsigned char>(c)), std::string(1, c));
  return *this;
}

Script& Script::wheel(int delta) { return add(make(Step::Kind::Wheel, delta)); }
Script& Script::close_box() { return add(make(Step::Kind::CloseBox)); }
Script& Script::leave() { return add(make(Step::Kind::Leave)); }
Script& Script::focus_lost() { return add(make(Step::Kind::FocusLost)); }

}  // namespace platform::headless
