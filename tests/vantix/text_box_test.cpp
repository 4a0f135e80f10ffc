// Simple text boxes and text boxes with caret on screen: the word wrap, one-line and multi-line
// boxes with their bar, side captions, the selection and the caret spacing table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/input/timing.hpp"
#include "toolkit_fixture.hpp"

namespace {

namespace gfx = platform::gfx;

constexpr std::uint32_t kBackground = 0xFF203040u;
constexpr std::uint32_t kInk = 0xFF000000u;
// Slot 6 gets a 15-pixel block font (advance 6, ink 5); slot 7 keeps the 10-pixel one.
constexpr vantix_test::BlockFont kBoxFont{15, 6, 5};

class TextBoxTest : public vantix_test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    vantix_test::write_block_font(dir_ / "box15.gy", kBoxFont);
    LOAD_GLYVEN("box15.gy", MYFONT.TXTBOX_INDX);
    gfx::fill_box(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kBackground);
  }

  void TearDown() override {
    for (const platform::Failure& f : failures_) ADD_FAILURE() << platform::describe(f);
    ToolkitTest::TearDown();
  }

  static CONTROL text_box(int x1, int y1, int x2, int y2, const std::string& text) {
    CONTROL c;
    c.CTRL_TYPE = CTRL_TXTBOX;
    c.X1 = x1;
    c.X2 = x2;
    c.Y1 = y1;
    c.Y2 = y2;
    c.TXTSTR = text;
    return c;
  }

  // The x of each ink run in row y from x1 to x2, with its length: one block glyph per run.
  struct Run {
    int x, length;
    bool operator==(const Run&) const = default;
  };
  static std::vector<Run> runs(int y, int x1, int x2, std::uint32_t ink = kInk) {
    std::vector<Run> out;
    for (int x = x1; x <= x2; ++x) {
      if (pixel(x, y) != ink) continue;
      if (!out.empty() && out.back().x + out.back().length == x) {
        ++out.back().length;
      } else {
        out.push_back({x, 1});
      }
    }
    return out;
  }
  // Characters shown in row y: ink runs of glyphs 5 wide, 6 apart.
  static int glyphs(int y, int x1, int x2) {
    int n = 0;
    for (const Run& r : runs(y, x1, x2)) n += (r.length + 1) / 6;
    return n;
  }
  // Rows from y1 to y2 of column x that hold ink.
  static std::vector<int> ink_rows(int x, int y1, int y2) {
    std::vector<int> rows;
    for (int y = y1; y <= y2; ++y) {
      if (pixel(x, y) == kInk) rows.push_back(y);
    }
    return rows;
  }
};

std::string lines_of(std::int32_t count) {
  std::string s;
  for (std::int32_t i = 0; i < count; ++i) s += "[" + TXT_SUBSTR[i] + "]";
  return s;
}

TEST_F(TextBoxTest, ParseTextWrapsAtSpaces) {
  const struct {
    const char* text;
    std::int32_t tlen;
    std::int32_t lines;
    const char* shown;
  } cases[] = {
      // "one two " + "three" is 13 characters (78 pixels), wider than 50.
      {"one two three", 50, 2, "[one two ][three ]"},
      // A word wider than the line stands alone; as the first word it leaves line 0 empty.
      {"abcdefghij k", 30, 3, "[][abcdefghij ][k ]"},
      {"a  b", 100, 1, "[a  b ]"},  // two spaces make an empty word
      {"", 100, 1, "[ ]"},
      {"trailing ", 100, 1, "[trailing ]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PARSE_TEXT(c.text, c.tlen), c.lines);
    EXPECT_EQ(lines_of(c.lines), c.shown);
    EXPECT_EQ(FONT.FONTINDEX(), MYFONT.TXTBOX_INDX);
  }
}

TEST_F(TextBoxTest, ParseTextKeepsThirteenLinesAndClearsThemFirst) {
  std::string words;
  for (int i = 1; i <= 40; ++i) words += (i > 1 ? " w" : "w") + std::to_string(100 + i).substr(1);
  // Two 3-letter words per 42-pixel line: 20 lines, cut to 13, the 13th holding one word.
  ASSERT_EQ(PARSE_TEXT(words, 42), 13);
  EXPECT_EQ(TXT_SUBSTR[0], "w01 w02 ");
  EXPECT_EQ(TXT_SUBSTR[11], "w23 w24 ");
  EXPECT_EQ(TXT_SUBSTR[12], "w25 ");
  EXPECT_EQ(PARSE_TEXT("aaaaaa bbbbbb cccccc", 42), 3);
  for (int i = 3; i <= 12; ++i) EXPECT_EQ(TXT_SUBSTR[i], "") << i;
}

TEST_F(TextBoxTest, MultiLineBoxCentresItsLines) {
  // H 70, BOARDER 5, 15-pixel font: MAX_LINE 4, DELTA (70 - 60) \ 2 + 1 = 6.
  // Wrap width 56 - 2 x 5 - 10 = 36: one word per line.
  CONTROL c = text_box(20, 30, 76, 100, "aaaa bbbb cccc dddd");
  c.V_SCROLL_ENABLE = 1;
  c.LABEL_LEN = 0;  // caption "", so the text starts at XL + BOARDER
  const std::int32_t i = add(c);
  B[i].DRAW_CONTROL(nullptr);
  std::vector<int> expected;
  for (int top : {36, 51, 66, 81}) {
    for (int y = top; y < top + 15; ++y) expected.push_back(y);
  }
  EXPECT_EQ(ink_rows(25, 31, 99), expected);
  EXPECT_EQ(NUM_CTRL_TOTAL, 1);  // four lines fit: no bar
  EXPECT_EQ(pixel(20, 30), kInk);  // the outline
  EXPECT_EQ(pixel(21, 31), COLOR_BOX_ENABLED);
}

TEST_F(TextBoxTest, MultiLineBoxScrollsItsLinesWithItsBar) {
  // Six lines of 6, 5, 4, 6, 5 and 4 characters in a box that fits four.
  CONTROL c = text_box(20, 30, 76, 100, "aaaaaa bbbbb cccc dddddd eeeee ffff");
  c.V_SCROLL_ENABLE = 1;
  c.LABEL_LEN = 0;
  const std::int32_t i = add(c);
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(NUM_CTRL_TOTAL, 2);
  const CONTROL& bar = B[1];
  EXPECT_EQ(bar.CTRL_TYPE, CTRL_SCROLLBAR);
  EXPECT_EQ((std::vector<std::int32_t>{bar.X1, bar.Y1, bar.X2, bar.Y2}),
            (std::vector<std::int32_t>{66, 30, 76, 100}));
  EXPECT_EQ(bar.V_SCROLL_LEN, vantix::round_even(68.0 * 4 / 6));
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 1);
  const auto shown = [&] {
    std::vector<int> counts;
    for (int top : {36, 51, 66, 81}) counts.push_back(glyphs(top + 1, 21, 64));
    return counts;
  };
  EXPECT_EQ(shown(), (std::vector<int>{6, 5, 4, 6}));  // position 0: lines 0 to 3
  B[i].V_SCROLL_POS = 0.5f;
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(shown(), (std::vector<int>{5, 4, 6, 5}));
  B[i].V_SCROLL_POS = 1.0f;
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(shown(), (std::vector<int>{4, 6, 5, 4}));

  // Fitting again lets the bar go unused; overflowing again takes the same bar.
  B[i].TXTSTR = "aaaaaa";
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 0);
  B[i].TXTSTR = "aaaaaa bbbbb cccc dddddd eeeee ffff gggggg";
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(NUM_CTRL_TOTAL, 2);
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 1);
  EXPECT_EQ(bar.V_SCROLL_LEN, vantix::round_even(68.0 * 4 / 7));
}

// The bar a box still has needs no room in the table: a full table does not refuse it.
TEST_F(TextBoxTest, AFullTableKeepsTheLiveBar) {
  CONTROL c = text_box(20, 30, 76, 100, "aaaaaa bbbbb cccc dddddd eeeee ffff");
  c.V_SCROLL_ENABLE = 1;
  c.LABEL_LEN = 0;
  const std::int32_t i = add(c);
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(NUM_CTRL_TOTAL, 2);
  B[i].TXTSTR = "aaaaaa";
  B[i].DRAW_CONTROL(nullptr);
  ASSERT_EQ(B[i].V_SCROLL_ACTIVE, 0);

  NUM_CTRL_TOTAL = B.size();
  B[i].X2 = 86;  // the bar follows the box
  B[i].TXTSTR = "aaaaaa bbbbb cccc dddddd eeeee ffff gggggg";
  // A refusal's message box would wait for this Enter.
  headless_->append(platform::headless::Script().wait(0.3).key(28));
  const double start = platform::input::timer();
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_LT(platform::input::timer() - start, 0.3) << "a message box came up";
  EXPECT_EQ(NUM_CTRL_TOTAL, B.size());
  EXPECT_EQ(B[i].SCROLL_HND, 1);
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 1);
  EXPECT_EQ((std::vector<std::int32_t>{B[1].X1, B[1].Y1, B[1].X2, B[1].Y2}),
            (std::vector<std::int32_t>{76, 30, 86, 100}));
  EXPECT_EQ(B[1].V_SCROLL_LEN, vantix::round_even(68.0 * 4 / 7));
}

TEST_F(TextBoxTest, DegenerateFontOrSpacingDividesByNothing) {
  CONTROL c = text_box(20, 30, 120, 100, "some text");
  c.V_SCROLL_ENABLE = 1;
  const std::int32_t i = add(c);
  TXTBOX.LINE_SPACING = 0.0f;
  B[i].DRAW_CONTROL(nullptr);
  TXTBOX.LINE_SPACING = 1.0f;
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 1);  // nothing fits, so the lines overflow
  // A box with room for more lines (63) than the wrap's table holds shows the rest empty.
  vantix_test::write_block_font(dir_ / "tiny.gy", {3, 6, 5});
  LOAD_GLYVEN("tiny.gy", MYFONT.TXTBOX_INDX);
  B[i].Y2 = 230;
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 0);
  EXPECT_EQ(glyphs(30 + (200 - 189) / 2 + 1, 21, 119), 8);  // line 0 at YU + DELTA
}

TEST_F(TextBoxTest, OneLineBoxShowsItsCaptionAndText) {
  // H 30: the text image is 22 high and the text's top (30 - 15) / 2 - 4 = 3.5, to even 4.
  CONTROL plain = text_box(20, 30, 120, 60, "abc");
  plain.LABEL_LEN = -1;
  const std::int32_t a = add(plain);
  B[a].DRAW_CONTROL(nullptr);
  EXPECT_EQ(ink_rows(31, 31, 60), (std::vector<int>{38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                                                      50, 51, 52}));
  // One space before the text: ink from XL + 4 + 6.
  EXPECT_EQ(runs(40, 21, 119), (std::vector<Run>{{30, 5}, {36, 5}, {42, 5}}));

  CONTROL labelled = text_box(20, 70, 120, 100, "abc");
  labelled.LABEL = "Ab:";
  labelled.LABEL_LEN = 18;
  const std::int32_t b = add(labelled);
  B[b].DRAW_CONTROL(nullptr);
  EXPECT_EQ(glyphs(80, 21, 119), 6);
  EXPECT_EQ(runs(80, 21, 119).front().x, 24);

  // Shifted left while typed into, and cut at the inside's edges.
  TXTBOX.OFFSET = -6;
  B[b].TXTSTR = std::string(40, 'x');
  B[b].DRAW_CONTROL(nullptr);
  TXTBOX.OFFSET = 0;
  const std::vector<Run> cut = runs(80, 0, 200);
  ASSERT_FALSE(cut.empty());
  EXPECT_EQ(cut.front(), (Run{24, 5}));  // "A" shifted off, "b" first
  EXPECT_EQ(cut.back(), (Run{114, 2}));  // cut at XR - 5, the inside's last column

  // A disabled one-line box draws nothing and reports 0.
  B[a].STATE = STATE_DISABLED;
  B[a].TXTSTR = "zzzzzzzz";
  EXPECT_EQ(B[a].DRAW_CONTROL(nullptr), 0);
  EXPECT_EQ(glyphs(40, 21, 119), 3);
}

TEST_F(TextBoxTest, SideCaptions) {
  const std::int32_t top = 40;
  CONTROL c = text_box(100, top, 160, top + 30, "hi");
  c.LABEL = "Nm";
  c.LABEL_LEN = -1;
  // Left: right-aligned 5 pixels before the box, on a strip of the colour at (XL - 5, YU + 5).
  c.SUB_MENU_STATE[0] = -1;
  c.SUB_MENU_STATE[1] = -1;
  const std::int32_t i = add(c);
  gfx::set_pixel(nullptr, 95, top + 5, 0xFF00FF00u);
  B[i].DRAW_CONTROL(nullptr);
  const int y = top + (30 - 15) / 2;  // 47
  EXPECT_EQ(runs(y + 1, 60, 99), (std::vector<Run>{{83, 5}, {89, 5}}));  // "Nm" from 100 - 12 - 5
  EXPECT_EQ(pixel(83, top), 0xFF00FF00u);
  EXPECT_EQ(pixel(82, top), kBackground);
  EXPECT_EQ(pixel(94, top + 30), 0xFF00FF00u);
  EXPECT_EQ(pixel(99, top + 15), 0xFF00FF00u);
  // Right, -1: the caption prefix (one space) and the text from XR + 5.
  EXPECT_EQ(runs(y + 1, 161, 200), (std::vector<Run>{{171, 5}, {177, 5}}));

  // Offsets: the left caption starting n pixels left of the box, the right ending n pixels
  // right of it (values past 127 read as negative bytes).
  gfx::fill_box(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kBackground);
  B[i].SUB_MENU_STATE[0] = 30;
  B[i].SUB_MENU_STATE[1] = 40;
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(runs(y + 1, 60, 99), (std::vector<Run>{{70, 5}, {76, 5}}));
  EXPECT_EQ(runs(y + 1, 161, 220), (std::vector<Run>{{188, 5}, {194, 5}}));  // 160 + 40 - 12
}

class CaretBoxDrawTest : public TextBoxTest {
 protected:
  static constexpr std::uint32_t kFace = 0xFFEEEEEEu;
  // A text box with caret (20, 30)-(220, 0): the height comes from its 10-pixel font.
  std::int32_t caret_box(const std::string& text) {
    CONTROL c;
    c.CTRL_TYPE = CTRL_TXTBOXCUR;
    c.X1 = 20;
    c.X2 = 220;
    c.Y1 = 30;
    c.COLOR = kFace;
    c.TXTSTR = text;
    c.LABEL = "Tx: ";
    return add(c);
  }
};

TEST_F(CaretBoxDrawTest, TextSelectionAndScroll) {
  const std::int32_t i = caret_box("abcdef");
  B[i].DRAW_CONTROL(nullptr);
  // Y2 = Y1 + 8 + round(1.4 x 10); YOFF = round((22 - 4 - 10) / 2) = 4; text at XL + 2 + 2.
  EXPECT_EQ(B[i].Y2, 52);
  EXPECT_EQ(ink_rows(25, 31, 51), (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
  EXPECT_EQ(runs(40, 21, 219).size(), 6u);
  EXPECT_EQ(runs(40, 21, 219).front().x, 24);

  // Characters 2 to 4 selected: white ink on the selection colour.
  TEXTBOX::CURSOR_PROPERTY = {5, 3, 2, 0};
  B[i].DRAW_CONTROL(nullptr);
  const std::uint32_t sel_ink = TEXTBOX::TEXT_PROPERTY.FORE_SEL;
  const std::uint32_t sel_back = TEXTBOX::TEXT_PROPERTY.BACK_SEL;
  EXPECT_EQ(runs(40, 21, 219), (std::vector<Run>{{24, 5}, {48, 5}, {54, 5}}));
  EXPECT_EQ(runs(40, 21, 219, sel_ink), (std::vector<Run>{{30, 5}, {36, 5}, {42, 5}}));
  EXPECT_EQ(pixel(35, 40), sel_back);
  EXPECT_EQ(pixel(29, 40), kFace);
  TEXTBOX::CURSOR_PROPERTY = {};

  // SLIDER_POS shifts the text left inside the box.
  B[i].SLIDER_POS = -12;
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(runs(40, 22, 219), (std::vector<Run>{{22, 1}, {24, 5}, {30, 5}, {36, 5}, {42, 5}}));
}

TEST_F(CaretBoxDrawTest, LeftCaptionOverTheColourBesideTheBox) {
  const std::int32_t i = caret_box("x");
  B[i].SUB_MENU_STATE[0] = static_cast<std::int8_t>(255);  // -1: right-aligned
  gfx::set_pixel(nullptr, 15, 35, 0xFFFF8000u);
  B[i].DRAW_CONTROL(nullptr);
  // "Tx: " is 24 wide: from 20 - 24 - 5 = -9, so "T" is off the screen; y = 30 + (22 - 10) / 2.
  EXPECT_EQ(runs(37, 0, 19, TEXTBOX::TEXT_PROPERTY.FORE_COLOR), (std::vector<Run>{{0, 2}, {3, 5}}));
  EXPECT_EQ(pixel(14, 31), 0xFFFF8000u);
  EXPECT_EQ(pixel(19, 52), 0xFFFF8000u);
}

// The pair corrections follow the font in the slot, also when a font of the same name is
// loaded into it again, and cover every Latin-1 code.
TEST_F(CaretBoxDrawTest, SpacingTableFollowsEachLoadOfTheSlot) {
  const std::int32_t i = caret_box("A\xE9");
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(TEXTBOX::TXT_SPACING_ADJUST['A'], 0);
  // Glyphs inked wider than their advance: a lone glyph measures its ink (8), a pair 6 + 8.
  vantix_test::write_block_font(dir_ / "wide.gy", {10, 6, 8});
  LOAD_GLYVEN("wide.gy", MYFONT.TXTBOXCUR_INDX);
  FONT.FONTINDEX(MYFONT.TXTBOXCUR_INDX);
  ASSERT_EQ(FONT.FONTNAME(), "Block");  // the same name as before
  B[i].DRAW_CONTROL(nullptr);
  EXPECT_EQ(TEXTBOX::TXT_SPACING_ADJUST['A'], -2);
  EXPECT_EQ(TEXTBOX::TXT_SPACING_ADJUST[0xE9], -2);
  EXPECT_EQ(TEXTBOX::TXT_SPACING_ADJUST[' '], 0);
  EXPECT_EQ(TEXTBOX::TXT_SPACING_ADJUST[31], 0);
  // A selection over a character above 126 is drawn glyph by glyph, 6 apart.
  TEXTBOX::CURSOR_PROPERTY = {3, 2, 1, 0};
  B[i].DRAW_CONTROL(nullptr);
  TEXTBOX::CURSOR_PROPERTY = {};
  EXPECT_EQ(runs(37, 21, 219, TEXTBOX::TEXT_PROPERTY.FORE_SEL), (std::vector<Run>{{24, 14}}));
}

}  // namespace
