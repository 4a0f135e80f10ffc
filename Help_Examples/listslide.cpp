// listslide: the template with a drop-down list box. A menu bar ("File", "Help"), a slider
// whose value is shown above it, and a list box whose choice is shown above the box.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "platform/base/process.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/text.hpp"
#include "platform/input/timing.hpp"

namespace {

void INITIALIZE_CONTROLS();
void SERVE_PULLDOWNMENU();
void SERVE_LISTBOX();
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
  MENU_TITLE[1] = "Help";
  CREATE_MENU(2, FIRST_MENU_CTRL);

  B[FIRST_MENU_CTRL].SUB_MENU_NUM = 2;
  B[FIRST_MENU_CTRL].SUB_MENU_LABEL[0] = "Open..";
  B[FIRST_MENU_CTRL].SUB_MENU_LABEL[1] = "Exit";
  for (std::int32_t i = 0; i < B[FIRST_MENU_CTRL].SUB_MENU_NUM; ++i)
    B[FIRST_MENU_CTRL].SUB_MENU_STATE[i] = MENU_ITEM_ENABLED;
  FIRST_MENU_CTRL += 1;
  B[FIRST_MENU_CTRL].SUB_MENU_NUM = 0;  // "Help" acts as a command of its own

  // Y2 0: the drawing gives the slider its thickness.
  CONTROL& slider = B[NUM_CTRL_TOTAL];
  slider.CTRL_TYPE = CTRL_SLIDER;
  slider.LABEL = "Test_Slider";
  slider.X1 = 50;
  slider.Y1 = 50;
  slider.X2 = 250;
  slider.Y2 = 0;
  slider.X_OFFSET = 0;
  slider.Y_OFFSET = 0;
  slider.STATE = STATE_ENABLED;
  slider.SLIDER_MAX = 100;
  slider.SLIDER_VALUE = 0;
  slider.SLIDER_INCR = 1;
  slider.SLIDER_POS = 0;
  slider.SLIDER_CLICK = 0;
  slider.V_SCROLL_LEN = 0;  // the default thumb length
  NUM_CTRL_TOTAL += 1;

  // SLIDER_POS, the chosen item, stays 0: "Default" shows. Y2 0: the box is 20 pixels high.
  CONTROL& list = B[NUM_CTRL_TOTAL];
  list.CTRL_TYPE = CTRL_LISTBOX;
  list.LABEL = "ListBox 1";
  list.X1 = 50;
  list.Y1 = 100;
  list.X2 = 250;
  list.Y2 = 0;
  list.X_OFFSET = 0;
  list.Y_OFFSET = 0;
  list.STATE = STATE_ENABLED;
  list.SUB_MENU_NUM = 3;
  list.SUB_MENU_LABEL[0] = "Default";
  list.SUB_MENU_LABEL[1] = "Choose me";
  list.SUB_MENU_LABEL[2] = "No me";
  NUM_CTRL_TOTAL += 1;

  ENABLE_CONTROLS();

  ACTIVE_CTRL.INDX = -1;
  ACTIVE_CTRL.CTRL_TYPE = 0;
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  ACTIVE_CTRL.MENU_SELECT = -1;
  ACTIVE_CTRL.ACTIVE_POPUP = -1;
  CLEAREVENTS();
}

void SERVE_PULLDOWNMENU() {
  const std::string title = B[ACTIVE_CTRL.ACTIVE_MENU].LABEL;
  if (title == "File") {
    if (ACTIVE_CTRL.MENU_SELECT == 0) {
      CLEAREVENTS();  // "Open.."
    } else if (ACTIVE_CTRL.MENU_SELECT == 1) {
      ask_exit_question();  // "Exit"
    }
  } else if (title == "Help") {
    ALERT("Version:1.20.3", "VANTIX HELP");
  }
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  ACTIVE_CTRL.MENU_SELECT = -1;
}

// A list closed by a press outside it reports its current item, so there is always a row.
void SERVE_LISTBOX() {
  const CONTROL& list = B[ACTIVE_CTRL.ACTIVE_MENU];
  const std::int32_t row = ACTIVE_CTRL.MENU_SELECT;
  platform::gfx::fill_box(nullptr, 60, 85, 300, 95, COLOR_MENUBAR);
  platform::gfx::draw_text(nullptr, 60, 85,
                           "Selection #" + std::to_string(row) + " " + list.SUB_MENU_LABEL[row],
                           0x00000000);
  CLEAR_ALL();
}

}  // namespace

// Called by the slider tracking at every step, inside its screen lock, and by the loop once
// more on code 13.
void SERVE_SLIDER() {
  const CONTROL& slider = B[ACTIVE_CTRL.INDX];
  if (slider.LABEL == "Test_Slider") {
    platform::gfx::fill_box(nullptr, 50, 25, 250, 45, 0xFFFFFFFF);
    platform::gfx::draw_text(nullptr, 55, 30,
                             "Slider Value: " + vantix::single_text(ROUNDSYM(slider.SLIDER_VALUE)),
                             0xFF000000);
  }
}

int vantix::program_main() {
  SCREEN_WIDTH = 300;
  SCREEN_HEIGHT = 320;
  SETVIDEO("VANTIX     Version: 1.20.3", 0, 0);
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
        SERVE_SLIDER();  // the tracking has ended: show the value once more
        break;
      case POLL_SLIDER_UP:
        break;
      case POLL_KEYPRESS:
        SERVE_KEYPRESS(ACTIVE_CTRL.KEY);
        break;
      case POLL_LISTBOX:
        SERVE_LISTBOX();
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
