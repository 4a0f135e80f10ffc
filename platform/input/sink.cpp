// The backends' way in: each call updates the live state and queues what a device would.
#include "platform/input/sink.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/input/input_state.hpp"

namespace platform::input {

InputState& input_state() {
  static InputState* state = new InputState;
  return *state;
}

namespace sink {
namespace {

// Held by every call below. Letting go counts the input as arrived and wakes every wait for it.
class Lock {
 public:
  explicit Lock(std::mutex& m) : lock_(m) {}
  ~Lock() {
    InputState& s = input_state();
    ++s.inputs_arrived;
    lock_.unlock();
    s.input_came.notify_all();
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::unique_lock<std::mutex> lock_;
};

EVENT make_event(std::int32_t type, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0,
                 std::int32_t d = 0) {
  EVENT e{};
  e.TYPE = type;
  e.WORDS[0] = a;
  e.WORDS[1] = b;
  e.WORDS[2] = c;
  e.WORDS[3] = d;
  return e;
}

void push_key(InputState& s, char first, char second, std::uint8_t length) {
  KeyEntry key;
  key.bytes[0] = first;
  key.bytes[1] = second;
  key.length = length;
  s.keys.push(key);
  ++s.keys_arrived;  // the sink's lock wakes the sleepers when it lets go
}

// Splits typed bytes into whole keys: "\xFF" and the byte after it form one extended key, any
// other byte is a key of its own.
void push_chars(InputState& s, std::string_view chars) {
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == '\xFF' && i + 1 < chars.size()) {
      push_key(s, chars[i], chars[i + 1], 2);
      ++i;
    } else {
      push_key(s, chars[i], 0, 1);
    }
  }
}

bool valid_scan(int scancode) { return scancode >= 0 && scancode < 128; }

// No real pointer is farther than this from the window (a desktop is far smaller), and the
// toolkit adds pointer positions to control geometry in 32 bits: positions are held to it,
// so that no difference or sum of them can overflow.
constexpr int kFarthest = 1 << 20;
int bounded(int v) { return std::clamp(v, -kFarthest, kFarthest); }

// The wheel's running position stops at the ends of its range instead of wrapping.
int saturating_sum(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

void key_down(int scancode, std::string_view chars, bool repeat) {
  InputState& s = input_state();
  Lock lock(s.mutex);
  if (valid_scan(scancode)) s.held[scancode] = true;
  const int ascii = chars.empty() ? 0 : static_cast<unsigned char>(chars[0]);
  s.events.push(make_event(repeat ? EV_KEY_REPEATED : EV_KEY_PRESSED, scancode, ascii));
  push_chars(s, chars);
}

void key_up(int scancode) {
  InputState& s = input_state();
  Lock lock(s.mutex);
  if (valid_scan(scancode)) s.held[scancode] = false;
  s.events.push(make_event(EV_KEY_RELEASED, scancode));
}

void text(std::string_view latin1) {
  InputState& s = input_state();
  Lock lock(s.mutex);
  push_chars(s, latin1);
}

void mouse_move(int x, int y, bool inside) {
  x = bounded(x);
  y = bounded(y);
  InputState& s = input_state();
  Lock lock(s.mutex);
  s.events.push(make_event(EV_MOUSE_MOVED, x, y, x - s.mouse_x, y - s.mouse_y));
  s.mouse_x = x;
  s.mouse_y = y;
  s.inside = inside;
}

void button(int button, bool down, bool double_click) {
  InputState& s = input_state();
  Lock lock(s.mutex);
  if (down) {
    s.buttons |= button;
    s.events.push(make_event(double_click ? EV_DOUBLE_CLICK : EV_BUTTON_PRESSED, button));
  } else {
    s.buttons &= ~button;
    s.events.push(make_event(EV_BUTTON_RELEASED, button));
  }
}

void wheel(int delta) {
  InputState& s = input_state();
  Lock lock(s.mutex);
  s.wheel = saturating_sum(s.wheel, delta);
  s.events.push(make_event(EV_WHEEL, delta));
}

void wheel_horizontal(int delta) {
  InputState& s = input_state();
  Lock lock(s.mutex);
  s.events.push(make_event(EV_WHEEL_HORIZONTAL, delta));
}

void mouse_enter() {
  InputState& s = input_state();
  Lock lock(s.mutex);
  s.inside = true;
  s.events.push(make_event(EV_MOUSE_ENTER));
}

void mouse_leave() {
  InputState& s = input_state();
  Lock lock(s.mutex);
  s.inside = false;
  s.events.push(make_event(EV_MOUSE_LEAVE));
}

void focus(bool gained) {
  InputState& s = input_state();
  Lock lock(s.mutex);
  if (!gained) s.held.fill(false);
  s.events.push(make_event(gained ? EV_FOCUS_GAINED : EV_FOCUS_LOST));
}

void close_box() {
  InputState& s = input_state();
  Lock lock(s.mutex);
  s.events.push(make_event(EV_CLOSE_BOX));
  push_key(s, '\xFF', 'k', 2);
}

void reset() {
  InputState& s = input_state();
  Lock lock(s.mutex);
  s.events.clear();
  s.keys.clear();
  s.held.fill(false);
  s.mouse_x = s.mouse_y = 0;
  s.wheel = 0;
  s.buttons = 0;
  s.inside = true;
}

}  // namespace sink
}  // namespace platform::input
