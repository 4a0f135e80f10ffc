// SETVIDEO's layouts, SETPANEL, and the screen services around them.
#include <gtest/gtest.h>

#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/text.hpp"
#include "platform/input/event.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/sink.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

using WindowTest = ToolkitTest;

// The pixel checks below find these as a two-pixel edge: kShade2 outside and kShade3 inside at the
// top left, kWhite outside and kShade1 inside at the right.
constexpr std::uint32_t kShade2 = 0xFFACA899u, kShade1 = 0xFFF1EFE2u, kShade3 = 0xFF716F64u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The desktop of 640 x 480 gives the start-up DYSMAX: 480 x 0.85 = 408, 408 x 0.8 -> 326.
constexpr int kStartDysmax = 326;

// The start-up work area and graph view end at (460, 326). Layouts 2 and 3 keep that bottom
// edge and the graph view keeps both, but only as far as the window reaches.
TEST_F(WindowTest, LayoutsSetTheWorkArea) {
  // The first four values go to open_window; the other four are the edges expected afterwards, as
  // last columns and rows that still belong to the area.
  struct Case {
    int width, height, panels, pwidth, dxsmax, dysmax, xsmax, ysmax;
  };
  // Integer steps: 640 * 9 / 10 = 576, then 576 * 4 / 5 = 460, the fraction dropped.
  constexpr int kStartDxsmax = (640 * 9 / 10) * 4 / 5;
  // Layout 3 takes pwidth off the width (1000 - 150 = 850), or a fifth of it when pwidth is 0
  // (800), and stops at 1 when the panel is wider than the window (400 - 500). Layout 2 ends at
  // width - 2 and ignores pwidth. The other numbers, 7 included, give the full window, width - 1.
  // A start-up edge beyond the window is cut to its last pixel: 326 becomes 299 at a height of
  // 300.
  for (const Case& c : {Case{1000, 600, 3, 0, 800, kStartDysmax, kStartDxsmax, kStartDysmax},
                        Case{1000, 600, 3, 150, 850, kStartDysmax, kStartDxsmax, kStartDysmax},
                        Case{1000, 600, 2, 0, 998, kStartDysmax, kStartDxsmax, kStartDysmax},
                        Case{1000, 300, 3, 0, 800, 299, kStartDxsmax, 299},
                        Case{400, 300, 3, 0, 320, 299, 399, 299},
                        Case{400, 300, 3, 500, 1, 299, 399, 299},
                        Case{320, 240, 2, 0, 318, 239, 319, 239},
                        Case{320, 240, 2, 99, 318, 239, 319, 239},
                        Case{320, 240, 0, 0, 319, 239, 319, 239},
                        Case{320, 240, 1, 50, 319, 239, 319, 239},
                        Case{300, 320, 0, 0, 299, 319, 299, 319},
                        Case{320, 240, 7, 0, 319, 239, 319, 239}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " layout " << c.panels
                                    << " pwidth " << c.pwidth);
    // Each row needs the start-up edges of the 640 x 480 desktop again, otherwise it would begin
    // with the edges that the previous, perhaps smaller, window left behind.
    reset_toolkit_state();
    start({640, 480});
    open_window(c.width, c.height, c.panels, c.pwidth);
    EXPECT_EQ(DXSMAX, c.dxsmax);
    EXPECT_EQ(DYSMAX, c.dysmax);
    EXPECT_EQ(DXSMIN, 1);
    EXPECT_EQ(DYSMIN, 1);
    EXPECT_EQ(XSMAX, c.xsmax);
    EXPECT_EQ(YSMAX, c.ysmax);
    EXPECT_EQ(platform::gfx::page_count(), 2);
    EXPECT_EQ(platform::gfx::work_page(), 0);
    EXPECT_EQ(platform::gfx::visible_page(), 0);
    EXPECT_EQ(platform::gfx::text_cell_height(), 14);
    EXPECT_EQ(headless_->title(), "test");
    ASSERT_NE(IMAGE_BUFFER, nullptr);
    // DXSMIN and DYSMIN are 1, so the inclusive work area is exactly DXSMAX columns by DYSMAX
    // rows, and the buffer has to match it.
    EXPECT_EQ(int(IMAGE_BUFFER->WIDTH), c.dxsmax);
    EXPECT_EQ(int(IMAGE_BUFFER->HEIGHT), c.dysmax);
    EXPECT_EQ(platform::gfx::image_pixels(IMAGE_BUFFER)[0], platform::gfx::kMaskColor);
    ASSERT_NE(IMAGE_BLANK_CHECK, nullptr);
    EXPECT_EQ(IMAGE_BLANK_CHECK->WIDTH, 8u);
    // Index 56 in an image 8 wide is column 0 of row 7.
    EXPECT_EQ(platform::gfx::image_pixels(IMAGE_BLANK_CHECK)[63 - 7], kWhite);
    EXPECT_EQ(pixel(0, 0), COLOR_MENUBAR);
    PROTECT();  // the whole work area is on the screen
    WIPE();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(failures_.empty()) << platform::describe(failures_.front());
    // Without this, a failure in one row would be reported again in the rows after it.
    failures_.clear();
  }
}

// The argument is the panel's width, taken off the window's 1000 columns: 0 gives 1000 and 200
// gives 800. The image buffer must follow the new edge, and the panel begins one column to the
// right of it.
TEST_F(WindowTest, SetPanelMovesTheRightEdge) {
  open_window(1000, 300, 3, 0);
  SETPANEL(0);
  EXPECT_EQ(DXSMAX, 1000);
  SETPANEL(200);
  EXPECT_EQ(DXSMAX, 800);
  EXPECT_EQ(int(IMAGE_BUFFER->WIDTH), 800);
  EXPECT_EQ(pixel(801, 100), COLOR_FG);  // the panel's outline
}

TEST_F(WindowTest, LayoutTwoPaintsASunkenWorkArea) {
  open_window(320, 240, 2);
  // BOX_3D(1, 23, 317, 302): corners (1, 23) and (318, 325), the bottom below the window.
  EXPECT_EQ(pixel(0, 100), COLOR_MENUBAR);
  // One row above the box: its top edge must not spill over row 23.
  EXPECT_EQ(pixel(1, 22), COLOR_MENUBAR);
  EXPECT_EQ(pixel(1, 23), kShade2);
  EXPECT_EQ(pixel(100, 23), kShade2);
  EXPECT_EQ(pixel(2, 24), kShade3);
  EXPECT_EQ(pixel(100, 100), COLOR_SCRN);
  // DXSMAX is 318 here, so the edge fills columns 317 and 318 and column 319 keeps the background.
  EXPECT_EQ(pixel(317, 100), kShade1);
  EXPECT_EQ(pixel(318, 100), kWhite);
  EXPECT_EQ(pixel(319, 100), COLOR_MENUBAR);
}

TEST_F(WindowTest, LayoutThreePaintsTheButtonPanel) {
  // A width of 1000 without pwidth puts DXSMAX at 800, so the panel's outline runs from column 801
  // to 998 and leaves the last column free.
  open_window(1000, 300, 3);
  EXPECT_EQ(pixel(801, 23), COLOR_FG);
  EXPECT_EQ(pixel(900, 22), COLOR_MENUBAR);
  EXPECT_EQ(pixel(900, 100), COLOR_BUTTON_AREA);
  EXPECT_EQ(pixel(998, 100), COLOR_FG);
  EXPECT_EQ(pixel(999, 100), COLOR_MENUBAR);
  EXPECT_EQ(pixel(800, 100), kWhite);  // the work area's outer right edge
  EXPECT_EQ(pixel(400, 100), COLOR_SCRN);
}

TEST_F(WindowTest, ClrscrnRepaintsTheWorkArea) {
  platform::gfx::fill_box(nullptr, 0, 0, 319, 239, 0xFF123456u);
  // An edge well above the window's bottom shows that CLRSCRN goes by the current DYSMAX: row 100
  // is painted and row 101 keeps the fill colour.
  DYSMAX = 100;
  CLRSCRN();
  EXPECT_EQ(pixel(1, 1), kShade2);
  EXPECT_EQ(pixel(50, 50), COLOR_SCRN);
  EXPECT_EQ(pixel(319, 100), kWhite);
  EXPECT_EQ(pixel(50, 101), 0xFF123456u);
}

TEST_F(WindowTest, TitlebarBoxSizeAndPlace) {
  const std::uint32_t back = 0xFF336699u, border = 0xFFAA0000u;
  // An empty message: 21 x (TEXTHEIGHT + 11), centred between DXSMIN and DXSMAX for X < 0.
  TITLEBAR(-1, 50, "", back, border);
  // This gives 150, so the box covers columns 150 to 170 and, being 10 + 11 rows high, rows 50 to
  // 70.
  const int x = (1 + 319 - 20) / 2;
  EXPECT_EQ(pixel(x, 50), border);
  EXPECT_EQ(pixel(x + 20, 50 + 20), border);
  EXPECT_EQ(pixel(x + 10, 60), back);
  EXPECT_NE(pixel(x + 21, 50), border);
  EXPECT_NE(pixel(x, 71), border);
  // "AB" is 12 pixels wide: the box is 33 x 21 and the text starts 10 right, 5 down.
  TITLEBAR(5, 100, "AB", back, border);
  // 12 + 21 = 33 columns, 5 to 37. Each letter steps 6 pixels but inks only 5, so "A" covers
  // columns 15 to 19 and column 20 is the gap.
  EXPECT_EQ(pixel(5 + 32, 100), border);
  EXPECT_EQ(pixel(5 + 10, 105), COLOR_TXTBOXTXT);
  EXPECT_EQ(pixel(5 + 14, 114), COLOR_TXTBOXTXT);
  EXPECT_EQ(pixel(5 + 15, 105), back);  // the gap between the letters: no text background
  EXPECT_EQ(pixel(5 + 9, 105), back);
}

TEST_F(WindowTest, ScreenCopiesComeBack) {
  platform::gfx::set_pixel(nullptr, 10, 10, 0xFF010203u);
  SAVEVID();
  platform::gfx::set_pixel(nullptr, 10, 10, 0xFF999999u);
  RESTVID();
  EXPECT_EQ(pixel(10, 10), 0xFF010203u);

  // The two opposite corners show that the copy includes both edges; (0, 0) lies just outside the
  // work area and must stay black after WIPE.
  platform::gfx::set_pixel(nullptr, DXSMIN, DYSMIN, 0xFF0A0B0Cu);
  platform::gfx::set_pixel(nullptr, DXSMAX, DYSMAX, 0xFF0D0E0Fu);
  PROTECT();
  platform::gfx::fill_box(nullptr, 0, 0, 319, 239, 0xFF000000u);
  WIPE();
  EXPECT_EQ(pixel(DXSMIN, DYSMIN), 0xFF0A0B0Cu);
  EXPECT_EQ(pixel(DXSMAX, DYSMAX), 0xFF0D0E0Fu);
  EXPECT_EQ(pixel(0, 0), 0xFF000000u);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(WindowTest, ClearAllResetsTheStateAndDropsInput) {
  ACTIVE_CTRL = {7, 3, 28, 2, 1, 4, -1};
  MOUSE_NOW.B = 1;
  // A key and a mouse move are queued first, so that the zero counts at the end prove something
  // was dropped.
  platform::input::sink::key_down(30, "a");
  platform::input::sink::mouse_move(5, 5);
  CLEAR_ALL();
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  EXPECT_EQ(ACTIVE_CTRL.CTRL_TYPE, 0);
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_MENU, -1);
  EXPECT_EQ(ACTIVE_CTRL.MENU_SELECT, -1);
  EXPECT_EQ(MOUSE_NOW.B, 0);
  // The open window's number and the last key survive the reset.
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, 4);
  EXPECT_EQ(ACTIVE_CTRL.KEY, 28);
  EXPECT_EQ(platform::input::pending_events(), 0);
  EXPECT_EQ(platform::input::pending_keys(), 0);
}

TEST_F(WindowTest, ShutdownFreesTheTableAndImages) {
  // Gives SHUTDOWN a pop-up image to free, so the null check below covers that pointer too.
  IMAGE_POPUP = platform::gfx::image_create(4, 4);
  SHUTDOWN();
  EXPECT_TRUE(B == nullptr);
  for (IMAGE* image : {IMAGE_BUFFER, IMAGE_BLANK_CHECK, IMAGE_POPUP, IMAGE_MENUSAVE}) {
    EXPECT_EQ(image, nullptr);
  }
  SHUTDOWN();  // nothing left to free
  // The table is gone: an access is a refused index, not freed memory.
  B[0].X1 = 5;
  // Stops the test here if nothing was recorded, since the next line reads the first entry.
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::IndexRange);
}

}  // namespace
}  // namespace vantix_test
