// A capture limited to the view, for areas at the screen's edge.
#include "VANTIX/VANTIX_LIB/drawing/capture_clipped.hpp"

#include <algorithm>

#include "platform/gfx/view.hpp"

namespace vantix {

// Intersects the rectangle with the view and captures the overlap, directly when its top-left
// corner is unclipped, otherwise through a temporary image.
void capture_clipped(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     platform::gfx::IMAGE* dst) {
  namespace gfx = platform::gfx;
  if (!dst) return;
  const gfx::Rect v = gfx::view_get();
  const std::int32_t cx1 = std::max(x1, v.x1), cy1 = std::max(y1, v.y1);
  const std::int32_t cx2 = std::min(x2, v.x2), cy2 = std::min(y2, v.y2);
  if (cx1 > cx2 || cy1 > cy2) return;
  if (cx1 == x1 && cy1 == y1) {
    gfx::image_capture(cx1, cy1, cx2, cy2, dst);
    return;
  }
  gfx::IMAGE* part = gfx::image_create(cx2 - cx1 + 1, cy2 - cy1 + 1);
  if (!part) return;
  gfx::image_capture(cx1, cy1, cx2, cy2, part);
  // With x1 at -5 and the view starting at 0, the part lands at column 5 of dst, keeping its
  // full-capture position.
  gfx::image_draw(dst, cx1 - x1, cy1 - y1, part, gfx::PutMode::Copy);
  gfx::image_destroy(part);
}

}  // namespace vantix
