// menuflip: a pull-down menu whose first item flips its check mark with the menu staying open,
// an item that draws text in a font file named at run time, flat and turned, and an item that
// clears the work area. Built on the skeleton template.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "platform/base/process.hpp"
#include "platform/input/timing.hpp"

namespace {

void SERVE_CHECKBOX() {}
void SERVE_CMDBUTTON() {}
void SERVE_TXTBOX() {}
void SERVE_KEYPRESS([[maybe_unused]] std::int32_t KEY) {}

// The close box and "File", "Exit" both come here; No goes back to the loop.
void ask_exit_question() {
  if (QUERY("Do you really want to exit?") == 1) {
    SHUTDOWN();
    platform::base::exit_program(0);
  }
}

void INITIALIZE_CONTROLS() {
  std::int32_t FIRST_MENU_CTRL = 0;
  NUM_CTRL_TOTAL = 0;
  NUM_POPUP_TOTAL = 0;

  MENU_TITLE[0] = "File";
  MENU_TITLE[1] = "Demo";
  CREATE_MENU(2, FIRST_MENU_CTRL);

  B[FIRST_MENU_CTRL].SUB_MENU_NUM = 1;
  B[FIRST_MENU_CTRL].SUB_MENU_LABEL[0] = "Exit";
  B[FIRST_MENU_CTRL].SUB_MENU_STATE[0] = MENU_ITEM_ENABLED;

  FIRST_MENU_CTRL += 1;
  CONTROL& demo = B[FIRST_MENU_CTRL];
  demo.SUB_MENU_NUM = 3;
  demo.SUB_MENU_LABEL[0] = "Click / Toggle";
  demo.SUB_MENU_LABEL[1] = "Glyven Example";
  demo.SUB_MENU_LABEL[2] = "Clear Window";
  for (std::int32_t i = 0; i < demo.SUB_MENU_NUM; ++i) demo.SUB_MENU_STATE[i] = MENU_ITEM_ENABLED;
  demo.SUB_MENU_STATE[0] |= MENU_ITEM_CHECKED;  // "Click / Toggle" starts checked

  ENABLE_CONTROLS();
  CLEAR_ALL();
}

void SERVE_PULLDOWNMENU() {
  CONTROL& title = B[ACTIVE_CTRL.ACTIVE_MENU];
  if (title.LABEL == "File") {
    if (ACTIVE_CTRL.MENU_SELECT == 0) ask_exit_question();  // "Exit"
  } else if (title.LABEL == "Demo") {
    switch (ACTIVE_CTRL.MENU_SELECT) {
      case 0:  // "Click / Toggle": the menu opens again at once with the new mark
        title.SUB_MENU_STATE[0] ^= MENU_ITEM_CHECKED;
        title.STATE = STATE_CLICKED;
        MENU_PROCESS();
        SERVE_PULLDOWNMENU();
        return;
      case 1:  // "Glyven Example"
        // From here on, fonts are found only by their bare names in the current folder.
        FONT_PATH = "";
        DRAWSTRING_CUSTOM(20, 150, "Custom Font", "times24.gy", 0xFF000000, 0x00FF00FF, 0);
        DRAWSTRING_CUSTOM(200, 250, "Custom Font Rotated", "times24.gy", 0xFFFF64C8, 0x00FF00FF, 1);
        break;
      case 2:  // "Clear Window": the work area now starts below the menu bar
        CLRSCRN();
        break;
      default:
        break;
    }
  }
  CLEAR_ALL();
}

}  // namespace

int vantix::program_main() {
  SCREEN_WIDTH = 300;
  SCREEN_HEIGHT = 320;
  SETVIDEO("VANTIX     Version: 1.20.3", 0, 0);
  CLRSCRN();
  INITIALIZE_CONTROLS();

  while (true) {
    switch (POLLEVENT()) {
      case POLL_NONE:
      case POLL_CMDBUTTON_DOWN:
        break;
      case POLL_CMDBUTTON_UP:
        SERVE_CMDBUTTON();
        break;
      case POLL_TXTBOX:
        SERVE_TXTBOX();
        break;
      case 4:  // 4, 6, 7, 8 and 12 are not produced
        break;
      case POLL_CHECKBOX:
        SERVE_CHECKBOX();
        break;
      case 12:
        break;
      case POLL_PULLDOWNMENU:
        SERVE_PULLDOWNMENU();
        break;
      case 6:
      case 7:
      case 8:
        break;
      case POLL_SLIDER:
        SERVE_SLIDER();  // no slider here: the toolkit's empty hook
        break;
      case POLL_SLIDER_UP:
        break;
      case POLL_KEYPRESS:
        SERVE_KEYPRESS(ACTIVE_CTRL.KEY);
        break;
      case POLL_CLOSE:
        ask_exit_question();
        break;
      default:
        ALERT("Poll Event not programed ", "ERROR");
        break;
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}
