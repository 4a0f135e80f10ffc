// twinslide as the real program, headless: both sliders, from -50 to 100, each showing its
// value in its own place; the "Help" box; the exit question answered with the keys.
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using namespace templates;

const std::string kHelp = "Version:1.20.3     Date: 21-Nov-2010";

// "Test_Slider": x 50 to 250, y 50 to 67, thumb 50 long, so a page is 50 / 166 of the range.
constexpr Point kIncrementArrow{240, 58};
constexpr Point kTrackRight{200, 58};
// "Vert_Slider": x 50 to 67, y 80 to 220, minimum at the bottom, thumb 51 long (a page is
// 51 / 106 of the range, 72.17). The thumb starts at the bottom, rows 152 to 203.
constexpr Point kVerticalThumb{58, 180};
constexpr Point kAboveTheTrack{58, 60};
constexpr Point kDecrementArrow{58, 212};
constexpr Point kTrackBelowThumb{58, 190};

TEST(Twinslide, BothSlidersHelpAndExit) {
  const std::string steps = script({
      "# horizontal: one arrow step from -50, then one page: -49 + 45.18",
      click(kIncrementArrow), "wait 0.2",
      click(kTrackRight), "wait 0.2",
      "# vertical: the thumb dragged up past the track's end holds there: 100",
      move(kVerticalThumb), "press", "wait 0.1",
      move(kAboveTheTrack), "wait 0.1", "release", "wait 0.2",
      "# the decrement arrow held for 28 steps, 100 ms apart: 72",
      move(kDecrementArrow), "press", "wait 2.75", "release", "wait 0.2",
      "# one page toward the minimum: 72 - 72.17, between -0.5 and 0",
      click(kTrackBelowThumb), "wait 0.2",
      click(menu_title(1)), "wait 0.2",
      click(alert_ok(kHelp)), "wait 0.2",
      "# Tab twice comes back to Yes",
      "close", "wait 0.2",
      "key 15", "key 15", "key 28",
  });
  const ProgramRun run = run_program("twinslide", steps);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(
      shows(run, Expected(50, 25, 250, 45, kWhite).text8(55, 30, "Slider Value: -4", kBlack)));
  // ROUNDSYM of a value just below 0 is -0, and the text keeps the sign.
  EXPECT_TRUE(
      shows(run, Expected(80, 120, 250, 140, kWhite).text8(85, 125, "Slider Value: -0", kBlack)));
  // Right of the vertical slider, below its value, the dialogs left nothing behind.
  EXPECT_TRUE(shows(run, Expected(68, 141, kWidth - 1, query_area().y2, kMenuBar)));
}

}  // namespace
}  // namespace programs_test
