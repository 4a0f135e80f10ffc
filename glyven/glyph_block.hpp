// One glyph's visible part as the renderers hand it to a pixel writer.
#pragma once
#include <cstddef>
#include <cstdint>

namespace GLYVEN::detail {

// The glyph bytes of one glyph's visible part, row by row of the target: row i runs from
// dst + i * dst_stride rightwards for n pixels and takes the bytes src + i * src_row, stepping
// src_step bytes a pixel.
template <class Pixel>
struct GlyphBlock {
  Pixel* dst;
  std::ptrdiff_t dst_stride;
  const std::uint8_t* src;
  std::ptrdiff_t src_row;
  std::ptrdiff_t src_step;
  std::int64_t rows;
  std::int64_t n;
};

// Writes a block pixel by pixel with the writer's glyph().
template <class Px>
void blend_block_by_pixel(const Px& px, const GlyphBlock<typename Px::Pixel>& b) {
  typename Px::Pixel* dst = b.dst;
  const std::uint8_t* src = b.src;
  if (b.src_step == 1) {
    for (std::int64_t i = 0; i < b.rows; ++i, dst += b.dst_stride, src += b.src_row)
      for (std::int64_t j = 0; j < b.n; ++j) px.glyph(dst[j], src[j]);
    return;
  }
  for (std::int64_t i = 0; i < b.rows; ++i, dst += b.dst_stride, src += b.src_row) {
    const std::uint8_t* s = src;
    for (std::int64_t j = 0; j < b.n; ++j, s += b.src_step) px.glyph(dst[j], *s);
  }
}

}  // namespace GLYVEN::detail
