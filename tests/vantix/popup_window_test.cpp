// Pop-up windows: the picture, the generated controls and members, the fade-in, and a window
// opened, dragged and closed leaving the screen as it was.
#include "VANTIX/VANTIX_LIB/popups/window_parts.hpp"
#include "popup_fixture.hpp"

namespace popup_test {
namespace {

namespace gfx = platform::gfx;
namespace pu = vantix::popups;

// Window 0 at (20, 30)-(180, 130): W 160, H 100.
constexpr int kLeft = 20, kTop = 30, kW = 160, kH = 100;
constexpr std::uint32_t kBody = 0xFFE6E6E6u;

// The window picture's colour at (x, y) as the rules give it, outside the exit button and the
// title's text.
std::uint32_t window_pixel(int x, int y, bool strip) {
  if (x == 0 || y == 0 || x == kW || y == kH) return pu::kOuterFrame;
  if (x == 1 || y == 1 || x == kW - 1 || y == kH - 1) return pu::kInnerFrame;
  if (y <= 9) return pu::title_bar_upper(y);
  if (y <= 19) return pu::kTitleBarLower;
  if (strip && x >= 2 && x <= kW - 2 && y >= kH - 25 && y <= kH - 2) return COLOR_BUTTON_AREA;
  return kBody;
}

// Title "Win" in the 8-pixel title font: x from (160 - 24) \ 2 = 68, rows 2 to 15, white.
bool title_ink(int x, int y) {
  const int dx = x - 68;
  return y >= 2 && y < 2 + vantix_test::kTitleFont.height && dx >= 0 && dx < 24 &&
         dx % kTitleCharWidth < vantix_test::kTitleFont.ink;
}

struct Rect {
  int x1, y1, x2, y2;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

class PopupWindowTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    prog_ = add(button(200, 200, 260, 220, "Prog"));
    blank_ = add(button(10, 200, 40, 220, ""));
    CONTROL member = button(10, 30, 70, 50, "Member");
    CONTROL off = button(80, 30, 140, 50, "Off");
    window_ = add_window(kLeft, kTop, kLeft + kW, kTop + kH, "Win", "Close", {member, off});
    member_ = POPUP[window_].CTRL_INDX[0];
    off_ = POPUP[window_].CTRL_INDX[1];
    ENABLE_CONTROLS();
    programs_ = NUM_CTRL_TOTAL;
  }

  // Every pixel of the window on the screen at (left, top) follows the rules, apart from the
  // areas `skip` (drawn by the control drawing).
  void expect_window_at(int left, int top, bool strip, const std::vector<Rect>& skip) {
    int wrong = 0;
    for (int y = 0; y <= kH; ++y) {
      for (int x = 0; x <= kW; ++x) {
        bool skipped = false;
        for (const Rect& r : skip) skipped = skipped || r.contains(x, y);
        if (skipped) continue;
        const std::uint32_t want = title_ink(x, y) ? pu::kTitleText : window_pixel(x, y, strip);
        if (pixel(left + x, top + y) != want && wrong++ == 0) {
          ADD_FAILURE() << "window pixel (" << x << ", " << y << ") is " << std::hex
                        << pixel(left + x, top + y) << ", not " << want;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  std::int32_t prog_ = 0, blank_ = 0, window_ = 0, member_ = 0, off_ = 0;
  std::int32_t programs_ = 0;
};

TEST_F(PopupWindowTest, OpeningDrawsTheWindowAndAppendsItsExitButtonAndDragBar) {
  B[off_].STATE = STATE_DISABLED;
  show_window(window_);

  // Captioned controls are greyed; one without caption is left alone.
  EXPECT_EQ(B[prog_].STATE, STATE_DISABLED);
  EXPECT_EQ(B[blank_].STATE, STATE_ENABLED);
  EXPECT_EQ(NUM_POPUP_CTRL, 2);
  ASSERT_EQ(NUM_CTRL_TOTAL, programs_ + 2);

  // Exit button: "Close" is 30 wide, so X1 = (160 - 30 - 20) \ 2 = 55; Y1 = 100 - 23.
  const CONTROL& exit = B[programs_];
  EXPECT_EQ(exit.CTRL_TYPE, CTRL_CMDBUTTON);
  EXPECT_EQ(exit.LABEL, "Close");
  EXPECT_EQ(exit.COLOR, COLOR_BUTTON_AREA);
  EXPECT_EQ(exit.LABEL_LEN, 30);
  EXPECT_EQ(exit.LABEL_FONTSIZE, kTextHeight);
  EXPECT_EQ((std::vector<int>{exit.X1, exit.X2, exit.Y1, exit.Y2, exit.X_OFFSET, exit.Y_OFFSET}),
            (std::vector<int>{55, 105, 77, 93, kLeft, kTop}));
  const CONTROL& bar = B[programs_ + 1];
  EXPECT_EQ(bar.CTRL_TYPE, CTRL_POPUP_BAR);
  EXPECT_EQ(
      (std::vector<int>{bar.X1, bar.X2, bar.Y1, bar.Y2, bar.X_OFFSET, bar.Y_OFFSET, bar.STATE}),
      (std::vector<int>{0, kW, 0, 19, kLeft, kTop, STATE_ENABLED}));

  // Members are placed at the window; a disabled one stays disabled.
  EXPECT_EQ(B[member_].STATE, STATE_ENABLED);
  EXPECT_EQ(B[off_].STATE, STATE_DISABLED);
  EXPECT_EQ(B[member_].X_OFFSET, kLeft);
  EXPECT_EQ(B[member_].Y_OFFSET, kTop);

  const std::vector<Rect> controls = {{55, 77, 105, 93}, {10, 30, 70, 50}, {80, 30, 140, 50}};
  expect_window_at(kLeft, kTop, true, controls);
  // The exit button is part of the picture (its dark bottom-right corner, 0.3 x 200 = 60);
  // the members are drawn on the screen only.
  ASSERT_NE(IMAGE_POPUP, nullptr);
  EXPECT_EQ(IMAGE_POPUP->WIDTH, static_cast<std::uint32_t>(kW + 1));
  EXPECT_EQ(IMAGE_POPUP->HEIGHT, static_cast<std::uint32_t>(kH + 1));
  EXPECT_EQ(gfx::image_row(IMAGE_POPUP, 93)[105], 0xFF3C3C3Cu);
  EXPECT_EQ(gfx::image_row(IMAGE_POPUP, 40)[40], kBody);
  EXPECT_NE(pixel(kLeft + 40, kTop + 40), kBody);
}

TEST_F(PopupWindowTest, WindowWithoutExitCaptionOrTitleGetsOnlyTheDragBar) {
  POPUP[window_].EXIT_BUTTON_MSSG = "";
  POPUP[window_].TITLE = "";
  show_window(window_);
  EXPECT_EQ(NUM_POPUP_CTRL, 1);
  ASSERT_EQ(NUM_CTRL_TOTAL, programs_ + 1);
  EXPECT_EQ(B[programs_].CTRL_TYPE, CTRL_POPUP_BAR);
  for (int x = 60; x < 100; ++x) {
    EXPECT_EQ(pixel(kLeft + x, kTop + 5), pu::title_bar_upper(5)) << x;  // no title
    EXPECT_EQ(pixel(kLeft + x, kTop + kH - 10), kBody) << x;             // no strip
  }
}

TEST_F(PopupWindowTest, FadeBlendsTheWindowIn22StepsOf15Ms) {
  POPUP_FADE = 1;
  // The outer frame's red byte over the window background, at each fade step.
  std::vector<int> reds;
  std::vector<double> times;
  backend_->on_sleep = [&] {
    reds.push_back(static_cast<int>((pixel(kLeft, kTop + 50) >> 16) & 0xFF));
    times.push_back(platform::input::timer());
  };
  show_window(window_);
  backend_->on_sleep = nullptr;

  ASSERT_EQ(reds.size(), 22u);
  int d = static_cast<int>((COLOR_MENUBAR >> 16) & 0xFF);
  for (int alpha = 0; alpha < 22; ++alpha) {
    d = gfx::blend_byte(0x00, d, alpha);
    EXPECT_EQ(reds[static_cast<std::size_t>(alpha)], d) << alpha;
  }
  EXPECT_GE(times.back() - times.front(), 21 * 0.015 - 1e-9);
  expect_window_at(kLeft, kTop, true, {{55, 77, 105, 93}, {10, 30, 70, 50}, {80, 30, 140, 50}});
}

TEST_F(PopupWindowTest, OpenDragCloseRestoresTheScreenAndReopensWhereDropped) {
  const Page before = read_page(0);
  show_window(window_);
  const Page under = read_page(1);

  // Grab the title bar, move 30 right and 20 down, let go.
  script(Script().move(kLeft + 50, kTop + 10).press().move(kLeft + 80, kTop + 30).release());
  poll_out_script();

  EXPECT_EQ(POPUP[window_].X_OFFSET, 30);
  EXPECT_EQ(POPUP[window_].Y_OFFSET, 20);
  for (std::int32_t i : {member_, off_, programs_, programs_ + 1}) {
    EXPECT_EQ(B[i].X_OFFSET, kLeft + 30) << i;
    EXPECT_EQ(B[i].Y_OFFSET, kTop + 20) << i;
  }
  // The window shows at its new place; where it was, the screen beneath shows again.
  EXPECT_EQ(pixel(kLeft + 30, kTop + 20 + 50), pu::kOuterFrame);
  EXPECT_EQ(pixel(kLeft + 5, kTop + 5),
            under[static_cast<std::size_t>((kTop + 5) * kWidth + kLeft + 5)]);

  CLOSE_POPUP();
  EXPECT_EQ(first_difference(read_page(0), before), "");
  EXPECT_EQ(NUM_CTRL_TOTAL, programs_);
  EXPECT_EQ(NUM_POPUP_CTRL, 0);
  EXPECT_EQ(ACTIVE_CTRL.ACTIVE_POPUP, -1);
  EXPECT_EQ(B[member_].STATE, STATE_HIDDEN);
  EXPECT_EQ(B[prog_].STATE, STATE_ENABLED);

  show_window(window_);
  expect_window_at(kLeft + 30, kTop + 20, true,
                   {{55, 77, 105, 93}, {10, 30, 70, 50}, {80, 30, 140, 50}});
  EXPECT_EQ(B[programs_].X_OFFSET, kLeft + 30);
  EXPECT_EQ(B[programs_].Y_OFFSET, kTop + 20);
}

TEST_F(PopupWindowTest, ClosingEnablesEveryVisibleControlAlsoOneDisabledBefore) {
  B[prog_].STATE = STATE_DISABLED;
  show_window(window_);
  CLOSE_POPUP();
  EXPECT_EQ(B[prog_].STATE, STATE_ENABLED);
  EXPECT_EQ(B[blank_].STATE, STATE_ENABLED);
  EXPECT_EQ(ACTIVE_CTRL.INDX, -1);
  EXPECT_EQ(ACTIVE_CTRL.MENU_SELECT, -1);
}

TEST_F(PopupWindowTest, GeneratedControlsStartFromClearedRecords) {
  // Leftovers in the records the exit button and drag bar will take.
  for (std::int32_t i : {programs_, programs_ + 1}) {
    B[i].V_SCROLL_ACTIVE = 1;
    B[i].SCROLL_HND = 3;
    B[i].SUB_MENU_STATE[3] = 5;
    B[i].TXTSTR = "old";
  }
  show_window(window_);
  for (std::int32_t i : {programs_, programs_ + 1}) {
    EXPECT_EQ(B[i].INDEX, i);
    EXPECT_EQ(B[i].V_SCROLL_ACTIVE, 0);
    EXPECT_EQ(B[i].SCROLL_HND, 0);
    EXPECT_EQ(B[i].SUB_MENU_STATE[3], 0);
    EXPECT_EQ(B[i].TXTSTR, "");
  }
}

}  // namespace
}  // namespace popup_test
