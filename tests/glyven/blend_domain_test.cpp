// Every glyph byte against every target value, for colours that reach each branch of the pixel
// rules, at 32 and 16 bits, horizontal and turned. blend_exhaustive runs every colour.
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
  const std::uint32_t colors[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF203040u, 0xFE7F80FFu,
                                  0x80203040u, 0x01FFFFFFu, 0x7FC0FFEEu, 0x00FFFFFFu,
                                  0x9F112233u, 0x8F00FF00u};
  for (const std::uint32_t c : colors) {
    for (const int bpp : {4, 2}) {
      for (const bool turned : {false, true}) EXPECT_EQ(check_domain(*e, c, bpp, turned), "");
    }
  }
}

}  // namespace
}  // namespace glyven_test
