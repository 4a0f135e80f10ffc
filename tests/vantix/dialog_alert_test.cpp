// The message box: closed by a click on "OK" or by Enter, leaving the screen, the counts and the
// interaction state as the caller had them; the array form's rows.
#include <algorithm>

#include "popup_fixture.hpp"

namespace popup_test {
namespace {

// ALERT("Hello there", "Note"): 66 + 16 = 82 wide, 10 + 55 = 65 high, centred on the 320 x 240
// window at (119, 87). "OK" is 12 wide: its button spans x 25 to 57 and y 42 to 58 inside.
constexpr int kOkX = 119 + 41, kOkY = 87 + 50;

class AlertTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    prog_ = add(ToolkitTest::button(200, 200, 260, 220, "Prog"));
    ENABLE_CONTROLS();
    watch_message_boxes();
  }
  std::int32_t prog_ = 0;
};

struct Answer {
  const char* name;
  Script input;
  int keys_left;  // Enter stays in the key buffer; other keys are drained while the box waits
};

TEST_F(AlertTest, ClosesOnOkOrEnterAndLeavesEverythingAsItWas) {
  const Answer answers[] = {
      {"click on OK", Script().wait(0.1).click(kOkX, kOkY), 0},
      {"Enter", Script().wait(0.1).key(kEnter), 1},
      {"another key, then Enter", Script().wait(0.1).key(30).wait(0.1).key(kEnter), 1},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    message_boxes_seen_ = 0;
    const Page before = read_page(0);
    const std::int32_t controls = NUM_CTRL_TOTAL, popups = NUM_POPUP_TOTAL;
    script(a.input);
    ALERT("Hello there", "Note");

    EXPECT_TRUE(showed_message("Hello there", "Note"));
    EXPECT_EQ(seen_.window.X1, 119);
    EXPECT_EQ(seen_.window.Y1, 87);
    EXPECT_EQ(seen_.window.Y2 - seen_.window.Y1, kTextHeight + 55);
    EXPECT_EQ(NUM_CTRL_TOTAL, controls);
    EXPECT_EQ(NUM_POPUP_TOTAL, popups);
    EXPECT_EQ(NUM_POPUP_CTRL, 0);
    EXPECT_EQ(NUM_POPUP_TEMP_CTRL, 0);
    EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
    EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
    EXPECT_EQ(ACTIVE_CTRL.MENU_SELECT, -1);
    EXPECT_EQ(B[prog_].STATE, STATE_ENABLED);
    EXPECT_EQ(first_difference(read_page(0), before), "");
    EXPECT_EQ(platform::input::pending_keys(), a.keys_left);
    EXPECT_EQ(platform::input::pending_events(), 0);
    while (!platform::input::read_key().empty()) {
    }
    // The pointer is moved away between rounds so that no button is left hovered.
    script(Script().move(5, 5));
    poll_out_script();
  }
}

TEST_F(AlertTest, PressOnOkThenLeavingItBeforeTheReleaseDoesNotClose) {
  const double start = platform::input::timer();
  script(Script().wait(0.1).move(kOkX, kOkY).press().move(300, 20).release().wait(0.5).key(kEnter));
  ALERT("Hello there", "Note");
  EXPECT_GT(platform::input::timer() - start, 0.6);  // it took the Enter
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
}

TEST_F(AlertTest, ArrayFormSizesForTheNonEmptyEntriesAndShowsTheFirstOnes) {
  struct Case {
    std::vector<std::string> lines;
    std::string row0, row1;
  } cases[] = {
      // The empty entry keeps its place: the second line is not shown.
      {{"First line", "", "Second", ""}, "First line", ""},
      {{"First line", "Second", "", ""}, "First line", "Second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row1);
    message_boxes_seen_ = 0;
    script(Script().wait(0.1).key(kEnter));
    ALERT(std::span<const std::string>(c.lines), "Lines");
    ASSERT_GT(message_boxes_seen_, 0);
    const FORM& f = seen_.window;
    EXPECT_EQ(seen_.title, "Lines");
    EXPECT_EQ(f.X2 - f.X1, 60 + 16);
    EXPECT_EQ(f.Y2 - f.Y1, 2 * kTextHeight + 55);
    EXPECT_EQ(f.X1, (kWidth - 76) / 2);
    EXPECT_EQ(f.Y1, (kHeight - 75) / 2);
    EXPECT_TRUE(shows_row(seen_.screen, f.X1 + 10, f.Y1 + 25, c.row0, 62, 0xFFFFFFFFu));
    EXPECT_TRUE(shows_row(seen_.screen, f.X1 + 10, f.Y1 + 35, c.row1, 62, 0xFFFFFFFFu));
    while (!platform::input::read_key().empty()) {
    }
  }
}

TEST_F(AlertTest, MessageFromInsideTheScreenLockIsShownAndTheLockTakenAgain) {
  std::vector<int> depths;
  backend_->on_sleep = [&] { depths.push_back(platform::gfx::screen_lock_depth()); };
  platform::gfx::screen_lock();
  platform::gfx::screen_lock();
  script(Script().wait(0.1).key(kEnter));
  ALERT("Hello there", "Note");
  EXPECT_EQ(platform::gfx::screen_lock_depth(), 2);
  platform::gfx::screen_unlock();
  platform::gfx::screen_unlock();
  ASSERT_FALSE(depths.empty());
  EXPECT_EQ(*std::max_element(depths.begin(), depths.end()), 0);
}

TEST_F(AlertTest, MessageWiderThanTheWindowStartsAtItsLeftEdge) {
  const std::string wide(60, 'w');  // 360 + 16 pixels on a 320-pixel window
  script(Script().wait(0.1).key(kEnter));
  ALERT(wide, "Wide");
  ASSERT_GT(message_boxes_seen_, 0);
  EXPECT_EQ(seen_.window.X1, 0);
  EXPECT_EQ(seen_.window.X2, 376);
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
}

}  // namespace
}  // namespace popup_test
