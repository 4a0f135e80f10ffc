// Glyphs of the built-in font drawn or placed by hand: those whose measures are fixed (so that
// texts measure as they must) and capitals that the source font lets run below the baseline.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace default_font {

struct HandGlyph {
  std::uint16_t code;
  int start;
  int top;  // ignored when `art` is empty
  int pitch;
  std::vector<std::string> art;  // empty: keep the rendered shape, set only the pen steps
};

const std::vector<HandGlyph>& hand_glyphs();

}  // namespace default_font
