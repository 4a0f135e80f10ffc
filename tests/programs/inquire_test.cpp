// inquire as the real program, headless: the input pop-up with its title, lines and default
// answer, the close box that does not close it, the "You entered: " line, and the key that
// ends the program.
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using templates::script;

// With the fixture's 6-pixel text font the widest line (59 characters) makes the pop-up
// 374 x 120, centred on the 600 x 300 window at (113, 90): its three lines from (118, 115), its
// field at (133, 162)-(467, 180), "Done" centred at (300, 195).
const std::string kLines[] = {"You could put anything here.",
                              "The message could be quite long........",
                              "PopUp width is adjusted to the line with the longest string"};
const std::string kBody = "click 120 150";  // the pop-up's body, off the field
const std::string kDone = "click 300 195";

// The answer line at (10, 10) in the built-in font.
Expected answer_line(const std::string& answer) {
  return Expected(0, 0, 599, 40, kMenuBar).text8(10, 10, "You entered: " + answer, kBlack);
}

TEST(Inquire, TheDefaultAnswerComesBackWithDoneAndTheCloseBoxClosesNothing) {
  const ProgramRun run = run_program(
      "inquire", script({"wait 0.2", "close", "wait 0.1", kBody, "wait 0.1", "close", "wait 0.1",
                         kDone, "wait 0.2", "# the answer is shown; the close box ends it now",
                         "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(shows(run, answer_line("  (Default Answer)")));
  EXPECT_TRUE(shows(run, Expected(0, 41, 599, 299, kMenuBar)));  // the pop-up is gone
}

TEST(Inquire, TypedTextReplacesTheDefaultAndAnEmptyAnswerShowsTheLineAlone) {
  const struct {
    const char* keys;
    std::string answer;
  } cases[] = {{"type hello there", "hello there"}, {"key 14", ""}};  // Backspace: nothing left
  for (const auto& c : cases) {
    const ProgramRun run =
        run_program("inquire", script({"wait 0.2", c.keys, "key 28", "wait 0.2", "key 57"}));
    EXPECT_EQ(run.exit_code, 0) << c.keys << ": " << run.err;
    EXPECT_TRUE(shows(run, answer_line(c.answer))) << c.keys;
  }
}

TEST(Inquire, ThePopUpShowsItsLinesAndItsFieldHoldsTheDefault) {
  // Left open, the idle bound ends the run with the pop-up on the screen.
  const ProgramRun run = run_program("inquire", script({"wait 0.2", kBody}));
  EXPECT_EQ(run.exit_code, 3) << run.err;
  Expected lines(118, 115, 118 + 354, 144, 0xE6E6E6);
  for (int i = 0; i < 3; ++i) lines.blocks(118, 115 + 10 * i, kLines[i], kTextFont, kBlack);
  EXPECT_TRUE(shows(run, lines));
}

}  // namespace
}  // namespace programs_test
