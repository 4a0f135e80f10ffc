// alert: the message box of several lines. It opens a window, shows the box, and ends when "OK"
// is clicked or Enter is pressed.
#include <array>
#include <string>

#include "VANTIX/VANTIX.hpp"

int vantix::program_main() {
  SCREEN_WIDTH = 300;
  SCREEN_HEIGHT = 300;
  SETVIDEO("alert Example", 1, 0);
  SETFONTS();

  // The empty entries are not counted: the box has a row for each of the first three.
  std::array<std::string, 6> PROMPT;
  PROMPT[0] = "This is the first line of the message";
  PROMPT[1] = "This is the second line of the message";
  PROMPT[2] = "Wait for OK";
  const std::string TITLE = "alert Title Here";
  ALERT(PROMPT, TITLE);

  SHUTDOWN();
  return 0;
}
