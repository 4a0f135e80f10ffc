// BACKEND_DRAWSTRING: sets up the target, reads the view, matches the colours to the target's
// depth, takes the screen lock and hands over to a renderer.
#include <cstring>

#include "glyven/GLYVEN.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/view.hpp"

namespace GLYVEN {

namespace {

// Prepares one text drawing and picks the renderer for it. The renderer gets only a position and,
// when scaled, two factors; it finds the target in IMAGEBUFFER, the matched colours in FORECOMPAT
// and BACKCOMPAT, and the view in the CLIP fields. The target therefore has to be set up first,
// since its depth decides both the colour form and the renderer family. Matched colours are kept
// between calls until the depth or a colour changes.
constexpr std::int8_t kOn = -1;

// Bytes a renderer family writes per pixel at a depth; 0 where no family draws.
int family_pixel_bytes(int depth) {
  if (depth == 24 || depth == 32) return 4;
  if (depth == 15 || depth == 16) return 2;
  // Every depth up to 8 counts as palette, one byte per pixel, even 1 or 4.
  if (depth <= 8) return 1;
  return 0;
}

enum class Family { None, Rgb32, Rgb16, Palette };

Family family_of(int depth) {
  switch (family_pixel_bytes(depth)) {
    case 4: return Family::Rgb32;
    case 2: return Family::Rgb16;
    case 1: return Family::Palette;
    default: return Family::None;
  }
}

// The mask to five bits also keeps ALPHA a valid index into the 32-entry factor tables: 255
// becomes 31, the last entry.
void match_rgb16(GLYVEN_COLOR& out, const GLYVEN_COLOR& in, const float* a31, const float* ia31) {
  out.RED = in.RED & 31;
  out.GREEN = in.GREEN & 31;
  out.BLUE = in.BLUE & 31;
  out.ALPHA = in.ALPHA & 31;
  out.ALPHAFACTOR = a31[out.ALPHA];
  out.IALPHAFACTOR = ia31[out.ALPHA];
  out.AFRED = static_cast<float>(out.RED * out.ALPHAFACTOR);
  out.AFGREEN = static_cast<float>(out.GREEN * out.ALPHAFACTOR);
  out.AFBLUE = static_cast<float>(out.BLUE * out.ALPHAFACTOR);
  out.PALETTE = INTERFACE::BACKEND_RGB16_555(out.RED, out.GREEN, out.BLUE);
}

// Wraps the palette index to the depth's colour count: at depth 8, index 300 becomes 44. Only
// PALETTE and ALPHA are written; the other fields keep their earlier contents.
void match_palette(GLYVEN_COLOR& out, const GLYVEN_COLOR& in, int depth) {
  const std::uint64_t modulus = std::uint64_t{1} << depth;
  out.PALETTE = static_cast<std::uint32_t>(in.PALETTE % modulus);
  out.ALPHA = in.ALPHA;
}

using Plain = void (INTERFACE::*)(std::int16_t, std::int16_t);
using Scaled = void (INTERFACE::*)(std::int16_t, std::int16_t, double, double);

// The initialisers below follow this member order: mode 0, 2, 1, 3. Swapping the two plain or the
// two scaled pairs would still compile, but call the wrong renderer.
struct Renderers {
  Plain mode0[2];  // [view-clipped]
  Plain mode2[2];
  Scaled mode1[2];
  Scaled mode3[2];
};

const Renderers& renderers_of(Family f) {
  static const Renderers kRgb32{
      {&INTERFACE::BACKEND_DRAW24MODE0, &INTERFACE::BACKEND_DRAW24MODE0EX},
      {&INTERFACE::BACKEND_DRAW24MODE2, &INTERFACE::BACKEND_DRAW24MODE2EX},
      {&INTERFACE::BACKEND_DRAW24MODE1, &INTERFACE::BACKEND_DRAW24MODE1EX},
      {&INTERFACE::BACKEND_DRAW24MODE3, &INTERFACE::BACKEND_DRAW24MODE3EX}};
  static const Renderers kRgb16{
      {&INTERFACE::BACKEND_DRAW16_555MODE0, &INTERFACE::BACKEND_DRAW16_555MODE0EX},
      {&INTERFACE::BACKEND_DRAW16_555MODE2, &INTERFACE::BACKEND_DRAW16_555MODE2EX},
      {&INTERFACE::BACKEND_DRAW16_555MODE1, &INTERFACE::BACKEND_DRAW16_555MODE1EX},
      {&INTERFACE::BACKEND_DRAW16_555MODE3, &INTERFACE::BACKEND_DRAW16_555MODE3EX}};
  static const Renderers kPalette{
      {&INTERFACE::BACKEND_DRAW8MODE0, &INTERFACE::BACKEND_DRAW8MODE0EX},
      {&INTERFACE::BACKEND_DRAW8MODE2, &INTERFACE::BACKEND_DRAW8MODE2EX},
      {&INTERFACE::BACKEND_DRAW8MODE1, &INTERFACE::BACKEND_DRAW8MODE1EX},
      {&INTERFACE::BACKEND_DRAW8MODE3, &INTERFACE::BACKEND_DRAW8MODE3EX}};
  // None would fall through to the 32-bit table, so the caller rules it out first.
  return f == Family::Rgb16 ? kRgb16 : f == Family::Palette ? kPalette : kRgb32;
}

}  // namespace

// False when nothing is to be drawn. A target whose bytes per pixel or row length cannot hold
// the pixels its depth's renderer writes is refused like a bad older header.
bool INTERFACE::set_up_target(void* target) {
  GLYVEN_IMAGE_BUFFER& t = IMAGEBUFFER;
  if (target == nullptr) {
    std::uint32_t* pixels = platform::gfx::screen_pixels();
    platform::gfx::ScreenInfo info;
    // The check on bytes per pixel also guards the pitch division below. A missing screen returns
    // false without setting LASTERRORCODE.
    if (pixels == nullptr || !platform::gfx::screen_info(info) || info.bytes_per_pixel <= 0)
      return false;
    t.TARGETPTR = reinterpret_cast<std::uint8_t*>(pixels);
    t.WIDTH = static_cast<std::int16_t>(info.width);
    t.HEIGHT = static_cast<std::int16_t>(info.height);
    t.DEPTH = static_cast<std::uint8_t>(info.depth);
    t.BPP = static_cast<std::uint8_t>(info.bytes_per_pixel);
    // PITCH is kept in pixels, not bytes: 2560 bytes at 4 per pixel become 640.
    t.PITCH = static_cast<std::uint16_t>(info.pitch / info.bytes_per_pixel);
  } else {
    auto* base = static_cast<std::uint8_t*>(target);
    std::uint32_t first = 0;
    // The first word tells the two header forms apart: either the type mark of an IMAGE or the
    // whole older header.
    std::memcpy(&first, base, sizeof first);
    if (first == kImageType) {
      platform::gfx::IMAGE header;
      std::memcpy(&header, base, sizeof header);
      t.BPP = static_cast<std::uint8_t>(header.BPP);
      // Tested after narrowing to a byte, so the divisor used for the pitch is never zero.
      if (t.BPP == 0) {
        LASTERRORCODE = kErrorHeader;
        return false;
      }
      // An image's depth is a multiple of 8, so depth 15 can only come from the screen.
      t.DEPTH = static_cast<std::uint8_t>(t.BPP * 8);
      t.WIDTH = static_cast<std::int16_t>(header.WIDTH & 0xFFFF);
      t.HEIGHT = static_cast<std::int16_t>(header.HEIGHT & 0xFFFF);
      t.PITCH = static_cast<std::uint16_t>(header.PITCH / t.BPP);
      t.TARGETPTR = base + sizeof(platform::gfx::IMAGE);
    } else {
      // The older header packs bytes per pixel in bits 0-2, width in bits 3-15 and height in the
      // upper half: 0x00640504 is 4 bytes, 160 by 100.
      const std::uint32_t b = first & 7;
      if (b == 0 || b > 4) {
        LASTERRORCODE = kErrorHeader;
        return false;
      }
      t.BPP = static_cast<std::uint8_t>(b);
      t.DEPTH = static_cast<std::uint8_t>(8 * b);
      t.WIDTH = static_cast<std::int16_t>((first >> 3) & 0x1FFF);
      t.HEIGHT = static_cast<std::int16_t>(first >> 16);
      // This form stores no pitch; its rows follow one another without padding.
      t.PITCH = static_cast<std::uint16_t>(t.WIDTH);
      t.TARGETPTR = base + 4;
    }
  }
  const int pixel_bytes = family_pixel_bytes(t.DEPTH);
  // A 3-byte image has depth 24, whose renderers write 4 bytes, so it is refused here. A depth
  // without a family passes and simply draws nothing later.
  if (pixel_bytes > t.BPP || (pixel_bytes != 0 && t.WIDTH > 0 && t.PITCH < t.WIDTH)) {
    LASTERRORCODE = kErrorHeader;
    return false;
  }
  return true;
}

// FORECOMPAT.DEPTH records which depth the copies were made for; COLORCHANGE at -1 forces a
// rebuild even at the same depth.
void INTERFACE::match_colors() {
  const std::uint8_t depth = IMAGEBUFFER.DEPTH;
  if (FORECOMPAT.DEPTH == depth && COLORCHANGE != kOn) return;
  switch (family_of(depth)) {
    case Family::Rgb32:
      // Copies were made for 24 or 32 bits unless the last depth was another.
      if ((FORECOMPAT.DEPTH != 24 && FORECOMPAT.DEPTH != 32) || COLORCHANGE == kOn) {
        // Going between 24 and 32 bits with unchanged colours skips this copy, as both use the
        // same form.
        FORECOMPAT = FORE;
        BACKCOMPAT = BACK;
      }
      break;
    case Family::Rgb16:
      match_rgb16(FORECOMPAT, FORE, ALPHAFACTOR31, IALPHAFACTOR31);
      match_rgb16(BACKCOMPAT, BACK, ALPHAFACTOR31, IALPHAFACTOR31);
      break;
    case Family::Palette:
      match_palette(FORECOMPAT, FORE, depth);
      match_palette(BACKCOMPAT, BACK, depth);
      break;
    case Family::None: break;
  }
  // Set after the switch because the 32-bit copy overwrites the whole record, DEPTH included.
  FORECOMPAT.DEPTH = depth;
  BACKCOMPAT.DEPTH = depth;
  COLORCHANGE = 0;
}

void INTERFACE::BACKEND_DRAWSTRING(void* target, std::int16_t x, std::int16_t y, float sx,
                                   float sy, std::uint8_t mode) {
  if (USEVIEW == kOn) {
    const platform::gfx::Rect view = platform::gfx::view_get();
    CLIPX1 = view.x1;
    CLIPY1 = view.y1;
    CLIPX2 = view.x2;
    CLIPY2 = view.y2;
  }
  // Leaving here is possible only before the lock is taken, so no failed setup leaves the screen
  // locked.
  if (!set_up_target(target)) return;
  match_colors();
  const bool lock = target == nullptr && USESCREENLOCK == kOn;
  if (lock) platform::gfx::screen_lock();

  const Family family = family_of(IMAGEBUFFER.DEPTH);
  if (family != Family::None) {
    const Renderers& r = renderers_of(family);
    const int ex = USEVIEW == kOn ? 1 : 0;
    // Both factors must be exactly 1; scaling one axis alone already selects the scaled renderers.
    // Any non-zero mode is treated alike: unscaled it runs mode 2, scaled mode 3.
    const bool unscaled = sx == 1.0f && sy == 1.0f;
    if (unscaled && mode == 0)
      (this->*r.mode0[ex])(x, y);
    else if (unscaled)
      (this->*r.mode2[ex])(x, y);
    else if (mode == 0)
      (this->*r.mode1[ex])(x, y, sx, sy);
    else
      (this->*r.mode3[ex])(x, y, sx, sy);
  }
  // Reached even when no family matched, which keeps lock and unlock paired.
  if (lock) platform::gfx::screen_unlock();
}

}  // namespace GLYVEN
