/*
 * Brings the glyph boxes to an exact pixel total by measuring them and then handing out the
 * shortfall as blank rows.
 */
#include "pixel_budget.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace default_font {

std::size_t pixel_total(const std::map<std::uint16_t, InkGlyph>& glyphs) {
  std::size_t n = 0;
  for (const auto& [code, g] : glyphs) n += static_cast<std::size_t>(g.width) * g.height;
  return n;
}

void pad_to_total(std::map<std::uint16_t, InkGlyph>& glyphs, const std::set<std::uint16_t>& fixed,
                  std::size_t total) {
  const std::size_t have = pixel_total(glyphs);
  // This test must come before the subtraction below, which is unsigned and would wrap.
  if (have > total)
    throw std::runtime_error("glyphs hold " + std::to_string(have) + " pixel bytes, " +
                             std::to_string(have - total) + " more than the image has room for");
  std::size_t left = total - have;

  std::vector<std::uint16_t> order;
  for (const auto& [code, g] : glyphs)
    if (!fixed.count(code) && g.width > 0) order.push_back(code);
  // Wide glyphs take the bulk and narrow ones the remainder: with 10 bytes left, a 7-column glyph
  // takes one row and a 3-column glyph can take the last 3. Equal widths stay in code order, so
  // the result is repeatable.
  std::stable_sort(order.begin(), order.end(), [&glyphs](std::uint16_t a, std::uint16_t b) {
    return glyphs.at(a).width > glyphs.at(b).width;
  });
  for (std::uint16_t code : order) {
    InkGlyph& g = glyphs.at(code);
    while (left >= static_cast<std::size_t>(g.width) && g.top + g.height < kLineHeight) {
      g.ink.resize(g.ink.size() + static_cast<std::size_t>(g.width), 0);
      ++g.height;
      left -= static_cast<std::size_t>(g.width);
    }
    if (left == 0) return;
  }
  throw std::runtime_error(std::to_string(left) + " pixel bytes could not be placed");
}

}  // namespace default_font
