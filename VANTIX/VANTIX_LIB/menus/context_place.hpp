// Where a context menu opens: at the pointer, turned to the left or upward where it would
// pass the work area's right or bottom edge, and held inside the window.
#pragma once
#include <cstdint>

namespace vantix::context_menu {

inline constexpr std::int32_t kRow = 20;  // pixels per menu row

// The menu occupies screen columns xl to xr and rows yu + 1 to yu + 20 n.
struct Place {
  std::int32_t xl, xr, yu;
};

// The menu of `n` rows whose widest text is `text_width` pixels, opened with the pointer at
// (mx, my). It turns left when its right edge would pass `right` and up when its bottom would
// pass `bottom` (the work area's edges), so a corner lies at the pointer. A menu that would
// still leave the `width` x `height` window is moved back inside it, its left and top edges
// first; one larger than the window is cut off at the right or bottom.
Place place(std::int32_t mx, std::int32_t my, std::int32_t text_width, std::int32_t n,
            std::int32_t right, std::int32_t bottom, std::int32_t width, std::int32_t height);

}  // namespace vantix::context_menu
