// Fixture fonts for the toolkit tests: GY images in which every printable character is a solid
// block of ink, so that where text lands and what it covers follow from the layout rules alone.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vantix_test {

struct BlockFont {
  std::uint16_t height = 10;  // FONTHEIGHT, and every glyph's HEIGHT
  std::uint16_t pitch = 6;    // advance of every character; also the width of a text per char
  std::uint16_t ink = 5;      // ink columns of each glyph (the space has none)
};

// A GY image: codes 32 to 126 and 160 to 255; each glyph `ink` x `height` of full ink at TOP 0.
std::vector<std::uint8_t> block_font_image(const BlockFont& font);

void write_block_font(const std::filesystem::path& file, const BlockFont& font);

}  // namespace vantix_test
