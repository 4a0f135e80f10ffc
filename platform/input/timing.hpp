// Sleeping and the seconds timer.
#pragma once

namespace platform::input {

// Sleeps `ms` milliseconds. For 100 or more the sleep ends early when a key arrives in the key
// buffer; -1 sleeps until a key arrives. Keys are not taken.
void sleep_ms(int ms);

// Monotonic seconds.
double timer();

}  // namespace platform::input
