// formentry: the data-entry form. The window lists four sample fields and has one button, "Open
// Form", which opens the form over it with the same labels and values; when the form closes,
// the window shows the edited values.
#include <array>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "platform/base/process.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/text.hpp"
#include "platform/input/timing.hpp"

namespace {

std::array<std::string, 8> FORMLABEL;
std::array<std::string, 8> FORMCONTENT;
std::int32_t FORMNUM = 0;  // the fields the window lists, at most the arrays' size

constexpr std::int32_t kEsc = 1;

void ask_exit_question() {
  if (QUERY("Do you really want to exit?") == 1) {
    SHUTDOWN();
    platform::base::exit_program(0);
  }
}

void CUSTOM_CONTROLS() {
  NUM_CTRL_TOTAL = 0;
  NUM_POPUP_TOTAL = 0;
  FONT.FONTINDEX(MYFONT.BUTTON_INDX);  // the caption is measured in the button font

  CONTROL& open = B[NUM_CTRL_TOTAL];
  open.CTRL_TYPE = CTRL_CMDBUTTON;
  open.STATE = STATE_ENABLED;
  open.COLOR = 0xFFE1E1E1;
  open.LABEL = "Open Form";
  open.LABEL_LEN = FONT.STRINGWIDTH(open.LABEL);
  open.X1 = 5;
  open.X2 = open.X1 + open.LABEL_LEN + 20;
  open.Y1 = 10;
  open.Y2 = open.Y1 + 25;
  open.X_OFFSET = 0;
  open.Y_OFFSET = 0;
  open.DRAW_CONTROL(nullptr);
  NUM_CTRL_TOTAL += 1;
  ENABLE_CONTROLS();
}

void UPDATE_WINDOW() {
  platform::gfx::fill_box(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, COLOR_SCRN);
  for (std::int32_t I = 0; I < FORMNUM; ++I) {
    const auto i = static_cast<std::size_t>(I);
    platform::gfx::draw_text(nullptr, 20, I * 25 + 50, FORMLABEL[i], 0xFF000000);
    platform::gfx::draw_text(nullptr, 140, I * 25 + 50, FORMCONTENT[i], 0xFF000000);
  }
  ENABLE_CONTROLS();  // the button again, over the cleared window
}

void SERVE_CMDBUTTON() {
  const std::string caption = B[ACTIVE_CTRL.INDX].LABEL;
  const std::int32_t open = ACTIVE_CTRL.ACTIVE_POPUP;
  if (open >= 0 && caption == POPUP[open].EXIT_BUTTON_MSSG) {
    CLOSE_POPUP();
  } else if (caption == "Open Form") {
    DATA_FORM(FORMLABEL, FORMCONTENT, 0, "Sample Data Entry");
    UPDATE_WINDOW();
  }
}

}  // namespace

int vantix::program_main() {
  SCREEN_WIDTH = 640;
  SCREEN_HEIGHT = 480;
  const std::string WINTITLE =
      "Data Entry Example                     (VANTIX Version: 1.20.3)";
  const std::int32_t WINPANEL = 1;
  SETVIDEO(WINTITLE, WINPANEL, 0);
  CUSTOM_CONTROLS();
  ENABLE_CONTROLS();

  FORMLABEL[0] = "Name";
  FORMCONTENT[0] = "Jane Q. Public";
  FORMLABEL[1] = "Age";
  FORMCONTENT[1] = "21";
  FORMLABEL[2] = "Gender";
  FORMCONTENT[2] = "M";
  FORMLABEL[3] = "Home Address";
  FORMCONTENT[3] = "100 Main St.  Anytown, USA";
  FORMNUM = 4;
  UPDATE_WINDOW();
  CLEAR_ALL();

  while (true) {
    const std::int32_t code = POLLEVENT();
    if (code == POLL_NONE) {
    } else if (code == POLL_CMDBUTTON_UP) {
      SERVE_CMDBUTTON();
    } else if (code == POLL_CLOSE) {
      ask_exit_question();
    } else if (code == POLL_KEYPRESS) {
      if (ACTIVE_CTRL.KEY == kEsc) ask_exit_question();
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}
