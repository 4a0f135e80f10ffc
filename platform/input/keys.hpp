// The keyboard: held keys by PC set-1 scan code, and the key buffer.
#pragma once
#include <string>

namespace platform::input {

// Scan codes the toolkit and the programs name.
namespace scan {
inline constexpr int Esc = 1, Backspace = 14, Tab = 15, Enter = 28, Ctrl = 29, LeftShift = 42,
                     RightShift = 54, Alt = 56, Space = 57, F1 = 59, F10 = 68, Home = 71, Up = 72,
                     PageUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PageDown = 81,
                     Insert = 82, Delete = 83, CloseBox = 107;
}

// The key buffer is a ring of 16 entries holding at most 15 keys; a full buffer drops its
// oldest key. One entry is one whole key, so an extended key is never split.
inline constexpr int kKeySlots = 16;

// Whether the key of `scancode` (0 to 127) is held down.
bool key_held(int scancode);

// Takes one key from the buffer: "" when none waits, one character, or for an extended key
// the byte 255 followed by one letter (its scan code: "H" up, "k" the close box, ...).
std::string read_key();
int pending_keys();

// Waits for a key and takes it: its byte, or 255 + the letter's code for an extended key.
int wait_key();

// Counts every key that has entered the buffer; sleeps watch it to end early.
unsigned long long keys_arrived();

}  // namespace platform::input
