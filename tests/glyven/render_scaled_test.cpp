// The scaled renderers: their sampling and rounding, the scale checks, and extreme arguments.
#include <cmath>
#include <limits>

#include "engine_fixture.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

class ScaledTest : public EngineTest {
 protected:
  // 'w' 3 x 1 ink; 'o' 1 x 1 ink; 't' 1 x 2 ink at TOP 5; 'h' 2 x 1 bytes {0, 128};
  // 'x' no pixels, advance 10.
  void SetUp() override {
    use_font(GyBuilder()
                 .height(8)
                 .glyph('w', 3, 0, 0, 3, 1, {0, 0, 0})
                 .glyph('o', 1, 0, 0, 1, 1, {0})
                 .glyph('t', 1, 0, 5, 1, 2, {0, 0})
                 .glyph('h', 2, 0, 0, 2, 1, {0, 128})
                 .glyph('x', 10, 0, 0, 0, 0, {})
                 .build());
    e->BACKCOLOR(kTransparent);
  }

  static int count_of(const TestImage& img, std::uint32_t value) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += img.at(x, y) == value;
    return n;
  }
};

TEST_F(ScaledTest, TurnedScaledGlyphsRoundTheirLengthToNearest) {
  // W 3 at 1.5: MODE1 floor(4.5) - 1 = 3, so 4 columns; MODE3 nearest(3.5) = 4, so 5.
  TestImage flat(16, 4, 4, kWhite), turned(4, 16, 4, kWhite);
  e->DRAWSTRING(flat.target(), "w", 0, 0, 1.5f, 1.0f, 0);
  e->DRAWSTRING(turned.target(), "w", 0, 15, 1.5f, 1.0f, 1);
  EXPECT_EQ(count_of(flat, kBlack), 4);
  EXPECT_EQ(count_of(turned, kBlack), 5);
  // W 1 at 3.5: nearest(2.5) is 2 with ties to even, so 3 rows (4 rounding halves up).
  turned.fill(kWhite);
  e->DRAWSTRING(turned.target(), "o", 0, 15, 3.5f, 1.0f, 1);
  EXPECT_EQ(count_of(turned, kBlack), 3);
}

TEST_F(ScaledTest, TopRoundsTiesToEven) {
  // TOP 5 at 0.5: nearest(2.5) = 2; bottom floor(2.5 + 1) - 1 = 2: one row, row 2.
  TestImage img(4, 8, 4, kWhite);
  e->DRAWSTRING(img.target(), "t", 0, 0, 1.0f, 0.5f, 0);
  EXPECT_EQ(img.at(0, 2), kBlack);
  EXPECT_EQ(count_of(img, kBlack), 1);
}

TEST_F(ScaledTest, SourceColumnsComeFromTheReciprocal) {
  // At 49x: floor(49 * (1 / 49.0)) is 0, so 50 columns sample column 0 and 48 column 1.
  TestImage img(100, 1, 4, kWhite);
  e->DRAWSTRING(img.target(), "h", 0, 0, 49.0f, 1.0f, 0);
  EXPECT_EQ(count_of(img, kBlack), 50);
  EXPECT_EQ(img.at(49, 0), kBlack);
  EXPECT_EQ(img.at(50, 0), 0xFF808080u);
  EXPECT_EQ(count_of(img, 0xFF808080u), 48);
}

TEST_F(ScaledTest, BoxWidthUsesTheSinglePrecisionScale) {
  // floor(10 * 0.7f) is 6 (0.7 in double would give 7): the box spans 7 columns.
  e->BACKCOLOR(kBlack);
  TestImage img(12, 10, 4, kWhite);
  e->DRAWSTRING(img.target(), "x", 0, 0, 0.7f, 1.0f, 0);
  EXPECT_EQ(img.at(6, 0), kBlack);
  EXPECT_EQ(img.at(7, 0), kWhite);
  EXPECT_EQ(img.at(0, 8), kBlack);
  EXPECT_EQ(img.at(0, 9), kWhite);
}

TEST_F(ScaledTest, ZeroNegativeAndNonFiniteScales) {
  e->BACKCOLOR(kBlack);
  TestImage img(12, 12, 4, kWhite);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float sx, sy;
    std::uint8_t mode;
    std::int32_t error;
  } refused[] = {
      {0.0f, 2.0f, 0, 0},  {2.0f, 0.0f, 0, 0},  {0.0f, 2.0f, 1, 0},  // nothing, no error
      {2.0f, -1.0f, 0, 106}, {-1.0f, 2.0f, 1, 106}, {nan, 2.0f, 0, 106},
      {2.0f, nan, 1, 106},  {inf, 1.0f, 0, 106},  {2.0f, -inf, 1, 106},
  };
  for (const auto& c : refused) {
    e->CLEARERROR();
    e->DRAWSTRING(img.target(), "www", 1, 10, c.sx, c.sy, c.mode);
    EXPECT_EQ(e->LASTERROR(), c.error) << c.sx << " " << c.sy << " mode " << int{c.mode};
    EXPECT_EQ(count_of(img, kWhite), 144);
  }
  // Turned with sy 0: no glyph rows, but a box one column wide.
  e->DRAWSTRING(img.target(), "www", 1, 10, 1.0f, 0.0f, 1);
  EXPECT_EQ(count_of(img, kBlack), 10);
  EXPECT_EQ(img.at(1, 10), kBlack);
  EXPECT_EQ(img.at(1, 1), kBlack);
}

TEST_F(ScaledTest, ExtremeScalesAndPositionsStayInsideTheTarget) {
  e->BACKCOLOR(0xFF0000FFu);
  const float scales[] = {1e-45f, 1e-30f, 0.001f, 1000.0f, 1e30f, 3.4e38f};
  const std::int16_t spots[] = {-32768, -32767, -1, 0, 5, 32767};
  for (int bpp : {4, 2, 1}) {
    TestImage img(16, 16, bpp, 0x11);
    for (float s : scales)
      for (std::int16_t p : spots)
        for (std::uint8_t mode : {0, 1}) {
          e->DRAWSTRING(img.target(), "wxhtw", p, 8, s, s, mode);
          e->DRAWSTRING(img.target(), "wxhtw", 8, p, s, 1.5f, mode);
          e->DRAWSTRING(img.target(), "wxhtw", p, p, 1.0f, 1.0f, mode);
        }
    EXPECT_TRUE(img.untouched_outside()) << "bpp " << bpp;
  }
  EXPECT_EQ(e->LASTERROR(), 0);
}

TEST_F(ScaledTest, HugeScaleFillsTheTargetFromTheFirstSourcePixel) {
  TestImage img(16, 16, 4, kWhite);
  e->DRAWSTRING(img.target(), "h", 0, 0, 1e30f, 1e30f, 0);
  EXPECT_EQ(count_of(img, kBlack), 256);
}

}  // namespace
}  // namespace glyven_test
