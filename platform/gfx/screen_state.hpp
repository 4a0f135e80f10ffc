// The screen's state, shared by the files of the software core. Main thread only, except the
// pages, which the window thread reads under the framebuffer mutex.
#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/gfx/color.hpp"
#include "platform/gfx/view.hpp"

namespace platform::gfx {

inline constexpr int kMaxPages = 2;

struct ScreenState {
  std::timed_mutex framebuffer;
  std::vector<std::uint32_t> pages[kMaxPages];
  bool open = false;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes
  int page_count = 0;
  int work = 0;
  int visible = 0;
  int lock_depth = 0;
  std::uint64_t presents = 0;

  // The clipping view: `clip` is where drawing may go (inside the screen), `view` the rectangle
  // as set (its top-left is the origin of relative and world coordinates).
  Rect clip{0, 0, -1, -1};
  Rect view{0, 0, -1, -1};
  ViewCoords coords = ViewCoords::Screen;

  bool world = false;
  double world_x1 = 0, world_y1 = 0, world_x2 = 0, world_y2 = 0;

  Color foreground = 0xFFFFFFFFu;
  Color background = 0x00000000u;
  int cell_height = 8;
  int grid_columns = 0;
  int grid_rows = 0;
  int cursor_row = 1;
  int cursor_column = 1;

  std::uint32_t* page_pixels(int page) { return pages[page].data(); }
  std::ptrdiff_t stride() const { return pitch / 4; }
};

// The one instance; never destroyed, so exit-time code (the snapshot) can still read it.
ScreenState& screen_state();

// Bytes per row for a width: width * 4 rounded up to a multiple of 16.
constexpr std::int64_t pitch_for(std::int64_t width) { return (width * 4 + 15) / 16 * 16; }

}  // namespace platform::gfx
