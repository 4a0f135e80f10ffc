// The SDL backend's translation of window events, fed with hand-built SDL events.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/backend_sdl/event_translate.hpp"
#include "platform/latin1.hpp"
#include "platform/backend_sdl/scan_codes.hpp"

namespace platform::sdl {
namespace {

// Bytes 32 to 126 stay as they are and the rest become \xNN, so control bytes and Latin-1
// characters can be read in a failure message. The bytes FF 48 come out as the five characters
// \xFFH.
std::string shown(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    // Where char is signed, 0xE9 is negative and would print as FFFFFFE9. The cast keeps it at
    // 233, which gives two hex digits.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127) {
      out.push_back(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    }
  }
  return out;
}

// Writes every call down as one line.
class Recorder final : public InputTarget {
 public:
  // Grows with each call the translator makes. Only Fixture::feed clears it, so a test that calls
  // translate() itself adds to what the last feed left.
  std::vector<std::string> calls;
  // The characters go through shown(), so an expected line in a test holds the escaped text, with
  // quotes that make an empty string visible: "down 30 ''".
  void key_down(int scancode, std::string_view chars, bool repeat) override {
    add((repeat ? "repeat " : "down ") + std::to_string(scancode) + " '" + shown(chars) + "'");
  }
  void key_up(int scancode) override { add("up " + std::to_string(scancode)); }
  void text(std::string_view latin1) override { add("text '" + shown(latin1) + "'"); }
  void mouse_move(int x, int y, bool inside) override {
    add("move " + std::to_string(x) + " " + std::to_string(y) + (inside ? "" : " outside"));
  }
  void button(int button, bool down, bool double_click) override {
    // The double-click flag is looked at first, so such a press reads "double 1" in place of
    // "press 1", whatever `down` says.
    add(std::string(double_click ? "double " : down ? "press " : "release ") +
        std::to_string(button));
  }
  void wheel(int delta) override { add("wheel " + std::to_string(delta)); }
  void wheel_horizontal(int delta) override { add("hwheel " + std::to_string(delta)); }
  void mouse_enter() override { add("enter"); }
  void mouse_leave() override { add("leave"); }
  void focus(bool gained) override { add(gained ? "focus" : "blur"); }
  void close_box() override { add("close"); }

 private:
  void add(std::string line) { calls.push_back(std::move(line)); }
};

// The pressed or released state follows from the type, so the two can't disagree. `repeat` is
// nonzero for a press that the keyboard's auto-repeat made.
SDL_Event key_event(Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE, int repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  e.key.repeat = static_cast<Uint8>(repeat);
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event text_event(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the field holds and fills the rest of that range with zeros.
  // Longer text would be cut, so the tests keep theirs short.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

SDL_Event motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// `clicks` is SDL's running count of quick clicks in one place: 1 for a single click, 2 for the
// second of a pair. The translator tells double clicks by it.
SDL_Event button_event(Uint32 type, Uint8 button, int x, int y, int clicks = 1) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.clicks = static_cast<Uint8>(clicks);
  return e;
}

SDL_Event window_event(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

// A new translator and recorder for each test, with a window of 100 x 50: x from 0 to 99 and y
// from 0 to 49 are inside. The translator keeps its state from one feed to the next within a test,
// such as the last pointer position.
struct Fixture : ::testing::Test {
  EventTranslator translator;
  Recorder out;
  Fixture() { translator.set_window_size(100, 50); }
  // Hands the events over in order and returns only the calls that these events caused. What
  // translate() returns is dropped here; WindowEvents checks it separately.
  std::vector<std::string> feed(std::initializer_list<SDL_Event> events) {
    out.calls.clear();
    for (const SDL_Event& e : events) translator.translate(e, out);
    return out.calls;
  }
};
using SdlTranslate = Fixture;
using Strings = std::vector<std::string>;

// Several keys share a code: both Enter keys give 28, both Ctrl keys 29, and keypad 8 gives 72 as
// the up arrow does. The two Shift keys stay apart, 42 and 54. A key without a code gives 0.
TEST(SdlScanCodes, MapToSet1) {
  const struct { SDL_Scancode sdl; int set1; } cases[] = {
      {SDL_SCANCODE_UP, 72},        {SDL_SCANCODE_DOWN, 80},      {SDL_SCANCODE_LEFT, 75},
      {SDL_SCANCODE_RIGHT, 77},     {SDL_SCANCODE_HOME, 71},      {SDL_SCANCODE_END, 79},
      {SDL_SCANCODE_PAGEUP, 73},    {SDL_SCANCODE_PAGEDOWN, 81},  {SDL_SCANCODE_INSERT, 82},
      {SDL_SCANCODE_DELETE, 83},    {SDL_SCANCODE_F1, 59},        {SDL_SCANCODE_F5, 63},
      {SDL_SCANCODE_F10, 68},       {SDL_SCANCODE_F11, 87},       {SDL_SCANCODE_F12, 88},
      {SDL_SCANCODE_ESCAPE, 1},     {SDL_SCANCODE_TAB, 15},       {SDL_SCANCODE_RETURN, 28},
      {SDL_SCANCODE_KP_ENTER, 28},  {SDL_SCANCODE_LCTRL, 29},     {SDL_SCANCODE_RCTRL, 29},
      {SDL_SCANCODE_LSHIFT, 42},    {SDL_SCANCODE_RSHIFT, 54},    {SDL_SCANCODE_LALT, 56},
      {SDL_SCANCODE_SPACE, 57},     {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_1, 2},
      {SDL_SCANCODE_9, 10},         {SDL_SCANCODE_0, 11},         {SDL_SCANCODE_MINUS, 12},
      {SDL_SCANCODE_Q, 16},         {SDL_SCANCODE_P, 25},         {SDL_SCANCODE_T, 20},
      {SDL_SCANCODE_A, 30},         {SDL_SCANCODE_L, 38},         {SDL_SCANCODE_C, 46},
      {SDL_SCANCODE_V, 47},         {SDL_SCANCODE_Z, 44},         {SDL_SCANCODE_M, 50},
      {SDL_SCANCODE_SEMICOLON, 39}, {SDL_SCANCODE_GRAVE, 41},     {SDL_SCANCODE_BACKSLASH, 43},
      {SDL_SCANCODE_SLASH, 53},     {SDL_SCANCODE_KP_MULTIPLY, 55}, {SDL_SCANCODE_CAPSLOCK, 58},
      {SDL_SCANCODE_NUMLOCKCLEAR, 69}, {SDL_SCANCODE_KP_8, 72},   {SDL_SCANCODE_KP_5, 76},
      {SDL_SCANCODE_KP_0, 82},      {SDL_SCANCODE_KP_PERIOD, 83}, {SDL_SCANCODE_KP_MINUS, 74},
      {SDL_SCANCODE_AUDIOPLAY, 0},  {SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(set1_scancode(c.sdl), c.set1) << SDL_GetScancodeName(c.sdl);
  }
}

// Set 1 numbers the letters along the keyboard's rows, while SDL numbers them by the alphabet. Q
// starts its row at 16, so P, nine places on, must be 25; M is the seventh key of its row, 44 + 6
// = 50.
TEST(SdlScanCodes, LettersAreTheSet1Rows) {
  const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  const int first[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; rows[r][i] != 0; ++i) {
      // SDL's letter codes run from A to Z without a gap, so the distance from 'A' finds the code.
      const auto code = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (rows[r][i] - 'A'));
      EXPECT_EQ(set1_scancode(code), first[r] + i) << rows[r][i];
    }
  }
}

// Extended keys give 0xFF and the character whose value is their set-1 code: up is 72, which is
// 'H'. Ctrl with a letter gives its place in the alphabet, V being 22 or 0x16, but not when right
// Alt is down too. Plain letters, and keypad 8 with Num Lock on, give nothing here. "\xFF" "D" is
// written in two parts because D is a hex digit and would otherwise join the escape.
TEST(SdlScanCodes, KeyChars) {
  const struct { SDL_Scancode sdl; Uint16 mod; const char* chars; } cases[] = {
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, "\b"}, {SDL_SCANCODE_TAB, KMOD_LSHIFT, "\t"},
      {SDL_SCANCODE_RETURN, KMOD_NONE, "\r"},    {SDL_SCANCODE_KP_ENTER, KMOD_NUM, "\r"},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, "\x1B"},  {SDL_SCANCODE_UP, KMOD_NONE, "\xFFH"},
      {SDL_SCANCODE_DOWN, KMOD_NONE, "\xFFP"},   {SDL_SCANCODE_LEFT, KMOD_LSHIFT, "\xFFK"},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, "\xFFM"},  {SDL_SCANCODE_INSERT, KMOD_NONE, "\xFFR"},
      {SDL_SCANCODE_DELETE, KMOD_NONE, "\xFFS"}, {SDL_SCANCODE_HOME, KMOD_NONE, "\xFFG"},
      {SDL_SCANCODE_END, KMOD_NONE, "\xFFO"},    {SDL_SCANCODE_PAGEUP, KMOD_NONE, "\xFFI"},
      {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, "\xFFQ"}, {SDL_SCANCODE_F1, KMOD_NONE, "\xFF;"},
      {SDL_SCANCODE_F10, KMOD_NONE, "\xFF" "D"}, {SDL_SCANCODE_F12, KMOD_NONE, "\xFFX"},
      {SDL_SCANCODE_KP_8, KMOD_NONE, "\xFFH"},   {SDL_SCANCODE_KP_PERIOD, KMOD_NONE, "\xFFS"},
      {SDL_SCANCODE_KP_8, KMOD_NUM, ""},         {SDL_SCANCODE_KP_5, KMOD_NONE, ""},
      {SDL_SCANCODE_A, KMOD_NONE, ""},           {SDL_SCANCODE_A, KMOD_LSHIFT, ""},
      {SDL_SCANCODE_V, KMOD_LCTRL, "\x16"},      {SDL_SCANCODE_C, KMOD_RCTRL, "\x03"},
      {SDL_SCANCODE_V, KMOD_LCTRL | KMOD_RALT, ""}, {SDL_SCANCODE_1, KMOD_LCTRL, ""},
      {SDL_SCANCODE_LCTRL, KMOD_LCTRL, ""},      {SDL_SCANCODE_SPACE, KMOD_NONE, ""},
  };
  for (const auto& c : cases) {
    // Only the scancode and the modifiers are filled in, so the expected characters have to follow
    // from these two.
    SDL_Keysym key{};
    key.scancode = c.sdl;
    key.mod = c.mod;
    EXPECT_EQ(shown(key_chars(key)), shown(c.chars)) << SDL_GetScancodeName(c.sdl);
  }
}

// The same key must give its set-1 code on press, repeat and release, and its characters on the
// first two only.
TEST_F(SdlTranslate, KeysPressRepeatAndRelease) {
  EXPECT_EQ(feed({key_event(SDL_KEYDOWN, SDL_SCANCODE_UP),
                  key_event(SDL_KEYDOWN, SDL_SCANCODE_UP, KMOD_NONE, 1),
                  key_event(SDL_KEYUP, SDL_SCANCODE_UP)}),
            (Strings{"down 72 '\\xFFH'", "repeat 72 '\\xFFH'", "up 72"}));
  // A printable key types through text input, not through its key press.
  EXPECT_EQ(feed({key_event(SDL_KEYDOWN, SDL_SCANCODE_A), text_event("a"),
                  key_event(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_NONE, 1), text_event("a"),
                  key_event(SDL_KEYUP, SDL_SCANCODE_A)}),
            (Strings{"down 30 ''", "text 'a'", "repeat 30 ''", "text 'a'", "up 30"}));
  // Return and Backspace carry their character in the press itself, with no text event. The
  // Backspace repeat comes without a first press and is still passed on as a repeat.
  EXPECT_EQ(feed({key_event(SDL_KEYDOWN, SDL_SCANCODE_RETURN),
                  key_event(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1)}),
            (Strings{"down 28 '\\x0D'", "repeat 14 '\\x08'"}));
  // A key with no set-1 code is neither held nor queued.
  EXPECT_TRUE(feed({key_event(SDL_KEYDOWN, SDL_SCANCODE_AUDIOPLAY),
                    key_event(SDL_KEYUP, SDL_SCANCODE_AUDIOPLAY)}).empty());
}

TEST(SdlLatin1, TextInputBecomesOneBytePerCodePoint) {
  const struct { const char* utf8; const char* latin1; } cases[] = {
      {"abc", "abc"},
      {"\xC3\xA9", "\xE9"},                 // e acute
      {"\xC3\xBF", "\xFF"},                 // y diaeresis, the last Latin-1 character
      {"\xC2\xA0x", "\xA0x"},               // no-break space
      {"a\xE2\x82\xAC" "b", "ab"},          // the euro sign has no Latin-1 byte
      {"\xF0\x9F\x98\x80!", "!"},           // nor has an emoji
      {"\xC0\x80z\xE0\x81\x81", "z"},       // overlong forms are malformed
      {"\xC3", ""},                         // cut short
      {"\xA9q\xC3(", "q("},                 // stray continuation, lead without its tail
  };
  // Characters above 0xFF and malformed bytes are dropped without a substitute, and reading goes
  // on at the next usable byte: in C3 28 the lead byte goes and the '(' stays.
  for (const auto& c : cases) {
    EXPECT_EQ(shown(utf8_to_latin1(c.utf8)), shown(c.latin1)) << shown(c.utf8);
  }
  // Each byte from 1 to 255 must survive the way to UTF-8 and back. Zero is left out.
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(utf8_to_latin1(latin1_to_utf8(all)), all);
  // 0xE9 splits into its top two bits, 3, and its low six, 0x29: C0 + 03 = C3 and 80 + 29 = A9.
  EXPECT_EQ(latin1_to_utf8("\xE9"), "\xC3\xA9");
}

// The second event holds only a euro sign. Nothing is left of it after the conversion, so no text
// call is made at all, not even one with an empty string.
TEST_F(SdlTranslate, TextInput) {
  EXPECT_EQ(feed({text_event("\xC3\xA9t\xC3\xA9"), text_event("\xE2\x82\xAC")}),
            (Strings{"text '\\xE9t\\xE9'"}));
}

// SDL numbers the middle button 2 and the right one 3; the target gets 1, 2 and 4, which can be
// combined as bits. The side buttons map to 0, and the X2 press at the end makes no call. The
// opening motion puts the pointer at 5,6 so that the presses there need no move of their own.
TEST_F(SdlTranslate, ButtonsAreRemapped) {
  EXPECT_EQ(button_from_sdl(SDL_BUTTON_LEFT), 1);
  EXPECT_EQ(button_from_sdl(SDL_BUTTON_RIGHT), 2);
  EXPECT_EQ(button_from_sdl(SDL_BUTTON_MIDDLE), 4);
  EXPECT_EQ(button_from_sdl(SDL_BUTTON_X1), 0);
  EXPECT_EQ(feed({motion(5, 6), button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6),
                  button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 6),
                  button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 6),
                  button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 5, 6),
                  button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2, 5, 6)}),
            (Strings{"move 5 6", "press 2", "release 2", "press 4", "release 4"}));
}

// Counts 2 and 4 are double clicks, 1 and 3 plain presses, so three quick clicks give press,
// double, press. The count matters for presses only: the release with count 2 is an ordinary
// release.
TEST_F(SdlTranslate, EvenClickCountIsADoubleClick) {
  const Uint32 down = SDL_MOUSEBUTTONDOWN, up = SDL_MOUSEBUTTONUP;
  EXPECT_EQ(feed({motion(1, 1), button_event(down, SDL_BUTTON_LEFT, 1, 1, 1),
                  button_event(up, SDL_BUTTON_LEFT, 1, 1, 1),
                  button_event(down, SDL_BUTTON_LEFT, 1, 1, 2),
                  button_event(up, SDL_BUTTON_LEFT, 1, 1, 2),
                  button_event(down, SDL_BUTTON_LEFT, 1, 1, 3),
                  button_event(down, SDL_BUTTON_RIGHT, 1, 1, 4)}),
            (Strings{"move 1 1", "press 1", "release 1", "double 1", "release 1", "press 1",
                     "double 2"}));
}

// The width and height are themselves outside: 99,49 is the last pixel within 100 x 50, while x =
// 100 or y = 50 is past the edge. Positions outside are still reported with their coordinates.
TEST_F(SdlTranslate, PointerInsideAndOutside) {
  EXPECT_EQ(feed({motion(0, 0), motion(99, 49), motion(100, 10), motion(10, 50),
                  motion(-1, 5)}),
            (Strings{"move 0 0", "move 99 49", "move 100 10 outside", "move 10 50 outside",
                     "move -1 5 outside"}));
}

// A press is checked against the last position reported. The first one at 7,8 and the later one at
// 9,8 each differ from it, so a move comes before them; the release at 7,8 needs none.
TEST_F(SdlTranslate, PressWhereNoMoveWasSeenMovesFirst) {
  EXPECT_EQ(feed({button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 7, 8),
                  button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 7, 8),
                  button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 9, 8)}),
            (Strings{"move 7 8", "press 1", "release 1", "move 9 8", "press 1"}));
}

// A flipped wheel has its sign turned back, so 2 becomes -2. Sideways movement arrives through a
// call of its own.
TEST_F(SdlTranslate, Wheel) {
  SDL_Event up{}, flipped{}, sideways{};
  up.type = flipped.type = sideways.type = SDL_MOUSEWHEEL;
  up.wheel.y = 1;
  flipped.wheel.y = 2;
  flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  sideways.wheel.x = -3;
  EXPECT_EQ(feed({up, flipped, sideways}), (Strings{"wheel 1", "wheel -2", "hwheel -3"}));
}

TEST_F(SdlTranslate, WindowEvents) {
  EXPECT_EQ(feed({window_event(SDL_WINDOWEVENT_ENTER), window_event(SDL_WINDOWEVENT_FOCUS_GAINED),
                  window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_LEAVE),
                  window_event(SDL_WINDOWEVENT_CLOSE)}),
            (Strings{"enter", "focus", "blur", "leave", "close"}));
  // These calls bypass feed(), so the recorder still holds the five lines from above. Quit and
  // close make translate() return false and the exposure makes it return true. The last line is
  // still "close" afterwards, so the exposure recorded nothing of its own.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(translator.translate(quit, out));
  EXPECT_FALSE(translator.translate(window_event(SDL_WINDOWEVENT_CLOSE), out));
  EXPECT_TRUE(translator.translate(window_event(SDL_WINDOWEVENT_EXPOSED), out));
  EXPECT_EQ(out.calls.back(), "close");
}

}  // namespace
}  // namespace platform::sdl
