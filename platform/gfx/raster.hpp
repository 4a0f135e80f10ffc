// Pixel-level helpers shared by the primitives; every coordinate here is a target pixel.
#pragma once
#include <cstdint>

#include "platform/gfx/surface.hpp"

namespace platform::gfx {

// A straight line from (x1, y1) to (x2, y2), both ends included, clipped; pixel i along the
// line is drawn when bit 15 - (i % 16) of `pattern` is set.
void raster_line(const Surface& s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                 std::int64_t y2, Color color, std::uint16_t pattern);

// Every pixel of the rectangle, corners in any order, clipped.
void raster_fill(const Surface& s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                 std::int64_t y2, Color color);

// Pixels x1..x2 of row y (x1 <= x2), clipped.
void raster_span(const Surface& s, std::int64_t x1, std::int64_t x2, std::int64_t y, Color color);

}  // namespace platform::gfx
