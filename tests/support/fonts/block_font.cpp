#include "block_font.hpp"

#include "gy_builder.hpp"

namespace test_fonts {

std::vector<std::uint8_t> block_font_image(const BlockFont& font) {
  // No message and BITQUALITY 0 (a field the engine does not read), as these fonts always had.
  GyBuilder b;
  b.height(font.height).name("Block").message("").bit_quality(0);
  for (unsigned code = 32; code <= 255; ++code) {
    if (code > 126 && code < 160) continue;
    if (code == 32 || code == 160) {
      b.glyph(code, font.pitch, 0, 0, 0, 0, {});
    } else {
      b.glyph(code, font.pitch, 0, 0, font.ink, font.height,
              std::vector<std::uint8_t>(static_cast<std::size_t>(font.ink) * font.height, 0));
    }
  }
  return b.build();
}

void write_block_font(const std::filesystem::path& file, const BlockFont& font) {
  write_file(file, block_font_image(font));
}

}  // namespace test_fonts
