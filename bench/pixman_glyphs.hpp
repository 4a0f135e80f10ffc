// The same glyph masks composited with pixman: OVER, solid source, a8 mask, a8r8g8b8 target.
#pragma once
#include <cstdint>
#include <vector>

#include "bench_text.hpp"

namespace glyven_bench {

class PixmanLine {
 public:
  // Masks are coverage, 255 - the glyph's transparency byte.
  PixmanLine(const std::vector<PlacedGlyph>& glyphs, platform::gfx::IMAGE* target);
  ~PixmanLine();
  PixmanLine(const PixmanLine&) = delete;
  PixmanLine& operator=(const PixmanLine&) = delete;

  void draw(std::uint32_t argb);  // the colour, not premultiplied

 private:
  struct Mask;
  std::vector<Mask*> masks_;
  void* target_ = nullptr;
};

}  // namespace glyven_bench
