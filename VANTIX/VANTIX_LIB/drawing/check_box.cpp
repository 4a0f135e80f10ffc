// Kind 7, the check box: a body, a sunken square (left for "L", else right), its cross when
// checked, and the caption beside the square.
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/drawing/drawing.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"

namespace vantix::draw {

// Draws from the body outwards to the details, with the label font's height as the side of the
// square, so a larger font enlarges the square and shifts the caption.
std::int32_t check_box(Frame& f) {
  constexpr std::uint32_t kBlack = 0xFF000000u;
  CONTROL& c = f.ctrl;
  FONT.FONTINDEX(MYFONT.LABEL_INDX);
  FONT.FORECOLOR(COLOR_LABELTXT);
  const std::int32_t side = FONT.TEXTHEIGHT();
  const std::uint32_t body = c.STATE == STATE_DISABLED ? f.COLOR_INACTIVE : c.COLOR;
  platform::gfx::fill_box(f.target, f.XL, f.YU, f.XR, f.YD, body);
  if (c.STATE == STATE_FOCUS) {
    platform::gfx::line(f.target, f.XL + 1, f.YU + 1, f.XR - 1, f.YD - 1, kBlack,
                        platform::gfx::Shape::Box, f.MASK);
  }
  const bool left = c.TXTSTR == "L";
  const std::int32_t sx = left ? f.XL + 5 : f.XR - 5 - side;
  // Centres the square vertically: with YU 10, YD 40 and a side of 16, it starts at 17.
  const std::int32_t sy = f.YU + (f.YD - f.YU - side) / 2;
  BOX_3D(sx, sy, side, side, COLOR_FG, nullptr);
  if (c.CHECKSTATE == 1) {
    // The inset of 2 keeps the cross off the square's dark rim.
    platform::gfx::line(f.target, sx + 2, sy + 2, sx + side - 2, sy + side - 2, kBlack);
    platform::gfx::line(f.target, sx + 2, sy + side - 2, sx + side - 2, sy + 2, kBlack);
  }
  if (c.LABEL_LEN > 0 && c.STATE >= STATE_DISABLED && c.STATE <= STATE_CLICKED) {
    // LABEL_LEN serves as the caption's width in pixels, so a caption left of the square ends 5
    // pixels before it.
    const std::int32_t x = left ? sx + side + 5 : sx - 5 - c.LABEL_LEN;
    FONT.BACKCOLOR(body);
    draw_text(f.target, c.LABEL, x, sy);
  }
  return -1;
}

}  // namespace vantix::draw
