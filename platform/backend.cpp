// Choosing the backend, and keeping it.
#include "platform/backend.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backend_headless/headless.hpp"
#include "platform/backend_sdl/sdl_backend.hpp"
#include "platform/input/timing.hpp"

namespace platform {
namespace {

// A display was asked for but this build cannot show a window: every window opening fails,
// so the program stops with a report instead of running unseen.
class NoWindowBackend final : public Backend {
 public:
  std::string_view name() const override { return "windowless (built without SDL2)"; }
  Size desktop_size() override { return {1680, 1050}; }
  bool open_window(int, int) override { return false; }
  void close_window() override {}
  void set_title(std::string_view) override {}
  void frame_ready() override {}
  void set_mouse(int, int, bool, bool) override {}
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void sleep(double seconds, const std::function<bool()>& stop) override {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // An empty `stop` is tested before the call, since calling an empty std::function throws.
    // `end` is held in double, so infinite `seconds` works and the loop then ends through `stop`
    // alone.
    while (std::chrono::steady_clock::now() < end && !(stop && stop())) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void wait_input(double seconds, unsigned long long seen) override {
    sleep(seconds, [seen] { return input::inputs_arrived() != seen; });
  }
  void poll() override {}
  std::uintptr_t native_window() override { return 0; }
  void clipboard_set(std::string_view) override {}
  std::optional<std::string> clipboard_get() override { return std::nullopt; }
  void shutdown() override {}
};

// `owned` changes only with `mutex` held; `current` mirrors its raw pointer so that readers can
// fetch the backend without locking.
struct Holder {
  std::mutex mutex;
  std::unique_ptr<Backend> owned;
  std::atomic<Backend*> current{nullptr};
};

Holder& holder() {
  static Holder* h = new Holder;  // never destroyed: exit-time code still reaches the backend
  return *h;
}

void shutdown_at_exit() {
  Holder& h = holder();
  if (Backend* b = h.current.load()) b->shutdown();
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::unique_ptr<Backend> headless_from_environment() {
  headless::Script script;
  headless::Options options = headless::options_from_environment(script);
  return std::make_unique<headless::HeadlessBackend>(std::move(script), std::move(options));
}

// Only the exact values "headless" and "sdl" count; anything else acts like unset. "sdl" skips the
// display test, so with both display variables empty SDL is still tried, and a null result gives
// NoWindowBackend, not headless.
std::unique_ptr<Backend> choose() {
  const std::string video = env("VANTIX_VIDEO");
  if (video == "headless") return headless_from_environment();
  if (video != "sdl" && env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty()) {
    return headless_from_environment();
  }
  if (auto sdl = sdl::make_backend()) return sdl;
  std::fprintf(stderr,
               "VANTIX: this build has no SDL2 window; set VANTIX_VIDEO=headless to run "
               "without one\n");
  return std::make_unique<NoWindowBackend>();
}

// Installs `next` with the holder's mutex held; the one before is stopped first.
void install_locked(Holder& h, std::unique_ptr<Backend> next) {
  // The handler looks up the current backend when it runs, so one registration covers later
  // replacements.
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(shutdown_at_exit); });
  // The old backend stays published while it shuts down, so a backend() call made from there
  // returns without touching the held mutex. `current` is cleared before the move destroys the old
  // object.
  if (h.owned) h.owned->shutdown();
  h.current.store(nullptr);
  h.owned = std::move(next);
  h.current.store(h.owned.get());
}

}  // namespace

Backend& backend() {
  Holder& h = holder();
  if (Backend* b = h.current.load(std::memory_order_acquire)) return *b;
  std::lock_guard<std::mutex> lock(h.mutex);
  // Another thread may have installed a backend while this one waited for the lock, hence the
  // second test. choose() runs under the mutex, so nothing in it may call backend(), which would
  // lock again.
  if (!h.current.load()) install_locked(h, choose());
  return *h.current.load();
}

// A null `next` leaves no backend, and the following backend() call chooses one afresh. References
// to the replaced object end here.
void install_backend(std::unique_ptr<Backend> next) {
  Holder& h = holder();
  std::lock_guard<std::mutex> lock(h.mutex);
  install_locked(h, std::move(next));
}

bool has_backend() { return holder().current.load() != nullptr; }

}  // namespace platform
