// Counting the input that arrives, and sleeping until more has.
#include "platform/input/input_state.hpp"
#include "platform/input/timing.hpp"
#include "platform/input/wait.hpp"

namespace platform::input {
namespace {

using Clock = std::chrono::steady_clock;

// Sleeps until the count `count` of the input state has moved past `seen`, or until `until`.
void wait_past(const unsigned long long InputState::*count, unsigned long long seen,
               Clock::time_point until) {
  InputState& s = input_state();
  std::unique_lock<std::mutex> lock(s.mutex);
  const auto came = [&] { return s.*count != seen; };
  if (until == Clock::time_point::max())
    s.input_came.wait(lock, came);
  else
    s.input_came.wait_until(lock, until, came);
}

}  // namespace

unsigned long long inputs_arrived() {
  InputState& s = input_state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.inputs_arrived;
}

void wait_key_after(unsigned long long seen, Clock::time_point until) {
  wait_past(&InputState::keys_arrived, seen, until);
}

void wait_input_after(unsigned long long seen, Clock::time_point until) {
  wait_past(&InputState::inputs_arrived, seen, until);
}

}  // namespace platform::input
