#include "platform/backend_sdl/window_loop.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/backend_sdl/input_target.hpp"
#include "platform/gfx/screen.hpp"

namespace platform::sdl {
namespace {

using std::chrono::milliseconds;

// Presents are coalesced to about the display rate.
constexpr auto kFrame = milliseconds(8);
// A present owed while the main thread holds the screen is tried again after this long at
// the latest; the main thread's unlock wakes the thread sooner.
constexpr auto kLockRetry = milliseconds(4);
// A window that nothing is drawn into is shown anyway after this long.
constexpr auto kShowAnyway = milliseconds(250);
// The first present after a window is mapped or exposed can be lost while the window system
// catches up with the window's new state (the start-up window's resize among them), so the
// picture is presented once more when its window events have been quiet this long.
constexpr auto kSettle = milliseconds(40);
// The longest the thread sleeps without looking for work: a wake that SDL could not queue
// while the thread slept (it runs out of memory) costs at most this long.
constexpr auto kWakeCheck = milliseconds(500);

// SDL's video drivers that show nothing on any screen.
bool shows_nothing(const char* driver) {
  return driver != nullptr &&
         (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool chosen_by_name() {
  const char* named = SDL_getenv("SDL_VIDEODRIVER");
  return named != nullptr && *named != '\0';
}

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
  if (!running_ || !thread_.joinable()) return;
  stopping_.store(true);
  if (std::this_thread::get_id() == thread_.get_id()) {
    // The process is ending on the window thread itself (Xlib ends it there on an X error or
    // a lost connection): it cannot wait for itself, and it ends with the process.
    thread_.detach();
    return;
  }
  wake_sent_.store(false);
  wake();
  thread_.join();
  running_ = false;
}

// The thread clears wake_sent_ on every pass before it reads the requests and the frame
// count: work handed over while the flag is still set is seen on that pass, and a wake event
// that never arrives holds back no later one.
void WindowLoop::wake() {
  if (wake_sent_.exchange(true)) return;  // one on its way wakes the thread just as well
  SDL_Event event{};
  event.type = wake_event_;
  pushing_.fetch_add(1);
  const bool queued = SDL_PushEvent(&event) == 1;
  pushing_.fetch_sub(1);
  if (queued) return;
  // Not queued: SDL's queue is full, which it is only while the thread has a flood of window
  // events to take, or memory ran out. The next wake tries again, and the thread looks for
  // work before it sleeps (at once when it sees wake_missed_, else after kWakeCheck).
  wake_sent_.store(false);
  wake_missed_.store(true);
}

void WindowLoop::post(std::function<void()> task) {
  if (!running_) return;
  {
    std::lock_guard lock(requests_mutex_);
    requests_.push_back(std::move(task));
  }
  wake();
}

// The frame hand-over is a store and a load on each side, all sequentially consistent: here
// the count goes up, then wants_frames_ is read; the thread, before it sleeps, sets
// wants_frames_, then reads the count. In their single order one of the two reads sees the
// other side's write: either the thread sees the new frame and does not sleep, or this sees
// that it sleeps and wakes it. Acquire and release alone would let both miss.
void WindowLoop::frame_ready() {
  generation_.fetch_add(1);
  if (running_ && wants_frames_.exchange(false)) wake();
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

void WindowLoop::close_window() {
  // A push can still be inside SDL_PushEvent, sending SDL's wake-up message to the window,
  // when the thread, woken by something else, gets here: SDL's send must not meet a window
  // destroyed under it, nor SDL_Quit a push still under way. (The X server may still take the
  // close before the message; x11_errors.cpp passes over its answer.)
  while (pushing_.load() != 0) std::this_thread::yield();
  window_.close();
}

void WindowLoop::window_opened() {
  translator_.set_window_size(window_.width(), window_.height());
  // A window already on screen shows its new size at once; a new one waits for a drawing.
  redraw_ = window_.shown();
  show_by_ = Clock::now() + kShowAnyway;
}

void WindowLoop::handle(const SDL_Event& event) {
  if (event.type == wake_event_) return;  // it has woken the thread: nothing more to do
  if (translator_.translate(event, sink_target())) {
    redraw_ = true;
    settle_at_ = Clock::now() + kSettle;
  }
}

WindowLoop::Clock::time_point WindowLoop::maybe_present(Clock::time_point now) {
  constexpr auto kNone = Clock::time_point::max();
  wake_on_frame_ = false;
  if (!window_.is_open()) return kNone;
  if (now >= settle_at_) {
    settle_at_ = kNone;
    redraw_ = window_.shown();
  }
  const std::uint64_t latest = generation_.load();
  const bool drawn = latest != shown_generation_;
  const bool due = drawn || redraw_ || (!window_.shown() && now >= show_by_);
  if (!due) {
    wake_on_frame_ = true;
    frame_seen_ = latest;
    return std::min(settle_at_, window_.shown() ? kNone : show_by_);
  }
  if (window_.shown() && now - last_present_ < kFrame) return last_present_ + kFrame;
  // The main thread may hold the screen for a long time (a program's hook runs inside the
  // lock): never wait for it; its unlock wakes the thread.
  const bool drawable = window_.prepare();  // may allocate: outside the lock
  std::unique_lock lock(gfx::framebuffer_mutex(), std::defer_lock);
  if (drawable && !lock.try_lock()) {
    wake_on_frame_ = true;
    frame_seen_ = latest;
    return now + kLockRetry;
  }
  const std::uint64_t generation = generation_.load();
  if (drawable) {
    window_.upload(gfx::visible_frame());
    lock.unlock();
  }
  // Counted before it can be seen.
  const bool first_ever = presents_.fetch_add(1, std::memory_order_relaxed) == 0;
  const bool first = !window_.shown();
  window_.present();
  if (first_ever && first_present_hook_) first_present_hook_();
  if (first) settle_at_ = Clock::now() + kSettle;
  shown_generation_ = generation;
  redraw_ = false;
  last_present_ = now;
  wake_on_frame_ = true;
  frame_seen_ = generation;
  return settle_at_;
}

void WindowLoop::wait_events(Clock::time_point until) {
  SDL_Event event;
  bool got = false;
  if (until == Clock::time_point::max()) {
    got = SDL_WaitEvent(&event) != 0;
  } else {
    const auto left = until - Clock::now();
    const auto ms = std::chrono::ceil<milliseconds>(left).count();
    got = SDL_WaitEventTimeout(&event, ms > 0 ? static_cast<int>(ms) : 0) != 0;
  }
  if (!got) return;
  do handle(event);
  while (SDL_PollEvent(&event));
}

void WindowLoop::run(std::promise<bool>& ready) {
  // One close-box click is one event and the window stays; Ctrl+C in the console still ends
  // the process.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: cannot start: %s\n", SDL_GetError());
    ready.set_value(false);
    return;
  }
  // The frames are drawn in software: under X they go straight into the window's shared-memory
  // pixels, with no OpenGL driver to load, start and feed (unless the environment says
  // otherwise). Other window systems have no such pixels and keep SDL's own way. SDL reads the
  // hint when the window's pixels are first asked for, so it can be set after the start.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (shows_nothing(driver) && !chosen_by_name()) {
    // With no display SDL falls back to a driver whose windows nobody sees: a program would
    // wait for input that can never come. Only a driver asked for by name may be one of those.
    std::fprintf(stderr, "SDL: there is no display to open a window on (SDL offers only its "
                         "\"%s\" driver)\n", driver);
    SDL_Quit();
    ready.set_value(false);
    return;
  }
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  wake_event_ = SDL_RegisterEvents(1);
  if (wake_event_ == static_cast<std::uint32_t>(-1)) wake_event_ = SDL_USEREVENT;
  ready.set_value(true);
  while (!stopping_.load()) {
    wake_sent_.store(false);
    run_requests();
    auto next = maybe_present(Clock::now());
    // Frames wake the thread only while it waits for one: a frame finished after the look
    // below still wakes it, and frames that come while a present is owed cost no wake.
    wants_frames_.store(wake_on_frame_);
    if (wake_on_frame_ && generation_.load() != frame_seen_) next = Clock::now();
    if (wake_missed_.exchange(false)) next = Clock::now();
    wait_events(std::min(next, Clock::now() + kWakeCheck));
  }
  run_requests();
  close_window();
  SDL_Quit();
}

}  // namespace platform::sdl
