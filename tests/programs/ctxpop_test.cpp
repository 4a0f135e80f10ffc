// ctxpop as the real program, headless: the zones and their captions, a row chosen in each
// zone's context menu and shown in the grey result box, a menu closed by a press outside it
// ("Null"), the menu that turns left and up at the bottom-right corner, clicks that open no menu,
// and the exit question.
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using templates::script;

constexpr std::uint32_t kZone1 = 0xC8C8FF;
constexpr std::uint32_t kZone2 = 0xFFC8C8;
constexpr std::uint32_t kResultGrey = 0x8C8C8C;
constexpr std::uint32_t kBar = 0x141400;  // the row bar, XOR-drawn over the menu

// The result box's inside (BOX_3D(60, 210, 200, 22) less its shaded edges) with `text` centred
// on x 160 in the pop-up title font, in white.
Expected result_box(const std::string& text) {
  const int width = kTitleFont.pitch * static_cast<int>(text.size());
  return Expected(62, 212, 258, 230, kResultGrey).blocks(160 - width / 2, 212, text, kTitleFont, kWhite);
}

// Both zones and the dead zone with their captions, above the result box.
Expected zones() {
  return Expected(0, 0, 319, 205, kMenuBar)
      .fill(0, 0, 100, 100, kZone1)
      .fill(101, 0, 319, 205, kZone2)
      .blocks(10, 10, "PopUp_1", kTextFont, 0x0000FF)
      .blocks(180, 10, "PopUp_2", kTextFont, 0xFF0000)
      .blocks(10, 120, "Dead Zone", kTextFont, kBlack);
}

// The close box asks "Do you really want to exit?"; Enter answers the preselected Yes.
const std::string kExit = "close\nwait 0.2\nkey 28\n";

TEST(Ctxpop, ARowChosenInTheTurnedMenuIsShownAndTheScreenUnderItComesBack) {
  // At (300, 200) the menu of "PopUp_2" (widest item 15 characters, 105 pixels) would pass the
  // right and bottom edges: it opens left and up, columns 187 to 300 and rows 141 to 200, and
  // pointer rows 180 to 199 take its last row.
  const ProgramRun run = run_program("ctxpop", script({
                                                   "click 300 200 2", "wait 0.1",
                                                   "move 250 190", "wait 0.1",
                                                   "click 250 190", "wait 0.2",
                                               }) + kExit);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(shows(run, result_box("PopUp_2:  Hey, I'm Better")));  // capital B, unlike the item
  EXPECT_TRUE(shows(run, zones()));
}

TEST(Ctxpop, APressOutsideTheMenuShowsNullAndReplacesALongerResult) {
  const ProgramRun run = run_program(
      "ctxpop", script({
                    "# zone 1's menu at (50, 50): rows 51 to 110; pointer rows 70 to 89 take Item 2",
                    "click 50 50 2", "wait 0.1", "move 70 75", "wait 0.1", "click 70 75", "wait 0.2",
                    "# zone 2's menu at (150, 50), closed by a press in the dead zone",
                    "click 150 50 2", "wait 0.1", "click 50 150", "wait 0.2",
                    "# no menu: right in the dead zone and on the seams, left and middle in a zone",
                    "click 50 150 2", "click 100 50 2", "click 101 50 2", "click 50 0 2",
                    "click 50 50 1", "click 200 50 4", "wait 0.2",
                })
                    + kExit);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(shows(run, result_box("PopUp_2:  Null")));
  EXPECT_TRUE(shows(run, zones()));
}

TEST(Ctxpop, TheTurnedMenuShowsItsRowsWithThePointedRowHighlighted) {
  // The run ends with the menu still open (the idle bound stops it), so the snapshot shows it:
  // white, framed, its items in the menu font from (191, 145), and row 2's bar over x 189 to 298.
  // The zones' items keep the state 0 of a fresh record, so all of them are grey.
  const ProgramRun run =
      run_program("ctxpop", script({"click 300 200 2", "wait 0.1", "move 250 190"}));
  EXPECT_EQ(run.exit_code, 3) << run.err;
  constexpr std::uint32_t kGrey = 0xBEBEBE;
  const std::uint32_t barred_white = kWhite ^ kBar, barred_black = kBlack ^ kBar;
  Expected menu = Expected(186, 140, 301, 201, kZone2)
                      .fill(187, 141, 300, 200, kBlack)
                      .fill(188, 142, 299, 199, kWhite)
                      .blocks(191, 145, "Choose Me", kMenuFont, kGrey)
                      .blocks(191, 165, "No Me", kMenuFont, kGrey)
                      .fill(189, 181, 298, 199, barred_white)
                      .fill(189, 200, 298, 200, barred_black)
                      .blocks(191, 185, "Hey, I'm better", kMenuFont, kGrey ^ kBar);
  EXPECT_TRUE(shows(run, menu));
}

}  // namespace
}  // namespace programs_test
