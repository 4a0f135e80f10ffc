// Flood fill up to a border colour, row by row with an explicit stack of seeds.
#include <cstdint>
#include <vector>

#include "platform/gfx/draw.hpp"
#include "platform/gfx/surface.hpp"

namespace platform::gfx {
namespace {

struct Seed {
  std::int32_t x, y;
};

// Fills the 4-connected area of pixels that are not `border`. When the paint colour differs
// from the border, painted pixels could not be told from unvisited ones, so a visited map is
// kept; otherwise painting a pixel is what marks it.
class Filler {
 public:
  Filler(const Surface& s, Color paint, Color border)
      : s_(s), paint_(paint), border_(border), width_(s.clip.x2 - s.clip.x1 + 1) {
    if (paint != border) {
      visited_.assign(static_cast<std::size_t>(width_) * (s.clip.y2 - s.clip.y1 + 1), 0);
    }
  }

  void run(std::int32_t x, std::int32_t y) {
    stack_.push_back({x, y});
    while (!stack_.empty()) {
      const Seed seed = stack_.back();
      stack_.pop_back();
      if (!open(seed.x, seed.y)) continue;
      std::int32_t left = seed.x, right = seed.x;
      while (left > s_.clip.x1 && open(left - 1, seed.y)) --left;
      while (right < s_.clip.x2 && open(right + 1, seed.y)) ++right;
      std::uint32_t* row = s_.row(seed.y);
      for (std::int32_t i = left; i <= right; ++i) {
        row[i] = paint_;
        mark(i, seed.y);
      }
      if (seed.y > s_.clip.y1) push_runs(left, right, seed.y - 1);
      if (seed.y < s_.clip.y2) push_runs(left, right, seed.y + 1);
    }
  }

 private:
  bool open(std::int32_t x, std::int32_t y) const {
    if (s_.row(y)[x] == border_) return false;
    return visited_.empty() || !visited_[index(x, y)];
  }
  void mark(std::int32_t x, std::int32_t y) {
    if (!visited_.empty()) visited_[index(x, y)] = 1;
  }
  std::size_t index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y - s_.clip.y1) * width_ + (x - s_.clip.x1);
  }
  // One seed per run of open pixels in row y between left and right.
  void push_runs(std::int32_t left, std::int32_t right, std::int32_t y) {
    bool in_run = false;
    for (std::int32_t x = left; x <= right; ++x) {
      const bool o = open(x, y);
      if (o && !in_run) stack_.push_back({x, y});
      in_run = o;
    }
  }

  const Surface& s_;
  Color paint_, border_;
  std::int32_t width_;
  std::vector<std::uint8_t> visited_;
  std::vector<Seed> stack_;
};

}  // namespace

void flood_fill(IMAGE* target, double x, double y, Color paint, std::optional<Color> border) {
  TargetSurface t(target);
  const Surface& s = *t;
  std::int64_t px, py;
  if (s.empty() || !s.map(x, y, px, py) || !s.inside(px, py)) return;
  Filler(s, paint, border.value_or(paint))
      .run(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py));
}

}  // namespace platform::gfx
