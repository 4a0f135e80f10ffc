// Dragging an open pop-up window by its drag bar: each step puts back the screen saved on page
// 1 and draws the window at its new place, kept inside the screen; the drop moves the window's
// controls. The window is set up here the way an opened window leaves things.
#include <gtest/gtest.h>

#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

constexpr std::uint32_t kUnder = 0xFF204060u, kBody = 0xFFE0C000u;

class WindowDragTest : public ToolkitTest {
 protected:
  // Window (100, 60)-(199, 139) with one member and a drag bar over its top 20 rows.
  void SetUp() override {
    ToolkitTest::SetUp();
    platform::gfx::fill_box(nullptr, 0, 0, 319, 239, kUnder);
    member_ = add(button(10, 30, 60, 50, "Member"));
    B[member_].X_OFFSET = 100;
    B[member_].Y_OFFSET = 60;
    FORM& f = POPUP[0];
    f.X1 = 100, f.X2 = 199, f.Y1 = 60, f.Y2 = 139;
    f.NUM_CTRL = 1;
    f.CTRL_INDX[0] = member_;
    NUM_POPUP_TOTAL = 1;
    ACTIVE_CTRL.ACTIVE_POPUP = 0;
    SAVEVID();
    platform::gfx::fill_box(nullptr, 100, 60, 199, 139, kBody);
    CONTROL bar;
    bar.CTRL_TYPE = CTRL_POPUP_BAR;
    bar.X1 = 100, bar.X2 = 199, bar.Y1 = 60, bar.Y2 = 79;
    bar_ = add(bar);
    NUM_POPUP_CTRL = 1;
  }
  std::int32_t member_ = 0, bar_ = 0;
};

TEST_F(WindowDragTest, WindowStaysInsideTheScreen) {
  struct Case {
    const char* edge;
    int to_x, to_y, dysmin;
    int left, top;  // where the window ends
  };
  const Case cases[] = {
      {"left", 0, 70, 1, 1, 60},          {"right", 319, 70, 1, 220, 60},
      {"top", 150, 0, 23, 100, 23},       {"bottom", 150, 239, 1, 100, 160},
      {"inside", 170, 90, 1, 120, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    TearDown();
    SetUp();
    DYSMIN = c.dysmin;
    move(150, 70);
    EXPECT_EQ(press(), POLL_NONE);
    ASSERT_EQ(vantix::pump::POPUP_SELECT, 1);
    const std::uint64_t presents = platform::gfx::present_count();
    move(c.to_x, c.to_y);
    EXPECT_EQ(platform::gfx::present_count() - presents, 1u);
    EXPECT_EQ(platform::gfx::screen_lock_depth(), 0);
    EXPECT_EQ(ACTIVE_CTRL.INDX, bar_);  // moves do not reach the hover tracking meanwhile
    EXPECT_EQ(pixel(c.left, c.top), kBody);
    EXPECT_EQ(pixel(c.left + 99, c.top + 79), kBody);
    if (c.left > 1) {
      EXPECT_EQ(pixel(c.left - 1, c.top), kUnder);
    }
    if (c.top + 80 < 240) {
      EXPECT_EQ(pixel(c.left, c.top + 80), kUnder);
    }
    EXPECT_EQ(release(), POLL_NONE);
    EXPECT_EQ(vantix::pump::POPUP_SELECT, 0);
    const int dx = c.left - 100, dy = c.top - 60;
    EXPECT_EQ(POPUP[0].X_OFFSET, dx);
    EXPECT_EQ(POPUP[0].Y_OFFSET, dy);
    EXPECT_EQ(B[member_].X_OFFSET, 100 + dx);
    EXPECT_EQ(B[member_].Y_OFFSET, 60 + dy);
    EXPECT_EQ(B[bar_].X_OFFSET, dx);
    EXPECT_EQ(B[bar_].Y_OFFSET, dy);
    EXPECT_TRUE(failures_.empty());
  }
}

TEST_F(WindowDragTest, StepsRedrawOnlyWhenThePointerMoved) {
  move(150, 70);
  press();
  move(160, 75);
  const std::uint64_t presents = platform::gfx::present_count();
  move(160, 75);
  EXPECT_EQ(platform::gfx::present_count(), presents);
}

TEST_F(WindowDragTest, ReleaseOverNoControlDoesNotDrop) {
  move(150, 70);
  press();
  move(170, 80);
  ACTIVE_CTRL.INDX = -1;  // as a handler resetting it would leave it
  release();
  EXPECT_EQ(vantix::pump::POPUP_SELECT, 1);
  EXPECT_EQ(POPUP[0].X_OFFSET, 0);
}

TEST_F(WindowDragTest, PendingMenuRowStillDropsTheWindow) {
  move(150, 70);
  press();
  move(170, 80);
  ACTIVE_CTRL.MENU_SELECT = 2;
  release();
  EXPECT_EQ(vantix::pump::POPUP_SELECT, 0);
  EXPECT_EQ(POPUP[0].X_OFFSET, 20);
}

TEST_F(WindowDragTest, DragEndsWhenNoWindowIsNamedAnyMore) {
  move(150, 70);
  press();
  ACTIVE_CTRL.ACTIVE_POPUP = -1;
  move(170, 80);
  EXPECT_EQ(vantix::pump::POPUP_SELECT, 0);
  release();
  EXPECT_EQ(POPUP[0].X_OFFSET, 0);
  // A drag bar of no open window does not start a drag at all.
  move(150, 70);
  press();
  EXPECT_EQ(vantix::pump::POPUP_SELECT, 0);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(WindowDragTest, WindowReachingPastTheScreenCanBeDragged) {
  POPUP[0].X_OFFSET = 170;  // (270, 60)-(369, 139): 50 columns off the screen
  B[bar_].X_OFFSET = 170;
  platform::gfx::fill_box(nullptr, 270, 60, 319, 139, kBody);
  move(300, 70);
  press();
  move(200, 70);
  EXPECT_TRUE(failures_.empty());
  EXPECT_EQ(pixel(170, 70), kBody);
  EXPECT_EQ(pixel(219, 70), kBody);
  EXPECT_EQ(pixel(300, 70), kUnder);
}

}  // namespace
}  // namespace vantix_test
