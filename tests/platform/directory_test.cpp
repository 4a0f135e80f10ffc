// Directory search with an attribute mask, and the current directory.
#include <fstream>

#include "platform/base/directory.hpp"
#include "platform_fixture.hpp"

namespace platform_test {
namespace {

using namespace platform::base;

// Runs whole directory searches and compares the names found, in order, for different patterns and
// masks; a second test changes the current directory and puts it back. A search is started by
// dir_first and continued by dir_next, which takes no arguments, so one search must be read to its
// empty name before another begins.
class DirectoryTest : public PlatformTest {
 protected:
  std::vector<std::string> all(const std::string& pattern, unsigned mask) {
    std::vector<std::string> out;
    for (std::string n = dir_first(pattern, mask); !n.empty(); n = dir_next()) out.push_back(n);
    return out;
  }
};

TEST_F(DirectoryTest, MaskDecidesWhatCounts) {
  const auto dir = scratch();
  for (const char* name : {"b.txt", "a.txt", "a.gy", ".hidden.txt", "x[1].txt"}) {
    std::ofstream(dir / name) << "x";
  }
  std::filesystem::create_directories(dir / "c.txt");
  const std::string d = dir.string() + "/";
  using Names = std::vector<std::string>;
  EXPECT_EQ(all(d + "*.txt", 33), (Names{"a.txt", "b.txt", "x[1].txt"}));  // no folder
  // Adding 16 lets the folder "c.txt" in beside the files.
  EXPECT_EQ(all(d + "*.txt", 33 | 16), (Names{"a.txt", "b.txt", "c.txt", "x[1].txt"}));
  // A mask of 2 adds the dotted name without dropping the plain files; it comes first because '.'
  // sorts before letters.
  EXPECT_EQ(all(d + "*.txt", 2), (Names{".hidden.txt", "a.txt", "b.txt", "x[1].txt"}));
  EXPECT_EQ(all(d + "?.gy", 33), (Names{"a.gy"}));
  EXPECT_EQ(all(d + "x[1].txt", 33), (Names{"x[1].txt"}));  // brackets are plain characters
  EXPECT_EQ(all(d + "c.txt", 33), Names{});
  EXPECT_EQ(all(d + "nothing*", 33), Names{});
}

TEST_F(DirectoryTest, CurrentDirectoryFollowsChanges) {
  const std::string before = current_dir();
  const auto dir = scratch();
  ASSERT_TRUE(change_dir(dir.string()));
  // The path is resolved first, since the scratch path may run through symbolic links.
  EXPECT_EQ(current_dir(), std::filesystem::canonical(dir).string());
  // The current directory belongs to the whole process, so later tests would inherit the change.
  ASSERT_TRUE(change_dir(before));
}

}  // namespace
}  // namespace platform_test
