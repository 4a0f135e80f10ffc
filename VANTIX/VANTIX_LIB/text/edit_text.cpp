// EDIT_TEXT: the line editor of the current text box with caret. Each pass blinks the caret
// once (drawn and erased pixel by pixel over the box), acts on the key read and on held keys,
// and redraws the box. The edit ends on Esc, Enter or Tab, or on a press: one inside the box
// places the caret again and goes on in a nested edit, one elsewhere ends it.
//
// Keys waiting when the edit starts are dropped; keys typed while a pass is drawn are kept for
// the next pass, so quick typing loses no character. Esc, Enter and Tab end the edit when they
// are held or when their character is read, so a tap shorter than a pass still ends it.
#include <cstdlib>
#include <string>
#include <vector>

#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/input/input.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/text/edit_keys.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/timing.hpp"

namespace {

namespace gfx = platform::gfx;
namespace input = platform::input;

constexpr double kWaitTime = 0.3;  // the caret's blink half-period
constexpr int kPassSleepMs = 5;
constexpr std::uint32_t kCaretColor = 0xFFFF0000u;
constexpr std::uint32_t kTextFormat = 1;

// Scan codes of the held keys the editor tests.
constexpr int kEsc = 1, kTab = 15, kEnter = 28, kCtrl = 29, kLeftShift = 42, kC = 46, kV = 47,
              kRightShift = 54;

struct Wait {
  std::string key;     // KEYBD: the key read, if any
  bool press = false;  // a mouse button ended the wait (and the edit)
};

class Editor {
 public:
  explicit Editor(std::int32_t index) : index_(index), c_(B[index]) {}

  void run();

 private:
  std::int32_t caret_column();
  Wait wait();
  void act_on_held_keys(const std::string& key);
  void act_on(const std::string& key);

  std::int32_t index_;
  CONTROL& c_;
  std::int32_t XL_ = 0, YU_ = 0, YOFF_ = 0;
  bool ending_ = false;
};

std::int32_t Editor::caret_column() {
  const _CURSOR_PROPERTIES& k = TEXTBOX::CURSOR_PROPERTY;
  const std::string& text = c_.TXTSTR;
  if (k.CURSOR_LOCATION > static_cast<std::int32_t>(text.size())) {
    const std::int32_t last = text.empty() ? 0 : FONT.STRINGWIDTH(text.substr(text.size() - 1));
    return GET_CURSOR(text) + last;
  }
  return GET_CURSOR(text.substr(0, static_cast<std::size_t>(std::max(0, k.CURSOR_LOCATION))));
}

// Until a press, a key or the half-period: the mouse, the key buffer and the timer are looked
// at each time input arrives, and the editor sleeps in between.
Wait Editor::wait() {
  Wait w;
  const double start = input::timer();
  input::wait_until(
      [&] {
        MOUSE_UPDATE();
        if (MOUSE_NOW.B != 0) {
          w.press = true;
          if (WHICHCTRL() == index_) {
            SELECT_TEXT();
            EDIT_TEXT();  // goes on with the edit; its ending stands
          } else {
            c_.CHECKSTATE = 0;
          }
          TEXTBOX::CURSOR_PROPERTY.NUMBER_SELECTED = 0;
          ending_ = true;
          return true;
        }
        w.key = input::read_key();
        return !w.key.empty() || input::timer() - start > kWaitTime;
      },
      start + kWaitTime);
  return w;
}

void Editor::act_on_held_keys(const std::string& key) {
  _CURSOR_PROPERTIES& k = TEXTBOX::CURSOR_PROPERTY;
  if (input::key_held(kEsc) || input::key_held(kEnter) || key == "\x1B" || key == "\r") {
    k.NUMBER_SELECTED = 0;
    c_.CHECKSTATE = 1;
    ending_ = true;
  }
  if (input::key_held(kTab) || key == "\t") {
    c_.CHECKSTATE = 1;
    c_.SUB_MENU_STATE[2] = -1;
    k.NUMBER_SELECTED = 0;
    ending_ = true;
  }
  if (input::key_held(kCtrl) && input::key_held(kC) && k.NUMBER_SELECTED > 0) {
    CLEARCLIPBOARD(0);
    WRITECLIPBOARD(c_.TXTSTR.substr(static_cast<std::size_t>(std::max(0, k.FIRST_SELECTED - 1)),
                                    static_cast<std::size_t>(k.NUMBER_SELECTED)),
                   kTextFormat, 0);
  }
  if (input::key_held(kCtrl) && input::key_held(kV)) {
    vantix::text::EditState s{c_.TXTSTR, k, c_.SLIDER_POS};
    vantix::text::apply_paste(s, READCLIPBOARD(kTextFormat, 0), TEXTBOX::TEXT_PROPERTY.MAXSTR);
    c_.TXTSTR = s.text;
    k = s.caret;
  }
}

void Editor::act_on(const std::string& key) {
  const bool shift = input::key_held(kLeftShift) || input::key_held(kRightShift);
  _CURSOR_PROPERTIES& k = TEXTBOX::CURSOR_PROPERTY;
  vantix::text::EditState s{c_.TXTSTR, k, c_.SLIDER_POS};
  vantix::text::apply_key(s, vantix::text::key_code(key), shift, TEXTBOX::TEXT_PROPERTY.MAXSTR);
  c_.TXTSTR = s.text;
  k = s.caret;
  c_.SLIDER_POS = s.slider_pos;
}

void Editor::run() {
  // Measured in the box's own font from the first pass on.
  FONT.FONTINDEX(MYFONT.TXTBOXCUR_INDX);
  const std::int32_t h = FONT.TEXTHEIGHT();
  XL_ = c_.X1 + c_.X_OFFSET;
  YU_ = c_.Y1 + c_.Y_OFFSET;
  YOFF_ = vantix::round_even((std::abs(c_.Y2 - c_.Y1) - 4 - h) / 2.0 + 2.0);
  input::wait_until([] {
    MOUSE_UPDATE();
    return MOUSE_NOW.B == 0;
  });
  c_.SUB_MENU_STATE[2] = 0;

  // The pixels under the caret, as tall as the font.
  std::vector<std::uint32_t> PIX(static_cast<std::size_t>(h) + 1);
  while (!input::read_key().empty()) {
  }
  while (!ending_) {
    TEXTBOX::CURSOR_PROPERTY.CURSOR_POSITION = caret_column();
    const std::int32_t x = XL_ + TEXTBOX::CURSOR_PROPERTY.CURSOR_POSITION + 2;
    for (std::int32_t J = 0; J <= h; ++J) {
      PIX[static_cast<std::size_t>(J)] = gfx::get_pixel(nullptr, x, YU_ + YOFF_ + J);
      gfx::set_pixel(nullptr, x, YU_ + YOFF_ + J, kCaretColor);
    }
    Wait w = wait();
    for (std::int32_t J = 0; J <= h; ++J) {
      gfx::set_pixel(nullptr, x, YU_ + YOFF_ + J, PIX[static_cast<std::size_t>(J)]);
    }
    if (!ending_ && MOUSE_NOW.B == 0 && w.key.empty()) w = wait();
    act_on_held_keys(w.key);
    act_on(w.key);
    gfx::screen_lock();
    c_.DRAW_CONTROL(nullptr);
    gfx::screen_unlock();
    input::sleep_ms(kPassSleepMs);
  }
}

}  // namespace

void EDIT_TEXT() {
  if (!B.in_range(ACTIVE_CTRL.INDX)) return;
  Editor(ACTIVE_CTRL.INDX).run();
}
