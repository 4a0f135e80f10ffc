// Running a command line through the shell.
#include <fstream>

#include "platform/base/process.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::base;

// Runs small shell commands and checks that run_command returns their exit status once their
// output is complete.
class ProcessTest : public PlatformTest {};

TEST_F(ProcessTest, RunCommandWaitsAndGivesTheStatus) {
  const auto dir = scratch();
  EXPECT_EQ(run_command("exit 7"), 7);
  EXPECT_EQ(run_command("echo one > '" + (dir / "o.txt").string() + "'"), 0);
  std::ifstream in(dir / "o.txt");
  std::string word;
  in >> word;
  EXPECT_EQ(word, "one");
  // The shell itself gives 127 for a command it cannot find; its message is thrown away.
  EXPECT_EQ(run_command("no_such_command_here 2>/dev/null"), 127);
}

}  // namespace
}  // namespace platform_test
