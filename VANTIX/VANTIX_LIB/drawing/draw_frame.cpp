// Colour shades, caption placement and the text call shared by the kinds' drawing.
#include <cmath>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"

namespace vantix::draw {

std::uint32_t shade(std::uint32_t color, double factor) {
  // Double precision: 255 x 0.3 must be the tie 76.5 (giving 76), which single misses.
  auto channel = [&](int bit) {
    const double v = static_cast<double>((color >> bit) & 0xFFu) * factor;
    return static_cast<std::uint32_t>(round_even(v) & 0xFF) << bit;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

CaptionPlace centred_caption(const Frame& f, const std::string& text) {
  const std::int32_t w = FONT.STRINGWIDTH(text);
  const std::int32_t h = FONT.TEXTHEIGHT();
  return {(f.XL + f.XR - 1 - w) / 2, (f.YU + f.YD - 1 - h) / 2};
}

void draw_text(IMAGE* target, const std::string& text, std::int32_t x, std::int32_t y) {
  FONT.DRAWSTRING(target, text, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 1.0f,
                  1.0f, 0);
}

}  // namespace vantix::draw
