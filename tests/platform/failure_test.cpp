// The runtime failure handler.
#include <gtest/gtest.h>

#include <string>

#include "platform/failure.hpp"

namespace platform_test {
namespace {

// Checks what platform::fail does with the default handler and with replaced ones, including the
// source line it reports. The expected lines are counted back from __LINE__, so nothing may be
// inserted between a fail call and the statement that computes its line.
TEST(Failure, DefaultReportNamesTheLineAndExits) {
  platform::reset_failure_handler();
  const auto fail_here = [] {
    platform::fail(platform::FailureKind::IndexRange, "index 300 of 256");
  };
  const int line = __LINE__ - 2;
  // The exit happens in a child process, so the test run itself goes on.
  EXPECT_EXIT(fail_here(), ::testing::ExitedWithCode(1),
              "Runtime error: index out of range \\(index 300 of 256\\) at .*failure_test.cpp:" +
                  std::to_string(line) + "\n");
}

TEST(Failure, AReplacedHandlerIsCalledAndMayReplaceItself) {
  int calls = 0;
  unsigned line = 0;
  platform::set_failure_handler([&](const platform::Failure& f) {
    ++calls;
    line = f.where.line();
    // Swaps the handler while it is running; the first failure adds 1 and the second 10, giving
    // 11.
    platform::set_failure_handler([&](const platform::Failure&) { calls += 10; });
  });
  platform::fail(platform::FailureKind::FileOp);
  EXPECT_EQ(line, static_cast<unsigned>(__LINE__ - 1));
  platform::fail(platform::FailureKind::FileOp);
  EXPECT_EQ(calls, 11);
  // The installed handler refers to the local calls, so it must be removed before the test
  // returns.
  platform::reset_failure_handler();
}

}  // namespace
}  // namespace platform_test
