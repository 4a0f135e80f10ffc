// formentry as the real program, headless: the window's fields and button, the form opened over
// it, "Clear" then "Close" leaving the values empty, Esc inside the form asking nothing, and
// Esc or the close box in the window asking the exit question.
#include "program_run.hpp"
#include "screen_checks.hpp"
#include "template_layout.hpp"

namespace programs_test {
namespace {

using templates::script;

constexpr std::uint32_t kScreen = 0xF0F0F0;  // COLOR_SCRN
const std::string kLabels[] = {"Name", "Age", "Gender", "Home Address"};
const std::string kValues[] = {"Jane Q. Public", "21", "M", "100 Main St.  Anytown, USA"};

// "Open Form" covers (5, 10)-(79, 35). The form is 298 x 174 at (100, 100) (names up to 72
// pixels, values up to 156); "Clear" is centred at (214, 260) and "Close" at (284, 260).
const std::string kOpen = "click 40 22";
const std::string kClear = "click 214 260";
const std::string kClose = "click 284 260";

// The window below the button: each label at (20, 50 + 25 i) and its value at (140, 50 + 25 i)
// in the built-in font.
Expected window_rows(const std::string (&values)[4]) {
  Expected e(0, 40, 639, 479, kScreen);
  for (int i = 0; i < 4; ++i) {
    e.text8(20, 50 + 25 * i, kLabels[i], kBlack);
    e.text8(140, 50 + 25 * i, values[i], kBlack);
  }
  return e;
}

// The fields' boxes: x 192 to 368, field i from y 130 + 26 i, 25 high.
std::string click_field(int i) { return "click 250 " + std::to_string(130 + 26 * i + 12); }

TEST(Formentry, AChangedFieldIsShownAfterEnterAndAfterClose) {
  const ProgramRun run = run_program(
      "formentry",
      script({"wait 0.2", kOpen, "wait 0.2", "# Age: its text selected, typed over, Enter",
              click_field(1), "wait 0.1", "type 30", "key 28", "wait 0.2",
              "# again: Gender typed over, then Close", kOpen, "wait 0.2", click_field(2),
              "wait 0.1", "type F", "wait 0.1", kClose, "wait 0.2", "close", "wait 0.2", "key 28"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string changed[4] = {kValues[0], "30", "F", kValues[3]};
  EXPECT_TRUE(shows(run, window_rows(changed)));
}

TEST(Formentry, ClearThenCloseLeavesEveryValueEmpty) {
  const ProgramRun run = run_program(
      "formentry", script({"wait 0.2", kOpen, "wait 0.2", kClear, "wait 0.1", kClose, "wait 0.2",
                           "# Esc asks; Enter answers Yes", "key 1", "wait 0.2", "key 28"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  const std::string empty[4] = {"", "", "", ""};
  EXPECT_TRUE(shows(run, window_rows(empty)));
}

TEST(Formentry, EscInTheFormAsksNothingAndNoToTheQuestionGoesOn) {
  const ProgramRun run = run_program(
      "formentry",
      script({"wait 0.2", kOpen, "wait 0.2", "key 1", "wait 0.2", kClose, "wait 0.2",
              "# the close box asks; Tab moves to No, Enter answers it", "close", "wait 0.2",
              "key 15", "key 28", "wait 0.2", "key 1", "wait 0.2", "key 28"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(shows(run, window_rows(kValues)));
}

TEST(Formentry, TheFormOpensOverTheWindowWithTheSameValues) {
  const ProgramRun run = run_program("formentry", script({"wait 0.2", kOpen, "wait 0.2"}));
  EXPECT_EQ(run.exit_code, 3) << run.err;  // left open
  // The fields' captions from x 115 and their boxes from x 172 to 348, 26 pixels apart.
  for (int i = 0; i < 4; ++i) {
    const int top = 100 + 30 + 26 * i;
    const int caption_y = top + (25 - kTextFont.height) / 2;
    EXPECT_TRUE(shows(run, Expected(115, caption_y, 171, caption_y + kTextFont.height - 1, 0xE6E6E6)
                               .blocks(115, caption_y, kLabels[i], kTextFont, kBlack)))
        << kLabels[i];
  }
}

}  // namespace
}  // namespace programs_test
