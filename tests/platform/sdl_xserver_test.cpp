// The SDL backend in a real X server: Xvfb, with xdotool as the user and a few lines of Xlib
// doing what a window manager does.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend_sdl/sdl_backend.hpp"
#include "platform/platform.hpp"
#include "sdl_test_paths.hpp"
#include "sdl_xserver.hpp"

// libdbus, which SDL loads, keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

namespace gfx = platform::gfx;
namespace input = platform::input;
using Clock = std::chrono::steady_clock;
using Strings = std::vector<std::string>;

constexpr int kDesktopW = 1024, kDesktopH = 768;
constexpr int kWidth = 320, kHeight = 240;
constexpr double kTimeout = 3.0;

struct Session {
  sdl_test::Xvfb server;
  sdl_test::XClient x;
  std::string skip;    // why the suite cannot run here
  std::string broken;  // why setting up failed
  platform::Size desktop;
  unsigned long window = 0;
};
Session* g = nullptr;

bool until(const std::function<bool()>& done, double timeout = kTimeout) {
  const auto end = Clock::now() + std::chrono::duration<double>(timeout);
  while (!done()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

using sdl_test::click;
using sdl_test::xdotool;

std::string win_id() { return std::to_string(g->window); }

std::string describe(const input::EVENT& e) {
  std::string s = std::to_string(e.TYPE) + ":";
  if (e.TYPE == input::EV_MOUSE_MOVED) return s + std::to_string(e.X) + "," + std::to_string(e.Y);
  return s + std::to_string(e.WORDS[0]);
}

// Takes events until `count` of the given types have come (or the time is up), as "type:word"
// ("4:x,y" for moves); other types are passed over.
Strings take_events(const std::set<int>& types, std::size_t count) {
  Strings seen;
  until([&] {
    input::EVENT e;
    while (input::poll_event(e)) {
      if (types.count(e.TYPE) != 0) seen.push_back(describe(e));
    }
    return seen.size() >= count;
  });
  return seen;
}

// Takes events until one matches `wanted` ("type:word"); false when it never comes.
bool event_arrives(const std::string& wanted) {
  return until([&] {
    input::EVENT e;
    while (input::poll_event(e)) {
      if (describe(e) == wanted) return true;
    }
    return false;
  });
}

Strings take_keys(std::size_t count) {
  Strings keys;
  until([&] {
    for (std::string k = input::read_key(); !k.empty(); k = input::read_key()) keys.push_back(k);
    return keys.size() >= count;
  });
  return keys;
}

// Takes events and keys together (the key buffer holds only 15), until `count` events of the
// given types and `key_count` keys have come.
std::pair<Strings, Strings> take_events_and_keys(const std::set<int>& types, std::size_t count,
                                                 std::size_t key_count) {
  Strings seen, keys;
  until([&] {
    input::EVENT e;
    while (input::poll_event(e)) {
      if (types.count(e.TYPE) != 0) seen.push_back(describe(e));
    }
    for (std::string k = input::read_key(); !k.empty(); k = input::read_key()) keys.push_back(k);
    return seen.size() >= count && keys.size() >= key_count;
  });
  return {seen, keys};
}

void drain() {
  input::EVENT e;
  while (input::poll_event(e)) {
  }
  while (!input::read_key().empty()) {
  }
}

bool shows(int x, int y, long rgb) {
  return until([&] { return g->x.pixel(g->window, x, y) == rgb; });
}

class SdlInXServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    g = new Session;
    if (!sdl_test::on_path("xdotool")) {
      g->skip = "SDL test skipped: xdotool is not installed";
      return;
    }
    std::string why;
    if (!g->server.start(kDesktopW, kDesktopH, why)) {
      g->skip = "SDL test skipped: no X server: " + why;
      return;
    }
    g->broken = open_window();
  }

  // The window under test, drawn once and given the keyboard; "" or what went wrong.
  static std::string open_window() {
    if (std::string why = sdl_test::install_sdl_backend(g->server.display()); !why.empty())
      return why;
    if (!g->x.open(g->server.display())) return "cannot connect to " + g->server.display();
    // Before SDL starts, so the window reads a keyboard map that has it.
    if (!g->x.bind_keysym("eacute")) return "no key for e acute";
    g->desktop = gfx::desktop_size();
    if (!gfx::screen_open(kWidth, kHeight, 32, 2)) return "no window";
    g->window = gfx::native_window();
    if (g->window == 0) return "no X11 window id";
    // Alpha 0: the window shows colour only.
    gfx::set_pixel(nullptr, 10, 12, 0x00FF8040u);
    if (!until([] { return g->x.viewable(g->window); })) return "the window never showed";
    g->x.focus(g->window);
    if (!event_arrives("11:0")) return "the window never got the keyboard";
    return "";
  }

  static void TearDownTestSuite() {
    if (platform::has_backend()) platform::backend().shutdown();
    delete g;
    g = nullptr;
  }

  void SetUp() override {
    if (!g->skip.empty()) GTEST_SKIP() << g->skip;
    ASSERT_EQ(g->broken, "");
    drain();
  }
};

TEST_F(SdlInXServer, DesktopSizeAndADrawnPixel) {
  EXPECT_EQ(g->desktop.width, kDesktopW);
  EXPECT_EQ(g->desktop.height, kDesktopH);
  EXPECT_TRUE(shows(10, 12, 0xFF8040));
  EXPECT_EQ(g->x.pixel(g->window, 11, 12), 0x000000);
}

TEST_F(SdlInXServer, PresentsAreCoalescedAndRedoneOnExpose) {
  platform::Backend& backend = platform::backend();
  const std::uint64_t before = platform::sdl::frames_presented(backend);
  // 2000 primitives, each shown on its own unlock.
  for (int i = 0; i < 2000; ++i) gfx::set_pixel(nullptr, i % 200, 100 + i / 200, 0xFF00FF00u);
  ASSERT_TRUE(shows(199, 109, 0x00FF00));
  const std::uint64_t presents = platform::sdl::frames_presented(backend) - before;
  EXPECT_GE(presents, 1u);
  EXPECT_LT(presents, 200u);
  // Covered and uncovered again, the window shows its picture once more.
  g->x.cover(0, 0, kDesktopW, kDesktopH);
  const bool covered = shows(10, 12, 0xFFFFFF);
  g->x.uncover();
  ASSERT_TRUE(covered);
  EXPECT_TRUE(shows(10, 12, 0xFF8040));
  EXPECT_TRUE(shows(199, 109, 0x00FF00));
  g->x.focus(g->window);
}

TEST_F(SdlInXServer, PointerMovesLeavesAndComesBack) {
  ASSERT_TRUE(xdotool({"mousemove", "--sync", "--window", win_id(), "30", "40"}));
  ASSERT_TRUE(event_arrives("4:30,40"));
  input::MouseState m;
  ASSERT_TRUE(input::mouse_get(m));
  EXPECT_EQ(m.x, 30);
  EXPECT_EQ(m.y, 40);
  EXPECT_EQ(m.buttons, 0);

  ASSERT_TRUE(xdotool({"mousemove", "--sync", "1010", "760"}));
  ASSERT_TRUE(event_arrives("10:0"));
  EXPECT_FALSE(input::mouse_get(m));
  EXPECT_EQ(m.x, -1);
  EXPECT_EQ(m.y, -1);
  EXPECT_EQ(m.wheel, -1);
  EXPECT_EQ(m.buttons, -1);

  ASSERT_TRUE(xdotool({"mousemove", "--sync", "--window", win_id(), "50", "60"}));
  ASSERT_TRUE(event_arrives("4:50,60"));
  EXPECT_TRUE(input::mouse_get(m));
  EXPECT_EQ(m.x, 50);
}

TEST_F(SdlInXServer, ButtonsAreLeftOneRightTwoMiddleFour) {
  ASSERT_TRUE(xdotool({"mousemove", "--sync", "--window", win_id(), "60", "70"}));
  ASSERT_TRUE(click("1") && click("3") && click("2"));
  EXPECT_EQ(take_events({5, 6, 7}, 6), (Strings{"5:1", "6:1", "5:2", "6:2", "5:4", "6:4"}));

  ASSERT_TRUE(xdotool({"mousedown", "3", "mousedown", "2"}));
  input::MouseState m;
  EXPECT_TRUE(until([&] { return input::mouse_get(m) && m.buttons == (2 | 4); }))
      << "buttons " << m.buttons;
  ASSERT_TRUE(xdotool({"mouseup", "3", "mouseup", "2"}));
  EXPECT_TRUE(until([&] { return input::mouse_get(m) && m.buttons == 0; }));
  EXPECT_EQ(m.x, 60);
  EXPECT_EQ(m.y, 70);
}

TEST_F(SdlInXServer, DoubleClickAndWheel) {
  // Far from the clicks before, so the first click here counts as a first.
  ASSERT_TRUE(xdotool({"mousemove", "--sync", "--window", win_id(), "200", "150"}));
  ASSERT_TRUE(click("1") && click("1"));
  EXPECT_EQ(take_events({5, 6, 7}, 4), (Strings{"5:1", "6:1", "7:1", "6:1"}));

  input::MouseState before;
  ASSERT_TRUE(input::mouse_get(before));
  ASSERT_TRUE(xdotool({"click", "4", "click", "4", "click", "5"}));
  // Wheel buttons are no presses.
  EXPECT_EQ(take_events({5, 6, 7, 8}, 3), (Strings{"8:1", "8:1", "8:-1"}));
  input::MouseState after;
  ASSERT_TRUE(input::mouse_get(after));
  EXPECT_EQ(after.wheel, before.wheel + 1);
}

TEST_F(SdlInXServer, KeysGiveSet1CodesAndKeyBufferEntries) {
  const struct { const char* name; int scan; const char* key; } keys[] = {
      {"Up", 72, "\xFFH"},     {"Down", 80, "\xFFP"},   {"Left", 75, "\xFFK"},
      {"Right", 77, "\xFFM"},  {"Home", 71, "\xFFG"},   {"End", 79, "\xFFO"},
      {"Prior", 73, "\xFFI"},  {"Next", 81, "\xFFQ"},   {"Insert", 82, "\xFFR"},
      {"Delete", 83, "\xFFS"}, {"F1", 59, "\xFF;"},     {"F10", 68, "\xFF" "D"},
      {"Escape", 1, "\x1B"},   {"Tab", 15, "\t"},       {"Return", 28, "\r"},
      {"BackSpace", 14, "\b"}, {"t", 20, "t"},          {"a", 30, "a"},
  };
  // In groups: xdotool ends before the keys are read, and the key buffer holds 15.
  constexpr std::size_t kGroup = 6;
  for (std::size_t first = 0; first < std::size(keys); first += kGroup) {
    Strings args{"key", "--delay", "5"}, presses, entries;
    for (std::size_t i = first; i < std::min(first + kGroup, std::size(keys)); ++i) {
      args.push_back(keys[i].name);
      presses.push_back("1:" + std::to_string(keys[i].scan));
      presses.push_back("2:" + std::to_string(keys[i].scan));
      entries.push_back(keys[i].key);
    }
    ASSERT_TRUE(xdotool(args));
    const auto [seen, keys_read] = take_events_and_keys({1, 2, 3}, presses.size(), entries.size());
    EXPECT_EQ(seen, presses);
    EXPECT_EQ(keys_read, entries);
  }
  EXPECT_EQ(input::read_key(), "");
}

TEST_F(SdlInXServer, HeldModifiersAndCtrlLetters) {
  ASSERT_TRUE(xdotool({"keydown", "ctrl", "keydown", "Shift_L", "keydown", "Shift_R"}));
  EXPECT_TRUE(until([] {
    return input::key_held(29) && input::key_held(42) && input::key_held(54);
  }));
  ASSERT_TRUE(xdotool({"keyup", "Shift_L", "keyup", "Shift_R", "key", "v"}));
  EXPECT_EQ(take_keys(1), (Strings{"\x16"}));  // Ctrl+V
  EXPECT_FALSE(input::key_held(42));
  EXPECT_TRUE(input::key_held(29));
  ASSERT_TRUE(xdotool({"keyup", "ctrl"}));
  EXPECT_TRUE(until([] { return !input::key_held(29); }));
}

TEST_F(SdlInXServer, TypedTextArrivesAsLatin1) {
  ASSERT_TRUE(xdotool({"type", "--delay", "5", "Hi \xC3\xA9"}));
  EXPECT_EQ(take_keys(4), (Strings{"H", "i", " ", "\xE9"}));
  EXPECT_EQ(input::read_key(), "");
}

TEST_F(SdlInXServer, FocusLossLetsGoOfHeldKeys) {
  ASSERT_TRUE(xdotool({"keydown", "ctrl"}));
  ASSERT_TRUE(until([] { return input::key_held(29); }));
  g->x.unfocus();
  EXPECT_TRUE(event_arrives("12:0"));
  EXPECT_FALSE(input::key_held(29));
  ASSERT_TRUE(xdotool({"keyup", "ctrl"}));
  g->x.focus(g->window);
  EXPECT_TRUE(event_arrives("11:0"));
}

TEST_F(SdlInXServer, CloseBoxReportsAndTheWindowStays) {
  g->x.send_close(g->window);
  EXPECT_TRUE(event_arrives("13:0"));
  EXPECT_EQ(take_keys(1), (Strings{"\xFFk"}));
  EXPECT_TRUE(g->x.viewable(g->window));
  // The window still works: a second close box and a key both come.
  g->x.send_close(g->window);
  ASSERT_TRUE(xdotool({"key", "Escape"}));
  EXPECT_EQ(take_keys(2), (Strings{"\xFFk", "\x1B"}));
  EXPECT_TRUE(shows(10, 12, 0xFF8040));
}

TEST_F(SdlInXServer, InputAndRequestsGoOnWhileTheScreenIsLocked) {
  gfx::screen_lock();
  gfx::set_pixel(nullptr, 20, 20, 0xFF0000FFu);
  ASSERT_TRUE(xdotool({"key", "Escape"}));
  EXPECT_TRUE(event_arrives("1:1"));
  platform::Backend& backend = platform::backend();
  backend.clipboard_set("gr\xC3\xBC\xC3\x9F");
  EXPECT_EQ(backend.clipboard_get(), std::optional<std::string>("gr\xC3\xBC\xC3\x9F"));
  EXPECT_NE(g->x.pixel(g->window, 20, 20), 0x0000FF);  // not shown before the unlock
  gfx::screen_unlock();
  EXPECT_TRUE(shows(20, 20, 0x0000FF));
}

// Processor time of the calling thread, in seconds.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A wait for the user sleeps: it looks at the input only when some arrives from the window
// thread, ends on the key that arrives during it, and otherwise at its deadline, taking next
// to no processor time either way.
TEST_F(SdlInXServer, AWaitForInputSleepsUntilAKeyOrItsDeadline) {
  std::thread user([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    xdotool({"key", "a"});
  });
  const double deadline = input::timer() + 5.0;
  const double cpu = thread_seconds();
  const auto start = Clock::now();
  int looks = 0;
  std::string key;
  input::wait_until(
      [&] {
        ++looks;
        key = input::read_key();
        return !key.empty() || input::timer() > deadline;
      },
      deadline);
  const double waited = std::chrono::duration<double>(Clock::now() - start).count();
  const double busy = thread_seconds() - cpu;
  user.join();
  EXPECT_EQ(key, "a");
  EXPECT_GT(waited, 0.25);
  EXPECT_LT(waited, 3.0);
  EXPECT_LT(looks, 20);  // the start, and the key's few events
  EXPECT_LT(busy, 0.02);

  const double cpu2 = thread_seconds();
  const auto start2 = Clock::now();
  const double end = input::timer() + 0.3;
  looks = 0;
  input::wait_until([&] { return ++looks, input::timer() > end; }, end);
  const double waited2 = std::chrono::duration<double>(Clock::now() - start2).count();
  EXPECT_GE(waited2, 0.3);
  EXPECT_LT(waited2, 1.0);
  EXPECT_LT(looks, 10);
  EXPECT_LT(thread_seconds() - cpu2, 0.02);
  drain();
}

// SDL's wake-up message can reach a window that the window thread has just closed (a program
// ending as its last wake is sent): the X server's answer to it ends nothing.
TEST_F(SdlInXServer, AMessageToAWindowThatIsGoneEndsNothing) {
  g->x.send_close(0x1FFFFFFFul);  // no window has this id: the server answers BadWindow
  EXPECT_TRUE(shows(10, 12, 0xFF8040));
}

// A program that draws once and then only waits shows its picture with no input, with SDL's
// default renderer, in every start (its first presents race the window's mapping), and again
// after its window was unmapped and mapped; once more with the software renderer.
TEST_F(SdlInXServer, FirstFrameShowsWithoutInputInEveryStart) {
  constexpr long kShown = 0x336699;
  const Strings kDefaultRenderer{"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"};
  struct Start {
    const char* how;
    bool software;
  };
  std::vector<Start> starts;
  for (int i = 0; i < 12; ++i) starts.push_back({i % 2 == 0 ? "reopen" : "direct", false});
  starts.push_back({"reopen", true});
  starts.push_back({"direct", true});
  int n = 0;
  for (const Start& s : starts) {
    SCOPED_TRACE(std::string("start ") + std::to_string(n++) + " " + s.how +
                 (s.software ? " software" : " default renderer"));
    sdl_test::Child child;
    // The OpenGL driver that SDL unloads at exit leaves blocks that the leak checker of a
    // sanitizer build can no longer attribute; those runs skip it.
    ASSERT_TRUE(s.software
                    ? child.start({sdl_test::kFirstFrameChild, s.how})
                    : child.start({sdl_test::kFirstFrameChild, s.how}, kDefaultRenderer,
                                  {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"}));
    const unsigned long window = std::stoul("0" + child.read_line(10.0));
    ASSERT_NE(window, 0u);
    const auto shows_frame = [&] {
      return until(
          [&] {
            return g->x.pixel(window, 0, 0) == kShown && g->x.pixel(window, 159, 119) == kShown;
          },
          10.0);
    };
    EXPECT_TRUE(shows_frame());
    g->x.unmap(window);
    EXPECT_TRUE(until([&] { return g->x.pixel(window, 80, 60) != kShown; }));
    g->x.map(window);
    EXPECT_TRUE(shows_frame()) << "after the window was mapped again";
    g->x.send_close(window);  // the key it waits for
    // Generous: on a loaded machine the OpenGL driver's shader compiler alone takes seconds.
    EXPECT_EQ(child.wait(30.0), 0);
  }
}

// A program's end stops the window thread first, however it ends: no crash, its own code.
TEST_F(SdlInXServer, ProgramsEndCleanlyWithTheirWindowOpen) {
  for (const char* how : {"return", "exit", "std-exit"}) {
    EXPECT_EQ(sdl_test::run_program({sdl_test::kExitChild, how}, 20.0, false), 7) << how;
  }
}

}  // namespace
