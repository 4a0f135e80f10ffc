// The looks of command buttons, menu titles, check boxes and labels, pixel by pixel from the
// drawing rules, and the sunken 3-D box. The fixture font's letters are solid blocks 5 wide and
// 10 high on a 6-pixel pitch, so a caption's ink and background box are known exactly.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/gfx/draw.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;
constexpr std::uint32_t kColor = 0xFFDCDCFFu, kDark = 0xFF42424Cu, kLight = 0xFF848499u,
                        kInactive = 0xFFBBBBD9u;

struct Expect {
  int x, y;
  std::uint32_t color;
};

class ControlLookTest : public ToolkitTest {
 protected:
  void expect_pixels(std::initializer_list<Expect> list) {
    for (const Expect& e : list) {
      EXPECT_EQ(pixel(e.x, e.y), e.color) << "at (" << e.x << ", " << e.y << ")" << std::hex
                                          << " got " << pixel(e.x, e.y);
    }
  }
  void repaint() { platform::gfx::fill_box(nullptr, 0, 0, 319, 239, COLOR_MENUBAR); }
};

// A button (10, 10)-(110, 40) captioned "OK" (12 x 10): caption at ((10 + 110 - 1 - 12) \ 2,
// (10 + 40 - 1 - 10) \ 2) = (53, 19), its box reaching (65, 29).
TEST_F(ControlLookTest, CommandButtonStates) {
  const std::int32_t i = add(button(10, 10, 110, 40, "OK"));
  struct Case {
    std::int32_t state;
    std::vector<Expect> pixels;
  };
  const Case cases[] = {
      {STATE_DISABLED,
       {{10, 10, kWhite}, {110, 10, kDark}, {10, 40, kDark}, {109, 39, kLight}, {109, 11, kLight},
        {11, 11, kInactive}, {108, 38, kInactive}, {53, 19, kBlack}, {58, 19, kInactive}}},
      {STATE_ENABLED,
       {{10, 10, kWhite}, {109, 10, kWhite}, {110, 40, kDark}, {109, 39, kLight}, {11, 11, kColor},
        {53, 19, kBlack}, {57, 28, kBlack}, {58, 19, kColor}, {13, 13, kColor}}},
      {STATE_FOCUS,
       {{10, 10, kBlack}, {110, 40, kBlack}, {11, 11, kWhite}, {109, 39, kDark}, {108, 38, kLight},
        {12, 12, kColor}, {107, 37, kColor}, {13, 13, kBlack}, {14, 13, kBlack}, {15, 13, kColor},
        {17, 13, kBlack}, {53, 19, kBlack}}},
      {STATE_CLICKED,
       {{10, 10, kBlack}, {110, 40, kBlack}, {11, 11, kLight}, {109, 39, kLight}, {12, 12, kColor},
        {108, 38, kColor}, {13, 13, kBlack}, {15, 13, kColor}, {53, 19, kBlack}}},
      {3, {{10, 10, COLOR_MENUBAR}, {53, 19, COLOR_MENUBAR}, {110, 40, COLOR_MENUBAR}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "STATE " << c.state);
    repaint();
    B[i].STATE = c.state;
    EXPECT_EQ(B[i].DRAW_CONTROL(nullptr), -1);
    for (const Expect& e : c.pixels) {
      EXPECT_EQ(pixel(e.x, e.y), e.color) << "at (" << e.x << ", " << e.y << ")";
    }
  }
}

TEST_F(ControlLookTest, FocusOutlineIsDrawnAfterTheCaptionOnHoverAndBeforeItWhenPressed) {
  // Button (0, 0)-(100, 16): the caption's box (43, 2)-(55, 12) crosses the outline's top row 3.
  // Column 48 is the gap between "O" and "K"; the dash pattern is on there.
  const std::int32_t i = add(button(0, 0, 100, 16, "OK"));
  B[i].STATE = STATE_FOCUS;
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(pixel(48, 3), kBlack);
  B[i].STATE = STATE_CLICKED;
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(pixel(48, 3), kColor);
}

TEST_F(ControlLookTest, CaptionIsCentredWithTruncatingDivision) {
  // A 40 x 15 caption in (0, 0)-(100, 30) starts at (29, 7).
  write_block_font(dir_ / "Wide.gy", BlockFont{15, 8, 8});
  ASSERT_EQ(LOAD_GLYVEN((dir_ / "Wide.gy").string(), MYFONT.BUTTON_INDX), 0);
  B[add(button(0, 0, 100, 30, "Hello"))].DRAW_CONTROL(nullptr);
  expect_pixels({{29, 7, kBlack}, {28, 7, kColor}, {29, 6, kColor}, {68, 21, kBlack}});
}

// A title (5, 0)-(40, 19) captioned "File" in the menu font (28 x 12): caption at (8, 3).
TEST_F(ControlLookTest, MenuTitleStates) {
  CONTROL t;
  t.CTRL_TYPE = CTRL_PULLDOWNMENU;
  t.X1 = 5, t.X2 = 40, t.Y2 = 19;
  t.LABEL = "File";
  const std::int32_t i = add(t);
  struct Case {
    std::int32_t state;
    std::uint32_t body, text;
  };
  for (const Case& c : {Case{-1, COLOR_MENUINACTIVE, COLOR_MENUTXTINACTIVE}, Case{0, COLOR_MENUBAR, COLOR_MENUTXT},
                        Case{1, COLOR_MENUACTIVEBCKGND, COLOR_MENU_FOCUS_TXT}}) {
    B[i].STATE = c.state;
    B[i].DRAW_CONTROL(nullptr);
    SCOPED_TRACE(c.state);
    expect_pixels({{5, 0, c.body}, {40, 19, c.body}, {7, 3, c.body}, {8, 3, c.text}, {13, 14, c.text},
                   {14, 3, c.body}});
  }
}

TEST_F(ControlLookTest, PressedMenuTitleShowsItsDropDownOverTheSavedScreen) {
  CONTROL t;
  t.CTRL_TYPE = CTRL_PULLDOWNMENU;
  t.X1 = 5, t.X2 = 40, t.Y2 = 19;
  t.STATE = STATE_CLICKED;
  t.MENU_IMAGE = platform::gfx::image_create(120, 80, 0xFFFF0000u);
  const std::int32_t i = add(t);
  platform::gfx::set_pixel(nullptr, 5, 23, 0xFF00FF00u);
  platform::gfx::set_pixel(nullptr, 125, 103, 0xFF0000FFu);
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_NE(IMAGE_MENUSAVE, nullptr);
  EXPECT_EQ(IMAGE_MENUSAVE->WIDTH, 121u);
  EXPECT_EQ(IMAGE_MENUSAVE->HEIGHT, 81u);
  EXPECT_EQ(platform::gfx::image_pixels(IMAGE_MENUSAVE)[0], 0xFF00FF00u);
  EXPECT_EQ(platform::gfx::image_row(IMAGE_MENUSAVE, 80)[120], 0xFF0000FFu);
  expect_pixels({{5, 23, 0xFFFF0000u}, {124, 102, 0xFFFF0000u}, {125, 103, 0xFF0000FFu}});

  // At the screen's right edge the part that is on the screen is saved, and nothing fails.
  B[i].X1 = 300, B[i].X2 = 319;
  platform::gfx::set_pixel(nullptr, 319, 23, 0xFF00FF00u);
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_TRUE(failures_.empty());
  EXPECT_EQ(platform::gfx::image_pixels(IMAGE_MENUSAVE)[19], 0xFF00FF00u);
  EXPECT_EQ(pixel(319, 23), 0xFFFF0000u);
  // A title whose drop-down was never rendered shows only itself.
  platform::gfx::image_destroy(B[i].MENU_IMAGE);
  B[i].MENU_IMAGE = nullptr;
  EXPECT_EQ(B[i].DRAW_CONTROL(nullptr), -1);
  EXPECT_TRUE(failures_.empty());
}

// A check box (10, 50)-(110, 70) captioned "Go" (LABEL_LEN 12): its square is 10 (the label
// font's height) at y 50 + (20 - 10) \ 2 = 55; at x 15 for "L", else at 110 - 5 - 10 = 95.
TEST_F(ControlLookTest, CheckBoxSquareCrossAndCaption) {
  CONTROL c;
  c.CTRL_TYPE = CTRL_CHECKBOX;
  c.X1 = 10, c.X2 = 110, c.Y1 = 50, c.Y2 = 70;
  c.COLOR = kColor;
  c.LABEL = "Go";
  c.LABEL_LEN = 12;
  const std::int32_t i = add(c);
  struct Case {
    const char* side;
    std::int32_t state;
    std::int8_t checked;
    std::int32_t label_len;
    std::vector<Expect> pixels;
  };
  const Case cases[] = {
      {"L", 0, 0, 12, {{15, 55, 0xFFACA899u}, {20, 60, COLOR_FG}, {30, 55, kBlack}, {35, 55, kColor}, {11, 51, kColor}}},
      {"L", 0, 1, 12, {{20, 60, kBlack}, {17, 57, kBlack}, {23, 57, kBlack}, {17, 63, kBlack}}},
      {"l", 0, 1, 12, {{95, 55, 0xFFACA899u}, {100, 60, kBlack}, {78, 55, kBlack}, {77, 55, kColor}, {15, 55, kColor}}},
      {"R", 1, 0, 12, {{11, 51, kBlack}, {78, 55, kBlack}}},
      {"L", -1, 1, 12, {{12, 52, kInactive}, {35, 55, kInactive}, {30, 55, kBlack}, {20, 60, kBlack}}},
      {"L", 2, 0, 0, {{30, 55, kColor}, {11, 51, kColor}}},
      {"L", STATE_HIDDEN, 1, 12, {{20, 60, COLOR_MENUBAR}, {30, 55, COLOR_MENUBAR}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.side << " state " << k.state << " checked " << int(k.checked));
    repaint();
    B[i].TXTSTR = k.side;
    B[i].STATE = k.state;
    B[i].CHECKSTATE = k.checked;
    B[i].LABEL_LEN = k.label_len;
    B[i].DRAW_CONTROL(nullptr);
    for (const Expect& e : k.pixels) EXPECT_EQ(pixel(e.x, e.y), e.color) << "at (" << e.x << ", " << e.y << ")";
  }
}

TEST_F(ControlLookTest, LabelCaptionIsCutAtTheLabelsEdges) {
  // "ABCDEFGH" is 48 wide in a label 31 wide: it starts at (10 + 40 - 1 - 48) \ 2 = 0.
  CONTROL l;
  l.CTRL_TYPE = CTRL_LABEL;
  l.X1 = 10, l.X2 = 40, l.Y1 = 80, l.Y2 = 95;
  l.COLOR = 0xFF00FF00u;
  l.LABEL = "ABCDEFGH";
  B[add(l)].DRAW_CONTROL(nullptr);
  expect_pixels({{9, 85, COLOR_MENUBAR}, {10, 85, kBlack}, {11, 85, 0xFF00FF00u}, {12, 85, kBlack},
                 {40, 85, kBlack}, {41, 85, COLOR_MENUBAR}, {20, 81, 0xFF00FF00u}, {20, 82, kBlack}});
  EXPECT_EQ(FONT.USEVIEWPORT(), 0);
}

TEST_F(ControlLookTest, Box3dIsSunken) {
  BOX_3D(10, 10, 4, 4, 0xFF0000FFu, nullptr);
  // a ACA899, i 716F64, s F1EFE2, w white, c the body
  const char* rows[] = {"aaaaw", "aiisw", "aicsw", "asssw", "wwwww"};
  const std::map<char, std::uint32_t> colors = {{'a', 0xFFACA899u}, {'i', 0xFF716F64u},
                                                {'s', 0xFFF1EFE2u}, {'w', kWhite}, {'c', 0xFF0000FFu}};
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(pixel(10 + x, 10 + y), colors.at(rows[y][x])) << "at (" << 10 + x << ", " << 10 + y << ")";
    }
  }
  EXPECT_EQ(pixel(15, 12), COLOR_MENUBAR);
  EXPECT_EQ(pixel(12, 15), COLOR_MENUBAR);
  // Into an image as well.
  IMAGE* image = platform::gfx::image_create(8, 8, 0xFF000000u);
  BOX_3D(1, 1, 4, 4, 0xFF0000FFu, image);
  EXPECT_EQ(platform::gfx::image_row(image, 3)[3], 0xFF0000FFu);
  EXPECT_EQ(platform::gfx::image_row(image, 5)[5], kWhite);
  platform::gfx::image_destroy(image);
}

}  // namespace
}  // namespace vantix_test
