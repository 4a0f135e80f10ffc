// The toolkit tests' set-up: a fresh headless backend, fixture fonts under the names the
// control families load, the toolkit's state back at its defaults, the start-up block run and
// a small window opened. Input is fed as a device would deliver it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "block_font.hpp"
#include "platform/backend_headless/headless.hpp"
#include "platform/failure.hpp"

namespace vantix_test {

using test_fonts::BlockFont;
using test_fonts::write_block_font;

// The families' fonts: "micross12.gy" ("Micross12.gy" finds it too), "Tahoma12.gy" and
// "Tahoma14B.gy".
inline constexpr BlockFont kSmallFont = test_fonts::kTextFont;
using test_fonts::kMenuFont;
using test_fonts::kTitleFont;

// Every setting the tests touch, back at its default (the start-up block sets the rest).
void reset_toolkit_state();

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The start-up block on a desktop of this size; the fonts come from this test's folder.
  void start(platform::Size desktop);
  // SETVIDEO with this window size; the pointer warp it queues is dropped.
  void open_window(int width, int height, int panels = 0, int pwidth = 0);

  static std::uint32_t pixel(int x, int y);

  // One device event, then one POLLEVENT for it.
  static std::int32_t move(int x, int y);
  static std::int32_t press(int button = 1);
  static std::int32_t release(int button = 1);

  // Appends the script and polls (sleeping SLEEPTIME between empty polls, as a program's loop
  // does) until it is spent and the queue is empty. Returns the code of every event.
  std::vector<std::int32_t> run(const platform::headless::Script& script);

  // Appends `c` at NUM_CTRL_TOTAL, keeping the slot's INDEX, and returns its index.
  static std::int32_t add(CONTROL c);
  static CONTROL button(int x1, int y1, int x2, int y2, const std::string& caption);

  std::filesystem::path dir_;
  platform::headless::HeadlessBackend* headless_ = nullptr;
  std::vector<platform::Failure> failures_;
};

// The graph hooks the tests supply, and what they saw.
struct HookCalls {
  int plot_cursor2 = 0;
  int graph_popup = 0;
  std::vector<int> lock_depths;  // the screen lock's depth at each call, in call order
};
HookCalls& hook_calls();

}  // namespace vantix_test
