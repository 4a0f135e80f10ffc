// Fixture fonts for the program runs: every printable character a solid block of ink with one
// fixed advance, so that text widths, and with them the places of menu titles, dialog windows
// and their buttons, follow from the layout rules alone.
#pragma once
#include <cstdint>
#include <filesystem>

namespace programs_test {

struct BlockFont {
  std::uint16_t height;  // line height, and the height of every glyph
  std::uint16_t pitch;   // advance of every character
  std::uint16_t ink;     // inked columns of each glyph; the blank has none
};

// "micross12.gy" and "Micross12.gy": buttons, labels, text boxes and the dialogs' text.
inline constexpr BlockFont kTextFont{10, 6, 5};
// "Tahoma12.gy": menus and list boxes.
inline constexpr BlockFont kMenuFont{12, 7, 6};
// "Tahoma14B.gy": pop-up window titles.
inline constexpr BlockFont kTitleFont{14, 8, 7};

// Writes the four font files that every program loads at start into `dir`.
void write_fixture_fonts(const std::filesystem::path& dir);
// Writes one more block font, for a program that loads a font file of its own.
void write_block_font(const std::filesystem::path& file, const BlockFont& font);

}  // namespace programs_test
