// BOX_3D: the sunken box, W + 1 by H + 1 pixels, dark on its top and left, light below and right.
#include "VANTIX/VANTIX_LIB/drawing/drawing.hpp"
#include "VANTIX/VANTIX_LIB/records/control_records.hpp"
#include "platform/gfx/draw.hpp"

// Fills the whole area with COLOR_MAIN and then draws a rim two pixels deep over it; the fill has
// to come first because it covers the rim's pixels too.
void BOX_3D(std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H, std::uint32_t COLOR_MAIN,
            IMAGE* CTRLPTR) {
  using platform::gfx::fill_box;
  using platform::gfx::line;
  constexpr std::uint32_t SHADE1 = 0xFFF1EFE2u;
  constexpr std::uint32_t SHADE2 = 0xFFACA899u;
  constexpr std::uint32_t SHADE3 = 0xFF716F64u;
  constexpr std::uint32_t WHITE = 0xFFFFFFFFu;
  fill_box(CTRLPTR, X, Y, X + W, Y + H, COLOR_MAIN);
  line(CTRLPTR, X, Y, X + W - 1, Y, SHADE2);
  line(CTRLPTR, X, Y, X, Y + H - 1, SHADE2);
  line(CTRLPTR, X + 1, Y + H - 1, X + W - 1, Y + H - 1, SHADE1);
  line(CTRLPTR, X + W - 1, Y + 1, X + W - 1, Y + H - 1, SHADE1);
  // The inner rim: with X and Y 0 and W and H 10, this dark line runs from 1 to 8 on row 1,
  // stopping short of the light column at 9.
  line(CTRLPTR, X + 1, Y + 1, X + W - 2, Y + 1, SHADE3);
  line(CTRLPTR, X + 1, Y + 1, X + 1, Y + H - 2, SHADE3);
  line(CTRLPTR, X, Y + H, X + W, Y + H, WHITE);
  line(CTRLPTR, X + W, Y, X + W, Y + H, WHITE);
}
