// SELECT_TEXT: the caret put under the pointer in the current text box with caret, and a
// selection dragged out from there while a button is held, the text scrolling a quarter of the
// box at a time while the pointer is beyond its ends.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/timing.hpp"

namespace {

constexpr int kPassSleepMs = 5;

// The caret goes before the first character whose right edge lies right of the pointer.
std::int32_t character_under_pointer(const CONTROL& c, std::int32_t XL) {
  const auto LEN = static_cast<std::int32_t>(c.TXTSTR.size());
  for (std::int32_t k = 1; k <= LEN; ++k) {
    if (MOUSE_NOW.X < XL + c.SLIDER_POS + FONT.STRINGWIDTH(c.TXTSTR.substr(0, k))) return k;
  }
  return LEN + 1;
}

}  // namespace

void SELECT_TEXT() {
  if (!B.in_range(ACTIVE_CTRL.INDX)) return;
  CONTROL& c = B[ACTIVE_CTRL.INDX];
  _CURSOR_PROPERTIES& k = TEXTBOX::CURSOR_PROPERTY;
  // Measured in the box's own font, whatever was drawn last.
  FONT.FONTINDEX(MYFONT.TXTBOXCUR_INDX);
  const std::int32_t XL = c.X1 + c.X_OFFSET;
  const std::int32_t W = std::abs(c.X2 - c.X1);
  const std::int32_t quarter = vantix::round_even(W / 4.0);
  MOUSE_UPDATE();
  const std::int32_t I = character_under_pointer(c, XL);
  k.CURSOR_LOCATION = I;
  k.FIRST_SELECTED = I;
  // A press places the caret and clears the selection, however soon the button comes up: a
  // release before the first pass must not leave an earlier selection around the new caret.
  k.NUMBER_SELECTED = 0;
  // What the last drawing showed: a pass that changes none of it draws nothing, so that a
  // button held still costs no drawing.
  std::optional<std::array<std::int32_t, 4>> shown;
  while (MOUSE_NOW.B != 0) {
    MOUSE_UPDATE();
    if (MOUSE_NOW.X < XL) c.SLIDER_POS = std::min(0, c.SLIDER_POS + quarter);
    if (MOUSE_NOW.X > XL + W && k.CURSOR_LOCATION < static_cast<std::int32_t>(c.TXTSTR.size())) {
      c.SLIDER_POS -= quarter;
    }
    const std::int32_t J = character_under_pointer(c, XL);
    k.CURSOR_LOCATION = J;
    k.FIRST_SELECTED = std::min(I, J);
    k.NUMBER_SELECTED = std::abs(I - J);
    const auto look = [&] {
      return std::array{c.SLIDER_POS, k.CURSOR_LOCATION, k.FIRST_SELECTED, k.NUMBER_SELECTED};
    };
    if (look() != shown) {
      platform::gfx::screen_lock();
      c.DRAW_CONTROL(nullptr);
      platform::gfx::screen_unlock();
      shown = look();
    }
    platform::input::sleep_ms(kPassSleepMs);
  }
  CLEAREVENTS();
}
