// caretbox as the real program, headless: edits of its text box (typing, copy and paste
// through the clipboard, the endings) shown in the panel below it, and the close box.
#include "caretbox_layout.hpp"
#include "program_run.hpp"
#include "screen_checks.hpp"

namespace programs_test {
namespace {

using caretbox::panel;
const std::vector<NamedFont> kBoxFont{{"Micross18.gy", caretbox::kBoxFont}};

TEST(Caretbox, EditsShowInThePanelAndTheClipboardCarriesText) {
  const std::string steps =
      "# a click selects the whole text; Ctrl+C copies it, End, Ctrl+V pastes it after itself\n"
      "click 300 35\n"
      "keydown 29\nkey 46 \\x03\nkeyup 29\n"
      "key 79\n"
      "keydown 29\nkey 47 \\x16\nkeyup 29\n"
      "key 28\nwait 0.2\n"
      "# then a shorter text: typed over the selection, the clipboard pasted after it, Tab\n"
      "click 300 35\n"
      "type Hi\n"
      "keydown 29\nkey 47 \\x16\nkeyup 29\n"
      "key 15\nwait 0.2\n"
      "close\n";
  const ProgramRun run = run_program("caretbox", steps, kBoxFont);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  // The 58 characters of the first edit took two rows; the second edit repainted the panel.
  EXPECT_TRUE(shows(run, panel("HiMicross 18 pt font.  Edit me.")));
  // The instructions, the last in blue.
  EXPECT_TRUE(shows(run, Expected(100, 70, 400, 83, kMenuBar)
                             .text8(100, 70, "Click on TextBox to edit string", kBlack)));
  EXPECT_TRUE(shows(run, Expected(100, 190, 400, 203, kMenuBar)
                             .text8(100, 190, "Click close-window to quit", 0x0000FF)));
}

TEST(Caretbox, TheFirstEditsRowsAndAnEmptyText) {
  const std::string steps =
      "click 300 35\nkey 79\ntype 0123456789012345678\nkey 28\nwait 0.2\n"
      "close\n";
  const ProgramRun run = run_program("caretbox", steps, kBoxFont);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // 29 + 19 = 48 characters: one full row and a second, empty grey row.
  EXPECT_TRUE(shows(run, panel("Micross 18 pt font.  Edit me.0123456789012345678")));

  const ProgramRun empty = run_program("caretbox", "click 300 35\nkey 83\nkey 1\nwait 0.2\nclose\n", kBoxFont);
  EXPECT_EQ(empty.exit_code, 0) << empty.err;
  EXPECT_TRUE(shows(empty, panel("")));
  // The box is empty and white inside; the caret is gone.
  EXPECT_TRUE(shows(empty, Expected(102, 22, 498, 51, kWhite)));
}

}  // namespace
}  // namespace programs_test
