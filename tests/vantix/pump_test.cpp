// POLLEVENT's answers to presses, releases, keys and the close box, and what it leaves in
// ACTIVE_CTRL and MOUSE_NOW.
#include <gtest/gtest.h>

#include <algorithm>

#include "VANTIX/VANTIX_LIB/records/pump_state.hpp"
#include "platform/gfx/view.hpp"
#include "platform/input/event.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/sink.hpp"
#include "platform/input/timing.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

using platform::headless::Script;

// The five controls of SetUp cover separate areas, so the tests choose one by moving the pointer
// to fixed coordinates. Points such as (250, 200) and (300, 220) lie on none of them. Moving or
// widening a control here can put it under a point that other tests take for empty.
class PumpTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    a_ = add(button(10, 10, 60, 30, "A"));
    b_ = add(button(70, 10, 120, 30, "B"));
    CONTROL check;
    check.CTRL_TYPE = CTRL_CHECKBOX;
    check.X1 = 10, check.X2 = 110, check.Y1 = 50, check.Y2 = 70;
    check.LABEL = "Check";
    check_ = add(check);
    CONTROL graph;
    graph.CTRL_TYPE = CTRL_GRAPH;
    graph.X1 = 10, graph.X2 = 100, graph.Y1 = 100, graph.Y2 = 150;
    graph_ = add(graph);
    // Copied from the graph area to keep its rows, 100 to 150. Only the type and the columns
    // change, which leaves a gap between x 100 and x 110.
    CONTROL zone = graph;
    zone.CTRL_TYPE = CTRL_MOUSE_POPUP;
    zone.X1 = 110, zone.X2 = 200;
    zone_ = add(zone);
  }
  // A script yields a code for its idle events too, so most tests count the one code they care
  // about instead of comparing the whole list.
  static int count(const std::vector<std::int32_t>& codes, std::int32_t code) {
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
  }
  std::int32_t a_ = 0, b_ = 0, check_ = 0, graph_ = 0, zone_ = 0;
};

// With nothing queued the call returns at once instead of waiting for an event.
TEST_F(PumpTest, EmptyQueueAnswersNothing) {
  EXPECT_EQ(POLLEVENT(), POLL_NONE);
}

TEST_F(PumpTest, PressOverNoControlRecordsTheButton) {
  EXPECT_EQ(move(250, 200), POLL_NONE);
  EXPECT_EQ(press(2), POLL_NONE);
  EXPECT_EQ(MOUSE_NOW.B, 2);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  EXPECT_EQ(ACTIVE_CTRL.CTRL_TYPE, 0);
  EXPECT_EQ(release(2), POLL_NONE);
  EXPECT_EQ(MOUSE_NOW.B, 0);
}

TEST_F(PumpTest, ClickOnAButton) {
  move(30, 20);
  EXPECT_EQ(press(), POLL_CMDBUTTON_DOWN);
  EXPECT_EQ(ACTIVE_CTRL.INDX, a_);
  EXPECT_EQ(ACTIVE_CTRL.CTRL_TYPE, CTRL_CMDBUTTON);
  EXPECT_EQ(B[a_].STATE, STATE_CLICKED);
  EXPECT_EQ(MOUSE_NOW.B, 0);  // a press on a control leaves it alone
  EXPECT_EQ(release(), POLL_CMDBUTTON_UP);
  EXPECT_EQ(B[a_].STATE, STATE_ENABLED);
}

TEST_F(PumpTest, LeavingBeforeTheReleaseIsNoClick) {
  move(30, 20);
  EXPECT_EQ(press(), POLL_CMDBUTTON_DOWN);
  // Moving off with the button still down takes the clicked look away and clears INDX, so the
  // release that follows finds no control to report.
  EXPECT_EQ(move(250, 200), POLL_NONE);
  EXPECT_EQ(B[a_].STATE, STATE_ENABLED);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  EXPECT_EQ(release(), POLL_NONE);
}

TEST_F(PumpTest, ReleaseOverAnotherButtonClicksThatOne) {
  move(30, 20);
  press();
  // The move alone hands ACTIVE_CTRL over to B while the button is held. The release reports the
  // control active at that moment, not the one that took the press.
  move(95, 20);
  EXPECT_EQ(B[a_].STATE, STATE_ENABLED);
  EXPECT_EQ(ACTIVE_CTRL.INDX, b_);
  EXPECT_EQ(release(), POLL_CMDBUTTON_UP);
  EXPECT_EQ(ACTIVE_CTRL.INDX, b_);
  EXPECT_EQ(B[b_].STATE, STATE_ENABLED);
}

TEST_F(PumpTest, DoubleClickGivesOneTwoZeroTwo) {
  // A double click gives one down code but two up codes: the second press answers 0, its release
  // 2. A program acting on POLL_CMDBUTTON_UP therefore acts twice.
  const auto codes = run(Script().double_click(30, 20));
  // The move, the press, its release, the double click, its release.
  EXPECT_EQ(codes, (std::vector<std::int32_t>{0, 1, 2, 0, 2}));
}

TEST_F(PumpTest, CheckBoxTogglesOnThePress) {
  move(50, 60);
  EXPECT_EQ(press(), POLL_CHECKBOX);
  EXPECT_EQ(B[check_].CHECKSTATE, 1);
  EXPECT_EQ(B[check_].STATE, STATE_CLICKED);
  // The release neither reports nor toggles, so one click changes CHECKSTATE exactly once.
  EXPECT_EQ(release(), POLL_NONE);
  EXPECT_EQ(B[check_].CHECKSTATE, 1);
  EXPECT_EQ(press(), POLL_CHECKBOX);
  EXPECT_EQ(B[check_].CHECKSTATE, 0);
  B[check_].CHECKSTATE = 5;  // anything but 1 toggles to 1
  press();
  EXPECT_EQ(B[check_].CHECKSTATE, 1);
}

TEST_F(PumpTest, GraphAreaAnswersEveryButtonAndCallsItsHooks) {
  // Each of the three buttons gives one POLL_GRAPH, but the hooks differ: button 4 calls neither,
  // button 1 calls plot_cursor2 and button 2 calls graph_popup.
  Script s;
  s.move(50, 120).press(4).release(4);
  const auto middle = run(s);
  EXPECT_EQ(count(middle, POLL_GRAPH), 1);
  EXPECT_EQ(hook_calls().plot_cursor2, 0);
  EXPECT_EQ(hook_calls().graph_popup, 0);

  const auto left = run(Script().move(50, 120).press(1).release(1));
  EXPECT_EQ(count(left, POLL_GRAPH), 1);
  EXPECT_EQ(hook_calls().plot_cursor2, 1);
  EXPECT_EQ(hook_calls().graph_popup, 0);

  // A press far away afterwards closes the area's context menu.
  const auto r = run(Script().move(50, 120).press(2).release(2).move(300, 220).press().release());
  EXPECT_EQ(count(r, POLL_GRAPH), 1);
  // The hook counts run on through the test. This 1 is still the left press's call, so the right
  // press added none.
  EXPECT_EQ(hook_calls().plot_cursor2, 1);
  EXPECT_EQ(hook_calls().graph_popup, 1);
}

TEST_F(PumpTest, RightClickZoneAnswersOnlyTheRightButton) {
  EXPECT_EQ(count(run(Script().move(150, 120).press(1).release(1)), POLL_POPUP), 0);
  EXPECT_EQ(count(run(Script().move(150, 120).press(4).release(4)), POLL_POPUP), 0);
  // The closing press at (300, 220) uses the left button away from the zone, so it adds no
  // POLL_POPUP and the count stays 1.
  const auto r = run(Script().move(150, 120).press(2).release(2).move(300, 220).press().release());
  EXPECT_EQ(count(r, POLL_POPUP), 1);
}

TEST_F(PumpTest, ReleaseWithAMenuRowPendingReportsNothing) {
  move(30, 20);
  press();
  // Set after the press, when A is already active and its release would normally give
  // POLL_CMDBUTTON_UP. The pending row swallows that release, and the whole interaction state goes
  // back to its idle values.
  ACTIVE_CTRL.MENU_SELECT = 1;
  ACTIVE_CTRL.ACTIVE_MENU = 4;
  vantix::pump::SCROLL_SELECT = 1;
  EXPECT_EQ(release(), POLL_NONE);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_MENU, -1);
  EXPECT_EQ(ACTIVE_CTRL.MENU_SELECT, -1);
  EXPECT_EQ(ACTIVE_CTRL.CTRL_TYPE, 0);
  EXPECT_EQ(vantix::pump::SCROLL_SELECT, 0);
  // Row 0 is no pending row: the click goes through.
  press();
  ACTIVE_CTRL.MENU_SELECT = 0;
  EXPECT_EQ(release(), POLL_CMDBUTTON_UP);
}

TEST_F(PumpTest, KeysAndTheCloseBox) {
  platform::input::sink::key_down(30, "a");
  EXPECT_EQ(POLLEVENT(), POLL_KEYPRESS);
  EXPECT_EQ(ACTIVE_CTRL.KEY, 30);
  platform::input::sink::key_down(30, "a", true);  // repeat
  EXPECT_EQ(POLLEVENT(), POLL_NONE);
  platform::input::sink::key_up(30);
  EXPECT_EQ(POLLEVENT(), POLL_NONE);
  // Releasing the key does not clear KEY, so the value outlasts its event. Only a POLL_KEYPRESS
  // answer tells that it is new.
  EXPECT_EQ(ACTIVE_CTRL.KEY, 30);
  platform::input::sink::close_box();
  EXPECT_EQ(POLLEVENT(), POLL_CLOSE);
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and the braced list could not be deduced.
  for (auto send : {+[] { platform::input::sink::wheel(1); }, +[] { platform::input::sink::focus(false); },
                    +[] { platform::input::sink::mouse_leave(); }}) {
    send();
    EXPECT_EQ(POLLEVENT(), POLL_NONE);
  }
}

TEST_F(PumpTest, MoveBeyondTheWindowKeepsThatCoordinate) {
  move(40, 50);
  // The two axes are judged separately: 321 is refused and X stays 40, while Y still takes 60. The
  // limit itself is accepted, as 320 shows below, where 241 is refused in turn.
  move(321, 60);
  EXPECT_EQ(MOUSE_NOW.X, 40);
  EXPECT_EQ(MOUSE_NOW.Y, 60);
  move(320, 241);
  EXPECT_EQ(MOUSE_NOW.X, 320);
  EXPECT_EQ(MOUSE_NOW.Y, 60);
}

TEST_F(PumpTest, TrackingKindsReportTheirCodes) {
  CONTROL slider;
  slider.CTRL_TYPE = CTRL_SLIDER;
  slider.X1 = 10, slider.X2 = 200, slider.Y1 = 170;
  slider.SLIDER_MAX = 10.0f, slider.SLIDER_INCR = 1.0f;
  const std::int32_t s = add(slider);
  // The slider, the list and the caret box are given no Y2 and are drawn before they are pressed;
  // the plain text box has its Y2 set and is not drawn.
  B[s].DRAW_CONTROL(nullptr);
  auto codes = run(Script().move(100, 178).press().wait(0.05).release());
  EXPECT_EQ(count(codes, POLL_SLIDER), 1);
  EXPECT_EQ(count(codes, POLL_SLIDER_UP), 1);
  EXPECT_EQ(B[s].SLIDER_CLICK, 0);

  CONTROL list;
  list.CTRL_TYPE = CTRL_LISTBOX;
  list.X1 = 210, list.X2 = 300, list.Y1 = 10;
  list.SUB_MENU_NUM = 2;
  list.SUB_MENU_LABEL[0] = "one";
  list.SUB_MENU_LABEL[1] = "two";
  list.SLIDER_POS = 1;
  const std::int32_t l = add(list);
  B[l].DRAW_CONTROL(nullptr);
  // The first click opens the list and the second, far from it, ends the tracking. The list still
  // reports once, with MENU_SELECT equal to the row SLIDER_POS already held.
  codes = run(Script().move(250, 20).press().release().wait(0.1).move(300, 230).press().release());
  EXPECT_EQ(count(codes, POLL_LISTBOX), 1);
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_MENU, l);
  EXPECT_EQ(ACTIVE_CTRL.MENU_SELECT, 1);

  CONTROL box;
  box.CTRL_TYPE = CTRL_TXTBOX;
  box.X1 = 130, box.X2 = 200, box.Y1 = 10, box.Y2 = 30;
  add(box);
  codes = run(Script().move(150, 20).press().release().wait(0.1).key_down(28).wait(0.5).key_up(28));
  ASSERT_FALSE(codes.empty());
  // Only the first code other than 0 is checked, so whatever the later events answer is left open.
  EXPECT_EQ(*std::find_if(codes.begin(), codes.end(), [](int c) { return c != 0; }), POLL_TXTBOX);

  CONTROL caret;
  caret.CTRL_TYPE = CTRL_TXTBOXCUR;
  caret.X1 = 130, caret.X2 = 200, caret.Y1 = 190;
  caret.TXTSTR = "abc";
  B[add(caret)].DRAW_CONTROL(nullptr);
  codes = run(Script().move(150, 200).press().release().wait(0.1).key_down(28).wait(0.5).key_up(28));
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(*std::find_if(codes.begin(), codes.end(), [](int c) { return c != 0; }), POLL_TXTBOXCUR);
}

TEST_F(PumpTest, ClearEventsDropsOnlyTheQueue) {
  move(30, 20);
  vantix::pump::SCROLL_SELECT = 1;
  platform::input::sink::mouse_move(200, 200);
  platform::input::sink::key_down(30, "a");
  CLEAREVENTS();
  EXPECT_EQ(platform::input::pending_events(), 0);
  EXPECT_EQ(platform::input::pending_keys(), 1);  // the key buffer is another thing
  // With SCROLL_SELECT at 1 the dropped move to (200, 200) is not taken over, so MOUSE_NOW stays
  // at the last move handled. The next test, with no drag under way, sees the position follow.
  EXPECT_EQ(MOUSE_NOW.X, 30);
  EXPECT_EQ(ACTIVE_CTRL.INDX, a_);
  EXPECT_EQ(vantix::pump::SCROLL_SELECT, 1);
}

// A handler that drops the queue while the pointer moves on: the next press acts on what lies
// under the pointer, not on the control it left. Only the position of the dropped moves is
// kept: no hover tracking runs for them.
TEST_F(PumpTest, ClearEventsKeepsWhereTheDroppedMovesLeftThePointer) {
  move(30, 20);
  EXPECT_EQ(press(), POLL_CMDBUTTON_DOWN);
  EXPECT_EQ(release(), POLL_CMDBUTTON_UP);
  platform::input::sink::mouse_move(80, 25);
  // Both dropped moves end on B, and the last one decides: MOUSE_NOW becomes (95, 20), not (80,
  // 25).
  platform::input::sink::mouse_move(95, 20);
  ACTIVE_CTRL.INDX = -1;  // what the button's handler does, then it drops the queue
  ACTIVE_CTRL.CTRL_TYPE = 0;
  CLEAREVENTS();
  EXPECT_EQ(MOUSE_NOW.X, 95);
  EXPECT_EQ(MOUSE_NOW.Y, 20);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  EXPECT_EQ(B[b_].STATE, STATE_ENABLED);  // not hovered
  // No move comes before this press, so B can only be found from the position CLEAREVENTS stored.
  EXPECT_EQ(press(), POLL_CMDBUTTON_DOWN);
  EXPECT_EQ(ACTIVE_CTRL.INDX, b_);
  EXPECT_EQ(release(), POLL_CMDBUTTON_UP);
  EXPECT_EQ(ACTIVE_CTRL.INDX, b_);

  // As for a move taken: a coordinate beyond the screen keeps the one stored.
  platform::input::sink::mouse_move(SCREEN_WIDTH + 1, 60);
  CLEAREVENTS();
  EXPECT_EQ(MOUSE_NOW.X, 95);
  EXPECT_EQ(MOUSE_NOW.Y, 60);
}

// A drag's drop moves the window by MOUSE_NOW - MOUSE_PREV, and it was drawn where the last move
// taken put it: moves dropped during a drag leave MOUSE_NOW there.
TEST_F(PumpTest, ClearEventsDuringADragKeepsThePointerWhereTheDragDrew) {
  move(30, 20);
  // Setting the flag by hand stands for a window drag without opening a window; it is put back at
  // the end of the test.
  vantix::pump::POPUP_SELECT = 1;
  platform::input::sink::mouse_move(200, 200);
  CLEAREVENTS();
  EXPECT_EQ(MOUSE_NOW.X, 30);
  EXPECT_EQ(MOUSE_NOW.Y, 20);
  vantix::pump::POPUP_SELECT = 0;
}

TEST_F(PumpTest, MouseUpdateReadsTheMouseAndKeepsTheLastValuesOutsideTheWindow) {
  // The odd starting values make the copy visible: MOUSE_PREV must receive X 1 and B 4 before
  // MOUSE_NOW is overwritten with the new reading.
  MOUSE_NOW = {1, 2, 3, 4};
  platform::input::sink::mouse_move(40, 50);
  platform::input::sink::button(2, true);
  MOUSE_UPDATE();
  EXPECT_EQ(MOUSE_PREV.X, 1);
  EXPECT_EQ(MOUSE_PREV.B, 4);
  EXPECT_EQ(MOUSE_NOW.X, 40);
  EXPECT_EQ(MOUSE_NOW.Y, 50);
  EXPECT_EQ(MOUSE_NOW.B, 2);
  // The last argument marks the pointer as outside the window, so 400 is not stored. MOUSE_PREV is
  // still updated, which leaves both records at X 40 and a movement of zero.
  platform::input::sink::mouse_move(400, 50, false);
  MOUSE_UPDATE();
  EXPECT_EQ(MOUSE_PREV.X, 40);
  EXPECT_EQ(MOUSE_NOW.X, 40);
  EXPECT_EQ(MOUSE_NOW.B, 2);
}

TEST_F(PumpTest, WaitAnyKeyWaitsThenDropsTheKeysWaiting) {
  Script s;
  // One key is enough to end the wait. The other two would stay in the buffer for the next reader
  // if WAIT_ANY_KEY did not empty it.
  ASSERT_TRUE(Script::parse("wait 1\ntext xyz", s));  // three keys at once
  headless_->append(s);
  const double before = platform::input::timer();
  WAIT_ANY_KEY();
  EXPECT_GE(platform::input::timer() - before, 1.0);
  EXPECT_EQ(platform::input::pending_keys(), 0);
}

TEST_F(PumpTest, HooksWithoutAProgramsBodyDoNothing) {
  const CURRENT_STATE before = ACTIVE_CTRL;
  SETFONTS();
  GRAPH_AXIS_ZOOM();
  EXPECT_EQ(ACTIVE_CTRL.INDX, before.INDX);
  // The five controls from SetUp, so neither hook added or removed one.
  EXPECT_EQ(NUM_CTRL_TOTAL, 5);
}

TEST_F(PumpTest, EveryCallEndsWithTheWholeWindowAsView) {
  platform::gfx::view_set(10, 10, 20, 20);
  // The queue is empty here, so even a call that answers nothing resets the view. A program that
  // sets its own view has to set it again after polling.
  POLLEVENT();
  const platform::gfx::Rect v = platform::gfx::view_get();
  EXPECT_EQ(v.x1, 0);
  EXPECT_EQ(v.y2, 239);
}

}  // namespace
}  // namespace vantix_test
