// Copying a screen rectangle into an image.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/failure.hpp"
#include "platform/gfx/image.hpp"
#include "platform/gfx/surface.hpp"

namespace platform::gfx {

// Copies a screen rectangle into an image, row by row. The checks run from the image to the
// mapping, the view and the size, and each reports its failure and returns false before dst is
// written, so a refused capture leaves the image as it was. Nothing is clipped.
bool image_capture(double x1, double y1, double x2, double y2, IMAGE* dst,
                   std::source_location where) {
  if (!usable_image(dst)) {
    fail(FailureKind::ImageCapture, "no image to capture into", where);
    return false;
  }
  TargetSurface t(nullptr, Access::Read);
  const Surface& s = *t;
  std::int64_t ax, ay, bx, by;
  if (s.empty() || !s.map(x1, y1, ax, ay) || !s.map(x2, y2, bx, by)) {
    fail(FailureKind::ImageCapture, "no screen rectangle to capture", where);
    return false;
  }
  // With sorted corners, two inside() tests cover the whole rectangle and w and h cannot fall
  // below 1.
  if (ax > bx) std::swap(ax, bx);
  if (ay > by) std::swap(ay, by);
  const auto corners = "(" + std::to_string(ax) + ", " + std::to_string(ay) + ")-(" +
                       std::to_string(bx) + ", " + std::to_string(by) + ")";
  if (!s.inside(ax, ay) || !s.inside(bx, by)) {
    fail(FailureKind::ImageCapture, "rectangle " + corners + " is outside the view", where);
    return false;
  }
  // Both corners count: columns 10 to 19 make w = 10.
  const std::int64_t w = bx - ax + 1, h = by - ay + 1;
  if (w > dst->WIDTH || h > dst->HEIGHT) {
    fail(FailureKind::ImageCapture,
         "rectangle " + corners + " is larger than its " + std::to_string(dst->WIDTH) + " x " +
             std::to_string(dst->HEIGHT) + " image",
         where);
    return false;
  }
  // Pixels of a larger dst beyond w and h keep their values.
  for (std::int64_t y = 0; y < h; ++y) {
    std::memcpy(image_row(dst, static_cast<int>(y)), s.row(ay + y) + ax,
                static_cast<std::size_t>(w) * 4);
  }
  return true;
}

}  // namespace platform::gfx
