// The clipping view and the world window.
#include "platform/gfx/draw.hpp"
#include "platform/gfx/view.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::gfx;

// Differs from both the 0 of a cleared pixel and the 0xFFFFFFFF read outside the view, so no check
// can mistake one for another.
constexpr Color kInk = 0xFF445566u;

class ViewTest : public PlatformTest {};

TEST_F(ViewTest, ScreenViewClipsAndRelativeViewShifts) {
  open_screen(10, 8);
  view_set(6, 5, 2, 3, ViewCoords::Screen);  // corners in any order
  const Rect v = view_get();
  EXPECT_EQ(v.x1, 2);
  EXPECT_EQ(v.y1, 3);
  EXPECT_EQ(v.x2, 6);
  EXPECT_EQ(v.y2, 5);
  // The box covers the whole 10 x 8 screen, so pixels still 0 afterwards were held back by the
  // view alone.
  fill_box(nullptr, 0, 0, 9, 7, kInk);
  EXPECT_EQ(pixel(2, 3), kInk);
  EXPECT_EQ(pixel(6, 5), kInk);
  EXPECT_EQ(pixel(1, 3), 0u);
  EXPECT_EQ(pixel(7, 5), 0u);
  EXPECT_EQ(pixel(2, 6), 0u);
  EXPECT_EQ(get_pixel(nullptr, 1, 3), 0xFFFFFFFFu);  // outside the view reads -1

  // Without this, (2, 3) would still hold ink from the box and its check below would prove
  // nothing.
  clear_screen();
  view_set(2, 3, 6, 5, ViewCoords::Relative);
  set_pixel(nullptr, 0, 0, kInk);
  set_pixel(nullptr, 5, 0, kInk);  // (7, 3): outside the view
  EXPECT_EQ(pixel(2, 3), kInk);
  EXPECT_EQ(pixel(7, 3), 0u);
  EXPECT_EQ(get_pixel(nullptr, 0, 0), kInk);
  EXPECT_EQ(view_get().x1, 2);  // still read back in screen coordinates

  view_reset();
  EXPECT_EQ(view_get().x2, 9);
  EXPECT_EQ(view_coords(), ViewCoords::Screen);
}

TEST_F(ViewTest, ViewIsClampedToTheScreen) {
  open_screen(10, 8);
  view_set(-5, -5, 20, 3);
  const Rect v = view_get();
  EXPECT_EQ(v.x1, 0);
  EXPECT_EQ(v.y1, 0);
  EXPECT_EQ(v.x2, 9);
  EXPECT_EQ(v.y2, 3);
}

TEST_F(ViewTest, WorldWindowMapsOntoTheViewWithYUpward) {
  open_screen(130, 70);
  // Both corners are inclusive: columns 10 to 129 are 119 steps apart, rows 5 to 65 are 60, hence
  // the 119 and 60 below.
  view_set(10, 5, 130 - 1, 5 + 60, ViewCoords::Relative);  // 120 x 60 steps across
  world_set(-0.1, -0.1, 1.1, 1.1);
  EXPECT_TRUE(world_active());
  EXPECT_EQ(world_to_view_x(-0.1), 0);
  EXPECT_EQ(world_to_view_x(1.1), 119);
  EXPECT_EQ(world_to_view_x(0.0), 10);   // 0.1 * 119 / 1.2 = 9.92
  EXPECT_EQ(world_to_view_y(1.1), 0);
  EXPECT_EQ(world_to_view_y(-0.1), 60);
  EXPECT_EQ(world_to_view_y(0.0), 55);   // 1.1 * 60 / 1.2 = 55
  set_pixel(nullptr, 0.0, 0.0, kInk);
  EXPECT_EQ(pixel(10 + 10, 5 + 55), kInk);
  EXPECT_DOUBLE_EQ(world_scale_x(), 119 / 1.2);
  // Radii are scaled along x: 0.06 world units are 5.95 -> 6 pixels.
  circle(nullptr, 0.5, 0.5, 0.06, kInk);
  // 0.5 falls on column 59.5, a rounding tie, so the centre is computed rather than written out.
  const int cx = 10 + world_to_view_x(0.5), cy = 5 + world_to_view_y(0.5);
  EXPECT_EQ(pixel(cx + 6, cy), kInk);
  EXPECT_EQ(pixel(cx + 7, cy), 0u);
  // The y scale, 60 / 1.2 = 50, would give a radius of only 3 here.
  EXPECT_EQ(pixel(cx, cy - 6), kInk);
  world_reset();
  EXPECT_EQ(world_to_view_x(3.0), 3);
}

TEST_F(ViewTest, RelativeSecondPointCountsInWorldUnits) {
  open_screen(130, 70);
  view_set(10, 5, 129, 65, ViewCoords::Relative);
  world_set(-0.1, -0.1, 1.1, 1.1);
  // The end is (0.5 + 0.0, 0.0 + 0.1), so the line stays in one column, from view row 55 up to 50;
  // read as absolute, (0.0, 0.1) would slant it left.
  line(nullptr, 0.5, 0.0, 0.0, 0.1, kInk, Shape::Line, 0xFFFF, true);  // from y 0 up to 0.1
  const int x = 10 + world_to_view_x(0.5);
  EXPECT_EQ(pixel(x, 5 + world_to_view_y(0.0)), kInk);
  EXPECT_EQ(pixel(x, 5 + world_to_view_y(0.1)), kInk);
  EXPECT_EQ(pixel(x, 5 + world_to_view_y(0.1) - 1), 0u);
}

}  // namespace
}  // namespace platform_test
