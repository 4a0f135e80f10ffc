// The built-in 8-pixel font and the text cursor.
#include "platform/gfx/font8_data.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/text.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::gfx;

class TextTest : public PlatformTest {
 protected:
  // Whether the glyph of `code` has ink at (x, y) of its cell.
  static bool ink(const std::uint8_t* rows, int x, int y) { return (rows[y] >> (7 - x)) & 1; }
};

TEST_F(TextTest, OnlyInkIsWrittenInTheColourAsGiven) {
  IMAGE* image = image_create(24, 14, 0xFF808080u);
  draw_text(image, 4, 3, "A!", 0x00000000u);  // alpha 0 is written, not blended
  int inked = 0;
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 24; ++x) {
      const int cx = x - 4, cy = y - 3;
      bool want = false;
      const unsigned char code = cx < 8 ? 'A' : '!';
      if (cy >= 0 && cy < 8 && cx >= 0 && cx < 16) want = ink(kFont8x8[code], cx % 8, cy);
      EXPECT_EQ(image_row(image, y)[x], want ? 0x00000000u : 0xFF808080u) << x << "," << y;
      inked += want;
    }
  }
  EXPECT_GT(inked, 10);
  image_destroy(image);
}

TEST_F(TextTest, CellsAreEightByEightUntilTheGridIsSet) {
  open_screen(160, 140, 1, 0);
  EXPECT_EQ(text_cell_height(), 8);
  EXPECT_TRUE(set_text_grid(160 / 8, 140 / 14));
  EXPECT_EQ(text_cell_height(), 14);
  draw_text(nullptr, 0, 0, "g", 0xFFFFFFFFu);  // descender below row 8
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(pixel(x, y) != 0, ink(kFont8x14[unsigned{'g'}], x, y)) << x << "," << y;
    }
  }
  bool below_eight = false;
  for (int y = 8; y < 14; ++y) below_eight |= kFont8x14[unsigned{'g'}][y] != 0;
  EXPECT_TRUE(below_eight);
  EXPECT_FALSE(set_text_grid(21, 10));  // 168 pixels do not fit in 160
  EXPECT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::TextGrid);
}

TEST_F(TextTest, PrintPaintsCellsAndMovesTheCursor) {
  open_screen(80, 42, 1, 0xFF000000u);
  ASSERT_TRUE(set_text_grid(10, 3));
  set_default_colors(0xFFFFFF00u, 0xFF0000FFu);
  set_text_cursor(2, 3);  // counted from 1: pixel (16, 14)
  print("ab", false);
  EXPECT_EQ(text_cursor_column(), 5);
  EXPECT_EQ(pixel(15, 14), 0xFF000000u);
  EXPECT_EQ(pixel(16, 14), 0xFF0000FFu);  // an empty corner of "a" shows the background
  EXPECT_EQ(pixel(31, 27), 0xFF0000FFu);
  EXPECT_EQ(pixel(32, 14), 0xFF000000u);
  bool fg = false;
  for (int y = 14; y < 28; ++y) {
    for (int x = 16; x < 32; ++x) fg |= pixel(x, y) == 0xFFFFFF00u;
  }
  EXPECT_TRUE(fg);
  print("", true);
  EXPECT_EQ(text_cursor_row(), 3);
  EXPECT_EQ(text_cursor_column(), 1);
  print("x", true);
  EXPECT_EQ(text_cursor_row(), 3);  // the last row stays last
}

}  // namespace
}  // namespace platform_test
