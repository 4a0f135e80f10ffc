// The screen: one window of 32-bit pixels with one or two video pages, a nesting lock whose
// outermost unlock presents, and a few window settings.
#pragma once
#include <cstdint>
#include <mutex>
#include <source_location>
#include <string_view>

#include "platform/backend.hpp"
#include "platform/gfx/color.hpp"

namespace platform::gfx {

// The desktop's size; valid before a window exists.
Size desktop_size();

// Opens the window (again) at width x height, `depth` bits per pixel (only 32 is offered), with
// one or two video pages, all pixels 0. Page 0 becomes the work page and the visible page. The
// view and world window are reset. A window that cannot be opened is a runtime failure, and the
// call then returns false.
bool screen_open(int width, int height, int depth = 32, int pages = 1, unsigned flags = 0,
                 std::source_location where = std::source_location::current());
void screen_close();
bool screen_is_open();

struct ScreenInfo {
  int width = 0;
  int height = 0;
  int depth = 0;            // bits per pixel
  int bytes_per_pixel = 0;
  int pitch = 0;            // bytes per row, a multiple of 16
};
// False (and `out` untouched) when no screen is open.
bool screen_info(ScreenInfo& out);

// The pixel rows of the work page; nullptr while no screen is open. Write through it only
// between screen_lock() and screen_unlock().
std::uint32_t* screen_pixels();

// Pages: the page drawn on and the page shown.
void set_pages(int work, int visible);
int work_page();
int visible_page();
int page_count();
void copy_page(int from, int to);

// The lock nests. The outermost lock takes the framebuffer from the window thread; the
// outermost unlock gives it back and presents. An unlock without a lock does nothing.
void screen_lock();
void screen_unlock();
int screen_lock_depth();
// How many presents the outermost unlocks have asked for since the screen opened.
std::uint64_t present_count();

void set_title(std::string_view latin1);  // at most 127 bytes are used
// Fills the work page with the default background colour.
void clear_screen();
void set_default_colors(Color foreground, Color background);
Color default_foreground();
Color default_background();

// Sets a text grid of cols x rows cells for the built-in font: cells become 8 x 14 pixels
// (8 x 8 before any grid is set). False, and a runtime failure, when the grid does not fit.
bool set_text_grid(int cols, int rows, std::source_location where = std::source_location::current());

std::uintptr_t native_window();

// For backends: the visible page to show, read under the framebuffer mutex.
struct Frame {
  const std::uint32_t* pixels = nullptr;  // B, G, R, A; alpha is not shown
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes
};
std::timed_mutex& framebuffer_mutex();
Frame visible_frame();  // call with framebuffer_mutex() held

}  // namespace platform::gfx
