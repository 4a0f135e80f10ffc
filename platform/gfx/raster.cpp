#include "platform/gfx/raster.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform::gfx {
namespace {

constexpr std::uint16_t kSolid = 0xFFFF;

bool bit(std::uint16_t pattern, std::int64_t i) { return (pattern >> (15 - (i & 15))) & 1u; }

// `n` pixels of one colour, four at a time: the compiler writes one pixel a step otherwise.
void fill_pixels(std::uint32_t* p, std::int64_t n, Color color) {
  using Four = std::uint32_t __attribute__((vector_size(16)));
  const Four four = Four{} + color;
  for (; n >= 8; n -= 8, p += 8) {
    std::memcpy(p, &four, sizeof four);
    std::memcpy(p + 4, &four, sizeof four);
  }
  for (; n > 0; --n) *p++ = color;
}

}  // namespace

void raster_span(const Surface& s, std::int64_t x1, std::int64_t x2, std::int64_t y, Color color) {
  if (y < s.clip.y1 || y > s.clip.y2) return;
  x1 = std::max<std::int64_t>(x1, s.clip.x1);
  x2 = std::min<std::int64_t>(x2, s.clip.x2);
  if (x1 > x2) return;
  fill_pixels(s.row(y) + x1, x2 - x1 + 1, color);
}

void raster_fill(const Surface& s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                 std::int64_t y2, Color color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max<std::int64_t>(x1, s.clip.x1);
  x2 = std::min<std::int64_t>(x2, s.clip.x2);
  y1 = std::max<std::int64_t>(y1, s.clip.y1);
  y2 = std::min<std::int64_t>(y2, s.clip.y2);
  if (x1 > x2 || y1 > y2) return;
  const std::int64_t n = x2 - x1 + 1;
  for (std::int64_t y = y1; y <= y2; ++y) fill_pixels(s.row(y) + x1, n, color);
}

// Pixel i of a line whose major axis runs over d = max(|dx|, |dy|) steps sits on the minor axis
// at floor((2 i m + d) / (2 d)) steps from the start, m being the minor extent. Only the steps
// whose major coordinate lies in the clip are visited.
void raster_line(const Surface& s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                 std::int64_t y2, Color color, std::uint16_t pattern) {
  if (s.empty()) return;
  if (y1 == y2 && pattern == kSolid) {
    raster_span(s, std::min(x1, x2), std::max(x1, x2), y1, color);
    return;
  }
  const std::int64_t adx = std::llabs(x2 - x1), ady = std::llabs(y2 - y1);
  const bool x_major = adx >= ady;
  // Work in (major, minor) coordinates.
  const std::int64_t major0 = x_major ? x1 : y1, minor0 = x_major ? y1 : x1;
  const std::int64_t major_step = (x_major ? x2 - x1 : y2 - y1) >= 0 ? 1 : -1;
  const std::int64_t minor_step = (x_major ? y2 - y1 : x2 - x1) >= 0 ? 1 : -1;
  const std::int64_t d = x_major ? adx : ady, m = x_major ? ady : adx;
  const std::int64_t lo = x_major ? s.clip.x1 : s.clip.y1, hi = x_major ? s.clip.x2 : s.clip.y2;
  const std::int64_t mlo = x_major ? s.clip.y1 : s.clip.x1, mhi = x_major ? s.clip.y2 : s.clip.x2;

  // Steps i in [first, last] put the major coordinate inside [lo, hi].
  std::int64_t first, last;
  if (major_step > 0) {
    first = lo - major0;
    last = hi - major0;
  } else {
    first = major0 - hi;
    last = major0 - lo;
  }
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, d);
  if (first > last) return;

  std::int64_t q = 0, r = 0;  // minor offset and remainder at step `first`
  const std::int64_t two_d = 2 * d, two_m = 2 * m;
  if (d > 0) {
    const __int128 num = static_cast<__int128>(2) * first * m + d;
    q = static_cast<std::int64_t>(num / two_d);
    r = static_cast<std::int64_t>(num % two_d);
  }
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t major = major0 + major_step * i;
    const std::int64_t minor = minor0 + minor_step * q;
    if (minor >= mlo && minor <= mhi) {
      if (pattern == kSolid || bit(pattern, i)) {
        if (x_major) {
          s.row(minor)[major] = color;
        } else {
          s.row(major)[minor] = color;
        }
      }
    } else if ((minor_step > 0 && minor > mhi) || (minor_step < 0 && minor < mlo)) {
      break;  // the line has left the clip for good
    }
    r += two_m;
    if (r >= two_d) {
      r -= two_d;
      ++q;
    }
  }
}

}  // namespace platform::gfx
