// Controls whose coordinates, offsets and lengths reach the ends of the 32-bit range: drawing
// them in every look, hovering, pressing and tracking them, SET_SLIDER_POS and HI_LIGHT all
// compute without overflow (the sanitizer tree stops on any) and stay on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "slider_fixture.hpp"

namespace slider_test {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kFar = 2'000'000'000;

using ExtremeGeometryTest = SliderTest;

struct Shape {
  std::string what;
  std::int32_t kind, x1, y1, x2, y2, x_offset = 0, y_offset = 0, len = 0, pos = 0;
  int press_x = 60, press_y = 58;  // where the pointer presses it; 0: it is only drawn
};

CONTROL control_of(const Shape& s) {
  CONTROL c;
  c.CTRL_TYPE = s.kind;
  c.LABEL = s.what;
  c.LABEL_LEN = 30;
  c.X1 = s.x1;
  c.Y1 = s.y1;
  c.X2 = s.x2;
  c.Y2 = s.y2;
  c.X_OFFSET = s.x_offset;
  c.Y_OFFSET = s.y_offset;
  c.V_SCROLL_LEN = s.len;
  c.SLIDER_POS = s.pos;
  c.SLIDER_MIN = -1e9f;
  c.SLIDER_MAX = 1e9f;
  c.SLIDER_INCR = 1e8f;
  c.V_SCROLL_POS = 0.5f;
  c.SUB_MENU_NUM = s.kind == CTRL_LISTBOX ? 2 : 0;  // a menu title without items: a command
  c.SUB_MENU_LABEL[0] = "One";
  c.SUB_MENU_LABEL[1] = "Two";
  c.COLOR = 0xFF808080u;
  return c;
}

TEST_F(ExtremeGeometryTest, ControlsAtTheEndsOfTheRangeDrawHoverAndTrack) {
  const std::vector<Shape> shapes = {
      {"wide slider", CTRL_SLIDER, -kFar, 50, kFar, 67},
      {"tall slider", CTRL_SLIDER, 50, -kFar, 67, kFar},
      {"widest slider", CTRL_SLIDER, kMin, 50, kMax, 67},
      {"tallest slider", CTRL_SLIDER, 50, kMin, 67, kMax},
      {"far slider", CTRL_SLIDER, kFar, 50, kMax, 67, kFar, 0},
      {"long thumb", CTRL_SLIDER, 10, 50, 300, 67, 0, 0, kMax, kMax},
      {"slider before", CTRL_SLIDER, 10, 50, 300, 67, kMin, kMin},
      {"button", CTRL_CMDBUTTON, kMin, kMin, kMax, kMax},
      {"far button", CTRL_CMDBUTTON, kFar, kFar, kMax, kMax, kFar, kFar},
      {"check box", CTRL_CHECKBOX, kMin, kMin, kMax, kMax},
      {"label", CTRL_LABEL, kMin, kMin, kMax, kMax},
      {"list box", CTRL_LISTBOX, kMin, 100, kMax, 120, 0, 0, 0, 0, 60, 110},
      {"scroll bar", CTRL_SCROLLBAR, 100, kMin, 110, kMax, 0, 0, kMax, 0, 105, 58},
      {"far scroll bar", CTRL_SCROLLBAR, kFar, kFar, kMax, kMax, kMin, kMin, kMin, 0, 105, 58},
      {"text box", CTRL_TXTBOX, kMin, kMin, kMax, kMax, 0, 0, 0, 0, 0, 0},
      {"caret box", CTRL_TXTBOXCUR, kMin, kMin, kMax, kMax, kFar, kFar, 0, 0, 0, 0},
      {"menu title", CTRL_PULLDOWNMENU, kMin, kMin, kMax, kMax},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.what);
    NUM_CTRL_TOTAL = 0;
    const std::int32_t i = add(control_of(s));
    for (const std::int32_t state : {STATE_ENABLED, STATE_FOCUS, STATE_CLICKED, STATE_DISABLED}) {
      B[i].STATE = state;
      B[i].DRAW_CONTROL(nullptr);
    }
    B[i].STATE = STATE_ENABLED;
    // The drawing held the record far inside the range (an automatic height may add to it).
    for (const std::int32_t v : {B[i].X1, B[i].X2, B[i].Y1, B[i].Y2, B[i].X_OFFSET, B[i].Y_OFFSET}) {
      EXPECT_LE(v, (1 << 28) + 100);
      EXPECT_GE(v, -(1 << 28));
    }
    if (s.press_x == 0) continue;
    if (s.kind == CTRL_SLIDER) {
      for (const float v : {-1e9f, 0.0f, 1e9f}) SET_SLIDER_POS(i, v);
    }
    // Onto it, a press held for a while, a drag across the window, the release; then a click
    // elsewhere (which closes an open list).
    platform::headless::Script script;
    script.move(5, 5).move(s.press_x, s.press_y).press().wait(0.3).move(200, 58).move(60, 200);
    script.release().wait(0.2).click(5, 5);
    headless_->append(script);
    while (!headless_->script_spent() || platform::input::pending_events() > 0) {
      if (POLLEVENT() == POLL_PULLDOWNMENU) CLEAR_ALL();
      platform::input::sleep_ms(SLEEPTIME);
    }
    EXPECT_GE(B[i].SLIDER_POS, 0);
  }
}

// The rectangle reaches far past the screen on every side: the whole screen is inverted, once,
// and given back.
TEST_F(ExtremeGeometryTest, HiLightOfAHugeRectangleInvertsTheScreenOnce) {
  platform::gfx::set_pixel(nullptr, 0, 0, 0xFF102030u);
  platform::gfx::set_pixel(nullptr, 319, 239, 0xFF405060u);
  HI_LIGHT(kMin, kMin, kMax, kMax, 1);  // to (-1, -1): nothing of the screen
  EXPECT_EQ(pixel(0, 0), 0xFF102030u);
  HI_LIGHT(-kFar, -kFar, kMax, kMax, 1);
  EXPECT_EQ(pixel(0, 0), 0x30EFDFFFu);
  EXPECT_EQ(pixel(319, 239), 0x60BFAFFFu);
  HI_LIGHT(-kFar, -kFar, kMax, kMax, 0);
  EXPECT_EQ(pixel(0, 0) & 0x00FFFFFFu, 0x102030u);
  EXPECT_EQ(pixel(319, 239) & 0x00FFFFFFu, 0x405060u);
  const std::uint32_t before = pixel(10, 10);
  HI_LIGHT(kMax, kMax, kMax, kMax, 1);  // starts past the screen
  HI_LIGHT(10, 10, kMin, kMin, 1);      // a negative size covers nothing
  EXPECT_EQ(pixel(10, 10), before);
  HI_LIGHT(10, 10, 0, 0, 1);  // one pixel
  EXPECT_NE(pixel(10, 10), before);
  EXPECT_EQ(pixel(11, 10), before);
}

}  // namespace
}  // namespace slider_test
