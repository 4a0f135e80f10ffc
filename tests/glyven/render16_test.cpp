// The 15/16-bit renderers: packing, the low-five-bit colour matching, and the pixel rules.
#include "engine_fixture.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

// Draws onto two-byte targets through DRAWSTRING and checks the resulting words, first against
// fixed values and then against a second computation of the blend. The fixture's glyph is one row
// in which column x holds byte x, so one draw shows the outcome for all 256 glyph bytes side by
// side. The box is switched off in SetUp, and a test that needs one sets BACKCOLOR itself. Colours
// stay in the engine between draws, so each step relies on the last FORECOLOR and BACKCOLOR.
constexpr std::uint32_t kWhite16 = 0xFFFF;  // bit 5 set: it is not read

class Render16Test : public EngineTest {
 protected:
  // 'g': one row of the bytes 0 to 255.
  void SetUp() override {
    std::vector<std::uint8_t> bytes(256);
    for (int v = 0; v < 256; ++v) bytes[v] = static_cast<std::uint8_t>(v);
    use_font(GyBuilder().height(1).glyph('g', 256, 0, 0, 256, 1, bytes).build());
    e->BACKCOLOR(kTransparent);
  }
  // Returns column 0, where the glyph byte is 0 and the ink is at full strength. With alpha 31 the
  // result is therefore the packed colour itself, whatever `under` was; with alpha 0 it is `under`
  // unchanged.
  std::uint32_t ink(std::uint32_t color, std::uint32_t under = kWhite16) {
    e->FORECOLOR(color);
    TestImage img(256, 1, 2, under);
    e->DRAWSTRING(img.target(), "g", 0, 0, 1.0f, 1.0f, 0);
    EXPECT_TRUE(img.untouched_outside());
    return img.at(0, 0);
  }
};

TEST_F(Render16Test, ChannelsArePackedWithShiftsElevenAndSix) {
  // 31 << 11 | 31 << 6 | 31 is 0xF800 + 0x07C0 + 0x001F = 0xFFDF. Bit 5 lies between green and
  // blue and stays clear, which is why full white is not 0xFFFF.
  EXPECT_EQ(GLYVEN::INTERFACE::BACKEND_RGB16_555(31, 31, 31), 0xFFDF);
  // Each 8-bit channel is masked with 31, not scaled down. 0x80 therefore becomes 0 and grey turns
  // black, while 0x0A, 0x14, 0x1E stay 10, 20, 30 and pack to 0x5000 + 0x0500 + 0x1E = 0x551E.
  const struct {
    std::uint32_t color, pixel;
  } cases[] = {{0xFFFFFFFFu, 0xFFDF}, {0xFFFF0000u, 0xF800}, {0xFF00FF00u, 0x07C0},
               {0xFF0000FFu, 0x001F}, {0xFF808080u, 0x0000}, {0x7F808080u, 0x0000},
               {0xFF0A141Eu, 0x551E}};
  for (const auto& c : cases) {
    EXPECT_EQ(ink(c.color, 0x1234), c.pixel) << std::hex << c.color;
    EXPECT_EQ(e->FORECOMPAT.PALETTE, c.pixel);
  }
  EXPECT_EQ(e->FORECOMPAT.ALPHA, 31);
  EXPECT_EQ(e->FORECOMPAT.ALPHAFACTOR, e->ALPHAFACTOR31[31]);
}

TEST_F(Render16Test, AlphaUsesItsLowFiveBits) {
  EXPECT_EQ(ink(0x80FFFFFFu, 0x1234), 0x1234u) << "alpha &H80 is 0: no glyphs";
  EXPECT_EQ(ink(0x7F808080u, 0x1234), 0x0000u) << "alpha &H7F is 31: opaque";
}

TEST_F(Render16Test, BlendValues) {
  // Byte 128 in opaque black over white: nearest(31 * A255(128)) = 16 per channel.
  e->FORECOLOR(kBlack);
  TestImage img(256, 1, 2, kWhite16);
  e->DRAWSTRING(img.target(), "g", 0, 0, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.at(128, 0), 0x8410u);
  EXPECT_EQ(img.at(255, 0), kWhite16);
  // Box &H8F000000 (alpha 15) over white: nearest(31 * IA31(15)) = 16 per channel.
  e->BACKCOLOR(0x8F000000u);
  // Alpha 0 suppresses the glyph, so columns 0 and 255 both show the box alone and must be equal.
  e->FORECOLOR(0);
  img.fill(kWhite16);
  e->DRAWSTRING(img.target(), "g", 0, 0, 1.0f, 1.0f, 0);
  EXPECT_EQ(img.at(0, 0), 0x8410u);
  EXPECT_EQ(img.at(255, 0), 0x8410u);
}

// Every glyph byte against every target value at 16 bits: blend_domain_test.cpp.

TEST_F(EngineTest, ScaledAndTurnedSixteenBitTextIsOpaqueAtAlphaThirtyOne) {
  use_font(fixture_font());
  e->BACKCOLOR(kTransparent);
  TestImage img(12, 14, 2, kWhite16);
  e->DRAWSTRING(img.target(), "AB", 1, 12, 2.0f, 2.0f, 1);
  EXPECT_EQ(img.at(1, 5), 0u);       // B's ink
  EXPECT_EQ(img.at(3, 7), 0x8410u);  // A's byte 128
  EXPECT_EQ(img.at(5, 9), kWhite16);  // A's byte 255
}

}  // namespace
}  // namespace glyven_test
