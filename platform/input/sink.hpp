// How backends deliver input. Every call is thread-safe: it updates the live mouse and key
// state and queues the event records and key-buffer entries exactly as a device would.
#pragma once
#include <string_view>

namespace platform::input::sink {

// A key went down (or repeated). `chars` is what it types: "" for none, one Latin-1 byte, or
// for an extended key "\xFF" and its letter. Queues type 1 (3 for a repeat) and the key.
void key_down(int scancode, std::string_view chars, bool repeat = false);
void key_up(int scancode);
// Typed text that comes apart from key presses (text input): one key-buffer entry per byte.
void text(std::string_view latin1);

// The pointer moved to (x, y) in window pixels; `inside` says whether that is in the window.
// Each coordinate is held to -2^20 to 2^20.
void mouse_move(int x, int y, bool inside = true);
// A button (1 left, 2 right, 4 middle) changed; `double_click` queues type 7 for a press.
void button(int button, bool down, bool double_click = false);
void wheel(int delta);  // the running position stops at the ends of the 32-bit range
void wheel_horizontal(int delta);
void mouse_enter();
void mouse_leave();
void focus(bool gained);  // losing focus lets go of every held key
// The window's close box: queues type 13 and the key 255 "k". The window stays open.
void close_box();

// Empties the queue, the key buffer and the live state (a window opening, or a test):
// afterwards the pointer is at (0, 0) over the window, no button is down, the wheel reads 0
// and no key is held.
void reset();

}  // namespace platform::input::sink
