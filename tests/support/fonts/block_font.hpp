// Block fonts for the toolkit and program tests: GY images in which every printable character
// is a solid block of ink of one advance, so that where text lands and what it covers follow
// from the layout rules alone.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace test_fonts {

struct BlockFont {
  std::uint16_t height = 10;  // FONTHEIGHT, and every glyph's HEIGHT
  std::uint16_t pitch = 6;    // advance of every character
  std::uint16_t ink = 5;      // ink columns of each glyph (the blanks have none)
};

// The fonts that the control families load at start, as the tests write them:
// "micross12.gy" (buttons, labels, check boxes, text boxes, the dialogs' text),
inline constexpr BlockFont kTextFont{10, 6, 5};
// "Tahoma12.gy" (menus and list boxes),
inline constexpr BlockFont kMenuFont{12, 7, 6};
// "Tahoma14B.gy" (pop-up window titles).
inline constexpr BlockFont kTitleFont{14, 8, 7};

// Codes 32 to 126 and 160 to 255, named "Block"; each glyph `ink` x `height` of full ink at
// TOP 0, the space and the no-break space blank.
std::vector<std::uint8_t> block_font_image(const BlockFont& font);

void write_block_font(const std::filesystem::path& file, const BlockFont& font);

}  // namespace test_fonts
