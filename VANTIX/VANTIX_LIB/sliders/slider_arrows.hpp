// The black triangles on the slider's arrow buttons.
#pragma once
#include <cstdint>

#include "platform/gfx/image.hpp"

namespace vantix::slider {

enum class Arrow { kLeft, kDown, kRight, kUp };

// Draws the arrow of the button anchored at (ax, ay): for kLeft and kUp the slider's top-left
// corner, for kDown the top-left corner of the bottom button, for kRight the slider's top-right
// corner. A pressed button shows its arrow moved as the button sinks.
void draw_arrow(platform::gfx::IMAGE* target, Arrow arrow, std::int32_t ax, std::int32_t ay,
                bool pressed);

}  // namespace vantix::slider
