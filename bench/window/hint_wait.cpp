// A program for the window benchmark: a grey window that shows a hint box at (40, 60) each time
// a key is pressed, so that the hint's wait can be measured from outside. The close box ends it.
#include "VANTIX/VANTIX.hpp"
#include "platform/base/process.hpp"
#include "platform/input/timing.hpp"

int vantix::program_main() {
  SCREEN_WIDTH = 300;
  SCREEN_HEIGHT = 320;
  SETVIDEO("hint wait", 0, 0);
  NUM_CTRL_TOTAL = 0;
  CLEAR_ALL();
  while (true) {
    switch (POLLEVENT()) {
      case POLL_KEYPRESS:
        HINT("A hint box\nup for five seconds", 40, 60);
        break;
      case POLL_CLOSE:
        SHUTDOWN();
        platform::base::exit_program(0);
        break;
      default:
        break;
    }
    platform::input::sleep_ms(SLEEPTIME);
  }
}
