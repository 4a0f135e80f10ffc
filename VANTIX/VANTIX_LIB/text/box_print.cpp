// BOX_PRINT: a line for the message log. Minimal form: always shows it at the text cursor, as
// the log does when it has no file.
#include "VANTIX/VANTIX.hpp"
#include "platform/gfx/text.hpp"

void BOX_PRINT(const std::string& MYSTRING) {
  platform::gfx::set_text_cursor(10, 10);
  platform::gfx::print("Box_Print mssg: " + MYSTRING);
}
