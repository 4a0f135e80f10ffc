// Visiting the rows of a background box, corners inclusive. The renderers pass boxes already
// inside the target; a box from elsewhere is cut to the target rather than written past it.
#pragma once
#include <algorithm>
#include <cstdint>

#include "glyven/GLYVEN.hpp"

namespace GLYVEN::detail {

// fn(Pixel* first, int count) for each row of the box.
template <class Pixel, class Fn>
void for_box_rows(const INTERFACE& e, int x1, int y1, int x2, int y2, Fn fn) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, e.IMAGEBUFFER.WIDTH - 1);
  y2 = std::min(y2, e.IMAGEBUFFER.HEIGHT - 1);
  if (x1 > x2 || y1 > y2) return;
  auto* base = reinterpret_cast<Pixel*>(e.IMAGEBUFFER.TARGETPTR);
  for (int y = y1; y <= y2; ++y)
    fn(base + static_cast<std::ptrdiff_t>(y) * e.IMAGEBUFFER.PITCH + x1, x2 - x1 + 1);
}

}  // namespace GLYVEN::detail
