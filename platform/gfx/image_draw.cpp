// Drawing an image in copy, XOR or blended mode.
#include <algorithm>
#include <cstring>

#include "platform/failure.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/surface.hpp"

namespace platform::gfx {
namespace {

// Draws an image on a target in one of three ways of combining pixels. image_draw maps the
// position, cuts the image's rectangle to the clip and passes each remaining row to the helper for
// the mode. The row helpers check no bounds and rely on that cut.
void copy_row(std::uint32_t* d, const std::uint32_t* s, std::int64_t n) {
  // An image drawn on itself can make the two runs overlap, which memcpy does not allow.
  std::memmove(d, s, static_cast<std::size_t>(n) * 4);
}

void xor_row(std::uint32_t* d, const std::uint32_t* s, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) d[i] ^= s[i];
}

// With s = 200, d = 100 and alpha = 127 a byte becomes 100 + 100 * 128 / 256 = 150. Alpha 255
// gives exactly s, and alpha 0 leaves d.
std::uint32_t blend_pixel(std::uint32_t s, std::uint32_t d, int alpha) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int sb = (s >> shift) & 0xFF, db = (d >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(blend_byte(sb, db, alpha)) << shift;
  }
  return out;
}

void blend_row(std::uint32_t* d, const std::uint32_t* s, std::int64_t n, int alpha) {
  for (std::int64_t i = 0; i < n; ++i) {
    if (!is_mask(s[i])) d[i] = blend_pixel(s[i], d[i], alpha);
  }
}

}  // namespace

void image_draw(IMAGE* target, double x, double y, const IMAGE* src, PutMode mode, int alpha,
                std::source_location where) {
  if (!usable_image(src)) {
    fail(FailureKind::ImageDraw, src == nullptr ? "no image to draw" : "not a 32-bit image",
         where);
    return;
  }
  // Keeps alpha + 1 within 1 to 256, so a blended byte stays between d and s.
  alpha = std::clamp(alpha, 0, 255);
  TargetSurface t(target);
  const Surface& s = *t;
  std::int64_t px, py;
  if (s.empty() || !s.map(x, y, px, py)) return;
  // The part of the image that lands inside the clip.
  const std::int64_t x1 = std::max<std::int64_t>(px, s.clip.x1);
  const std::int64_t y1 = std::max<std::int64_t>(py, s.clip.y1);
  const std::int64_t x2 = std::min<std::int64_t>(px + src->WIDTH - 1, s.clip.x2);
  const std::int64_t y2 = std::min<std::int64_t>(py + src->HEIGHT - 1, s.clip.y2);
  if (x1 > x2 || y1 > y2) return;
  const std::int64_t n = x2 - x1 + 1;
  for (std::int64_t ty = y1; ty <= y2; ++ty) {
    // Skips what the clip cut off: with px = -5 and a clip starting at 0, reading starts at source
    // pixel 5.
    const std::uint32_t* from = image_row(const_cast<IMAGE*>(src), static_cast<int>(ty - py)) +
                                (x1 - px);
    std::uint32_t* to = s.row(ty) + x1;
    switch (mode) {
      case PutMode::Copy:
        copy_row(to, from, n);
        break;
      case PutMode::Xor:
        xor_row(to, from, n);
        break;
      case PutMode::Blend:
        blend_row(to, from, n, alpha);
        break;
    }
  }
}

}  // namespace platform::gfx
