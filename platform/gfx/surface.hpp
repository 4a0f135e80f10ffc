// A drawing target resolved to pixels: the screen's work page (clipped to the view, with view
// and world coordinates, locked while in use) or an image (its own pixels, clipped to it).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gfx/image.hpp"
#include "platform/gfx/view.hpp"

namespace platform::gfx {

struct Surface {
  std::uint32_t* pixels = nullptr;  // row 0; nullptr when there is nothing to draw on
  std::ptrdiff_t stride = 0;        // pixels per row
  Rect clip{0, 0, -1, -1};          // where drawing may go; empty when x1 > x2
  int origin_x = 0;                 // added to relative and world coordinates
  int origin_y = 0;
  bool world = false;
  bool screen = false;

  std::uint32_t* row(std::int64_t y) const { return pixels + y * stride; }
  bool inside(std::int64_t x, std::int64_t y) const {
    return x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
  }
  bool empty() const { return pixels == nullptr || clip.x1 > clip.x2 || clip.y1 > clip.y2; }

  // A drawing coordinate as a target pixel; false when it is not a finite number.
  bool map(double x, double y, std::int64_t& px, std::int64_t& py) const;
  // A length along x (a radius) in target pixels.
  double scale_x() const;
};

// Whether an image header is one the core can draw on or from (type 7, 4 bytes per pixel).
bool usable_image(const IMAGE* image);

enum class Access { Write, Read };

// Resolves `target` (nullptr: the screen) for as long as it lives. Writing to the screen holds
// the screen lock meanwhile (its outermost release presents); reading needs no lock, since only
// this thread ever writes the pages.
class TargetSurface {
 public:
  explicit TargetSurface(const IMAGE* target, Access access = Access::Write);
  ~TargetSurface();
  TargetSurface(const TargetSurface&) = delete;
  TargetSurface& operator=(const TargetSurface&) = delete;

  const Surface& operator*() const { return surface_; }
  const Surface* operator->() const { return &surface_; }

 private:
  Surface surface_;
  bool locked_ = false;
};

}  // namespace platform::gfx
