// caretbox in a real X server (Xvfb) through the SDL2 backend, driven by xdotool as a person
// would: text typed into one running caretbox arrives in its box, and text copied there pastes
// into a second caretbox running beside it, through the system clipboard.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "caretbox_layout.hpp"
#include "fixture_fonts.hpp"
#include "program_run.hpp"
#include "program_test_paths.hpp"
#include "screen_checks.hpp"
#include "sdl_xserver.hpp"

namespace programs_test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 640, kHeight = 480;

bool until(const std::function<bool()>& done, double timeout_s) {
  const auto end = Clock::now() + std::chrono::duration<double>(timeout_s);
  while (!done()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// A click held about 50 ms, and keys held 100 ms: the editor tests held keys by scan code.
bool click(unsigned long window, int x, int y) {
  // No --sync: it would wait for ever when the pointer is there already.
  return sdl_test::xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x),
                            std::to_string(y)}) &&
         (pause(0.05), true) && sdl_test::click("1");
}
bool hold(const std::string& keys) {
  return sdl_test::xdotool({"keydown", keys}) && (pause(0.1), true) &&
         sdl_test::xdotool({"keyup", keys});
}

// The system clipboard's text as a desktop program reads it.
std::string desktop_clipboard() {
  std::string text;
  // Bounded: a clipboard owner that never answers must not hold up the test.
  if (FILE* out = popen("timeout 5 xclip -selection clipboard -o", "r")) {
    char buf[256];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) text.append(buf, n);
    pclose(out);
  }
  return text;
}

// Under the sanitizers the programs keep every check but the leak check at exit: the window
// system's libraries that SDL unloads on its way out leave blocks no one can account for
// (the headless runs of the same programs keep the leak check).
std::string child_sanitizer_options() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return std::string("ASAN_OPTIONS=") + (options != nullptr ? options : "") + ":detect_leaks=0";
}

struct Program {
  sdl_test::Child process;
  unsigned long window = 0;
};

class CaretboxInX : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!sdl_test::on_path("xdotool")) {
      skip_ = "xdotool is not installed";
    } else if (!server_.start(1320, 500, why)) {
      skip_ = why;
    } else if (!x_.open(server_.display())) {
      skip_ = "no connection to " + server_.display();
    }
    if (!skip_.empty()) return;
    setenv("DISPLAY", server_.display().c_str(), 1);  // for xdotool
    dir_ = std::filesystem::path(kScratchDir) / "CaretboxInX";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    write_fixture_fonts(dir_);
    write_block_font(dir_ / "Micross18.gy", caretbox::kBoxFont);
  }

  // Starts caretbox in the test's folder on the test's display, its window at (x, 0). It ends
  // itself after a minute, should the test be stopped before it can end it.
  Program& start(int x) {
    Program& p = programs_.emplace_back();
    const std::vector<unsigned long> before = x_.top_windows();
    const bool started = p.process.start(
        {"env", "-C", dir_.string(), "timeout", "60", std::string(kProgramDir) + "/caretbox"},
        {"WAYLAND_DISPLAY"},
        {"DISPLAY=" + server_.display(), "VANTIX_VIDEO=sdl", "SDL_VIDEODRIVER=x11",
         "SDL_RENDER_DRIVER=software", child_sanitizer_options()});
    if (!started) return p;
    until(
        [&] {
          for (const unsigned long w : x_.top_windows()) {
            if (std::find(before.begin(), before.end(), w) == before.end()) p.window = w;
          }
          return p.window != 0;
        },
        10.0);
    step("caretbox started");
    if (p.window != 0) {
      x_.move(p.window, x, 0);
      pause(0.3);  // its loop running
    }
    return p;
  }

  // Where the test is, for a run that fails or is stopped.
  void step(const char* what) const {
    std::printf("%6.2f s  %s\n", std::chrono::duration<double>(Clock::now() - begin_).count(), what);
    std::fflush(stdout);
  }

  // The window as it shows now, in the shape of a headless run's snapshot.
  ProgramRun screen_of(const Program& p) {
    ProgramRun run;
    run.dir = dir_;
    std::vector<unsigned> rgb = x_.picture(p.window, kWidth, kHeight);
    if (rgb.size() == static_cast<std::size_t>(kWidth) * kHeight) {
      run.shot.width = kWidth;
      run.shot.height = kHeight;
      run.shot.rgb.assign(rgb.begin(), rgb.end());
    }
    return run;
  }

  bool shows_panel(const Program& p, const std::string& text) {
    return until([&] { return static_cast<bool>(shows(screen_of(p), caretbox::panel(text))); }, 5.0);
  }

  std::string skip_;
  sdl_test::Xvfb server_;
  sdl_test::XClient x_;
  std::filesystem::path dir_;
  std::deque<Program> programs_;  // Program holds a process: never moved
  Clock::time_point begin_ = Clock::now();
};

TEST_F(CaretboxInX, TypedTextArrivesAndCopiedTextPastesIntoAnotherProgram) {
  if (!skip_.empty()) {
    std::printf("caretbox X test skipped: %s\n", skip_.c_str());
    return;
  }
  Program& first = start(0);
  Program& second = start(kWidth + 20);
  ASSERT_NE(first.window, 0u);
  ASSERT_NE(second.window, 0u);

  // Into the first: the click selects the whole text, typing replaces it, Shift+Home selects
  // what was typed, Ctrl+C copies it and Enter ends the edit.
  x_.focus(first.window);
  ASSERT_TRUE(click(first.window, 300, 35));
  pause(0.3);
  ASSERT_TRUE(sdl_test::xdotool({"type", "--delay", "150", "Hello, X"}));
  ASSERT_TRUE(hold("shift+Home"));
  ASSERT_TRUE(hold("ctrl+c"));
  ASSERT_TRUE(hold("Return"));
  step("typed, copied and ended in the first");
  EXPECT_TRUE(shows_panel(first, "Hello, X")) << shows(screen_of(first), caretbox::panel("Hello, X"));

  // Into the second, while the first still runs: Ctrl+V over its selected text, then Enter.
  x_.focus(second.window);
  ASSERT_TRUE(click(second.window, 300, 35));
  pause(0.3);
  ASSERT_TRUE(hold("ctrl+v"));
  ASSERT_TRUE(hold("Return"));
  step("pasted and ended in the second");
  EXPECT_TRUE(shows_panel(second, "Hello, X")) << shows(screen_of(second), caretbox::panel("Hello, X"));

  // Any other desktop program sees the text as UTF-8, and its text pastes in as Latin-1.
  if (sdl_test::on_path("xclip")) {
    EXPECT_EQ(desktop_clipboard(), "Hello, X");
    step("read by xclip");
    std::ofstream(dir_ / "paste.txt") << "gr\xC3\xBC\xC3\x9F";  // "gruss" with u-umlaut and sharp s
    ASSERT_EQ(sdl_test::run_program({"xclip", "-selection", "clipboard", "-loops", "1", "-i",
                                     (dir_ / "paste.txt").string()}, 5.0),
              0);
    ASSERT_TRUE(click(second.window, 300, 35));
    pause(0.3);
    ASSERT_TRUE(hold("ctrl+v"));
    ASSERT_TRUE(hold("Return"));
    step("xclip's text pasted in the second");
    EXPECT_TRUE(shows_panel(second, "gr\xFC\xDF")) << shows(screen_of(second), caretbox::panel("gr\xFC\xDF"));
  } else {
    std::printf("xclip is not installed: the desktop side of the clipboard is not tried\n");
  }

  // The close box ends each at once, with exit code 0.
  x_.send_close(first.window);
  x_.send_close(second.window);
  EXPECT_EQ(first.process.wait(10.0), 0);
  EXPECT_EQ(second.process.wait(10.0), 0);
}

}  // namespace
}  // namespace programs_test
