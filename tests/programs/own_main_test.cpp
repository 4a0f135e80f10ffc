// A program that writes its own main: the report says that the toolkit was not started and how
// a program starts it, not merely that an index was out of range.
#include <gtest/gtest.h>

#include "program_run.hpp"
#include "program_test_paths.hpp"

namespace programs_test {
namespace {

TEST(OwnMain, ReportsThatTheToolkitWasNotStartedAndHowToStartIt) {
  const ProgramRun run = run_program(kOwnMainProgram, "");
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_EQ(run.err.rfind("Runtime error: toolkit not started (", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("does not define main"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("int vantix::program_main()"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("index out of range"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace programs_test
