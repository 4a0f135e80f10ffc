// The command buttons in the bottom row of the question and the form.
#include <string>

#include "VANTIX/VANTIX_LIB/dialogs/dialog_window.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"

namespace vantix::dialogs {

// Fills in a record the caller has already appended, leaving STATE, INDEX and the window's member
// list alone, so the button is still hidden as add_member left it.
void make_bottom_button(CONTROL& c, const std::string& caption, std::int32_t x1,
                        std::int32_t width, std::int32_t label_height, std::int32_t extra_height,
                        std::int32_t window_height) {
  constexpr std::uint32_t kButtonColor = 0xFFDCDCFFu;
  c.CTRL_TYPE = CTRL_CMDBUTTON;
  c.COLOR = kButtonColor;
  c.LABEL = caption;
  c.LABELFONT = BUTTONFONT;
  c.LABELFONTSEL = BUTTONFONT;
  c.LABEL_FONTSIZE = label_height;
  c.LABEL_LEN = FONT.STRINGWIDTH(caption);
  c.CHECKSTATE = 0;
  c.X_OFFSET = 0;
  c.Y_OFFSET = 0;
  c.X1 = x1;
  c.X2 = x1 + width;
  // With a window 76 high, a label height of 16 and an extra height of 5, the button runs from 50
  // to 71 and leaves 5 pixels below it.
  c.Y1 = window_height - label_height - 10;
  c.Y2 = c.Y1 + label_height + extra_height;
}

}  // namespace vantix::dialogs
