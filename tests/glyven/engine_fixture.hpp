// A fresh engine per test (on the heap: the object is large) and a way to put a test font in.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "glyven/GLYVEN.hpp"
#include "gy_builder.hpp"

namespace glyven_test {

using namespace test_fonts;

// The fixture most renderer tests use: FONTHEIGHT 4,
//   'A' PITCH 3, START 1, TOP 1, 2 x 2 bytes {0, 128, 255, 0}
//   'B' PITCH 2, START -1, TOP 0, 1 x 3 bytes {0, 0, 0}
// so "AB" measures (1 + 3) + (-1 + 2) = 5.
inline std::vector<std::uint8_t> fixture_font() {
  return GyBuilder()
      .glyph('A', 3, 1, 1, 2, 2, {0, 128, 255, 0})
      .glyph('B', 2, -1, 0, 1, 3, {0, 0, 0})
      .build();
}

inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr std::uint32_t kBlack = 0xFF000000u;
inline constexpr std::uint32_t kTransparent = 0x00FF00FFu;

class EngineTest : public ::testing::Test {
 protected:
  // Loads `image` into `slot` and selects it.
  void use_font(const std::vector<std::uint8_t>& image, std::uint8_t slot = 1) {
    ASSERT_EQ(e->LOADFONT(image.data(), image.size(), slot), 0) << e->LASTERROR();
    e->FONTINDEX(slot);
    ASSERT_EQ(e->FONTINDEX(), slot);
  }

  std::unique_ptr<GLYVEN::INTERFACE> e = std::make_unique<GLYVEN::INTERFACE>();
};

}  // namespace glyven_test
