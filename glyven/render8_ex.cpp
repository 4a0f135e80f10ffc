// The palette renderers clipped to the view as well as to the target.
#include "glyven/pixel8.hpp"
#include "glyven/render_geometry.hpp"

namespace GLYVEN {

// The box is cut to the view first, and one left with no area is skipped while the glyphs still go
// on.
void INTERFACE::BACKEND_DRAW8MODE0EX(std::int16_t x, std::int16_t y) {
  detail::draw_mode0<detail::Writer8, true>(*this, detail::Writer8(*this), x, y);
}

void INTERFACE::BACKEND_DRAW8MODE1EX(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode1<detail::Writer8, true>(*this, detail::Writer8(*this), x, y, sx, sy);
}

// The walk ends once the pen drops below target row 0, even if the view ends lower down.
void INTERFACE::BACKEND_DRAW8MODE2EX(std::int16_t x, std::int16_t y) {
  detail::draw_mode2<detail::Writer8, true>(*this, detail::Writer8(*this), x, y);
}

void INTERFACE::BACKEND_DRAW8MODE3EX(std::int16_t x, std::int16_t y, double sx, double sy) {
  detail::draw_mode3<detail::Writer8, true>(*this, detail::Writer8(*this), x, y, sx, sy);
}

}  // namespace GLYVEN
