// What part of a snapshot should look like, built from the drawing rules: a rectangle of one
// colour with text drawn over it in the runtime's 8 x 14 font or in a block fixture font.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixture_fonts.hpp"
#include "program_run.hpp"

namespace programs_test {

// The colours as the snapshot holds them (RGB, no alpha).
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kMenuBar = 0xECE9D8;  // COLOR_MENUBAR: the window's background

// A screen rectangle (both corners included) and the pixels expected in it.
class Expected {
 public:
  Expected(int x1, int y1, int x2, int y2, std::uint32_t fill);

  // Fills (x1, y1)-(x2, y2), clipped to the rectangle.
  Expected& fill(int x1, int y1, int x2, int y2, std::uint32_t rgb);
  // Ink pixels of the runtime's built-in font, cells 8 x 14, top left of the first at (x, y).
  Expected& text8(int x, int y, const std::string& text, std::uint32_t rgb);
  // A block font's text: each character an ink x height block, one pitch after the last.
  Expected& blocks(int x, int y, const std::string& text, const BlockFont& font, std::uint32_t rgb);
  // The same turned a quarter turn counter-clockwise, reading upward from (x, y): character i
  // covers columns x to x + height - 1 and rows y - i pitch - ink + 1 to y - i pitch.
  Expected& turned_blocks(int x, int y, const std::string& text, const BlockFont& font,
                          std::uint32_t rgb);

  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  std::uint32_t at(int x, int y) const;

 private:
  void put(int x, int y, std::uint32_t rgb);
  int x1_, y1_, x2_, y2_;
  std::vector<std::uint32_t> rgb_;
};

// Success when the snapshot holds exactly the expected pixels; otherwise names the first pixel
// that differs and where the snapshot was kept.
::testing::AssertionResult shows(const ProgramRun& run, const Expected& expected);

}  // namespace programs_test
