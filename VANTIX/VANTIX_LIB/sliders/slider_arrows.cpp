// The arrow triangles: four black lines of 8, 6, 4 and 2 pixels each, pointing away from the
// track.
#include "VANTIX/VANTIX_LIB/sliders/slider_arrows.hpp"

#include "platform/gfx/draw.hpp"

namespace vantix::slider {
namespace {

// One line, relative to the anchor: at `across` on one axis, from `from` to `to` on the other.
struct Stroke {
  int across, from, to;
};

struct Shape {
  bool upright;  // the strokes are vertical lines (x fixed)
  Stroke strokes[4];
  int pressed_dx, pressed_dy;
};

constexpr Shape kShapes[] = {
    // kLeft: x fixed, y from/to below the top
    {true, {{10, 6, 13}, {9, 7, 12}, {8, 8, 11}, {7, 9, 10}}, 0, 0},
    // kDown: y fixed below the bottom button's top
    {false, {{7, 5, 12}, {8, 6, 11}, {9, 7, 10}, {10, 8, 9}}, 1, 0},
    // kRight: x fixed, counted back from the right end
    {true, {{-10, 5, 12}, {-9, 6, 11}, {-8, 7, 10}, {-7, 8, 9}}, 1, 1},
    // kUp
    {false, {{9, 5, 12}, {8, 6, 11}, {7, 7, 10}, {6, 8, 9}}, 1, 2},
};

constexpr platform::gfx::Color kBlack = 0xFF000000u;

}  // namespace

void draw_arrow(platform::gfx::IMAGE* target, Arrow arrow, std::int32_t ax, std::int32_t ay,
                bool pressed) {
  const Shape& s = kShapes[static_cast<int>(arrow)];
  const int x = ax + (pressed ? s.pressed_dx : 0);
  const int y = ay + (pressed ? s.pressed_dy : 0);
  for (const Stroke& k : s.strokes) {
    if (s.upright) {
      platform::gfx::line(target, x + k.across, y + k.from, x + k.across, y + k.to, kBlack);
    } else {
      platform::gfx::line(target, x + k.from, y + k.across, x + k.to, y + k.across, kBlack);
    }
  }
}

}  // namespace vantix::slider
