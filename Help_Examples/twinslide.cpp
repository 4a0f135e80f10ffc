// twinslide: the template with two sliders, one horizontal and one vertical, whose range
// reaches into negative values. Each slider's value is shown in a place of its own.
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
  slider.SLIDER_MIN = -50;
  slider.SLIDER_MAX = 100;
  slider.SLIDER_VALUE = slider.SLIDER_MIN;
  slider.SLIDER_INCR = 1;
  slider.SLIDER_POS = 0;
  slider.SLIDER_CLICK = 0;
  slider.V_SCROLL_LEN = 50;
  NUM_CTRL_TOTAL += 1;

  // X2 equal to X1: the drawing makes it a vertical slider of the usual thickness.
  CONTROL& vertical = B[NUM_CTRL_TOTAL];
  vertical.CTRL_TYPE = CTRL_SLIDER;
  vertical.LABEL = "Vert_Slider";
  vertical.X1 = 50;
  vertical.Y1 = 80;
  vertical.X2 = 50;
  vertical.Y2 = 220;
  vertical.X_OFFSET = 0;
  vertical.Y_OFFSET = 0;
  vertical.STATE = STATE_ENABLED;
  vertical.SLIDER_MIN = -50;
  vertical.SLIDER_MAX = 100;
  vertical.SLIDER_VALUE = vertical.SLIDER_MIN;
  vertical.SLIDER_INCR = 1;
  vertical.SLIDER_POS = 0;
  vertical.SLIDER_CLICK = 0;
  vertical.V_SCROLL_LEN = 51;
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
    ALERT("Version:1.20.3     Date: 21-Nov-2010", "VANTIX HELP");
  }
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  ACTIVE_CTRL.MENU_SELECT = -1;
}

}  // namespace

// Called by the slider tracking at every step, inside its screen lock, and by the loop once
// more on code 13.
// A value between -0.5 and 0 rounds to -0 and is shown so.
void SERVE_SLIDER() {
  const CONTROL& slider = B[ACTIVE_CTRL.INDX];
  const std::string text = "Slider Value: " + vantix::single_text(ROUNDSYM(slider.SLIDER_VALUE));
  if (slider.LABEL == "Test_Slider") {
    platform::gfx::fill_box(nullptr, 50, 25, 250, 45, 0xFFFFFFFF);
    platform::gfx::draw_text(nullptr, 55, 30, text, 0xFF000000);
  } else if (slider.LABEL == "Vert_Slider") {
    platform::gfx::fill_box(nullptr, 80, 120, 250, 140, 0xFFFFFFFF);
    platform::gfx::draw_text(nullptr, 85, 125, text, 0xFF000000);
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
