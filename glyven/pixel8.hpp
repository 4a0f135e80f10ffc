// Writing glyph bytes onto palette pixels (one byte each): no blending, only thresholds.
#pragma once
#include <cstdint>

#include "glyven/GLYVEN.hpp"

namespace GLYVEN::detail {

inline constexpr std::uint8_t kPaletteAlphaLimit = 127;  // alphas above it draw
inline constexpr std::uint8_t kPaletteInkLimit = 192;    // glyph bytes below it draw

class Writer8 {
 public:
  using Pixel = std::uint8_t;

  explicit Writer8(const INTERFACE& e)
      : index_(static_cast<std::uint8_t>(e.FORECOMPAT.PALETTE)), alpha_(e.FORECOMPAT.ALPHA) {}

  bool glyphs_visible() const { return alpha_ > kPaletteAlphaLimit; }

  void glyph(Pixel& p, std::uint8_t v) const {
    if (v < kPaletteInkLimit) p = index_;
  }

  void box(INTERFACE& e, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) const {
    e.BACKENDDRAWRECT8(x1, y1, x2, y2);
  }

 private:
  std::uint8_t index_;
  std::uint8_t alpha_;
};

}  // namespace GLYVEN::detail
