// The window thread: it owns SDL, pumps its events into the input core, runs the requests that
// the main thread posts, and presents the visible page when the main thread has drawn.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/backend_sdl/event_translate.hpp"
#include "platform/backend_sdl/sdl_window.hpp"

namespace platform::sdl {

class WindowLoop {
 public:
  WindowLoop() = default;
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;
  ~WindowLoop() { stop(); }

  // Starts the thread and SDL on it, once. False when SDL cannot start, or after stop().
  bool start();
  // Ends the thread (closing the window and SDL) and waits for it. Safe to call again.
  void stop();

  // Runs `task` on the window thread; call() waits for its result. Both do nothing (call()
  // gives `fallback`) when the thread is not running.
  void post(std::function<void()> task);
  template <class R, class F>
  R call(F&& task, R fallback);

  // The main thread has drawn: present soon. Never blocks.
  void frame_ready() { generation_.fetch_add(1, std::memory_order_release); }
  std::uint64_t presents() const { return presents_.load(std::memory_order_relaxed); }

  // For tasks, on the window thread.
  SdlWindow& window() { return window_; }
  EventTranslator& translator() { return translator_; }
  // A window was just opened or resized: present it as soon as there is something to show.
  void window_opened();

 private:
  void run(std::promise<bool>& ready);
  void run_requests();
  // True when a present is owed but had to wait (throttled or the screen was locked).
  bool maybe_present();

  std::thread thread_;
  std::atomic<bool> stopping_{false};
  bool started_ = false;
  bool running_ = false;

  std::mutex requests_mutex_;
  std::deque<std::function<void()>> requests_;

  std::atomic<std::uint64_t> generation_{0};
  std::atomic<std::uint64_t> presents_{0};

  // Window thread only.
  SdlWindow window_;
  EventTranslator translator_;
  std::uint64_t shown_generation_ = 0;
  bool redraw_ = false;
  std::chrono::steady_clock::time_point last_present_{};
  std::chrono::steady_clock::time_point show_by_{};
};

template <class R, class F>
R WindowLoop::call(F&& task, R fallback) {
  if (!running_) return fallback;
  // Shared with the posted request, so the task outlives its last touch on the window thread.
  auto job = std::make_shared<std::packaged_task<R()>>(std::forward<F>(task));
  std::future<R> result = job->get_future();
  post([job] { (*job)(); });
  return result.get();
}

}  // namespace platform::sdl
