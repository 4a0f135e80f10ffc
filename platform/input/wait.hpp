// Sleeping until the key buffer has seen more keys, or the input core more input, than a count
// taken before. For backends whose input arrives on another thread.
#pragma once
#include <chrono>

namespace platform::input {

void sleep_until_key_after(unsigned long long seen);

// Blocks until the key buffer has seen more keys than `seen`, or until `until`, without
// polling: a key that comes wakes the sleeper at once.
void wait_key_after(unsigned long long seen, std::chrono::steady_clock::time_point until);

// The same for any input: blocks until inputs_arrived() has passed `seen`, or until `until`.
void wait_input_after(unsigned long long seen, std::chrono::steady_clock::time_point until);

}  // namespace platform::input
