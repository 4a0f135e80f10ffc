// Every glyph byte against every target value, for colours that reach each branch of the pixel
// rules, at 32 and 16 bits, horizontal and turned, unscaled and through the scaled renderers.
// blend_exhaustive runs every colour.
#include <gtest/gtest.h>

#include "blend_domain.hpp"
#include "engine_fixture.hpp"

namespace glyven_test {
namespace {

class BlendDomainTest : public EngineTest {
 protected:
  void SetUp() override {
    use_font(domain_font());
    e->BACKCOLOR(kTransparent);
  }
};

TEST_F(BlendDomainTest, EveryByteAgainstEveryTargetValue) {
  const std::uint32_t colors[] = {
      // opaque: the tables of the glyph byte alone
      0xFF000000u, 0xFFFFFFFFu, 0xFF203040u, 0xFF41C802u, 0xFF1F1F1Fu,
      // translucent: the colour's factors times the glyph byte's, in single precision
      0xFE7F80FFu, 0xFE0080FFu, 0xFE1D0210u, 0x80203040u, 0x80FF0000u, 0x7FC0FFEEu,
      0x7F123456u, 0x9F112233u, 0x8F00FF00u, 0x0F1F0A03u, 0x02410241u, 0x01FFFFFFu,
      0x01111111u,
      // glyph byte 112 over 0xF9 gives exactly 236.5: ties to even make it 236 (0xEC)
      0x74C8C8C8u,
      // no glyph drawn
      0x00FFFFFFu};
  for (const std::uint32_t c : colors) {
    for (const int bpp : {4, 2}) {
      for (const bool turned : {false, true}) {
        for (const float scale : {1.0f, 1.5f, 2.0f}) {
          for (const Channels channels : {Channels::Same, Channels::Apart}) {
            EXPECT_EQ(check_domain(*e, c, bpp, turned, scale, channels), "");
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace glyven_test
