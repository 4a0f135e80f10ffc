// The 24/32-bit renderers: hand-derived pictures of the fixture font in the four modes, and the
// pixel rules.
#include "engine_fixture.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

// Draws the fixture font on four-byte targets and checks it in two ways: whole pictures, compared
// character by character through kLegend, and single channels, compared with a separate
// computation of the blend. The pictures fix the geometry for plain, turned, scaled, and turned
// and scaled text, then at the target's edges. The blend tests load a font whose glyph bytes are
// known and switch the box off, so that a pixel depends on just the colour, the glyph byte and
// what lay beneath.
constexpr std::uint32_t kGrey = 0xFF202020u;
constexpr std::uint32_t kHalf = 0xFF808080u;  // glyph byte 128 in black over white
// The keys include the top byte, so a pixel with the right colour but another alpha byte shows as
// '?' and fails the comparison.
const std::map<std::uint32_t, char> kLegend = {
    {kGrey, '.'}, {kWhite, 'w'}, {kBlack, '#'}, {kHalf, '+'}};

class Render24Test : public EngineTest {
 protected:
  void SetUp() override { use_font(fixture_font()); }
};

// "AB" measures 5 and the line is 4 high, and the box takes one more pixel each way: columns 1 to
// 6 and rows 1 to 5. A's byte 255 at (2, 3) lets the white box show through.
TEST_F(Render24Test, HorizontalText) {
  TestImage img(8, 6, 4, kGrey);
  e->DRAWSTRING(img.target(), "AB", 1, 1, 1.0f, 1.0f, 0);
  expect_grid(img, kLegend,
              {"........",
               ".www#ww.",
               ".w#+#ww.",
               ".ww##ww.",
               ".wwwwww.",
               ".wwwwww."});
}

// Column u of the flat text goes to row 6 - u, and row v of the line to column 1 + v. B's top
// pixel, at u = 3 and v = 0, thus lands at (1, 3).
TEST_F(Render24Test, QuarterTurnReadsUpward) {
  TestImage img(8, 8, 4, kGrey);
  e->DRAWSTRING(img.target(), "AB", 1, 6, 1.0f, 1.0f, 1);
  expect_grid(img, kLegend,
              {"........",
               ".wwwww..",
               ".wwwww..",
               ".###ww..",
               ".w+#ww..",
               ".w#www..",
               ".wwwww..",
               "........"});
}

// The extra pixel of the box is added after scaling: 5 * 2 + 1 = 11 columns and 4 * 2 + 1 = 9
// rows, not 12 and 10. Glyph pixels become 2 x 2 blocks.
TEST_F(Render24Test, ScaledTwice) {
  TestImage img(14, 12, 4, kGrey);
  e->DRAWSTRING(img.target(), "AB", 1, 1, 2.0f, 2.0f, 0);
  expect_grid(img, kLegend,
              {"..............",
               ".wwwwww##www..",
               ".wwwwww##www..",
               ".ww##++##www..",
               ".ww##++##www..",
               ".wwww####www..",
               ".wwww####www..",
               ".wwwwwwwwwww..",
               ".wwwwwwwwwww..",
               ".wwwwwwwwwww..",
               "..............",
               ".............."});
}

// Mode 7 turns the text just as mode 1 does. The scaled length of 11 now runs up from row 12 to
// row 2, and the scaled height of 9 spans columns 1 to 9.
TEST_F(Render24Test, TurnedAndScaledTwice) {
  TestImage img(12, 14, 4, kGrey);
  e->DRAWSTRING(img.target(), "AB", 1, 12, 2.0f, 2.0f, 7);
  expect_grid(img, kLegend,
              {"............",
               "............",
               ".wwwwwwwww..",
               ".wwwwwwwww..",
               ".wwwwwwwww..",
               ".######www..",
               ".######www..",
               ".ww++##www..",
               ".ww++##www..",
               ".ww##wwwww..",
               ".ww##wwwww..",
               ".wwwwwwwww..",
               ".wwwwwwwww..",
               "............"});
}

TEST_F(Render24Test, QuarterTurnIsTheHorizontalPictureTurned) {
  const std::string text = "ABBAAB";  // width 4+1+1+4+4+1 = 15
  TestImage flat(20, 6, 4, kGrey);
  TestImage turned(8, 20, 4, kGrey);
  e->DRAWSTRING(flat.target(), text, 0, 0, 1.0f, 1.0f, 0);
  e->DRAWSTRING(turned.target(), text, 2, 17, 1.0f, 1.0f, 1);
  // The ranges go past the box, which ends at u = 15 and v = 4, so the grey around the text is
  // compared too. At u = 18 and 19 the turned position would be above row 0, hence the guard.
  for (int v = 0; v < 6; ++v)
    for (int u = 0; u < 20; ++u)
      if (17 - u >= 0) {
        ASSERT_EQ(turned.at(2 + v, 17 - u), flat.at(u, v)) << u << "," << v;
      }
}

TEST_F(Render24Test, ScaleOneThroughTheScaledRenderersPlacesPixelsAsTheUnscaled) {
  for (int turned = 0; turned < 2; ++turned) {
    // "ABAB" measures 10, so from (1, 8) the flat box runs off the bottom and the turned one off
    // the top. The two renderers must therefore agree on cutting as well as on placing.
    TestImage a(12, 12, 4, kGrey);
    e->DRAWSTRING(a.target(), "ABAB", 1, 8, 1.0f, 1.0f, static_cast<std::uint8_t>(turned));
    // The same text through MODE1 / MODE3 directly: IMAGEBUFFER is still set up.
    TestImage c(12, 12, 4, kGrey);
    // Skips the 32-byte header to reach the pixels. Only the pointer is replaced, so `c` must have
    // the same size and depth as `a`: the remaining target data is left over from the DRAWSTRING
    // call just above, as are the text and colours.
    e->IMAGEBUFFER.TARGETPTR = static_cast<std::uint8_t*>(c.target()) + 32;
    if (turned)
      e->BACKEND_DRAW24MODE3(1, 8, 1.0, 1.0);
    else
      e->BACKEND_DRAW24MODE1(1, 8, 1.0, 1.0);
    EXPECT_EQ(c.grid(kLegend), a.grid(kLegend)) << "turned " << turned;
  }
}

// --- pixel rules (every glyph byte against every target value: blend_domain_test.cpp)

// Cases where the same sums in single precision round the other way.
TEST_F(EngineTest, BlendValuesWhereSingleAndDoublePrecisionDiffer) {
  // In the first case f = (2 / 255) * (254 / 255), about 0.0078124, and the sum is 129 - 64 * f,
  // about 128.50001, which rounds to 129. A sum that lost the tail would be a tie at 128.5 and go
  // to the even 128. The other three cases sit equally close above a tie.
  const struct {
    int alpha, v, d, ch, expected;
  } cases[] = {
      {2, 1, 129, 65, 129}, {2, 1, 151, 87, 151}, {128, 253, 129, 2, 129}, {128, 253, 151, 24, 151},
  };
  GyBuilder font;
  font.height(1);
  // The character code equals the glyph's single byte, so the one-character text below selects the
  // coverage under test.
  for (int v : {1, 253}) font.glyph(v, 1, 0, 0, 1, 1, {static_cast<std::uint8_t>(v)});
  use_font(font.build());
  e->BACKCOLOR(kTransparent);
  for (const auto& c : cases) {
    e->FORECOLOR(static_cast<std::uint32_t>(c.alpha) << 24 | static_cast<std::uint32_t>(c.ch) << 16);
    TestImage img(1, 1, 4, static_cast<std::uint32_t>(c.d) << 16);
    e->DRAWSTRING(img.target(), std::string(1, static_cast<char>(c.v)), 0, 0, 1.0f, 1.0f, 0);
    EXPECT_EQ(static_cast<int>((img.at(0, 0) >> 16) & 0xFF), c.expected) << c.alpha << " " << c.v;
  }
}

TEST_F(Render24Test, BoxAndGlyphColoursByAlpha) {
  // Half-transparent black box over white: nearest(255 * IA255(128)) = 127.
  e->BACKCOLOR(0x80000000u);
  e->FORECOLOR(0x00000000u);  // no glyphs at all
  TestImage img(8, 6, 4, kWhite);
  e->DRAWSTRING(img.target(), "AB", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.at(1, 1), 0xFF7F7F7Fu);
  EXPECT_EQ(img.at(4, 1), 0xFF7F7F7Fu) << "the glyph of B is not drawn";
  EXPECT_EQ(img.at(0, 0), kWhite);

  // An invisible box leaves the target, alpha byte included; glyph byte 255 too.
  img.fill(0x12345678u);
  e->BACKCOLOR(kTransparent);
  // The earlier part left an ink of alpha 0, so black has to be set again before the glyph checks
  // can mean anything.
  e->FORECOLOR(kBlack);
  e->DRAWSTRING(img.target(), "AB", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.at(1, 1), 0x12345678u);
  EXPECT_EQ(img.at(2, 3), 0x12345678u);  // A's byte 255
  EXPECT_EQ(img.at(2, 2), kBlack);
  EXPECT_EQ(img.at(3, 2) >> 24, 0xFFu) << "a blended pixel is written opaque";
}

// --- geometry at the edges

TEST_F(Render24Test, HorizontalTextIsCutAtTheTargetsEdges) {
  TestImage img(6, 4, 4, kGrey);
  // Row 0 shows the second row of the line, since the first falls on row -1; of the box's columns
  // 3 to 8, the last three are lost on the right.
  e->DRAWSTRING(img.target(), "AB", 3, -1, 1.0f, 1.0f, 0);
  expect_grid(img, kLegend,
              {"...w#+",
               "...ww#",
               "...www",
               "...www"});
  img.fill(kGrey);
  // The box starts at column -2, so its first two columns are dropped and the picture resumes with
  // the third, not with the start of the text.
  e->DRAWSTRING(img.target(), "AB", -2, 1, 1.0f, 1.0f, 0);
  expect_grid(img, kLegend,
              {"......",
               "w#ww..",
               "+#ww..",
               "##ww.."});
  img.fill(kGrey);
  e->DRAWSTRING(img.target(), "AB", 6, 0, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.grid(kLegend), std::vector<std::string>(4, "......"));
}

TEST_F(EngineTest, PenStopAtTheRightEdgeEndsTheText) {
  // 'P' moves the pen to the edge; 'Q' would step back into the target.
  use_font(GyBuilder()
               .height(2)
               .glyph('P', 8, 0, 0, 1, 1, {0})
               .glyph('Q', 2, -5, 0, 1, 1, {0})
               .build());
  e->BACKCOLOR(kTransparent);
  TestImage img(8, 2, 4, kWhite);
  // After 'P' the pen is at 0 + 8 = 8, the target's width. 'Q' would put its pixel at 8 - 5 = 3,
  // so white there shows that the text ended at the pen position, not at the glyph's.
  e->DRAWSTRING(img.target(), "PQ", 0, 0, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.at(0, 0), kBlack);
  EXPECT_EQ(img.at(3, 0), kWhite);
  e->DRAWSTRING(img.target(), "QQ", 10, 1, 1.0f, 1.0f, 0);  // x past the edge: nothing
  EXPECT_EQ(img.at(5, 1), kWhite);
}

TEST_F(EngineTest, TextOfNegativeWidthDrawsItsGlyphsButNoBox) {
  // START past WIDTH: alone it measures WIDTH - START = -2, so no box is drawn.
  use_font(GyBuilder().height(3).glyph('!', 2, 3, 0, 1, 2, {0, 0}).build());
  ASSERT_EQ(e->STRINGWIDTH("!"), 65534);
  TestImage img(6, 4, 4, kGrey);
  // The width -2 wraps to 65534 in 16 bits. Were it taken as unsigned here, a box would fill the
  // row; the expected grey shows that it counts as negative, while the glyph still appears at
  // column 0 + 3.
  e->DRAWSTRING(img.target(), "!", 0, 0, 1.0f, 1.0f, 0);
  expect_grid(img, kLegend, {"...#..", "...#..", "......", "......"});
}

TEST_F(Render24Test, QuarterTurnEarlyEnds) {
  // One image serves all three draws without a refill, so the last picture also depends on the
  // first two having written nothing.
  TestImage img(8, 8, 4, kGrey);
  e->DRAWSTRING(img.target(), "AB", 1, -1, 1.0f, 1.0f, 1);  // y < 0
  e->DRAWSTRING(img.target(), "AB", 8, 5, 1.0f, 1.0f, 1);   // x at the edge
  EXPECT_EQ(img.grid(kLegend), std::vector<std::string>(8, "........"));

  // Below the target: the box is cut at the last row, glyph pixels below are skipped.
  e->DRAWSTRING(img.target(), "AB", 1, 9, 1.0f, 1.0f, 1);
  expect_grid(img, kLegend,
              {"........", "........", "........", "........",
               ".wwwww..", ".wwwww..", ".###ww..", ".w+#ww.."});
}

// The early end is decided by the measured box, not by where glyph pixels fall. In the second half
// 't' would reach column -5 + 12 = 7, inside the target, yet the line itself ends at -5 + 2 = -3.
TEST_F(EngineTest, QuarterTurnEndsWhenTheBoxLiesWhollyOutside) {
  // 'e' alone measures 2; its single column would land in row 0 from y = 10.
  use_font(GyBuilder()
               .height(2)
               .glyph('e', 0, 10, 0, 12, 1, std::vector<std::uint8_t>(12, 0))
               .glyph('t', 1, 0, 12, 1, 1, {0})
               .build());
  TestImage img(8, 8, 4, kGrey);
  e->DRAWSTRING(img.target(), "e", 0, 10, 1.0f, 1.0f, 1);  // y - w = 8 = TH
  EXPECT_EQ(img.grid(kLegend), std::vector<std::string>(8, "........"));
  // x + FONTHEIGHT below 0: 't' sits 12 rows into the line, but nothing is drawn.
  e->DRAWSTRING(img.target(), "t", -5, 5, 1.0f, 1.0f, 1);
  EXPECT_EQ(img.grid(kLegend), std::vector<std::string>(8, "........"));
}

}  // namespace
}  // namespace glyven_test
