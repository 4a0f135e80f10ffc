// Held keys and the key buffer.
#include <string>

#include "platform/backend.hpp"
#include "platform/input/input_state.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/timing.hpp"
#include "platform/input/wait.hpp"

namespace platform::input {

bool key_held(int scancode) {
  backend().poll();
  // Keeps the index inside the 128 entries of held; other codes read as not held.
  if (scancode < 0 || scancode >= 128) return false;
  InputState& s = input_state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.held[scancode];
}

std::string read_key() {
  backend().poll();
  InputState& s = input_state();
  KeyEntry key;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.keys.pop(key)) return {};
  }
  // Built from the length, so a key whose byte is 0 gives a one-character string, distinct from
  // the empty one for no key.
  return std::string(key.bytes, key.length);
}

int pending_keys() {
  backend().poll();
  InputState& s = input_state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.keys.size();
}

unsigned long long keys_arrived() {
  // Does not poll, so it counts only keys already delivered.
  InputState& s = input_state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.keys_arrived;
}

int wait_key() {
  for (;;) {
    // Take the count before looking, so a key that comes between the look and the sleep
    // still ends the sleep.
    const unsigned long long seen = keys_arrived();
    const std::string key = read_key();
    // Up is 255 and "H" (72), giving 327; a lone byte stays within 0 to 255.
    if (key.size() == 2) return 255 + static_cast<unsigned char>(key[1]);
    if (key.size() == 1) return static_cast<unsigned char>(key[0]);
    sleep_until_key_after(seen);
  }
}

}  // namespace platform::input
