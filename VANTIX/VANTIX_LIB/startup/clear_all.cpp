// CLEAR_ALL: forget what the last event concerned and drop the input that waits.
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/startup/startup.hpp"
#include "platform/input/keys.hpp"

void CLEAR_ALL() {
  ACTIVE_CTRL.INDX = -1;
  ACTIVE_CTRL.CTRL_TYPE = 0;
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  ACTIVE_CTRL.MENU_SELECT = -1;
  MOUSE_NOW.B = 0;
  while (!platform::input::read_key().empty()) {
  }
  CLEAREVENTS();
}
