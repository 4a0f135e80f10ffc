// The yes/no question: answered by a click, by Enter on the preselection, by Tab then Enter;
// the button it does not know; where it and the message box are centred.
#include <algorithm>

#include "platform/gfx/text.hpp"
#include "popup_fixture.hpp"

namespace popup_test {
namespace {

// QUERY("Do you really want to exit?"): 162 + 16 = 178 wide, 10 + 60 = 70 high, centred on the
// work area (1 to 319, 1 to 239) at (71, 85). Buttons 18 + 30 = 48 wide: "Yes" from 89 - 48 - 10
// = 31, "No" from 89 + 10 = 99, both from y 70 - 10 - 10 = 50 to 65.
const std::string kPrompt = "Do you really want to exit?";
constexpr int kQX = 71, kQY = 85;
constexpr int kYesX = kQX + 31 + 24, kNoX = kQX + 99 + 24, kButtonY = kQY + 57;

class QueryTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    prog_ = add(ToolkitTest::button(200, 200, 260, 220, "Prog"));
    blank_ = add(ToolkitTest::button(10, 200, 40, 220, ""));
    ENABLE_CONTROLS();
  }

  // The looks of "Yes" and "No" at each sleep while the question is open, repeats left out.
  void watch_buttons() {
    backend_->on_sleep = [this] {
      const std::int32_t w = ACTIVE_CTRL.ACTIVE_POPUP;
      if (w < 0 || POPUP[w].TITLE != "Query") return;
      window_ = POPUP[w];
      const std::pair<int, int> looks{B[POPUP[w].CTRL_INDX[0]].STATE,
                                      B[POPUP[w].CTRL_INDX[1]].STATE};
      if (looks_.empty() || looks_.back() != looks) looks_.push_back(looks);
      screen_ = read_page(0);
    };
  }

  std::int32_t prog_ = 0, blank_ = 0;
  FORM window_;
  std::vector<std::pair<int, int>> looks_;
  Page screen_;
};

struct Answer {
  const char* name;
  Script input;
  int answer;
  std::vector<std::pair<int, int>> looks;  // Yes, No
};

TEST_F(QueryTest, AnswersByClickEnterOrTabThenEnter) {
  const std::pair<int, int> yes{STATE_FOCUS, STATE_ENABLED}, no{STATE_ENABLED, STATE_FOCUS};
  const Answer answers[] = {
      {"click Yes", Script().wait(0.1).click(kYesX, kButtonY), 1, {}},
      {"click No", Script().wait(0.1).click(kNoX, kButtonY), 0, {}},
      {"Enter", Script().wait(0.1).key(kEnter), 1, {yes}},
      {"Tab, Enter", Script().wait(0.1).key(kTab).key(kEnter), 0, {yes, no}},
      {"Tab, Tab, Enter", Script().wait(0.1).key(kTab).key(kTab).key(kEnter), 1, {yes, no, yes}},
  };
  watch_buttons();
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    looks_.clear();
    const Page before = read_page(0);
    const std::int32_t controls = NUM_CTRL_TOTAL, popups = NUM_POPUP_TOTAL;
    script(a.input);
    EXPECT_EQ(QUERY(kPrompt), a.answer);

    EXPECT_EQ(NUM_CTRL_TOTAL, controls);
    EXPECT_EQ(NUM_POPUP_TOTAL, popups);
    EXPECT_EQ(NUM_POPUP_CTRL, 0);
    EXPECT_EQ(NUM_POPUP_TEMP_CTRL, 0);
    EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
    EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
    EXPECT_EQ(first_difference(read_page(0), before), "");
    if (!a.looks.empty()) {
      EXPECT_EQ(looks_, a.looks);
    }
    while (!platform::input::read_key().empty()) {
    }
    script(Script().move(5, 5));
    poll_out_script();
  }
}

TEST_F(QueryTest, WindowButtonsAndPromptFollowTheLayout) {
  watch_buttons();
  script(Script().wait(0.1).key(kEnter));
  QUERY(kPrompt);
  EXPECT_EQ((std::vector<int>{window_.X1, window_.Y1, window_.X2, window_.Y2}),
            (std::vector<int>{kQX, kQY, kQX + 178, kQY + 70}));
  EXPECT_EQ(window_.EXIT_BUTTON_MSSG, "");
  ASSERT_EQ(window_.NUM_CTRL, 2);
  const CONTROL& yes = B[window_.CTRL_INDX[0]];
  const CONTROL& no = B[window_.CTRL_INDX[1]];
  EXPECT_EQ(yes.LABEL, "Yes");
  EXPECT_EQ(no.LABEL, "No");
  EXPECT_EQ((std::vector<int>{yes.X1, yes.X2, yes.Y1, yes.Y2}), (std::vector<int>{31, 79, 50, 65}));
  EXPECT_EQ((std::vector<int>{no.X1, no.X2, no.Y1, no.Y2}), (std::vector<int>{99, 147, 50, 65}));
  EXPECT_EQ(yes.COLOR, 0xFFDCDCFFu);
  EXPECT_EQ(yes.LABEL_LEN, 18);
  EXPECT_EQ(no.LABEL_LEN, 12);
  // The prompt on opaque white at (X1 + 8, Y1 + 70 \ 2 - 10).
  EXPECT_TRUE(shows_row(screen_, kQX + 8, kQY + 25, kPrompt, 162, 0xFFFFFFFFu));
}

TEST_F(QueryTest, PromptNarrowerThanTheButtonsKeepsItsWidth) {
  watch_buttons();
  script(Script().wait(0.1).key(kEnter));
  EXPECT_EQ(QUERY("Go?"), 1);
  EXPECT_EQ(window_.X2 - window_.X1, 18 + 16);
  EXPECT_EQ(B[window_.CTRL_INDX[0]].X1, 17 - 48 - 10);
}

TEST_F(QueryTest, UnknownButtonPrintsTheMessageWaitsForAKeyAndAnswersNo) {
  // A button without caption stays enabled while the question is open.
  Page shown;
  backend_->on_sleep = [&] {
    if (ACTIVE_CTRL.ACTIVE_POPUP >= 0) shown = read_page(0);
  };
  const Page before = read_page(0);
  script(Script().wait(0.1).click(25, 210).wait(0.3).key(45));
  EXPECT_EQ(QUERY(kPrompt), 0);
  EXPECT_EQ(platform::input::pending_keys(), 0);  // the key that ended the wait was taken
  EXPECT_EQ(first_difference(read_page(0), before), "");

  // Rows 15 and 16 of the 8 x 14 grid, in the default colours (cut at the window's edge).
  const std::string lines[] = {"Response not recognized.  Routine Query in VX_Lib",
                               "Hit any key to continue"};
  for (int row = 0; row < 2; ++row) {
    const int width = static_cast<int>(lines[row].size()) * 8;
    platform::gfx::IMAGE* want =
        platform::gfx::image_create(width, 14, platform::gfx::default_background());
    platform::gfx::draw_text(want, 0, 0, lines[row], platform::gfx::default_foreground());
    const int y0 = (14 + row) * 14;
    int wrong = 0;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < std::min(width, kWidth); ++x)
        wrong += shown[static_cast<std::size_t>((y0 + y) * kWidth + x)] !=
                 platform::gfx::image_row(want, y)[x];
    platform::gfx::image_destroy(want);
    EXPECT_EQ(wrong, 0) << lines[row];
  }
}

TEST_F(QueryTest, QuestionIsCentredOnTheWorkAreaAndTheMessageBoxOnTheWindow) {
  DXSMAX = 200;  // a right panel and a menu bar
  DYSMIN = 23;
  DYSMAX = 180;
  watch_buttons();
  script(Script().wait(0.1).key(kEnter));
  QUERY("Sure?");  // 30 + 16 = 46 wide, 70 high
  EXPECT_EQ(window_.X1, (1 + 200 - 46) / 2);
  EXPECT_EQ(window_.Y1, (23 + 180 - 70) / 2);

  watch_message_boxes();
  script(Script().wait(0.1).key(kEnter));
  ALERT("Sure?", "Note");  // 46 wide, 65 high
  EXPECT_EQ(seen_.window.X1, (kWidth - 46) / 2);
  EXPECT_EQ(seen_.window.Y1, (kHeight - 65) / 2);
}

TEST_F(QueryTest, DialogWithoutRoomInATableIsARuntimeFailureAndChangesNothing) {
  const struct {
    const char* name;
    std::int32_t popups, controls;
  } full[] = {{"pop-up table", MAX_POPUP, 2}, {"control table", 0, MAX_CTRL - 1}};
  for (const auto& c : full) {
    SCOPED_TRACE(c.name);
    NUM_POPUP_TOTAL = c.popups;
    NUM_CTRL_TOTAL = c.controls;
    EXPECT_EQ(QUERY(kPrompt), 0);
    ALERT("Hello", "Note");
    ASSERT_EQ(failures_.size(), 2u);
    EXPECT_EQ(failures_[0].kind, platform::FailureKind::IndexRange);
    failures_.clear();
    EXPECT_EQ(NUM_POPUP_TOTAL, c.popups);
    EXPECT_EQ(NUM_CTRL_TOTAL, c.controls);
    EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
  }
  NUM_POPUP_TOTAL = 0;
  NUM_CTRL_TOTAL = 2;
}

}  // namespace
}  // namespace popup_test
