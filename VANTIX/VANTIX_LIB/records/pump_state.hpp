// The event pump's state, kept between its calls: which drag is under way and where it stands.
#pragma once
#include <cstdint>

namespace vantix::pump {

extern std::int8_t POPUP_SELECT;   // 1 while a pop-up window is dragged by its drag bar
extern std::int8_t SCROLL_SELECT;  // 1 while a scroll-bar thumb is dragged
extern float SCROLL_POS_INIT;      // the dragged bar's position when the drag began
extern std::int32_t X_LAST;        // pointer position last acted on during a drag
extern std::int32_t Y_LAST;

}  // namespace vantix::pump
