// The fixed tables refuse an index outside them: a runtime failure naming the line, and no
// record outside the table read or written.
#include <gtest/gtest.h>

#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

using TablesTest = ToolkitTest;

TEST_F(TablesTest, IndexOutsideATableIsRefused) {
  const int line = __LINE__ + 2;
  B[10].X1 = 7;
  B[256].X1 = 5;  // one past the control table
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].kind, platform::FailureKind::IndexRange);
  EXPECT_EQ(failures_[0].where.line(), static_cast<unsigned>(line));
  EXPECT_EQ(B[10].X1, 7);
  EXPECT_EQ(B[255].X1, 0);
  EXPECT_EQ(B[256].X1, 0);  // the refused access lands on a blank record every time

  POPUP[10].TITLE = "x";
  POPUP[-1].NUM_CTRL = 3;
  B[0].SUB_MENU_LABEL[17] = "x";
  B[0].SUB_MENU_STATE[-1] = 1;
  POPUP[0].CTRL_INDX[64] = 1;
  MENU_TITLE[11] = "x";
  TXT_SUBSTR[33] = "x";
  B[std::int64_t{1} << 32].X1 = 1;  // does not wrap round to 0
  EXPECT_EQ(failures_.size(), 10u);  // the read of B[256] above counts too
  EXPECT_EQ(B[0].X1, 0);
  EXPECT_EQ(B[0].SUB_MENU_LABEL[16], "");
  EXPECT_EQ(POPUP[9].NUM_CTRL, 0);
}

TEST_F(TablesTest, CountsOutsideTheTableAreHeldToIt) {
  add(button(10, 10, 60, 30, "A"));
  NUM_CTRL_TOTAL = 300;
  MOUSE_NOW.X = 30, MOUSE_NOW.Y = 20;
  EXPECT_EQ(WHICHCTRL(), 0);
  DISABLE("");
  ENABLE_CONTROLS();
  EXPECT_EQ(GET_CTRL_INDX("nothing"), -1);
  EXPECT_TRUE(failures_.empty());
  NUM_CTRL_TOTAL = -5;
  EXPECT_EQ(WHICHCTRL(), -1);
  DISABLE("");
  EXPECT_EQ(B[0].STATE, STATE_ENABLED);
  NUM_POPUP_TEMP_CTRL = -3;  // a negative count of temporaries spares nothing extra
  NUM_CTRL_TOTAL = 1;
  DISABLE("");
  EXPECT_EQ(B[0].STATE, STATE_DISABLED);
  EXPECT_TRUE(failures_.empty());
}

}  // namespace
}  // namespace vantix_test
