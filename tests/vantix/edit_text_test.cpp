// The line editor run by the event pump, with scripted keys and mouse on the virtual clock:
// placing the caret, selecting by drag and with Shift, the endings, the clipboard between two
// boxes, horizontal scrolling and the caret's blink.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/input/keys.hpp"
#include "probed_backend.hpp"
#include "toolkit_fixture.hpp"

namespace {

using platform::headless::Script;
namespace scan = platform::input::scan;

constexpr std::uint32_t kCaret = 0xFFFF0000u;
constexpr int kKeyC = 46, kKeyV = 47;

class EditTextTest : public vantix_test::ToolkitTest {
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

  // A text box with caret at (20, y)-(220, y + 22) in the 6-pixel fixture font.
  static std::int32_t caret_box(int y, const std::string& text, bool place_caret = false) {
    CONTROL c;
    c.CTRL_TYPE = CTRL_TXTBOXCUR;
    c.X1 = 20;
    c.X2 = 220;
    c.Y1 = y;
    c.COLOR = 0xFFFFFFFFu;
    c.TXTSTR = text;
    c.LABEL = "box" + std::to_string(y);
    c.SUB_MENU_STATE[3] = place_caret ? 1 : 0;  // 0: a click selects the whole text
    const std::int32_t i = add(c);
    B[i].DRAW_CONTROL(nullptr);
    return i;
  }

  // Clicks into the box at x, runs `keys`, and returns the pump's codes.
  std::vector<std::int32_t> edit(std::int32_t box, int x, const std::function<void(Script&)>& keys) {
    Script s;
    s.click(x, B[box].Y1 + 10);
    keys(s);
    return run(s);
  }

  static void shifted(Script& s, int scancode) {
    s.key_down(scan::LeftShift).key(scancode).key_up(scan::LeftShift);
  }
  static void ctrl(Script& s, int scancode, const char* chars) {
    s.key_down(scan::Ctrl).key(scancode, chars).key_up(scan::Ctrl);
  }

  vantix_test::ProbedBackend* probed_ = nullptr;
};

bool contains(const std::vector<std::int32_t>& codes, std::int32_t code) {
  for (const std::int32_t c : codes) {
    if (c == code) return true;
  }
  return false;
}

TEST_F(EditTextTest, AClickPlacesTheCaretAndTypingGoesThere) {
  // The hit test: the first character whose right edge (XL + 6 k) lies right of the pointer.
  const std::int32_t box = caret_box(30, "abcdef", true);
  const auto codes = edit(box, 33, [](Script& s) { s.type("X").key(scan::Enter); });
  EXPECT_TRUE(contains(codes, POLL_TXTBOXCUR));
  EXPECT_EQ(B[box].TXTSTR, "abXcdef");
  EXPECT_EQ(B[box].CHECKSTATE, 1);
  EXPECT_EQ(B[box].SUB_MENU_STATE[2], 0);
  EXPECT_EQ(TEXTBOX::CURSOR_PROPERTY.NUMBER_SELECTED, 0);
  EXPECT_EQ(TEXTBOX::CURSOR_PROPERTY.CURSOR_LOCATION, 4);
}

TEST_F(EditTextTest, DraggingLeftAndBackSelectsBetweenStartAndPointer) {
  const std::int32_t box = caret_box(30, "abcdef", true);
  Script s;
  s.move(33, 40).press().move(21, 40).move(45, 40).release().type("Z").key(scan::Enter);
  run(s);
  // Pressed before character 3, let go before character 5: "cd" selected, then replaced.
  EXPECT_EQ(B[box].TXTSTR, "abZef");
}

TEST_F(EditTextTest, KeysThroughTheLoop) {
  const struct {
    const char* what;
    std::function<void(Script&)> keys;
    const char* text;
  } cases[] = {
      {"End, Shift+Left twice, Delete, Home, Shift+Right, typing",
       [](Script& s) {
         s.key(scan::End);
         shifted(s, scan::Left);
         shifted(s, scan::Left);
         s.key(scan::Delete).key(scan::Home);
         shifted(s, scan::Right);
         s.type("Q");
       },
       "Qbcd"},
      {"all selected, Shift+Left, Backspace",
       [](Script& s) {
         shifted(s, scan::Left);
         s.key(scan::Backspace);
       },
       "f"},
      {"all selected, Left, typing", [](Script& s) { s.key(scan::Left).type("X"); }, "Xabcdef"},
      {"all selected, Right, typing", [](Script& s) { s.key(scan::Right).type("X"); }, "abcdefX"},
      {"End, Shift+Home, typing",
       [](Script& s) {
         s.key(scan::End);
         shifted(s, scan::Home);
         s.type("Y");
       },
       "Y"},
      {"typed at the end, Shift+Left selects the last one",
       [](Script& s) {
         s.key(scan::End).type("xy");
         shifted(s, scan::Left);
         s.type("Z");
       },
       "abcdefxZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NUM_CTRL_TOTAL = 0;
    const std::int32_t box = caret_box(30, "abcdef");
    edit(box, 50, [&](Script& s) {
      c.keys(s);
      s.key(scan::Enter);
    });
    EXPECT_EQ(B[box].TXTSTR, c.text);
  }
}

TEST_F(EditTextTest, EndingsAndWhatTheyReport) {
  const struct {
    const char* what;
    std::function<void(Script&)> end;
    std::int8_t check, tab;
    bool button_seen;
  } cases[] = {
      {"Esc", [](Script& s) { s.key(scan::Esc); }, 1, 0, false},
      {"Enter", [](Script& s) { s.key(scan::Enter); }, 1, 0, false},
      {"Tab", [](Script& s) { s.key(scan::Tab); }, 1, -1, false},
      {"a click on another control", [](Script& s) { s.click(40, 110); }, 0, 0, true},
      {"a click on nothing", [](Script& s) { s.click(300, 200); }, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NUM_CTRL_TOTAL = 0;
    const std::int32_t box = caret_box(30, "abc");
    add(button(20, 100, 80, 120, "OK"));
    B[box].CHECKSTATE = 5;
    const auto codes = edit(box, 50, c.end);
    EXPECT_EQ(B[box].CHECKSTATE, c.check);
    EXPECT_EQ(B[box].SUB_MENU_STATE[2], c.tab);
    EXPECT_EQ(TEXTBOX::CURSOR_PROPERTY.NUMBER_SELECTED, 0);
    // The editor leaves the queue alone: a press elsewhere then reaches the pump.
    EXPECT_EQ(contains(codes, POLL_CMDBUTTON_DOWN), c.button_seen);
  }
}

TEST_F(EditTextTest, QuickTypingLosesNoKeyAndATapEndsTheEdit) {
  // Keys 4 ms apart arrive while a pass is drawn and sleeps; Enter is let go before the pass
  // that reads it looks at the held keys.
  for (const int end : {scan::Enter, scan::Esc, scan::Tab}) {
    SCOPED_TRACE(end);
    NUM_CTRL_TOTAL = 0;
    const std::int32_t box = caret_box(30, "", true);
    Script s;
    s.click(50, 40).wait(0.1);
    s.gap = 0.002;
    s.type("Hello World").key(end).wait(0.5);
    s.click(300, 200);  // ends an edit that missed its key
    const auto codes = run(s);
    EXPECT_TRUE(contains(codes, POLL_TXTBOXCUR));
    EXPECT_EQ(B[box].TXTSTR, "Hello World");
    EXPECT_EQ(B[box].CHECKSTATE, 1);
    EXPECT_EQ(B[box].SUB_MENU_STATE[2], end == scan::Tab ? -1 : 0);
  }
}

TEST_F(EditTextTest, AClickInsideGoesOnInANestedEdit) {
  const std::int32_t box = caret_box(30, "abcdef");
  edit(box, 50, [](Script& s) { s.click(27, 40).type("_").key(scan::Enter); });
  // The second click put the caret before character 2; Enter there still reports 1.
  EXPECT_EQ(B[box].TXTSTR, "a_bcdef");
  EXPECT_EQ(B[box].CHECKSTATE, 1);
}

// A press inside the box during an edit that has everything selected places the caret and
// clears the selection, also when the button comes up before the selection's first pass. The
// editor sees the press 20 us after it (one read of the mouse) and the selection looks at the
// button 20 us later: held 30 us, it is up by then; held 50 ms, the drag loop runs.
TEST_F(EditTextTest, AQuickClickInsideClearsTheSelection) {
  for (const double held : {30e-6, 0.05}) {
    SCOPED_TRACE(held);
    NUM_CTRL_TOTAL = 0;
    const std::int32_t box = caret_box(30, "abcdefghij");
    Script s;
    s.click(50, 40).wait(0.1);  // the edit begins with all selected
    s.move(27, 40).press();
    s.gap = held;
    s.release();
    s.gap = 0.02;
    s.type("x").key(scan::Enter);
    run(s);
    EXPECT_EQ(B[box].TXTSTR, "axbcdefghij");
    EXPECT_EQ(B[box].CHECKSTATE, 1);
  }
}

TEST_F(EditTextTest, CopyInOneBoxPasteInAnother) {
  const std::int32_t from = caret_box(30, "hello");
  const std::int32_t to = caret_box(70, "abc");
  edit(from, 50, [](Script& s) {
    ctrl(s, kKeyC, "\x03");
    s.key(scan::Enter);
  });
  EXPECT_EQ(READCLIPBOARD(1, 0), std::string("hello\0", 6));
  EXPECT_EQ(probed_->clipboard_get().value_or(""), "hello");
  edit(to, 50, [](Script& s) {
    s.key(scan::End);
    ctrl(s, kKeyV, "\x16");
    s.key(scan::Enter);
  });
  EXPECT_EQ(B[to].TXTSTR, "abchello");
  EXPECT_EQ(B[from].TXTSTR, "hello");
  // Ctrl+C with nothing selected leaves the clipboard as it is; a paste that would make the
  // text MAXSTR long is refused.
  TEXTBOX::TEXT_PROPERTY.MAXSTR = 13;
  edit(to, 50, [](Script& s) {
    s.key(scan::End);
    ctrl(s, kKeyC, "\x03");
    ctrl(s, kKeyV, "\x16");
    s.type("12345");
    s.key(scan::Enter);
  });
  TEXTBOX::TEXT_PROPERTY.MAXSTR = 128;
  EXPECT_EQ(READCLIPBOARD(1, 0), std::string("hello\0", 6));
  EXPECT_EQ(B[to].TXTSTR, "abchello1234");  // typing stops at MAXSTR - 1
}

TEST_F(EditTextTest, PastedLatin1TextIsEditedAndDrawn) {
  probed_->clipboard_set("gr\xC3\xBC\xC3\x9F");  // another program's UTF-8
  const std::int32_t box = caret_box(30, "x");
  edit(box, 50, [](Script& s) {
    ctrl(s, kKeyV, "\x16");
    shifted(s, scan::Left);
    ctrl(s, kKeyC, "\x03");
    s.key(scan::Enter);
  });
  EXPECT_EQ(B[box].TXTSTR, "gr\xFC\xDF");
  EXPECT_EQ(probed_->clipboard_get().value_or(""), "\xC3\x9F");
}

TEST_F(EditTextTest, ALongTextScrollsAndHomeBringsItBack) {
  const std::int32_t box = caret_box(30, "");
  edit(box, 50, [](Script& s) { s.type(std::string(40, 'w')).key(scan::Enter); });
  // At 32 characters the caret passed 16 pixels from the right edge: one quarter (50) left.
  EXPECT_EQ(B[box].TXTSTR, std::string(40, 'w'));
  EXPECT_EQ(B[box].SLIDER_POS, -50);
  // The end of the text shows: the 40th glyph ends at XL + 4 - 50 + 39 x 6 + 4.
  EXPECT_EQ(pixel(20 + 4 - 50 + 39 * 6 + 4, 40), 0xFF000000u);
  edit(box, 50, [](Script& s) { s.key(scan::Home).key(scan::Enter); });
  EXPECT_EQ(B[box].SLIDER_POS, 0);
}

// The caret is 0.3 s on and 0.3 s off while nothing happens: pixels under it set red and put
// back one by one, the box redrawn between blinks.
TEST_F(EditTextTest, TheCaretBlinksOnTheVirtualClock) {
  const std::int32_t box = caret_box(30, "");
  // Empty box: the caret stands at XL + 4, from the text's top (YU + 2 + 4) for 11 rows.
  const int x = 24, top = 36, bottom = 46;
  std::vector<std::pair<double, bool>> changes;
  bool spilled = false;
  probed_->probe = [&] {
    // The caret is drawn from the top row down and put back in the same order.
    const bool on = platform::gfx::get_pixel(nullptr, x, bottom) == kCaret;
    if (changes.empty() || changes.back().second != on) {
      changes.emplace_back(probed_->now(), on);
      if (on && platform::gfx::get_pixel(nullptr, x, top) != kCaret) spilled = true;
    }
    if (platform::gfx::get_pixel(nullptr, x, top - 1) == kCaret ||
        platform::gfx::get_pixel(nullptr, x, bottom + 1) == kCaret) {
      spilled = true;
    }
  };
  edit(box, 50, [](Script& s) { s.wait(2.0).key(scan::Enter); });
  probed_->probe = nullptr;
  std::vector<double> on, off;
  for (std::size_t i = 1; i + 1 < changes.size(); ++i) {
    (changes[i].second ? on : off).push_back(changes[i + 1].first - changes[i].first);
  }
  ASSERT_GE(on.size(), 3u);
  ASSERT_GE(off.size(), 3u);
  for (std::size_t i = 0; i + 1 < on.size(); ++i) {
    EXPECT_GT(on[i], 0.3) << i;
    EXPECT_LT(on[i], 0.301) << i;
  }
  for (std::size_t i = 0; i + 1 < off.size(); ++i) {
    EXPECT_GT(off[i], 0.305) << i;  // the off phase, then the pass's 5 ms sleep
    EXPECT_LT(off[i], 0.307) << i;
  }
  EXPECT_FALSE(spilled);
  EXPECT_NE(pixel(x, bottom), kCaret);  // gone once the edit has ended
}

}  // namespace
