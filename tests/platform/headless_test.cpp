// The headless backend: scripts, their text form, and the virtual clock.
#include "platform/input/event.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/mouse.hpp"
#include "platform/input/timing.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::input;
using platform::headless::Script;
using platform::headless::Step;
using Kind = Step::Kind;

// Drives the headless backend with scripted input and checks what reaches the program, and when. A
// Script is a list of steps, each with a delay after the one before; it is built by chained calls
// or parsed from text. Once installed, its steps come due on a virtual clock, which the tests move
// with advance or by reading the input functions in a loop. The results are then read through the
// same event, key and mouse calls a program would use.
class HeadlessTest : public PlatformTest {
 protected:
  // SetUp has already installed a backend without a script. This one takes its place, so headless_
  // must point to it, or advance would not reach the backend that holds the script. The sink is
  // reset so that input starts from nothing.
  void install(const Script& script) {
    headless_ = &platform::headless::install(script);
    sink::reset();
  }
};

TEST_F(HeadlessTest, ScriptReachesQueueAndLiveStateInOrderOnTime) {
  // Steps come 0.02 s apart: move 0.02, press 0.04, key down 0.06, key up 0.08, release 0.10,
  // then the move after the wait at 0.60.
  install(Script().move(10, 12).press().key(scan::Enter).release().wait(0.5).move(3, 4));
  open_screen(40, 30);

  // The clock stands at 0.039, between the move at 0.02 and the press at 0.04. The next advance
  // brings it to 0.041, just past the press.
  headless_->advance(0.039);
  EXPECT_EQ(mouse_state().x, 10);
  EXPECT_EQ(mouse_state().buttons, 0);
  headless_->advance(0.002);
  EXPECT_EQ(mouse_state().buttons, 1);
  headless_->advance(0.02);  // 0.061: Enter is down
  EXPECT_TRUE(key_held(scan::Enter));
  EXPECT_EQ(pending_keys(), 1);
  headless_->advance(0.02);
  EXPECT_FALSE(key_held(scan::Enter));

  struct Seen {
    double at;
    EVENT event;
  };
  std::vector<Seen> seen;
  // Nothing here calls advance: reading the timer and polling are what move the clock on. If they
  // did not, this loop would never end.
  while (timer() < 0.7) {
    for (EVENT e; poll_event(e);) seen.push_back({timer(), e});
  }
  const struct {
    int type, word;
    double due;
  } want[] = {{EV_MOUSE_MOVED, 10, 0.02}, {EV_BUTTON_PRESSED, 1, 0.04},
              {EV_KEY_PRESSED, scan::Enter, 0.06}, {EV_KEY_RELEASED, scan::Enter, 0.08},
              {EV_BUTTON_RELEASED, 1, 0.10}, {EV_MOUSE_MOVED, 3, 0.60}};
  ASSERT_EQ(seen.size(), std::size(want));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].event.TYPE, want[i].type) << i;
    EXPECT_EQ(seen[i].event.WORDS[0], want[i].word) << i;
  }
  // The last move was taken by a read right after it came due.
  EXPECT_NEAR(seen.back().at, 0.60, 0.001);
  // The key buffer is separate from the event queue, so the typed character is still there after
  // all events were taken.
  EXPECT_EQ(read_key(), "\r");
}

TEST_F(HeadlessTest, ScriptBuilderFillsInWhatKeysType) {
  // Three keys and two typed characters give ten steps, a down and an up for each. The text sits
  // on the down step, and Shift has none. For "H!" the builder finds the scan codes 35 and 2 but
  // adds no Shift steps.
  const Script s = Script().key(scan::Up).key(scan::Enter).key(scan::LeftShift).type("H!");
  const struct {
    Kind kind;
    int a;
    const char* chars;
  } want[] = {{Kind::KeyDown, scan::Up, "\xFFH"}, {Kind::KeyUp, scan::Up, ""},
              {Kind::KeyDown, scan::Enter, "\r"}, {Kind::KeyUp, scan::Enter, ""},
              {Kind::KeyDown, scan::LeftShift, ""}, {Kind::KeyUp, scan::LeftShift, ""},
              {Kind::KeyDown, 35, "H"},           {Kind::KeyUp, 35, ""},
              {Kind::KeyDown, 2, "!"},            {Kind::KeyUp, 2, ""}};
  ASSERT_EQ(s.steps().size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(s.steps()[i].kind, want[i].kind) << i;
    EXPECT_EQ(s.steps()[i].a, want[i].a) << i;
    EXPECT_EQ(s.steps()[i].chars, want[i].chars) << i;
    EXPECT_DOUBLE_EQ(s.steps()[i].delay, 0.02) << i;
  }
}

TEST_F(HeadlessTest, TextFormatReadsEveryStep) {
  Script s;
  std::string error;
  ASSERT_TRUE(Script::parse("# a comment\r\n"
                            "gap 0.1\n"
                            "  move 10 20\n"
                            "click 5 6 2\n"
                            "key 72\n"
                            "keydown 29\n"
                            "key 47 \\x16\n"
                            "keyup 29\n"
                            "\n"
                            "wait 1.5\n"
                            "type a b\\r\n"
                            "text \\e\n"
                            "wheel -3\n"
                            "dclick 1 2\n"
                            "close\n",
                            s, &error))
      << error;
  std::string kinds;
  // Each step is written as the letter at its Kind's index, so this string has to follow the order
  // of the enum; a kind added or moved there must be matched here.
  for (const Step& step : s.steps()) kinds += "MPRDdUTwCLEFGx"[static_cast<int>(step.kind)];
  // Comment, blank and gap lines leave no step. A click becomes move, press and release (MPR), and
  // a dclick becomes five steps (MPRDR).
  EXPECT_EQ(kinds, "MMPRdUddUUxdUdUdUdUTwMPRDRC");
  const auto& st = s.steps();
  EXPECT_EQ(st[0].a, 10);
  EXPECT_EQ(st[0].b, 20);
  // The gap line changes the delay of the steps after it, in place of the usual 0.02.
  EXPECT_DOUBLE_EQ(st[0].delay, 0.1);
  EXPECT_EQ(st[2].a, 2);
  EXPECT_EQ(st[4].chars, "\xFFH");
  EXPECT_EQ(st[7].chars, "\x16");
  EXPECT_DOUBLE_EQ(st[10].delay, 1.5);
  EXPECT_DOUBLE_EQ(st[11].delay, 0.0);  // right when the wait is over
  // "a b\r" is four keys in steps 11 to 18, a down and an up each, so the space goes down at step
  // 13 and the CR at step 17.
  EXPECT_EQ(st[13].chars, " ");
  EXPECT_EQ(st[17].chars, "\r");
  EXPECT_EQ(st[19].chars, "\x1B");
  EXPECT_EQ(st[20].a, -3);

  const char* bad[] = {"move 1",   "key 300",    "jump 1",   "type \\q",
                       "wait -1",  "press left", "wait inf", "wait nan",
                       "gap 1e9",  "wait 1e300", "gap -inf", "wait 99999999999999999999",
                       "wait 86400.5"};
  for (const char* line : bad) {
    Script ignored;
    error.clear();
    EXPECT_FALSE(Script::parse(std::string("move 1 1\n") + line, ignored, &error)) << line;
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  }
}

TEST_F(HeadlessTest, AppendedStepsCountFromNowWhenTheScriptWasSpent) {
  install(Script().key(30));
  open_screen(10, 10);
  // The key is up again at 0.04, so by 5.0 the script is long spent. The appended move is due at
  // 5.02: 0.019 more falls short of it, and another 0.002 passes it. Counted from the last step,
  // it would be overdue at once.
  headless_->advance(5.0);
  EXPECT_TRUE(headless_->script_spent());
  headless_->append(Script().move(1, 1));
  EXPECT_FALSE(headless_->script_spent());
  headless_->advance(0.019);
  EXPECT_EQ(mouse_state().x, 0);
  headless_->advance(0.002);
  EXPECT_EQ(mouse_state().x, 1);
}

TEST_F(HeadlessTest, ClipboardAndWarpStayInProcess) {
  open_screen(10, 10);
  EXPECT_FALSE(headless_->clipboard_get().has_value());
  headless_->clipboard_set("abc");
  EXPECT_EQ(headless_->clipboard_get().value_or(""), "abc");
  mouse_set(4, 5);
  EXPECT_EQ(mouse_state().x, 4);
  EXPECT_EQ(mouse_state().y, 5);
}

}  // namespace
}  // namespace platform_test
