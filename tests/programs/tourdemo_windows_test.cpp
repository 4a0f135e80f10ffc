// tourdemo's seven pop-up windows as a user works them, headless: each opened by its panel
// button, dragged by its title bar and closed by its exit button with the screen as it was,
// then opened again where it was dropped; the curve drawn into "Pop-Up Graph" and the greeting
// drawn into the message window, at the first place and after a drag.
#include <cmath>
#include <filesystem>

#include "tourdemo_layout.hpp"
#include "tourdemo_run.hpp"

namespace programs_test {
namespace {

using namespace tour;

const std::string kRest = move(kOffTheMenus);
constexpr std::uint32_t kGreyBody = 0xE6E6E6;     // windows 0 to 2
constexpr std::uint32_t kButtonArea = 0xC8C8C8;   // COLOR_BUTTON_AREA: the exit button
constexpr std::uint32_t kTitleRow5 = 0x005AF0;    // the title bar's gradient, row 5
constexpr int kDx = 150, kDy = 80;                // the drag of every window here

// "Show Txt File" shows more lines than fit, so its box gets a scroll bar that moves with it.
void long_text_file(const std::filesystem::path& dir) {
  write_numbered_lines(dir / "Test_File.TXT", 40);
}

std::string open_window(int k) { return script({click(button(kOpener[static_cast<std::size_t>(k)])), "wait 0.3"}); }

Expected copy_of(const ProgramRun& run, Area a) {
  Expected e(a.x1, a.y1, a.x2, a.y2, 0);
  for (int y = a.y1; y <= a.y2; ++y)
    for (int x = a.x1; x <= a.x2; ++x) e.fill(x, y, x, y, run.shot.at(x, y));
  return e;
}

class TourdemoWindow : public ::testing::TestWithParam<int> {};

TEST_P(TourdemoWindow, OpensDragsClosesWithTheScreenRestoredAndReopensWhereDropped) {
  const int k = GetParam();
  const TourRun untouched = run_tour(script({kRest, "wait 0.3", "close"}), long_text_file);
  const std::string moved_and_closed =
      open_window(k) + drag_window(k, kDx, kDy) + script({click(exit_button(k, kDx, kDy)), "wait 0.2"});
  const TourRun closed = run_tour(moved_and_closed + script({kRest, "wait 0.3", "close"}), long_text_file);
  const TourRun reopened = run_tour(moved_and_closed + open_window(k) + script({kRest, "wait 0.3", "close"}),
                                    long_text_file);
  for (const TourRun* run : {&untouched, &closed, &reopened}) {
    EXPECT_EQ(run->exit_code, 0) << run->err;
    EXPECT_TRUE(run->log.empty());  // windows open and close without a word
  }
  ASSERT_FALSE(untouched.shot.empty());
  EXPECT_TRUE(shows(closed, copy_of(untouched, {0, 0, kWidth - 1, kHeight - 1})));

  const Area at = window_area(k, kDx, kDy);
  EXPECT_TRUE(shows(reopened, Expected(at.x1 + 2, at.y1 + 5, at.x1 + 20, at.y1 + 5, kTitleRow5)));
  EXPECT_TRUE(shows(reopened, button_face(exit_button_area(k, kDx, kDy),
                                          kWindows[static_cast<std::size_t>(k)].exit, kButtonArea)));
  // Where the window stood first and the dropped one does not reach, the screen is as before.
  const Area first = window_area(k);
  EXPECT_TRUE(shows(reopened, copy_of(untouched, {first.x1, first.y1, at.x1 - 1, at.y1 - 1})));
}

INSTANTIATE_TEST_SUITE_P(EachWindow, TourdemoWindow, ::testing::Range(0, 7));

// The curve of "Pop-Up Graph" in its window at (x, y): one black pixel in each of its 400
// columns, on the body colour.
Expected curve_at(int x, int y) {
  Expected e(x + 51, y + 45, x + 450, y + 255, kGreyBody);
  for (int I = 1; I <= 400; ++I) {
    const auto v = static_cast<float>(std::sin(I / 100.0 * 6.283) * 100 + 150);
    const int row = static_cast<int>(static_cast<double>(v) + 0.5);  // v is positive
    e.fill(x + I + 50, y + row, x + I + 50, y + row, kBlack);
  }
  return e;
}

TEST(TourdemoWindows, PopUpGraphDrawsItsCurveWhereverTheWindowStands) {
  const TourRun first = run_tour(open_window(2) + script({kRest, "wait 0.1", "close"}));
  const TourRun moved = run_tour(open_window(2) + drag_window(2, kDx, kDy) +
                                 script({click(exit_button(2, kDx, kDy)), "wait 0.2"}) +
                                 open_window(2) + script({kRest, "wait 0.1", "close"}));
  EXPECT_TRUE(shows(first, curve_at(100, 100)));
  EXPECT_TRUE(shows(moved, curve_at(100 + kDx, 100 + kDy)));
}

TEST(TourdemoWindows, TheMessageButtonGreetsInsideItsWindow) {
  // "Click Button for Mssg": 126 + 20 wide, centred on the window's x 150, rows 40 to 65.
  const auto greeting_button = [](int dx, int dy) { return Point{200 + 150 + dx, 300 + 52 + dy}; };
  const auto greeting_at = [](int x, int y) {
    return Expected(x + 110, y + 75, x + 110 + 8 * 12 - 1, y + 88, kGreyBody)
        .text8(x + 110, y + 75, "Hello World!", kBlack);
  };
  const TourRun first = run_tour(open_window(1) + script({click(greeting_button(0, 0)), kRest,
                                                          "wait 0.1", "close"}));
  const TourRun moved = run_tour(open_window(1) + drag_window(1, kDx, kDy) +
                                 script({click(greeting_button(kDx, kDy)), kRest, "wait 0.1", "close"}));
  for (const TourRun* run : {&first, &moved}) {
    EXPECT_EQ(run->exit_code, 0) << run->err;
    EXPECT_TRUE(run->log.empty());
  }
  EXPECT_TRUE(shows(first, greeting_at(200, 300)));
  EXPECT_TRUE(shows(moved, greeting_at(200 + kDx, 300 + kDy)));
}

}  // namespace
}  // namespace programs_test
