// Saving the screen as a BMP file.
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gfx/bmp.hpp"
#include "platform/gfx/draw.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::gfx;

// Saves small screens with save_bmp, reads the file back as raw bytes and compares header fields,
// pixel rows and reported failures with values worked out by hand. read_all yields an empty vector
// when the file cannot be opened. The size is therefore asserted before le32 and the iterators
// index into the bytes, since neither checks bounds.
std::vector<std::uint8_t> read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is widened to unsigned before its shift, because a value of 128 or more moved up
  // 24 places would reach the sign bit of int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

class BmpTest : public PlatformTest {};

TEST_F(BmpTest, ThreeByTwoScreenIsSeventyEightBytes) {
  open_screen(3, 2, 2);
  set_pixel(nullptr, 0, 0, 0x00112233u);  // top-left, alpha dropped
  set_pixel(nullptr, 2, 1, 0xFFAABBCCu);  // bottom-right
  copy_page(0, 1);
  set_pixel(nullptr, 1, 1, 0xFF010203u);  // on the work page only, which is also shown
  const auto path = scratch() / "shot.BmP";
  ASSERT_TRUE(save_bmp(path.string()));
  const auto b = read_all(path);
  // 54 header bytes plus 2 rows of 12: three pixels take 9 bytes, padded to a multiple of 4.
  ASSERT_EQ(b.size(), 78u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  const struct {
    std::size_t at;
    std::uint32_t want;
  } fields[] = {{2, 78}, {6, 0}, {10, 54}, {14, 40}, {18, 3}, {22, 2}, {30, 0}, {34, 24},
                {38, 2834}, {42, 2834}, {46, 0}, {50, 0}};
  for (const auto& f : fields) EXPECT_EQ(le32(b, f.at), f.want) << "offset " << f.at;
  EXPECT_EQ(b[26] | b[27] << 8, 1);   // planes
  EXPECT_EQ(b[28] | b[29] << 8, 24);  // bits per pixel
  // Rows bottom-up, B G R, each padded to 12 bytes.
  const std::vector<std::uint8_t> bottom = {0, 0, 0, 3, 2, 1, 0xCC, 0xBB, 0xAA, 0, 0, 0};
  const std::vector<std::uint8_t> top = {0x33, 0x22, 0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 54, b.begin() + 66), bottom);
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 66, b.end()), top);
}

TEST_F(BmpTest, WrongNamesAndUnwritableFilesFail) {
  open_screen(3, 2);
  const auto dir = scratch();
  EXPECT_FALSE(save_bmp((dir / "shot.png").string()));
  EXPECT_FALSE(save_bmp((dir / "no_such_folder" / "shot.bmp").string()));
  // Both refusals must have been reported before the second one is indexed.
  ASSERT_EQ(failures_.size(), 2u);
  EXPECT_EQ(failures_[1].kind, platform::FailureKind::FileOp);
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

}  // namespace
}  // namespace platform_test
