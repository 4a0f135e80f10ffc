// Pen steps of the built-in font's rendered glyphs.
#pragma once
#include <cstdint>

#include "ink_glyph.hpp"

namespace default_font {

// Capitals keep the source font's spacing. Everything else sits one pixel tighter than the
// source, except that a glyph of one or two columns keeps one blank column after it.
int tight_pitch(std::uint32_t code, const InkGlyph& g, int bearing_right);

}  // namespace default_font
