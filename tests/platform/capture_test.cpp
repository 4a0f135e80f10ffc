// Capturing a screen rectangle into an image.
#include "platform/gfx/draw.hpp"
#include "platform/gfx/image.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::gfx;

// Captures rectangles of a known screen into a small image and checks which pixels arrive. SetUp
// gives each screen pixel a colour that holds its own position, y in the second byte and x in the
// lowest, so a copied pixel tells where it came from. The image starts as all zeros, which no
// screen pixel can equal because their alpha is 0xFF, so zero means untouched.
class CaptureTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    open_screen(8, 6);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) set_pixel(nullptr, x, y, 0xFF000000u | (y << 8) | x);
    }
    image_ = image_create(4, 3, 0);
  }
  void TearDown() override {
    // The image is released before the base fixture is torn down, the reverse of the order in
    // SetUp.
    image_destroy(image_);
    PlatformTest::TearDown();
  }
  std::uint32_t at(int x, int y) const { return image_row(image_, y)[x]; }
  IMAGE* image_ = nullptr;
};

TEST_F(CaptureTest, BothCornersIncludedInAnyOrder) {
  EXPECT_TRUE(image_capture(5, 4, 2, 2, image_));  // (2,2)-(5,4): 4 x 3
  EXPECT_TRUE(failures_.empty());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(at(x, y), 0xFF000000u | ((y + 2) << 8) | (x + 2));
  }
}

TEST_F(CaptureTest, SmallerRectangleFillsTheTopLeft) {
  image_capture(0, 0, 1, 0, image_);
  EXPECT_EQ(at(0, 0), 0xFF000000u);
  EXPECT_EQ(at(1, 0), 0xFF000001u);
  EXPECT_EQ(at(2, 0), 0u);
  EXPECT_EQ(at(0, 1), 0u);
}

TEST_F(CaptureTest, RelativeViewCountsFromItsCorner) {
  view_set(2, 1, 7, 5, ViewCoords::Relative);
  image_capture(0, 0, 3, 2, image_);
  EXPECT_TRUE(failures_.empty());
  // The view's corner (2,1) is added to both corners, so image pixel (3,2) comes from screen
  // (5,3), stored as 0x0305.
  EXPECT_EQ(at(0, 0), 0xFF000102u);
  EXPECT_EQ(at(3, 2), 0xFF000305u);
}

// Each case in the table breaks one rule: "crosses the view" would fit the 4 x 3 image, but its x1
// of 1 lies left of the view's edge at 2. Corners are inclusive, so 0 to 4 is five columns and too
// wide.
TEST_F(CaptureTest, RefusedRectanglesFailAndLeaveTheImage) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool small_view;
  } cases[] = {
      {"off the left", -1, 0, 2, 2, false},
      {"off the bottom", 0, 4, 3, 6, false},
      {"crosses the view", 1, 1, 4, 3, true},
      {"wider than the image", 0, 0, 4, 0, false},
      {"taller than the image", 0, 0, 0, 3, false},
  };
  for (const Case& c : cases) {
    failures_.clear();
    // Drops the view set by an earlier case, which would otherwise also limit this one.
    view_reset();
    if (c.small_view) view_set(2, 0, 7, 5, ViewCoords::Screen);
    EXPECT_FALSE(image_capture(c.x1, c.y1, c.x2, c.y2, image_)) << c.what;
    ASSERT_EQ(failures_.size(), 1u) << c.what;
    EXPECT_EQ(failures_[0].kind, platform::FailureKind::ImageCapture) << c.what;
    EXPECT_EQ(at(0, 0), 0u) << c.what;
  }
  failures_.clear();
  EXPECT_FALSE(image_capture(0, 0, 1, 1, nullptr));
  EXPECT_EQ(failures_.size(), 1u);
}

}  // namespace
}  // namespace platform_test
