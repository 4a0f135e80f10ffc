// Accented letters of the built-in font: the plain letter with an accent mark placed above it
// (or, for the cedilla, below it), so that every accented form matches its plain letter.
#pragma once
#include <cstdint>
#include <vector>

#include "ink_glyph.hpp"

namespace default_font {

struct AccentedLetter {
  std::uint16_t code;  // the accented letter
  std::uint32_t base;  // the plain letter it is built on (a code of the source font)
  char accent;         // '`' grave, '\'' acute, '^' circumflex, '~' tilde, ':' diaeresis,
                       // 'o' ring, ',' cedilla
};

// Every accented letter of codes 192 to 255, in code order.
const std::vector<AccentedLetter>& accented_letters();

// The letter `base` with the accent placed on it, a blank row between them; a capital with a
// mark above it loses one row so that it all fits. The pen steps stay those of the base.
InkGlyph add_accent(const InkGlyph& base, char accent, bool capital);

}  // namespace default_font
