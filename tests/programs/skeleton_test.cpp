// skeleton as the real program, headless: its slider, the "Help" box, the "File" menu and the
// exit question, through to exit code 0.
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using namespace templates;

const std::string kHelp = "VANTIX Version: 1.20.3  21-Nov-2010";

// "Test_Slider" covers x 50 to 250, y 50 to 67: a 17-pixel arrow at each end, a 9-pixel thumb.
constexpr Point kIncrementArrow{240, 58};
constexpr Point kTrackRight{200, 58};

TEST(Skeleton, SliderHelpFileMenuAndExit) {
  const std::string steps = script({
      "# the increment arrow, one step: 1",
      click(kIncrementArrow), "wait 0.2",
      "# Help has no items: the message box opens at once; OK closes it",
      click(menu_title(1)), "wait 0.2",
      click(alert_ok(kHelp)), "wait 0.2",
      "# the close box asks; No goes on",
      "close", "wait 0.2",
      click(query_button(false)), "wait 0.2",
      "# File, Open.. does nothing, so the slider takes the next press",
      click(menu_title(0)), "wait 0.1",
      click(file_menu_row(0)), "wait 0.2",
      "# the track right of the thumb, one page of 9 / 166 of the range: 6.42",
      click(kTrackRight), "wait 0.2",
      "# the close box again; Enter answers the preselected Yes",
      "close", "wait 0.2",
      "key 28",
  });
  const ProgramRun run = run_program("skeleton", steps);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");  // every start-up font was found
  EXPECT_TRUE(
      shows(run, Expected(50, 25, 250, 45, kWhite).text8(55, 30, "Slider Value: 6", kBlack)));
  // The message box and both questions left the screen as it was.
  const Area box = alert_area(kHelp);
  EXPECT_TRUE(shows(run, Expected(box.x1, box.y1, box.x2, box.y2, kMenuBar)));
  const Area query = query_area();
  EXPECT_TRUE(shows(run, Expected(query.x1, query.y1, query.x2, query.y2, kMenuBar)));
}

}  // namespace
}  // namespace programs_test
