// listslide as the real program, headless: its slider, its list box and the line that shows
// the choice, the "Help" box, and the exit question from the close box and from "File", "Exit".
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using namespace templates;

// "Test_Slider" covers x 50 to 250, y 50 to 67, from 0 to 100 with a 9-pixel thumb.
constexpr Point kDecrementArrow{58, 58};
constexpr Point kTrackRight{200, 58};
// "ListBox 1" covers x 50 to 250, y 100 to 120; its list of three rows drops below it, row i
// taken for pointer rows 120 + 20 i to 139 + 20 i.
constexpr Point kListBox{150, 110};
constexpr Point kRowChooseMe{150, 150};
constexpr Point kOutside{150, 250};

// The selection line at (60, 85): each new one paints rows 85 to 95 first, so rows 96 to 98
// of the lines before it stay.
Expected selection_lines(std::initializer_list<std::string> lines) {
  Expected e(60, 85, kWidth - 1, 98, kMenuBar);
  for (const std::string& line : lines)
    e.fill(60, 85, kWidth - 1, 95, kMenuBar).text8(60, 85, line, kBlack);
  return e;
}

// The box's text area, left of its arrow button, with the current item.
Expected list_face(const std::string& item) {
  return Expected(52, 102, 231, 118, kWhite).blocks(54, 102, item, kMenuFont, kBlack);
}

TEST(Listslide, SliderListHelpAndBothWaysToAsk) {
  const std::string steps = script({
      "# the decrement arrow held at the minimum: the value stays 0",
      move(kDecrementArrow), "press", "wait 0.35", "release", "wait 0.2",
      "# the list closed by a press outside it reports its current item",
      click(kListBox), "wait 0.1",
      click(kOutside), "wait 0.2",
      "# Help, closed with Enter",
      click(menu_title(1)), "wait 0.2",
      "key 28", "wait 0.2",
      "# the close box asks; Tab moves to No and Enter answers it",
      "close", "wait 0.2",
      "key 15", "key 28", "wait 0.2",
      "# one page toward the maximum: 5.42",
      click(kTrackRight), "wait 0.2",
      "# \"Choose me\" picked",
      click(kListBox), "wait 0.1",
      click(kRowChooseMe), "wait 0.2",
      "# File, Exit asks too: Yes",
      click(menu_title(0)), "wait 0.1",
      click(file_menu_row(1)), "wait 0.2",
      click(query_button(true)),
  });
  const ProgramRun run = run_program("listslide", steps);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(
      shows(run, Expected(50, 25, 250, 45, kWhite).text8(55, 30, "Slider Value: 5", kBlack)));
  EXPECT_TRUE(shows(run, selection_lines({"Selection #0 Default", "Selection #1 Choose me"})));
  EXPECT_TRUE(shows(run, list_face("Choose me")));
  // The dropped list, the message box and the questions are gone.
  EXPECT_TRUE(shows(run, Expected(0, 121, kWidth - 1, query_area().y2, kMenuBar)));
}

TEST(Listslide, StartsWithDefaultAndNoSelectionLine) {
  const ProgramRun run = run_program("listslide", "");
  EXPECT_EQ(run.exit_code, 3) << run.err;  // nothing asked it to end
  EXPECT_TRUE(shows(run, list_face("Default")));
  EXPECT_TRUE(shows(run, selection_lines({})));
}

// The pictures of the list and the menus are the toolkit's: they go when the process ends,
// also when it ends without SHUTDOWN (here by the idle stop). The sanitizer tree's leak check
// would report them on the console otherwise.
TEST(Listslide, EndingWithoutShutdownLeavesNoPictureBehind) {
  const std::string steps = script({
      click(kListBox), "wait 0.1",
      click(kRowChooseMe), "wait 0.2",
      click(menu_title(0)), "wait 0.1",
      click(kOutside), "wait 0.2",
  });
  const ProgramRun run = run_program("listslide", steps);
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.err.find("LeakSanitizer"), std::string::npos) << run.err;
  EXPECT_TRUE(shows(run, list_face("Choose me")));
}

}  // namespace
}  // namespace programs_test
