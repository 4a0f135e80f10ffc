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
  // Counts every input that arrives (each call of the sink), for waits that end on input.
  unsigned long long inputs_arrived = 0;
  // Notified at every input that arrives, keys among them, for the sleeps and waits above.
  std::condition_variable input_came;
};

// The one instance; never destroyed, so exit-time code may still read it.
InputState& input_state();

}  // namespace platform::input
