// The window thread: it owns SDL, pumps its events into the input core, runs the requests that
// the main thread posts, and presents the visible page when the main thread has drawn.
//
// It sleeps until something is to be done: an SDL event, a request, a frame the main thread
// finished, or the time of a present it owes. The main thread wakes it with an SDL user event,
// which is the one SDL call that is made from another thread (SDL allows it for that use). A
// wake that SDL cannot queue is not lost: the thread looks for work before it sleeps again, and
// never sleeps longer than a short while without looking.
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

  // Runs `task` on the window thread, which it wakes; call() waits for its result. Both do
  // nothing (call() gives `fallback`) when the thread is not running.
  void post(std::function<void()> task);
  template <class R, class F>
  R call(F&& task, R fallback);

  // The main thread has drawn: present soon. Never blocks; wakes the thread only when it sleeps
  // with nothing owed, so a burst of frames costs one wake.
  void frame_ready();
  std::uint64_t presents() const { return presents_.load(std::memory_order_relaxed); }

  // Runs `hook` on the window thread after its first present. Set before start().
  void on_first_present(std::function<void()> hook) { first_present_hook_ = std::move(hook); }

  // For tasks, on the window thread.
  SdlWindow& window() { return window_; }
  EventTranslator& translator() { return translator_; }
  // A window was just opened or resized: present it as soon as there is something to show.
  void window_opened();
  // Closes the window once no wake-up is being pushed to it.
  void close_window();

 private:
  using Clock = std::chrono::steady_clock;

  void run(std::promise<bool>& ready);
  void handle(const SDL_Event& event);
  void run_requests();
  // Presents when a present is due; gives the time of the next one owed, or max() for none.
  Clock::time_point maybe_present(Clock::time_point now);
  // Sleeps until an SDL event or `until`; the handler takes every event that came.
  void wait_events(Clock::time_point until);
  void wake();

  std::thread thread_;
  std::atomic<bool> stopping_{false};
  bool started_ = false;
  bool running_ = false;
  std::uint32_t wake_event_ = 0;  // set before running_, read-only afterwards

  std::mutex requests_mutex_;
  std::deque<std::function<void()>> requests_;

  std::atomic<std::uint64_t> generation_{0};
  std::atomic<std::uint64_t> presents_{0};
  // True while the thread sleeps with no present owed: the next frame must wake it.
  std::atomic<bool> wants_frames_{false};
  // True once a wake event was sent since the thread last looked for work; it clears it then.
  std::atomic<bool> wake_sent_{false};
  // A wake that SDL refused to queue; the thread looks for work at once when it sees it.
  std::atomic<bool> wake_missed_{false};
  // Wakes inside SDL_PushEvent, which may be sending its wake-up message to the window.
  std::atomic<int> pushing_{0};

  // Window thread only.
  std::function<void()> first_present_hook_;
  SdlWindow window_;
  EventTranslator translator_;
  std::uint64_t shown_generation_ = 0;
  bool redraw_ = false;
  bool wake_on_frame_ = false;    // the next wait is one for a new frame
  std::uint64_t frame_seen_ = 0;  // the frame count that wait has seen
  Clock::time_point last_present_{};
  Clock::time_point show_by_{};
  Clock::time_point settle_at_ = Clock::time_point::max();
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
