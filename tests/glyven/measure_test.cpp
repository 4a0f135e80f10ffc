// Taking texts in and measuring them: the width rule, its last-glyph case, wrapping, the stop
// at code 0 and the cut at 32767 codes.
#include "engine_fixture.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

// 'a' PITCH 5 START 1 W 3; 'b' PITCH 2 START 0 W 6 (a last 'b' counts W - START = 6);
// 'c' PITCH 3 START 4 W 1 (START past WIDTH: a last 'c' takes 3 away); 'd' PITCH 40000.
std::vector<std::uint8_t> metrics_font() {
  return GyBuilder()
      .height(5)
      .glyph('a', 5, 1, 0, 3, 1, {0, 0, 0})
      .glyph('b', 2, 0, 0, 6, 1, {0, 0, 0, 0, 0, 0})
      .glyph('c', 3, 4, 0, 1, 1, {0})
      .glyph('d', 40000, 0, 0, 0, 0, {})
      .build();
}

class MeasureTest : public EngineTest {
 protected:
  void SetUp() override { use_font(metrics_font()); }
};

TEST_F(MeasureTest, WidthRule) {
  const struct {
    const char* text;
    std::uint16_t width;
  } cases[] = {
      {"", 0},       {"a", 6},     {"b", 6},  {"ab", 12}, {"ba", 8},
      {"c", 65533},  {"ac", 3},    {"ca", 13}, {"dd", 14464},  // 80000 mod 65536
      {"z", 0},      {"azz", 6},   // a code without a glyph measures as glyph 0
  };
  for (const auto& c : cases) EXPECT_EQ(e->STRINGWIDTH(std::string(c.text)), c.width) << c.text;
  EXPECT_EQ(e->LASTERROR(), 0);
}

TEST_F(MeasureTest, CodeZeroEndsTheMeasurementButNotTheText) {
  EXPECT_EQ(e->STRINGWIDTH(std::string("a\0b", 3)), 6);
  EXPECT_EQ(e->CHARLEN, 3);
  const std::uint32_t codes[] = {'a', 70000, 'b', 0};
  EXPECT_EQ(e->STRINGWIDTH(codes), 6);
  EXPECT_EQ(e->CHARLEN, 3);
  EXPECT_EQ(e->CHARVAL[1], 0);
  EXPECT_EQ(e->CHARVAL[2], 'b');
  EXPECT_EQ(e->STRINGWIDTH(u"ab"), 12);
  EXPECT_EQ(e->CHARLEN, 2);
}

TEST_F(MeasureTest, EveryFormIsCutAt32767Codes) {
  const std::string bytes(40000, 'a');
  const std::u16string wide(40000, u'a');
  const std::vector<std::uint32_t> codes = [] {
    std::vector<std::uint32_t> v(40000, 'a');
    v.push_back(0);
    return v;
  }();
  const std::uint16_t expected = static_cast<std::uint16_t>(32767 * 6);
  EXPECT_EQ(e->STRINGWIDTH(bytes), expected);
  EXPECT_EQ(e->CHARLEN, 32767);
  EXPECT_EQ(e->CHARVAL[32767], 0);
  EXPECT_EQ(e->STRINGWIDTH(wide.c_str()), expected);
  EXPECT_EQ(e->CHARLEN, 32767);
  EXPECT_EQ(e->STRINGWIDTH(codes.data()), expected);
  EXPECT_EQ(e->CHARLEN, 32767);
  EXPECT_EQ(e->STRINGWIDTH(std::string(32767, 'a') + "b"), expected);
}

TEST_F(MeasureTest, RefusalsOfTheSelection) {
  e->SELECTEDFONTINDEX = 9;
  EXPECT_EQ(e->STRINGWIDTH("a"), 0);
  EXPECT_EQ(e->LASTERROR(), 102);
  e->SELECTEDFONTINDEX = 1;
  e->FONTCOLLECTION[1].LOADED = 0;
  e->CLEARERROR();
  EXPECT_EQ(e->STRINGWIDTH(u"a"), 0);
  EXPECT_EQ(e->LASTERROR(), 106);
  e->FONTCOLLECTION[1].LOADED = -1;
}

TEST_F(EngineTest, FontOfHeightZeroMeasuresAndDrawsNothingWithoutError) {
  std::vector<std::uint8_t> image = fixture_font();
  put16(image, off::kFontHeight, 0);
  use_font(image);
  EXPECT_EQ(e->STRINGWIDTH("AB"), 0);
  TestImage img(8, 6, 4, kWhite);
  e->DRAWSTRING(img.target(), "AB", 1, 1, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.at(1, 1), kWhite);
  EXPECT_EQ(img.at(4, 1), kWhite);
  EXPECT_EQ(e->LASTERROR(), 0);
}

}  // namespace
}  // namespace glyven_test
