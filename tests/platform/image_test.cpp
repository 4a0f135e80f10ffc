// IMAGE blocks and the three ways of drawing them.
#include <cstring>

#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::gfx;

// Checks IMAGE blocks: their header and memory layout, the sizes that are refused, and drawing by
// blend, copy and xor. The tests make images through make, which wraps them in an owning pointer
// so that they are destroyed even when a test stops early. They fill chosen pixels through
// image_row, draw onto another image or, with a null target, onto the screen, and compare the
// pixels afterwards. The mask colour matters throughout: Blend skips it, while Copy writes it like
// any other.
struct ImageDeleter {
  void operator()(IMAGE* image) const { image_destroy(image); }
};
using ImagePtr = std::unique_ptr<IMAGE, ImageDeleter>;

// Without a fill the image is all mask colour. The pointer is null when image_create refuses the
// size.
ImagePtr make(int w, int h, Color fill = kMaskColor) { return ImagePtr(image_create(w, h, fill)); }

class ImageTest : public PlatformTest {};

TEST_F(ImageTest, HeaderAndFill) {
  const ImagePtr image = make(5, 3);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->TYPE, 7u);
  EXPECT_EQ(image->BPP, 4);
  EXPECT_EQ(image->WIDTH, 5u);
  EXPECT_EQ(image->HEIGHT, 3u);
  EXPECT_EQ(image->PITCH, 32u);  // 20 bytes rounded up to 16
  const std::uint8_t zeros[12] = {};
  EXPECT_EQ(std::memcmp(image->RESERVED, zeros, 12), 0);
  // Rows are reached through image_row because the pitch is wider than the pixels: 32 bytes here
  // for 20 bytes of colour.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(image_row(image.get(), y)[x], 0xFFFF00FFu);
  }
  // Bytes in memory are B, G, R, A.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(image_pixels(image.get()));
  // In 0xFFFF00FF green is the one zero byte, so it must be the second in memory.
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes[2], 0xFF);
  EXPECT_EQ(bytes[3], 0xFF);
  EXPECT_EQ(image_row(make(2, 2, 0x12345678u).get(), 1)[1], 0x12345678u);
}

TEST_F(ImageTest, NoImageForBadSizes) {
  // A width of 1 << 30 at 4 bytes a pixel needs 2^32 bytes for one row, and 100000 x 100000 needs
  // 40 billion in all, so size sums in 32 bits would wrap.
  const int sizes[][2] = {{0, 5}, {5, 0}, {-1, 3}, {3, -7}, {1 << 30, 1}, {100000, 100000}};
  for (const auto& s : sizes) EXPECT_EQ(image_create(s[0], s[1]), nullptr) << s[0] << "x" << s[1];
}

struct BlendCase {
  int s, d, a, want;
};

TEST_F(ImageTest, BlendByteTruncatesTowardZero) {
  // The rows agree with d + (s - d) * (a + 1) / 256 in integer division. For 200 over 100 at 127
  // that is 100 + 100 * 128 / 256 = 150. Small differences vanish: 0 over 3 at 21 gives -66 / 256
  // = 0, so 3 stays.
  const BlendCase cases[] = {
      {255, 0, 255, 255}, {0, 255, 255, 0},   {0, 255, 0, 255},    {255, 0, 0, 0},
      {0, 255, 127, 128},  // (-255 * 128) / 256 = -127.5 -> -127; a shift would give -128
      {200, 100, 127, 150}, {100, 200, 127, 150}, {1, 0, 127, 0},  {0, 1, 127, 1},
      {0, 3, 21, 3},        {10, 0, 21, 0},       {77, 77, 200, 77},
  };
  for (const BlendCase& c : cases) {
    EXPECT_EQ(blend_byte(c.s, c.d, c.a), c.want) << c.s << " " << c.d << " " << c.a;
  }
}

TEST_F(ImageTest, BlendMovesEveryByteAndSkipsMask) {
  ImagePtr target = make(3, 1, 0x00FF8040u);
  ImagePtr src = make(3, 1, 0xFF0080C0u);
  image_row(src.get(), 0)[1] = 0x00FF00FFu;  // mask RGB with another alpha: still skipped
  image_draw(target.get(), 0, 0, src.get(), PutMode::Blend, 127);
  // Alpha is blended like the colours. The four bytes come to 127, 128, 128 and 128, so the result
  // is 0x7F808080.
  const std::uint32_t want = (std::uint32_t{blend_byte(0xFF, 0x00, 127)} << 24) |
                             (std::uint32_t{blend_byte(0x00, 0xFF, 127)} << 16) |
                             (std::uint32_t{blend_byte(0x80, 0x80, 127)} << 8) |
                             blend_byte(0xC0, 0x40, 127);
  EXPECT_EQ(image_row(target.get(), 0)[0], want);
  EXPECT_EQ(image_row(target.get(), 0)[1], 0x00FF8040u);
  EXPECT_EQ(image_row(target.get(), 0)[2], want);
}

TEST_F(ImageTest, CopyTakesAllBitsAndXorTwiceRestores) {
  open_screen(6, 4);
  for (int y = 0; y < 4; ++y) {
    // The column goes into the top byte and the row into the other three, so no two pixels are
    // alike and a misplaced one shows up.
    for (int x = 0; x < 6; ++x) set_pixel(nullptr, x, y, 0x01000000u * x + 0x010101u * y);
  }
  ImagePtr bar = make(4, 2, 0xFF141400u);
  image_row(bar.get(), 1)[3] = kMaskColor;
  std::vector<std::uint32_t> before;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) before.push_back(pixel(x, y));
  }
  image_draw(nullptr, 1, 1, bar.get(), PutMode::Xor);
  // The saved pixels run row by row, six to a row, so (1, 1) is entry 1 * 6 + 1 = 7.
  EXPECT_EQ(pixel(1, 1), before[7] ^ 0xFF141400u);
  image_draw(nullptr, 1, 1, bar.get(), PutMode::Xor);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(pixel(x, y), before[y * 6 + x]) << x << "," << y;
  }
  image_draw(nullptr, 1, 1, bar.get(), PutMode::Copy);
  EXPECT_EQ(pixel(1, 1), 0xFF141400u);
  EXPECT_EQ(pixel(4, 2), kMaskColor);  // copy does not skip the mask colour
  // The bar covers columns 1 to 4, so column 5 of row 2, entry 17, must be untouched.
  EXPECT_EQ(pixel(5, 2), before[17]);
}

TEST_F(ImageTest, DrawIsClippedAtEveryEdge) {
  ImagePtr target = make(4, 3, 0);
  ImagePtr src = make(3, 3, 0xFFABCDEFu);
  // At (-2, -1) the source's last column and lower two rows are all that fall inside the target.
  image_draw(target.get(), -2, -1, src.get());  // only (0,0)-(0,1) land
  image_draw(target.get(), 3, 2, src.get());    // only (3,2) lands
  const char* want[] = {"X...", "X...", "...X"};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(image_row(target.get(), y)[x], want[y][x] == 'X' ? 0xFFABCDEFu : 0u) << x << "," << y;
    }
  }
}

TEST_F(ImageTest, DrawingNoImageIsAFailure) {
  open_screen(4, 4);
  // The failure must carry the place of this call, which is found below as __LINE__ - 3. A line
  // added between the two changes that distance and breaks the test.
  image_draw(nullptr, 0, 0, nullptr);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::ImageDraw);
  EXPECT_EQ(failures_[0].where.line(), static_cast<unsigned>(__LINE__ - 3));
}

}  // namespace
}  // namespace platform_test
