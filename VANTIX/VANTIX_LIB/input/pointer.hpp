// The pointer's position in MOUSE_NOW: from the moves the pump acts on and from those that
// CLEAREVENTS drops.
#pragma once
#include <cstdint>

namespace vantix::input {

// MOUSE_NOW at (x, y), each coordinate only within the window.
void store_pointer(std::int32_t x, std::int32_t y);

// A move that CLEAREVENTS drops: only its position is kept, and none during a drag.
void move_dropped(std::int32_t x, std::int32_t y);

// A dialog of the platform took every event while it was up (the choosers): MOUSE_NOW goes
// where its moves left the pointer, as if CLEAREVENTS had dropped them.
void moves_taken_by_dialog();

}  // namespace vantix::input
