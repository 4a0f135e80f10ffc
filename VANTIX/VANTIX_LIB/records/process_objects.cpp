// The three objects that exist before a program's code runs, constructed in this order (and
// so destroyed in the reverse one: MYFONT before FONT).
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

_MYFONT::_MYFONT()
    : BUTTON("micross12.gy"),
      LABEL("micross12.gy"),
      MENU("Tahoma12.gy"),
      POPUP("Tahoma14B.gy"),
      TXTBOX("Micross12.gy"),
      TXTBOXCUR("Micross12.gy"),
      BUTTON_INDX(2),
      LABEL_INDX(3),
      MENU_INDX(4),
      POPUP_INDX(5),
      TXTBOX_INDX(6),
      TXTBOXCUR_INDX(7) {}

TEXTBOX::_TEXT_PROPERTIES::_TEXT_PROPERTIES()
    : MAXSTR(128),
      FORE_COLOR(0xFF000000u),
      FORE_SEL(0xFFFFFFFFu),
      BACK_COLOR(0x00FF00FFu),
      BACK_SEL(0xFF3399FFu) {}

GLYVEN::INTERFACE FONT;
_MYFONT MYFONT;
namespace TEXTBOX {
_TEXT_PROPERTIES TEXT_PROPERTY;
}  // namespace TEXTBOX
