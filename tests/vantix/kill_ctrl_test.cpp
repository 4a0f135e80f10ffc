// KILL_CTRL: the first control of a caption goes, the ones above move down, and a box and its
// scroll bar keep their link.
#include <gtest/gtest.h>

#include "platform/gfx/image.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

class KillCtrlTest : public ToolkitTest {
 protected:
  static std::int32_t add_named(const std::string& caption, std::int32_t kind = CTRL_CMDBUTTON) {
    CONTROL c = button(10, 10, 60, 30, caption);
    c.CTRL_TYPE = kind;
    return add(c);
  }
  static void link(std::int32_t box, std::int32_t bar) {
    B[box].SCROLL_HND = bar;
    B[box].V_SCROLL_ACTIVE = 1;
    B[bar].SCROLL_HND = box;
  }
};

TEST_F(KillCtrlTest, RemovesTheLowerOfTwoAndShiftsTheRest) {
  add_named("x");
  add_named("Twice");
  add_named("y");
  add_named("Twice");
  EXPECT_EQ(GET_CTRL_INDX("Twice"), 3);
  KILL_CTRL("Twice");
  ASSERT_EQ(NUM_CTRL_TOTAL, 3);
  EXPECT_EQ(B[1].LABEL, "y");
  EXPECT_EQ(B[1].INDEX, 1);
  EXPECT_EQ(B[2].LABEL, "Twice");
  EXPECT_EQ(B[2].INDEX, 2);
  // The last one goes by emptying its record.
  KILL_CTRL("Twice");
  EXPECT_EQ(NUM_CTRL_TOTAL, 2);
  EXPECT_EQ(B[2].CTRL_TYPE, CTRL_NONE);
  EXPECT_EQ(B[2].STATE, STATE_HIDDEN);
}

TEST_F(KillCtrlTest, BoxAndBarKeepTheirLink) {
  add_named("gone");
  const std::int32_t box = add_named("box", CTRL_TXTFILEBOX);
  const std::int32_t bar = add_named("bar", CTRL_SCROLLBAR);
  link(box, bar);
  KILL_CTRL("gone");
  EXPECT_EQ(B[0].LABEL, "box");
  EXPECT_EQ(B[0].SCROLL_HND, 1);
  EXPECT_EQ(B[1].SCROLL_HND, 0);
}

TEST_F(KillCtrlTest, BarOfControlZeroFollowsItsMove) {
  const std::int32_t box = add_named("box", CTRL_TXTFILEBOX);
  add_named("gone");
  const std::int32_t bar = add_named("bar", CTRL_SCROLLBAR);
  link(box, bar);
  KILL_CTRL("gone");
  EXPECT_EQ(B[1].LABEL, "bar");
  EXPECT_EQ(B[1].SCROLL_HND, 0);
  EXPECT_EQ(B[0].SCROLL_HND, 1);
}

TEST_F(KillCtrlTest, RemovingOneEndOfALinkLeavesNoHalfLink) {
  {
    const std::int32_t box = add_named("box", CTRL_TXTFILEBOX);
    const std::int32_t bar = add_named("bar", CTRL_SCROLLBAR);
    link(box, bar);
    KILL_CTRL("box");  // its bar is emptied
    EXPECT_EQ(B[0].LABEL, "bar");
    EXPECT_EQ(B[0].CTRL_TYPE, CTRL_NONE);
    EXPECT_EQ(B[0].STATE, STATE_HIDDEN);
  }
  NUM_CTRL_TOTAL = 0;
  {
    const std::int32_t other = add_named("other");
    const std::int32_t box = add_named("box", CTRL_TXTFILEBOX);
    const std::int32_t bar = add_named("bar", CTRL_SCROLLBAR);
    link(box, bar);
    KILL_CTRL("bar");  // its box no longer has one
    EXPECT_EQ(B[box].SCROLL_HND, 0);
    EXPECT_EQ(B[box].V_SCROLL_ACTIVE, 0);
    EXPECT_EQ(B[other].SCROLL_HND, 0);
  }
}

TEST_F(KillCtrlTest, StrayHandleTouchesNoOtherControl) {
  add_named("gone");
  const std::int32_t lone = add_named("lone");
  B[lone].SCROLL_HND = 3;  // names a control that does not name it back
  const std::int32_t third = add_named("third");
  const std::int32_t fourth = add_named("fourth");
  B[fourth].SCROLL_HND = 99;
  (void)third;
  KILL_CTRL("gone");
  EXPECT_EQ(B[0].SCROLL_HND, 3);  // "lone": not relinked
  EXPECT_EQ(B[2].LABEL, "fourth");
  EXPECT_EQ(B[2].SCROLL_HND, 99);
}

// A removed control's drop-down picture is destroyed with it; the slot the last control moved
// out of is left empty, so no two records hold one picture and SHUTDOWN destroys each once
// (under the address sanitizer a second destroy or a lost picture fails the test).
TEST_F(KillCtrlTest, TheVacatedSlotIsEmptiedAndEachPictureIsDestroyedOnce) {
  const std::int32_t list = add_named("List", CTRL_LISTBOX);
  B[list].MENU_IMAGE = platform::gfx::image_create(8, 8);
  add_named("Gone");
  const std::int32_t title = add_named("File", CTRL_PULLDOWNMENU);
  IMAGE* drop_down = platform::gfx::image_create(10, 10);
  B[title].MENU_IMAGE = drop_down;
  B[title].SUB_MENU_NUM = 3;

  KILL_CTRL("List");  // its own picture goes with it
  KILL_CTRL("Gone");
  ASSERT_EQ(NUM_CTRL_TOTAL, 1);
  EXPECT_EQ(B[0].LABEL, "File");
  EXPECT_EQ(B[0].MENU_IMAGE, drop_down);
  for (const std::int32_t vacated : {1, 2}) {
    const CONTROL& v = B[vacated];
    EXPECT_EQ(v.INDEX, vacated);
    EXPECT_EQ(v.CTRL_TYPE, CTRL_NONE);
    EXPECT_EQ(v.STATE, STATE_HIDDEN);
    EXPECT_EQ(v.LABEL, "");
    EXPECT_EQ(v.MENU_IMAGE, nullptr);
    EXPECT_EQ(v.SUB_MENU_NUM, 0);
  }

  // A program's copy of a record holds the same picture: still destroyed once.
  B[3] = B[0];
  B[3].INDEX = 3;
  SHUTDOWN();
  EXPECT_TRUE(B == nullptr);
}

TEST_F(KillCtrlTest, UnknownCaptionIsReportedAndChangesNothing) {
  headless_->append(platform::headless::Script().wait(0.1).key(28).wait(0.1).key(28));
  add_named("a");
  add_named("b");
  KILL_CTRL("c");
  EXPECT_EQ(NUM_CTRL_TOTAL, 2);
  EXPECT_EQ(B[0].LABEL, "a");
  EXPECT_EQ(B[1].LABEL, "b");
}

}  // namespace
}  // namespace vantix_test
