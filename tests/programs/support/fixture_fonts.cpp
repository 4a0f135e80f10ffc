/*
 * Turns the three numbers of a BlockFont into a font file: the glyphs are built in memory,
 * encoded, and written over a file of the same name.
 */
#include "fixture_fonts.hpp"

#include <fstream>
#include <vector>

#include "gy/gy_font.hpp"

namespace programs_test {
namespace {

gytools::Font block_font(const BlockFont& f) {
  gytools::Font font;
  font.name = "Block";
  font.size = f.height;
  font.height = f.height;
  for (std::uint16_t code = 32; code <= 126; ++code) {
    gytools::Glyph g;
    g.pitch = f.pitch;
    // The blank keeps its pitch but gets no pixels, so it moves the next character on without
    // inking anything.
    if (code != ' ') {
      g.width = f.ink;
      g.height = f.height;
      g.pixels.assign(g.area(), gytools::kInk);
    }
    font.glyphs[code] = g;
  }
  return font;
}

}  // namespace

void write_block_font(const std::filesystem::path& file, const BlockFont& f) {
  const std::vector<std::uint8_t> bytes = gytools::encode_gy(block_font(f));
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void write_fixture_fonts(const std::filesystem::path& dir) {
  // Both spellings are written because a case-sensitive file system treats them as two files;
  // elsewhere the second write just repeats the first.
  write_block_font(dir / "micross12.gy", kTextFont);
  write_block_font(dir / "Micross12.gy", kTextFont);
  write_block_font(dir / "Tahoma12.gy", kMenuFont);
  write_block_font(dir / "Tahoma14B.gy", kTitleFont);
}

}  // namespace programs_test
