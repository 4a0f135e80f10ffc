// The event pump's steps, one file each; POLLEVENT dispatches to them.
#pragma once
#include <cstdint>

#include "VANTIX/VANTIX_LIB/records/control_records.hpp"

namespace vantix::pump {

void pointer_moved(std::int32_t x, std::int32_t y);
std::int32_t button_pressed(std::int32_t button);
std::int32_t button_released();

// Prepares the caret before an edit of text box with caret `c`, the one ACTIVE_CTRL.INDX names:
// the whole text selected, or, when its SUB_MENU_STATE(3) is not 0, placed by the pointer.
void place_caret(const CONTROL& c);

// The window drag: its start on a press on the drag bar, a step per move, the drop.
void start_window_drag();
void window_drag_step();
void drop_window();

// The scroll bar: a press grabs the thumb or pages; the grabbed thumb follows each move.
void scroll_bar_pressed();
void thumb_drag_step();

}  // namespace vantix::pump
