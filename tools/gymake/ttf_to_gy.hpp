// Turns a TrueType face at one pixel size into a GY font with grey glyphs.
#pragma once
#include <string>

#include "gy/ft_face.hpp"
#include "gy/gy_font.hpp"

namespace gymake {

inline constexpr int kMinPixelSize = 4;
inline constexpr int kMaxPixelSize = 160;

struct Options {
  int pixel_size = 0;
  bool bold = false;  // sets the bold flag even when the face does not say it is bold
  std::string name;   // empty: "Sans 12", "Serif 24 Bold" and the like
};

// Codes 1 to 255 (Latin-1) that the face has a glyph for. The line is the face's ascender plus
// its descender; glyph pixels are 255 minus the rendered coverage, so 0 is full ink. Throws
// std::runtime_error when the face has none of these characters.
gytools::Font make_font(gytools::FtFace& face, const Options& options);

}  // namespace gymake
