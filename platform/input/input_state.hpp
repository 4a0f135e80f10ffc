// The live input state shared by the backends (writers) and the core's readers. One mutex
// guards it all; every section under it is short.
#pragma once
#include <array>
#include <condition_variable>
#include <mutex>

#include "platform/input/rings.hpp"

namespace platform::input {

struct InputState {
  std::mutex mutex;
  EventRing events;
  KeyRing keys;
  std::array<bool, 128> held{};
  int mouse_x = 0;
  int mouse_y = 0;
  int wheel = 0;
  int buttons = 0;
  bool inside = true;
  unsigned long long keys_arrived = 0;
  // Notified at every key that arrives, for sleeps that end on a key.
  std::condition_variable key_came;
};

// The one instance; never destroyed, so exit-time code may still read it.
InputState& input_state();

}  // namespace platform::input
