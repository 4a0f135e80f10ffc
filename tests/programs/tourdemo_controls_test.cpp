// tourdemo's check boxes, list box, text boxes and text box with caret as a user works them,
// headless, and the lines each writes to the message log.
#include "tourdemo_layout.hpp"
#include "tourdemo_run.hpp"

namespace programs_test {
namespace {

using namespace tour;

const std::string kRest = move(kOffTheMenus);

TEST(TourdemoControls, EachTickAndUntickOfTheCheckBoxesIsLogged) {
  const TourRun run = run_tour(script({click(centre(kLeftCheckBox)), click(centre(kRightCheckBox)),
                                       click(centre(kLeftCheckBox)), click(centre(kRightCheckBox)),
                                       "wait 0.1", "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.log, (std::vector<std::string>{"Enter code here for Left CheckBox clicked",
                                               "Enter code here for Right CheckBox clicked",
                                               "Enter code here for Left CheckBox UnClicked",
                                               "Enter code here for Right CheckBox UnClicked"}));
}

// "ListBox 1" in the list window: (150, 200)-(350, 220) on the screen, its five rows dropping
// below it, row i taken for pointer rows 220 + 20 i to 239 + 20 i.
constexpr Point kListBoxFace{250, 210};
Point list_row(int i) { return {250, 230 + 20 * i}; }
constexpr Point kWindowBody{250, 370};  // inside the list window, off the list

TEST(TourdemoControls, TheListBoxLogsTheItemPickedOrTheOneShownWhenLeft) {
  const TourRun run = run_tour(script({click(button(kListBox)), "wait 0.3",
                                       "# a press outside the open list keeps the item shown",
                                       click(kListBoxFace), "wait 0.1", click(kWindowBody), "wait 0.2",
                                       click(kListBoxFace), "wait 0.1", click(list_row(3)), "wait 0.2",
                                       kRest, "wait 0.1", "close"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.log,
            (std::vector<std::string>{"ListBox Selection: Item 0", "ListBox Selection: Item 3"}));
  // The closed box shows the item picked, left of its arrow button.
  EXPECT_TRUE(shows(run, Expected(152, 202, 331, 218, kWhite).blocks(154, 202, "Item 3", kMenuFont,
                                                                    kBlack)));
}

// "Sample: " in the caret window: (200, 150) on, one line high.
constexpr Point kCaretBox{300, 158};

TEST(TourdemoControls, TheCaretBoxLogsItsTextWhenTheEditEnds) {
  struct Case {
    std::string edit;
    std::string logged;
  };
  const Case cases[] = {
      {"key 28", "TextBoxCur = This is a text of TextBoxCur"},  // Enter, nothing changed
      {"type Hi\nkey 28", "TextBoxCur = Hi"},  // the click selected all; typing replaces it
  };
  for (const Case& c : cases) {
    const TourRun run = run_tour(script({click(button(kTxtBoxCursor)), "wait 0.3", click(kCaretBox),
                                         "wait 0.2", c.edit, "wait 0.3", "close"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.log, std::vector<std::string>{c.logged}) << c.edit;
  }
}

// Typing ends with Enter; what was typed goes after the text the box held.
TEST(TourdemoControls, EachTextBoxLogsItsTextWhenTheTypingEnds) {
  std::string rub_out;  // the panel boxes' "Enter any text here... " goes, 23 characters
  for (int i = 0; i < 23; ++i) rub_out += "key 14\n";
  struct Case {
    std::string steps;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {script({click(centre(value_box_area(1))), "wait 0.1", "type 42", "key 28"}),
       {"Reset Value_1 = Enter any text here... 42"}},
      {script({click(centre(value_box_area(3))), "wait 0.1"}) + rub_out +
           script({"type hello", "key 28"}),
       {"Reset Value_3 = hello"}},
      {script({click(button(kTxtBoxPopUp)), "wait 0.3", click({275, 165}), "wait 0.1",
               "type in a window", "key 28", "wait 0.1", click(exit_button(0))}),
       {"Reset Big TxtBox for PopUp = in a window"}},
      {script({click(button(kTxtBoxVScroll)), "wait 0.3", click({250, 185}), "wait 0.1",
               "type first", "key 28", "wait 0.1", click({250, 285}), "wait 0.1", "type second",
               "key 28"}),
       {"TextString for TxtBox 1:", "first", "TextString for TxtBox 2:", "second"}},
  };
  for (const Case& c : cases) {
    const TourRun run = run_tour(c.steps + script({"wait 0.2", "close"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.log, c.logged);
  }
}

}  // namespace
}  // namespace programs_test
