// Reading the event queue.
#include "platform/backend.hpp"
#include "platform/input/event.hpp"
#include "platform/input/input_state.hpp"

namespace platform::input {

bool poll_event(EVENT& out) {
  // Polls before locking: backends deliver through sink calls that take this same non-recursive
  // mutex, so polling under it could deadlock the thread.
  backend().poll();
  InputState& s = input_state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.events.pop(out);
}

int pending_events() {
  backend().poll();
  InputState& s = input_state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.events.size();
}

}  // namespace platform::input
