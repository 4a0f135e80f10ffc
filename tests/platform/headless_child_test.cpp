// Whole runs of a small program under the headless backend: a script file, the snapshot, and
// the end of a run whose script is spent.
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/base/process.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

struct ChildRun {
  int status = -1;
  std::string out, err;
};

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class HeadlessChildTest : public PlatformTest {
 protected:
  // Runs the child with `script` as its VANTIX_SCRIPT file (or with VANTIX_SCRIPT naming
  // `script_file` instead), and `env` before the other settings.
  ChildRun run(const std::string& script, const std::string& args = "",
               const std::string& script_file = "script.txt", const std::string& env = "") {
    dir_ = scratch();
    std::ofstream(dir_ / "script.txt") << script;
    const std::string d = dir_.string();
    const std::string line = "cd '" + d + "' && " + env + " VANTIX_VIDEO=headless VANTIX_DESKTOP=800x600 " +
                             "VANTIX_SCRIPT='" + script_file + "' VANTIX_SNAPSHOT=shot.bmp '" +
                             kHeadlessChild + "' " + args + " >out.txt 2>err.txt";
    ChildRun r;
    r.status = platform::base::run_command(line);
    r.out = slurp(dir_ / "out.txt");
    r.err = slurp(dir_ / "err.txt");
    return r;
  }
  std::filesystem::path dir_;
};

TEST_F(HeadlessChildTest, ScriptFileDrivesTheProgramToItsEnd) {
  const ChildRun r = run("move 5 6\nwait 0.3\nclick 7 8\nkey 28\nclose\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Each line: time, type, four words.
  std::istringstream lines(r.out);
  std::vector<std::pair<double, int>> events;
  double t;
  int type, w0, w1, w2, w3;
  while (lines >> t >> type >> w0 >> w1 >> w2 >> w3) events.push_back({t, type});
  const int want[] = {4, 4, 5, 6, 1, 2, 13};
  ASSERT_EQ(events.size(), std::size(want)) << r.out;
  for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].second, want[i]) << i;
  EXPECT_GE(events[1].first, 0.32);  // the second move waited for the wait
  // The snapshot is page 0 as the program left it.
  const std::string bmp = slurp(dir_ / "shot.bmp");
  ASSERT_EQ(bmp.size(), 54u + 40 * 3 * 30);
  EXPECT_EQ(static_cast<unsigned char>(bmp[54]), 0xFF);  // bottom-left pixel: white
  EXPECT_EQ(static_cast<unsigned char>(bmp[57]), 0x30);  // then the fill, B first
}

TEST_F(HeadlessChildTest, SpentScriptEndsTheRunWithCode3) {
  const ChildRun r = run("move 5 6\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("input script ended"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "shot.bmp"));
}

TEST_F(HeadlessChildTest, WaitingForAKeyCannotHang) {
  const ChildRun r = run("", "wait-key");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "");
}

TEST_F(HeadlessChildTest, BadScriptFileIsRefusedWithItsLine) {
  const ChildRun r = run("move 1 2\njump\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script.txt: line 2: unknown step \"jump\""), std::string::npos) << r.err;
  // A wait that would outlast any run.
  const ChildRun inf = run("move 1 2\n\nwait inf\nclose\n");
  EXPECT_EQ(inf.status, 2);
  EXPECT_NE(inf.err.find("script.txt: line 3: wait needs seconds"), std::string::npos) << inf.err;
  // A folder is no script: it reads as nothing.
  const ChildRun folder = run("", "", ".");
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.err.find("cannot read \".\""), std::string::npos) << folder.err;
}

// The largest window there is, with less memory left than its pages need: the first page or
// only the second cannot be had. It is the failure to open a window, not an abort.
TEST_F(HeadlessChildTest, AWindowWithoutMemoryForItsPagesIsAFailure) {
  // A sanitizer's allocator gives up rather than returning nothing, unless told otherwise.
  const std::string env = "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:allocator_may_return_null=1\"";
  const struct {
    int pages, mib;
    bool opens;
  } cases[] = {{1, 512, false}, {2, 1536, false}, {1, 1536, true}};
  for (const auto& c : cases) {
    const std::string args =
        "window 16384 16384 " + std::to_string(c.pages) + " " + std::to_string(c.mib);
    SCOPED_TRACE(args);
    const ChildRun r = run("", args, "script.txt", env);
    if (c.opens) {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, "opened\n");
      continue;
    }
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string report = "Runtime error: window open failed (no memory for a 16384 x 16384 window with " +
                               std::to_string(c.pages) + " pages) at ";
    EXPECT_EQ(r.err.rfind(report, 0), 0u) << r.err;
  }
}

}  // namespace
}  // namespace platform_test
