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
    return make_texture();
  }
  window_ = SDL_CreateWindow(title_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    report("cannot open a window");
    return false;
  }
  // Made here, not at the first present: an OpenGL renderer makes its window anew, and the
  // window's id must stay the one reported. No vsync: waiting for the display would hold up
  // event pumping.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    report("cannot make a renderer");
    close();
    return false;
  }
  width_ = width;
  height_ = height;
  shown_ = false;
  native_ = native_of(window_);
  if (!make_texture()) {
    close();
    return false;
  }
  SDL_StartTextInput();
  return true;
}

bool SdlWindow::make_texture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texels_ = nullptr;
  // ARGB8888 is the pages' B, G, R, A bytes; no blending, so the alpha byte is never shown.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width_, height_);
  if (texture_ == nullptr) {
    report("cannot make a texture");
    return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

void SdlWindow::close() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  texels_ = nullptr;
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

void SdlWindow::upload(const gfx::Frame& frame) {
  if (texture_ == nullptr || texels_ != nullptr) return;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &texels_, &pitch) != 0) {
    texels_ = nullptr;
    return;
  }
  auto* out = static_cast<unsigned char*>(texels_);
  const auto* in = reinterpret_cast<const unsigned char*>(frame.pixels);
  // The pages and the window have the same size except for the moment of a reopen; copy
  // what both have and leave the rest black.
  const int rows = frame.pixels != nullptr ? std::min(frame.height, height_) : 0;
  const std::size_t row_bytes =
      static_cast<std::size_t>(std::clamp(frame.width, 0, width_)) * 4;
  const std::size_t full_row = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    unsigned char* dst = out + static_cast<std::size_t>(y) * pitch;
    std::size_t copied = 0;
    if (y < rows) {
      std::memcpy(dst, in + static_cast<std::size_t>(y) * frame.pitch, row_bytes);
      copied = row_bytes;
    }
    if (copied < full_row) std::memset(dst + copied, 0, full_row - copied);
  }
}

void SdlWindow::present() {
  if (renderer_ == nullptr) return;
  if (texels_ != nullptr) {
    SDL_UnlockTexture(texture_);
    texels_ = nullptr;
  }
  if (!shown_) {
    SDL_ShowWindow(window_);
    shown_ = true;
    apply_warp();
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform::sdl
