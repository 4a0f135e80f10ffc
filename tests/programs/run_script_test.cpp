// scripts/run's check before it starts a program: with no display, and no headless run asked
// for, it says why and how to get a window, and fails. The check is run on its own (the script
// sourced), so the test installs and builds nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/process.hpp"
#include "program_test_paths.hpp"

namespace programs_test {
namespace {

struct Check {
  int exit_code = -1;
  std::string err;
};

// `settings` are the environment's display variables for the check, each NAME=VALUE; the three
// that decide are removed first, so the test's own environment does not count.
Check check_display(const std::string& settings) {
  // A file of each test's own: ctest runs the tests side by side.
  const std::filesystem::path dir =
      std::filesystem::path(kScratchDir) /
      ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(dir);
  const std::filesystem::path err = dir / "err.txt";
  const std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY -u VANTIX_VIDEO " + settings +
                           " bash -c '. \"" + std::string(kSourceDir) +
                           "/scripts/run\" && check_display' >/dev/null 2>'" + err.string() + "'";
  Check c;
  c.exit_code = platform::base::run_command(line);
  std::ifstream in(err);
  c.err.assign(std::istreambuf_iterator<char>(in), {});
  return c;
}

TEST(RunScript, WithNoDisplayItSaysHowToGetOneAndFails) {
  for (const char* settings : {"", "DISPLAY= WAYLAND_DISPLAY=", "VANTIX_VIDEO=x11"}) {
    const Check c = check_display(settings);
    EXPECT_NE(c.exit_code, 0) << settings;
    for (const char* words : {"no display to open a window on", "was not started", "Xvfb",
                              "DISPLAY=:1 scripts/run", "VANTIX_VIDEO=headless VANTIX_SCRIPT="}) {
      EXPECT_NE(c.err.find(words), std::string::npos) << settings << ": " << words << "\n" << c.err;
    }
  }
}

TEST(RunScript, ADisplayOrAChosenVideoLetsTheProgramStart) {
  for (const char* settings : {"DISPLAY=:7", "WAYLAND_DISPLAY=wayland-0", "VANTIX_VIDEO=headless",
                               "VANTIX_VIDEO=sdl", "VANTIX_VIDEO=headless DISPLAY=:7"}) {
    const Check c = check_display(settings);
    EXPECT_EQ(c.exit_code, 0) << settings << ": " << c.err;
    EXPECT_EQ(c.err, "") << settings;
  }
}

}  // namespace
}  // namespace programs_test
