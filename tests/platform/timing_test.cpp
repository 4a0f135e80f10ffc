// Sleeping, waiting for input and the timer, on the headless backend's virtual clock.
#include "platform/input/keys.hpp"
#include "platform/input/timing.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::input;
using platform::headless::Script;

class TimingTest : public PlatformTest {
 protected:
  // A fresh backend whose script types "x" at `at` seconds.
  void key_at(double at) {
    headless_ = &platform::headless::install(Script().wait(at).key(45, "x"));
    platform::input::sink::reset();
  }
};

TEST_F(TimingTest, LongSleepEndsWhenAKeyArrives) {
  key_at(0.3);
  const double start = timer();
  sleep_ms(1000);
  EXPECT_NEAR(timer() - start, 0.3, 0.001);
  EXPECT_EQ(read_key(), "x");  // the sleep does not take the key
}

TEST_F(TimingTest, ShortSleepRunsItsFullTime) {
  key_at(0.01);
  const double start = timer();
  sleep_ms(50);
  EXPECT_NEAR(timer() - start, 0.05, 0.001);
  EXPECT_EQ(pending_keys(), 1);
}

TEST_F(TimingTest, SleepMinusOneWaitsForANewKey) {
  headless_ = &platform::headless::install(Script().key(30, "a").wait(2.0).key(48, "b"));
  platform::input::sink::reset();
  headless_->advance(0.1);  // "a" has arrived and waits
  sleep_ms(-1);
  EXPECT_NEAR(timer(), 2.04, 0.001);  // "b" goes down 2 s after "a" came up
  EXPECT_EQ(read_key(), "a");
  EXPECT_EQ(read_key(), "b");
}

// A wait for input sleeps until the first scripted step that delivers input (a wait step
// delivers none) or its deadline, and not at all when input came since the count was taken.
TEST_F(TimingTest, AWaitForInputEndsOnInputThatArrivesOrOnItsDeadline) {
  headless_ = &platform::headless::install(Script().wait(0.25).wait(0.25).move(5, 5));
  platform::input::sink::reset();
  const double start = timer();
  wait_input(inputs_arrived(), start + 2.0);
  EXPECT_NEAR(timer() - start, 0.5, 1e-4);  // not at the first wait step: it brings nothing
  const double later = timer();
  wait_input(inputs_arrived(), later + 0.3);
  EXPECT_NEAR(timer() - later, 0.3, 1e-4);  // nothing more is scripted
  const unsigned long long seen = inputs_arrived();
  platform::input::sink::button(1, true);
  const double now = timer();
  wait_input(seen, now + 1.0);
  EXPECT_NEAR(timer() - now, 0.0, 1e-4);
}

// wait_until looks at the input once at the start and again at each arrival, and sleeps
// through the time between.
TEST_F(TimingTest, WaitUntilLooksOnlyWhenInputArrives) {
  headless_ = &platform::headless::install(
      Script().wait(1.0).move(1, 1).wait(1.0).key(30, "a").wait(1.0).key(48, "b"));
  platform::input::sink::reset();
  const double start = timer();
  int looks = 0;
  std::string key;
  wait_until([&] {
    ++looks;
    key = read_key();
    return !key.empty();
  });
  EXPECT_EQ(key, "a");
  EXPECT_NEAR(timer() - start, 2.0, 1e-3);
  EXPECT_LE(looks, 3);  // the start, the move, the key
  // With a deadline the wait ends there once `done` sees the time is up.
  looks = 0;
  const double from = timer();
  wait_until([&] { return ++looks, timer() - from > 0.5; }, from + 0.5);
  EXPECT_NEAR(timer() - from, 0.5, 1e-3);
  EXPECT_LE(looks, 4);  // the key's release comes in between
}

TEST_F(TimingTest, TimerIsMonotonicAndEachReadCostsAStep) {
  const double t0 = timer();
  const double t1 = timer();
  EXPECT_GT(t1, t0);
  EXPECT_LT(t1 - t0, 0.001);
}

}  // namespace
}  // namespace platform_test
