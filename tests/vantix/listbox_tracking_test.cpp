// A drop-down list box opened through the pump with scripted input: the first highlight, the
// rows under the pointer, a pick against a press elsewhere, the queue dropped, the screen given
// back, the refusals, and a list that reaches past the window's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "menu_fixture.hpp"

namespace menu_test {
namespace {

using popup_test::first_difference;

// The box (50, 100)-(150, 120) showing "Beta" of three items. Its list is drawn at (50, 121),
// 101 x 65; row i's bar covers x 52-148 and y 121 + 20i to 140 + 20i, and pointer rows
// 120 + 20i to 139 + 20i choose it.
class ListBoxTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    box_ = make_list(50, 100, 150, {"Alpha", "Beta", "Gamma"}, 1);
    before_ = read_page(0);
  }

  // What the box reported on code 15, and the box's fields then.
  struct Outcome {
    std::int32_t code = -1, active_menu = -1, menu_select = -1, slider_pos = -1;
    int checkstate = -1, pending = -1;
    Page page;
  };
  // Opens the list with a click on the box, then presses at (x, y), moving there first unless
  // `move` is false.
  Outcome open_then_press(int x, int y, bool move = true) {
    Script s = Script().move(100, 110).press().release();
    if (move) s.move(x, y);
    s.press().release();
    const auto reports = run_program(s);
    const auto lists = reports_of(reports, POLL_LISTBOX);
    Outcome o;
    if (lists.size() != 1) return o;
    o = {POLL_LISTBOX, lists[0].active_menu, lists[0].menu_select, B[box_].SLIDER_POS,
         B[box_].CHECKSTATE, lists[0].pending, lists[0].page};
    return o;
  }

  // Whether the box shows `item`'s blocks of ink at (54, 102) and nothing after them.
  static bool shows(const Page& p, const std::string& item) {
    const int end = 54 + width_of(item);
    return at(p, 54, 102) == kBlack && at(p, end - 2, 113) == kBlack && at(p, end, 102) == kWhite;
  }

  std::int32_t box_ = 0;
  Page before_;
};

TEST_F(ListBoxTest, OpeningHighlightsTheCurrentItemAndAPressOnTheBoxPicksItAgain) {
  Page first;
  watch_while([&, this] { return B[box_].STATE == STATE_CLICKED && first.empty(); },
              [&] { first = read_page(0); });
  const Outcome o = open_then_press(100, 110, false);
  ASSERT_EQ(o.code, POLL_LISTBOX);
  EXPECT_EQ(o.active_menu, box_);
  EXPECT_EQ(o.menu_select, 1);
  EXPECT_EQ(o.slider_pos, 1);
  EXPECT_EQ(o.checkstate, 1);
  EXPECT_EQ(first_difference(o.page, before_), "");

  ASSERT_FALSE(first.empty());
  const struct {
    int x, y;
    std::uint32_t want;
  } probes[] = {
      {52, 141, kWhite ^ kBar}, {148, 160, kWhite ^ kBar}, {54, 147, kBlack ^ kBar},  // row 1
      {51, 141, kWhite},        {149, 141, kWhite},        {100, 140, kWhite},         // beside it
      {100, 125, kWhite},       {54, 127, kBlack},                                     // row 0
      {50, 121, kBlack},        {150, 185, kBlack},                                    // the frame
      {132, 102, 0xFFF1EFE2u},  {148, 118, 0xFF716F64u},  // the arrow button, raised while open
  };
  for (const auto& p : probes) EXPECT_EQ(at(first, p.x, p.y), p.want) << "(" << p.x << ", " << p.y << ")";
}

TEST_F(ListBoxTest, ARowPressedIsPickedAndTheQueueIsDropped) {
  const Outcome o = open_then_press(100, 165);
  ASSERT_EQ(o.code, POLL_LISTBOX);
  EXPECT_EQ(o.menu_select, 2);
  EXPECT_EQ(o.slider_pos, 2);
  EXPECT_EQ(o.checkstate, 1);
  EXPECT_EQ(o.pending, 0);
  EXPECT_TRUE(shows(o.page, "Gamma"));
  // Below the box the screen is as it was.
  for (int y = 121; y < 240; ++y) ASSERT_EQ(at(o.page, 100, y), at(before_, 100, y)) << y;
}

TEST_F(ListBoxTest, APressElsewhereKeepsTheItemAndNeverReachesTheControlThere) {
  const std::int32_t go = add(button(200, 150, 300, 200, "Go"));
  B[go].STATE = STATE_ENABLED;
  B[go].DRAW_CONTROL(nullptr);
  before_ = read_page(0);
  const auto reports =
      run_program(Script().move(100, 110).press().release().move(100, 125).move(250, 175).press().release());
  const auto lists = reports_of(reports, POLL_LISTBOX);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].menu_select, 1);
  EXPECT_EQ(B[box_].SLIDER_POS, 1);
  EXPECT_EQ(B[box_].CHECKSTATE, 0);
  EXPECT_EQ(first_difference(lists[0].page, before_), "");
  EXPECT_EQ(codes(reports), std::vector<std::int32_t>{POLL_LISTBOX});
}

TEST_F(ListBoxTest, PointerRowsChooseTheRowOneAboveItsBar) {
  const struct {
    int x, y;
    std::int32_t pick;  // the item current afterwards
    int checkstate;
  } cases[] = {
      {100, 120, 0, 1}, {100, 139, 0, 1}, {100, 140, 1, 1}, {100, 159, 1, 1},
      {100, 160, 2, 1}, {100, 179, 2, 1},
      {100, 119, 1, 1},  // over the box: the highlight stays where it was
      {100, 180, 1, 0},  // below the list's last band: a press outside
      {51, 125, 0, 1},  {149, 125, 0, 1}, {50, 125, 1, 0}, {150, 125, 1, 0},
  };
  for (const auto& c : cases) {
    B[box_].SLIDER_POS = 1;
    const Outcome o = open_then_press(c.x, c.y);
    ASSERT_EQ(o.code, POLL_LISTBOX) << c.x << ", " << c.y;
    EXPECT_EQ(o.menu_select, c.pick) << c.x << ", " << c.y;
    EXPECT_EQ(o.slider_pos, c.pick) << c.x << ", " << c.y;
    EXPECT_EQ(o.checkstate, c.checkstate) << c.x << ", " << c.y;
  }
}

TEST_F(ListBoxTest, ListsWithoutTheirItemsAreRefused) {
  const struct {
    std::int32_t items, current, index;
    std::string prompt;
  } refused[] = {
      {0, 0, box_, "Error! Illegal number of items in list box: 0"},
      {-1, 0, box_, "Error! Illegal number of items in list box: -1"},
      {18, 0, box_, "Error! Illegal number of items in list box: 18"},
      {3, 0, -1, "Error! Illegal list box index: -1"},
  };
  for (const auto& r : refused) {
    watch_message_boxes();
    B[box_].SUB_MENU_NUM = r.items;
    B[box_].SLIDER_POS = r.current;
    ACTIVE_CTRL.INDX = r.index;
    script(Script().wait(0.2).key(popup_test::kEnter));
    LISTBOX_PROCESS();
    EXPECT_TRUE(showed_message(r.prompt, "ListBox_Process Error")) << r.prompt;
    EXPECT_EQ(IMAGE_MENUSAVE, nullptr) << r.prompt;  // no list was shown
  }
}

// Inside the 17 labels but not one of the items, or outside them: the face shows the first
// item, and the list opens on it as on any other current item.
TEST_F(ListBoxTest, ACurrentItemOutsideTheListCountsAsTheFirst) {
  for (const std::int32_t current : {3, 16, 17, -1}) {
    B[box_].SLIDER_POS = current;
    B[box_].STATE = STATE_ENABLED;
    B[box_].DRAW_CONTROL(nullptr);
    EXPECT_TRUE(shows(read_page(0), "Alpha")) << current;
    EXPECT_EQ(B[box_].SLIDER_POS, 0) << current;

    B[box_].SLIDER_POS = current;
    const Outcome o = open_then_press(100, 110, false);  // at once on the box: re-picks it
    ASSERT_EQ(o.code, POLL_LISTBOX) << current;
    EXPECT_EQ(o.menu_select, 0) << current;
    EXPECT_EQ(o.slider_pos, 0) << current;
    EXPECT_EQ(o.checkstate, 1) << current;
    EXPECT_TRUE(shows(o.page, "Alpha")) << current;
  }
}

TEST_F(ListBoxTest, AListPastTheWindowsEdgesIsShownClippedAndGivenBack) {
  // The box (250, 200)-(330, 220) reaches past the right edge; its list (rows 221-285) past
  // the bottom of the 320 x 240 window.
  NUM_CTRL_TOTAL = 0;
  CLRSCRN();
  box_ = make_list(250, 200, 330, {"One", "Two", "Three"}, 0);
  before_ = read_page(0);
  Page open_page;
  watch_while([&, this] { return B[box_].STATE == STATE_CLICKED && open_page.empty(); },
              [&] { open_page = read_page(0); });
  const auto reports = run_program(Script().move(300, 210).press().release().move(300, 230).press().release());
  const auto lists = reports_of(reports, POLL_LISTBOX);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].menu_select, 0);
  EXPECT_EQ(B[box_].CHECKSTATE, 1);
  EXPECT_EQ(first_difference(lists[0].page, before_), "");
  ASSERT_FALSE(open_page.empty());
  EXPECT_EQ(at(open_page, 319, 239), kWhite ^ kBar);  // row 0's bar, cut at the corner
}

}  // namespace
}  // namespace menu_test
