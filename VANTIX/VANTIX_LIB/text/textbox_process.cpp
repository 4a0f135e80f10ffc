// TEXTBOX_PROCESS: typing into the current simple text box. Characters go before a "_" caret
// at the end, Backspace takes the one before it; Enter, Tab or a press outside the box ends
// the typing. The box is redrawn only when the text's width changes.
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll_link.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/mouse.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace input = platform::input;

constexpr char kCaret = '_';

// A button held with the pointer in the window but outside the box (its edges count as in).
bool pressed_outside(const CONTROL& c) {
  input::MouseState m;
  input::mouse_get(m);
  if (m.buttons == 0 || m.buttons == -1 || m.x == -1 || m.y == -1) return false;
  return m.x < c.X_OFFSET + c.X1 || m.x > c.X_OFFSET + c.X2 || m.y < c.Y_OFFSET + c.Y1 ||
         m.y > c.Y_OFFSET + c.Y2;
}

void wait_for_buttons_up() {
  input::wait_until([] {
    input::MouseState m;
    input::mouse_get(m);  // -1 while the pointer is outside the window: keep waiting
    return m.buttons == 0;
  });
}

// Draws the box at its new width: a one-line box shifted so that the caret's end stays in
// view, a multi-line one scrolled to its end.
void show(CONTROL& c, std::int32_t T, std::int32_t C, std::int32_t W) {
  if (c.V_SCROLL_ENABLE == 0) {
    TXTBOX.OFFSET = C + T + 2 * TXTBOX.BOARDER > W ? W - T - C - TXTBOX.BOARDER : 0;
    platform::gfx::screen_lock();
    c.DRAW_CONTROL(nullptr);
    platform::gfx::screen_unlock();
    return;
  }
  platform::gfx::screen_lock();
  c.V_SCROLL_POS = 1.0f;
  // Only through a link that is live: a bar gone with its window may have left it stale.
  if (CONTROL* bar = vantix::scroll::live_bar(ACTIVE_CTRL.INDX)) bar->V_SCROLL_POS = 1.0f;
  c.DRAW_CONTROL(nullptr);
  if (c.V_SCROLL_ACTIVE == 1) DRAW_SCROLL();
  platform::gfx::screen_unlock();
}

}  // namespace

void TEXTBOX_PROCESS() {
  if (!B.in_range(ACTIVE_CTRL.INDX)) return;
  CONTROL& c = B[ACTIVE_CTRL.INDX];
  while (!input::read_key().empty()) {
  }
  wait_for_buttons_up();
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  c.TXTSTR.push_back(kCaret);
  const std::int32_t W = c.X2 - c.X1;
  const std::int32_t C = c.LABEL_LEN == -1 ? 0 : FONT.STRINGWIDTH(c.LABEL);
  std::int32_t last_width = 0;

  std::string D;
  bool outside = false;
  do {
    D = input::read_key();
    const int first = D.empty() ? -1 : static_cast<unsigned char>(D[0]);
    if (first == 8) {
      if (c.TXTSTR.size() > 1) c.TXTSTR.erase(c.TXTSTR.size() - 2, 1);
    } else if (first >= 32 && first <= 126) {
      c.TXTSTR.insert(c.TXTSTR.size() - 1, D);
    }
    const std::int32_t T = FONT.STRINGWIDTH(c.TXTSTR) + 2 * TXTBOX.BOARDER;
    if (T != last_width) {
      show(c, T, C, W);
      last_width = T;
    }
    outside = pressed_outside(c);
    input::sleep_ms(SLEEPTIME);
  } while (D != "\r" && D != "\t" && !outside);

  if (D == "\r") {
    c.CHECKSTATE = 1;
    MOUSE_NOW.B = 0;
  } else {
    c.CHECKSTATE = 0;
  }
  c.SUB_MENU_STATE[2] = D == "\t" ? -1 : 0;
  if (!c.TXTSTR.empty() && c.TXTSTR.back() == kCaret) c.TXTSTR.pop_back();
  TXTBOX.OFFSET = 0;
  c.STATE = STATE_ENABLED;
  c.DRAW_CONTROL(nullptr);
  if (c.V_SCROLL_ACTIVE == 1) DRAW_SCROLL();
  CLEAREVENTS();
}
