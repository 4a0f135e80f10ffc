// The hint's drop shadow: darkest next to the box, fading out over four pixels and over the
// corners.
#include <cmath>

#include "VANTIX/VANTIX_LIB/hint/hint_parts.hpp"

namespace vantix::hint {

namespace {

void shade_at(platform::gfx::IMAGE* image, std::int32_t x, std::int32_t y, float factor) {
  std::uint32_t& p = platform::gfx::image_row(image, y)[x];
  p = shade_pixel(p, factor);
}

}  // namespace

std::uint32_t shade_pixel(std::uint32_t argb, float factor) {
  // Single precision on purpose: 0.95 x 10 is the tie 9.5 (giving 10) only in single.
  auto channel = [&](int bit) {
    const float v = factor * static_cast<float>((argb >> bit) & 0xFFu);
    return static_cast<std::uint32_t>(std::nearbyintf(v)) << bit;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

void shade_shadow(platform::gfx::IMAGE* image, std::int32_t hwidth, std::int32_t hheight) {
  for (std::int32_t i = 1; i <= 4; ++i) {
    const float f = SCALE[i - 1];
    for (std::int32_t x = 9; x <= hwidth; ++x) shade_at(image, x, hheight + 5 - i, f);
    for (std::int32_t y = 9; y <= hheight; ++y) shade_at(image, hwidth + 5 - i, y, f);
  }
  for (std::int32_t i = 1; i <= 4; ++i) {
    for (std::int32_t j = 1; j <= 4; ++j) {
      shade_at(image, hwidth + i, hheight + j, CORNER_MATRIX[i - 1][j - 1]);  // bottom right
      shade_at(image, hwidth + i, j + 4, CORNER_MATRIX[i - 1][4 - j]);        // top right
      shade_at(image, i + 4, hheight + j, CORNER_MATRIX[4 - i][j - 1]);       // bottom left
    }
  }
}

}  // namespace vantix::hint
