// Whole glyph rows onto 32-bit pixels, several pixels' channels at a time.
//
// A glyph pixel's rule is nearest(d * keep + add) per channel, in double precision. keep and add are single-precision factors, or a channel
// times one, so d * keep and the sum are exact in double: the double computation IS the rule,
// with no rounding of its own before the final ties-to-even. Here one entry per glyph byte v
// holds keep and add for the four bytes of a pixel (blue, green, red, alpha), so that every
// byte's rule, the untouched 255 and the opaque 0 included, is the same multiply-add with no
// branch: v = 255 keeps every byte (keep 1, add 0), every other byte sets alpha to 255 (keep 0,
// add 255), and the opaque 0 writes the colour (keep 0).
#pragma once
#include <cstddef>
#include <cstdint>

#include "glyven/records.hpp"

namespace GLYVEN::detail {

struct alignas(32) RowEntry {
  double keep[4];  // blue, green, red, alpha
  double add[4];
};

// The entries of one text colour, all 256 made at once (a few hundred nanoseconds), so that
// the rows look nothing up but the entry. The last few colours are kept: text drawn in two or
// three colours in turn makes its entries once.
class GlyphRows32 {
 public:
  // Fits the entries to `color` (32-bit FORECOMPAT, ALPHA above 0). `a255`, `ia255`: the
  // 255-step tables.
  void prepare(const GLYVEN_COLOR& color, const float* a255, const float* ia255);

  // Blends the glyph bytes of `rows` rows onto the target: row i runs from
  // dst + i * dst_stride for n pixels and takes src + i * src_row, src_step bytes apart.
  void block(std::uint32_t* dst, std::ptrdiff_t dst_stride, const std::uint8_t* src,
             std::ptrdiff_t src_row, std::ptrdiff_t src_step, std::int64_t rows, std::int64_t n);

  // Whether this processor runs block(); where it does not, the renderers write pixel by pixel.
  static bool available();

 private:
  static constexpr int kColors = 4;
  struct Table {
    GLYVEN_COLOR color{};
    const float* a255 = nullptr;
    std::uint64_t used = 0;  // when last chosen; 0: empty
    RowEntry entries[256];
  };
  static void fill(Table& t, const float* a255, const float* ia255);

  Table tables_[kColors];
  Table* current_ = nullptr;
  std::uint64_t clock_ = 0;
};

}  // namespace GLYVEN::detail
