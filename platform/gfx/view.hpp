// The clipping view and the world window.
#pragma once
#include <optional>

#include "platform/gfx/color.hpp"

namespace platform::gfx {

struct Rect {  // both corners included
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

enum class ViewCoords {
  Relative,  // drawing coordinates are counted from the view's top-left corner
  Screen,    // drawing keeps screen coordinates and is only clipped
};

// Sets the clipping view (x1, y1)-(x2, y2) in screen pixels, both corners included, clamped to
// the screen; optionally fills it and outlines it.
void view_set(int x1, int y1, int x2, int y2, ViewCoords coords = ViewCoords::Screen,
              std::optional<Color> fill = {}, std::optional<Color> border = {});
void view_reset();  // the whole screen, screen coordinates
Rect view_get();    // in screen coordinates
ViewCoords view_coords();

// A world window (x1, y1)-(x2, y2) mapped onto the current view, y upward: (x1, y1) is the
// view's bottom-left pixel and (x2, y2) its top-right pixel.
void world_set(double x1, double y1, double x2, double y2);
void world_reset();
bool world_active();
// A world x or y as a view-relative pixel (unchanged pixels when no world window is set).
int world_to_view_x(double wx);
int world_to_view_y(double wy);
// World lengths along x as pixels (used for circle radii).
double world_scale_x();

// The view and world window as they stand, for code that draws in screen pixels for a while
// and must leave the caller's view as it found it.
struct ViewState {
  Rect view{0, 0, -1, -1};
  Rect clip{0, 0, -1, -1};
  ViewCoords coords = ViewCoords::Screen;
  bool world = false;
  double world_x1 = 0, world_y1 = 0, world_x2 = 0, world_y2 = 0;
};
ViewState view_state();
void view_restore(const ViewState& state);

}  // namespace platform::gfx
