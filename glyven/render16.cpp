// The 15/16-bit renderers: packing, background box and the four modes.
#include <algorithm>

#include "glyven/box_rows.hpp"
#include "glyven/pixel16.hpp"
#include "glyven/render_geometry.hpp"

namespace GLYVEN {

// Nothing is masked, so each channel must already be 0 to 31: green 32 would shift to 2048 and set
// the lowest red bit. White, three times 31, packs to 0xFFDF.
std::uint16_t INTERFACE::BACKEND_RGB16_555(std::uint8_t red, std::uint8_t green,
                                           std::uint8_t blue) {
  return static_cast<std::uint16_t>((red << 11) | (green << 6) | blue);
}

void INTERFACE::BACKENDDRAWRECT16_555(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                      std::int16_t y2) {
  const GLYVEN_COLOR& b = BACKCOMPAT;
  if (b.ALPHA == 0) return;
  // The depth-matched PALETTE already holds a packed pixel, so an opaque box is a plain fill that
  // reads nothing from the target.
  if (b.ALPHA == detail::kOpaque16) {
    const auto fill = static_cast<std::uint16_t>(b.PALETTE);
    detail::for_box_rows<std::uint16_t>(*this, x1, y1, x2, y2,
                                        [fill](std::uint16_t* p, int n) { std::fill_n(p, n, fill); });
    return;
  }
  // Colour and alpha are the same over the whole box, so one entry built here serves every pixel.
  const detail::BlendEntry blend = detail::box_blend(b, 31);
  detail::for_box_rows<std::uint16_t>(*this, x1, y1, x2, y2, [&blend](std::uint16_t* p, int n) {
    for (int i = 0; i < n; ++i) p[i] = detail::blend_rgb16(p[i], blend);
  });
}

// The box is painted before the glyphs, so partly transparent ink blends with the new background.
void INTERFACE::BACKEND_DRAW16_555MODE0(std::int16_t x, std::int16_t y) {
  detail::draw_mode0<detail::Writer16, false>(*this, detail::Writer16(*this, glyph_blend_), x, y);
}

// At sx 2 a glyph 5 wide covers columns 0 to 9, and column 7 reads source column 3.
void INTERFACE::BACKEND_DRAW16_555MODE1(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode1<detail::Writer16, false>(*this, detail::Writer16(*this, glyph_blend_), x, y,
                                              sx, sy);
}

void INTERFACE::BACKEND_DRAW16_555MODE2(std::int16_t x, std::int16_t y) {
  detail::draw_mode2<detail::Writer16, false>(*this, detail::Writer16(*this, glyph_blend_), x, y);
}

void INTERFACE::BACKEND_DRAW16_555MODE3(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode3<detail::Writer16, false>(*this, detail::Writer16(*this, glyph_blend_), x, y,
                                              sx, sy);
}

}  // namespace GLYVEN
