// inquire: the input pop-up. It asks for one line, writes the answer into the window and ends
// at the next key.
#include <array>
#include <string>

#include "VANTIX/VANTIX.hpp"
#include "platform/gfx/text.hpp"
#include "platform/input/timing.hpp"

int vantix::program_main() {
  SCREEN_WIDTH = 600;
  SCREEN_HEIGHT = 300;
  SETVIDEO("inquire", 1, 0);

  // Entry 0 is the pop-up's title; the further non-empty entries are its message lines.
  std::array<std::string, 11> PROMPT;
  PROMPT[0] = "PopUp Title Goes Here";
  PROMPT[1] = "You could put anything here.";
  PROMPT[2] = "The message could be quite long........";
  PROMPT[3] = "PopUp width is adjusted to the line with the longest string";
  const std::string TXTLABEL = "Enter any text: ";
  const std::string MYINPUT = INQUIRE(PROMPT, TXTLABEL, "  (Default Answer)");

  platform::gfx::draw_text(nullptr, 10, 10, "You entered: " + MYINPUT, 0xFF000000);
  // A key pressed from now on ends the wait; the close box counts as one.
  platform::input::sleep_ms(-1);
  SHUTDOWN();
  return 0;
}
