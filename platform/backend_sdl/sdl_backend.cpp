#include "platform/backend_sdl/sdl_backend.hpp"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/latin1.hpp"
#include "platform/backend_sdl/window_loop.hpp"
#include "platform/backend_sdl/x11_errors.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/wait.hpp"

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// The libraries that SDL may load to show a window (an OpenGL driver and its shader compiler,
// where the window has no pixels of its own) tear down
// their own state at exit, before any exit handler registered earlier runs, while the window
// thread may still be presenting with them: a program that ended then could hang for good.
// Registered once they are loaded (at the window's opening) and once more after they first
// drew (their compiler makes some of its state only then), this handler runs before their
// teardown and ends the window thread first. A second run does nothing.
void stop_first_at_exit(std::once_flag& registered) {
  std::call_once(registered, [] {
    std::atexit([] {
      if (platform::has_backend()) platform::backend().shutdown();
    });
  });
}

std::once_flag opened_flag, presented_flag;

// The main thread's side: every SDL call is posted to the window thread.
class SdlBackend final : public Backend {
 public:
  SdlBackend() {
    pass_over_stale_wakeups();
    loop_.on_first_present([] { stop_first_at_exit(presented_flag); });
  }
  ~SdlBackend() override { loop_.stop(); }

  std::string_view name() const override { return "sdl"; }

  Size desktop_size() override {
    if (!loop_.start()) return {};
    return loop_.call<Size>(
        [] {
          SDL_DisplayMode mode;
          if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return Size{};
          return Size{mode.w, mode.h};
        },
        Size{});
  }

  bool open_window(int width, int height) override {
    if (!loop_.start()) return false;
    const bool opened = loop_.call<bool>(
        [this, width, height] {
          if (!loop_.window().open(width, height, title_)) return false;
          loop_.window_opened();
          native_.store(loop_.window().native_handle());
          return true;
        },
        false);
    if (opened) stop_first_at_exit(opened_flag);
    return opened;
  }

  void close_window() override {
    loop_.call<bool>(
        [this] {
          loop_.close_window();
          loop_.translator().set_window_size(0, 0);
          native_.store(0);
          return true;
        },
        false);
  }

  void set_title(std::string_view latin1) override {
    if (!loop_.start()) return;
    loop_.post([this, utf8 = latin1_to_utf8(latin1)] {
      title_ = utf8;  // also for a window opened later
      loop_.window().set_title(title_);
    });
  }

  void frame_ready() override { loop_.frame_ready(); }

  void set_mouse(int x, int y, bool visible, bool confine) override {
    loop_.post([this, x, y, visible, confine] { loop_.window().set_mouse(x, y, visible, confine); });
  }

  double now() override {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  }

  void sleep(double seconds, const std::function<bool()>& stop) override {
    if (!stop) {
      if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      return;
    }
    // Every sleep that ends early ends on a key, which the window thread delivers: wait for the
    // next one, without waking in between.
    const bool forever = !(seconds < 1e9);
    const auto end = forever ? Clock::time_point::max()
                             : Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(seconds));
    for (;;) {
      const unsigned long long seen = input::keys_arrived();
      if (stop() || Clock::now() >= end) return;
      input::wait_key_after(seen, end);
    }
  }

  void wait_input(double seconds, unsigned long long seen) override {
    const auto until = seconds < 1e9 ? Clock::now() + std::chrono::ceil<Clock::duration>(
                                                          std::chrono::duration<double>(seconds))
                                     : Clock::time_point::max();
    input::wait_input_after(seen, until);
  }

  void poll() override {}  // the window thread delivers input as it comes

  std::uintptr_t native_window() override { return native_.load(); }

  void clipboard_set(std::string_view utf8) override {
    if (!loop_.start()) return;
    loop_.call<bool>([text = std::string(utf8)] { return SDL_SetClipboardText(text.c_str()) == 0; },
                     false);
  }

  std::optional<std::string> clipboard_get() override {
    if (!loop_.start()) return std::nullopt;
    struct Got {
      bool ok = false;
      std::string text;
    };
    Got got = loop_.call<Got>(
        [] {
          Got out;
          if (char* text = SDL_GetClipboardText()) {
            out.ok = true;
            out.text = text;
            SDL_free(text);
          }
          return out;
        },
        Got{});
    if (!got.ok) return std::nullopt;
    return std::move(got.text);
  }

  void shutdown() override { loop_.stop(); }

  std::uint64_t presents() const { return loop_.presents(); }

 private:
  WindowLoop loop_;
  std::string title_;  // window thread only
  std::atomic<std::uintptr_t> native_{0};
};

}  // namespace

std::unique_ptr<platform::Backend> make_backend() { return std::make_unique<SdlBackend>(); }

std::uint64_t frames_presented(platform::Backend& backend) {
  auto* sdl = dynamic_cast<SdlBackend*>(&backend);
  return sdl != nullptr ? sdl->presents() : 0;
}

}  // namespace platform::sdl
