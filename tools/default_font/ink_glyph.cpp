/*
 * Makes ink glyphs from text art or from rendered coverage, and turns them into GY glyphs once
 * their boxes and pen steps are final.
 */
#include "ink_glyph.hpp"

#include <stdexcept>

namespace default_font {

InkGlyph from_art(int start, int top, const std::vector<std::string>& rows) {
  InkGlyph g;
  g.start = start;
  g.top = top;
  g.height = static_cast<int>(rows.size());
  g.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  for (const std::string& row : rows) {
    if (static_cast<int>(row.size()) != g.width) throw std::logic_error("ragged glyph art");
    for (char c : row) {
      if (c != '#' && c != '.') throw std::logic_error("glyph art holds only '#' and '.'");
      g.ink.push_back(c == '#' ? 1 : 0);
    }
  }
  return g;
}

InkGlyph from_coverage(const gytools::Coverage& c, int* bearing_right) {
  InkGlyph g;
  g.start = c.left;
  // Coverage counts rows up from the baseline, the glyph down from the top of the line: a capital
  // with c.top 11 starts at row 16 - 11 = 5.
  g.top = kBaselineRow - c.top;
  g.width = c.width;
  g.height = c.rows;
  for (std::uint8_t v : c.value) g.ink.push_back(v >= 128 ? 1 : 0);
  *bearing_right = c.advance - c.left - c.width;
  return g;
}

gytools::Glyph to_gy(const InkGlyph& g) {
  // Top and pitch are unsigned in the GY record, so a negative value would wrap to a huge one;
  // start is signed and may be negative.
  if (g.top < 0 || g.pitch < 0) throw std::logic_error("glyph above the line or going back");
  gytools::Glyph out;
  out.pitch = static_cast<std::uint16_t>(g.pitch);
  out.start = static_cast<std::int16_t>(g.start);
  out.top = static_cast<std::uint16_t>(g.top);
  out.width = static_cast<std::uint16_t>(g.width);
  out.height = static_cast<std::uint16_t>(g.height);
  for (std::uint8_t v : g.ink) out.pixels.push_back(v ? gytools::kInk : gytools::kBlank);
  return out;
}

}  // namespace default_font
