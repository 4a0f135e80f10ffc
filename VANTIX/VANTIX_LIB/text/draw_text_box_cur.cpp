// Kind 14, the text box with caret: its text shifted by SLIDER_POS, the current selection in
// the selection colours. The caret itself is the line editor's; it is drawn over this.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/drawing/drawing.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/text/text_box_parts.hpp"
#include "platform/gfx/draw.hpp"

namespace vantix::draw {
namespace {

namespace gfx = platform::gfx;

// Character by character, each advanced by its width and the pair correction, so that the run
// stands where the whole string would.
void draw_with_selection(gfx::IMAGE* image, const std::string& text, std::int32_t x0,
                         std::int32_t y) {
  const TEXTBOX::_TEXT_PROPERTIES& p = TEXTBOX::TEXT_PROPERTY;
  const _CURSOR_PROPERTIES& k = TEXTBOX::CURSOR_PROPERTY;
  std::int32_t x = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto I = static_cast<std::int64_t>(i) + 1;
    const bool selected = k.FIRST_SELECTED <= I &&
                          I <= std::int64_t{k.FIRST_SELECTED} + k.NUMBER_SELECTED - 1;
    FONT.FORECOLOR(selected ? p.FORE_SEL : p.FORE_COLOR);
    FONT.BACKCOLOR(selected ? p.BACK_SEL : p.BACK_COLOR);
    const std::string ch(1, text[i]);
    draw_text(image, ch, x + x0, y);
    x += FONT.STRINGWIDTH(ch) + vantix::text::spacing_adjust(static_cast<unsigned char>(text[i]));
  }
}

}  // namespace

std::int32_t text_box_cur(Frame& f) {
  CONTROL& c = f.ctrl;
  const TEXTBOX::_TEXT_PROPERTIES& p = TEXTBOX::TEXT_PROPERTY;
  BOX_3D(f.XL, f.YU, f.XR - f.XL, f.YD - f.YU, c.COLOR, f.target);
  FONT.FORECOLOR(p.FORE_COLOR);
  vantix::text::draw_side_captions(f, c.TXTSTR);
  vantix::text::refresh_spacing_table();
  // A box too small to have an inside shows no text.
  gfx::IMAGE* inside = gfx::image_create(f.XR - f.XL - 3, f.YD - f.YU - 3, c.COLOR);
  if (inside == nullptr) return -1;
  const std::int32_t YOFF = round_even((std::abs(f.YD - f.YU) - 4 - FONT.TEXTHEIGHT()) / 2.0);
  if (TEXTBOX::CURSOR_PROPERTY.NUMBER_SELECTED == 0) {
    FONT.FORECOLOR(p.FORE_COLOR);
    FONT.BACKCOLOR(p.BACK_COLOR);
    draw_text(inside, c.TXTSTR, c.SLIDER_POS + 2, YOFF);
  } else {
    draw_with_selection(inside, c.TXTSTR, c.SLIDER_POS + 2, YOFF);
  }
  gfx::image_draw(f.target, f.XL + 2, f.YU + 2, inside);
  gfx::image_destroy(inside);
  return -1;
}

}  // namespace vantix::draw
