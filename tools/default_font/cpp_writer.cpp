#include "cpp_writer.hpp"

#include <cstdio>

namespace default_font {

std::string image_as_cpp(const std::vector<std::uint8_t>& image) {
  std::string out =
      "// The built-in font \"Default\": a complete GY image, loaded into slot 0 by the engine.\n"
      "//\n"
      "// Written by tools/default_font (see tools/default_font/regenerate); do not edit by hand.\n"
      "// The glyphs were rendered monochrome through FreeType from DejaVu Sans (DejaVuSans.ttf "
      "of\n"
      "// Debian's fonts-dejavu-core) at 14 x 15 pixels per em, some of them redrawn by hand.\n"
      "// DejaVu fonts: Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera\n"
      "// is a trademark of Bitstream, Inc. DejaVu changes are in public domain. The licence is "
      "in\n"
      "// glyven/DEFAULT_FONT_LICENSE beside this file.\n"
      "#include \"glyven/default_font.hpp\"\n"
      "\n"
      "namespace GLYVEN {\n"
      "\n"
      "const std::uint8_t DEFAULT_FONT_0[" +
      std::to_string(image.size()) + "] = {\n";
  char cell[8];
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (i % 16 == 0) out += "   ";
    std::snprintf(cell, sizeof cell, " 0x%02X,", image[i]);
    out += cell;
    if (i % 16 == 15 || i + 1 == image.size()) out += '\n';
  }
  out += "};\n\n}  // namespace GLYVEN\n";
  return out;
}

}  // namespace default_font
