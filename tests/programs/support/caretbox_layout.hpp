// What caretbox's panel shows after an edit, worked out from its drawing: the red top edge, the
// heading, and a grey row per 48 characters of the text (and one more) holding them.
#pragma once
#include <string>

#include "screen_checks.hpp"

namespace programs_test::caretbox {

inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kGrey = 0xF0F0F0;  // COLOR_SCRN
// caretbox loads "Micross18.gy" for its box: an 18-pixel line makes the box 20 to 53 high.
inline constexpr BlockFont kBoxFont{18, 8, 7};

inline Expected panel(const std::string& text) {
  Expected e(100, 210, 500, 340, kMenuBar);
  e.fill(100, 210, 500, 210, kRed).text8(100, 215, "Text String returned from TextBoxCur:", kBlack);
  const int rows = static_cast<int>(text.size()) / 48;
  e.fill(100, 240, 500, 260 + rows * 20, kGrey);
  for (int i = 0; i <= rows; ++i) {
    const auto from = static_cast<std::size_t>(i) * 48;
    if (from < text.size()) e.text8(105, 245 + 20 * i, text.substr(from, 48), kBlack);
  }
  return e;
}

}  // namespace programs_test::caretbox
