// The context menu's place on the screen.
#include "VANTIX/VANTIX_LIB/menus/context_place.hpp"

namespace vantix::context_menu {
namespace {

// Shifts the span [lo, hi] inside [0, limit]: back from the far edge, then, wins over that,
// off the near one.
void hold_inside(std::int32_t& lo, std::int32_t& hi, std::int32_t limit) {
  if (hi > limit) {
    lo -= hi - limit;
    hi = limit;
  }
  if (lo < 0) {
    hi -= lo;
    lo = 0;
  }
}

}  // namespace

Place place(std::int32_t mx, std::int32_t my, std::int32_t text_width, std::int32_t n,
            std::int32_t right, std::int32_t bottom, std::int32_t width, std::int32_t height) {
  const std::int32_t span = text_width + 8;
  const std::int32_t rows = kRow * n;
  Place p{mx, mx + span, my};
  if (p.xr > right) {
    p.xr = mx;
    p.xl = mx - span;
  }
  if (my + rows > bottom) p.yu = my - rows;
  hold_inside(p.xl, p.xr, width - 1);
  std::int32_t top = p.yu + 1, last = p.yu + rows;
  hold_inside(top, last, height - 1);
  p.yu = top - 1;
  return p;
}

}  // namespace vantix::context_menu
