// The 24/32-bit renderers: background box and the four modes.
#include <algorithm>

#include "glyven/box_rows.hpp"
#include "glyven/pixel24.hpp"
#include "glyven/render_geometry.hpp"

namespace GLYVEN {

void INTERFACE::BACKENDDRAWRECT24(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                  std::int16_t y2) {
  const GLYVEN_COLOR& b = BACKCOMPAT;
  if (b.ALPHA == 0) return;
  // An opaque fill stores PALETTE whole, top byte included, while the blended path below sets that
  // byte to 255.
  if (b.ALPHA == 255) {
    const std::uint32_t fill = b.PALETTE;
    detail::for_box_rows<std::uint32_t>(*this, x1, y1, x2, y2,
                                        [fill](std::uint32_t* p, int n) { std::fill_n(p, n, fill); });
    return;
  }
  // 255 is full alpha here, against 31 in the 16-bit box, because these channels are 8 bits wide.
  const detail::BlendEntry blend = detail::box_blend(b, 255);
  detail::for_box_rows<std::uint32_t>(*this, x1, y1, x2, y2, [&blend](std::uint32_t* p, int n) {
    for (int i = 0; i < n; ++i) p[i] = detail::blend_rgb32(p[i], blend);
  });
}

// Unscaled glyphs go to Writer24::block in one piece, so this mode can use the vector rows.
void INTERFACE::BACKEND_DRAW24MODE0(std::int16_t x, std::int16_t y) {
  detail::draw_mode0<detail::Writer24, false>(*this, detail::Writer24(*this, glyph_blend_, glyph_rows_), x, y);
}

// Scaled glyphs are sampled pixel by pixel through glyph() and do not use the vector rows.
void INTERFACE::BACKEND_DRAW24MODE1(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode1<detail::Writer24, false>(*this, detail::Writer24(*this, glyph_blend_, glyph_rows_), x, y,
                                              sx, sy);
}

// The turned block passes a negative row stride, since glyph column k lands k rows above the pen;
// block() must accept that.
void INTERFACE::BACKEND_DRAW24MODE2(std::int16_t x, std::int16_t y) {
  detail::draw_mode2<detail::Writer24, false>(*this, detail::Writer24(*this, glyph_blend_, glyph_rows_), x, y);
}

void INTERFACE::BACKEND_DRAW24MODE3(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode3<detail::Writer24, false>(*this, detail::Writer24(*this, glyph_blend_, glyph_rows_), x, y,
                                              sx, sy);
}

}  // namespace GLYVEN
