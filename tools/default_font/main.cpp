// Makes the built-in font of the font engine from DejaVu Sans:
//
//   default_font_gen DejaVuSans.ttf OUT.cpp [--gy OUT.gy] [--dump]
//
// OUT.cpp is the committed source of GLYVEN::DEFAULT_FONT_0; --gy also writes the image as a
// file, --dump prints every glyph as text for review.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "cpp_writer.hpp"
#include "font_builder.hpp"

namespace {

void dump(const std::map<std::uint16_t, default_font::InkGlyph>& glyphs) {
  for (const auto& [code, g] : glyphs) {
    std::printf("%u pitch %d start %d top %d width %d height %d\n", code, g.pitch, g.start, g.top,
                g.width, g.height);
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) std::putchar(g.at(x, y) ? '#' : '.');
      std::putchar('\n');
    }
  }
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: default_font_gen DejaVuSans.ttf OUT.cpp [--gy OUT.gy] [--dump]\n";
    return 2;
  }
  try {
    std::string gy_path;
    bool want_dump = false;
    for (int i = 3; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--gy" && i + 1 < argc) {
        gy_path = argv[++i];
      } else if (arg == "--dump") {
        want_dump = true;
      } else {
        throw std::runtime_error("unknown option " + arg);
      }
    }
    gytools::FtFace face(argv[1]);
    const auto glyphs = default_font::build_glyphs(face);
    const auto image = gytools::encode_gy(default_font::to_font(glyphs), default_font::kDataLength);
    if (image.size() != default_font::kImageBytes)
      throw std::runtime_error("image is " + std::to_string(image.size()) + " bytes");
    write_file(argv[2], default_font::image_as_cpp(image));
    if (!gy_path.empty()) write_file(gy_path, std::string(image.begin(), image.end()));
    if (want_dump) dump(glyphs);
  } catch (const std::exception& e) {
    std::cerr << "default_font_gen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
