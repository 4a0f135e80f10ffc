// Lines, boxes and single pixels.
#include "platform/gfx/draw.hpp"

#include <algorithm>

#include "platform/gfx/raster.hpp"
#include "platform/gfx/surface.hpp"

namespace platform::gfx {

// Turns a caller's coordinates into pixels of the target and paints or reads them there. The
// functions share one path: wrap the target in a TargetSurface, map the points, and give up before
// touching a pixel when the surface is empty or a point does not map. Lines and boxes then go to
// the raster helpers, which clip for themselves, while the single-pixel functions index a row
// directly and so must pass inside() first.
void line(IMAGE* target, double x1, double y1, double x2, double y2, Color color, Shape shape,
          std::uint16_t pattern, bool relative) {
  if (relative) {
    x2 += x1;
    y2 += y1;
  }
  TargetSurface t(target);
  const Surface& s = *t;
  std::int64_t ax, ay, bx, by;
  if (s.empty() || !s.map(x1, y1, ax, ay) || !s.map(x2, y2, bx, by)) return;
  switch (shape) {
    case Shape::Line:
      raster_line(s, ax, ay, bx, by, color, pattern);
      break;
    case Shape::FilledBox:
      raster_fill(s, ax, ay, bx, by, color);
      break;
    case Shape::Box: {
      // Four sides, each a line of its own that starts the pattern afresh.
      const std::int64_t left = std::min(ax, bx), right = std::max(ax, bx);
      const std::int64_t top = std::min(ay, by), bottom = std::max(ay, by);
      // A corner belongs to two sides, so it is painted when the pattern bit of either side is set
      // there.
      raster_line(s, left, top, right, top, color, pattern);
      raster_line(s, left, bottom, right, bottom, color, pattern);
      raster_line(s, left, top, left, bottom, color, pattern);
      raster_line(s, right, top, right, bottom, color, pattern);
      break;
    }
  }
}

void set_pixel(IMAGE* target, double x, double y, Color color) {
  TargetSurface t(target);
  const Surface& s = *t;
  std::int64_t px, py;
  if (s.empty() || !s.map(x, y, px, py) || !s.inside(px, py)) return;
  s.row(py)[px] = color;
}

Color get_pixel(IMAGE* target, double x, double y) {
  TargetSurface t(target, Access::Read);
  const Surface& s = *t;
  std::int64_t px, py;
  if (s.empty() || !s.map(x, y, px, py) || !s.inside(px, py)) return 0xFFFFFFFFu;
  return s.row(py)[px];
}

}  // namespace platform::gfx
