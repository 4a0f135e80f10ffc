/*
 * Turns a drawing target, an image or the screen's work page, into pixels, stride and clip, and
 * maps drawing coordinates onto its pixels. A screen write takes the screen lock before reading
 * the shared state, and the destructor gives it back.
 */
#include "platform/gfx/surface.hpp"

#include <cmath>

#include "platform/gfx/screen.hpp"
#include "platform/gfx/screen_state.hpp"
#include "platform/gfx/world.hpp"

namespace platform::gfx {

bool usable_image(const IMAGE* image) {
  return image != nullptr && image->TYPE == kImageType && image->BPP == 4 &&
         image->PITCH % 4 == 0 && static_cast<std::uint64_t>(image->PITCH) >= image->WIDTH * 4ull;
}

bool Surface::map(double x, double y, std::int64_t& px, std::int64_t& py) const {
  if (world) {
    x = world_to_view_exact_x(x);
    y = world_to_view_exact_y(y);
  }
  // Tested after the world conversion, so an infinity or NaN from dividing by a zero-width world
  // window is caught before to_pixel.
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  px = static_cast<std::int64_t>(origin_x) + to_pixel(x);
  py = static_cast<std::int64_t>(origin_y) + to_pixel(y);
  return true;
}

double Surface::scale_x() const { return world ? world_scale_x() : 1.0; }

TargetSurface::TargetSurface(const IMAGE* target, Access access) {
  if (target != nullptr) {
    if (!usable_image(target)) return;
    surface_.pixels = const_cast<std::uint32_t*>(image_pixels(target));
    surface_.stride = target->PITCH / 4;
    surface_.clip = Rect{0, 0, static_cast<int>(target->WIDTH) - 1,
                         static_cast<int>(target->HEIGHT) - 1};
    return;
  }
  ScreenState& s = screen_state();
  if (access == Access::Write) {
    screen_lock();
    locked_ = true;
  }
  // Leaves pixels null, so empty() is true; the destructor still unlocks.
  if (!s.open) return;
  surface_.screen = true;
  surface_.pixels = s.page_pixels(s.work);
  surface_.stride = s.stride();
  surface_.clip = s.clip;
  surface_.world = s.world;
  // World coordinates convert to view-relative pixels, so they need the view's origin even in
  // Screen mode.
  if (s.world || s.coords == ViewCoords::Relative) {
    surface_.origin_x = s.view.x1;
    surface_.origin_y = s.view.y1;
  }
}

TargetSurface::~TargetSurface() {
  if (locked_) screen_unlock();
}

}  // namespace platform::gfx
