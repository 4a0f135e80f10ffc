// The road of one click, end to end: a program's loop polls, sleeps SLEEPTIME and hands code 2
// to a handler that reads ACTIVE_CTRL and resets it as the showcase's handler does.
#include <gtest/gtest.h>

#include "platform/input/event.hpp"
#include "platform/input/timing.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

using platform::headless::Script;

class OneClickTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    save_ = add(button(10, 10, 90, 40, "Save"));
    quit_ = add(button(100, 10, 180, 40, "Quit"));
    ENABLE_CONTROLS();
  }

  // The handler of code 2.
  void SERVE_CMDBUTTON() {
    clicked_.push_back(B[ACTIVE_CTRL.INDX].LABEL);
    ACTIVE_CTRL.INDX = -1;
    ACTIVE_CTRL.CTRL_TYPE = 0;
    CLEAREVENTS();
  }

  // The program's loop, until the script is spent and nothing waits.
  std::vector<std::int32_t> loop(const Script& script) {
    headless_->append(script);
    std::vector<std::int32_t> codes;
    while (!headless_->script_spent() || platform::input::pending_events() > 0) {
      const std::int32_t code = POLLEVENT();
      if (code != POLL_NONE) codes.push_back(code);
      if (code == POLL_CMDBUTTON_UP) SERVE_CMDBUTTON();
      platform::input::sleep_ms(SLEEPTIME);
    }
    return codes;
  }

  std::int32_t save_ = 0, quit_ = 0;
  std::vector<std::string> clicked_;
};

TEST_F(OneClickTest, MovePressReleaseServe) {
  // 1. The pointer moves onto the button, which shows the hover look.
  loop(Script().move(150, 100).move(40, 30).move(50, 25));
  EXPECT_EQ(MOUSE_NOW.X, 50);
  EXPECT_EQ(ACTIVE_CTRL.INDX, save_);
  EXPECT_EQ(B[save_].STATE, STATE_FOCUS);
  EXPECT_EQ(pixel(10, 10), 0xFF000000u);
  EXPECT_EQ(pixel(11, 11), 0xFFFFFFFFu);

  // 2. The press: hit test, pressed look, code 1.
  EXPECT_EQ(loop(Script().press()), (std::vector<std::int32_t>{POLL_CMDBUTTON_DOWN}));
  EXPECT_EQ(ACTIVE_CTRL.CTRL_TYPE, CTRL_CMDBUTTON);
  EXPECT_EQ(B[save_].STATE, STATE_CLICKED);
  EXPECT_EQ(pixel(11, 11), 0xFF848499u);

  // 3 and 4. The release: plain look, code 2, and the handler resets what it read.
  EXPECT_EQ(loop(Script().release()), (std::vector<std::int32_t>{POLL_CMDBUTTON_UP}));
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Save"}));
  EXPECT_EQ(B[save_].STATE, STATE_ENABLED);
  EXPECT_EQ(pixel(10, 10), 0xFFFFFFFFu);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  EXPECT_EQ(ACTIVE_CTRL.CTRL_TYPE, 0);

  // 5. The loop goes on: the next move over the button enters it afresh.
  loop(Script().move(52, 26));
  EXPECT_EQ(ACTIVE_CTRL.INDX, save_);
  EXPECT_EQ(B[save_].STATE, STATE_FOCUS);
}

TEST_F(OneClickTest, OnlyAReleaseOverAButtonClicks) {
  // Pressed on Save and let go over empty space: nothing. Pressed on Save, let go over Quit:
  // Quit is clicked.
  loop(Script().move(150, 100).move(50, 25).press().move(50, 100).release());
  EXPECT_TRUE(clicked_.empty());
  const auto codes = loop(Script().move(50, 25).press().move(140, 25).release());
  EXPECT_EQ(codes, (std::vector<std::int32_t>{POLL_CMDBUTTON_DOWN, POLL_CMDBUTTON_UP}));
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Quit"}));
  EXPECT_EQ(B[save_].STATE, STATE_ENABLED);
  EXPECT_EQ(B[quit_].STATE, STATE_ENABLED);
}

}  // namespace
}  // namespace vantix_test
