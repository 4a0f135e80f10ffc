// Context menus of right-click zones and graph areas: where the menu opens and turns, what it
// shows, the row under the pointer, a press outside, the queue left alone, the screen given
// back, and the refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "VANTIX/VANTIX_LIB/menus/context_place.hpp"
#include "menu_fixture.hpp"

namespace menu_test {
namespace {

namespace cm = vantix::context_menu;
using popup_test::first_difference;

TEST(ContextMenuPlace, OpensAtThePointerAndTurnsAtTheWorkAreaEdges) {
  // A 320 x 240 window whose work area is all of it, unless a case says otherwise; three rows
  // (60 pixels) of text 42 wide (the menu spans 50 columns).
  const struct {
    const char* what;
    std::int32_t mx, my, text, n, right, bottom;
    cm::Place want;
  } cases[] = {
      {"room on both sides", 50, 50, 42, 3, 319, 239, {50, 100, 50}},
      {"right edge just reached", 269, 50, 42, 3, 319, 239, {269, 319, 50}},
      {"one past it turns left", 270, 50, 42, 3, 319, 239, {220, 270, 50}},
      {"bottom just reached", 50, 179, 42, 3, 319, 239, {50, 100, 179}},
      {"one past it opens upward", 50, 180, 42, 3, 319, 239, {50, 100, 120}},
      {"bottom-right corner at the pointer", 300, 230, 42, 3, 319, 239, {250, 300, 170}},
      {"a work area narrower than the window", 200, 50, 42, 3, 220, 239, {150, 200, 50}},
      {"turned past the left edge: moved in", 30, 50, 42, 3, 60, 239, {0, 50, 50}},
      {"turned past the top: moved in", 50, 30, 42, 3, 319, 50, {50, 100, -1}},
      {"wider than the window: cut at the right", 10, 10, 400, 1, 319, 239, {0, 408, 10}},
      {"taller than the window: cut at the bottom", 160, 120, 42, 17, 319, 239, {160, 210, -1}},
      {"a work area past the window: held inside", 300, 50, 42, 3, 400, 239, {269, 319, 50}},
  };
  for (const auto& c : cases) {
    const cm::Place p = cm::place(c.mx, c.my, c.text, c.n, c.right, c.bottom, 320, 240);
    EXPECT_EQ(p.xl, c.want.xl) << c.what;
    EXPECT_EQ(p.xr, c.want.xr) << c.what;
    EXPECT_EQ(p.yu, c.want.yu) << c.what;
  }
}

// A right-click zone over the whole 320 x 240 window with three items of 6 characters (42
// pixels in the menu font), the first one grey.
class ContextMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    CONTROL z;
    z.CTRL_TYPE = CTRL_MOUSE_POPUP;
    z.LABEL = "Zone";
    z.X1 = 0;
    z.X2 = 319;
    z.Y1 = 0;
    z.Y2 = 239;
    zone_ = add(z);
    set_items(zone_, {{"Item 1", 0}, {"Item 2", 1}, {"Item 3", 1}});
    ENABLE_CONTROLS();
    reset_state();
    ACTIVE_CTRL.ACTIVE_MENU = 7;  // as a pull-down menu used before would leave it
    before_ = read_page(0);
  }

  struct Outcome {
    std::int32_t code = -1, menu_select = -2, active_menu = -2, indx = -2;
    int pending = -1;
    Page page;
  };
  // Runs the program's loop over `s` and returns what the first code 17 or 18 reported.
  Outcome run_menu(const Script& s) {
    script(s);
    Outcome o;
    while (!backend_->script_spent() || platform::input::pending_events() > 0) {
      const std::int32_t code = POLLEVENT();
      if ((code == POLL_POPUP || code == POLL_GRAPH) && o.code == -1) {
        o = {code, ACTIVE_CTRL.MENU_SELECT, ACTIVE_CTRL.ACTIVE_MENU, ACTIVE_CTRL.INDX,
             platform::input::pending_events(), read_page(0)};
      }
      platform::input::sleep_ms(SLEEPTIME);
    }
    return o;
  }

  // At every pass of the tracking while the menu's top-left corner (x, y) is framed: the row
  // chosen so far and the screen.
  struct Pass {
    std::int32_t menu_select;
    Page page;
  };
  void watch_menu(int x, int y) {
    watch_while([=] { return at(read_page(0), x, y) == kBlack; },
                [this] { passes_.push_back({ACTIVE_CTRL.MENU_SELECT, read_page(0)}); });
  }

  std::int32_t zone_ = 0;
  Page before_;
  std::vector<Pass> passes_;
};

TEST_F(ContextMenuTest, NearTheBottomRightCornerItOpensLeftAndUpAndReportsTheRowChosen) {
  // Opened at (300, 230): columns 250 to 300, rows 171 to 230; the pointer at (275, 200) is
  // over row 1, whose bar covers x 252 to 298 and y 191 to 210.
  watch_menu(250, 171);
  const Outcome o = run_menu(Script().move(300, 230).press(2).release(2).wait(0.05)
                                 .move(275, 200).wait(0.05).press().release());
  ASSERT_EQ(o.code, POLL_POPUP);
  EXPECT_EQ(o.menu_select, 1);
  EXPECT_EQ(o.indx, zone_);
  EXPECT_EQ(o.active_menu, 7);  // the context menu leaves it alone
  EXPECT_EQ(first_difference(o.page, before_), "");

  ASSERT_FALSE(passes_.empty());
  EXPECT_EQ(passes_.front().menu_select, -1);  // the pointer where it opened is just outside
  const Page& open = passes_.back().page;
  EXPECT_EQ(passes_.back().menu_select, 1);
  const std::uint32_t grey = 0xFFBEBEBEu, back = at(before_, 10, 10);
  const struct {
    int x, y;
    std::uint32_t want;
  } probes[] = {
      {250, 171, kBlack},        {300, 171, kBlack},         {250, 230, kBlack},  // the frame
      {300, 230, kBlack},        {249, 200, back},           {301, 200, back},    // beside it
      {275, 170, back},          {275, 231, back},                                // above, below
      {254, 175, grey},          {254 + 40, 175 + 11, grey}, {254 + 41, 175, kWhite},  // item 1
      {252, 191, kWhite ^ kBar}, {298, 210, kWhite ^ kBar},  {254, 195, kBlack ^ kBar},
      {251, 195, kWhite},        {299, 195, kWhite},         {275, 211, kWhite},  // row 1's bar
      {254, 215, kBlack},                                                         // item 3
  };
  for (const auto& p : probes) EXPECT_EQ(at(open, p.x, p.y), p.want) << p.x << ", " << p.y;
}

TEST_F(ContextMenuTest, AGreyItemIsHighlightedAndChosenLikeAnyOther) {
  // Opened at (100, 100): rows 101 to 160; pointer rows 100 to 119 choose row 0.
  const Outcome o =
      run_menu(Script().move(100, 100).press(2).release(2).wait(0.05).move(120, 110).wait(0.05)
                   .press().release());
  ASSERT_EQ(o.code, POLL_POPUP);
  EXPECT_EQ(o.menu_select, 0);
}

TEST_F(ContextMenuTest, APressOutsideChoosesNothingAndStaysQueued) {
  const Outcome o =
      run_menu(Script().move(100, 100).press(2).release(2).wait(0.05).move(120, 110).wait(0.05)
                   .move(10, 10).wait(0.05).press().release());
  ASSERT_EQ(o.code, POLL_POPUP);
  EXPECT_EQ(o.menu_select, -1);
  EXPECT_EQ(first_difference(o.page, before_), "");
  // Queued while the menu was tracked: the opening release, two moves, the press and its
  // release.
  EXPECT_EQ(o.pending, 5);
}

TEST_F(ContextMenuTest, LeavingTheItemsTakesTheHighlightAwayAndOnlyAMoveBackBringsItBack) {
  watch_menu(100, 101);
  // Row 0, off the items, then back onto row 1 with the press in the same pass: nothing is
  // highlighted there yet, so nothing is chosen.
  Script s = Script().move(100, 100).press(2).release(2).wait(0.05).move(120, 110).wait(0.05)
                   .move(200, 110).wait(0.05);
  s.gap = 0;  // the move and the press arrive together
  s.move(120, 130).press();
  s.gap = 0.02;
  const Outcome same_pass = run_menu(s.release());
  ASSERT_EQ(same_pass.code, POLL_POPUP);
  EXPECT_EQ(same_pass.menu_select, -1);
  std::vector<std::int32_t> seen;
  for (const Pass& p : passes_) {
    if (seen.empty() || seen.back() != p.menu_select) seen.push_back(p.menu_select);
    // The bar of row 0 is shown exactly while row 0 is the choice.
    EXPECT_EQ(at(p.page, 110, 105), p.menu_select == 0 ? (kWhite ^ kBar) : kWhite);
  }
  EXPECT_EQ(seen, (std::vector<std::int32_t>{-1, 0, -1}));

  backend_->on_sleep = nullptr;
  const Outcome moved =
      run_menu(Script().move(100, 100).press(2).release(2).wait(0.05).move(200, 110).wait(0.05)
                   .move(120, 130).wait(0.05).press().release());
  EXPECT_EQ(moved.menu_select, 1);
}

TEST_F(ContextMenuTest, AMenuTallerThanTheWindowIsCutOffNotRefused) {
  std::vector<Item> many;
  for (int i = 0; i < 17; ++i) many.push_back({"Item " + std::to_string(i), 1});
  set_items(zone_, many);
  // It opens upward and is moved down to the window's top: row 0 takes pointer rows 0 to 18.
  const Outcome o = run_menu(Script().move(160, 120).press(2).release(2).wait(0.05)
                                 .move(170, 10).wait(0.05).press().release());
  ASSERT_EQ(o.code, POLL_POPUP);
  EXPECT_EQ(o.menu_select, 0);
  EXPECT_EQ(first_difference(o.page, before_), "");
}

TEST_F(ContextMenuTest, AGraphAreaRunsItsMenuBeforeItsHook) {
  B[zone_].CTRL_TYPE = CTRL_GRAPH;
  const int before = vantix_test::hook_calls().graph_popup;
  const Outcome o =
      run_menu(Script().move(100, 100).press(2).release(2).wait(0.05).move(120, 150).wait(0.05)
                   .press().release());
  ASSERT_EQ(o.code, POLL_GRAPH);
  EXPECT_EQ(o.menu_select, 2);
  EXPECT_EQ(vantix_test::hook_calls().graph_popup, before + 1);
}

TEST_F(ContextMenuTest, ItemCountsOutsideTheItemTableAreRefusedAndNoItemsChooseNothing) {
  set_items(zone_, {});
  const Outcome none = run_menu(Script().move(100, 100).press(2).release(2));
  EXPECT_EQ(none.code, POLL_POPUP);
  EXPECT_EQ(none.menu_select, -1);
  EXPECT_EQ(first_difference(none.page, before_), "");

  watch_message_boxes();
  for (const std::int32_t n : {18, -1}) {
    B[zone_].SUB_MENU_NUM = n;
    const Outcome o =
        run_menu(Script().move(100, 100).press(2).release(2).wait(0.05).key(popup_test::kEnter));
    EXPECT_EQ(o.code, POLL_POPUP);
    EXPECT_EQ(o.menu_select, -1);
    EXPECT_TRUE(showed_message("Error! Illegal number of items in context menu: " +
                                   std::to_string(n),
                               "Mouse_Popup_Process Error"));
  }
}

}  // namespace
}  // namespace menu_test
