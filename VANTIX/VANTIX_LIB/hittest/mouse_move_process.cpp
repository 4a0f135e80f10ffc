// MOUSE_MOVE_PROCESS: hover tracking for each pointer move outside a drag. The control the
// pointer leaves loses its hover look, the one it enters gets it, and a slider's look follows
// the pointer on and off its knob. Each redraw is shown at once.
#include <cstdlib>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/hittest/hittest.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll.hpp"
#include "VANTIX/VANTIX_LIB/scroll/scroll_link.hpp"
#include "platform/gfx/screen.hpp"

namespace {

class ScreenLock {
 public:
  ScreenLock() { platform::gfx::screen_lock(); }
  ~ScreenLock() { platform::gfx::screen_unlock(); }
  ScreenLock(const ScreenLock&) = delete;
  ScreenLock& operator=(const ScreenLock&) = delete;
};

// Its bar back to the plain look, drawn with the box as the current control.
void release_bar(const CONTROL& box) {
  if (box.CTRL_TYPE == CTRL_SCROLLBAR || box.V_SCROLL_ACTIVE != 1) return;
  // Through a live link only: a stale one may name whatever control took the bar's place.
  CONTROL* bar = vantix::scroll::live_bar(box.INDEX);
  if (bar == nullptr) return;
  bar->STATE = STATE_ENABLED;
  DRAW_SCROLL();
}

void leave(CONTROL& c) {
  const ScreenLock lock;
  // A disabled control stays named until another control is entered or a press is tested;
  // a hidden one is left without being shown again.
  if (c.STATE == STATE_DISABLED) return;
  if (c.STATE != STATE_HIDDEN) {
    switch (c.CTRL_TYPE) {
      case CTRL_CMDBUTTON:
      case CTRL_TXTBOX:
      case CTRL_SCROLLBAR:
      case CTRL_CHECKBOX:
        c.STATE = STATE_ENABLED;
        c.DRAW_CONTROL(nullptr);
        break;
      case CTRL_PULLDOWNMENU:
        if (ACTIVE_CTRL.ACTIVE_MENU < 0) {
          c.STATE = STATE_ENABLED;
          c.DRAW_CONTROL(nullptr);
        }
        break;
      case CTRL_POPUP_BAR: c.STATE = STATE_ENABLED; break;
      case CTRL_SLIDER:
        c.STATE = STATE_ENABLED;
        c.DRAW_CONTROL(nullptr);
        break;
      default: break;
    }
    release_bar(c);
  }
  ACTIVE_CTRL.INDX = -1;
  ACTIVE_CTRL.CTRL_TYPE = 0;
}

// In 64 bits, as the hit test: the record may not have been drawn (and held) yet.
bool outside(const CONTROL& c, std::int32_t x, std::int32_t y) {
  const std::int64_t xo = c.X_OFFSET, yo = c.Y_OFFSET;
  return x < xo + c.X1 || x > xo + c.X2 || y < yo + c.Y1 || y > yo + c.Y2;
}

// The knob's near end along the track: from the left for a horizontal slider, from the
// bottom for a vertical one.
std::int32_t knob_start(const CONTROL& c, bool horizontal) {
  return horizontal ? c.X_OFFSET + c.X1 + SLIDERHEIGHT + c.SLIDER_POS
                    : c.Y_OFFSET + c.Y2 - SLIDERHEIGHT - c.SLIDER_POS;
}

void draw_shown(CONTROL& c) {
  const ScreenLock lock;
  c.DRAW_CONTROL(nullptr);
}

// Entering: true when the call ends here (scroll bars and sliders).
bool enter(CONTROL& c, std::int32_t x, std::int32_t y) {
  // The drawing below holds the geometry anyway; the knob test needs it held first.
  if (c.CTRL_TYPE == CTRL_SCROLLBAR || c.CTRL_TYPE == CTRL_SLIDER) vantix::draw::hold_geometry(c);
  if (c.CTRL_TYPE == CTRL_SCROLLBAR) {
    const float t0 = static_cast<float>(c.Y_OFFSET + c.Y1) +
                     static_cast<float>(c.Y2 - c.Y1 - c.V_SCROLL_LEN) * c.V_SCROLL_POS;
    const auto fy = static_cast<float>(y);
    c.STATE = t0 <= fy && fy <= t0 + static_cast<float>(c.V_SCROLL_LEN) ? STATE_FOCUS : STATE_ENABLED;
    draw_shown(c);
    return true;
  }
  if (c.CTRL_TYPE == CTRL_SLIDER) {
    const bool horizontal = std::abs(c.X2 - c.X1) >= std::abs(c.Y2 - c.Y1);
    const std::int32_t k = knob_start(c, horizontal);
    const bool on = horizontal ? k < x && x < k + c.V_SCROLL_LEN : k - c.V_SCROLL_LEN < y && y < k;
    c.STATE = on ? STATE_FOCUS : STATE_ENABLED;
    draw_shown(c);
    return true;
  }
  // The left button went down over empty space and is still held: a button shows pressed.
  const bool held = MOUSE_NOW.B == 1 && c.CTRL_TYPE != CTRL_PULLDOWNMENU;
  c.STATE = held ? STATE_CLICKED : STATE_FOCUS;
  const ScreenLock lock;
  c.DRAW_CONTROL(nullptr);
  release_bar(c);
  return false;
}

void stay_on_slider(CONTROL& c, std::int32_t x, std::int32_t y) {
  vantix::draw::hold_geometry(c);
  const bool horizontal = std::abs(c.X2 - c.X1) > std::abs(c.Y2 - c.Y1);
  const std::int32_t k = knob_start(c, horizontal);
  const bool off = horizontal ? x < k || x > k + c.V_SCROLL_LEN : y > k || y < k - c.V_SCROLL_LEN;
  c.STATE = off ? STATE_ENABLED : STATE_FOCUS;
  draw_shown(c);
}

}  // namespace

void MOUSE_MOVE_PROCESS() {
  const std::int32_t x = MOUSE_NOW.X, y = MOUSE_NOW.Y;
  // Only records in use count: a control removed from the table's end is not drawn again.
  const std::int32_t in_use = vantix::controls_in_use();
  const std::int32_t was = ACTIVE_CTRL.INDX;
  if (was >= 0 && was < in_use && B[was].CTRL_TYPE != 0 && outside(B[was], x, y)) leave(B[was]);

  const std::int32_t hit = WHICHCTRL();
  if (hit != -1 && hit != ACTIVE_CTRL.INDX) {
    ACTIVE_CTRL.INDX = hit;
    if (enter(B[hit], x, y)) return;
  }
  const std::int32_t now = ACTIVE_CTRL.INDX;
  if (now >= 0 && now < in_use && B[now].CTRL_TYPE == CTRL_SLIDER && hit == now) {
    stay_on_slider(B[now], x, y);
  }
}
