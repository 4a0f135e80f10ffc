// Circles, ellipses and arcs, outlined or filled.
//
// The disc of radii (rx, ry) holds the pixels (dx, dy) with (dx / (rx + 0.5))^2 +
// (dy / (ry + 0.5))^2 <= 1, so a circle of radius r reaches exactly r pixels left, right, up and
// down. Row dy of the disc spans |dx| <= h(dy). The outline is the disc's edge: the pixels of the
// disc with a 4-neighbour outside it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/gfx/color.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/raster.hpp"
#include "platform/gfx/surface.hpp"

namespace platform::gfx {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Disc {
  std::int64_t rx, ry;
  // Half-width of row dy, or -1 for rows outside the disc.
  std::int64_t half_width(std::int64_t dy) const {
    if (dy < -ry || dy > ry) return -1;
    const double t = static_cast<double>(dy) / (ry + 0.5);
    return static_cast<std::int64_t>(std::floor((rx + 0.5) * std::sqrt(1.0 - t * t)));
  }
};

// Angles are measured counter-clockwise from the x axis with y upward.
struct Arc {
  bool full = true;
  double start = 0, end = 0;
  bool contains(std::int64_t dx, std::int64_t dy) const {
    if (full) return true;
    double a = std::atan2(static_cast<double>(-dy), static_cast<double>(dx));
    if (a < 0) a += kTwoPi;
    return start <= end ? (a >= start && a <= end) : (a >= start || a <= end);
  }
};

double wrap(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

// Pixels lo..hi of both halves of row dy (|dx| from lo to hi), through the arc filter.
void row_pair(const Surface& s, const Arc& arc, std::int64_t cx, std::int64_t cy, std::int64_t dy,
              std::int64_t lo, std::int64_t hi, Color color) {
  if (arc.full) {
    if (lo == 0) {
      raster_span(s, cx - hi, cx + hi, cy + dy, color);
    } else {
      raster_span(s, cx - hi, cx - lo, cy + dy, color);
      raster_span(s, cx + lo, cx + hi, cy + dy, color);
    }
    return;
  }
  const std::int64_t y = cy + dy;
  if (y < s.clip.y1 || y > s.clip.y2) return;
  const std::int64_t x_end = std::min<std::int64_t>(cx + hi, s.clip.x2);
  std::uint32_t* row = s.row(y);
  for (std::int64_t x = std::max<std::int64_t>(cx - hi, s.clip.x1); x <= x_end; ++x) {
    const std::int64_t dx = x - cx;
    if ((dx >= lo || -dx >= lo) && arc.contains(dx, dy)) row[x] = color;
  }
}

}  // namespace

void circle(IMAGE* target, double cx, double cy, double radius, Color color, bool filled,
            double start, double end, double aspect) {
  TargetSurface t(target);
  const Surface& s = *t;
  std::int64_t px, py;
  if (s.empty() || !s.map(cx, cy, px, py)) return;
  const double r = radius * s.scale_x();
  if (!(r >= 0) || !std::isfinite(r) || !(aspect >= 0) || !std::isfinite(aspect)) return;
  const Disc disc{to_pixel(r), to_pixel(r * aspect)};
  Arc arc;
  if (std::fabs(end - start) < kTwoPi) {
    arc.full = false;
    arc.start = wrap(start);
    arc.end = wrap(end);
  }
  // Only the rows that meet the clip are visited.
  const std::int64_t first = std::max(-disc.ry, s.clip.y1 - py);
  const std::int64_t last = std::min(disc.ry, s.clip.y2 - py);
  for (std::int64_t dy = first; dy <= last; ++dy) {
    const std::int64_t h = disc.half_width(dy);
    if (filled) {
      row_pair(s, arc, px, py, dy, 0, h, color);
      continue;
    }
    const std::int64_t inner = std::min(disc.half_width(dy - 1), disc.half_width(dy + 1));
    row_pair(s, arc, px, py, dy, std::min(inner + 1, h), h, color);
  }
}

}  // namespace platform::gfx
