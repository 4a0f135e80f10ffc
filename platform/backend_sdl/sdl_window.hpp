// The SDL window and its pixels. Used on the window thread only.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/gfx/screen.hpp"

namespace platform::sdl {

class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() { close(); }

  // Opens a hidden window of width x height, or resizes the one that is open. It is shown at
  // its first present, so a window that is reopened at once never flashes.
  bool open(int width, int height, const std::string& title_utf8);
  void close();
  bool is_open() const { return window_ != nullptr; }
  bool shown() const { return shown_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uintptr_t native_handle() const { return native_; }

  void set_title(const std::string& utf8);
  // A warp into a window not yet shown is kept for the moment it is shown.
  void set_mouse(int x, int y, bool visible, bool confine);

  // Reaches the window's pixels for an upload; false when there are none (nothing is copied
  // then, and present() only shows the window).
  bool prepare();
  // Copies the frame into the window's pixels: call under the framebuffer lock after prepare().
  void upload(const gfx::Frame& frame);
  // Shows what upload() copied (outside the lock), showing the window the first time.
  void present();

 private:
  void apply_warp();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's pixels, valid until the next prepare()
  int width_ = 0;
  int height_ = 0;
  bool shown_ = false;
  bool warp_pending_ = false;
  int warp_x_ = 0;
  int warp_y_ = 0;
  std::uintptr_t native_ = 0;
};

}  // namespace platform::sdl
