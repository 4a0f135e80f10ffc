// The event queue, the key buffer, held keys and the mouse, fed through the backends' sink.
#include <limits>

#include "platform/gfx/screen.hpp"
#include "platform/input/event.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/mouse.hpp"
#include "platform/input/sink.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::input;

// Feeds the input sink as a backend would and reads the results back through the public calls. One
// sink call can change several things at once: the event queue, the key buffer, the held keys and
// the mouse state. Taking from the queue does not empty the key buffer, so drain and keys each
// collect one of them until it is empty, and tests often check both after the same input. The
// fixture resets the sink before each test, which lets the tests count from zero.
std::vector<EVENT> drain() {
  std::vector<EVENT> out;
  for (EVENT e; poll_event(e);) out.push_back(e);
  return out;
}

// An empty string from read_key means that no key is waiting, which ends the loop. Unlike
// wait_key, it does not wait.
std::vector<std::string> keys() {
  std::vector<std::string> out;
  for (std::string k; !(k = read_key()).empty();) out.push_back(k);
  return out;
}

class InputTest : public PlatformTest {};

TEST_F(InputTest, FullQueueDropsItsOldest) {
  // The queue holds 127 events, so of 130 the first three (0, 1 and 2) are lost and the oldest one
  // left has Z = 3.
  for (int i = 0; i < 130; ++i) sink::wheel(i);
  EXPECT_EQ(pending_events(), 127);
  const auto events = drain();
  ASSERT_EQ(events.size(), 127u);
  for (int i = 0; i < 127; ++i) {
    EXPECT_EQ(events[i].TYPE, EV_WHEEL);
    EXPECT_EQ(events[i].Z, i + 3);
  }
}

TEST_F(InputTest, FullKeyBufferDropsWholeKeys) {
  // Extended keys between plain ones: dropping the oldest never leaves a stray letter.
  for (int i = 0; i < 10; ++i) {
    // Ten rounds make 20 keys and 15 fit. The five oldest go (a, Up, a, Up, a), so the first one
    // left is an Up, still with both of its bytes.
    sink::key_down(30, "a");
    sink::key_down(scan::Up, "\xFFH");
  }
  EXPECT_EQ(pending_keys(), 15);
  const auto got = keys();
  ASSERT_EQ(got.size(), 15u);
  EXPECT_EQ(got[0], "\xFFH");
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], i % 2 ? "a" : "\xFFH") << i;
  EXPECT_EQ(read_key(), "");
}

TEST_F(InputTest, KeysReachQueueBufferAndHeldState) {
  // Ctrl carries no text, so it gives an event and a held state but nothing in the key buffer.
  sink::key_down(scan::Ctrl, "");
  sink::key_down(47, "\x16", true);  // a repeat still types
  sink::key_up(47);
  EXPECT_TRUE(key_held(scan::Ctrl));
  EXPECT_FALSE(key_held(47));
  // Scan codes outside the table read as not held.
  EXPECT_FALSE(key_held(128));
  EXPECT_FALSE(key_held(-1));
  const auto events = drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].TYPE, EV_KEY_PRESSED);
  EXPECT_EQ(events[0].SCANCODE, scan::Ctrl);
  EXPECT_EQ(events[1].TYPE, EV_KEY_REPEATED);
  EXPECT_EQ(events[1].ASCII, 0x16);
  EXPECT_EQ(events[2].TYPE, EV_KEY_RELEASED);
  EXPECT_EQ(keys(), std::vector<std::string>{"\x16"});
  // Ctrl was never released here. Losing the focus has to let it go, since its release may then go
  // to another window.
  sink::focus(false);
  EXPECT_FALSE(key_held(scan::Ctrl));
  EXPECT_EQ(drain().back().TYPE, EV_FOCUS_LOST);
}

TEST_F(InputTest, CloseBoxIsAnEventAndAKey) {
  sink::close_box();
  const auto events = drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].TYPE, EV_CLOSE_BOX);
  EXPECT_EQ(keys(), std::vector<std::string>{"\xFFk"});
}

TEST_F(InputTest, WaitKeyGivesByteOr255PlusLetter) {
  sink::text("a\xFF");  // a lone 255 byte at the end is a key of its own
  // This key comes in a call of its own, so its first byte must not be joined to the lone 255
  // waiting before it.
  sink::key_down(scan::Home, "\xFFG");
  EXPECT_EQ(wait_key(), 'a');
  EXPECT_EQ(wait_key(), 255);
  EXPECT_EQ(wait_key(), 255 + 'G');  // 326, as the line editor sums it
}

TEST_F(InputTest, ButtonsAndDoubleClicks) {
  open_screen(20, 20);
  sink::mouse_move(5, 6);
  sink::button(kButtonLeft, true);
  sink::button(kButtonRight, true);
  MouseState m;
  ASSERT_TRUE(mouse_get(m));
  EXPECT_EQ(m.x, 5);
  EXPECT_EQ(m.y, 6);
  // Each button has its own bit, and left and right together make 3.
  EXPECT_EQ(m.buttons, 3);
  sink::button(kButtonLeft, false);
  sink::button(kButtonRight, false);
  sink::button(kButtonLeft, true, true);
  sink::button(kButtonLeft, false);
  sink::wheel(2);
  sink::wheel(-5);
  EXPECT_EQ(mouse_state().wheel, -3);  // a running position
  const auto events = drain();
  // The nine are the move, two presses, two releases, the double click, its release and two wheel
  // steps. The second press of left arrives as a double click in place of a plain press.
  ASSERT_EQ(events.size(), 9u);
  EXPECT_EQ(events[0].TYPE, EV_MOUSE_MOVED);
  EXPECT_EQ(events[0].X, 5);
  EXPECT_EQ(events[0].DX, 5);
  EXPECT_EQ(events[2].BUTTON, kButtonRight);
  EXPECT_EQ(events[5].TYPE, EV_DOUBLE_CLICK);
  EXPECT_EQ(events[6].TYPE, EV_BUTTON_RELEASED);
  EXPECT_EQ(events[8].Z, -5);
}

// Positions and movements at the ends of the 32-bit range: the position is held far outside
// any window, the wheel's position stops at its limit, and nothing wraps.
TEST_F(InputTest, ExtremePositionsAndWheelStepsStayInRange) {
  open_screen(20, 20);
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  constexpr int kFar = 1 << 20;
  // Positions are held within 1 << 20 either way, and movements are taken between held positions.
  // Going from one end to the other is therefore -2 * kFar, which fits an int where kMin - kMax
  // would not.
  sink::mouse_move(kMax, kMin, false);
  sink::mouse_move(kMin, kMax, false);
  sink::mouse_move(3, 4);
  for (int i = 0; i < 3; ++i) sink::wheel(kMax);
  EXPECT_EQ(mouse_state().wheel, kMax);
  // The first step takes the wheel from kMax to -1; the second would pass kMin, so it stops there
  // and the rest change nothing.
  for (int i = 0; i < 5; ++i) sink::wheel(kMin);
  EXPECT_EQ(mouse_state().wheel, kMin);
  const auto events = drain();
  ASSERT_EQ(events.size(), 11u);
  EXPECT_EQ(events[0].X, kFar);
  EXPECT_EQ(events[0].Y, -kFar);
  EXPECT_EQ(events[1].X, -kFar);
  EXPECT_EQ(events[1].DX, -2 * kFar);
  EXPECT_EQ(events[1].DY, 2 * kFar);
  EXPECT_EQ(events[2].DX, 3 + kFar);
  EXPECT_EQ(events[3].Z, kMax);  // each step as it came
  EXPECT_EQ(events[10].Z, kMin);
}

TEST_F(InputTest, MouseReadsMinusOneOutsideOrWithoutWindow) {
  MouseState m;
  EXPECT_FALSE(mouse_get(m));  // no window
  // A failed read still writes to m, setting its fields to -1, so old values do not stay behind.
  EXPECT_EQ(m.x, -1);
  EXPECT_EQ(m.buttons, -1);
  open_screen(20, 20);
  sink::mouse_move(3, 4);
  EXPECT_TRUE(mouse_get(m));
  sink::mouse_move(25, 4, false);
  EXPECT_FALSE(mouse_get(m));
  EXPECT_EQ(m.x, -1);
  EXPECT_EQ(m.y, -1);
  EXPECT_EQ(m.wheel, -1);
  EXPECT_EQ(m.buttons, -1);
  // Entering is enough to make the mouse readable again, without a new move.
  sink::mouse_enter();
  EXPECT_TRUE(mouse_get(m));
  sink::mouse_leave();
  EXPECT_FALSE(mouse_get(m));
}

}  // namespace
}  // namespace platform_test
