// The menu bar and the picture of a pull-down menu: title layout, the bar's rows, the
// drop-down's shadow, body, frame, item texts and symbols, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "menu_fixture.hpp"

namespace menu_test {
namespace {

using MenuBarTest = MenuTest;

TEST_F(MenuBarTest, TitlesSitSideBySideAndTheWorkAreaMovesBelowTheBar) {
  const std::int32_t first = make_menu({{"File", {}}, {"Samples", {}}, {"Help", {}}});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(NUM_CTRL_TOTAL, 3);
  EXPECT_EQ(DYSMIN, 23);
  const struct {
    const char* label;
    int x1, x2;
  } want[] = {{"File", 5, 5 + 28 + 12}, {"Samples", 45, 45 + 49 + 12}, {"Help", 106, 106 + 28 + 12}};
  for (int i = 0; i < 3; ++i) {
    const CONTROL& t = B[first + i];
    EXPECT_EQ(t.CTRL_TYPE, CTRL_PULLDOWNMENU) << i;
    EXPECT_EQ(t.LABEL, want[i].label) << i;
    EXPECT_EQ(t.X1, want[i].x1) << i;
    EXPECT_EQ(t.X2, want[i].x2) << i;
    EXPECT_EQ(t.LABEL_LEN, width_of(want[i].label)) << i;
    EXPECT_EQ(t.Y1, 0) << i;
    EXPECT_EQ(t.Y2, 19) << i;
    EXPECT_EQ(t.STATE, STATE_ENABLED) << i;
    EXPECT_EQ(t.LABEL_FONTSIZE, 16) << i;
  }
  // The three lines under the bar, from DXSMIN to the window's edge.
  for (int x : {1, 160, 319}) {
    EXPECT_EQ(pixel(x, 20), kWhite) << x;
    EXPECT_EQ(pixel(x, 21), 0xFFACA899u) << x;
    EXPECT_EQ(pixel(x, 22), kWhite) << x;
  }
  EXPECT_EQ(pixel(0, 21), COLOR_MENUBAR);
  // The work-area copy matches the smaller work area.
  ASSERT_NE(IMAGE_BUFFER, nullptr);
  EXPECT_EQ(IMAGE_BUFFER->WIDTH, static_cast<std::uint32_t>(DXSMAX - DXSMIN + 1));
  EXPECT_EQ(IMAGE_BUFFER->HEIGHT, static_cast<std::uint32_t>(DYSMAX - 23 + 1));
}

TEST_F(MenuBarTest, MoreTitlesThanTheTitleTableHoldsAreRefused) {
  watch_message_boxes();
  script(Script().wait(0.2).key(popup_test::kEnter));
  std::int32_t first = 77;
  CREATE_MENU(12, first);
  EXPECT_TRUE(showed_message("Error! Too many menu titles: 12", "Create_Menu Error"));
  EXPECT_EQ(first, 77);
  EXPECT_EQ(NUM_CTRL_TOTAL, 0);
  EXPECT_EQ(DYSMIN, 1);
}

TEST_F(MenuBarTest, TitlesThatWouldNotFitInTheControlTableAreRefused) {
  watch_message_boxes();
  script(Script().wait(0.2).key(popup_test::kEnter));
  NUM_CTRL_TOTAL = B.size() - 5;  // room for the message box's own controls, not for 6 titles
  std::int32_t first = 77;
  CREATE_MENU(6, first);
  EXPECT_TRUE(showed_message("Error! No room in the control table", "Create_Menu Error"));
  EXPECT_EQ(NUM_CTRL_TOTAL, B.size() - 5);
  EXPECT_EQ(first, 77);
}

// A title at x 5 with one item per case; its picture is read straight from MENU_IMAGE.
class MenuImageTest : public MenuTest {
 protected:
  const IMAGE* render(const std::vector<Item>& items) {
    title_ = make_menu({{"File", items}});
    UPDATE_MENU(title_);
    return B[title_].MENU_IMAGE;
  }
  // The 10 x 10 symbol cell of item i as rows of '#' (ink of `ink`), '.' (white) and '?'.
  static std::array<std::string, 10> cell(const IMAGE* image, int item, std::uint32_t ink) {
    std::array<std::string, 10> rows;
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        const std::uint32_t p = image_pixel(image, 1 + x, 10 + 19 * item + y);
        rows[y] += p == ink ? '#' : p == kWhite ? '.' : '?';
      }
    }
    return rows;
  }
  std::int32_t title_ = 0;
};

TEST_F(MenuImageTest, ShadowBodyAndFrameLieOverTheScreenAsItWas) {
  // Items 28 and 42 pixels wide: the picture is 42 + 26 wide and 2 x 19 + 21 high.
  const IMAGE* image = render({{"Open"}, {"Recent"}});
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->WIDTH, 68u);
  EXPECT_EQ(image->HEIGHT, 59u);
  EXPECT_EQ(MENUROWHEIGHT, 19);
  const std::uint32_t screen = pixel(5 + 67, 23 + 2);  // what lies under the top-right corner
  const struct {
    int x, y;
    std::uint32_t want;
  } probes[] = {
      {67, 2, screen},        {2, 58, screen},       // the L's corners show the screen
      {67, 5, 0xFFAAAAAAu},   {5, 58, 0xFFAAAAAAu},  // shadow
      {66, 57, 0xFFAAAAAAu},  {62, 53, 0xFF404040u},  // shadow beside the frame's corner
      {0, 0, 0xFF404040u},    {62, 0, 0xFF404040u},  {0, 53, 0xFF404040u},
      {1, 1, kWhite},         {61, 52, kWhite},      {14, 20, kWhite},
      {15, 10, kBlack},       {15 + 5, 10 + 11, kBlack}, {15 + 6, 10, kWhite},  // "O" of item 0
      {15 + 40, 29 + 11, kBlack}, {15 + 41, 29, kWhite},                         // "t" of item 1
  };
  for (const auto& p : probes) {
    EXPECT_EQ(image_pixel(image, p.x, p.y), p.want) << "(" << p.x << ", " << p.y << ")";
  }
}

TEST_F(MenuImageTest, EachSymbolBitDrawsItsLinesInTheCell) {
  using Rows = std::array<std::string, 10>;
  const struct {
    std::int8_t bit;
    Rows want;
  } cases[] = {
      {MENU_ITEM_CHECKED,
       {"..........", "..........", ".........#", "........#.", ".......#..", ".#....#...",
        "..#..#....", "..#.#.....", "...#......", ".........."}},
      {MENU_ITEM_UP_ARROW,
       {".....#....", "....###...", "...#.#.#..", "..#..#..#.", ".....#....", ".....#....",
        ".....#....", ".....#....", ".....#....", ".....#...."}},
      {MENU_ITEM_DOWN_ARROW,
       {".....#....", ".....#....", ".....#....", ".....#....", ".....#....", ".....#....",
        ".....#....", "..#..#..#.", "...#.#.#..", "....###..."}},
      {MENU_ITEM_RIGHT_ARROW,
       {"..........", "..........", ".......#..", "........#.", ".........#", ".#########",
        ".........#", "........#.", ".......#..", ".........."}},
      {MENU_ITEM_LEFT_ARROW,
       {"..........", "..........", "....#.....", "...#......", "..#.......", ".#########",
        "..#.......", "...#......", "....#.....", ".........."}},
      {MENU_ITEM_CROSS,
       {"..........", ".#.......#", "..#.....#.", "...#...#..", "....#.#...", ".....#....",
        "....#.#...", "...#...#..", "..#.....#.", ".#.......#"}},
  };
  std::vector<Item> items;
  for (const auto& c : cases) items.push_back({"Item", static_cast<std::int8_t>(MENU_ITEM_ENABLED | c.bit)});
  const IMAGE* image = render(items);
  ASSERT_NE(image, nullptr);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cell(image, static_cast<int>(i), kBlack), cases[i].want) << "bit " << int{cases[i].bit};
  }
}

TEST_F(MenuImageTest, SymbolsShareTheirCellAndAGreyItemIsGreyThroughout) {
  const IMAGE* image =
      render({{"Both", static_cast<std::int8_t>(MENU_ITEM_ENABLED | MENU_ITEM_CHECKED | MENU_ITEM_CROSS)},
              {"Grey", MENU_ITEM_CROSS}});
  ASSERT_NE(image, nullptr);
  const std::array<std::string, 10> both = {"..........", ".#.......#", "..#.....##", "...#...##.",
                                            "....#.##..", ".#...##...", "..#.###...", "..###..#..",
                                            "..##....#.", ".#.......#"};
  EXPECT_EQ(cell(image, 0, kBlack), both);
  const std::uint32_t grey = 0xFFBEBEBEu;
  EXPECT_EQ(cell(image, 1, grey)[5], ".....#....");
  EXPECT_EQ(image_pixel(image, 15, 29), grey);  // the grey item's text
}

TEST_F(MenuImageTest, TheMenuFontSizeSetsTheRowsAndTheArrowheads) {
  MENUFONT_SIZE = 20;  // rows of 25 pixels, arrowheads 5 to each side
  const IMAGE* image = render({{"One"}, {"Up", MENU_ITEM_ENABLED | MENU_ITEM_UP_ARROW}});
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(MENUROWHEIGHT, 25);
  EXPECT_EQ(image->HEIGHT, 2u * 25 + 21);
  EXPECT_EQ(image_pixel(image, 15, 35), kBlack);  // the second item's text at 10 + 25
  EXPECT_EQ(image_pixel(image, 1 + 0, 35 + 3), kBlack);  // the left arrowhead reaches x 0
}

TEST_F(MenuImageTest, ATitleWithoutItemsHasNoPicture) {
  EXPECT_EQ(render({}), nullptr);
  EXPECT_EQ(MENUROWHEIGHT, 0);
}

TEST_F(MenuImageTest, MoreItemsThanTheArraysHoldAreRefused) {
  watch_message_boxes();
  title_ = make_menu({{"File", {}}});
  B[title_].SUB_MENU_NUM = 18;
  script(Script().wait(0.2).key(popup_test::kEnter));
  UPDATE_MENU(title_);
  EXPECT_TRUE(showed_message("Error! Illegal number of items in submenu: 18", "Update_Menu Error"));
  EXPECT_EQ(B[title_].MENU_IMAGE, nullptr);
}

}  // namespace
}  // namespace menu_test
