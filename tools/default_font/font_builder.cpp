/*
 * Builds the glyph set in steps that rework one shared map: render the source font, blank the
 * spaces, overlay the hand-made glyphs, compose the accented letters, then pad the boxes to an
 * exact pixel count. The order matters, because accents go on bases already corrected by hand and
 * the padding must measure the final boxes. The finished map is then converted to a GY font for
 * encoding.
 */
#include "font_builder.hpp"

#include <set>
#include <stdexcept>

#include "accents.hpp"
#include "hand_glyphs.hpp"
#include "pixel_budget.hpp"
#include "spacing.hpp"

namespace default_font {
namespace {

// Rows 5 to 15 hold the capitals at this size.
constexpr int kSourceXPpem = 14;
constexpr int kSourceYPpem = 15;
constexpr int kSpacePitch = 4;

bool in_glyph_set(std::uint32_t code) {
  return (code >= 32 && code <= 126) || (code >= 160 && code <= 255);
}

InkGlyph rendered(const gytools::FtFace& face, std::uint32_t code) {
  int bearing_right = 0;
  InkGlyph g = from_coverage(gytools::crop_blank_edges(face.render(code, true)), &bearing_right);
  g.pitch = tight_pitch(code, g, bearing_right);
  return g;
}

void apply_hand_glyph(std::map<std::uint16_t, InkGlyph>& glyphs, const HandGlyph& h) {
  // at() throws for a code that was not rendered, so a hand glyph can replace an entry but not add
  // one.
  InkGlyph& g = glyphs.at(h.code);
  if (!h.art.empty()) g = from_art(h.start, h.top, h.art);
  g.start = h.start;
  g.pitch = h.pitch;
}

}  // namespace

std::map<std::uint16_t, InkGlyph> build_glyphs(gytools::FtFace& face) {
  face.set_pixel_size(kSourceXPpem, kSourceYPpem);
  std::map<std::uint16_t, InkGlyph> glyphs;
  for (std::uint32_t code = 32; code <= 255; ++code) {
    if (!in_glyph_set(code)) continue;
    if (!face.has_char(code)) throw std::runtime_error("source font lacks " + std::to_string(code));
    glyphs[static_cast<std::uint16_t>(code)] = rendered(face, code);
  }
  for (std::uint16_t blank : {std::uint16_t{32}, std::uint16_t{160}}) {
    glyphs[blank] = InkGlyph{};
    glyphs[blank].pitch = kSpacePitch;
  }
  for (const HandGlyph& h : hand_glyphs()) apply_hand_glyph(glyphs, h);

  for (const AccentedLetter& a : accented_letters()) {
    // Bases from 256 up have no entry in the map, so they are rendered on the spot.
    const InkGlyph base =
        a.base < 256 ? glyphs.at(static_cast<std::uint16_t>(a.base)) : rendered(face, a.base);
    glyphs[a.code] = add_accent(base, a.accent, /*capital=*/a.code < 224);
  }

  // Boxes that stay as drawn: the spaces, the hand-drawn and measured glyphs, the capitals.
  std::set<std::uint16_t> fixed = {32, 160};
  for (const HandGlyph& h : hand_glyphs()) fixed.insert(h.code);
  for (std::uint16_t c = 'A'; c <= 'Z'; ++c) fixed.insert(c);
  for (std::uint16_t c : {'g', 'i'}) fixed.insert(c);
  // 191 glyphs and the empty glyph 0 make 192 records of 10 bytes, which leaves 14785 - 1920 =
  // 12865 bytes for pixels.
  pad_to_total(glyphs, fixed, kPixelBytes);
  return glyphs;
}

gytools::Font to_font(const std::map<std::uint16_t, InkGlyph>& glyphs) {
  gytools::Font font;
  font.message = "glyven lib default font";
  font.name = "Default";
  font.size = 15;
  font.height = kLineHeight;
  font.flags = 0;
  font.bit_quality = 8;
  for (const auto& [code, g] : glyphs) font.glyphs[code] = to_gy(g);
  return font;
}

}  // namespace default_font
