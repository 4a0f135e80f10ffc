// Sleeping and the timer, on the headless backend's virtual clock.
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

TEST_F(TimingTest, TimerIsMonotonicAndEachReadCostsAStep) {
  const double t0 = timer();
  const double t1 = timer();
  EXPECT_GT(t1, t0);
  EXPECT_LT(t1 - t0, 0.001);
}

}  // namespace
}  // namespace platform_test
