// Shared set-up for the platform tests: a fresh headless backend, an open screen of a given size
// and a failure handler that records instead of ending the test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend_headless/headless.hpp"
#include "platform/failure.hpp"
#include "platform/gfx/screen.hpp"
#include "platform/gfx/view.hpp"
#include "platform/input/sink.hpp"
#include "test_paths.hpp"

namespace platform_test {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless_ = &platform::headless::install();
    platform::input::sink::reset();
    platform::set_failure_handler(
        [this](const platform::Failure& f) { failures_.push_back(f); });
  }
  void TearDown() override {
    platform::gfx::screen_close();
    platform::reset_failure_handler();
  }

  // Opens a screen whose pixels are all `fill`.
  void open_screen(int width, int height, int pages = 1, std::uint32_t fill = 0) {
    ASSERT_TRUE(platform::gfx::screen_open(width, height, 32, pages));
    platform::gfx::set_default_colors(0xFFFFFFFFu, fill);
    platform::gfx::clear_screen();
  }

  // The work page's pixel at (x, y), read straight from memory.
  static std::uint32_t pixel(int x, int y) {
    platform::gfx::ScreenInfo info;
    platform::gfx::screen_info(info);
    return platform::gfx::screen_pixels()[y * (info.pitch / 4) + x];
  }

  // A folder of this test's own under the build tree, emptied.
  static std::filesystem::path scratch() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(kScratchDir) /
                                (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

  platform::headless::HeadlessBackend* headless_ = nullptr;
  std::vector<platform::Failure> failures_;
};

}  // namespace platform_test
