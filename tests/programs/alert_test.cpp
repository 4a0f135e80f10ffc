// alert as the real program, headless: the message box of three lines under its title, keys
// other than Enter doing nothing, and "OK" or Enter ending the program with exit code 0.
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using templates::script;

const std::string kLines[] = {"This is the first line of the message",
                              "This is the second line of the message", "Wait for OK"};
// The box is the widest line + 16 wide and three text rows + 55 high, centred on the 300 x 300
// window: (28, 107) to (272, 192). Its lines start at (38, 132), one text row apart; the title
// "alert Title Here" is centred in the title bar from (86, 109); "OK" is centred at (150, 177).
constexpr int kBoxX = 28, kBoxY = 107;
const std::string kOk = "click 150 177";

TEST(Alert, TheBoxShowsItsThreeLinesAndOtherKeysLeaveItOpen) {
  // Nothing closes it, so the idle bound ends the run and the snapshot shows the box.
  const ProgramRun run = run_program("alert", script({"wait 0.1", "key 30", "key 1", "key 57"}));
  EXPECT_EQ(run.exit_code, 3) << run.err;
  Expected lines(kBoxX + 10, kBoxY + 25, kBoxX + 240, kBoxY + 54, kWhite);
  for (int i = 0; i < 3; ++i) lines.blocks(kBoxX + 10, kBoxY + 25 + 10 * i, kLines[i], kTextFont, kBlack);
  EXPECT_TRUE(shows(run, lines));
  EXPECT_TRUE(shows(run, Expected(86, 109, 92, 122, kWhite)));  // the title's first letter
}

TEST(Alert, OkAndEnterEachEndTheProgram) {
  for (const std::string& answer : {kOk, std::string("key 28")}) {
    const ProgramRun run = run_program("alert", script({"wait 0.1", "key 30", answer}));
    EXPECT_EQ(run.exit_code, 0) << answer << ": " << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(shows(run, Expected(0, 0, 299, 299, kMenuBar))) << answer;  // the box is gone
  }
}

}  // namespace
}  // namespace programs_test
