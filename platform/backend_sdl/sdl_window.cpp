#include "platform/backend_sdl/sdl_window.hpp"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform::sdl {
namespace {

void report(const char* what) { std::fprintf(stderr, "SDL: %s: %s\n", what, SDL_GetError()); }

std::uintptr_t native_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return static_cast<std::uintptr_t>(info.info.x11.window);
#endif
  return 0;
}

}  // namespace

bool SdlWindow::open(int width, int height, const std::string& title_utf8) {
  if (width < 1 || height < 1) return false;
  if (window_ != nullptr) {
    if (width == width_ && height == height_) return true;
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    width_ = width;
    height_ = height;
    return true;
  }
  window_ = SDL_CreateWindow(title_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    report("cannot open a window");
    return false;
  }
  width_ = width;
  height_ = height;
  shown_ = false;
  native_ = native_of(window_);
  SDL_StartTextInput();
  return true;
}

void SdlWindow::close() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  surface_ = nullptr;
  shown_ = false;
  warp_pending_ = false;
  native_ = 0;
  width_ = height_ = 0;
}

void SdlWindow::set_title(const std::string& utf8) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, utf8.c_str());
}

void SdlWindow::set_mouse(int x, int y, bool visible, bool confine) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  if (window_ == nullptr) return;
  SDL_SetWindowGrab(window_, confine ? SDL_TRUE : SDL_FALSE);
  warp_x_ = x;
  warp_y_ = y;
  warp_pending_ = true;
  if (shown_) apply_warp();
}

void SdlWindow::apply_warp() {
  if (!warp_pending_) return;
  warp_pending_ = false;
  SDL_WarpMouseInWindow(window_, warp_x_, warp_y_);
}

bool SdlWindow::prepare() {
  if (window_ == nullptr) return false;
  // The window's own pixels (shared memory with the X server where it has it): the frames are
  // drawn in software already, so they go there without a renderer, a texture or a GPU. SDL
  // makes the surface anew after a resize; asking each time gives the current one.
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr) report("cannot reach the window's pixels");
  return surface_ != nullptr;
}

void SdlWindow::upload(const gfx::Frame& frame) {
  if (surface_ == nullptr) return;
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
  auto* out = static_cast<unsigned char*>(surface_->pixels);
  const int width = surface_->w, height = surface_->h;
  // The pages and the window have the same size except for the moment of a reopen; copy
  // what both have and leave the rest black.
  const int rows = frame.pixels != nullptr ? std::min(frame.height, height) : 0;
  const int columns = std::clamp(frame.width, 0, width);
  const bool same_layout = surface_->format->BytesPerPixel == 4 &&
                           surface_->format->Rmask == 0x00FF0000u &&
                           surface_->format->Gmask == 0x0000FF00u &&
                           surface_->format->Bmask == 0x000000FFu;
  const std::size_t full_row = static_cast<std::size_t>(width) * surface_->format->BytesPerPixel;
  for (int y = rows; y < height; ++y) std::memset(out + static_cast<std::size_t>(y) * surface_->pitch, 0, full_row);
  if (rows > 0 && columns > 0) {
    if (same_layout) {
      // The pages' B, G, R, A bytes are the window's; its alpha byte is never shown.
      const auto* in = reinterpret_cast<const unsigned char*>(frame.pixels);
      for (int y = 0; y < rows; ++y) {
        unsigned char* dst = out + static_cast<std::size_t>(y) * surface_->pitch;
        std::memcpy(dst, in + static_cast<std::size_t>(y) * frame.pitch,
                    static_cast<std::size_t>(columns) * 4);
        std::memset(dst + static_cast<std::size_t>(columns) * 4, 0,
                    full_row - static_cast<std::size_t>(columns) * 4);
      }
    } else {
      SDL_ConvertPixels(columns, rows, SDL_PIXELFORMAT_ARGB8888, frame.pixels, frame.pitch,
                        surface_->format->format, out, surface_->pitch);
    }
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void SdlWindow::present() {
  if (window_ == nullptr) return;
  if (!shown_) {
    SDL_ShowWindow(window_);
    shown_ = true;
    apply_warp();
  }
  if (surface_ != nullptr) SDL_UpdateWindowSurface(window_);
}

}  // namespace platform::sdl
