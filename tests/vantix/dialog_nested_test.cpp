// Dialogs opened while a window or another dialog is open: they take over the one pop-up state
// and give it back, so the window beneath works again once they close.
#include "popup_fixture.hpp"

namespace popup_test {
namespace {

// Window 0 at (20, 30)-(180, 130); its exit button "Close" at (55, 77)-(105, 93) inside.
constexpr int kLeft = 20, kTop = 30;

class NestedDialogTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    prog_ = add(ToolkitTest::button(200, 200, 260, 220, "Prog"));
    window_ = add_window(kLeft, kTop, kLeft + 160, kTop + 100, "Win", "Close",
                         {ToolkitTest::button(10, 30, 70, 50, "Member")});
    member_ = POPUP[window_].CTRL_INDX[0];
    ENABLE_CONTROLS();
  }
  std::int32_t prog_ = 0, window_ = 0, member_ = 0;
};

TEST_F(NestedDialogTest, MessageBoxOverAWindowGivesTheWindowBackWorking) {
  const Page before_window = read_page(0);
  show_window(window_);
  const std::int32_t exit = NUM_CTRL_TOTAL - 2, bar = NUM_CTRL_TOTAL - 1;
  const Page screen = read_page(0), under = read_page(1);
  const IMAGE* picture = IMAGE_POPUP;
  const std::int32_t controls = NUM_CTRL_TOTAL, popups = NUM_POPUP_TOTAL;

  struct During {
    std::int32_t member, exit, bar, popup_ctrl, active_popup;
  } during{};
  backend_->on_sleep = [&] {
    during = {B[member_].STATE, B[exit].STATE, B[bar].STATE, NUM_POPUP_CTRL,
              ACTIVE_CTRL.ACTIVE_POPUP};
  };
  script(Script().wait(0.1).key(kEnter));
  ALERT("Inner", "Nested");
  backend_->on_sleep = nullptr;

  // While the message box was up, the window beneath was out of reach, its drag bar too.
  EXPECT_EQ(during.member, STATE_DISABLED);
  EXPECT_EQ(during.exit, STATE_DISABLED);
  EXPECT_EQ(during.bar, STATE_DISABLED);
  EXPECT_EQ(during.popup_ctrl, 2);
  EXPECT_EQ(during.active_popup, popups);

  // Afterwards everything of the window is as it was.
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, window_);
  EXPECT_EQ(NUM_POPUP_CTRL, 2);
  EXPECT_EQ(NUM_POPUP_TEMP_CTRL, 0);
  EXPECT_EQ(NUM_CTRL_TOTAL, controls);
  EXPECT_EQ(NUM_POPUP_TOTAL, popups);
  EXPECT_EQ(IMAGE_POPUP, picture);
  EXPECT_EQ(B[member_].STATE, STATE_ENABLED);
  EXPECT_EQ(B[exit].STATE, STATE_ENABLED);
  EXPECT_EQ(B[bar].STATE, STATE_ENABLED);
  EXPECT_EQ(B[prog_].STATE, STATE_DISABLED);
  EXPECT_EQ(first_difference(read_page(0), screen), "");
  EXPECT_EQ(first_difference(read_page(1), under), "");

  // The window works: its member clicks, it drags, and its exit button closes it.
  script(Script().click(kLeft + 40, kTop + 40));
  ASSERT_TRUE(poll_until(POLL_CMDBUTTON_UP));
  EXPECT_EQ(ACTIVE_CTRL.INDX, member_);
  script(Script()
             .move(kLeft + 80, kTop + 10)
             .press()
             .move(kLeft + 90, kTop + 20)
             .release()
             .click(kLeft + 10 + 80, kTop + 10 + 85));
  ASSERT_TRUE(poll_until(POLL_CMDBUTTON_UP));
  EXPECT_EQ(B[member_].X_OFFSET, kLeft + 10);
  ASSERT_EQ(ACTIVE_CTRL.INDX, exit);
  EXPECT_EQ(B[exit].LABEL, POPUP[ACTIVE_CTRL.ACTIVE_POPUP].EXIT_BUTTON_MSSG);
  CLOSE_POPUP();
  EXPECT_EQ(first_difference(read_page(0), before_window), "");
  EXPECT_EQ(NUM_CTRL_TOTAL, controls - 2);
  EXPECT_EQ(NUM_POPUP_CTRL, 0);
  EXPECT_EQ(B[prog_].STATE, STATE_ENABLED);
}

TEST_F(NestedDialogTest, MessageBoxOverAQuestionGivesTheQuestionBack) {
  // A menu title without caption stays enabled under the question; with 17 items it makes
  // the menu tracking refuse with a message box, over the question.
  CONTROL title;
  title.CTRL_TYPE = CTRL_PULLDOWNMENU;
  title.X1 = 250;
  title.X2 = 300;
  title.Y1 = 2;
  title.Y2 = 18;
  title.SUB_MENU_NUM = 17;
  const std::int32_t menu = add(title);
  ENABLE_CONTROLS();
  const Page before = read_page(0);
  const std::int32_t controls = NUM_CTRL_TOTAL, popups = NUM_POPUP_TOTAL;

  std::pair<int, int> looks{};
  backend_->on_sleep = [&] {
    const std::int32_t w = ACTIVE_CTRL.ACTIVE_POPUP;
    if (w >= 0 && POPUP[w].EXIT_BUTTON_MSSG == "OK") {
      seen_ = SeenMessage{POPUP[w].TITLE, POPUP[w], read_page(0)};
      ++message_boxes_seen_;
    }
    if (w >= 0 && POPUP[w].TITLE == "Query") {
      looks = {B[POPUP[w].CTRL_INDX[0]].STATE, B[POPUP[w].CTRL_INDX[1]].STATE};
    }
  };
  script(Script().wait(0.1).click(275, 10).wait(0.2).key(kEnter).wait(0.2).key(kEnter));
  EXPECT_EQ(QUERY("Really?"), 1);

  EXPECT_TRUE(showed_message("Error! Too many items in submenu", "Menu_Process Error"));
  EXPECT_EQ(looks, (std::pair<int, int>{STATE_FOCUS, STATE_ENABLED}));  // the question's own
  EXPECT_EQ(NUM_CTRL_TOTAL, controls);
  EXPECT_EQ(NUM_POPUP_TOTAL, popups);
  EXPECT_EQ(NUM_POPUP_CTRL, 0);
  EXPECT_EQ(NUM_POPUP_TEMP_CTRL, 0);
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
  EXPECT_EQ(B[menu].STATE, STATE_ENABLED);
  EXPECT_EQ(first_difference(read_page(0), before), "");
}

}  // namespace
}  // namespace popup_test
