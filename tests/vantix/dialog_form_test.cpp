// The data-entry form: how many fields a list of names gives and where Tab goes, the window's
// layout, "Clear", "Close" and Enter, values written back only at the end, the refusals, and
// the counts and screen given back.
#include <array>
#include <string>
#include <vector>

#include "VANTIX/VANTIX_LIB/dialogs/form_fields.hpp"
#include "popup_fixture.hpp"

namespace popup_test {
namespace {

namespace dl = vantix::dialogs;

TEST(FormFields, OneFieldPerNameUpToTheLastNonEmptyOne) {
  const struct {
    std::vector<std::string> names;
    std::int32_t fields;
  } cases[] = {
      {{"Name", "", "Age"}, 3},       // an empty name before the last still gets a field
      {{"Name", "Age", "", ""}, 2},   // trailing empty names do not
      {{"", "", ""}, 0},
      {{}, 0},
      {{"", "", "Last"}, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(dl::field_count(c.names), c.fields) << c.names.size();
}

TEST(FormFields, TabGoesToTheNextFieldAndFromTheLastToTheFirst) {
  const std::vector<std::int32_t> fields = {7, 8, 9};
  EXPECT_EQ(dl::next_field(fields, 7), 8);
  EXPECT_EQ(dl::next_field(fields, 8), 9);
  EXPECT_EQ(dl::next_field(fields, 9), 7);
  EXPECT_EQ(dl::next_field(fields, 10), -1);  // a button, or a control outside the form
  EXPECT_EQ(dl::next_field(fields, -1), -1);  // no control active
  EXPECT_EQ(dl::next_field({5}, 5), 5);
}

// What the form's window held at the last pass of its loop.
struct SeenForm {
  FORM window;
  std::vector<CONTROL> members;
  std::vector<std::string> contents;  // the caller's values meanwhile
  int passes = 0;
};

class DataFormTest : public PopupTest {
 protected:
  void watch_form(const std::vector<std::string>* contents = nullptr) {
    backend_->on_sleep = [this, contents] {
      const std::int32_t w = ACTIVE_CTRL.ACTIVE_POPUP;
      if (w < 0 || w >= NUM_POPUP_TOTAL || POPUP[w].TITLE != "Form") return;
      seen_.window = POPUP[w];
      seen_.members.clear();
      for (std::int32_t i = 0; i < POPUP[w].NUM_CTRL; ++i) seen_.members.push_back(B[POPUP[w].CTRL_INDX[i]]);
      if (contents) seen_.contents = *contents;
      ++seen_.passes;
    };
  }
  // The form's buttons for a window `width` wide and `height` high at (100, 100): both 50
  // pixels ("Clear" in the 6-pixel button font + 20), 13 high, 10 above the bottom.
  static std::pair<int, int> button(bool close, int width, int height) {
    const int x1 = close ? width / 2 + 10 : width / 2 - 50 - 10;
    return {100 + x1 + 25, 100 + height - 20 + 6};
  }
  SeenForm seen_;
};

// Two named fields of three values. The names are at most 4 characters (24 pixels) and the
// boxes 100 wide: the window is 174 x 122 at (100, 100), its fields at x 44 to 144 and
// y 30 + 26 i to 55 + 26 i, "Clear" centred at (152, 208) and "Close" at (222, 208).
TEST_F(DataFormTest, LaysOutOneFieldPerNameAndCloseWritesTheValuesBack) {
  const std::vector<std::string> names = {"Name", "Age", "", ""};
  std::vector<std::string> values = {"Bob", "42", "x", "y"};
  const Page before = read_page(0);
  const std::int32_t controls = NUM_CTRL_TOTAL;
  watch_form();
  const auto [cx, cy] = button(true, 174, 122);
  script(Script().wait(0.1).click(cx, cy));
  DATA_FORM(names, values, 100, "Form");

  ASSERT_GT(seen_.passes, 0);
  const FORM& f = seen_.window;
  EXPECT_EQ(f.X1, 100);
  EXPECT_EQ(f.Y1, 100);
  EXPECT_EQ(f.X2, 274);
  EXPECT_EQ(f.Y2, 222);
  EXPECT_EQ(f.COLOR, 0xFFE6E6E6u);
  EXPECT_EQ(f.EXIT_BUTTON_MSSG, "");
  ASSERT_EQ(f.NUM_CTRL, 4);
  for (int i = 0; i < 2; ++i) {
    const CONTROL& c = seen_.members[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.CTRL_TYPE, CTRL_TXTBOXCUR);
    EXPECT_EQ(c.LABEL, names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(c.X1, 44);
    EXPECT_EQ(c.X2, 144);
    EXPECT_EQ(c.Y1, 30 + 26 * i);
    EXPECT_EQ(c.Y2, 55 + 26 * i);
    EXPECT_EQ(c.SUB_MENU_STATE[0], 29);  // the caption from x 15 of the window
    EXPECT_EQ(c.LABEL_LEN, -1);
  }
  EXPECT_EQ(seen_.members[2].LABEL, "Clear");
  EXPECT_EQ(seen_.members[2].X1, 27);
  EXPECT_EQ(seen_.members[3].LABEL, "Close");
  EXPECT_EQ(seen_.members[3].X1, 97);
  EXPECT_EQ(seen_.members[3].Y1, 102);
  EXPECT_EQ(seen_.members[3].Y2, 115);

  EXPECT_EQ(values, (std::vector<std::string>{"Bob", "42", "x", "y"}));  // beyond the fields: untouched
  EXPECT_EQ(NUM_CTRL_TOTAL, controls);
  EXPECT_EQ(NUM_POPUP_TOTAL, 0);
  EXPECT_EQ(first_difference(read_page(0), before), "");
}

TEST_F(DataFormTest, ClearEmptiesTheFieldsAndOnlyCloseWritesThemBack) {
  const std::vector<std::string> names = {"Name", "Age"};
  std::vector<std::string> values = {"Bob", "42"};
  watch_form(&values);
  const auto [lx, ly] = button(false, 174, 122);
  const auto [cx, cy] = button(true, 174, 122);
  script(Script().wait(0.1).click(lx, ly).wait(0.1));
  auto cleared = [&] { return seen_.passes > 0 && seen_.members[0].TXTSTR.empty(); };
  bool seen_cleared_before_close = false;
  backend_->on_sleep = [&, look = backend_->on_sleep] {
    look();
    if (cleared() && seen_.contents[0] == "Bob") seen_cleared_before_close = true;
  };
  script(Script().click(cx, cy));
  DATA_FORM(names, values, 100, "Form");
  EXPECT_TRUE(seen_cleared_before_close);
  EXPECT_EQ(values, (std::vector<std::string>{"", ""}));
}

TEST_F(DataFormTest, EnterClosesAndTabWithNoControlActiveDoesNothing) {
  const std::vector<std::string> names = {"A", "", "C"};
  std::vector<std::string> values = {"1", "2", "3"};
  watch_form();
  script(Script().wait(0.1).key(kTab).wait(0.1).key(kEnter));
  DATA_FORM(names, values, 0, "Form");
  ASSERT_GT(seen_.passes, 0);
  ASSERT_EQ(seen_.window.NUM_CTRL, 5);  // three fields, the second without a caption
  EXPECT_EQ(seen_.members[1].LABEL, "");
  EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(NUM_POPUP_TOTAL, 0);
}

TEST_F(DataFormTest, AFieldEditedAndLeftWithEnterClosesTheForm) {
  const std::vector<std::string> names = {"Name", "Age"};
  std::vector<std::string> values = {"Bob", "42"};
  // Field 1 covers (144, 156)-(244, 181): a click selects its text, typing replaces it.
  script(Script().wait(0.1).click(190, 168).wait(0.1).type("43").key(kEnter));
  DATA_FORM(names, values, 100, "Form");
  EXPECT_EQ(values, (std::vector<std::string>{"Bob", "43"}));
  EXPECT_EQ(NUM_POPUP_TOTAL, 0);
}

TEST_F(DataFormTest, EscEndsTheFieldsEditButNotTheForm) {
  const std::vector<std::string> names = {"Name", "Age"};
  std::vector<std::string> values = {"Bob", "42"};
  const auto [cx, cy] = button(true, 174, 122);
  script(Script().wait(0.1).click(190, 142).wait(0.1).type("Al").key(1).wait(0.2).click(cx, cy));
  DATA_FORM(names, values, 100, "Form");
  EXPECT_EQ(values, (std::vector<std::string>{"Al", "42"}));
}

TEST_F(DataFormTest, TabWalksTheFieldsFromTheLastToTheFirstUntilOneIsLeftOtherwise) {
  const std::vector<std::string> names = {"Name", "Age"};
  std::vector<std::string> values = {"Bob", "42"};
  // Field 0 left with Tab; the walk types at the end of field 1, Tab again wraps to field 0,
  // and Enter there ends only that field's typing: the form is still open for "Close".
  const auto [cx, cy] = button(true, 174, 122);
  script(Script().wait(0.1).click(190, 142).wait(0.1).key(kTab).wait(0.2).type("X").wait(0.1)
             .key(kTab).wait(0.2).type("Y").key(kEnter).wait(0.2).click(cx, cy));
  DATA_FORM(names, values, 100, "Form");
  EXPECT_EQ(values, (std::vector<std::string>{"BobY", "42X"}));
  EXPECT_TRUE(backend_->script_spent());  // "Close" ended it, not the Enter before
}

TEST_F(DataFormTest, EmptyValuesCountFiftyPixelsAndWideNamesAreRightAligned) {
  const std::vector<std::string> names = {"Short", std::string(21, 'W')};  // 126 pixels
  std::vector<std::string> values = {"", ""};
  watch_form();
  script(Script().wait(0.1).key(kEnter));
  DATA_FORM(names, values, 0, "Form");
  ASSERT_GT(seen_.passes, 0);
  for (const CONTROL& field : {seen_.members[0], seen_.members[1]}) {
    EXPECT_EQ(field.X2 - field.X1, 70);
    EXPECT_EQ(field.X1, 126 + 20);
    // 126 + 5 does not fit the caption offset's signed byte: right-aligned beside the box.
    EXPECT_EQ(field.SUB_MENU_STATE[0], -1);
  }
}

TEST_F(DataFormTest, TooFewValuesOrTooManyFieldsAreRefusedAndNothingIsWritten) {
  watch_message_boxes();
  const std::vector<std::string> names = {"A", "B", "C"};
  std::vector<std::string> values = {"1", "2"};
  script(Script().wait(0.1).key(kEnter));
  DATA_FORM(names, values, 0);
  EXPECT_TRUE(showed_message("Error! Fewer values than fields in form: 2", "Data_Form Error"));
  EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));

  const std::vector<std::string> many(63, "N");
  std::vector<std::string> lots(63, "v");
  script(Script().wait(0.1).key(kEnter));
  DATA_FORM(many, lots, 0);
  EXPECT_TRUE(showed_message("Error! Too many fields in form: 63", "Data_Form Error"));
  EXPECT_EQ(NUM_POPUP_TOTAL, 0);
}

TEST_F(DataFormTest, OverAnOpenWindowItGivesTheWindowBack) {
  const std::int32_t window = add_window(20, 30, 90, 90, "Win", "Close");
  show_window(window);
  const std::int32_t controls = NUM_CTRL_TOTAL, popups = NUM_POPUP_TOTAL;
  const Page screen = read_page(0);
  const std::vector<std::string> names = {"Name"};
  std::vector<std::string> values = {"Bob"};
  script(Script().wait(0.1).key(kEnter));
  DATA_FORM(names, values, 100, "Form");
  EXPECT_EQ(values[0], "Bob");
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, window);
  EXPECT_EQ(NUM_CTRL_TOTAL, controls);
  EXPECT_EQ(NUM_POPUP_TOTAL, popups);
  EXPECT_EQ(first_difference(read_page(0), screen), "");
  CLOSE_POPUP();
}

}  // namespace
}  // namespace popup_test
