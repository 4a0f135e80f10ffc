// The list box's 17 x 17 arrow button, raised and pressed, pixel for pixel.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "menu_fixture.hpp"
#include "platform/gfx/draw.hpp"

namespace menu_test {
namespace {

using Rows = std::array<std::string, 17>;
// Differs from all six colours that have a letter, so a button pixel left unpainted reads back as
// '?' and the row comparison fails.
constexpr std::uint32_t kGround = 0xFF203040u;

class ListBoxButtonTest : public MenuTest {
 protected:
  // The button drawn at (10, 20) on a plain ground, read back as letters: l F1EFE2, d 716F64,
  // w white, m ACA899, . the face ECE9D8, # black.
  static Rows drawn(std::int8_t state) {
    // Repainting the ground on each call keeps one state's pixels from passing for the next one's
    // when several states are drawn in turn.
    platform::gfx::fill_box(nullptr, 0, 0, 60, 60, kGround);
    LISTBOX_BUTTON(10, 20, state);
    Rows rows;
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 17; ++x) {
        switch (pixel(10 + x, 20 + y)) {
          case 0xFFF1EFE2u: rows[y] += 'l'; break;
          case 0xFF716F64u: rows[y] += 'd'; break;
          case 0xFFFFFFFFu: rows[y] += 'w'; break;
          case 0xFFACA899u: rows[y] += 'm'; break;
          case 0xFFECE9D8u: rows[y] += '.'; break;
          case 0xFF000000u: rows[y] += '#'; break;
          default: rows[y] += '?'; break;
        }
      }
    }
    return rows;
  }
};

TEST_F(ListBoxButtonTest, RaisedForStateZero) {
  // The darker edges own the shared corners: d takes the top right and bottom left, and m does the
  // same one pixel further in. The arrow's tip is at column 8, row 10.
  const Rows raised = {
      "lllllllllllllllld", "lwwwwwwwwwwwwwwmd", "lw.............md", "lw.............md",
      "lw.............md", "lw.............md", "lw.............md", "lw...#######...md",
      "lw....#####....md", "lw.....###.....md", "lw......#......md", "lw.............md",
      "lw.............md", "lw.............md", "lw.............md", "lmmmmmmmmmmmmmmmd",
      "ddddddddddddddddd"};
  EXPECT_EQ(drawn(0), raised);
  // The button covers x 10-26 and y 20-36, so these two pixels are the first ones past its right
  // and bottom edges.
  EXPECT_EQ(pixel(27, 20), kGround);
  EXPECT_EQ(pixel(10, 37), kGround);
}

TEST_F(ListBoxButtonTest, PressedForAnyOtherStateWithTheArrowMovedDownRight) {
  // The tip is now at column 9, row 11, one pixel right and down from the raised arrow.
  const Rows pressed = {
      "mmmmmmmmmmmmmmmmm", "m...............m", "m...............m", "m...............m",
      "m...............m", "m...............m", "m...............m", "m...............m",
      "m.....#######...m", "m......#####....m", "m.......###.....m", "m........#......m",
      "m...............m", "m...............m", "m...............m", "m...............m",
      "mmmmmmmmmmmmmmmmm"};
  for (std::int8_t state : {1, 2, -1}) EXPECT_EQ(drawn(state), pressed) << int{state};
}

}  // namespace
}  // namespace menu_test
