// ctxpop: right-click zones. Two coloured zones, each with its own context menu, and a dead zone
// beside them; the row chosen in a menu, or "Null" when none was, is shown in a sunken box near
// the bottom of the window.
#include <array>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "platform/base/process.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/input/timing.hpp"

namespace {

void CUSTOM_CONTROLS() {
  NUM_CTRL_TOTAL = 0;

  CONTROL& one = B[NUM_CTRL_TOTAL];
  one.CTRL_TYPE = CTRL_MOUSE_POPUP;
  one.LABEL = "PopUp_1";
  one.X1 = 0;
  one.X2 = 100;
  one.Y1 = 0;
  one.Y2 = 100;
  one.STATE = STATE_ENABLED;
  one.SUB_MENU_NUM = 3;
  one.SUB_MENU_LABEL[0] = "Item 1";
  one.SUB_MENU_LABEL[1] = "Item 2";
  one.SUB_MENU_LABEL[2] = "Item 3";
  NUM_CTRL_TOTAL += 1;

  // Reaching far below the window, it takes the window's whole height right of x 101.
  CONTROL& two = B[NUM_CTRL_TOTAL];
  two.CTRL_TYPE = CTRL_MOUSE_POPUP;
  two.LABEL = "PopUp_2";
  two.X1 = 101;
  two.X2 = 320;
  two.Y1 = 0;
  two.Y2 = 2400;
  two.STATE = STATE_ENABLED;
  two.SUB_MENU_NUM = 3;
  two.SUB_MENU_LABEL[0] = "Choose Me";
  two.SUB_MENU_LABEL[1] = "No Me";
  two.SUB_MENU_LABEL[2] = "Hey, I'm better";
  NUM_CTRL_TOTAL += 1;
}

// The text for a zone's result; empty for a zone or row it does not know.
std::string result_text(const std::string& zone, std::int32_t row) {
  static const std::array<std::string, 4> one = {"PopUp_1:  Null", "PopUp_1:  Item 1",
                                                 "PopUp_1:  Item 2", "PopUp_1:  Item 3"};
  static const std::array<std::string, 4> two = {"PopUp_2:  Null", "PopUp_2:  Choose Me",
                                                 "PopUp_2:  No Me", "PopUp_2:  Hey, I'm Better"};
  if (row < -1 || row > 2) return {};
  const auto k = static_cast<std::size_t>(row + 1);
  if (zone == "PopUp_1") return one[k];
  if (zone == "PopUp_2") return two[k];
  return {};
}

// The grey box is painted first, so a shorter result replaces a longer one completely.
void SERVE_POPUP() {
  FONT.FONTINDEX(MYFONT.POPUP_INDX);
  FONT.FORECOLOR(0xFFFFFFFF);
  FONT.BACKCOLOR(COLOR_TRANSPARENT);
  BOX_3D(60, 210, 200, 22, 0xFF8C8C8C, nullptr);
  const std::string TXT = result_text(B[ACTIVE_CTRL.INDX].LABEL, ACTIVE_CTRL.MENU_SELECT);
  const std::int32_t X_OFF = 160 - FONT.STRINGWIDTH(TXT) / 2;
  FONT.DRAWSTRING(nullptr, TXT, static_cast<std::int16_t>(X_OFF), 212, 1.0f, 1.0f, 0);
}

void SERVE_PULLDOWNMENU() {}

}  // namespace

int vantix::program_main() {
  SCREEN_WIDTH = 320;
  SCREEN_HEIGHT = 240;
  SETVIDEO("Right Click PopUp Example", 1, 0);
  CUSTOM_CONTROLS();
  ENABLE_CONTROLS();

  platform::gfx::fill_box(nullptr, 0, 0, 100, 100, 0xFFC8C8FF);
  platform::gfx::fill_box(nullptr, 101, 0, 319, 239, 0xFFFFC8C8);
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  FONT.BACKCOLOR(1);  // alpha 0: no box behind the captions
  FONT.FORECOLOR(0xFF0000FF);
  FONT.DRAWSTRING(nullptr, "PopUp_1", 10, 10, 1.0f, 1.0f, 0);
  FONT.FORECOLOR(0xFFFF0000);
  FONT.DRAWSTRING(nullptr, "PopUp_2", 180, 10, 1.0f, 1.0f, 0);
  FONT.FORECOLOR(0xFF000000);
  FONT.DRAWSTRING(nullptr, "Dead Zone", 10, 120, 1.0f, 1.0f, 0);
  CLEAR_ALL();

  while (true) {
    const std::int32_t code = POLLEVENT();
    if (code == POLL_NONE) {
    } else if (code == POLL_POPUP) {
      SERVE_POPUP();
    } else if (code == POLL_PULLDOWNMENU) {
      SERVE_PULLDOWNMENU();
    } else if (code == POLL_CLOSE) {
      if (QUERY("Do you really want to exit?") == 1) {
        SHUTDOWN();
        platform::base::exit_program(0);
      }
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}
