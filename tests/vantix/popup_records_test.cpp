// The pop-up table: deleting records, windows that delete themselves on closing, and the
// records and indices the pop-up routines refuse, each reported in a message box.
#include <functional>

#include "popup_fixture.hpp"

namespace popup_test {
namespace {

// Checks the table of pop-up records by what can be seen from outside: the titles and counts left
// after a deletion or a close, and the message box and screen left by a refused call. The tests
// fill the table with three records that differ only in title, act on them and read the table
// back. Refused calls run in one loop: the box blocks the call, the sleep callback records it
// meanwhile, and a scripted Enter ends it.
class PopupRecordsTest : public PopupTest {
 protected:
  void add_three() {
    for (const char* title : {"zero", "one", "two"}) add_window(20, 30, 120, 100, title, "Close");
  }
  // Reads only the records below NUM_POPUP_TOTAL, so one comparison checks count and order
  // together.
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < NUM_POPUP_TOTAL; ++i) out.push_back(POPUP[i].TITLE);
    return out;
  }
};

TEST_F(PopupRecordsTest, KillMovesTheRecordsAboveDownOrClearsTheLast) {
  add_three();
  // The mark lets the test follow record 2: after record 0 goes, it must be found at index 1 and
  // no longer at 2.
  POPUP[2].TEMP_FLG = 1;
  KILL_POPUP(0);
  EXPECT_EQ(titles(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(POPUP[1].TEMP_FLG, 1);  // moved down with its record
  EXPECT_EQ(POPUP[2].TEMP_FLG, 0);

  POPUP[1].TEMP_FLG = 1;
  KILL_POPUP(1);  // the last one in use
  EXPECT_EQ(titles(), (std::vector<std::string>{"one"}));
  EXPECT_EQ(POPUP[1].NUM_CTRL, 0);
  EXPECT_EQ(POPUP[1].TITLE, "");
  EXPECT_EQ(POPUP[1].TEMP_FLG, 0);
}

TEST_F(PopupRecordsTest, WindowMarkedTemporaryIsDeletedWhenItCloses) {
  add_three();
  POPUP[1].TEMP_FLG = 1;
  show_window(1);
  CLOSE_POPUP();
  EXPECT_EQ(titles(), (std::vector<std::string>{"zero", "two"}));
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
}

// One refused call. The call spoils the table itself where it needs to, and prompt must match to
// the character because the width of the box is checked against it.
struct Refusal {
  const char* name;
  std::function<void()> call;
  std::string prompt;
  std::string title;
};

TEST_F(PopupRecordsTest, RefusalsAreReportedAndChangeNothing) {
  const std::string kill = "Error in: Kill_PopUp", draw = "Error in: Draw_Pop_Up",
                    close = "Error in: Close_PopUp";
  const Refusal refusals[] = {
      {"kill MAX_POPUP", [] { KILL_POPUP(MAX_POPUP); }, "Illegal index for PopUp: 10", kill},
      {"kill -1", [] { KILL_POPUP(-1); }, "Illegal index for PopUp: -1", kill},
      {"kill a record not in use", [] { KILL_POPUP(5); }, "Illegal index for PopUp: 5", kill},
      {"draw -1", [] { DRAW_POP_UP(-1); }, "Illegal index for PopUp: -1", draw},
      {"draw MAX_POPUP", [] { DRAW_POP_UP(10); }, "Illegal index for PopUp: 10", draw},
      {"65 members",
       [] {
         // Spoiled inside the call, after the loop has saved record 0, so the loop can put it
         // back.
         POPUP[0].NUM_CTRL = 65;
         DRAW_POP_UP(0);
       },
       "Illegal number of controls in PopUp: 65", draw},
      {"negative members",
       [] {
         POPUP[0].NUM_CTRL = -1;
         DRAW_POP_UP(0);
       },
       "Illegal number of controls in PopUp: -1", draw},
      {"member outside the table in use",
       [] {
         POPUP[0].NUM_CTRL = 1;
         // No controls are added in this test, so index 200 is beyond those in use.
         POPUP[0].CTRL_INDX[0] = 200;
         DRAW_POP_UP(0);
       },
       "Illegal control index in PopUp: 200", draw},
      {"right edge left of the left",
       [] {
         // The left edge is at 20, so this makes the width -10.
         POPUP[0].X2 = 10;
         DRAW_POP_UP(0);
       },
       "Illegal size for PopUp: 0", draw},
      {"close with none open",
       [] {
         ACTIVE_CTRL.ACTIVE_POPUP = -1;
         CLOSE_POPUP();
       },
       "Illegal index for PopUp: -1", close},
  };
  add_three();
  ENABLE_CONTROLS();
  watch_message_boxes();
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // Without this reset, a box recorded for an earlier row could pass for this one.
    message_boxes_seen_ = 0;
    const FORM zero = POPUP[0];
    const Page before = read_page(0);
    // Queued before the call, which does not return until the box is closed; the 0.2 s leave time
    // for sleeps in which the box is recorded.
    script(Script().wait(0.2).key(kEnter));
    r.call();
    EXPECT_TRUE(showed_message(r.prompt, r.title));
    EXPECT_EQ(NUM_POPUP_TOTAL, 3);
    EXPECT_EQ(NUM_CTRL_TOTAL, 0);
    EXPECT_EQ(NUM_POPUP_CTRL, 0);
    EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
    EXPECT_EQ(titles(), (std::vector<std::string>{"zero", "one", "two"}));
    EXPECT_EQ(first_difference(read_page(0), before), "");
    POPUP[0] = zero;
  }
}

TEST_F(PopupRecordsTest, NoRoomForTheGeneratedControlsIsARuntimeFailure) {
  add_three();
  NUM_CTRL_TOTAL = B.size() - 1;  // room for the drag bar, not for the exit button too
  const Page before = read_page(0);
  show_window(0);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::IndexRange);
  // TearDown fails the test if a recorded failure is left, so the expected one is removed here.
  failures_.clear();
  EXPECT_EQ(NUM_CTRL_TOTAL, B.size() - 1);
  EXPECT_EQ(NUM_POPUP_CTRL, 0);
  EXPECT_EQ(first_difference(read_page(0), before), "");
  NUM_CTRL_TOTAL = 0;
}

}  // namespace
}  // namespace popup_test
