// Sleeping until the key buffer has seen more keys than a count taken before.
#pragma once

namespace platform::input {

void sleep_until_key_after(unsigned long long seen);

}  // namespace platform::input
