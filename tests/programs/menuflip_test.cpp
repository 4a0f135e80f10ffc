// menuflip as the real program, headless: "Click / Toggle" flipping its check mark with the menu
// staying open, "Glyven Example" drawing its two texts in "times24.gy", flat and turned,
// "Clear Window" erasing them below the menu bar, and both ways to the exit question.
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using namespace templates;

// "times24.gy" in the program's folder: every character 10 pixels on, its ink 8 x 20.
constexpr BlockFont kTimes{20, 10, 8};
const std::vector<NamedFont> kTimesFont = {{"times24.gy", kTimes}};

constexpr std::uint32_t kScreen = 0xF0F0F0;  // COLOR_SCRN: the sunken work area
constexpr std::uint32_t kRotated = 0xFF64C8;

// The "Demo" menu hangs from (45, 23): its 10 x 10 symbol cell of row k at (46, 33 + 19 k),
// its item texts from (60, 33 + 19 k); pointer rows 30 + 19 k to 48 + 19 k take row k.
constexpr Area kToggleCell{46, 33, 55, 42};
Point demo_row(int k) { return {80, 30 + 19 * k + 9}; }
const std::string kOffTheMenu = "move 200 200";

// The screen's pixels in `a` as `run` ended.
Expected copy_of(const ProgramRun& run, Area a) {
  Expected e(a.x1, a.y1, a.x2, a.y2, 0);
  if (run.shot.empty()) return e;
  for (int y = a.y1; y <= a.y2; ++y)
    for (int x = a.x1; x <= a.x2; ++x) e.fill(x, y, x, y, run.shot.at(x, y));
  return e;
}

// The two texts of "Glyven Example" over the work area.
Expected glyven_texts() {
  return Expected(3, 25, 297, 317, kScreen)
      .blocks(20, 150, "Custom Font", kTimes, kBlack)
      .turned_blocks(200, 250, "Custom Font Rotated", kTimes, kRotated);
}

TEST(Menuflip, ClickToggleFlipsTheCheckMarkAndTheMenuStaysOpen) {
  // Each run ends with the menu open (the idle bound stops it), so the snapshot shows it.
  const ProgramRun opened =
      run_program("menuflip", script({click(menu_title(1)), "wait 0.1", kOffTheMenu}));
  const ProgramRun once = run_program(
      "menuflip", script({click(menu_title(1)), "wait 0.1", click(demo_row(0)), "wait 0.1",
                          kOffTheMenu}));
  const ProgramRun twice = run_program(
      "menuflip", script({click(menu_title(1)), "wait 0.1", click(demo_row(0)), "wait 0.1",
                          click(demo_row(0)), "wait 0.1", kOffTheMenu}));
  for (const ProgramRun* run : {&opened, &once, &twice}) {
    EXPECT_EQ(run->exit_code, 3) << run->err;
    // The menu is open: "Glyven Example" in the menu font in its row.
    EXPECT_TRUE(shows(*run, Expected(60, 52, 65, 63, kBlack)));
  }
  // Checked at the start, unchecked after one toggle, checked again after two.
  const Expected checked = copy_of(opened, kToggleCell);
  EXPECT_FALSE(shows(opened, Expected(46, 33, 55, 42, kWhite)));
  EXPECT_TRUE(shows(once, Expected(46, 33, 55, 42, kWhite)));
  EXPECT_TRUE(shows(twice, checked));
}

TEST(Menuflip, GlyvenExampleAfterAToggleDrawsBothTextsAtOnce) {
  const ProgramRun run = run_program(
      "menuflip",
      script({click(menu_title(1)), "wait 0.1", click(demo_row(0)), "wait 0.1",
              click(demo_row(1)), "wait 0.2", "# chosen twice: the same texts over themselves",
              click(menu_title(1)), "wait 0.1", click(demo_row(1)), "wait 0.2", "close",
              "wait 0.2", "key 28"}),
      kTimesFont);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(shows(run, glyven_texts()));
}

TEST(Menuflip, GlyvenExampleLooksOnlyInTheCurrentFolderForItsFont) {
  // No "times24.gy" here; the build's font folder has one, but the emptied FONT_PATH is not
  // tried. Each call names the missing file at the text cursor, white on black (the exit
  // question's greying redraws the menu titles over the lines' start).
  const ProgramRun run = run_program(
      "menuflip", script({click(menu_title(1)), "wait 0.1", click(demo_row(1)), "wait 0.2",
                          "close", "wait 0.2", "key 28"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::string line = "Font not found: times24.gy";
  const int right = 8 * static_cast<int>(line.size()) - 1;
  EXPECT_TRUE(shows(
      run, Expected(88, 0, right, 27, kBlack).text8(0, 0, line, kWhite).text8(0, 14, line, kWhite)));
}

TEST(Menuflip, ClearWindowErasesTheTextsAndKeepsTheMenuBar) {
  const ProgramRun drawn = run_program(
      "menuflip",
      script({click(menu_title(1)), "wait 0.1", click(demo_row(1)), "wait 0.2", "close",
              "wait 0.2", "key 28"}),
      kTimesFont);
  const ProgramRun cleared = run_program(
      "menuflip",
      script({click(menu_title(1)), "wait 0.1", click(demo_row(1)), "wait 0.2",
              click(menu_title(1)), "wait 0.1", click(demo_row(2)), "wait 0.2",
              "# File, Exit asks; Yes",
              click(menu_title(0)), "wait 0.1", click(file_menu_row(0)), "wait 0.2",
              click(query_button(true))}),
      kTimesFont);
  EXPECT_EQ(cleared.exit_code, 0) << cleared.err;
  EXPECT_EQ(cleared.err, "");
  EXPECT_TRUE(shows(drawn, glyven_texts()));
  EXPECT_TRUE(shows(cleared, Expected(3, 25, 297, 317, kScreen)));
  EXPECT_TRUE(shows(cleared, copy_of(drawn, {0, 0, kWidth - 1, 22})));
}

}  // namespace
}  // namespace programs_test
