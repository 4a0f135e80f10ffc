// Sleeping until the key buffer has seen more keys than a count taken before.
#pragma once
#include <chrono>

namespace platform::input {

void sleep_until_key_after(unsigned long long seen);

// Blocks until the key buffer has seen more keys than `seen`, or until `until`, without
// polling: a key that comes wakes the sleeper at once. For backends whose input arrives on
// another thread.
void wait_key_after(unsigned long long seen, std::chrono::steady_clock::time_point until);

}  // namespace platform::input
