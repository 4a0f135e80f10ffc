// Capturing a screen rectangle that may reach past the view's edges.
#pragma once
#include <cstdint>

#include "platform/gfx/image.hpp"

namespace vantix {

// Copies the part of the screen rectangle (x1, y1)-(x2, y2), both corners included, that lies
// inside the clipping view into `dst`, each pixel where it would be in a full capture (the
// rectangle's top-left corner at the image's top left). The rest of `dst` keeps what it held.
void capture_clipped(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     platform::gfx::IMAGE* dst);

}  // namespace vantix
