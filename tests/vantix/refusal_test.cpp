// The toolkit's own refusals: a menu or list refused while the pump tracks it reports nothing
// and leaves the interaction state as the program's handlers last saw it, and a refusal is
// shown even when the program has filled the control and pop-up tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "menu_fixture.hpp"

namespace menu_test {
namespace {

class RefusalTest : public MenuTest {};

TEST_F(RefusalTest, ARefusedMenuOrListReportsNothingAndKeepsTheState) {
  const struct {
    bool menu;
    std::int32_t items;
    std::string prompt, title;
  } cases[] = {
      {true, 17, "Error! Too many items in submenu", "Menu_Process Error"},
      {true, -1, "Error! Illegal number of items in submenu: -1", "Menu_Process Error"},
      {false, 18, "Error! Illegal number of items in list box: 18", "ListBox_Process Error"},
      {false, 0, "Error! Illegal number of items in list box: 0", "ListBox_Process Error"},
  };
  const std::int32_t file = make_menu({{"File", {{"Open"}}}});
  const std::int32_t box = make_list(50, 100, 150, {"Alpha", "Beta"}, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    const std::int32_t pressed = c.menu ? file : box;
    B[pressed].SUB_MENU_NUM = c.items;
    reset_state();
    ACTIVE_CTRL.ACTIVE_MENU = 7;  // what the program's handlers last left there
    ACTIVE_CTRL.MENU_SELECT = 0;
    watch_message_boxes();
    const int x = c.menu ? 20 : 100, y = c.menu ? 10 : 110;
    const auto reports =
        run_program(Script().move(x, y).press().release().wait(0.2).key(popup_test::kEnter));
    EXPECT_TRUE(showed_message(c.prompt, c.title));
    EXPECT_EQ(codes(reports), std::vector<std::int32_t>{});
    // As the press left them: a handler reading B(INDX) or B(ACTIVE_MENU) goes on.
    EXPECT_EQ(ACTIVE_CTRL.INDX, pressed);
    EXPECT_EQ(ACTIVE_CTRL.CTRL_TYPE, B[pressed].CTRL_TYPE);
    EXPECT_EQ(ACTIVE_CTRL.ACTIVE_MENU, c.menu ? file : 7);
    EXPECT_EQ(ACTIVE_CTRL.MENU_SELECT, 0);
    EXPECT_EQ(B[pressed].STATE, STATE_ENABLED);
  }
}

TEST_F(RefusalTest, IsShownWhenTheProgramFilledBothTables) {
  for (int i = 0; i < 4; ++i) add(button(10 + 20 * i, 200, 25 + 20 * i, 215, "B"));
  NUM_CTRL_TOTAL = B.size();
  NUM_POPUP_TOTAL = POPUP.size();
  ACTIVE_CTRL.INDX = 3;
  watch_message_boxes();

  script(Script().wait(0.2).key(popup_test::kEnter));
  CREATE_SCROLL(200, 150, 100, "v");
  EXPECT_TRUE(showed_message("No room for a scroll bar in the control table",
                             "Error in: Create_Scroll"));
  EXPECT_EQ(ACTIVE_CTRL.INDX, 3);

  script(Script().wait(0.2).key(popup_test::kEnter));
  KILL_POPUP(-1);
  EXPECT_TRUE(showed_message("Illegal index for PopUp: -1", "Error in: Kill_PopUp"));

  // The room the boxes used is out of the program's reach again.
  EXPECT_EQ(NUM_CTRL_TOTAL, MAX_CTRL);
  EXPECT_EQ(B.size(), MAX_CTRL);
  EXPECT_EQ(NUM_POPUP_TOTAL, MAX_POPUP);
  EXPECT_EQ(POPUP.size(), MAX_POPUP);
}

}  // namespace
}  // namespace menu_test
