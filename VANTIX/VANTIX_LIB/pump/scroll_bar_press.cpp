// A scroll bar pressed: on its thumb the thumb is grabbed and then follows the pointer; above
// or below it the bar pages toward the pointer, at once, after 500 ms and then every 100 ms,
// while the left button alone stays down.
#include "VANTIX/VANTIX_LIB/pump/pump_steps.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/mouse.hpp"
#include "platform/input/timing.hpp"

namespace vantix::pump {
namespace {

// The bar named by INDX, or null when INDX no longer names a scroll bar.
CONTROL* current_bar() {
  if (!B.in_range(ACTIVE_CTRL.INDX)) return nullptr;
  CONTROL& s = B[ACTIVE_CTRL.INDX];
  return s.CTRL_TYPE == CTRL_SCROLLBAR ? &s : nullptr;
}

// Gives the bar's position to its box and redraws both, shown at once.
void show_position(CONTROL& bar) {
  CONTROL* box = B.in_range(bar.SCROLL_HND) ? &B[bar.SCROLL_HND] : nullptr;
  if (box) box->V_SCROLL_POS = bar.V_SCROLL_POS;
  platform::gfx::screen_lock();
  if (box) box->DRAW_CONTROL(nullptr);
  bar.DRAW_CONTROL(nullptr);
  platform::gfx::screen_unlock();
}

float clamp_unit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

void page(CONTROL& s, std::int32_t y, bool down) {
  const std::int32_t track = s.Y2 - s.Y1 - s.V_SCROLL_LEN;
  if (track <= 0) return;  // the thumb fills the bar: nowhere to page to
  const float step = static_cast<float>(s.V_SCROLL_LEN) / static_cast<float>(track);
  const float limit = static_cast<float>(y - s.Y1 - s.Y_OFFSET) / static_cast<float>(track);
  int pause = 500;
  platform::input::MouseState mouse;
  do {
    float pos = down ? s.V_SCROLL_POS + step : s.V_SCROLL_POS - step;
    if (down ? pos > limit : pos < limit) pos = limit;
    s.V_SCROLL_POS = clamp_unit(pos);
    X_LAST = MOUSE_NOW.X;
    Y_LAST = MOUSE_NOW.Y;
    show_position(s);
    platform::input::sleep_ms(pause);
    pause = 100;
    platform::input::mouse_get(mouse);
  } while (mouse.buttons == 1);
}

}  // namespace

void scroll_bar_pressed() {
  CONTROL& s = B[ACTIVE_CTRL.INDX];
  const float t0 = static_cast<float>(s.Y_OFFSET + s.Y1) +
                   static_cast<float>(s.Y2 - s.Y1 - 2 - s.V_SCROLL_LEN) * s.V_SCROLL_POS;
  const std::int32_t y = MOUSE_NOW.Y;
  const auto fy = static_cast<float>(y);
  if (t0 <= fy && fy <= t0 + static_cast<float>(s.V_SCROLL_LEN)) {
    if (SCROLL_SELECT != 0) return;
    SCROLL_SELECT = 1;
    MOUSE_PREV.X = MOUSE_NOW.X;
    MOUSE_PREV.Y = MOUSE_NOW.Y;
    X_LAST = MOUSE_NOW.X;
    Y_LAST = MOUSE_NOW.Y;
    SCROLL_POS_INIT = s.V_SCROLL_POS;
    s.STATE = STATE_CLICKED;
    platform::gfx::screen_lock();
    s.DRAW_CONTROL(nullptr);
    platform::gfx::screen_unlock();
  } else {
    page(s, y, fy > t0);
  }
}

void thumb_drag_step() {
  CONTROL* s = current_bar();
  if (!s) {
    SCROLL_SELECT = 0;  // the bar is gone: the drag ends
    return;
  }
  if (MOUSE_NOW.X == X_LAST && MOUSE_NOW.Y == Y_LAST) return;
  const std::int32_t travel = s->Y2 - s->Y1 - 2 - s->V_SCROLL_LEN;
  if (travel > 0) {  // a thumb that fills its bar cannot move
    s->V_SCROLL_POS = clamp_unit(SCROLL_POS_INIT + static_cast<float>(MOUSE_NOW.Y - MOUSE_PREV.Y) /
                                                       static_cast<float>(travel));
  }
  X_LAST = MOUSE_NOW.X;
  Y_LAST = MOUSE_NOW.Y;
  show_position(*s);
}

}  // namespace vantix::pump
