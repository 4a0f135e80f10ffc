// SLIDER_PROCESS: steps, pages or drags a pressed slider until the left button is let go.
#include <cstdint>
#include <cstdlib>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/hooks/hooks.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "VANTIX/VANTIX_LIB/sliders/slider_geometry.hpp"
#include "VANTIX/VANTIX_LIB/sliders/sliders.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/mouse.hpp"
#include "platform/input/timing.hpp"

namespace {

using namespace vantix::slider;

// The buttons as the mouse reports them now: -1 outside the window.
int buttons_now() { return platform::input::mouse_state().buttons; }

// One step: the slider redrawn and the program's hook, shown together.
void show_step(CONTROL& s) {
  platform::gfx::screen_lock();
  s.DRAW_CONTROL(nullptr);
  SERVE_SLIDER();
  platform::gfx::screen_unlock();
}

Track track_of(const CONTROL& s) {
  Track t;
  // A square slider counts as horizontal here.
  t.horizontal = std::abs(s.X2 - s.X1) >= std::abs(s.Y2 - s.Y1);
  t.xl = s.X_OFFSET + s.X1;
  t.xr = s.X_OFFSET + s.X2;
  t.yt = s.Y_OFFSET + s.Y1;
  t.yb = s.Y_OFFSET + s.Y2;
  t.sh = SLIDERHEIGHT;
  t.len = s.V_SCROLL_LEN;
  t.length = t.horizontal ? s.X2 - s.X1 : s.Y2 - s.Y1;
  t.travel = t.length - 2 * t.sh - t.len;
  return t;
}

// Arrows and paging: a step now, then one every SLIDER_SLEEP while the left button alone is
// held; paging also stops once the thumb has passed the press point.
void repeat(CONTROL& s, const Track& t, Part part, float delta) {
  const std::int32_t mx = MOUSE_NOW.X;
  const std::int32_t my = MOUSE_NOW.Y;
  const bool toward_min = part == kDecrement || part == kPageToMin;
  const bool paging = part == kPageToMin || part == kPageToMax;
  bool keep_going = true;
  do {
    float v = toward_min ? s.SLIDER_VALUE - delta : s.SLIDER_VALUE + delta;
    if (toward_min && v < s.SLIDER_MIN) v = s.SLIDER_MIN;
    if (!toward_min && v > s.SLIDER_MAX) v = s.SLIDER_MAX;
    s.SLIDER_VALUE = v;
    s.SLIDER_POS = position_of(v, s.SLIDER_MIN, s.SLIDER_MAX, t.travel);
    if (paging && thumb_passed(t, part, s.SLIDER_POS, mx, my)) keep_going = false;
    show_step(s);
    platform::input::sleep_ms(SLIDER_SLEEP);
  } while (buttons_now() == 1 && keep_going);
}

// The thumb follows the pointer along the axis, held inside the track. A thumb with no room
// to travel stays where it is until the button is let go.
void drag(CONTROL& s, const Track& t) {
  std::int32_t xm = MOUSE_NOW.X;
  std::int32_t ym = MOUSE_NOW.Y;
  std::int32_t last = t.horizontal ? xm : ym;
  int bm = 0;
  do {
    std::int32_t now = t.horizontal ? xm : ym;
    if (t.travel > 0 && now != last && now >= 0) {
      std::int32_t pos = s.SLIDER_POS + (t.horizontal ? now - last : last - now);
      if (pos < 0 || pos > t.travel) {
        // Held at the end: the movement past it is not counted.
        pos = pos < 0 ? 0 : t.travel;
        now = last;
      }
      s.SLIDER_POS = pos;
      s.SLIDER_VALUE = value_of(pos, s.SLIDER_MIN, s.SLIDER_MAX, t.travel);
      show_step(s);
      last = now;
    }
    const platform::input::MouseState m = platform::input::mouse_state();
    xm = m.x;
    ym = m.y;
    bm = m.buttons;
    platform::input::sleep_ms(SLEEPTIME);
  } while (bm == 1);
}

}  // namespace

void SLIDER_PROCESS() {
  const std::int32_t i = ACTIVE_CTRL.INDX;
  if (i < 0 || i >= vantix::controls_in_use() || B[i].CTRL_TYPE != CTRL_SLIDER) return;
  CONTROL& s = B[i];
  vantix::draw::hold_geometry(s);
  if (s.V_SCROLL_LEN == 0) s.V_SCROLL_LEN = SLIDERWIDTH;
  const Track t = track_of(s);
  const Part part = part_at(t, s.SLIDER_POS, MOUSE_NOW.X, MOUSE_NOW.Y);
  s.SLIDER_CLICK = part;
  s.STATE = (part == kPageToMin || part == kPageToMax) ? STATE_ENABLED : STATE_CLICKED;
  switch (part) {
    case kDecrement:
    case kIncrement: repeat(s, t, part, s.SLIDER_INCR); break;
    case kPageToMin:
    case kPageToMax: repeat(s, t, part, page_step(t, s.SLIDER_MIN, s.SLIDER_MAX)); break;
    default: drag(s, t); break;
  }
}
