// The screen's state, shared by the files of the software core. Main thread only, except the
// pages, which the window thread reads under the framebuffer mutex.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/gfx/color.hpp"
#include "platform/gfx/view.hpp"

namespace platform::gfx {

inline constexpr int kMaxPages = 2;

// A page's pixels, all 0 when made. They come from the system as zero pages, so a page that is
// never drawn on (start-up's desktop-size window, reopened at the program's size at once)
// costs neither memory nor the time to clear it.
class PagePixels {
 public:
  // False, with no page left, when the memory cannot be had.
  [[nodiscard]] bool assign_zero(std::size_t words) {
    release();
    if (words == 0) return true;
    words_.reset(static_cast<std::uint32_t*>(std::calloc(words, sizeof(std::uint32_t))));
    if (!words_) return false;
    size_ = words;
    return true;
  }
  void release() {
    words_.reset();
    size_ = 0;
  }
  std::uint32_t* data() { return words_.get(); }
  std::uint32_t* begin() { return words_.get(); }
  std::uint32_t* end() { return words_.get() + size_; }

 private:
  struct Free {
    void operator()(std::uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<std::uint32_t[], Free> words_;
  std::size_t size_ = 0;
};

struct ScreenState {
  std::timed_mutex framebuffer;
  PagePixels pages[kMaxPages];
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
