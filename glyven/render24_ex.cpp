// The 24/32-bit renderers clipped to the view as well as to the target.
#include "glyven/pixel24.hpp"
#include "glyven/render_geometry.hpp"

namespace GLYVEN {

// Clipping moves the block's start in source and target together: with the pen at 10 and CLIPX1 at
// 14, both begin 4 columns in.
void INTERFACE::BACKEND_DRAW24MODE0EX(std::int16_t x, std::int16_t y) {
  detail::draw_mode0<detail::Writer24, true>(*this, detail::Writer24(*this, glyph_blend_, glyph_rows_), x, y);
}

void INTERFACE::BACKEND_DRAW24MODE1EX(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode1<detail::Writer24, true>(*this, detail::Writer24(*this, glyph_blend_, glyph_rows_), x, y,
                                             sx, sy);
}

// Here CLIPY1 and CLIPY2 cut glyph columns, and CLIPX1 and CLIPX2 cut glyph rows, because the text
// runs up the target.
void INTERFACE::BACKEND_DRAW24MODE2EX(std::int16_t x, std::int16_t y) {
  detail::draw_mode2<detail::Writer24, true>(*this, detail::Writer24(*this, glyph_blend_, glyph_rows_), x, y);
}

void INTERFACE::BACKEND_DRAW24MODE3EX(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode3<detail::Writer24, true>(*this, detail::Writer24(*this, glyph_blend_, glyph_rows_), x, y,
                                             sx, sy);
}

}  // namespace GLYVEN
