// Writing glyph bytes onto 32-bit pixels &HAARRGGBB (24-bit targets use the same pixels).
#pragma once
#include <cstdint>

#include "glyven/GLYVEN.hpp"
#include "glyven/glyph_block.hpp"
#include "glyven/glyph_blend.hpp"
#include "glyven/glyph_rows32.hpp"

namespace GLYVEN::detail {

inline std::uint32_t blend_rgb32(std::uint32_t d, const BlendEntry& e) {
  const std::uint32_t r = blend_channel((d >> 16) & 0xFF, e, 0);
  const std::uint32_t g = blend_channel((d >> 8) & 0xFF, e, 1);
  const std::uint32_t b = blend_channel(d & 0xFF, e, 2);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

class Writer24 {
 public:
  using Pixel = std::uint32_t;

  Writer24(const INTERFACE& e, GlyphBlend& table, GlyphRows32& rows)
      : table_(table), rows_(rows), palette_(e.FORECOMPAT.PALETTE), alpha_(e.FORECOMPAT.ALPHA) {
    if (alpha_ != 0) {
      table.prepare(e.FORECOMPAT, 255, e.ALPHAFACTOR255, e.IALPHAFACTOR255);
      if (GlyphRows32::available()) rows.prepare(e.FORECOMPAT, e.ALPHAFACTOR255, e.IALPHAFACTOR255);
    }
    opaque_ = alpha_ == 255;
  }

  bool glyphs_visible() const { return alpha_ != 0; }

  void glyph(Pixel& p, std::uint8_t v) const {
    if (v == 255) return;
    if (v == 0 && opaque_) {
      p = palette_;
      return;
    }
    p = blend_rgb32(p, table_.entry(v));
  }

  // A whole glyph: the same results as glyph() on each pixel, with the vector rows where the
  // processor has them.
  void block(const GlyphBlock<Pixel>& b) const {
    if (GlyphRows32::available()) {
      rows_.block(b.dst, b.dst_stride, b.src, b.src_row, b.src_step, b.rows, b.n);
      return;
    }
    blend_block_by_pixel(*this, b);
  }

  void box(INTERFACE& e, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) const {
    e.BACKENDDRAWRECT24(x1, y1, x2, y2);
  }

 private:
  GlyphBlend& table_;
  GlyphRows32& rows_;
  std::uint32_t palette_;
  std::uint8_t alpha_;
  bool opaque_;
};

}  // namespace GLYVEN::detail
