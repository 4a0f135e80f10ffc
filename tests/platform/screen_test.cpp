// The screen: opening, pages, pitch, and the nesting lock.
#include <chrono>
#include <thread>

#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::gfx;

// Checks the screen from opening to presenting: its memory layout, the refused settings, the
// nested lock, and the work and visible pages. Drawing with a null target goes to the work page,
// and the tests read it back through screen_pixels or get_pixel, while visible_frame gives the
// page being shown. Presents are counted before and after drawing, which shows that a lock gathers
// several primitives into one present.
class ScreenTest : public PlatformTest {};

TEST_F(ScreenTest, NoScreenMeansNoPointerAndNoDrawing) {
  ScreenInfo info;
  // The odd value shows that a failed screen_info leaves the caller's struct as it was.
  info.width = 99;
  EXPECT_FALSE(screen_info(info));
  EXPECT_EQ(info.width, 99);
  EXPECT_EQ(screen_pixels(), nullptr);
  set_pixel(nullptr, 0, 0, 1);  // harmless
  EXPECT_EQ(get_pixel(nullptr, 0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(visible_frame().pixels, nullptr);
}

TEST_F(ScreenTest, PitchIsRoundedUpToSixteenBytes) {
  open_screen(3, 2);
  ScreenInfo info;
  ASSERT_TRUE(screen_info(info));
  EXPECT_EQ(info.width, 3);
  EXPECT_EQ(info.height, 2);
  EXPECT_EQ(info.depth, 32);
  EXPECT_EQ(info.bytes_per_pixel, 4);
  EXPECT_EQ(info.pitch, 16);
  set_pixel(nullptr, 0, 1, 0xFFABCDEFu);
  EXPECT_EQ(screen_pixels()[4], 0xFFABCDEFu);  // row 1 starts one pitch in, not one width
  // Three pixels take 12 bytes of the 16 in a row, so entry 3 is padding and must stay clear.
  EXPECT_EQ(screen_pixels()[3], 0u);
}

TEST_F(ScreenTest, BadWindowsAreAFailure) {
  // One bad setting at a time: no width, a depth other than 32, and three pages.
  EXPECT_FALSE(screen_open(0, 10));
  EXPECT_FALSE(screen_open(10, 10, 16));
  EXPECT_FALSE(screen_open(10, 10, 32, 3));
  ASSERT_EQ(failures_.size(), 3u);
  for (const auto& f : failures_) EXPECT_EQ(f.kind, platform::FailureKind::WindowOpen);
  EXPECT_FALSE(screen_is_open());
}

TEST_F(ScreenTest, OutermostUnlockPresentsOnce) {
  open_screen(8, 8);
  // The counts are taken after opening and compared as differences, so presents made while opening
  // do not matter.
  const auto presents = present_count();
  const auto frames = headless_->frames();
  screen_lock();
  screen_lock();
  fill_box(nullptr, 0, 0, 7, 7, 0xFF0000FFu);
  line(nullptr, 0, 0, 7, 7, 0xFF00FF00u);
  // This takes the depth from 2 to 1, so the drawing is still held back.
  screen_unlock();
  EXPECT_EQ(screen_lock_depth(), 1);
  EXPECT_EQ(present_count(), presents);
  screen_unlock();
  EXPECT_EQ(present_count(), presents + 1);
  EXPECT_EQ(headless_->frames(), frames + 1);
  screen_unlock();  // one too many: harmless
  EXPECT_EQ(screen_lock_depth(), 0);
  set_pixel(nullptr, 1, 0, 0xFFFFFFFFu);  // outside any lock each primitive presents
  EXPECT_EQ(present_count(), presents + 2);
  get_pixel(nullptr, 1, 0);  // reading shows nothing new
  EXPECT_EQ(present_count(), presents + 2);
}

TEST_F(ScreenTest, LockHoldsTheFramebufferFromTheWindowThread) {
  open_screen(4, 4);
  screen_lock();
  bool got = true;
  // The attempt has to come from another thread, since one by the thread that holds the lock would
  // not show that others are kept out. As got starts out true, the false can only come from this
  // attempt.
  std::thread window([&] { got = framebuffer_mutex().try_lock_for(std::chrono::milliseconds(1)); });
  window.join();
  EXPECT_FALSE(got);
  screen_unlock();
  std::thread later([&] {
    // The thread that took the mutex must also release it, so the unlock happens here and not
    // after the join.
    got = framebuffer_mutex().try_lock_for(std::chrono::milliseconds(100));
    if (got) framebuffer_mutex().unlock();
  });
  later.join();
  EXPECT_TRUE(got);
}

TEST_F(ScreenTest, PagesCopyAndShow) {
  open_screen(4, 3, 2);
  EXPECT_EQ(page_count(), 2);
  // Page 0 is filled and copied to page 1, then page 0 is painted black. The two now differ, so
  // each read shows which page it came from.
  fill_box(nullptr, 0, 0, 3, 2, 0xFF123456u);
  copy_page(0, 1);
  fill_box(nullptr, 0, 0, 3, 2, 0xFF000000u);
  // The first number is the page drawn on, the second the page shown; both count from 0.
  set_pages(1, 0);
  EXPECT_EQ(get_pixel(nullptr, 2, 2), 0xFF123456u);  // drawing now reads page 1
  const Frame shown = visible_frame();
  EXPECT_EQ(shown.pixels[0], 0xFF000000u);
  EXPECT_EQ(shown.pitch, 16);
  copy_page(1, 0);
  EXPECT_EQ(visible_frame().pixels[0], 0xFF123456u);
  set_pages(2, 0);  // no page 2: ignored
  EXPECT_EQ(work_page(), 1);
}

TEST_F(ScreenTest, TitleKeepsAtMost127Bytes) {
  open_screen(4, 4);
  set_title(std::string(200, 'x'));
  EXPECT_EQ(headless_->title().size(), 127u);
}

}  // namespace
}  // namespace platform_test
