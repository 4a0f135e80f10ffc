// LOAD_GLYVEN: the bare name, then FONT_PATH, each also ignoring letter case.
#include <gtest/gtest.h>

#include "platform/base/directory.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

class LoadGlyvenTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    here_ = platform::base::current_dir();
    std::filesystem::create_directories(dir_ / "cwd");
    ASSERT_TRUE(platform::base::change_dir((dir_ / "cwd").string()));
  }
  void TearDown() override {
    platform::base::change_dir(here_);
    ToolkitTest::TearDown();
  }
  static int height_in(std::uint8_t slot) {
    FONT.FONTINDEX(slot);
    return FONT.ISLOADED(slot) ? FONT.TEXTHEIGHT() : -1;
  }
  std::string here_;
};

TEST_F(LoadGlyvenTest, FindsTheFileWhereItIs) {
  write_block_font(dir_ / "cwd" / "Here.gy", BlockFont{20, 9, 8});
  write_block_font(dir_ / "cwd" / "Tahoma12.gy", BlockFont{22, 9, 8});
  using namespace std::string_view_literals;
  struct Case {
    std::string_view name;
    int result;
    int height;  // of the font loaded into the slot, -1 none
  } cases[] = {
      {"Here.gy"sv, 0, 20},          // bare name, in the current folder
      {"HERE.GY"sv, 0, 20},          // bare name ignoring case
      {"Tahoma14B.gy"sv, 0, 14},     // in FONT_PATH
      {"tahoma14b.GY"sv, 0, 14},     // in FONT_PATH ignoring case
      {"Tahoma12.gy"sv, 0, 22},      // the current folder comes first
      {"Nowhere.gy"sv, 1, -1},       // not found: the slot stays empty
      {"Here.gy\0junk"sv, 0, 20},    // a zero-terminated name ends at its zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(LOAD_GLYVEN(c.name, 1), c.result);
    EXPECT_EQ(height_in(1), c.height);
  }
}

TEST_F(LoadGlyvenTest, MissingNameEmptiesALoadedSlot) {
  ASSERT_EQ(FONT.ISLOADED(2), -1);
  EXPECT_EQ(LOAD_GLYVEN("gone.gy", 2), 1);
  EXPECT_EQ(FONT.ISLOADED(2), 0);
}

}  // namespace
}  // namespace vantix_test
