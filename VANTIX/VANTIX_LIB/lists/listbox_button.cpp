// The list box's arrow button, raised or pressed.
#include <cstdint>

#include "VANTIX/VANTIX_LIB/lists/lists.hpp"
#include "platform/gfx/draw.hpp"

namespace {

namespace gfx = platform::gfx;

constexpr std::uint32_t kFace = 0xFFECE9D8u;
constexpr std::uint32_t kBlack = 0xFF000000u;

void line(int x, int y, int x1, int y1, int x2, int y2, std::uint32_t color) {
  gfx::line(nullptr, x + x1, y + y1, x + x2, y + y2, color);
}

// The downward triangle, its top row at y + d + 7 and its tip at (x + d + 8, y + d + 10).
void arrow(int x, int y, int d) {
  line(x, y, 5 + d, 7 + d, 11 + d, 7 + d, kBlack);
  line(x, y, 6 + d, 8 + d, 10 + d, 8 + d, kBlack);
  line(x, y, 7 + d, 9 + d, 9 + d, 9 + d, kBlack);
  gfx::set_pixel(nullptr, x + 8 + d, y + 10 + d, kBlack);
}

}  // namespace

void LISTBOX_BUTTON(int32_t X, int32_t Y, int8_t STATE) {
  if (STATE == 0) {
    gfx::fill_box(nullptr, X, Y, X + 16, Y + 16, kFace);
    line(X, Y, 0, 0, 16, 0, 0xFFF1EFE2u);
    line(X, Y, 0, 0, 0, 15, 0xFFF1EFE2u);
    line(X, Y, 0, 16, 16, 16, 0xFF716F64u);
    line(X, Y, 16, 16, 16, 0, 0xFF716F64u);
    line(X, Y, 1, 1, 1, 15, 0xFFFFFFFFu);
    line(X, Y, 1, 1, 15, 1, 0xFFFFFFFFu);
    line(X, Y, 1, 15, 15, 15, 0xFFACA899u);
    line(X, Y, 15, 15, 15, 1, 0xFFACA899u);
    arrow(X, Y, 0);
    return;
  }
  gfx::box(nullptr, X, Y, X + 16, Y + 16, 0xFFACA899u);
  gfx::fill_box(nullptr, X + 1, Y + 1, X + 15, Y + 15, kFace);
  arrow(X, Y, 1);
}
