// Kind 3, the simple text box. One line: caption and text in a sunken box, clipped to it and
// shifted by TXTBOX.OFFSET while typed into. Several lines: the text wrapped, with a scroll bar
// once the lines overflow the box.
#include <cmath>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/drawing/drawing.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll_link.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "VANTIX/VANTIX_LIB/text/text_box_parts.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/view.hpp"

namespace vantix::draw {
namespace {

namespace gfx = platform::gfx;

std::uint32_t face_color(const CONTROL& c) {
  switch (c.STATE) {
    case STATE_ENABLED: return COLOR_BOX_ENABLED;
    case STATE_FOCUS: return COLOR_BOX_FOCUS;
    case STATE_CLICKED: return COLOR_BOX_CLICKED;
    default: return c.COLOR;
  }
}

std::int32_t one_line(Frame& f, const std::string& shown) {
  CONTROL& c = f.ctrl;
  if (c.STATE == STATE_DISABLED) return 0;  // keeps the look it last had
  const std::uint32_t face = face_color(c);
  BOX_3D(f.XL, f.YU, f.XR - f.XL, f.YD - f.YU, face, f.target);
  // The text goes into an image of the box's inside, which cuts it at the box's edges. A box
  // too small to have an inside shows no text.
  if (gfx::IMAGE* inside = gfx::image_create(f.XR - f.XL - 8, f.YD - f.YU - 8, face)) {
    FONT.BACKCOLOR(COLOR_TRANSPARENT);
    const std::int32_t y = round_even((f.YD - f.YU - FONT.TEXTHEIGHT()) / 2.0 - 4.0);
    draw_text(inside, shown, TXTBOX.OFFSET, y);
    gfx::image_draw(f.target, f.XL + 4, f.YU + 4, inside);
    gfx::image_destroy(inside);
  }
  vantix::text::draw_side_captions(f, shown);
  return -1;
}

std::int32_t several_lines(Frame& f, const std::string& shown) {
  CONTROL& c = f.ctrl;
  const std::int32_t H = f.YD - f.YU;
  const double pitch = static_cast<double>(FONT.TEXTHEIGHT()) * TXTBOX.LINE_SPACING;
  // A font of no height or no line spacing fits no line rather than dividing by zero.
  const std::int32_t MAX_LINE =
      pitch > 0.0 ? static_cast<std::int32_t>(std::floor((H - 2 * TXTBOX.BOARDER) / pitch)) : 0;
  const std::int32_t DELTA = round_even(H - pitch * MAX_LINE) / 2 + 1;
  const std::int32_t LINECNT = PARSE_TEXT(shown, (c.X2 - c.X1) - 2 * TXTBOX.BOARDER - SCROLL_WIDTH);

  std::int32_t FIRST_LINE = 0;
  if (LINECNT > MAX_LINE) {
    if (c.V_SCROLL_ACTIVE == 0 || vantix::scroll::live_bar(c.INDEX) == nullptr) {
      CREATE_SCROLL(c.X2, c.Y2, c.Y2 - c.Y1, "v");
      c.V_SCROLL_ACTIVE = vantix::scroll::live_bar(c.INDEX) != nullptr ? 1 : 0;
    }
    FIRST_LINE = round_even(static_cast<float>(LINECNT - MAX_LINE) * c.V_SCROLL_POS);
  } else if (c.V_SCROLL_ACTIVE == 1) {
    c.V_SCROLL_ACTIVE = 0;  // the bar stays in the table
  }
  if (c.V_SCROLL_ACTIVE == 1) {
    SET_SCROLL_LEN(round_even(static_cast<double>(H - 2) * MAX_LINE / LINECNT));
  }

  if (c.STATE == STATE_ENABLED || c.STATE == STATE_FOCUS || c.STATE == STATE_CLICKED) {
    const std::uint32_t face = face_color(c);
    gfx::fill_box(f.target, f.XL, f.YU, f.XR, f.YD, face);
    gfx::box(f.target, f.XL, f.YU, f.XR, f.YD, 0xFF000000u);
    FONT.BACKCOLOR(face);
    for (std::int32_t I = 0; I < MAX_LINE; ++I) {
      // Only the lines the wrap can fill hold text; a taller box shows the rest empty.
      const std::int32_t line = FIRST_LINE + I;
      if (!TXT_SUBSTR.in_range(line)) break;
      draw_text(f.target, TXT_SUBSTR[line], f.XL + TXTBOX.BOARDER,
                round_even(f.YU + DELTA + I * static_cast<double>(TXTBOX.LINE_SPACING) * FONT.TEXTHEIGHT()));
    }
  }
  gfx::view_reset();
  return -1;
}

}  // namespace

std::int32_t text_box(Frame& f) {
  CONTROL& c = f.ctrl;
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  FONT.FORECOLOR(COLOR_TXTBOXTXT);
  const std::string shown = (c.LABEL_LEN == -1 ? std::string(" ") : c.LABEL) + c.TXTSTR;
  return c.V_SCROLL_ENABLE == 0 ? one_line(f, shown) : several_lines(f, shown);
}

}  // namespace vantix::draw
