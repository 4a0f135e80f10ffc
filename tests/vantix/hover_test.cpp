// WHICHCTRL, GET_CTRL_INDX and the hover tracking of MOUSE_MOVE_PROCESS.
#include <gtest/gtest.h>

#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/sink.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

// Drives hover tracking by placing controls in the shared table B and moving the pointer, then
// reading each control's STATE and ACTIVE_CTRL.INDX, the control the pointer was last found on.
// That index persists between moves, so what a move does depends on the one before it. Several
// tests therefore move to empty space first, which turns the initial 0 into -1 and lets the next
// move count as an entry.
class HoverTest : public ToolkitTest {
 protected:
  // Every control gets the same label "c", so a test that looks controls up by caption has to set
  // its own labels.
  static CONTROL of_kind(std::int32_t kind, int x1, int y1, int x2, int y2) {
    CONTROL c;
    c.CTRL_TYPE = kind;
    c.X1 = x1, c.X2 = x2, c.Y1 = y1, c.Y2 = y2;
    c.LABEL = "c";
    return c;
  }
};

// The bounds are strict: with edges at 10 and 20, 11 and 19 hit while 10 and 20 miss. X_OFFSET
// shifts the second copy to 110 < x < 120, so 111 finds index 1.
TEST_F(HoverTest, HitTestLeavesOutTheBorder) {
  CONTROL c = of_kind(CTRL_CMDBUTTON, 10, 10, 20, 20);
  add(c);
  c.X_OFFSET = 100;
  add(c);
  struct Case {
    int x, y, hit;
  };
  for (const Case& k : {Case{10, 15, -1}, Case{11, 15, 0}, Case{19, 15, 0}, Case{20, 15, -1},
                        Case{15, 10, -1}, Case{15, 11, 0}, Case{15, 19, 0}, Case{15, 20, -1},
                        Case{111, 15, 1}, Case{110, 15, -1}, Case{120, 19, -1}}) {
    // Setting the position directly tests WHICHCTRL alone, without running the hover tracking that
    // move() triggers.
    MOUSE_NOW.X = k.x, MOUSE_NOW.Y = k.y;
    EXPECT_EQ(WHICHCTRL(), k.hit) << "(" << k.x << ", " << k.y << ")";
  }
}

// (75, 75) lies inside both rectangles, so the higher index wins until its state is disabled or
// hidden. With both ruled out the result is -1.
TEST_F(HoverTest, LaterControlsLieOnTop) {
  const std::int32_t low = add(of_kind(CTRL_CMDBUTTON, 0, 0, 100, 100));
  const std::int32_t high = add(of_kind(CTRL_LABEL, 50, 50, 150, 150));
  MOUSE_NOW.X = 75, MOUSE_NOW.Y = 75;
  struct Case {
    std::int32_t low_state, high_state, hit;
  };
  for (const Case& k : {Case{0, 0, high}, Case{0, 1, high}, Case{0, STATE_DISABLED, low},
                        Case{0, STATE_HIDDEN, low}, Case{STATE_DISABLED, STATE_HIDDEN, -1}}) {
    B[low].STATE = k.low_state;
    B[high].STATE = k.high_state;
    EXPECT_EQ(WHICHCTRL(), k.hit) << k.low_state << " " << k.high_state;
  }
  // The last case left both controls unable to be hit, so their states are reset before the kind
  // and the count are tested.
  B[low].STATE = 0;
  B[high].CTRL_TYPE = CTRL_NONE;  // the kind plays no part
  B[high].STATE = 0;
  EXPECT_EQ(WHICHCTRL(), high);
  NUM_CTRL_TOTAL = 1;  // only records in use are tested
  EXPECT_EQ(WHICHCTRL(), low);
}

// Both records match, and the result is 1 rather than 0. The comparison is case-sensitive, and no
// match gives -1.
TEST_F(HoverTest, FindByCaptionTakesTheHighestIndex) {
  add(of_kind(CTRL_CMDBUTTON, 0, 0, 9, 9));
  add(of_kind(CTRL_CMDBUTTON, 0, 0, 9, 9));
  B[2 - 1].LABEL = "Twice";
  B[0].LABEL = "Twice";
  EXPECT_EQ(GET_CTRL_INDX("Twice"), 1);
  EXPECT_EQ(GET_CTRL_INDX("twice"), -1);
}

TEST_F(HoverTest, EnteringLeavingAndMovingBetweenButtons) {
  const std::int32_t a = add(button(10, 10, 60, 30, "A"));
  const std::int32_t b = add(button(70, 10, 120, 30, "B"));
  // INDX starts at 0, which already names A: entering it is only seen after leaving it.
  move(30, 20);
  EXPECT_EQ(B[a].STATE, STATE_ENABLED);
  move(200, 200);
  move(30, 20);
  EXPECT_EQ(ACTIVE_CTRL.INDX, a);
  EXPECT_EQ(B[a].STATE, STATE_FOCUS);
  EXPECT_EQ(pixel(10, 10), 0xFF000000u);  // drawn with the hover look
  move(10, 20);                            // on the border: still on it
  EXPECT_EQ(ACTIVE_CTRL.INDX, a);
  EXPECT_EQ(B[a].STATE, STATE_FOCUS);
  // Straight from A onto B: both redraws in one call, each shown at once.
  const std::uint64_t presents = platform::gfx::present_count();
  // A single move has to restore A and light B. The count taken just before it isolates the two
  // presents, and the lock depth of 0 shows that the redraws leave the screen unlocked.
  move(95, 20);
  EXPECT_EQ(platform::gfx::present_count() - presents, 2u);
  EXPECT_EQ(platform::gfx::screen_lock_depth(), 0);
  EXPECT_EQ(B[a].STATE, STATE_ENABLED);
  EXPECT_EQ(B[b].STATE, STATE_FOCUS);
  EXPECT_EQ(ACTIVE_CTRL.INDX, b);
  move(121, 40);
  EXPECT_EQ(B[b].STATE, STATE_ENABLED);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  EXPECT_EQ(ACTIVE_CTRL.CTRL_TYPE, 0);
}

TEST_F(HoverTest, FirstMoveLeavesControlZero) {
  // INDX starts at 0, so control 0 counts as hovered until the first move.
  const std::int32_t zero = add(button(10, 10, 60, 30, "Zero"));
  // The hover look is set by hand, so the change to STATE_ENABLED can only come from the move
  // treating control 0 as the one being left.
  B[zero].STATE = STATE_FOCUS;
  move(200, 200);
  EXPECT_EQ(B[zero].STATE, STATE_ENABLED);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
}

// The press happens over empty space and is never released. A button entered this way goes
// straight to clicked, while a menu title only gets the hover look.
TEST_F(HoverTest, LeftButtonHeldOverEmptySpacePressesWhatItEnters) {
  const std::int32_t a = add(button(10, 10, 60, 30, "A"));
  const std::int32_t title = add(of_kind(CTRL_PULLDOWNMENU, 70, 0, 110, 19));
  move(200, 200);
  press();
  ASSERT_EQ(MOUSE_NOW.B, 1);
  move(30, 20);
  EXPECT_EQ(B[a].STATE, STATE_CLICKED);
  move(90, 10);
  EXPECT_EQ(B[title].STATE, STATE_FOCUS);
}

TEST_F(HoverTest, WhichKindsLoseTheHoverLookOnLeaving) {
  struct Case {
    std::int32_t kind;
    // 0 means the plain look comes back on leaving, 1 that the hover look stays even though INDX
    // returns to -1.
    std::int32_t after_leaving;
  };
  const Case cases[] = {{CTRL_CMDBUTTON, 0},  {CTRL_TXTBOX, 0},      {CTRL_CHECKBOX, 0},
                        {CTRL_POPUP_BAR, 0},  {CTRL_PULLDOWNMENU, 1}, {CTRL_TXTFILEBOX, 1},
                        {CTRL_LABEL, 1},      {CTRL_LISTBOX, 1},     {CTRL_MOUSE_POPUP, 1},
                        {CTRL_GRAPH, 1},      {CTRL_TXTBOXCUR, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    // Each kind starts from an empty table and a blank first record, so no state carries over from
    // the kind before.
    NUM_CTRL_TOTAL = 0;
    B[0] = CONTROL{};
    const std::int32_t i = add(of_kind(k.kind, 10, 50, 100, 90));
    move(200, 200);
    move(50, 70);
    ASSERT_EQ(ACTIVE_CTRL.INDX, i);
    EXPECT_EQ(B[i].STATE, STATE_FOCUS);
    move(200, 200);
    EXPECT_EQ(B[i].STATE, k.after_leaving);
    EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  }
  // A menu title loses it only while no menu is in use.
  ACTIVE_CTRL.ACTIVE_MENU = -1;
  NUM_CTRL_TOTAL = 0;
  const std::int32_t t = add(of_kind(CTRL_PULLDOWNMENU, 10, 50, 100, 90));
  // No move to empty space is needed first, because the loop's last leave already set INDX to -1.
  move(50, 70);
  move(200, 200);
  EXPECT_EQ(B[t].STATE, STATE_ENABLED);
}

// Leaving a disabled control changes neither its state nor INDX; only entering B replaces the
// index.
TEST_F(HoverTest, DisabledControlStaysNamedUntilAnotherIsEntered) {
  const std::int32_t a = add(button(10, 10, 60, 30, "A"));
  const std::int32_t b = add(button(70, 10, 120, 30, "B"));
  move(30, 20);
  B[a].STATE = STATE_DISABLED;
  move(200, 200);
  EXPECT_EQ(ACTIVE_CTRL.INDX, a);
  EXPECT_EQ(B[a].STATE, STATE_DISABLED);
  EXPECT_EQ(platform::gfx::screen_lock_depth(), 0);
  move(95, 20);
  EXPECT_EQ(ACTIVE_CTRL.INDX, b);
}

TEST_F(HoverTest, HiddenOrRemovedControlIsNotShownAgainOnLeaving) {
  const std::int32_t a = add(button(10, 10, 60, 30, "A"));
  const std::int32_t b = add(button(70, 10, 120, 30, "B"));
  move(30, 20);
  B[a].STATE = STATE_HIDDEN;
  // Painting over the button makes an unwanted redraw visible: if leaving drew A again, its corner
  // pixel would no longer be COLOR_MENUBAR. Unlike a disabled control, a hidden one does give up
  // INDX.
  platform::gfx::fill_box(nullptr, 0, 0, 319, 239, COLOR_MENUBAR);
  move(200, 200);
  EXPECT_EQ(B[a].STATE, STATE_HIDDEN);
  EXPECT_EQ(pixel(10, 10), COLOR_MENUBAR);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);

  move(95, 20);
  ASSERT_EQ(ACTIVE_CTRL.INDX, b);
  // INDX still names B, now one past the end of the table, so leaving must cope with an index no
  // longer in use and draw nothing.
  NUM_CTRL_TOTAL = 1;  // B dropped from the table's end, as a closed window's button is
  platform::gfx::fill_box(nullptr, 0, 0, 319, 239, COLOR_MENUBAR);
  move(200, 200);
  EXPECT_EQ(pixel(70, 10), COLOR_MENUBAR);
}

TEST_F(HoverTest, SliderLookFollowsTheKnob) {
  // Horizontal (10, 100)-(200, 117) once drawn, knob 9 long at offset 0: K = 10 + 17 = 27.
  CONTROL s = of_kind(CTRL_SLIDER, 10, 100, 200, 100);
  const std::int32_t i = add(s);
  // Drawing comes first because it gives the slider its thickness and sets the knob length the
  // steps rely on. The stored record is drawn, not the local s.
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(B[i].V_SCROLL_LEN, 9);
  move(300, 230);
  struct Step {
    int x;
    std::int32_t state;
  };
  // Entering tests the knob with strict bounds, staying on the slider with inclusive ones.
  for (const Step& k : {Step{27, 0}, Step{27, 1}, Step{36, 1}, Step{37, 0}, Step{30, 1}}) {
    move(k.x, 108);
    EXPECT_EQ(B[i].STATE, k.state) << k.x;
  }
  move(300, 230);
  // 28 is strictly inside the knob, so the look appears on entry without a second move.
  move(28, 108);
  EXPECT_EQ(B[i].STATE, STATE_FOCUS);
  move(300, 230);
  EXPECT_EQ(B[i].STATE, STATE_ENABLED);
}

TEST_F(HoverTest, SquareSliderCountsAsHorizontalOnEnteringAndVerticalOnStaying) {
  // (10, 100)-(27, 117) once drawn: |X2 - X1| = |Y2 - Y1| = 17. With the knob 10 pixels back,
  // across it spans 17 < x < 26, along it 101 to 110.
  const std::int32_t i = add(of_kind(CTRL_SLIDER, 10, 100, 10, 117));
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(B[i].X2, 27);
  // At offset 0 the knob would start at x = 27, the slider's own right edge, where no entry could
  // hit it. Moving it back to 17 puts it inside the square.
  B[i].SLIDER_POS = -10;
  move(300, 230);
  move(20, 112);  // entering: across, on the knob
  EXPECT_EQ(B[i].STATE, STATE_FOCUS);
  // 21 is still within 17 to 26, so a horizontal test would keep the hover look. Losing it after
  // one pixel shows that the other axis is now used.
  move(21, 112);  // staying: along, 112 is past the knob
  EXPECT_EQ(B[i].STATE, STATE_ENABLED);
}

// The thumb covers 60 to 80 with both ends included, even on entry, unlike the slider's knob.
TEST_F(HoverTest, ScrollBarShowsWhetherThePointerIsOnItsThumb) {
  // Bar (300, 20)-(310, 120), thumb 20 long at 0.5: T0 = 20 + (100 - 20) x 0.5 = 60.
  CONTROL bar = of_kind(CTRL_SCROLLBAR, 300, 20, 310, 120);
  bar.V_SCROLL_LEN = 20;
  bar.V_SCROLL_POS = 0.5f;
  const std::int32_t i = add(bar);
  struct Case {
    int y;
    std::int32_t state;
  };
  for (const Case& k : {Case{59, 0}, Case{60, 1}, Case{80, 1}, Case{81, 0}}) {
    // Leaving before each case makes every one a fresh entry, so no result depends on the previous
    // position.
    move(200, 200);
    move(305, k.y);
    EXPECT_EQ(B[i].STATE, k.state) << k.y;
  }
}

TEST_F(HoverTest, BoxWithAnActiveBarRedrawsItPlain) {
  CONTROL box = of_kind(CTRL_TXTFILEBOX, 10, 50, 100, 150);
  box.V_SCROLL_ACTIVE = 1;
  box.V_SCROLL_POS = 0.25f;
  const std::int32_t owner = add(box);
  CONTROL bar = of_kind(CTRL_SCROLLBAR, 100, 50, 110, 150);
  bar.SCROLL_HND = owner;
  bar.STATE = STATE_FOCUS;
  bar.V_SCROLL_LEN = 10;
  const std::int32_t b = add(bar);
  // The link runs both ways and can only be completed once the bar has its index.
  B[owner].SCROLL_HND = b;
  // INDX may already name the box, so this move can count as leaving it. The checks after the next
  // move therefore cover the leave and the entry together.
  move(50, 200);
  move(50, 100);
  EXPECT_EQ(B[b].STATE, STATE_ENABLED);
  EXPECT_EQ(B[b].V_SCROLL_POS, 0.25f);
  // Focusing the bar again and changing the box's position lets the last move test leaving alone:
  // the bar must turn plain and take over 0.75 from its box.
  B[b].STATE = STATE_FOCUS;
  B[owner].V_SCROLL_POS = 0.75f;
  move(50, 200);
  EXPECT_EQ(B[b].STATE, STATE_ENABLED);
  EXPECT_EQ(B[b].V_SCROLL_POS, 0.75f);
}

}  // namespace
}  // namespace vantix_test
