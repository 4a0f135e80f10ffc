// Writing glyph bytes onto 16-bit pixels: red in bits 11 to 15, green in 6 to 10, blue in 0 to
// 4; bit 5 is neither read nor set. Depth 15 uses the same packing.
#pragma once
#include <cstdint>

#include "glyven/GLYVEN.hpp"
#include "glyven/glyph_blend.hpp"

namespace GLYVEN::detail {

// Full alpha on the 5-bit scale of depth-matched colours, for text and box alike.
inline constexpr std::uint8_t kOpaque16 = 31;

inline std::uint16_t blend_rgb16(std::uint16_t d, const BlendEntry& e) {
  const std::uint64_t p = d;
  const std::uint32_t r = blend_channel(p >> 11, e, 0);
  // The mask lets bit 5 through, but the shift by 6 drops it: 0x07E0 gives green 31, not 63.
  const std::uint32_t g = blend_channel((p & 0x7E0u) >> 6, e, 1);
  const std::uint32_t b = blend_channel(p & 31u, e, 2);
  return INTERFACE::BACKEND_RGB16_555(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b));
}

class Writer16 {
 public:
  using Pixel = std::uint16_t;

  Writer16(const INTERFACE& e, GlyphBlend& table)
      : table_(table),
        palette_(static_cast<std::uint16_t>(e.FORECOMPAT.PALETTE)),
        alpha_(e.FORECOMPAT.ALPHA) {
    // With alpha 0 the table is left unprepared, so glyph() may be called only when
    // glyphs_visible() is true; the draw_mode templates check that after the box.
    if (alpha_ != 0) table.prepare(e.FORECOMPAT, kOpaque16, e.ALPHAFACTOR255, e.IALPHAFACTOR255);
    opaque_ = alpha_ == kOpaque16;
  }

  bool glyphs_visible() const { return alpha_ != 0; }

  void glyph(Pixel& p, std::uint8_t v) const {
    if (v == 255) return;
    // Full ink in an opaque colour is stored directly. With a lower alpha even byte 0 must go
    // through the table, to mix with the pixel below.
    if (v == 0 && opaque_) {
      p = palette_;
      return;
    }
    p = blend_rgb16(p, table_.entry(v));
  }

  void box(INTERFACE& e, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) const {
    e.BACKENDDRAWRECT16_555(x1, y1, x2, y2);
  }

 private:
  GlyphBlend& table_;
  std::uint16_t palette_;
  std::uint8_t alpha_;
  bool opaque_;
};

}  // namespace GLYVEN::detail
