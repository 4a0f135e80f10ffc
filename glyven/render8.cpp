// The palette renderers: background box and the four modes.
#include <algorithm>

#include "glyven/box_rows.hpp"
#include "glyven/pixel8.hpp"
#include "glyven/render_geometry.hpp"

namespace GLYVEN {

void INTERFACE::BACKENDDRAWRECT8(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                 std::int16_t y2) {
  // Alpha is only a switch here: 127 draws no box and 128 fills it completely.
  if (BACKCOMPAT.ALPHA <= detail::kPaletteAlphaLimit) return;
  // The low byte of PALETTE is the palette index that gets stored.
  const auto fill = static_cast<std::uint8_t>(BACKCOMPAT.PALETTE);
  detail::for_box_rows<std::uint8_t>(*this, x1, y1, x2, y2,
                                     [fill](std::uint8_t* p, int n) { std::fill_n(p, n, fill); });
}

// This writer needs no blend table: a glyph byte of 191 stores the index and 192 leaves the pixel
// alone.
void INTERFACE::BACKEND_DRAW8MODE0(std::int16_t x, std::int16_t y) {
  detail::draw_mode0<detail::Writer8, false>(*this, detail::Writer8(*this), x, y);
}

void INTERFACE::BACKEND_DRAW8MODE1(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode1<detail::Writer8, false>(*this, detail::Writer8(*this), x, y, sx, sy);
}

void INTERFACE::BACKEND_DRAW8MODE2(std::int16_t x, std::int16_t y) {
  detail::draw_mode2<detail::Writer8, false>(*this, detail::Writer8(*this), x, y);
}

// A scale that is negative, infinite or not a number sets LASTERRORCODE to kErrorHeader before the
// box or any glyph is drawn.
void INTERFACE::BACKEND_DRAW8MODE3(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode3<detail::Writer8, false>(*this, detail::Writer8(*this), x, y, sx, sy);
}

}  // namespace GLYVEN
