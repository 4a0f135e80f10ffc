// Slider tracking through the event pump with scripted input: arrows repeating every
// SLIDER_SLEEP, paging up to the pointer, dragging held inside the track, SERVE_SLIDER at every
// step inside the screen lock, degenerate sliders, and SET_SLIDER_POS.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "slider_fixture.hpp"

// The program's hook, replacing the toolkit's empty one for this test program.
void SERVE_SLIDER() {
  if (slider_test::serve_slider_probe) slider_test::serve_slider_probe();
}

namespace slider_test {
namespace {

using platform::headless::Script;

// A horizontal slider 0 to 100 from x 50 to 250 at y 50: L 200, SH 17, LEN 9, TRACK 157.
// Decrement arrow x 50-67, thumb at 67 + SLIDER_POS to 76 + SLIDER_POS, increment 233-250.
class SliderTrackingTest : public SliderTest {
 protected:
  void SetUp() override {
    SliderTest::SetUp();
    slider_ = add_slider(50, 50, 250, 0, 0, 100, 0);
  }

  // Moves to (x, y), presses `button`, holds it `hold` seconds and lets go; returns when the
  // pump reports the slider code.
  void press(int x, int y, double hold, int button = 1) {
    Script s;
    s.move(x, y).press(button).wait(hold).release(button);
    headless_->append(s);
    ASSERT_TRUE(poll_until(POLL_SLIDER));
  }

  std::vector<float> values() const {
    std::vector<float> v;
    for (const HookCall& c : calls_) v.push_back(c.value);
    return v;
  }

  void expect_every_call_inside_the_lock() const {
    for (const HookCall& c : calls_) {
      EXPECT_GE(c.lock_depth, 1);
      EXPECT_EQ(c.indx, slider_);
    }
  }

  std::int32_t slider_ = 0;
};

TEST_F(SliderTrackingTest, ArrowRepeatsEveryHundredMilliseconds) {
  const struct {
    double hold;
    int steps;
  } cases[] = {{0.05, 1}, {0.15, 2}, {0.35, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hold);
    calls_.clear();
    B[slider_].SLIDER_VALUE = 10;
    press(240, 58, c.hold);  // increment arrow
    ASSERT_EQ(static_cast<int>(calls_.size()), c.steps);
    for (int k = 0; k < c.steps; ++k) {
      EXPECT_EQ(calls_[k].value, 11.0f + k);
      EXPECT_NEAR(calls_[k].time - calls_[0].time, 0.1 * k, 0.005);
    }
    expect_every_call_inside_the_lock();
    EXPECT_EQ(B[slider_].SLIDER_CLICK, 2);
    EXPECT_EQ(B[slider_].STATE, STATE_CLICKED);
    EXPECT_EQ(B[slider_].SLIDER_POS, std::lround((10.0 + c.steps) / 100 * 157));
    ASSERT_TRUE(poll_until(POLL_SLIDER_UP));  // the queued release, handled by the pump
    EXPECT_EQ(B[slider_].SLIDER_CLICK, 0);
  }
}

TEST_F(SliderTrackingTest, ArrowAtItsLimitKeepsServing) {
  B[slider_].SLIDER_VALUE = 1;
  press(58, 58, 0.35);  // decrement arrow: 1, then held at 0
  EXPECT_EQ(values(), (std::vector<float>{0, 0, 0, 0}));
  expect_every_call_inside_the_lock();
  EXPECT_EQ(B[slider_].SLIDER_POS, 0);
}

TEST_F(SliderTrackingTest, OnlyTheLeftButtonAloneRepeats) {
  press(240, 58, 0.35, 2);
  EXPECT_EQ(values(), (std::vector<float>{1}));
}

TEST_F(SliderTrackingTest, HookSeesTheSliderAlreadyRedrawn) {
  // The thumb's fill at its new place is on the work page when the hook runs.
  std::vector<std::uint32_t> seen;
  serve_slider_probe = [&] {
    record_hook();
    const std::int32_t right_edge = 50 + 17 + B[slider_].SLIDER_POS + 9;
    seen.push_back(pixel(right_edge, 58));
  };
  B[slider_].SLIDER_VALUE = 50;
  B[slider_].SLIDER_POS = 78;
  press(240, 58, 0.15);
  ASSERT_EQ(seen.size(), 2u);  // POS 80, then 82: each edge was track before that step
  for (const std::uint32_t p : seen) EXPECT_EQ(p, 0xFF716F64u);
}

// Paging: step P = 9 / 166 x 100; after k steps SLIDER_POS = round(k P / 100 x 157).
TEST_F(SliderTrackingTest, PagingStopsOnceTheThumbPassesThePointer) {
  const struct {
    const char* side;
    float start;
    int x;
    int steps;
    std::int32_t pos;
  } cases[] = {
      // toward the maximum: stops when 150 < 67 + POS + 9, i.e. POS 77 after 9 steps
      {"toward max", 0.0f, 150, 9, 77},
      // toward the minimum from 100: stops when 67 + POS < 150, i.e. POS 80 after 9 steps
      {"toward min", 100.0f, 150, 9, 80},
      // the pointer exactly on the thumb's far edge after 8 steps (67 + 68 + 9 = 144), and on
      // its near edge (67 + 89 = 156): not yet past it
      {"toward max, pointer on the edge", 0.0f, 144, 9, 77},
      {"toward min, pointer on the edge", 100.0f, 156, 9, 80},
  };
  const float page = static_cast<float>(9.0 / 166.0 * 100.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    calls_.clear();
    B[slider_].SLIDER_VALUE = c.start;
    B[slider_].SLIDER_POS = std::lround(c.start / 100 * 157);
    press(c.x, 58, 5.0);  // still held long after the paging stopped
    ASSERT_EQ(static_cast<int>(calls_.size()), c.steps);
    EXPECT_EQ(B[slider_].SLIDER_POS, c.pos);
    EXPECT_EQ(B[slider_].STATE, STATE_ENABLED);
    EXPECT_EQ(B[slider_].SLIDER_CLICK, c.start == 0.0f ? 5 : 4);
    const float sign = c.start == 0.0f ? 1.0f : -1.0f;
    EXPECT_NEAR(calls_.back().value, c.start + sign * page * c.steps, 1e-3);
    for (std::size_t k = 1; k < calls_.size(); ++k) {
      EXPECT_NEAR(calls_[k].time - calls_[k - 1].time, 0.1, 0.005);
    }
    expect_every_call_inside_the_lock();
    ASSERT_TRUE(poll_until(POLL_SLIDER_UP));
  }
}

TEST_F(SliderTrackingTest, DraggingIsHeldInsideTheTrack) {
  // Press on the thumb (x 67-76) at x 70, then move along and across the axis.
  Script s;
  s.move(70, 58).press(1);
  s.move(20, 58);   // before the start: held at 0, the reference kept at 70
  s.move(120, 58);  // +50 from the reference: POS 50
  s.move(120, 62);  // across the axis: nothing
  s.move(310, 58);  // far past the end: held at 157, the reference kept at 120
  s.move(230, 58);  // still beyond where the clamping began: held
  s.move(110, 58);  // back past it: 157 - 10
  s.release(1);
  headless_->append(s);
  ASSERT_TRUE(poll_until(POLL_SLIDER));
  // While the pointer stays beyond an end, each pass counts it as moved from the kept
  // reference and makes the clamped step again; what the hook sees, run by run:
  std::vector<std::int32_t> pos;
  std::vector<float> value;
  for (const HookCall& c : calls_) {
    if (!pos.empty() && pos.back() == c.pos) continue;
    pos.push_back(c.pos);
    value.push_back(c.value);
  }
  EXPECT_EQ(pos, (std::vector<std::int32_t>{0, 50, 157, 147}));
  EXPECT_EQ(value, (std::vector<float>{0.0f, static_cast<float>(50.0 / 157.0 * 100.0), 100.0f,
                                       static_cast<float>(147.0 / 157.0 * 100.0)}));
  expect_every_call_inside_the_lock();
  EXPECT_EQ(B[slider_].SLIDER_CLICK, 3);
  EXPECT_EQ(B[slider_].STATE, STATE_CLICKED);
}

TEST_F(SliderTrackingTest, VerticalSliderRisesUpward) {
  // twinslide's, moved to x 300-317: y 80-220, -50 to 100, thumb 51: TRACK 140 - 34 - 51 = 55.
  // The thumb at POS 0 covers y 152-203; the decrement arrow is at the bottom (203-220).
  B[slider_].STATE = STATE_HIDDEN;
  slider_ = add_slider(300, 80, 300, 220, -50, 100, -50, 51);
  Script s;
  s.move(310, 180).press(1).move(310, 170).move(318, 170).release(1);
  headless_->append(s);
  ASSERT_TRUE(poll_until(POLL_SLIDER));
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].pos, 10);
  EXPECT_FLOAT_EQ(calls_[0].value, static_cast<float>(10.0 / 55.0 * 150.0 - 50.0));

  calls_.clear();
  press(310, 85, 0.05);  // the top arrow increments
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_FLOAT_EQ(B[slider_].SLIDER_VALUE, calls_[0].value);
  const float raised = B[slider_].SLIDER_VALUE;
  press(310, 215, 0.05);  // the bottom arrow decrements
  EXPECT_EQ(B[slider_].SLIDER_VALUE, raised - 1.0f);
}

// Sliders without a range or without room for the thumb never divide by zero: values stay
// finite and inside the range, and every interaction ends with the button.
TEST_F(SliderTrackingTest, DegenerateSlidersNeitherDivideNorHang) {
  const struct {
    const char* what;
    std::int32_t x2;      // slider from (50, 100) to (x2, 100): horizontal
    float min, max;
    std::int32_t pos;     // thumb offset before the press
    int x;                // press position; the pointer then moves 6 pixels right
    std::int32_t after;   // thumb offset afterwards
  } cases[] = {
      {"empty range, arrow", 250, 5, 5, 0, 240, 0},
      {"empty range, paging", 250, 5, 5, 0, 150, 0},
      {"empty range, drag", 250, 5, 5, 0, 70, 6},
      {"thumb fills the track, drag", 93, 0, 100, 0, 70, 0},   // TRACK 0
      {"arrows fill the slider, paging", 84, 5, 5, 5, 69, 0},  // L = 2 SH
  };
  B[slider_].STATE = STATE_HIDDEN;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    calls_.clear();
    const std::int32_t i = add_slider(50, 100, c.x2, 100, c.min, c.max, c.max, 9);
    B[i].SLIDER_POS = c.pos;
    Script s;
    s.move(c.x, 108).press(1).move(c.x + 6, 108).wait(0.25).release(1);
    headless_->append(s);
    ASSERT_TRUE(poll_until(POLL_SLIDER));
    ASSERT_TRUE(poll_until(POLL_SLIDER_UP));
    const CONTROL& d = B[i];
    EXPECT_TRUE(std::isfinite(d.SLIDER_VALUE));
    EXPECT_GE(d.SLIDER_VALUE, c.min);
    EXPECT_LE(d.SLIDER_VALUE, c.max);
    EXPECT_EQ(d.SLIDER_POS, c.after);
    for (const HookCall& k : calls_) EXPECT_TRUE(std::isfinite(k.value));
    B[i].STATE = STATE_HIDDEN;
  }
}

TEST_F(SliderTrackingTest, SetSliderPosPlacesTheThumbOnly) {
  const struct {
    float asked;
    std::int32_t pos;
  } cases[] = {{50, 78}, {150, 157}, {-10, 0}, {25, 39}};  // 157 x 50 / 100 = 78.5: even
  B[slider_].SLIDER_VALUE = 3;
  for (const auto& c : cases) {
    SET_SLIDER_POS(slider_, c.asked);
    EXPECT_EQ(B[slider_].SLIDER_POS, c.pos) << c.asked;
    EXPECT_EQ(B[slider_].SLIDER_VALUE, 3.0f);
    EXPECT_EQ(pixel(50 + 17 + c.pos + 4, 58), 0xFFECE9D8u);  // drawn at its new place
  }
  // An arrow then steps from the old value, and the thumb jumps to that value's place.
  press(240, 58, 0.05);
  EXPECT_EQ(B[slider_].SLIDER_VALUE, 4.0f);
  EXPECT_EQ(B[slider_].SLIDER_POS, 6);
}

TEST_F(SliderTrackingTest, SetSliderPosCountsASquareSliderAsVertical) {
  CONTROL c;
  c.CTRL_TYPE = CTRL_SLIDER;
  c.X1 = 200;
  c.X2 = 280;
  c.Y1 = 100;
  c.Y2 = 180;
  c.SLIDER_MAX = 100;
  c.V_SCROLL_LEN = 9;
  const std::int32_t i = add(c);
  SET_SLIDER_POS(i, 50);  // SLEN = 80 - 9 - 34 = 37: 18.5 gives 18
  EXPECT_EQ(B[i].SLIDER_POS, 18);
}

TEST_F(SliderTrackingTest, SetSliderPosRefusesOtherControls) {
  CONTROL button;
  button.CTRL_TYPE = CTRL_CMDBUTTON;
  button.SLIDER_POS = 7;
  const std::int32_t b = add(button);
  B[slider_].SLIDER_POS = 12;
  const std::string illegal = "Set_Slider_Pos: Illegal Ctrl_Indx = ";
  const struct {
    std::int32_t index;
    std::string prompt;
  } cases[] = {{-1, illegal + "-1"},
               {NUM_CTRL_TOTAL, illegal + std::to_string(NUM_CTRL_TOTAL)},
               {b, "Set_Slider_Pos: Ctrl_Indx does not point to slider"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    expect_message_box([&c] { SET_SLIDER_POS(c.index, 30); }, c.prompt, "Error");
  }
  EXPECT_EQ(B[slider_].SLIDER_POS, 12);
  EXPECT_EQ(B[b].SLIDER_POS, 7);
  EXPECT_EQ(B[b].CTRL_TYPE, CTRL_CMDBUTTON);
  EXPECT_EQ(NUM_CTRL_TOTAL, b + 1);
}

}  // namespace
}  // namespace slider_test
