// The 15/16-bit renderers clipped to the view as well as to the target.
#include "glyven/pixel16.hpp"
#include "glyven/render_geometry.hpp"

namespace GLYVEN {

// The view limits the pixels written, not the walk: the pen runs on past CLIPX2 until it reaches
// the target's width.
void INTERFACE::BACKEND_DRAW16_555MODE0EX(std::int16_t x, std::int16_t y) {
  detail::draw_mode0<detail::Writer16, true>(*this, detail::Writer16(*this, glyph_blend_), x, y);
}

// Sampling still counts from the glyph's own left edge, so a view that hides 4 columns at sx 2
// starts at source column 2 and the picture does not shift.
void INTERFACE::BACKEND_DRAW16_555MODE1EX(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode1<detail::Writer16, true>(*this, detail::Writer16(*this, glyph_blend_), x, y,
                                             sx, sy);
}

void INTERFACE::BACKEND_DRAW16_555MODE2EX(std::int16_t x, std::int16_t y) {
  detail::draw_mode2<detail::Writer16, true>(*this, detail::Writer16(*this, glyph_blend_), x, y);
}

void INTERFACE::BACKEND_DRAW16_555MODE3EX(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode3<detail::Writer16, true>(*this, detail::Writer16(*this, glyph_blend_), x, y,
                                             sx, sy);
}

}  // namespace GLYVEN
