#include "platform/backend_sdl/window_loop.hpp"

#include <SDL.h>

#include <cstdio>

#include "platform/backend_sdl/input_target.hpp"
#include "platform/gfx/screen.hpp"

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Presents are coalesced to about the display rate.
constexpr auto kFrame = milliseconds(8);
// How long the window thread waits for the main thread's screen lock before it tries again.
constexpr auto kLockWait = milliseconds(2);
// A window that nothing is drawn into is shown anyway after this long.
constexpr auto kShowAnyway = milliseconds(250);
// Longest wait for window events; requests and frames are looked at at least this often.
constexpr int kIdleWaitMs = 4;

}  // namespace

bool WindowLoop::start() {
  if (started_) return running_;
  started_ = true;
  std::promise<bool> ready;
  std::future<bool> ok = ready.get_future();
  thread_ = std::thread([this, ready = std::move(ready)]() mutable { run(ready); });
  running_ = ok.get();
  if (!running_) {
    thread_.join();
    return false;
  }
  return true;
}

void WindowLoop::stop() {
  started_ = true;  // never starts again
  if (!running_) return;
  stopping_.store(true);
  thread_.join();
  running_ = false;
}

void WindowLoop::post(std::function<void()> task) {
  if (!running_) return;
  std::lock_guard lock(requests_mutex_);
  requests_.push_back(std::move(task));
}

void WindowLoop::run_requests() {
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard lock(requests_mutex_);
      if (requests_.empty()) return;
      task = std::move(requests_.front());
      requests_.pop_front();
    }
    task();
  }
}

void WindowLoop::window_opened() {
  translator_.set_window_size(window_.width(), window_.height());
  // A window already on screen shows its new size at once; a new one waits for a drawing.
  redraw_ = window_.shown();
  show_by_ = Clock::now() + kShowAnyway;
}

bool WindowLoop::maybe_present() {
  if (!window_.is_open()) return false;
  const auto now = Clock::now();
  const bool drawn = generation_.load(std::memory_order_acquire) != shown_generation_;
  const bool due = drawn || redraw_ || (!window_.shown() && now >= show_by_);
  if (!due) return false;
  if (window_.shown() && now - last_present_ < kFrame) return true;
  // The main thread may hold the screen for a long time (a program's hook runs inside the
  // lock): never wait for it, present on a later pass.
  std::unique_lock lock(gfx::framebuffer_mutex(), std::defer_lock);
  if (!lock.try_lock_for(kLockWait)) return true;
  const std::uint64_t generation = generation_.load(std::memory_order_acquire);
  window_.upload(gfx::visible_frame());
  lock.unlock();
  presents_.fetch_add(1, std::memory_order_relaxed);  // counted before it can be seen
  window_.present();
  shown_generation_ = generation;
  redraw_ = false;
  last_present_ = now;
  return false;
}

void WindowLoop::run(std::promise<bool>& ready) {
  // One close-box click is one event and the window stays; Ctrl+C in the console still ends
  // the process.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: cannot start: %s\n", SDL_GetError());
    ready.set_value(false);
    return;
  }
  ready.set_value(true);
  InputTarget& target = sink_target();
  bool owed = false;
  while (!stopping_.load()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, owed ? 1 : kIdleWaitMs)) {
      do {
        if (translator_.translate(event, target)) redraw_ = true;
      } while (SDL_PollEvent(&event));
    }
    run_requests();
    owed = maybe_present();
  }
  run_requests();
  window_.close();
  SDL_Quit();
}

}  // namespace platform::sdl
