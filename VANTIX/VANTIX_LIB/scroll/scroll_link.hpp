// The link between a box and its scroll bar.
#pragma once
#include <cstdint>

#include "VANTIX/VANTIX_LIB/records/control_records.hpp"

namespace vantix::scroll {

// The scroll bar of control `owner`, or null when it has none: its SCROLL_HND must name a
// scroll bar in use that names it back.
CONTROL* live_bar(std::int32_t owner);

}  // namespace vantix::scroll
