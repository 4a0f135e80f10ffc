// Kind 2, a menu-bar title: its body and caption by state and, when pressed, its drop-down
// shown below the bar over a saved copy of the screen there.
#include "VANTIX/VANTIX_LIB/drawing/capture_clipped.hpp"
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/drop_down/drop_down.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"

namespace vantix::draw {
namespace {

void show_drop_down(const Frame& f) {
  const IMAGE* drop = f.ctrl.MENU_IMAGE;
  if (!drop) return;  // no drop-down rendered yet: nothing to show
  const auto iw = static_cast<std::int32_t>(drop->WIDTH);
  const auto ih = static_cast<std::int32_t>(drop->HEIGHT);
  // Where the tracking puts the rows, so the two agree whatever the bar height.
  const std::int32_t top = drop_down::menu_top();
  platform::gfx::image_destroy(IMAGE_MENUSAVE);
  IMAGE_MENUSAVE = platform::gfx::image_create(iw + 1, ih + 1);
  // A drop-down at the screen's edge saves the part of the screen that is there.
  capture_clipped(f.ctrl.X1, top, f.ctrl.X1 + iw, top + ih, IMAGE_MENUSAVE);
  platform::gfx::image_draw(nullptr, f.XL, top, drop);
}

}  // namespace

std::int32_t menu_title(Frame& f) {
  CONTROL& c = f.ctrl;
  FONT.FONTINDEX(MYFONT.MENU_INDX);
  FONT.FORECOLOR(COLOR_MENUTXT);
  const CaptionPlace at = centred_caption(f, c.LABEL);
  std::uint32_t body = 0, text = 0;
  switch (c.STATE) {
    case STATE_DISABLED: body = COLOR_MENUINACTIVE; text = COLOR_MENUTXTINACTIVE; break;
    case STATE_ENABLED: body = COLOR_MENUBAR; text = COLOR_MENUTXT; break;
    case STATE_FOCUS:
    case STATE_CLICKED: body = COLOR_MENUACTIVEBCKGND; text = COLOR_MENU_FOCUS_TXT; break;
    default: return -1;
  }
  platform::gfx::fill_box(nullptr, f.XL, f.YU, f.XR, f.YD, body);
  FONT.BACKCOLOR(body);
  FONT.FORECOLOR(text);
  draw_text(f.target, c.LABEL, at.x, at.y);
  if (c.STATE == STATE_CLICKED) show_drop_down(f);
  return -1;
}

}  // namespace vantix::draw
