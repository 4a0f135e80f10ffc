// Fixture fonts for the program runs: the tests' block fonts (every printable character a solid
// block of ink with one fixed advance), so that text widths, and with them the places of menu
// titles, dialog windows and their buttons, follow from the layout rules alone.
#pragma once
#include <filesystem>

#include "block_font.hpp"

namespace programs_test {

using test_fonts::BlockFont;
using test_fonts::kMenuFont;
using test_fonts::kTextFont;
using test_fonts::kTitleFont;
// Writes one more block font, for a program that loads a font file of its own.
using test_fonts::write_block_font;

// Writes the four font files that every program loads at start into `dir` ("Micross12.gy" is
// the text font too).
inline void write_fixture_fonts(const std::filesystem::path& dir) {
  write_block_font(dir / "micross12.gy", kTextFont);
  write_block_font(dir / "Micross12.gy", kTextFont);
  write_block_font(dir / "Tahoma12.gy", kMenuFont);
  write_block_font(dir / "Tahoma14B.gy", kTitleFont);
}

}  // namespace programs_test
