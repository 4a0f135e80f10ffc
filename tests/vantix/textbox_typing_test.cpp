// Typing into simple text boxes, run by the event pump with scripted input: the "_" caret, the
// endings and what they report, the shift of a long one-line text and the scroll of a
// multi-line box.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "platform/input/keys.hpp"
#include "probed_backend.hpp"
#include "toolkit_fixture.hpp"

namespace {

using platform::headless::Script;
namespace scan = platform::input::scan;

class TypingTest : public vantix_test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    probed_ = &vantix_test::install_probed_backend();
    headless_ = probed_;
    open_window(320, 240);
  }

  void TearDown() override {
    probed_->probe = nullptr;
    for (const platform::Failure& f : failures_) ADD_FAILURE() << platform::describe(f);
    ToolkitTest::TearDown();
  }

  // A one-line box (20, 30)-(120, 60) without caption, 100 wide.
  static std::int32_t one_line_box(const std::string& text) {
    CONTROL c;
    c.CTRL_TYPE = CTRL_TXTBOX;
    c.X1 = 20;
    c.X2 = 120;
    c.Y1 = 30;
    c.Y2 = 60;
    c.LABEL = "Name";
    c.LABEL_LEN = -1;
    c.TXTSTR = text;
    const std::int32_t i = add(c);
    B[i].DRAW_CONTROL(nullptr);
    return i;
  }

  std::vector<std::int32_t> type_into(std::int32_t box, const std::function<void(Script&)>& keys) {
    Script s;
    s.click(B[box].X1 + 10, B[box].Y1 + 10);
    keys(s);
    return run(s);
  }

  vantix_test::ProbedBackend* probed_ = nullptr;
};

bool contains(const std::vector<std::int32_t>& codes, std::int32_t code) {
  for (const std::int32_t c : codes) {
    if (c == code) return true;
  }
  return false;
}

TEST_F(TypingTest, EachEndingAndWhatItReports) {
  const struct {
    const char* what;
    std::function<void(Script&)> end;
    std::int8_t check, tab;
    bool button_seen;
  } cases[] = {
      {"Enter", [](Script& s) { s.key(scan::Enter); }, 1, 0, false},
      {"Tab", [](Script& s) { s.key(scan::Tab); }, 0, -1, false},
      // The press that ends the typing is swallowed: the button under it is not pressed.
      {"a press outside", [](Script& s) { s.click(200, 110); }, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NUM_CTRL_TOTAL = 0;
    const std::int32_t box = one_line_box("ab");
    add(button(180, 100, 240, 120, "OK"));
    B[box].CHECKSTATE = 5;
    B[box].SUB_MENU_STATE[2] = 5;
    const auto codes = type_into(box, [&](Script& s) {
      s.type("cd").key(scan::Backspace).type("e");
      c.end(s);
    });
    EXPECT_TRUE(contains(codes, POLL_TXTBOX));
    EXPECT_EQ(B[box].TXTSTR, "abce");
    EXPECT_EQ(B[box].CHECKSTATE, c.check);
    EXPECT_EQ(B[box].SUB_MENU_STATE[2], c.tab);
    EXPECT_EQ(B[box].STATE, STATE_ENABLED);
    EXPECT_EQ(contains(codes, POLL_CMDBUTTON_DOWN), c.button_seen);
    if (c.check == 1) {
      EXPECT_EQ(MOUSE_NOW.B, 0);
    }
  }
}

TEST_F(TypingTest, PressesInsideTheBoxOrOutsideTheWindowDoNotEndIt) {
  const std::int32_t box = one_line_box("");
  type_into(box, [](Script& s) {
    s.type("a").click(60, 45);           // inside: nothing happens
    s.click(20, 30);                      // the box's corner counts as inside
    s.leave().press().wait(0.1).release();  // held outside the window
    s.move(60, 45).type("b").key(scan::Enter);
  });
  EXPECT_EQ(B[box].TXTSTR, "ab");
  EXPECT_EQ(B[box].CHECKSTATE, 1);
}

TEST_F(TypingTest, BackspaceInAnEmptyBoxLeavesItEmpty) {
  const std::int32_t box = one_line_box("");
  type_into(box, [](Script& s) {
    s.key(scan::Backspace).key(scan::Backspace).key(scan::Backspace);
    s.key(scan::Left).key(scan::Delete).key(scan::Esc);  // ignored keys
    s.key(scan::Enter);
  });
  EXPECT_EQ(B[box].TXTSTR, "");
}

TEST_F(TypingTest, ALongOneLineTextShiftsLeftWhileTyped) {
  const std::int32_t box = one_line_box("");
  std::int32_t shift_seen = 1;
  std::string text_seen;
  probed_->probe = [&] {
    if (B[box].STATE == STATE_CLICKED) {
      shift_seen = TXTBOX.OFFSET;
      text_seen = B[box].TXTSTR;
    }
  };
  type_into(box, [](Script& s) { s.type(std::string(20, 'x')).key(scan::Enter); });
  probed_->probe = nullptr;
  // " " + 20 x + "_" is 126 wide; T = 136 > 100 - 10: OFFSET = 100 - 136 - 0 - 5.
  EXPECT_EQ(text_seen, std::string(20, 'x') + "_");
  EXPECT_EQ(shift_seen, -41);
  // After Enter the text is drawn from its start: the space, then the first x at XL + 4 + 6.
  EXPECT_EQ(TXTBOX.OFFSET, 0);
  EXPECT_EQ(pixel(30, 42), COLOR_TXTBOXTXT);
  EXPECT_NE(pixel(29, 42), COLOR_TXTBOXTXT);
}

TEST_F(TypingTest, AMultiLineBoxStaysScrolledToItsEnd) {
  CONTROL other;
  other.CTRL_TYPE = CTRL_CHECKBOX;
  other.V_SCROLL_POS = 0.25f;
  other.STATE = STATE_HIDDEN;
  add(other);  // control 0: what a box without a bar (SCROLL_HND 0) must not touch
  CONTROL c;
  c.CTRL_TYPE = CTRL_TXTBOX;
  c.X1 = 20;
  c.X2 = 76;  // wrap width 36: six characters a line
  c.Y1 = 30;
  c.Y2 = 60;  // two 10-pixel lines
  c.V_SCROLL_ENABLE = 1;
  c.LABEL_LEN = 0;
  const std::int32_t box = add(c);
  B[box].DRAW_CONTROL(nullptr);
  type_into(box, [](Script& s) { s.type("aaaaa").key(scan::Enter); });
  EXPECT_EQ(NUM_CTRL_TOTAL, 2);  // it still fits: no bar
  EXPECT_EQ(B[0].V_SCROLL_POS, 0.25f);

  type_into(box, [](Script& s) { s.type(" bbbbb ccccc ddddd").key(scan::Enter); });
  ASSERT_EQ(NUM_CTRL_TOTAL, 3);
  const std::int32_t bar = B[box].SCROLL_HND;
  EXPECT_EQ(bar, 2);
  EXPECT_EQ(B[box].V_SCROLL_POS, 1.0f);
  EXPECT_EQ(B[bar].V_SCROLL_POS, 1.0f);
  EXPECT_EQ(B[box].TXTSTR, "aaaaa bbbbb ccccc ddddd");
  EXPECT_EQ(B[0].V_SCROLL_POS, 0.25f);
}

}  // namespace
