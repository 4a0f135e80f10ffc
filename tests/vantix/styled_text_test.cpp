// Styled text: the markup rules in their order, the pieces drawn one after another in the
// caller's font and its variants (to the right, or upward when turned), the borrowed slots
// given back after every call, the missing fonts, the truncating backslash, LOAD_FONT and the
// disabled DRAWSTRINGROTATE.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "VANTIX/VANTIX_LIB/styled/markup.hpp"
#include "platform/base/directory.hpp"
#include "platform/gfx/text.hpp"
#include "popup_fixture.hpp"

namespace popup_test {
namespace {

namespace st = vantix::styled;
using Kind = st::Step::Kind;
using vantix_test::BlockFont;

TEST(StyledMarkup, TheRulesApplyInTheirOrder) {
  using S = st::Step;
  const S b{Kind::Variant, {}, 'B'}, i{Kind::Variant, {}, 'I'}, g{Kind::Variant, {}, 'G'};
  const S end{Kind::RunEnd, {}}, stop{Kind::Truncated, {}};
  auto piece = [](std::string t) { return S{Kind::Piece, std::move(t)}; };
  const struct {
    const char* text;
    std::vector<S> want;
  } cases[] = {
      {"Hello \\B(World)", {piece("Hello "), b, piece("World"), end}},
      {"plain (text) without runs)", {piece("plain (text) without runs)")}},
      {"", {}},
      {"a\\\\b", {piece("a\\b")}},                                  // a doubled backslash
      {"\\I(a\\\\b)c", {piece(""), i, piece("a\\b"), end, piece("c")}},  // also in a run
      {"x\\b(y)", {piece("x"), b, piece("y"), end}},               // lower case
      {"x\\g(y)", {piece("x"), g, piece("y"), end}},
      {"before\\B(never closed", {piece("before"), b}},           // the open run is not drawn
      {"ab\\qcd", {piece("ab"), stop}},                            // the rest is not drawn
      {"a\\)b", {piece("a"), stop}},                               // ")" outside a run
      {"\\(run)after", {piece("run"), end, piece("after")}},       // a run in the font selected
      {"\\B(one) two) \\I(three)",
       {piece(""), b, piece("one"), end, piece(" two) "), i, piece("three"), end}},
      {"\\B(a(b)c)", {piece(""), b, piece("a(b"), end, piece("c)")}},  // runs do not nest
      {"\\BI(x)", {piece(""), b, piece(""), i, piece("x"), end}},
  };
  for (const auto& c : cases) {
    const std::vector<S> got = st::read_markup(c.text);
    ASSERT_EQ(got.size(), c.want.size()) << c.text;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].kind, c.want[k].kind) << c.text << " step " << k;
      EXPECT_EQ(got[k].text, c.want[k].text) << c.text << " step " << k;
      EXPECT_EQ(got[k].style, c.want[k].style) << c.text << " step " << k;
    }
  }
}

// The caller's font and its variants, told apart by their ink widths; all 12 rows high, so
// TEXTSIZE 12 names the symbol font "Symb12.gy".
constexpr BlockFont kRegular{12, 6, 5}, kBold{12, 9, 8}, kItalic{12, 8, 2}, kSymbol{12, 4, 3};
constexpr std::uint32_t kInk = 0xFF000000u, kPaper = 0xFFFFFFFFu;

class StyledTextTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    write_block_font(dir_ / "styled.gy", kRegular);
    write_block_font(dir_ / "styledB.gy", kBold);
    write_block_font(dir_ / "styledI.gy", kItalic);
    write_block_font(dir_ / "Symb12.gy", kSymbol);
    platform::gfx::fill_box(nullptr, 0, 0, kWidth - 1, kHeight - 1, kPaper);
  }

  // Row y of the screen from x on, `n` columns: '#' for ink, '.' for paper.
  static std::string row(int x, int y, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += pixel(x + k, y) == kInk ? '#' : '.';
    return s;
  }
  // The same row as the pieces should leave it, each piece right after the last.
  static std::string pieces(std::initializer_list<std::pair<std::string, BlockFont>> list, int n) {
    std::string s;
    for (const auto& [text, font] : list) {
      for (const char c : text) {
        const int ink = c == ' ' ? 0 : font.ink;
        s += std::string(static_cast<std::size_t>(ink), '#') +
             std::string(static_cast<std::size_t>(font.pitch - ink), '.');
      }
    }
    s.resize(static_cast<std::size_t>(n), '.');
    return s;
  }

  // Slots 2 and 3 hold the button and label fonts (the 10-row block font), and `slot` is
  // selected.
  static ::testing::AssertionResult slots_given_back(std::uint8_t slot) {
    if (FONT.FONTINDEX() != slot)
      return ::testing::AssertionFailure() << "slot " << int(FONT.FONTINDEX()) << " selected";
    for (const std::uint8_t s : {2, 3}) {
      FONT.FONTINDEX(s);
      if (FONT.TEXTHEIGHT() != vantix_test::kSmallFont.height)
        return ::testing::AssertionFailure() << "slot " << int(s) << " holds another font";
    }
    FONT.FONTINDEX(slot);
    return ::testing::AssertionSuccess();
  }

  static void draw(const std::string& text, const std::string& file = "styled.gy",
                   std::int32_t rotation = 0) {
    DRAWSTRING_CUSTOM(10, 20, text, file, kInk, COLOR_TRANSPARENT, rotation);
  }
};

TEST_F(StyledTextTest, ABoldRunFollowsThePlainTextInTheBoldVariant) {
  FONT.FONTINDEX(MYFONT.MENU_INDX);
  draw("Hello \\B(World)");
  EXPECT_EQ(row(10, 25, 110), pieces({{"Hello ", kRegular}, {"World", kBold}}, 110));
  EXPECT_EQ(row(10, 19, 110), std::string(110, '.'));  // nothing above the text's top
  EXPECT_TRUE(slots_given_back(MYFONT.MENU_INDX));
  EXPECT_EQ(FONT.FORECOLOR(), kInk);  // the colours stay set
}

TEST_F(StyledTextTest, EachStyleLetterPicksItsVariantAndBackslashesAreText) {
  FONT.FONTINDEX(3);  // a borrowed slot selected on entry is selected again
  draw("a\\i(b)c\\G(d)e\\\\f");
  EXPECT_EQ(row(10, 25, 60),
            pieces({{"a", kRegular}, {"b", kItalic}, {"c", kRegular}, {"d", kSymbol},
                    {"e\\f", kRegular}},
                   60));
  EXPECT_TRUE(slots_given_back(3));
}

TEST_F(StyledTextTest, AnOpenRunIsNotDrawnAndAMissingVariantDrawsInTheCallersFont) {
  FONT.FONTINDEX(0);
  draw("ab\\B(cd");
  EXPECT_EQ(row(10, 25, 30), pieces({{"ab", kRegular}}, 30));
  std::filesystem::remove(dir_ / "styledB.gy");
  platform::gfx::fill_box(nullptr, 0, 0, kWidth - 1, kHeight - 1, kPaper);
  draw("ab\\B(cd)e");
  EXPECT_EQ(row(10, 25, 40), pieces({{"abcde", kRegular}}, 40));
  EXPECT_TRUE(slots_given_back(0));
}

TEST_F(StyledTextTest, TurnedPiecesStackUpwardFromThePoint) {
  // The same pieces drawn by the engine straight, the second one the first one's width higher.
  IMAGE* got = platform::gfx::image_create(100, 200, kPaper);
  IMAGE* want = platform::gfx::image_create(100, 200, kPaper);
  DRAWSTRING_CUSTOM(got, 40, 150, "Hello \\B(World)", "styled.gy", kInk, COLOR_TRANSPARENT, 1);
  ASSERT_EQ(FONT.LOADFONT((dir_ / "styled.gy").string(), 8), 0);
  ASSERT_EQ(FONT.LOADFONT((dir_ / "styledB.gy").string(), 1), 0);
  FONT.FONTINDEX(8);
  FONT.DRAWSTRING(want, "Hello ", 40, 150, 1.0f, 1.0f, 1);
  FONT.FONTINDEX(1);
  FONT.DRAWSTRING(want, "World", 40, 150 - 6 * kRegular.pitch, 1.0f, 1.0f, 1);
  int inked = 0, differ = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 100; ++x) {
      const std::uint32_t w = platform::gfx::image_row(want, y)[x];
      inked += w == kInk;
      differ += w != platform::gfx::image_row(got, y)[x];
    }
  EXPECT_GT(inked, 0);
  EXPECT_EQ(differ, 0);
  platform::gfx::image_destroy(got);
  platform::gfx::image_destroy(want);
  FONT.UNLOADFONT(8);
  FONT.UNLOADFONT(1);
}

TEST_F(StyledTextTest, AMissingFontIsNamedAtTheTextCursorAndTheTextUsesTheSlotSelected) {
  platform::gfx::set_text_cursor(3, 1);
  FONT.FONTINDEX(MYFONT.MENU_INDX);
  draw("xy", "nowhere.gy");
  EXPECT_EQ(platform::gfx::text_cursor_row(), 4);  // the line and its break
  bool printed = false;
  for (int x = 0; x < 8 * 25; ++x)
    for (int y = 2 * 14; y < 3 * 14; ++y) printed = printed || pixel(x, y) != kPaper;
  EXPECT_TRUE(printed);
  EXPECT_EQ(row(10, 25, 20), pieces({{"xy", vantix_test::kMenuFont}}, 20));
  EXPECT_TRUE(slots_given_back(MYFONT.MENU_INDX));
}

TEST_F(StyledTextTest, AStrayBackslashStopsTheTextWithAMessageAndStillGivesTheSlotsBack) {
  watch_message_boxes();
  script(Script().wait(0.1).key(kEnter));
  FONT.FONTINDEX(MYFONT.TXTBOX_INDX);
  draw("ab\\qcd");
  EXPECT_TRUE(showed_message("Text string truncated. Delimiter \"\\\" error", "Error"));
  EXPECT_EQ(row(10, 25, 30), pieces({{"ab", kRegular}}, 30));
  EXPECT_TRUE(slots_given_back(MYFONT.TXTBOX_INDX));
  EXPECT_EQ(NUM_POPUP_TOTAL, 0);
}

TEST_F(StyledTextTest, LoadFontTriesTheFontFolderThenTheCurrentOne) {
  const std::filesystem::path here = dir_ / "here";
  std::filesystem::create_directories(here);
  write_block_font(here / "only_here.gy", kBold);
  const std::string was = platform::base::current_dir();
  ASSERT_TRUE(platform::base::change_dir(here.string()));

  EXPECT_EQ(LOAD_FONT("styledI.gy"), 0);  // in FONT_PATH
  EXPECT_EQ(FONT.FONTINDEX(), 1);
  EXPECT_EQ(FONT.STRINGWIDTH("ab"), 2 * kItalic.pitch);
  EXPECT_EQ(LOAD_FONT("only_here.gy"), 0);
  EXPECT_EQ(FONT.STRINGWIDTH("ab"), 2 * kBold.pitch);

  watch_message_boxes();
  script(Script().wait(0.1).key(kEnter));
  EXPECT_EQ(LOAD_FONT("nowhere.gy"), 1);
  EXPECT_TRUE(showed_message("LoadFont Error. nowhere.gy not found", "Error"));
  EXPECT_EQ(FONT.ISLOADED(1), 0);
  EXPECT_NE(FONT.FONTINDEX(), 1);  // slot 1 is not selected
  ASSERT_TRUE(platform::base::change_dir(was));
}

TEST_F(StyledTextTest, DrawStringRotateOnlyWarns) {
  watch_message_boxes();
  script(Script().wait(0.1).key(kEnter));
  const Page before = read_page(0);
  EXPECT_EQ(DRAWSTRINGROTATE(10, 10, "text", nullptr, 12, 90), 0);
  EXPECT_TRUE(showed_message("DrawStringRotate disabled.  Use Font.DrawString", "Warning"));
  EXPECT_EQ(first_difference(read_page(0), before), "");
}

}  // namespace
}  // namespace popup_test
