/*
 * Derives a glyph's pen step from its ink width and right bearing: with bearing 1, a 5-column
 * small letter gets 5, a 1-column one 2.
 */
#include "spacing.hpp"

#include <algorithm>

namespace default_font {
namespace {

bool is_capital(std::uint32_t code) {
  // 215 is the multiplication sign, which lies among the accented capitals.
  return (code >= 'A' && code <= 'Z') || (code >= 192 && code <= 222 && code != 215);
}

}  // namespace

int tight_pitch(std::uint32_t code, const InkGlyph& g, int bearing_right) {
  if (is_capital(code)) return g.width + std::max(0, bearing_right);
  const int least = g.width <= 2 ? 1 : 0;
  return g.width + std::max(least, bearing_right - 1);
}

}  // namespace default_font
