// The clipping view and the world window.
#include "platform/gfx/view.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gfx/draw.hpp"
#include "platform/gfx/screen_state.hpp"
#include "platform/gfx/world.hpp"

namespace platform::gfx {

void view_set(int x1, int y1, int x2, int y2, ViewCoords coords, std::optional<Color> fill,
              std::optional<Color> border) {
  ScreenState& s = screen_state();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  s.view = Rect{x1, y1, x2, y2};
  s.coords = coords;
  // The clip is clamped but the view keeps its corners, since they set the origin and the world
  // scale. On a 640-wide screen, x from -10 to 700 clips to 0 to 639. The inner max keeps clamp's
  // upper bound from falling below 0 when the screen has no size.
  s.clip = Rect{std::clamp(x1, 0, std::max(0, s.width - 1)), std::clamp(y1, 0, std::max(0, s.height - 1)),
                std::clamp(x2, 0, std::max(0, s.width - 1)), std::clamp(y2, 0, std::max(0, s.height - 1))};
  if (!s.open) return;
  if (!fill && !border) return;
  // Fill and border are drawn in screen pixels; the border lies just outside the view.
  const Rect clip = s.clip;
  const ViewCoords kept = s.coords;
  const bool world = s.world;
  // A null target draws through this shared state, and the view's own clip would cut off the
  // border, so the whole screen is opened until the saved values go back.
  s.clip = Rect{0, 0, s.width - 1, s.height - 1};
  s.coords = ViewCoords::Screen;
  s.world = false;
  if (fill) fill_box(nullptr, x1, y1, x2, y2, *fill);
  if (border) box(nullptr, x1 - 1.0, y1 - 1.0, x2 + 1.0, y2 + 1.0, *border);
  s.clip = clip;
  s.coords = kept;
  s.world = world;
}

void view_reset() {
  ScreenState& s = screen_state();
  // A world window stays active and now maps onto the whole screen.
  s.view = s.clip = Rect{0, 0, s.width - 1, s.height - 1};
  s.coords = ViewCoords::Screen;
}

// Gives the clamped clip, which can be smaller than the rectangle passed to view_set.
Rect view_get() { return screen_state().clip; }
ViewCoords view_coords() { return screen_state().coords; }

void world_set(double x1, double y1, double x2, double y2) {
  ScreenState& s = screen_state();
  s.world = true;
  s.world_x1 = x1;
  s.world_y1 = y1;
  s.world_x2 = x2;
  s.world_y2 = y2;
}

void world_reset() { screen_state().world = false; }
bool world_active() { return screen_state().world; }

double world_to_view_exact_x(double wx) {
  const ScreenState& s = screen_state();
  if (!s.world) return wx;
  // Scales by last minus first pixel, so world_x2 lands on the view's last column. World 0 to 100
  // on columns 10 to 210 puts 50 at 100, before the origin is added.
  return (wx - s.world_x1) * (s.view.x2 - s.view.x1) / (s.world_x2 - s.world_x1);
}

double world_to_view_exact_y(double wy) {
  const ScreenState& s = screen_state();
  if (!s.world) return wy;
  // Measured down from world_y2, which gives row 0; this turns y upward.
  return (s.world_y2 - wy) * (s.view.y2 - s.view.y1) / (s.world_y2 - s.world_y1);
}

int world_to_view_x(double wx) { return to_pixel(world_to_view_exact_x(wx)); }
int world_to_view_y(double wy) { return to_pixel(world_to_view_exact_y(wy)); }

double world_scale_x() {
  const ScreenState& s = screen_state();
  if (!s.world) return 1.0;
  // A window set with x1 above x2 has a negative scale, but a radius needs a positive one.
  return std::fabs((s.view.x2 - s.view.x1) / (s.world_x2 - s.world_x1));
}

ViewState view_state() {
  const ScreenState& s = screen_state();
  return ViewState{s.view, s.clip, s.coords, s.world, s.world_x1, s.world_y1, s.world_x2, s.world_y2};
}

void view_restore(const ViewState& state) {
  ScreenState& s = screen_state();
  s.view = state.view;
  // Copied back, not clamped again, so the state suits only the screen size it was taken at.
  s.clip = state.clip;
  s.coords = state.coords;
  s.world = state.world;
  s.world_x1 = state.world_x1;
  s.world_y1 = state.world_y1;
  s.world_x2 = state.world_x2;
  s.world_y2 = state.world_y2;
}

}  // namespace platform::gfx
