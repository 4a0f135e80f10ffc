// tourdemo in a real X server: the program started as a user starts it, in its own window drawn
// by the SDL2 backend with SDL's default renderer, worked with xdotool (each click held about
// 50 ms), photographed with ImageMagick's import, and closed by its close box. Skipped where
// Xvfb, xdotool or import is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "fixture_fonts.hpp"
#include "program_test_paths.hpp"
#include "sdl_xserver.hpp"
#include "tourdemo_layout.hpp"

namespace programs_test {
namespace {

using namespace tour;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

bool until(const std::function<bool()>& done, double timeout_s) {
  const auto end = Clock::now() + std::chrono::duration<double>(timeout_s);
  while (!done()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The first line a shell command prints; "" when it prints nothing.
std::string first_line_of(const std::string& command) {
  std::FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return {};
  char buf[256] = {};
  const bool got = std::fgets(buf, sizeof buf, p) != nullptr;
  ::pclose(p);
  std::string line = got ? buf : "";
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class TourdemoInXServer : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"xdotool", "import"}) {
      if (!sdl_test::on_path(tool)) GTEST_SKIP() << "tourdemo X test skipped: no " << tool;
    }
    std::string why;
    if (!server_.start(1920, 1080, why)) GTEST_SKIP() << "tourdemo X test skipped: " << why;
    ::setenv("DISPLAY", server_.display().c_str(), 1);
    ASSERT_TRUE(x_.open(server_.display()));
    dir_ = fs::path(kScratchDir) / "TourdemoInXServer";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write_fixture_fonts(dir_);
  }
  void TearDown() override {
    program_.stop();
    x_.close();
    server_.stop();
  }

  bool move_to(Point p) {
    return sdl_test::xdotool({"mousemove", "--sync", "--window", std::to_string(window_),
                              std::to_string(p.x), std::to_string(p.y)});
  }
  // A click as a hand makes it: the pointer moves there, the button is held about 50 ms.
  bool click_at(Point p) { return move_to(p) && sdl_test::click("1"); }
  bool shows(Point p, long rgb, double timeout_s = 5.0) {
    return until([&] { return x_.pixel(window_, p.x, p.y) == rgb; }, timeout_s);
  }

  sdl_test::Xvfb server_;
  sdl_test::XClient x_;
  fs::path dir_;
  sdl_test::Child program_;
  unsigned long window_ = 0;
};

TEST_F(TourdemoInXServer, AMenuItemAndTwoButtonsClickedInARealWindowReachTheLog) {
  // Started from its folder as a user starts it; SDL picks its renderer itself. The OpenGL
  // driver that SDL unloads at exit leaves blocks that the leak checker of a sanitizer build can
  // no longer attribute, so this run goes without it.
  const std::string line = "cd '" + dir_.string() + "' && exec '" + kProgramDir + "/tourdemo'";
  ASSERT_TRUE(program_.start({"/bin/sh", "-c", line}, {"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"},
                             {"VANTIX_VIDEO=sdl", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"}));

  const std::string id = first_line_of(
      "timeout 20 xdotool search --sync --onlyvisible --name 'VANTIX Sample Window Title' 2>/dev/null");
  ASSERT_FALSE(id.empty()) << "no window";
  window_ = std::stoul(id);
  // The panel is drawn: "Cmmd 16" in its colour beside its caption.
  const Area cmmd16 = button_area(16);
  ASSERT_TRUE(shows({cmmd16.x1 + 5, cmmd16.y1 + 5}, 0x32FF32, 10.0));

  // Samples, "Cross", as a person picks it: the menu shows its white body, and the row its
  // highlight once the pointer is on it (white under the bar's XOR), before the row is clicked.
  // The menu reads the mouse directly: a click that came while it still waited for the
  // release of the press that opened it would be taken for that press.
  ASSERT_TRUE(click_at(menu_title(1)));
  ASSERT_TRUE(shows({menu_title_area(1).x1 + 100, 30}, 0xFFFFFF));
  const Point cross = menu_row(1, 1);
  ASSERT_TRUE(move_to(cross));
  ASSERT_TRUE(shows({menu_title_area(1).x1 + 80, cross.y}, 0xFFFFFF ^ 0x141400));
  // Each click's line is in the log before the next click.
  const std::vector<std::string> expected = {"SubMenu Cross selected", "Button: Cmmd 16 selected",
                                             "Button: Cmmd 13 selected"};
  const Point clicks[] = {cross, button(16), button(13)};
  std::vector<std::string> logged;
  for (std::size_t i = 0; i < std::size(clicks); ++i) {
    // The pointer is on the row already (a move there would wait for a move that never comes).
    ASSERT_TRUE(i == 0 ? sdl_test::click("1") : click_at(clicks[i]));
    logged.push_back(expected[i]);
    EXPECT_TRUE(until([&] { return lines_of(dir_ / "Mssg_Tmp.txt") == logged; }, 5.0))
        << "after the click for \"" << expected[i] << "\"";
    ASSERT_EQ(lines_of(dir_ / "Mssg_Tmp.txt"), logged);
  }

  // The screen as a person sees it, kept beside the run.
  const fs::path picture = dir_ / "screen.png";
  EXPECT_EQ(sdl_test::run_program({"import", "-window", "root", picture.string()}, 20.0), 0);
  EXPECT_TRUE(fs::exists(picture) && fs::file_size(picture) > 0);

  // The close box ends the program at once with 0.
  x_.send_close(window_);
  // Generous: on a loaded machine the OpenGL driver's shader compiler alone takes seconds.
  EXPECT_EQ(program_.wait(30.0), 0);
}

}  // namespace
}  // namespace programs_test
