// INQUIRE: the input pop-up. Its one text box with caret is edited at once; when that edit ends
// with a press instead of a key, the window waits for "Done" or Enter.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "VANTIX/VANTIX_LIB/dialogs/dialog_window.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump_steps.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/gfx/image.hpp"

namespace {

namespace dl = vantix::dialogs;

// The message lines, entries 1 to `lines` by index, drawn into the window's picture, which is
// then shown: the picture keeps them when the window is dragged.
void draw_message_lines(const FORM& f, std::span<const std::string> PROMPT, std::int32_t lines,
                        std::int32_t th) {
  vantix::popups::capture_window(f);
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  FONT.FORECOLOR(COLOR_TXTBOXTXT);
  FONT.BACKCOLOR(COLOR_POPUP);
  for (std::int32_t i = 1; i <= lines; ++i) {
    FONT.DRAWSTRING(IMAGE_POPUP, PROMPT[static_cast<std::size_t>(i)], 5,
                    static_cast<std::int16_t>(25 + (i - 1) * th), 1.0f, 1.0f, 0);
  }
  platform::gfx::image_draw(nullptr, f.X_OFFSET + f.X1, f.Y_OFFSET + f.Y1, IMAGE_POPUP,
                            platform::gfx::PutMode::Copy);
}

}  // namespace

std::string INQUIRE(std::span<const std::string> PROMPT, const std::string& TXT_LABEL,
                    const std::string& TXTDEF) {
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  FONT.FORECOLOR(COLOR_TXTBOXTXT);
  FONT.BACKCOLOR(COLOR_POPUP);
  const std::int32_t th = FONT.TEXTHEIGHT();
  std::int32_t NUMLINE = 0, widest = 0;
  for (std::size_t i = 0; i < PROMPT.size(); ++i) {
    if (PROMPT[i].empty()) continue;
    if (i > 0) ++NUMLINE;
    widest = std::max<std::int32_t>(widest, FONT.STRINGWIDTH(PROMPT[i]));
  }
  const std::int32_t BWIDTH = widest + 20;
  const std::int32_t BHEIGHT = th * NUMLINE + 90;

  dl::DialogWindow dialog(1);
  if (!dialog.ready()) return TXTDEF;
  FORM& f = dialog.form();
  // A window larger than the work area starts at the screen's top-left corner rather than off it.
  f.X1 = std::max(0, (DXSMAX - DXSMIN - BWIDTH) / 2 + DXSMIN);
  f.Y1 = std::max(0, (DYSMAX - DYSMIN - BHEIGHT) / 2 + DYSMIN);
  f.X2 = f.X1 + BWIDTH;
  f.Y2 = f.Y1 + BHEIGHT;
  f.COLOR = COLOR_POPUP;
  f.TITLE = PROMPT.empty() ? std::string() : PROMPT[0];
  f.EXIT_BUTTON_MSSG = "Done";

  CONTROL& field = dialog.add_member();
  const std::int32_t CTRL_POPUP_TXT = field.INDEX;
  field.CTRL_TYPE = CTRL_TXTBOXCUR;
  field.X1 = 20;
  field.X2 = BWIDTH - 20;
  field.Y1 = vantix::round_even(BHEIGHT - 1.8 * th - 30);
  field.Y2 = vantix::round_even(field.Y1 + 1.8 * th);
  field.COLOR = COLOR_BOX_ENABLED;
  field.LABEL = TXT_LABEL;
  field.LABEL_FONTSIZE = th;
  if (!TXT_LABEL.empty()) field.LABEL_LEN = FONT.STRINGWIDTH(TXT_LABEL);
  field.TXTSTR = TXTDEF;
  // No side caption: the label names the box but is not shown.
  field.SUB_MENU_STATE[0] = 0;
  field.SUB_MENU_STATE[1] = 0;
  dialog.show();
  if (NUMLINE > 0) draw_message_lines(dialog.form(), PROMPT, NUMLINE, th);

  ACTIVE_CTRL.INDX = CTRL_POPUP_TXT;
  B[CTRL_POPUP_TXT].STATE = STATE_CLICKED;
  vantix::pump::place_caret(B[CTRL_POPUP_TXT]);
  EDIT_TEXT();
  if (B[CTRL_POPUP_TXT].CHECKSTATE != 1) {
    // The edit ended with a press: that press is dropped with the rest, and the window waits.
    ACTIVE_CTRL.CTRL_TYPE = 0;
    ACTIVE_CTRL.ACTIVE_MENU = -1;
    ACTIVE_CTRL.MENU_SELECT = -1;
    CLEAREVENTS();
    dl::poll_until([&](std::int32_t code) {
      return (code == POLL_CMDBUTTON_UP && dl::clicked_label() == dialog.form().EXIT_BUTTON_MSSG) ||
             (code == POLL_KEYPRESS && ACTIVE_CTRL.KEY == dl::kKeyEnter);
    });
  }
  std::string answer = B[CTRL_POPUP_TXT].TXTSTR;
  dialog.close();
  return answer;
}
