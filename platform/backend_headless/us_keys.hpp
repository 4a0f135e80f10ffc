// What the keys of a US keyboard type, by PC set-1 scan code, for scripted key presses.
#pragma once
#include <string>

namespace platform::headless {

// What the key types without Shift: one byte, "\xFF" + letter for an extended key, or "".
std::string chars_of_key(int scancode);

// A scan code of a key that types `byte` (with Shift where needed); 0 when there is none.
int key_of_char(unsigned char byte);

}  // namespace platform::headless
