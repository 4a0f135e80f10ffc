// Drawing primitives. A null target is the screen's work page (clipped to the view, in view and
// world coordinates, locked by each call); an image target uses its own pixels, clipped to it.
// Coordinates round halves away from zero.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/gfx/color.hpp"
#include "platform/gfx/image.hpp"

namespace platform::gfx {

enum class Shape { Line, Box, FilledBox };

// A line, box outline or filled box from (x1, y1) to (x2, y2), both ends included. With
// `relative` the second point is counted from the first. `pattern` is a 16-bit dash pattern
// for lines and outlines: bit 15 is the first pixel, one bit per pixel, restarting per call.
void line(IMAGE* target, double x1, double y1, double x2, double y2, Color color,
          Shape shape = Shape::Line, std::uint16_t pattern = 0xFFFF, bool relative = false);
inline void box(IMAGE* target, double x1, double y1, double x2, double y2, Color color) {
  line(target, x1, y1, x2, y2, color, Shape::Box);
}
inline void fill_box(IMAGE* target, double x1, double y1, double x2, double y2, Color color) {
  line(target, x1, y1, x2, y2, color, Shape::FilledBox);
}

void set_pixel(IMAGE* target, double x, double y, Color color);
// -1 (&HFFFFFFFF) outside the target (or outside the view, on the screen).
Color get_pixel(IMAGE* target, double x, double y);

// Fills the area around (x, y) up to pixels of the border colour (the paint colour when none is
// given). Iterative: any area size is fine.
void flood_fill(IMAGE* target, double x, double y, Color paint, std::optional<Color> border = {});

// A circle outline or disc. The radius is in x units (world units when a world window is set).
// `aspect` stretches y; start and end angles in radians give an arc when they do not cover 2 pi.
void circle(IMAGE* target, double cx, double cy, double radius, Color color, bool filled = false,
            double start = 0.0, double end = 6.283185307179586, double aspect = 1.0);

}  // namespace platform::gfx
