// A monochrome glyph while the built-in font is being made: ink cells in a box placed on the
// 23-row line, with the pen steps of the GY format.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gy/ft_face.hpp"
#include "gy/gy_font.hpp"

namespace default_font {

inline constexpr int kLineHeight = 23;
inline constexpr int kBaselineRow = 16;  // first row below the baseline: capitals fill 5 to 15
inline constexpr int kCapTop = 5;
inline constexpr int kXHeightTop = 8;

struct InkGlyph {
  int start = 0;  // pen step before the glyph: its first column lies at the pen
  int top = 0;    // first row, counted from the top of the line
  int width = 0;
  int height = 0;
  int pitch = 0;                  // pen step after the glyph
  std::vector<std::uint8_t> ink;  // width x height, 1 = ink

  bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x] != 0; }
};

// A glyph from rows of '#' (ink) and '.' (none), all of one length.
InkGlyph from_art(int start, int top, const std::vector<std::string>& rows);

// A rendered monochrome character on the line; `bearing_right` receives the pixels between the
// ink and the rendered advance.
InkGlyph from_coverage(const gytools::Coverage& c, int* bearing_right);

// The GY form: 0 for ink, 255 for none.
gytools::Glyph to_gy(const InkGlyph& g);

}  // namespace default_font
