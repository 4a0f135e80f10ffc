/*
 * Renders a face's Latin-1 characters at one pixel size and packs them into a font of grey glyphs.
 * make_font sets the size on the face first, since the metrics and renderings it reads afterwards
 * depend on it. It then fills the header texts and passes each rendered character to make_glyph,
 * which places it relative to the ascender.
 */
#include "ttf_to_gy.hpp"

#include <algorithm>
#include <stdexcept>

namespace gymake {
namespace {

constexpr std::uint16_t kBoldFlag = 1;
constexpr std::size_t kTextField = 192;

std::string neutral_name(const gytools::FtFace& face, int pixel_size, bool bold) {
  const char* kind = face.is_fixed_width() ? "Mono" : face.is_sans() ? "Sans" : "Serif";
  return std::string(kind) + " " + std::to_string(pixel_size) + (bold ? " Bold" : "");
}

// Printable Latin-1 only, one line, cut to the header's field.
std::string header_text(const std::string& text) {
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n' || c == '\r' || c == '\t') {
      // A run of breaks and tabs gives one space, and none at the start, so CR LF between two
      // words becomes a single space.
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else if (c >= 32 && c != 127) {
      out.push_back(ch);
    }
  }
  if (out.size() > kTextField) out.resize(kTextField);
  return out;
}

gytools::Glyph make_glyph(const gytools::Coverage& rendered, int ascender) {
  const gytools::Coverage c = gytools::crop_blank_edges(rendered);
  gytools::Glyph g;
  g.start = static_cast<std::int16_t>(c.left);
  // Counted from start, so the two add up to the advance: left 2 and advance 10 give pitch 8.
  g.pitch = static_cast<std::uint16_t>(std::max(0, c.advance - c.left));
  // A blank character such as the space keeps its spacing but has no pixels.
  if (c.width == 0) return g;
  // Rows above the top of the line have nowhere to go.
  const int cut = std::max(0, c.top - ascender);
  // With ascender 12, top 9 gives row 3; top 15 gives cut 3 and row 0, so the value is never
  // negative.
  g.top = static_cast<std::uint16_t>(ascender - c.top + cut);
  g.width = static_cast<std::uint16_t>(c.width);
  g.height = static_cast<std::uint16_t>(std::max(0, c.rows - cut));
  for (int y = cut; y < c.rows; ++y)
    for (int x = 0; x < c.width; ++x)
      g.pixels.push_back(static_cast<std::uint8_t>(255 - c.at(x, y)));
  return g;
}

}  // namespace

gytools::Font make_font(gytools::FtFace& face, const Options& options) {
  if (options.pixel_size < kMinPixelSize || options.pixel_size > kMaxPixelSize)
    throw std::runtime_error("pixel size out of range");
  face.set_pixel_size(0, options.pixel_size);
  const bool bold = options.bold || face.is_bold();

  gytools::Font font;
  font.name = header_text(options.name.empty() ? neutral_name(face, options.pixel_size, bold)
                                               : options.name);
  font.message = header_text(face.copyright());
  font.size = static_cast<std::uint16_t>(options.pixel_size);
  font.height = static_cast<std::uint16_t>(face.ascender() + face.descender());
  font.flags = bold ? kBoldFlag : 0;
  font.bit_quality = 8;
  // An 8-bit counter would wrap at 255 and never end the loop.
  for (std::uint16_t code = 1; code <= 255; ++code) {
    if (!face.has_char(code)) continue;
    font.glyphs[code] = make_glyph(face.render(code, false), face.ascender());
  }
  if (font.glyphs.empty()) throw std::runtime_error("the font has no Latin-1 characters");
  return font;
}

}  // namespace gymake
