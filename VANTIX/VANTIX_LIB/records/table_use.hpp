// How much of the control table is in use, and the records kept in reserve beyond the tables'
// sizes.
#pragma once
#include <cstdint>

namespace vantix {

// The number of control records in use, held to the table: 0 to B.size().
std::int32_t controls_in_use();

// The records kept beyond MAX_CTRL and MAX_POPUP for the toolkit's own message boxes: the
// window's exit button and drag bar, and its window record.
inline constexpr std::int32_t kReservedControls = 2;
inline constexpr std::int32_t kReservedWindows = 1;

}  // namespace vantix
