// Sleeping, waiting for the user, and the seconds timer.
#pragma once
#include <functional>
#include <limits>

namespace platform::input {

// Sleeps `ms` milliseconds. For 100 or more the sleep ends early when a key arrives in the key
// buffer; -1 sleeps until a key arrives. Keys are not taken.
void sleep_ms(int ms);

// Monotonic seconds.
double timer();

// Counts every input that has arrived: keys, moves, buttons, the wheel and the window's own
// events. A wait takes the count before it looks at the input, so that input which comes while
// it looks still ends its sleep.
unsigned long long inputs_arrived();

inline constexpr double kNoDeadline = std::numeric_limits<double>::infinity();

// Sleeps until input arrives after `seen` was counted, or until the timer reaches `deadline`;
// returns at once when some already has. Nothing is read or taken. Headless, the virtual clock
// moves on to the first scripted input due before the deadline, or to the deadline.
void wait_input(unsigned long long seen, double deadline = kNoDeadline);

// A modal loop's wait for the user: looks at the input with `done` until it holds, sleeping in
// between until new input arrives or the timer reaches `deadline`. Waiting costs nothing while
// nothing happens, and input ends the sleep as soon as it arrives. A wait with a deadline reads
// the timer in `done`, which must hold once the deadline has passed.
void wait_until(const std::function<bool()>& done, double deadline = kNoDeadline);

}  // namespace platform::input
