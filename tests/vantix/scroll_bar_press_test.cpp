// A press on a scroll bar: grabbing and dragging its thumb, and paging while the button is held.
// The bar is (300, 20)-(310, 120) with a 20-pixel thumb; its box is a text-file box.
#include <gtest/gtest.h>

#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/timing.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

using platform::headless::Script;

class ScrollBarPressTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    CONTROL box;
    box.CTRL_TYPE = CTRL_TXTFILEBOX;
    box.X1 = 10, box.X2 = 290, box.Y1 = 20, box.Y2 = 120;
    box.V_SCROLL_ACTIVE = 1;
    box_ = add(box);
    CONTROL bar;
    bar.CTRL_TYPE = CTRL_SCROLLBAR;
    bar.X1 = 300, bar.X2 = 310, bar.Y1 = 20, bar.Y2 = 120;
    bar.V_SCROLL_LEN = 20;
    bar.SCROLL_HND = box_;
    bar_ = add(bar);
    B[box_].SCROLL_HND = bar_;
  }
  void set_position(float p) {
    B[bar_].V_SCROLL_POS = p;
    B[box_].V_SCROLL_POS = p;
  }
  std::int32_t box_ = 0, bar_ = 0;
};

TEST_F(ScrollBarPressTest, ThumbFollowsThePointer) {
  // At 0 the thumb spans 20 to 40 and can travel 100 - 2 - 20 = 78 pixels.
  move(305, 25);
  EXPECT_EQ(press(), POLL_NONE);
  EXPECT_EQ(vantix::pump::SCROLL_SELECT, 1);
  EXPECT_EQ(B[bar_].STATE, STATE_CLICKED);
  struct Step {
    int y;
    float pos;
  };
  for (const Step& s : {Step{64, 0.5f}, Step{45, 20.0f / 78.0f}, Step{200, 1.0f}, Step{0, 0.0f}}) {
    const std::uint64_t presents = platform::gfx::present_count();
    move(305, s.y);
    EXPECT_EQ(B[bar_].V_SCROLL_POS, s.pos) << s.y;
    EXPECT_EQ(B[box_].V_SCROLL_POS, s.pos) << s.y;
    EXPECT_EQ(platform::gfx::present_count() - presents, 1u);
  }
  EXPECT_EQ(ACTIVE_CTRL.INDX, bar_);
  EXPECT_EQ(release(), POLL_NONE);
  EXPECT_EQ(vantix::pump::SCROLL_SELECT, 0);
  EXPECT_EQ(B[bar_].STATE, STATE_ENABLED);  // released off the bar
  move(305, 30);
  press();
  EXPECT_EQ(release(), POLL_NONE);
  EXPECT_EQ(B[bar_].STATE, STATE_FOCUS);  // released on it
}

TEST_F(ScrollBarPressTest, ThumbFillingItsBarDoesNotMove) {
  B[bar_].V_SCROLL_LEN = 98;  // no travel left
  set_position(0.3f);
  move(305, 50);
  press();
  ASSERT_EQ(vantix::pump::SCROLL_SELECT, 1);
  move(305, 90);
  EXPECT_EQ(B[bar_].V_SCROLL_POS, 0.3f);
  release();
  // Longer still, a press below it finds no track to page along, and returns at once.
  B[bar_].V_SCROLL_LEN = 100;
  set_position(1.0f);
  const double before = platform::input::timer();
  run(Script().move(305, 119).press().wait(1.0).release());
  EXPECT_EQ(B[bar_].V_SCROLL_POS, 1.0f);
  EXPECT_LT(platform::input::timer() - before, 1.2);
}

TEST_F(ScrollBarPressTest, DragEndsWhenTheBarIsNoLongerNamed) {
  move(305, 25);
  press();
  ACTIVE_CTRL.INDX = -1;  // a handler's CLEAR_ALL in the middle of the drag
  move(305, 60);
  EXPECT_EQ(vantix::pump::SCROLL_SELECT, 0);
  EXPECT_EQ(B[bar_].V_SCROLL_POS, 0.0f);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(ScrollBarPressTest, PagingRepeatsAfter500MsThenEvery100Ms) {
  // Below the thumb: each page is 20 / (100 - 20) = 0.25.
  struct Case {
    double hold;
    float pos;
  };
  for (const Case& c : {Case{0.45, 0.25f}, Case{0.55, 0.5f}, Case{0.65, 0.75f}, Case{0.85, 1.0f}}) {
    set_position(0.0f);
    run(Script().move(305, 110).press().wait(c.hold).release());
    EXPECT_EQ(B[bar_].V_SCROLL_POS, c.pos) << c.hold;
    EXPECT_EQ(B[box_].V_SCROLL_POS, c.pos) << c.hold;
    EXPECT_EQ(platform::gfx::screen_lock_depth(), 0);
  }
}

TEST_F(ScrollBarPressTest, PagingStopsWhereTheThumbReachesThePointer) {
  set_position(0.0f);
  run(Script().move(305, 50).press().wait(1.5).release());
  EXPECT_EQ(B[bar_].V_SCROLL_POS, 30.0f / 80.0f);
  set_position(1.0f);  // thumb at 98 to 118
  run(Script().move(305, 30).press().wait(1.5).release());
  EXPECT_EQ(B[bar_].V_SCROLL_POS, 10.0f / 80.0f);
}

}  // namespace
}  // namespace vantix_test
