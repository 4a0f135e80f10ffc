// GET_CURSOR: where the caret stands in the current text box with caret, and the horizontal
// scroll that keeps it in view: a quarter of the box at a time, with 16 pixels kept free on
// the right.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "VANTIX/VANTIX_LIB/text/text_box_parts.hpp"

namespace {

// The boundary before TEXT's last character, as the box draws it character by character.
std::int32_t boundary(const std::string& TEXT, std::int32_t slider_pos) {
  const std::string before = TEXT.empty() ? TEXT : TEXT.substr(0, TEXT.size() - 1);
  const unsigned char pair = TEXT.size() >= 2 ? static_cast<unsigned char>(TEXT[TEXT.size() - 2]) : 0;
  return FONT.STRINGWIDTH(before) + vantix::text::spacing_adjust(pair) + slider_pos;
}

}  // namespace

std::int32_t GET_CURSOR(const std::string& TEXT) {
  CONTROL& c = B[ACTIVE_CTRL.INDX];
  const std::int32_t W = std::abs(c.X2 - c.X1);
  std::int32_t x = boundary(TEXT, c.SLIDER_POS);
  if (x < 2) {
    c.SLIDER_POS = std::min(0, c.SLIDER_POS + W / 4);
    x = boundary(TEXT, c.SLIDER_POS);
  }
  // At least a pixel a step, so that a box narrower than 3 pixels cannot keep this going.
  const std::int32_t step = std::max(1, vantix::round_even(W / 4.0));
  if (x > W - 16) {
    do {
      c.SLIDER_POS -= step;
      x = boundary(TEXT, c.SLIDER_POS);
    } while (x >= W - 16);
  }
  c.DRAW_CONTROL(nullptr);
  return x + 2;
}
