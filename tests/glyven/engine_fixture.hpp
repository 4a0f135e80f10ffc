// A fresh engine per test (on the heap: the object is large) and a way to put a test font in.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "glyven/GLYVEN.hpp"
#include "gy_builder.hpp"

namespace glyven_test {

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
