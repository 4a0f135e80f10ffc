// Tracking a pull-down menu through the pump with scripted input: the row bar, grey rows,
// switching titles, command titles, what stays queued, the screen given back, the refusals
// and a drop-down that reaches past the window's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "menu_fixture.hpp"

namespace menu_test {
namespace {

using popup_test::first_difference;

// "File" (x 5-45): Open, Gone (grey), Mark (checked); "Edit" (45-85): Cut, Copy; "Help"
// (85-125) without items. Every item text is 28 pixels wide, so each drop-down is 54 wide;
// File's rows take pointer rows 24-48, 49-67 and 68-85, Edit's 24-48 and 49-66.
class MenuTrackingTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    file_ = make_menu({{"File",
                        {{"Open"},
                         {"Gone", 0},
                         {"Mark", static_cast<std::int8_t>(MENU_ITEM_ENABLED | MENU_ITEM_CHECKED)}}},
                       {"Edit", {{"Cut"}, {"Copy"}}},
                       {"Help", {}}});
    edit_ = file_ + 1;
    help_ = file_ + 2;
    before_ = read_page(0);
  }

  static Script open_file() { return Script().move(20, 10).press().release(); }

  // The page at every sleep while title `t` is open, keyed by the row highlighted then (the
  // last page seen for each row).
  void watch_rows(std::int32_t t) {
    watch_while([t] { return B[t].STATE == STATE_CLICKED; },
                [this] { rows_seen_[ACTIVE_CTRL.MENU_SELECT + 1] = read_page(0); });
  }
  const Page& seen_with(std::int32_t row) const { return rows_seen_.at(row + 1); }

  std::int32_t file_ = 0, edit_ = 0, help_ = 0;
  Page before_;
  std::vector<Page> rows_seen_ = std::vector<Page>(17);
};

TEST_F(MenuTrackingTest, TheBarFollowsTheRowsAGreyRowRefusesAndAnEnabledRowIsPicked) {
  watch_rows(file_);
  const auto reports = run_program(open_file()
                                       .move(20, 40)
                                       .move(20, 60)
                                       .press()  // "Gone" is grey: the menu stays open
                                       .release()
                                       .move(20, 75)
                                       .press()
                                       .release());
  const auto picks = reports_of(reports, POLL_PULLDOWNMENU);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].active_menu, file_);
  EXPECT_EQ(picks[0].menu_select, 2);
  EXPECT_EQ(first_difference(picks[0].page, before_), "");
  EXPECT_EQ(B[file_].STATE, STATE_ENABLED);

  // The bar of row k covers x 9-50 and rows 30 + 19k to 48 + 19k, XOR-drawn over the picture.
  const std::uint32_t white_under_bar = kWhite ^ kBar, ink_under_bar = kBlack ^ kBar;
  const Page& row0 = seen_with(0);
  ASSERT_FALSE(row0.empty());
  EXPECT_EQ(at(row0, 10, 30), white_under_bar);
  EXPECT_EQ(at(row0, 50, 48), white_under_bar);
  EXPECT_EQ(at(row0, 20, 35), ink_under_bar);  // "Open" under the bar
  EXPECT_EQ(at(row0, 51, 40), kWhite);
  EXPECT_EQ(at(row0, 10, 29), kWhite);
  EXPECT_EQ(at(row0, 10, 49), kWhite);
  const Page& row1 = seen_with(1);
  ASSERT_FALSE(row1.empty());
  EXPECT_EQ(at(row1, 10, 30), kWhite);  // moved: the old bar is gone
  EXPECT_EQ(at(row1, 10, 49), white_under_bar);
  EXPECT_EQ(at(row1, 20, 54), 0xFFBEBEBEu ^ kBar);  // the grey text of "Gone"
  const Page& row2 = seen_with(2);
  ASSERT_FALSE(row2.empty());
  EXPECT_EQ(at(row2, 9, 79), ink_under_bar);  // the check mark's corner, cell (3, 8)
}

TEST_F(MenuTrackingTest, APressOutsideClosesTheMenuAndStaysQueuedForThePump) {
  const std::int32_t go = add(button(150, 100, 250, 140, "Go"));
  B[go].STATE = STATE_ENABLED;
  B[go].DRAW_CONTROL(nullptr);
  before_ = read_page(0);
  watch_rows(file_);
  const auto reports =
      run_program(open_file().move(20, 40).move(200, 120).wait(0.1).press().release(), false);
  const auto picks = reports_of(reports, POLL_PULLDOWNMENU);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].active_menu, file_);
  EXPECT_EQ(picks[0].menu_select, -1);
  EXPECT_EQ(first_difference(picks[0].page, before_), "");
  // Off the rows the bar went away.
  EXPECT_EQ(at(seen_with(-1), 10, 31), kWhite);
  // The press that closed the menu, and its release, reached the button afterwards.
  EXPECT_EQ(codes(reports), (std::vector<std::int32_t>{POLL_PULLDOWNMENU, POLL_CMDBUTTON_DOWN,
                                                       POLL_CMDBUTTON_UP}));
}

TEST_F(MenuTrackingTest, PressingAnotherTitleSwitchesToItsMenu) {
  bool file_closed_while_edit_open = true;
  watch_while([this] { return B[edit_].STATE == STATE_CLICKED; },
              [&, this] { file_closed_while_edit_open &= B[file_].STATE == STATE_ENABLED; });
  const auto reports =
      run_program(open_file().move(20, 40).move(60, 10).press().release().move(60, 60).press().release());
  const auto picks = reports_of(reports, POLL_PULLDOWNMENU);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].active_menu, edit_);
  EXPECT_EQ(picks[0].menu_select, 1);
  EXPECT_TRUE(file_closed_while_edit_open);
  EXPECT_EQ(first_difference(picks[0].page, before_), "");
  EXPECT_EQ(B[edit_].STATE, STATE_ENABLED);
}

TEST_F(MenuTrackingTest, PressingTheOpenTitleAgainOpensItAgain) {
  const auto reports =
      run_program(open_file().move(20, 40).move(20, 10).press().release().move(20, 40).press().release());
  const auto picks = reports_of(reports, POLL_PULLDOWNMENU);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].active_menu, file_);
  EXPECT_EQ(picks[0].menu_select, 0);
}

TEST_F(MenuTrackingTest, ATitleWithoutItemsIsACommand) {
  const auto reports = run_program(Script().move(100, 10).press().release());
  const auto picks = reports_of(reports, POLL_PULLDOWNMENU);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].active_menu, help_);
  EXPECT_EQ(picks[0].menu_select, 0);
  EXPECT_EQ(first_difference(picks[0].page, before_), "");
  EXPECT_EQ(IMAGE_MENUSAVE, nullptr);  // no drop-down was shown
}

TEST_F(MenuTrackingTest, WherePressesLandAroundTheRows) {
  // Edit's picture: body x 45-93, y 23-76; rows over x 46-86, y 24-66.
  const struct {
    int x, y;
    std::int32_t want;
  } cases[] = {
      {50, 24, 0},  {50, 29, 0},  {50, 48, 0},  {50, 49, 1},   {50, 66, 1},
      {50, 67, -1},  // below the last row's band, on the body
      {46, 40, 0},  {45, 40, -1},  // the frame
      {86, 40, 0},  {87, 40, -1},  // the body's rightmost 7 columns
      {95, 40, -1},                // the shadow
  };
  for (const auto& c : cases) {
    CLEAR_ALL();
    const auto reports = run_program(Script().move(60, 10).press().release().move(c.x, c.y).press().release());
    const auto picks = reports_of(reports, POLL_PULLDOWNMENU);
    ASSERT_EQ(picks.size(), 1u) << c.x << ", " << c.y;
    EXPECT_EQ(picks[0].menu_select, c.want) << c.x << ", " << c.y;
    EXPECT_EQ(first_difference(picks[0].page, before_), "") << c.x << ", " << c.y;
  }
}

TEST_F(MenuTrackingTest, AToggledCheckMarkShowsAtTheNextOpening) {
  // The page at every sleep while File is open with no row highlighted.
  Page last_plain;
  watch_while([this] { return B[file_].STATE == STATE_CLICKED && ACTIVE_CTRL.MENU_SELECT == -1; },
              [&] { last_plain = read_page(0); });
  script(open_file().move(200, 200).wait(0.1).move(20, 75).press().release());
  ASSERT_TRUE(poll_until(POLL_PULLDOWNMENU));
  ASSERT_EQ(ACTIVE_CTRL.MENU_SELECT, 2);
  ASSERT_FALSE(last_plain.empty());
  EXPECT_EQ(at(last_plain, 9, 79), kBlack);  // cell (3, 8) of "Mark": the check mark

  // As a program's handler does: flip the mark and open the menu again at once.
  B[file_].SUB_MENU_STATE[2] ^= MENU_ITEM_CHECKED;
  B[file_].STATE = STATE_CLICKED;
  last_plain.clear();
  script(Script().move(200, 200).wait(0.1).press().release());
  MENU_PROCESS();
  EXPECT_EQ(ACTIVE_CTRL.MENU_SELECT, -1);
  ASSERT_FALSE(last_plain.empty());
  EXPECT_EQ(at(last_plain, 9, 79), kWhite);
  EXPECT_EQ(at(last_plain, 20, 71), kBlack);  // "Mark" itself is still there
}

TEST_F(MenuTrackingTest, SixteenItemsOpenAndMoreOrFewerThanNoneAreRefused) {
  std::vector<Item> sixteen(16, Item{"Item"});
  set_items(file_, sixteen);
  bool opened = false;
  watch_while([this] { return B[file_].STATE == STATE_CLICKED; }, [&] { opened = true; });
  const auto reports = run_program(open_file().move(200, 10).press().release());
  EXPECT_TRUE(opened);
  ASSERT_EQ(reports_of(reports, POLL_PULLDOWNMENU).size(), 1u);

  const struct {
    std::int32_t items, title;
    const char* prompt;
  } refused[] = {
      {17, file_, "Error! Too many items in submenu"},
      {-1, file_, "Error! Illegal number of items in submenu: -1"},
      {2, -1, "Error! Illegal menu index: -1"},
  };
  for (const auto& r : refused) {
    watch_message_boxes();
    B[file_].SUB_MENU_NUM = r.items;
    B[file_].STATE = STATE_CLICKED;
    ACTIVE_CTRL.ACTIVE_MENU = r.title;
    script(Script().wait(0.2).key(popup_test::kEnter));
    MENU_PROCESS();
    EXPECT_TRUE(showed_message(r.prompt, "Menu_Process Error")) << r.prompt;
  }
}

TEST_F(MenuTrackingTest, ADropDownPastTheWindowsEdgesIsShownClippedAndGivenBack) {
  // A wide first title pushes "Edge" to x 255; its 12 items of 98 pixels make a drop-down
  // 124 x 249 at (255, 23), past the right and the bottom edge of the 320 x 240 window.
  NUM_CTRL_TOTAL = 0;
  DYSMIN = 1;
  const std::int32_t first =
      make_menu({{std::string(34, 'A'), {}}, {"Edge", std::vector<Item>(12, Item{"Preferences..."})}});
  const std::int32_t edge = first + 1;
  ASSERT_EQ(B[edge].X1, 255);
  before_ = read_page(0);
  Page open_page;
  watch_while([edge] { return B[edge].STATE == STATE_CLICKED && ACTIVE_CTRL.MENU_SELECT == 5; },
              [&] { open_page = read_page(0); });
  const auto reports = run_program(Script().move(270, 10).press().release().move(300, 130).press().release());
  const auto picks = reports_of(reports, POLL_PULLDOWNMENU);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].active_menu, edge);
  EXPECT_EQ(picks[0].menu_select, 5);
  EXPECT_EQ(first_difference(picks[0].page, before_), "");
  // While open, the body reached the window's right edge and the bar of row 5 (y 125-143)
  // ran to it.
  ASSERT_FALSE(open_page.empty());
  EXPECT_EQ(at(open_page, 319, 200), kWhite);
  EXPECT_EQ(at(open_page, 319, 126), kWhite ^ kBar);
}

}  // namespace
}  // namespace menu_test
