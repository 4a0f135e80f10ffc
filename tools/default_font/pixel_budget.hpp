// The built-in font's image has a fixed length, so its glyph boxes must hold an exact number of
// pixel bytes in all. Blank rows added below the ink change nothing that is drawn.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

#include "ink_glyph.hpp"

namespace default_font {

std::size_t pixel_total(const std::map<std::uint16_t, InkGlyph>& glyphs);

// Adds blank rows at the foot of glyphs not named in `fixed`, widest first and never below the
// line, until the boxes hold exactly `total` bytes. Throws std::runtime_error when the glyphs
// already hold more or the remainder cannot be matched.
void pad_to_total(std::map<std::uint16_t, InkGlyph>& glyphs, const std::set<std::uint16_t>& fixed,
                  std::size_t total);

}  // namespace default_font
