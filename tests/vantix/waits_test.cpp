// The toolkit's waits for the user sleep between looks at the input: while nothing happens they
// read the mouse, the keys and the timer a few times, where a poll would read them at every
// step of the virtual clock. And a selection held still is not drawn again and again.
#include <functional>
#include <string>
#include <vector>

#include "VANTIX/VANTIX.hpp"
#include "menu_fixture.hpp"
#include "platform/desk/chooser.hpp"
#include "platform/input/keys.hpp"

namespace menu_test {
namespace {

namespace scan = platform::input::scan;

class WaitsTest : public MenuTest {
 protected:
  void SetUp() override {
    idle_limit_ = 30.0;
    MenuTest::SetUp();
    file_ = make_menu({{"File", {{"Open"}, {"Save"}}}});
    caret_ = caret_box(30, false);
    select_ = caret_box(70, true);
    CONTROL t;
    t.CTRL_TYPE = CTRL_TXTBOX;
    t.X1 = 100;
    t.X2 = 200;
    t.Y1 = 110;
    t.Y2 = 130;
    t.LABEL = "Name";
    t.LABEL_LEN = -1;
    text_ = add(t);
    list_ = make_list(100, 150, 200, {"one", "two"}, 0);
    CONTROL z;
    z.CTRL_TYPE = CTRL_MOUSE_POPUP;
    z.LABEL = "Zone";
    z.X1 = 230;
    z.X2 = 310;
    z.Y1 = 150;
    z.Y2 = 230;
    const std::int32_t zone = add(z);
    set_items(zone, {{"Item 1"}, {"Item 2"}});
    ENABLE_CONTROLS();
    reset_state();
  }

  // A text box with caret (100, y)-(300, y + 22); a press selects all, or places the caret.
  static std::int32_t caret_box(int y, bool place_caret) {
    CONTROL c;
    c.CTRL_TYPE = CTRL_TXTBOXCUR;
    c.X1 = 100;
    c.X2 = 300;
    c.Y1 = y;
    c.COLOR = 0xFFFFFFFFu;
    c.TXTSTR = "abcdefghij";
    c.LABEL = "box" + std::to_string(y);
    c.SUB_MENU_STATE[3] = place_caret ? 1 : 0;
    return add(c);
  }

  // Counts the input reads from 0.2 s to 0.9 s after now, while `act` runs.
  long reads_while(const std::function<void()>& act) {
    const double t0 = backend_->now();
    backend_->count_from = t0 + 0.2;
    backend_->count_to = t0 + 0.9;
    backend_->reads = 0;
    act();
    backend_->count_to = 0.0;
    return backend_->reads;
  }

  std::int32_t file_ = 0, caret_ = 0, select_ = 0, text_ = 0, list_ = 0;
};

// Pressed and held for a second at (x, y), let go, then `end`.
Script held(int x, int y, int button, const std::function<void(Script&)>& end) {
  Script s;
  s.move(x, y).press(button).wait(1.0).release(button);
  end(s);
  return s;
}

TEST_F(WaitsTest, WaitsReadTheInputOnlyWhenItArrives) {
  const auto enter = [](Script& s) { s.key(scan::Enter); };
  const auto elsewhere = [](Script& s) { s.click(10, 230); };
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"the caret blinking",
       [&] { run_program(Script().click(200, 40).wait(1.0).key(scan::Enter)); }},
      {"a button held on a text box with caret",
       [&] { run_program(held(200, 40, 1, enter)); }},
      {"a button held on a menu title", [&] { run_program(held(20, 10, 1, elsewhere)); }},
      {"a button held on a text box", [&] { run_program(held(150, 120, 1, enter)); }},
      {"a button held on a list box", [&] { run_program(held(150, 160, 1, elsewhere)); }},
      {"the right button held on a context zone",
       [&] { run_program(held(270, 190, 2, elsewhere)); }},
      {"a hint box up",
       [&] {
         script(Script().wait(1.0).key(30));
         HINT("tip", 20, 100);
       }},
      {"the file chooser open",
       [&] {
         script(Script().wait(1.0).key(scan::Esc));
         platform::desk::run_chooser({});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A poll with no sleep reads some 35,000 times in these 0.7 s of virtual time, one with a
    // 10 ms sleep 140 times.
    EXPECT_LT(reads_while(c.act), 60);
    CLEAR_ALL();
    reset_state();
  }
  EXPECT_EQ(B[text_].CHECKSTATE, 1);  // each wait still ended where it should
  EXPECT_EQ(B[caret_].CHECKSTATE, 1);
}

// A selection held still is drawn once: the drag loop's passes go on, the drawing does not.
TEST_F(WaitsTest, ASelectionHeldStillIsNotDrawnAgain) {
  std::vector<double> frames;
  std::uint64_t last = backend_->frames();
  backend_->on_sleep = [&] {
    if (backend_->frames() != last) frames.push_back(backend_->now());
    last = backend_->frames();
  };
  const double t0 = backend_->now();
  run_program(Script().move(130, 80).press().wait(0.5).move(142, 80).wait(0.5).release().type(
      "Z").key(scan::Enter));
  backend_->on_sleep = nullptr;
  int while_held = 0;
  for (const double t : frames) while_held += t > t0 + 0.1 && t < t0 + 1.0 ? 1 : 0;
  EXPECT_LE(while_held, 2);  // at the move; the caret's blinks begin after the release
  // Pressed before character 6, let go before character 8: "fg" replaced.
  EXPECT_EQ(B[select_].TXTSTR, "abcdeZhij");
}

}  // namespace
}  // namespace menu_test
