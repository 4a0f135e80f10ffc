// Lines, boxes, pixels, flood fill and circles, pixel for pixel.
#include <string>

#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::gfx;

// Draws on tiny screens and compares the whole result with a text picture, so a stray pixel fails
// a test as surely as a missing one. picture turns the work page into rows of '#' and '.', where
// '#' means exactly kInk; other paints have to be checked through pixel or image_row. Tests that
// draw several shapes on one screen clear it between pictures, as leftover ink would show in the
// next.
constexpr Color kInk = 0xFF112233u;

class DrawTest : public PlatformTest {
 protected:
  // The work page as rows of '#' (kInk) and '.' (anything else).
  static std::string picture(int w, int h) {
    std::string out;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) out += pixel(x, y) == kInk ? '#' : '.';
      out += '\n';
    }
    return out;
  }
};

// 2.5 must give 3, which tells this rule from rounding halves to the even number. Values beyond
// the range of int stop at its limits instead of overflowing.
TEST(Rounding, HalvesGoAwayFromZero) {
  const struct {
    double v;
    int want;
  } cases[] = {{0.5, 1}, {1.5, 2}, {2.5, 3}, {2.49, 2}, {-0.5, -1}, {-1.5, -2}, {-2.49, -2},
               {0.0, 0}, {1e300, 2147483647}, {-1e300, -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(to_pixel(c.v), c.want) << c.v;
}

TEST_F(DrawTest, PixelsRoundAndReadMinusOneOutside) {
  open_screen(4, 3);
  set_pixel(nullptr, 2.5, 0.49, kInk);   // -> (3, 0)
  set_pixel(nullptr, -0.5, 1, kInk);     // -> (-1, 1): clipped
  set_pixel(nullptr, 0.4999, 1.5, kInk); // -> (0, 2)
  EXPECT_EQ(picture(4, 3), "...#\n....\n#...\n");
  EXPECT_EQ(get_pixel(nullptr, 3, 0), kInk);
  // The answer outside equals opaque white, so the value alone cannot tell such a pixel from a
  // white one.
  EXPECT_EQ(get_pixel(nullptr, -1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(get_pixel(nullptr, 4, 0), 0xFFFFFFFFu);
  EXPECT_EQ(get_pixel(nullptr, 0, 3), 0xFFFFFFFFu);
  IMAGE* image = image_create(2, 2, 0x00000000u);
  set_pixel(image, 1, 1, 0x00ABCDEFu);  // alpha 0 is stored as given
  EXPECT_EQ(get_pixel(image, 1, 1), 0x00ABCDEFu);
  EXPECT_EQ(get_pixel(image, 2, 0), 0xFFFFFFFFu);
  image_destroy(image);
}

TEST_F(DrawTest, LinesIncludeBothEndsInEveryDirection) {
  open_screen(7, 4);
  line(nullptr, 0, 0, 6, 3, kInk);
  EXPECT_EQ(picture(7, 4),
            "#......\n"
            ".##....\n"
            "...##..\n"
            ".....##\n");
  clear_screen();
  // At every odd x this line lies exactly halfway between two rows, and the tie goes to the row
  // further from the start. At x = 1 the first drawing therefore picks row 1 and this one row 0,
  // so swapping the ends changes the pixels.
  line(nullptr, 6, 3, 0, 0, kInk);  // the same line drawn from the other end
  EXPECT_EQ(picture(7, 4),
            "##.....\n"
            "..##...\n"
            "....##.\n"
            "......#\n");
  clear_screen();
  line(nullptr, 1, 3, 2, -3, kInk, Shape::Line, 0xFFFF, true);  // to (3, 0)
  EXPECT_EQ(picture(7, 4),
            "...#...\n"
            "..#....\n"
            "..#....\n"
            ".#.....\n");
}

TEST_F(DrawTest, DashPatternStartsWithBit15AndClippingKeepsItsPlace) {
  open_screen(20, 2);
  line(nullptr, 0, 0, 19, 0, kInk, Shape::Line, 0xCCCC);
  // The pattern is 1111 0000 repeated, and x = -3 to -1 use up three of its ones. Column 0 gets
  // the fourth, then come four gaps and the next run at 5 to 8.
  line(nullptr, -3, 1, 19, 1, kInk, Shape::Line, 0xF0F0);  // three bits spent off-screen
  EXPECT_EQ(picture(20, 2),
            "##..##..##..##..##..\n"
            "#....####....####...\n");
}

TEST_F(DrawTest, BoxesTakeCornersInAnyOrder) {
  open_screen(6, 5);
  fill_box(nullptr, 4, 3, 1, 1, kInk);
  EXPECT_EQ(picture(6, 5), "......\n.####.\n.####.\n.####.\n......\n");
  clear_screen();
  box(nullptr, 4, 0, 0, 3, kInk);
  EXPECT_EQ(picture(6, 5), "#####.\n#...#.\n#...#.\n#####.\n......\n");
  clear_screen();
  // The top side alone gives "#.#.#."; the ink at x = 5 comes from the right side, which begins
  // with a set bit at the corner.
  line(nullptr, 0, 0, 5, 4, kInk, Shape::Box, 0xAAAA);  // each side starts the pattern afresh
  EXPECT_EQ(picture(6, 5), "#.#.##\n......\n#....#\n......\n#.#.##\n");
}

TEST_F(DrawTest, FarAwayLinesAreClippedCheaply) {
  open_screen(5, 5);
  // The ends lie 4e9 pixels apart, more than an int can hold and far too many to walk one by one.
  line(nullptr, -2e9, 2, 2e9, 2, kInk);
  line(nullptr, 2, -2e9, 2, 2e9, kInk);
  line(nullptr, -1e9, -1e9, 1e9, 1e9, kInk);
  EXPECT_EQ(picture(5, 5), "#.#..\n.##..\n#####\n..##.\n..#.#\n");
}

TEST_F(DrawTest, FloodFillStopsAtTheBorderColour) {
  open_screen(7, 5);
  box(nullptr, 1, 0, 5, 4, kInk);
  // The fill spreads over whatever is not the border colour, so the ring at x = 1 and 5 has to be
  // closed to keep columns 0 and 6 unpainted.
  flood_fill(nullptr, 3, 2, 0xFF00FF00u, kInk);  // paint differs from the border
  for (int y = 1; y <= 3; ++y) {
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(pixel(x, y), 0xFF00FF00u);
  }
  EXPECT_EQ(pixel(0, 2), 0u);
  EXPECT_EQ(pixel(6, 2), 0u);
  flood_fill(nullptr, 1, 0, 0xFF0000FFu, kInk);  // seed on the border: nothing
  flood_fill(nullptr, -1, 0, 0xFF0000FFu);       // seed outside: nothing
  EXPECT_EQ(pixel(1, 0), kInk);
  EXPECT_EQ(pixel(0, 0), 0u);
}

TEST_F(DrawTest, FloodFillOfAHugeImageNeedsNoRecursion) {
  IMAGE* image = image_create(2000, 2000);
  // A maze-like comb makes the fill snake through every row.
  for (int x = 1; x < 2000; x += 2) {
    // Walls stand on the odd columns, open in turn at the bottom and the top: x = 1 leaves row
    // 1999 free, x = 3 leaves row 0. The fill has to run down one corridor and up the next, a path
    // of about two million pixels that would exhaust the stack with one call per pixel.
    line(image, x, (x / 2) % 2 ? 1 : 0, x, (x / 2) % 2 ? 1999 : 1998, 0xFF000000u);
  }
  flood_fill(image, 0, 0, 0xFFFFFFFFu, 0xFF000000u);
  EXPECT_EQ(image_row(image, 1999)[1998], 0xFFFFFFFFu);
  // The corridor at x = 1998 is entered from the bottom, so its top pixel is reached only after
  // the full climb.
  EXPECT_EQ(image_row(image, 0)[1998], 0xFFFFFFFFu);
  flood_fill(image, 0, 0, 0xFFFFFFFFu);  // border = paint: already white, nothing changes
  // This pixel belongs to the first wall, which would turn white if the fill ignored its border.
  EXPECT_EQ(image_row(image, 5)[1], 0xFF000000u);
  image_destroy(image);
}

TEST_F(DrawTest, CirclesReachTheirRadiusAndDiscsFillTheRing) {
  open_screen(9, 9);
  circle(nullptr, 4, 4, 3, kInk);
  EXPECT_EQ(picture(9, 9),
            ".........\n"
            "...###...\n"
            "..#...#..\n"
            ".#.....#.\n"
            ".#.....#.\n"
            ".#.....#.\n"
            "..#...#..\n"
            "...###...\n"
            ".........\n");
  clear_screen();
  // The disc has the same outline as the ring above, with the inside filled.
  circle(nullptr, 4, 4, 3, kInk, true);
  EXPECT_EQ(picture(9, 9),
            ".........\n"
            "...###...\n"
            "..#####..\n"
            ".#######.\n"
            ".#######.\n"
            ".#######.\n"
            "..#####..\n"
            "...###...\n"
            ".........\n");
  clear_screen();
  circle(nullptr, 4, 4, 0, kInk);
  EXPECT_EQ(picture(9, 9),
            ".........\n.........\n.........\n.........\n....#....\n"
            ".........\n.........\n.........\n.........\n");
}

TEST_F(DrawTest, ArcsKeepTheirAngles) {
  open_screen(9, 9);
  // The upper-right quarter, angles counted counter-clockwise with y upward.
  circle(nullptr, 4, 4, 3, kInk, true, 0.0, 1.5707963267948966);
  EXPECT_EQ(picture(9, 9),
            ".........\n"
            "....##...\n"
            "....###..\n"
            "....####.\n"
            "....####.\n"
            ".........\n"
            ".........\n"
            ".........\n"
            ".........\n");
}

}  // namespace
}  // namespace platform_test
