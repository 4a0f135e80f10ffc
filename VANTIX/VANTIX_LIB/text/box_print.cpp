// BOX_PRINT: the message log. One line appended to the file of the text-file box that
// DEFAULT_TXTFILEBOX names, and the box shown scrolled to its end.
#include <string>

#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "VANTIX/VANTIX_LIB/text/text_file.hpp"
#include "platform/gfx/text.hpp"

namespace {

void print_instead(const std::string& message) {
  platform::gfx::set_text_cursor(10, 10);
  platform::gfx::print("Box_Print mssg: " + message);
}

// Only a text-file box's name is a log file. Any other control's TXTSTR may be text a user
// typed, which must never become a path written to. That set-up is reported once, on the row
// above the messages, without stopping the program: BOX_PRINT runs inside drawing and loops.
bool names_a_log_box(std::int32_t index) {
  if (B.in_range(index) && B[index].CTRL_TYPE == CTRL_TXTFILEBOX) return true;
  static bool reported = false;
  if (!reported) {
    reported = true;
    platform::gfx::set_text_cursor(9, 10);
    platform::gfx::print("Box_Print: Default_TxtFileBox " + std::to_string(index) +
                         " is not a text-file box; messages are not logged");
  }
  return false;
}

}  // namespace

void BOX_PRINT(const std::string& MYSTRING) {
  const std::int32_t box = DEFAULT_TXTFILEBOX;
  if ((B.in_range(box) && B[box].TXTSTR.empty()) || !names_a_log_box(box)) {
    print_instead(MYSTRING);
    return;
  }
  CONTROL& b = B[box];
  if (!vantix::text::append_line(b.TXTSTR, MYSTRING)) return;

  const std::int32_t kept = ACTIVE_CTRL.INDX;
  ACTIVE_CTRL.INDX = box;
  if (b.STATE != STATE_DISABLED && b.STATE != STATE_HIDDEN) {
    b.V_SCROLL_POS = 1.0f;
    b.DRAW_CONTROL(nullptr);
    if (b.V_SCROLL_ACTIVE == 1) DRAW_SCROLL();
  }
  ACTIVE_CTRL.INDX = kept;
}
