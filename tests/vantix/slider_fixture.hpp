// What the scroll-bar and slider tests add to the dialog tests' fixture (the shared toolkit
// fixture, message boxes watched): a screen of one known colour, sliders as programs declare
// them, the program's loop until a code comes back, and a record of every SERVE_SLIDER call.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/timing.hpp"
#include "popup_fixture.hpp"

namespace slider_test {

inline constexpr std::uint32_t kBackground = 0xFF203040u;

// The work page's pixel at (x, y), for helpers outside the fixture.
inline std::uint32_t screen_pixel(int x, int y) { return platform::gfx::get_pixel(nullptr, x, y); }

// What SERVE_SLIDER saw at one call.
struct HookCall {
  double time;
  int lock_depth;
  float value;
  std::int32_t pos;
  std::int32_t indx;
};

// Set by the fixture; SERVE_SLIDER (defined in slider_tracking_test.cpp) calls it.
inline std::function<void()> serve_slider_probe;

class SliderTest : public popup_test::PopupTest {
 protected:
  // The tracking tests hold buttons down for seconds of virtual time.
  SliderTest() { idle_limit_ = 120.0; }

  void SetUp() override {
    PopupTest::SetUp();
    platform::gfx::fill_box(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kBackground);
    serve_slider_probe = [this] { record_hook(); };
  }

  void TearDown() override {
    serve_slider_probe = nullptr;
    for (const platform::Failure& f : failures_) ADD_FAILURE() << platform::describe(f);
    failures_.clear();
    PopupTest::TearDown();
  }

  // A slider from (x1, y1) to (x2, y2) with its range and step 1, drawn once as the program's
  // ENABLE_CONTROLS would.
  static std::int32_t add_slider(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2, float min, float max, float value,
                                 std::int32_t len = 0) {
    CONTROL c;
    c.CTRL_TYPE = CTRL_SLIDER;
    c.LABEL = "Test_Slider";
    c.X1 = x1;
    c.Y1 = y1;
    c.X2 = x2;
    c.Y2 = y2;
    c.SLIDER_MIN = min;
    c.SLIDER_MAX = max;
    c.SLIDER_VALUE = value;
    c.SLIDER_INCR = 1.0f;
    c.V_SCROLL_LEN = len;
    const std::int32_t i = add(c);
    B[i].DRAW_CONTROL(nullptr);
    return i;
  }

  // The program's side of the loop: POLLEVENT with SLEEPTIME sleeps until `code` comes back
  // (true) or `seconds` of virtual time pass (false).
  static bool poll_until(std::int32_t code, double seconds = 10.0) {
    const double end = platform::input::timer() + seconds;
    while (platform::input::timer() < end) {
      if (POLLEVENT() == code) return true;
      platform::input::sleep_ms(SLEEPTIME);
    }
    return false;
  }

  // Runs `action`, which should refuse with the message box `prompt` under `title`, and
  // answers the box with Enter once it is up. Only the box's own loop carries the clock past
  // the key.
  void expect_message_box(const std::function<void()>& action, const std::string& prompt,
                          const std::string& title) {
    watch_message_boxes();
    message_boxes_seen_ = 0;
    script(popup_test::Script().wait(0.3).key(popup_test::kEnter));
    const double start = platform::input::timer();
    action();
    EXPECT_GE(platform::input::timer() - start, 0.3) << "no message box came up";
    EXPECT_TRUE(showed_message(prompt, title));
  }

  void record_hook() {
    const std::int32_t i = ACTIVE_CTRL.INDX;
    const bool slider = B.in_range(i);
    calls_.push_back({platform::input::timer(), platform::gfx::screen_lock_depth(),
                      slider ? B[i].SLIDER_VALUE : 0.0f, slider ? B[i].SLIDER_POS : 0, i});
  }

  std::vector<HookCall> calls_;
};

}  // namespace slider_test
