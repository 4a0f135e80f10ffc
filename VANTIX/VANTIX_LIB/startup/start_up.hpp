// The start-up block, which the toolkit's main runs before the program's own part.
#pragma once

namespace vantix {

// Fonts into slots 2 to 7, the tables, the interaction state and a desktop-sized window.
void start_up();

}  // namespace vantix
