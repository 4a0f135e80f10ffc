// Sleeping, waiting for the user, and the seconds timer.
#include "platform/input/timing.hpp"

#include <functional>

#include "platform/backend.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/wait.hpp"

namespace platform::input {
namespace {

// Each wait for a key sleeps in long slices: every backend returns from a slice when the key
// comes, and the headless one ends the process if its script is spent.
constexpr double kKeyWaitSlice = 3600.0;
constexpr int kEarlyEndMs = 100;

}  // namespace

void sleep_until_key_after(unsigned long long seen) {
  const std::function<bool()> arrived = [seen] { return keys_arrived() != seen; };
  while (!arrived()) backend().sleep(kKeyWaitSlice, arrived);
}

void sleep_ms(int ms) {
  if (ms == -1) {
    sleep_until_key_after(keys_arrived());
    return;
  }
  const double seconds = ms > 0 ? ms / 1000.0 : 0.0;
  if (ms >= kEarlyEndMs) {
    const unsigned long long seen = keys_arrived();
    backend().sleep(seconds, [seen] { return keys_arrived() != seen; });
  } else {
    backend().sleep(seconds, {});  // a plain sleep: nothing ends it early
  }
}

double timer() {
  Backend& b = backend();
  b.poll();
  return b.now();
}

void wait_input(unsigned long long seen, double deadline) {
  Backend& b = backend();
  const double left = deadline - b.now();
  if (inputs_arrived() != seen || !(left > 0)) return;
  b.wait_input(left, seen);
}

void wait_until(const std::function<bool()>& done, double deadline) {
  for (;;) {
    const unsigned long long seen = inputs_arrived();
    if (done()) return;
    wait_input(seen, deadline);
  }
}

}  // namespace platform::input
