// The input pop-up and the input box: the window's layout and message lines, its one field,
// how the edit and the window end and what they return, the counts and screen given back, and
// the input box's one uncounted record.
#include <array>
#include <string>
#include <vector>

#include "popup_fixture.hpp"

namespace popup_test {
namespace {

// What INQUIRE's window held at the last pass of its loop.
struct SeenInquire {
  FORM window;
  CONTROL field;
  Page screen;
  int passes = 0;
};

class InquireTest : public PopupTest {
 protected:
  // Looks at every sleep while a "Done" window is open.
  void watch_inquire() {
    backend_->on_sleep = [this] {
      const std::int32_t w = ACTIVE_CTRL.ACTIVE_POPUP;
      if (w < 0 || w >= NUM_POPUP_TOTAL || POPUP[w].EXIT_BUTTON_MSSG != "Done") return;
      seen_.window = POPUP[w];
      seen_.field = B[POPUP[w].CTRL_INDX[0]];
      seen_.screen = read_page(0);
      ++seen_.passes;
    };
  }
  // The centre of the "Done" button of a window at (x1, y1), `w` x `h`: the exit button is
  // centred in the strip at the bottom.
  static std::pair<int, int> done_button(int x1, int y1, int w, int h) {
    const int wide = text_width("Done") + 20;
    return {x1 + (w - wide) / 2 + wide / 2, y1 + h - 23 + 8};
  }
  SeenInquire seen_;
};

// Entries 1 to 3 are a line, an empty entry and a line: two message rows, the first line and an
// empty one. The widest entry is 10 characters (60 pixels), so the window is 80 x 110, centred
// on the work area (1, 1)-(319, 239) at (120, 65); "Done" is centred at (160, 160).
const std::vector<std::string> kPrompt = {"Title", "Line one", "", "Line three"};

TEST_F(InquireTest, TheWindowShowsItsLinesByIndexAndDoneReturnsTheDefault) {
  const Page before = read_page(0);
  const std::int32_t controls = NUM_CTRL_TOTAL, popups = NUM_POPUP_TOTAL;
  watch_inquire();
  const auto [dx, dy] = done_button(120, 65, 80, 110);
  // A press on the window's body, off the field, ends the first edit; the window stays.
  script(Script().wait(0.1).click(125, 120).wait(0.1).click(dx, dy));
  const std::string answer = INQUIRE(kPrompt, "Label: ", "def");
  backend_->on_sleep = nullptr;

  EXPECT_EQ(answer, "def");
  ASSERT_GT(seen_.passes, 0);
  const FORM& f = seen_.window;
  EXPECT_EQ(f.X1, 120);
  EXPECT_EQ(f.Y1, 65);
  EXPECT_EQ(f.X2 - f.X1, 80);
  EXPECT_EQ(f.Y2 - f.Y1, 110);
  EXPECT_EQ(f.TITLE, "Title");
  EXPECT_EQ(f.NUM_CTRL, 1);
  const CONTROL& field = seen_.field;
  EXPECT_EQ(field.CTRL_TYPE, CTRL_TXTBOXCUR);
  EXPECT_EQ(field.X1, 20);
  EXPECT_EQ(field.X2, 60);
  EXPECT_EQ(field.Y1, 62);  // 110 - 1.8 x 10 - 30
  EXPECT_EQ(field.Y2, 80);
  EXPECT_EQ(field.X_OFFSET, 120);
  EXPECT_EQ(field.LABEL, "Label: ");
  EXPECT_EQ(field.LABEL_LEN, text_width("Label: "));
  EXPECT_EQ(field.SUB_MENU_STATE[0], 0);  // the label is never shown
  EXPECT_EQ(field.SUB_MENU_STATE[1], 0);

  // Entry 1 in the first row, the empty entry 2 in the second, and entry 3 nowhere.
  EXPECT_TRUE(shows_row(seen_.screen, 125, 90, "Line one", 60, COLOR_POPUP));
  EXPECT_TRUE(shows_row(seen_.screen, 125, 100, "", 60, COLOR_POPUP));
  EXPECT_TRUE(shows_row(seen_.screen, 125, 110, "", 60, COLOR_POPUP));
  // The window's picture holds the lines too, for a drag.
  EXPECT_EQ(platform::gfx::image_row(IMAGE_POPUP, 25 + 9)[5], COLOR_TXTBOXTXT);

  EXPECT_EQ(NUM_CTRL_TOTAL, controls);
  EXPECT_EQ(NUM_POPUP_TOTAL, popups);
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
  EXPECT_EQ(first_difference(read_page(0), before), "");
}

TEST_F(InquireTest, ATitleAloneGivesAWindowNinetyHighAndEnterEndsTheWait) {
  watch_inquire();
  const std::array<std::string, 3> prompt = {"Only a title", "", ""};
  // 92 x 90, centred at (114, 75); a press on its body ends the edit, then Enter the window.
  script(Script().wait(0.1).click(120, 100).wait(0.1).key(kEnter));
  EXPECT_EQ(INQUIRE(prompt, "", "x"), "x");
  ASSERT_GT(seen_.passes, 0);
  EXPECT_EQ(seen_.window.Y2 - seen_.window.Y1, 90);
  EXPECT_EQ(seen_.field.LABEL_LEN, 0);  // no label: no width written
}

TEST_F(InquireTest, OverAnOpenWindowItGivesTheWindowBack) {
  const std::int32_t window = add_window(20, 30, 180, 130, "Win", "Close");
  show_window(window);
  const std::int32_t controls = NUM_CTRL_TOTAL, popups = NUM_POPUP_TOTAL;
  const Page screen = read_page(0);
  const auto [dx, dy] = done_button(120, 65, 80, 110);
  script(Script().wait(0.1).click(125, 120).wait(0.1).click(dx, dy));
  EXPECT_EQ(INQUIRE(kPrompt, "", "kept"), "kept");
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, window);
  EXPECT_EQ(NUM_CTRL_TOTAL, controls);
  EXPECT_EQ(NUM_POPUP_TOTAL, popups);
  EXPECT_EQ(NUM_POPUP_CTRL, 2);
  EXPECT_EQ(first_difference(read_page(0), screen), "");
  CLOSE_POPUP();
}

TEST_F(InquireTest, TheEditStartsAtOnceWithTheDefaultSelected) {
  const struct {
    const char* what;
    Script input;
    std::string answer;
  } cases[] = {
      {"Enter at once", Script().wait(0.1).key(kEnter), "def"},
      {"typing replaces the default", Script().wait(0.1).type("new").key(kEnter), "new"},
      {"Esc ends the edit like Enter", Script().wait(0.1).type("ab").key(1), "ab"},
      // A press off the field ends the first edit and is dropped; a click on the field edits
      // again (the whole text selected), and the Enter that ends that edit closes the window.
      {"edited again after a press", Script().wait(0.1).click(125, 120).wait(0.1).click(160, 136)
                                          .wait(0.1).type("x").key(kEnter), "x"},
  };
  for (const auto& c : cases) {
    const std::int32_t controls = NUM_CTRL_TOTAL;
    script(c.input);
    EXPECT_EQ(INQUIRE(kPrompt, "", "def"), c.answer) << c.what;
    EXPECT_EQ(NUM_CTRL_TOTAL, controls) << c.what;
    EXPECT_EQ(NUM_POPUP_TOTAL, 0) << c.what;
  }
}

class GetInputTest : public PopupTest {};

TEST_F(GetInputTest, TypedTextComesBackAndTheScreenUnderBoxAndCaptionIsRestored) {
  const Page before = read_page(0);
  script(Script().wait(0.1).type("hi there").key(kEnter));
  EXPECT_EQ(GET_INPUT("Your name:"), "hi there");
  EXPECT_EQ(first_difference(read_page(0), before), "");
  EXPECT_EQ(B[NUM_CTRL_TOTAL].CTRL_TYPE, CTRL_NONE);
}

TEST_F(GetInputTest, EnterAtOnceReturnsNothingAndLeavesTheTableAndScreenAsTheyWere) {
  add(ToolkitTest::button(10, 10, 60, 30, "Prog"));
  ENABLE_CONTROLS();
  const Page before = read_page(0);
  const std::int32_t controls = NUM_CTRL_TOTAL;
  script(Script().wait(0.1).key(kEnter));
  EXPECT_EQ(GET_INPUT("Name?"), "");
  EXPECT_EQ(NUM_CTRL_TOTAL, controls);
  EXPECT_EQ(NUM_POPUP_TOTAL, 0);
  EXPECT_EQ(B[controls].CTRL_TYPE, CTRL_NONE);
  EXPECT_EQ(B[controls].STATE, STATE_HIDDEN);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  // The box and its caption left of it are gone again.
  EXPECT_EQ(first_difference(read_page(0), before), "");
}

TEST_F(GetInputTest, AFullTableHasNoRecordForTheBox) {
  const std::int32_t controls = NUM_CTRL_TOTAL;
  NUM_CTRL_TOTAL = B.size();
  const Page before = read_page(0);
  EXPECT_EQ(GET_INPUT("Name?"), "");
  EXPECT_EQ(first_difference(read_page(0), before), "");
  NUM_CTRL_TOTAL = controls;
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::IndexRange);
  failures_.clear();
}

}  // namespace
}  // namespace popup_test
