// Side captions of text boxes: a left caption over a strip of the colour found beside the box,
// a right caption drawn straight over what is there.
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/text/text_box_parts.hpp"
#include "platform/gfx/draw.hpp"

namespace vantix::text {

void draw_side_captions(const vantix::draw::Frame& f, const std::string& right_text) {
  const CONTROL& c = f.ctrl;
  // Bytes 128 to 255 stand for -128 to -1.
  const std::int32_t left = c.SUB_MENU_STATE[0];
  const std::int32_t right = c.SUB_MENU_STATE[1];
  const std::int32_t y = f.YU + (f.YD - f.YU - FONT.TEXTHEIGHT()) / 2;
  if (left != 0) {
    const std::uint32_t beside = platform::gfx::get_pixel(f.target, f.XL - 5, f.YU + 5);
    const std::int32_t x = left == -1 ? f.XL - FONT.STRINGWIDTH(c.LABEL) - 5 : f.XL - left;
    platform::gfx::fill_box(f.target, x, f.YU, f.XL - 1, f.YD, beside);  // erases an earlier one
    FONT.BACKCOLOR(COLOR_TRANSPARENT);
    vantix::draw::draw_text(f.target, c.LABEL, x, y);
  }
  if (right != 0) {
    FONT.BACKCOLOR(COLOR_TRANSPARENT);
    if (right == -1) {
      vantix::draw::draw_text(f.target, right_text, f.XR + 5, y);
    } else {
      vantix::draw::draw_text(f.target, c.LABEL, f.XR + right - FONT.STRINGWIDTH(c.LABEL), y);
    }
  }
}

}  // namespace vantix::text
