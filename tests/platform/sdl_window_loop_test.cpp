// The window thread's wake-up when SDL cannot queue it: the request behind it still runs, and so
// does every later one. SDL's dummy video driver, so no display is needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "platform/backend_sdl/window_loop.hpp"

// A push that SDL refuses leaves its error text in storage of the pushing thread, which SDL
// frees only for threads of its own: the test's threads that pushed into a full queue leave it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;

// While set, the next user event pushed is refused, as a push that fails would be.
std::atomic<bool> g_refuse_next{false};
int refuse_wake(void*, SDL_Event* event) {
  if (event->type >= SDL_USEREVENT && g_refuse_next.exchange(false)) return 0;
  return 1;
}

class WindowLoopWake : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(loop_.start());
  }

  // Whether a request through call() is answered within `limit`. When it is not, an event of
  // no meaning wakes the thread, as unrelated input would, so that the test can end.
  bool answered_within(std::chrono::milliseconds limit) {
    auto answer = std::async(std::launch::async, [this] { return loop_.call<int>([] { return 7; }, 0); });
    if (answer.wait_for(limit) == std::future_status::ready) return answer.get() == 7;
    g_refuse_next = false;
    SDL_Event unrelated{};
    unrelated.type = SDL_LASTEVENT - 1;
    SDL_PushEvent(&unrelated);
    answer.get();
    return false;
  }

  WindowLoop loop_;
};

// The thread is busy while SDL's queue is full, so the wake of a request made then cannot be
// queued. The thread runs that request when it gets to it, and later requests wake it as ever.
TEST_F(WindowLoopWake, AWakeRefusedByAFullQueueLosesNoLaterRequest) {
  std::promise<void> filled, go;
  std::shared_future<void> going = go.get_future().share();
  loop_.post([&filled, going] {
    SDL_Event filler{};
    filler.type = SDL_RegisterEvents(1);
    int queued = 0;
    while (SDL_PushEvent(&filler) == 1) ++queued;
    EXPECT_GT(queued, 1000);
    filled.set_value();
    going.wait();
  });
  filled.get_future().wait();
  std::atomic<bool> ran{false};
  loop_.post([&ran] { ran = true; });  // its wake finds the queue full
  go.set_value();
  EXPECT_TRUE(answered_within(5s));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(answered_within(5s));
}

// The thread sleeps with nothing owed when the wake of a request cannot be queued: it finds
// the request itself, soon.
TEST_F(WindowLoopWake, AWakeRefusedWhileTheThreadSleepsStillRunsTheRequest) {
  std::this_thread::sleep_for(100ms);  // asleep, so the wake below is taken before the filter
  ASSERT_TRUE(loop_.call<bool>([] {
    SDL_SetEventFilter(refuse_wake, nullptr);
    return true;
  }, false));
  std::this_thread::sleep_for(100ms);  // the thread goes to sleep
  g_refuse_next = true;
  EXPECT_TRUE(answered_within(5s));
  EXPECT_FALSE(g_refuse_next);  // the wake was refused indeed
  EXPECT_TRUE(answered_within(5s));
}

// Something ends the process on the window thread itself (Xlib does so on an X error): the
// handler that stops the window thread at exit runs there and must not wait for itself.
TEST(WindowLoopDeathTest, AnExitOnTheWindowThreadEndsTheProcessWithItsCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        static WindowLoop loop;  // stopped at exit, as the backend's loop is
        if (!loop.start()) std::_Exit(9);
        std::atexit([] { loop.stop(); });
        loop.post([] { std::exit(3); });
        for (;;) std::this_thread::sleep_for(1s);
      },
      ::testing::ExitedWithCode(3), "");
}

// With no display SDL falls back to a driver whose windows nobody sees. Unless that driver was
// asked for by name, the loop does not start, so that a program reports that it has no window
// instead of waiting for input that can never come.
TEST(WindowLoopStart, NoDisplayIsNoWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) ::unsetenv(name);
        WindowLoop loop;
        if (!loop.start()) std::_Exit(0);
        // A machine whose console has a screen of its own may still give a real window.
        const std::string driver = SDL_GetCurrentVideoDriver();
        std::_Exit(driver == "offscreen" || driver == "dummy" ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform::sdl
