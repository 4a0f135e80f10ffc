// The view-clipped twins: with USEVIEWPORT on, every family and mode draws exactly what the
// plain renderer draws, masked by the view; nothing outside the view changes.
#include "engine_fixture.hpp"
#include "platform/backend_headless/headless.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/view.hpp"
#include "test_image.hpp"

namespace glyven_test {
namespace {

// Compares clipped text with plain text: expect_masked draws the same Draw twice on equal images,
// once without the view and once with it, then requires equality inside the view and the original
// fill outside. The table below supplies placements and scales for both directions of text, and
// the tests combine them with depths and views. USEVIEWPORT and the view are shared state, so each
// draw depends on what was set before it.
struct Draw {
  const char* text;
  std::int16_t x, y;
  float sx, sy;
  std::uint8_t mode;
};

class ViewTest : public EngineTest {
 protected:
  void SetUp() override {
    use_font(fixture_font());
    platform::headless::install();
    // The screen is larger than the 40 x 30 images, so views can reach past an image and still lie
    // within the screen.
    ASSERT_TRUE(platform::gfx::screen_open(96, 64, 32, 1));
    e->FORECOLOR(0xFF102030u);
    e->BACKCOLOR(0xC0E0D0F0u);  // blended at 16 and 32 bits, drawn on palettes
  }
  void TearDown() override { platform::gfx::screen_close(); }

  // Draws without and with the view; pixels inside the view agree, the rest is untouched.
  void expect_masked(int bpp, const Draw& d, platform::gfx::Rect view) {
    TestImage plain(40, 30, bpp, 0x3C), clipped(40, 30, bpp, 0x3C);
    // An earlier comparison leaves the flag at -1, so it must be cleared or the reference picture
    // would be clipped too.
    e->USEVIEWPORT(0);
    e->DRAWSTRING(plain.target(), d.text, d.x, d.y, d.sx, d.sy, d.mode);
    platform::gfx::view_set(view.x1, view.y1, view.x2, view.y2);
    e->USEVIEWPORT(-1);
    e->DRAWSTRING(clipped.target(), d.text, d.x, d.y, d.sx, d.sy, d.mode);
    platform::gfx::view_reset();
    // The clip fields keep the view of the last draw after view_reset, and keep it uncut: with y2
    // = 63, CLIPY2 is 63 although the image has 30 rows.
    EXPECT_EQ(e->CLIPX1, view.x1);
    EXPECT_EQ(e->CLIPY2, view.y2);
    int inside_changed = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool in = x >= view.x1 && x <= view.x2 && y >= view.y1 && y <= view.y2;
        ASSERT_EQ(clipped.at(x, y), in ? plain.at(x, y) : 0x3Cu)
            << "bpp " << bpp << " mode " << int{d.mode} << " scale " << d.sx << " at " << x << "," << y;
        // Counts pixels that the text really changed inside the view; without this, two blank
        // pictures would pass.
        inside_changed += in && plain.at(x, y) != 0x3Cu;
      }
    EXPECT_GT(inside_changed, 0) << "the view must cut through the text";
    EXPECT_TRUE(clipped.untouched_outside());
  }
};

const Draw kDraws[] = {
    {"ABBABAAB", 1, 2, 1.0f, 1.0f, 0}, {"ABBABAAB", 3, 27, 1.0f, 1.0f, 1},
    {"ABBABAAB", -3, 1, 2.0f, 1.5f, 0}, {"ABBABAAB", 2, 33, 1.5f, 3.0f, 9},
    {"ABAB", 4, -2, 3.0f, 3.0f, 0},
};

TEST_F(ViewTest, EveryFamilyAndModeIsTheMaskedPlainPicture) {
  for (int bpp : {4, 2, 1})
    for (const Draw& d : kDraws) {
      expect_masked(bpp, d, {5, 4, 14, 12});
      expect_masked(bpp, d, {0, 0, 9, 29});
    }
}

TEST_F(ViewTest, ColumnsTwentyToForty) {
  // The view's right and bottom edges lie beyond the image, so just columns 20 to 39 can change
  // and the target's own limits must still hold.
  expect_masked(4, {"ABABABABABABABABAB", 0, 5, 1.0f, 1.0f, 0}, {20, 0, 40, 63});
}

TEST_F(ViewTest, ViewBesideTheTargetDrawsNothing) {
  TestImage img(40, 30, 4, 0x3C);
  platform::gfx::view_set(50, 40, 90, 60);
  e->USEVIEWPORT(-1);
  for (const Draw& d : kDraws) e->DRAWSTRING(img.target(), d.text, d.x, d.y, d.sx, d.sy, d.mode);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(img.at(x, y), 0x3Cu);
  EXPECT_EQ(e->LASTERROR(), 0);
}

}  // namespace
}  // namespace glyven_test
