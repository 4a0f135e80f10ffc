// WAIT_ANY_KEY: a line in the message log, then a key.
#include <string>

#include "VANTIX/VANTIX_LIB/pump/pump.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/input/keys.hpp"

void WAIT_ANY_KEY() {
  BOX_PRINT("");
  BOX_PRINT(std::string(21, ' ') + "Hit any key to continue");
  platform::input::wait_key();
  while (!platform::input::read_key().empty()) {
  }
}
