// The line editor's pieces apart from its loop: the splice, the key actions, the paste and the
// caret column with its horizontal scroll.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "VANTIX/VANTIX_LIB/text/edit_keys.hpp"
#include "toolkit_fixture.hpp"

namespace {

using vantix::text::EditState;
namespace keys = vantix::text;

TEST(Cutswap, SplicesWithCountsHeldToTheText) {
  const struct {
    std::int32_t i0, i1;
    const char* with;
    const char* result;
  } cases[] = {
      {2, 2, "XY", "abXYcdef"},   // insert after character 2
      {1, 3, "", "adef"},         // delete characters 2 and 3
      {0, 6, "new", "new"},
      {-5, -1, "<", "<abcdef"},   // counts of 0 or less: empty part / whole rest
      {9, 12, ">", "abcdef>"},    // counts past the end: whole text / nothing
      {4, 2, "-", "abcd-cdef"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CUTSWAP("abcdef", c.i0, c.i1, c.with), c.result) << c.i0 << " " << c.i1;
  }
}

// One script of keys on "abcdef"; S = Shift held for the next key.
struct KeyCase {
  const char* what;
  _CURSOR_PROPERTIES start;  // CURSOR_LOCATION, NUMBER_SELECTED, FIRST_SELECTED
  std::vector<std::pair<std::int32_t, bool>> keys;
  const char* text;
  std::int32_t cl, ns, fs;
};

constexpr _CURSOR_PROPERTIES kAll{7, 6, 1, 0};  // select-all on entry
constexpr _CURSOR_PROPERTIES kEnd{7, 0, 7, 0};
constexpr _CURSOR_PROPERTIES kStart{1, 0, 1, 0};

TEST(EditKeys, MovingSelectingTypingAndDeleting) {
  const std::int32_t L = keys::kLeft, R = keys::kRight, H = keys::kHome, E = keys::kEnd,
                     D = keys::kDelete, BS = keys::kBackspace;
  const KeyCase cases[] = {
      {"typing replaces a selection", kAll, {{'x', false}}, "x", 2, 0, 2},
      {"select-all, Shift+Left shrinks from the right", kAll, {{L, true}}, "abcdef", 6, 5, 1},
      {"select-all, Left: caret to the start", kAll, {{L, false}}, "abcdef", 1, 0, 1},
      {"select-all, Right: caret to the end", kAll, {{R, false}}, "abcdef", 7, 0, 7},
      {"typed at the end, Shift+Left selects it", kEnd, {{'x', false}, {'y', false}, {L, true}},
       "abcdefxy", 8, 1, 8},
      {"Shift+Left twice, Delete", kEnd, {{L, true}, {L, true}, {D, false}}, "abcd", 5, 0, 5},
      {"Backspace over a selection", kAll, {{L, true}, {BS, false}}, "f", 1, 0, 1},
      {"Backspace and Delete at the ends", kStart, {{BS, false}, {E, false}, {D, false}}, "abcdef", 7, 0, 7},
      {"Backspace at the start keeps the caret at 1", kStart, {{BS, false}}, "abcdef", 1, 0, 1},
      {"Delete on the last character", {6, 0, 6, 0}, {{D, false}}, "abcde", 6, 0, 6},
      {"Shift+Right from nothing, then back", kStart, {{R, true}, {R, true}, {L, true}}, "abcdef", 2, 1, 1},
      {"Shift+Right at the left end shrinks", kEnd, {{L, true}, {L, true}, {R, true}}, "abcdef", 6, 1, 6},
      {"Shift+Home selects what is before the caret", {4, 0, 4, 0}, {{H, true}}, "abcdef", 1, 3, 1},
      {"Shift+End selects from FIRST_SELECTED on", {3, 0, 3, 0}, {{E, true}}, "abcdef", 7, 4, 3},
      {"Left and Right stop at the ends", kStart, {{L, false}, {E, false}, {R, false}}, "abcdef", 7, 0, 7},
      {"Shift+Left at the start does nothing", kStart, {{L, true}}, "abcdef", 1, 0, 1},
      {"Delete in the middle", {3, 0, 3, 0}, {{D, false}, {D, false}}, "abef", 3, 0, 3},
      {"Backspace in the middle", {3, 0, 3, 0}, {{BS, false}}, "acdef", 2, 0, 2},
      {"other codes do nothing", {3, 0, 3, 0}, {{13, false}, {27, false}, {233, false}, {328, false}},
       "abcdef", 3, 0, 3},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    EditState s{"abcdef", c.start, -30};
    for (const auto& [code, shift] : c.keys) keys::apply_key(s, code, shift, 128);
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.caret.CURSOR_LOCATION, c.cl);
    EXPECT_EQ(s.caret.NUMBER_SELECTED, c.ns);
    EXPECT_EQ(s.caret.FIRST_SELECTED, c.fs);
  }
  // Home, with or without Shift, brings the text back to its start.
  for (const bool shift : {false, true}) {
    EditState s{"abcdef", kEnd, -30};
    keys::apply_key(s, keys::kHome, shift, 128);
    EXPECT_EQ(s.slider_pos, 0);
  }
  // An empty text: Backspace and Delete do nothing, typing appends.
  EditState empty{"", kStart, 0};
  for (const std::int32_t code : {BS, D, std::int32_t{'a'}}) keys::apply_key(empty, code, false, 128);
  EXPECT_EQ(empty.text, "a");
  EXPECT_EQ(empty.caret.CURSOR_LOCATION, 2);
}

TEST(EditKeys, TypingAndPastingStopBelowMaxstr) {
  EditState s{std::string(125, 'a'), {126, 0, 126, 0}, 0};
  for (const char ch : std::string("xyz")) keys::apply_key(s, ch, false, 128);
  EXPECT_EQ(s.text.size(), 127u);  // MAXSTR - 1
  EXPECT_EQ(s.text.substr(125), "xy");
  // A paste is refused whole when it and the whole text reach MAXSTR, selection or not.
  EditState p{std::string(126, 'a'), {127, 0, 127, 0}, 0};
  keys::apply_paste(p, std::string("xy\0", 3), 128);
  EXPECT_EQ(p.text.size(), 126u);
  p.caret = {127, 126, 1, 0};
  keys::apply_paste(p, "xy", 128);
  EXPECT_EQ(p.text.size(), 126u);
  keys::apply_paste(p, "x", 128);
  EXPECT_EQ(p.text, "x");
}

TEST(EditKeys, PasteInsertsTheTextBeforeItsZeroByteUnfiltered) {
  EditState s{"abcdef", {3, 0, 3, 0}, 0};
  keys::apply_paste(s, std::string("1\r\n\xE9\0junk", 9), 128);
  EXPECT_EQ(s.text, "ab1\r\n\xE9" "cdef");
  EXPECT_EQ(s.caret.CURSOR_LOCATION, 7);
  EXPECT_EQ(s.caret.FIRST_SELECTED, 7);
  // Over a selection: replaced, the caret after the pasted text.
  EditState r{"abcdef", {2, 3, 2, 0}, 0};
  keys::apply_paste(r, "XY", 128);
  EXPECT_EQ(r.text, "aXYef");
  EXPECT_EQ(r.caret.CURSOR_LOCATION, 4);
  EXPECT_EQ(r.caret.NUMBER_SELECTED, 0);
  // An empty clipboard deletes a selection and otherwise changes nothing.
  keys::apply_paste(r, "", 128);
  EXPECT_EQ(r.text, "aXYef");
  r.caret = {1, 2, 1, 0};
  keys::apply_paste(r, "", 128);
  EXPECT_EQ(r.text, "Yef");
}

TEST(EditKeys, KeyCodesAddTheTwoBytes) {
  EXPECT_EQ(keys::key_code(""), 0);
  EXPECT_EQ(keys::key_code("a"), 97);
  EXPECT_EQ(keys::key_code("\xFFK"), keys::kLeft);
  EXPECT_EQ(keys::key_code("\xFFS"), keys::kDelete);
  EXPECT_EQ(keys::key_code("\xE9"), 233);  // a Latin-1 byte reads unsigned
}

// GET_CURSOR on a box 200 wide, in the 6-pixel fixture font.
class GetCursorTest : public vantix_test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    CONTROL c;
    c.CTRL_TYPE = CTRL_TXTBOXCUR;
    c.X1 = 20;
    c.X2 = 220;
    c.Y1 = 30;
    c.COLOR = 0xFFFFFFFFu;
    ACTIVE_CTRL.INDX = add(c);
    FONT.FONTINDEX(MYFONT.TXTBOXCUR_INDX);
  }
};

TEST_F(GetCursorTest, ScrollsByQuartersToKeepTheCaretInView) {
  const struct {
    const char* what;
    std::int32_t slider;
    std::size_t chars;
    std::int32_t column, slider_after;
  } cases[] = {
      {"empty text", 0, 0, 2, 0},
      {"inside", 0, 10, 56, 0},
      {"just inside the 16-pixel margin", 0, 31, 182, 0},
      {"past the right margin: a quarter at a time", 0, 32, 138, -50},
      {"far past it: until inside", 0, 60, 156, -200},
      {"left of 2: one quarter back, not past 0", -20, 2, 8, 0},
      {"far left: one quarter only", -150, 2, -92, -100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    B[0].SLIDER_POS = c.slider;
    EXPECT_EQ(GET_CURSOR(std::string(c.chars, 'a')), c.column);
    EXPECT_EQ(B[0].SLIDER_POS, c.slider_after);
  }
}

TEST_F(GetCursorTest, ABoxNarrowerThanThreePixelsStillEnds) {
  B[0].X2 = B[0].X1 + 2;
  B[0].SLIDER_POS = 0;
  const std::int32_t column = GET_CURSOR(std::string(20, 'a'));
  EXPECT_LT(column - 2, 2 - 16);
  EXPECT_LT(B[0].SLIDER_POS, 0);
}

}  // namespace
