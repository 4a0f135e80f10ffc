// The closed list box: a 20-pixel sunken box with the current item and the arrow button.
// Hovering leaves it as it is; a press shows only in the arrow button.
#include <cstdint>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/drawing/drawing.hpp"
#include "VANTIX/VANTIX_LIB/lists/list_tracking.hpp"
#include "VANTIX/VANTIX_LIB/lists/lists.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

namespace vantix::draw {
namespace {

constexpr std::int32_t kFaceHeight = 20;

// The box with the current item in it; an item outside the list shows the first.
void box_with_item(Frame& f, std::uint32_t body, std::uint32_t back, std::uint32_t fore) {
  CONTROL& c = f.ctrl;
  lists::hold_current_item(c);
  BOX_3D(f.XL, f.YU, f.XR - f.XL, kFaceHeight, body, f.target);
  FONT.BACKCOLOR(back);
  FONT.FORECOLOR(fore);
  draw_text(f.target, c.SUB_MENU_LABEL[c.SLIDER_POS], f.XL + 4, f.YU + 2);
}

}  // namespace

std::int32_t list_face(Frame& f) {
  FONT.FONTINDEX(MYFONT.MENU_INDX);
  switch (f.ctrl.STATE) {
    case STATE_DISABLED:
      box_with_item(f, COLOR_MENUINACTIVE, COLOR_TRANSPARENT, COLOR_MENUTXTINACTIVE);
      break;
    case STATE_ENABLED:
      box_with_item(f, 0xFFFFFFFFu, 0xFFFFFFFFu, COLOR_MENUTXT);
      LISTBOX_BUTTON(f.XR - 18, f.YU + 2, 0);
      break;
    case STATE_CLICKED:
      LISTBOX_BUTTON(f.XR - 18, f.YU + 2, 1);
      break;
    default:
      break;
  }
  return -1;
}

}  // namespace vantix::draw
