// The palette renderers: the alpha threshold, the glyph byte threshold and the index.
#include "engine_fixture.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

class Render8Test : public EngineTest {
 protected:
  // 'g': the bytes 0, 191, 192, 255 in a row, in a line 2 pixels high.
  void SetUp() override {
    use_font(GyBuilder().height(1).glyph('g', 4, 0, 0, 4, 1, {0, 191, 192, 255}).build());
  }
  std::vector<std::uint32_t> draw(std::uint32_t fore, std::uint32_t back, std::uint8_t mode = 0) {
    e->FORECOLOR(fore);
    e->BACKCOLOR(back);
    TestImage img(6, 4, 1, 0x33);
    if (mode == 0)
      e->DRAWSTRING(img.target(), "g", 0, 0, 1.0f, 1.0f, 0);
    else
      e->DRAWSTRING(img.target(), "g", 0, 3, 1.0f, 1.0f, 1);
    EXPECT_TRUE(img.untouched_outside());
    std::vector<std::uint32_t> out;
    if (mode == 0)
      for (int x = 0; x < 6; ++x) out.push_back(img.at(x, 0));
    else
      for (int y = 3; y >= 0; --y) out.push_back(img.at(0, y));
    out.push_back(img.at(0, 1));  // inside the box, off the glyph in mode 0
    return out;
  }
};

TEST_F(Render8Test, ThresholdsAndIndex) {
  using V = std::vector<std::uint32_t>;
  // Bytes below 192 take the index; the box covers 5 columns (width 4 plus one) and 2 rows.
  EXPECT_EQ(draw(0xFF000005u, kTransparent), (V{5, 5, 0x33, 0x33, 0x33, 0x33, 0x33}));
  EXPECT_EQ(draw(0x80000005u, 0x80000007u), (V{5, 5, 7, 7, 7, 0x33, 7}));
  EXPECT_EQ(draw(0x7F000005u, 0x80000007u), (V{7, 7, 7, 7, 7, 0x33, 7}));
  EXPECT_EQ(draw(0x7F000005u, 0x7FFFFFFFu), (V{0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33}));
  EXPECT_EQ(draw(0xFF000105u, 0xFFABCD09u), (V{5, 5, 9, 9, 9, 0x33, 9})) << "colour mod 256";
  EXPECT_EQ(e->FORECOMPAT.PALETTE, 5u);
  EXPECT_EQ(e->FORECOMPAT.DEPTH, 8);
  // Turned, the same thresholds hold.
  EXPECT_EQ(draw(0xFF000005u, kTransparent, 1), (V{5, 5, 0x33, 0x33, 0x33}));
}

}  // namespace
}  // namespace glyven_test
