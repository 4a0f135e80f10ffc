// QUERY: the yes/no question. "Yes" starts preselected; Tab moves the preselection, Enter takes
// it, and a click on either button answers at once.
#include <algorithm>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/dialogs/dialog_window.hpp"
#include "VANTIX/VANTIX_LIB/dialogs/dialogs.hpp"
#include "VANTIX/VANTIX_LIB/pump/pump.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/text.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace dl = vantix::dialogs;

// Builds a window sized to the prompt, gives it two buttons and polls until one of them is chosen.
// The preselection is held in ctrl_default as a control index and shown by giving that control
// STATE_FOCUS, so the two must change together. Each way out of the polling loop closes the dialog
// before it returns 1 or 0.
constexpr std::uint32_t kBody = 0xFFFFFFFFu;
constexpr std::uint32_t kPromptBackground = 0xFFFFFFFFu;

void set_look(std::int32_t index, std::int32_t state) {
  B[index].STATE = state;
  B[index].DRAW_CONTROL(nullptr);
}

// A click on a button that is neither "Yes" nor "No" (one without caption stays enabled).
void response_not_recognized() {
  platform::gfx::set_text_cursor(15, 1);
  platform::gfx::print("Response not recognized.  Routine Query in VX_Lib");
  platform::gfx::print("Hit any key to continue");
  platform::input::sleep_ms(-1);
  // Empties the key queue, so keys typed at this message do not reach the program afterwards.
  while (!platform::input::read_key().empty()) {
  }
}

}  // namespace

std::int8_t QUERY(const std::string& PROMPT) {
  dl::DialogWindow dialog(2);
  // A dialog that could not open answers 0, which the caller cannot tell from No.
  if (!dialog.ready()) return 0;
  // Selected before anything is measured, since make_bottom_button takes the caption widths in
  // this font too.
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  const std::int32_t th = FONT.TEXTHEIGHT();
  const std::int32_t qwidth = FONT.STRINGWIDTH(PROMPT) + 16;
  const std::int32_t qheight = th + 60;

  FORM& f = dialog.form();
  // A window larger than the work area starts at the screen's top-left corner rather than off it.
  f.X1 = std::max(0, (DXSMIN + DXSMAX - qwidth) / 2);
  f.Y1 = std::max(0, (DYSMIN + DYSMAX - qheight) / 2);
  f.X2 = f.X1 + qwidth;
  f.Y2 = f.Y1 + qheight;
  f.COLOR = kBody;
  f.TITLE = "Query";
  f.EXIT_BUTTON_MSSG = "";

  const std::int32_t button_width = FONT.STRINGWIDTH("Yes") + 30;
  CONTROL& yes = dialog.add_member();
  // With qwidth 200 and button_width 54, Yes spans 36 to 90 and No spans 110 to 164, 20 pixels
  // apart around the middle.
  dl::make_bottom_button(yes, "Yes", qwidth / 2 - button_width - 10, button_width, th, 5, qheight);
  CONTROL& no = dialog.add_member();
  dl::make_bottom_button(no, "No", qwidth / 2 + 10, button_width, th, 5, qheight);
  const std::int32_t ctrl_yes = yes.INDEX;
  const std::int32_t ctrl_no = no.INDEX;

  dialog.show();
  std::int32_t ctrl_default = ctrl_yes;
  set_look(ctrl_yes, STATE_FOCUS);

  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  FONT.FORECOLOR(COLOR_TXTBOXTXT);
  FONT.BACKCOLOR(kPromptBackground);
  // For a th of 16 the window is 76 high and the text starts 22 below its top, clear of the
  // buttons, which start at 50.
  FONT.DRAWSTRING(nullptr, PROMPT, static_cast<std::int16_t>(f.X1 + 8),
                  static_cast<std::int16_t>(f.Y1 + qheight / 2 - th), 1.0f, 1.0f, 0);
  dialog.begin_input();

  for (;;) {
    const std::int32_t code = POLLEVENT();
    if (code == POLL_CMDBUTTON_UP) {
      // Copied before close(), which gives the dialog's controls back.
      const std::string label = dl::clicked_label();
      std::int8_t answer = 0;
      if (label == "Yes") {
        answer = 1;
      } else if (label != "No") {
        response_not_recognized();
      }
      dialog.close();
      return answer;
    }
    if (code == POLL_KEYPRESS && ACTIVE_CTRL.KEY == dl::kKeyTab) {
      set_look(ctrl_default, STATE_ENABLED);
      ctrl_default = ctrl_default == ctrl_yes ? ctrl_no : ctrl_yes;
      set_look(ctrl_default, STATE_FOCUS);
    } else if (code == POLL_KEYPRESS && ACTIVE_CTRL.KEY == dl::kKeyEnter) {
      dialog.close();
      return ctrl_default == ctrl_yes ? 1 : 0;
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}
