// Opening the screen, its pages, the nesting lock and the window settings.
#include "platform/gfx/screen.hpp"

#include <algorithm>
#include <string>

#include "platform/failure.hpp"
#include "platform/gfx/screen_state.hpp"

namespace platform::gfx {
namespace {

// Larger windows than this are refused rather than allocated.
constexpr int kMaxSide = 16384;
constexpr std::size_t kMaxTitle = 127;

// Holds the framebuffer while the pages change, unless an outer screen lock already does.
class PagesGuard {
 public:
  // The guard tests lock_depth here and again in its destructor, so the depth must not change
  // while it lives, or the lock and the unlock would not pair. The test itself is needed because
  // std::timed_mutex is not recursive: the thread that holds it must not lock it again.
  explicit PagesGuard(ScreenState& s) : s_(s) {
    if (s_.lock_depth == 0) s_.framebuffer.lock();
  }
  ~PagesGuard() {
    if (s_.lock_depth == 0) s_.framebuffer.unlock();
  }
  PagesGuard(const PagesGuard&) = delete;
  PagesGuard& operator=(const PagesGuard&) = delete;

 private:
  ScreenState& s_;
};

// Width and height must be set first, because the view is derived from them; at 0 x 0 it becomes
// (0, 0)-(-1, -1), which is empty. The default colours and the lock depth are left alone and so
// outlive a reopening.
void reset_settings(ScreenState& s) {
  s.work = s.visible = 0;
  s.presents = 0;
  s.clip = s.view = Rect{0, 0, s.width - 1, s.height - 1};
  s.coords = ViewCoords::Screen;
  s.world = false;
  s.cell_height = 8;
  s.grid_columns = s.grid_rows = 0;
  s.cursor_row = s.cursor_column = 1;
}

// Zeroes the sizes before the reset so that the view comes out empty, and a page count of 0 makes
// valid_page() refuse every page.
void release_pages(ScreenState& s) {
  PagesGuard guard(s);
  for (auto& page : s.pages) page.release();
  s.open = false;
  s.width = s.height = s.pitch = s.page_count = 0;
  reset_settings(s);
}

bool valid_page(const ScreenState& s, int page) { return page >= 0 && page < s.page_count; }

}  // namespace

ScreenState& screen_state() {
  static ScreenState* state = new ScreenState;
  return *state;
}

Size desktop_size() { return backend().desktop_size(); }

// Refused arguments return before anything changes, so a screen already open stays as it was.
// After that check the old pages are given up, and a failure leaves no screen open.
bool screen_open(int width, int height, int depth, int pages, unsigned flags,
                 std::source_location where) {
  (void)flags;
  ScreenState& s = screen_state();
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || depth != 32 ||
      pages < 1 || pages > kMaxPages) {
    fail(FailureKind::WindowOpen,
         "no " + std::to_string(width) + " x " + std::to_string(height) + " x " +
             std::to_string(depth) + " window with " + std::to_string(pages) + " pages",
         where);
    return false;
  }
  const bool was_open = s.open;
  bool made = true;
  {
    PagesGuard guard(s);
    s.width = width;
    s.height = height;
    // A width of 101 takes 404 bytes, rounded up to a pitch of 416, so each row holds 104 words,
    // the last 3 of them padding.
    s.pitch = static_cast<int>(pitch_for(width));
    s.page_count = pages;
    const std::size_t words = static_cast<std::size_t>(s.pitch / 4) * height;
    for (int p = 0; p < kMaxPages; ++p) {
      if (p < pages && made) {
        // Once one allocation fails, the remaining pages take the other branch and are released,
        // as is a second page left over from an earlier two-page screen.
        made = s.pages[p].assign_zero(words);
      } else {
        s.pages[p].release();
      }
    }
    if (made) {
      s.open = true;
      reset_settings(s);
    }
  }
  // This has to follow the block above: release_pages() makes its own guard, which would lock the
  // mutex a second time if the first guard were still alive.
  if (!made) {
    // The window these pages were to replace has lost its own already.
    release_pages(s);
    if (was_open) backend().close_window();
    fail(FailureKind::WindowOpen,
         "no memory for a " + std::to_string(width) + " x " + std::to_string(height) +
             " window with " + std::to_string(pages) + " pages",
         where);
    return false;
  }
  if (!backend().open_window(width, height)) {
    release_pages(s);
    fail(FailureKind::WindowOpen, "the " + std::string(backend().name()) +
                                      " backend could not open a window", where);
    return false;
  }
  return true;
}

void screen_close() {
  ScreenState& s = screen_state();
  if (!s.open) return;
  backend().close_window();
  release_pages(s);
}

bool screen_is_open() { return screen_state().open; }

bool screen_info(ScreenInfo& out) {
  const ScreenState& s = screen_state();
  if (!s.open) return false;
  out.width = s.width;
  out.height = s.height;
  out.depth = 32;
  out.bytes_per_pixel = 4;
  out.pitch = s.pitch;
  return true;
}

// The pointer goes stale when the screen is reopened or closed, and set_pages() can make another
// page the work page, so fetch it again after any of these.
std::uint32_t* screen_pixels() {
  ScreenState& s = screen_state();
  return s.open ? s.page_pixels(s.work) : nullptr;
}

// Both numbers are checked before either is stored, so one bad page leaves the pair unchanged.
// With no screen open the page count is 0 and the call does nothing.
void set_pages(int work, int visible) {
  ScreenState& s = screen_state();
  if (!valid_page(s, work) || !valid_page(s, visible)) return;
  screen_lock();
  s.work = work;
  s.visible = visible;
  screen_unlock();
}

int work_page() { return screen_state().work; }
int visible_page() { return screen_state().visible; }
int page_count() { return screen_state().page_count; }

void copy_page(int from, int to) {
  ScreenState& s = screen_state();
  if (!valid_page(s, from) || !valid_page(s, to) || from == to) return;
  screen_lock();
  // Both pages were allocated with the same number of words, so the source always fits the
  // destination.
  std::copy(s.pages[from].begin(), s.pages[from].end(), s.pages[to].begin());
  screen_unlock();
}

void screen_lock() {
  ScreenState& s = screen_state();
  if (s.lock_depth++ == 0) s.framebuffer.lock();
}

void screen_unlock() {
  ScreenState& s = screen_state();
  if (s.lock_depth == 0) return;
  // After two locks the first unlock takes the depth from 2 to 1 and stops here; the second
  // reaches 0 and presents.
  if (--s.lock_depth > 0) return;
  const bool show = s.open;
  if (show) ++s.presents;
  s.framebuffer.unlock();
  // The backend is told only after the mutex is released, so the frame can be read under
  // framebuffer_mutex() at once.
  if (show) backend().frame_ready();
}

int screen_lock_depth() { return screen_state().lock_depth; }
std::uint64_t present_count() { return screen_state().presents; }

void set_title(std::string_view latin1) {
  backend().set_title(latin1.substr(0, std::min(latin1.size(), kMaxTitle)));
}

void clear_screen() {
  ScreenState& s = screen_state();
  if (!s.open) return;
  screen_lock();
  // Fills the whole allocation, row padding included, and pays no heed to the clipping view.
  std::fill(s.pages[s.work].begin(), s.pages[s.work].end(), s.background);
  screen_unlock();
}

void set_default_colors(Color foreground, Color background) {
  ScreenState& s = screen_state();
  s.foreground = foreground;
  s.background = background;
}

Color default_foreground() { return screen_state().foreground; }
Color default_background() { return screen_state().background; }

bool set_text_grid(int cols, int rows, std::source_location where) {
  ScreenState& s = screen_state();
  constexpr int kCellHeight = 14;
  // The products are taken in long long so that huge counts cannot overflow int. On a 640 x 350
  // screen 80 x 25 fits exactly, while 26 rows would need 364 pixels. A refused grid leaves the
  // current one in force.
  if (!s.open || cols < 1 || rows < 1 || static_cast<long long>(cols) * 8 > s.width ||
      static_cast<long long>(rows) * kCellHeight > s.height) {
    fail(FailureKind::TextGrid,
         "no " + std::to_string(cols) + " x " + std::to_string(rows) + " text grid", where);
    return false;
  }
  s.cell_height = kCellHeight;
  s.grid_columns = cols;
  s.grid_rows = rows;
  s.cursor_row = s.cursor_column = 1;
  return true;
}

std::uintptr_t native_window() { return screen_state().open ? backend().native_window() : 0; }

std::timed_mutex& framebuffer_mutex() { return screen_state().framebuffer; }

// The pixels stay valid only while the mutex is held, since pages are replaced and freed under it.
// With no screen open the frame has null pixels and zero sizes.
Frame visible_frame() {
  ScreenState& s = screen_state();
  if (!s.open) return {};
  return Frame{s.page_pixels(s.visible), s.width, s.height, s.pitch};
}

}  // namespace platform::gfx
