// Scroll bars: the face, the thumb's place and length, and making and feeding a box's bar.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "slider_fixture.hpp"

namespace slider_test {
namespace {

constexpr std::uint32_t kTrack = 0xFFF5F5F5u;
constexpr std::uint32_t kEdge = 0xFFE6E6E6u;
constexpr std::uint32_t kThumb = 0xFFC8D8FAu;

class ScrollBarTest : public SliderTest {
 protected:
  // A box at index 0 and its bar at index 1, the bar (100, 50)-(110, 150): YD - YU = 100.
  void SetUp() override {
    SliderTest::SetUp();
    CONTROL box;
    box.CTRL_TYPE = CTRL_TXTBOX;
    box.X1 = 10;
    box.X2 = 110;
    box.Y1 = 50;
    box.Y2 = 150;
    box.SCROLL_HND = 1;
    box.V_SCROLL_ACTIVE = 1;
    add(box);
    CONTROL bar;
    bar.CTRL_TYPE = CTRL_SCROLLBAR;
    bar.X1 = 100;
    bar.X2 = 110;
    bar.Y1 = 50;
    bar.Y2 = 150;
    bar.V_SCROLL_LEN = 30;
    bar.SCROLL_HND = 0;
    add(bar);
  }

  // The rows of column x between y1 and y2 that show `color`.
  static std::vector<int> rows_of(int x, int y1, int y2, std::uint32_t color) {
    std::vector<int> rows;
    for (int y = y1; y <= y2; ++y) {
      if (screen_pixel(x, y) == color) rows.push_back(y);
    }
    return rows;
  }

  static std::vector<int> span(int first, int last) {
    std::vector<int> v;
    for (int y = first; y <= last; ++y) v.push_back(y);
    return v;
  }
};

TEST_F(ScrollBarTest, ThumbRowsFollowThePosition) {
  // YU + 1 + round((100 - 2 - 30) x p) to YU + d + 30.
  const struct {
    float pos;
    int first, last;
  } cases[] = {{0.0f, 51, 80}, {0.5f, 85, 114}, {1.0f, 119, 148}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pos);
    B[0].V_SCROLL_POS = c.pos;
    ACTIVE_CTRL.INDX = 0;
    DRAW_SCROLL();
    EXPECT_EQ(ACTIVE_CTRL.INDX, 0);
    EXPECT_EQ(B[1].V_SCROLL_POS, c.pos);
    EXPECT_EQ(rows_of(104, 40, 160, kThumb), span(c.first, c.last));
    EXPECT_EQ(pixel(100, c.first), kThumb);
    EXPECT_EQ(pixel(109, c.last), kThumb);
    EXPECT_EQ(pixel(110, c.first), kBackground);
  }
}

TEST_F(ScrollBarTest, TrackOutlineAndSeparator) {
  B[1].V_SCROLL_POS = 1.0f;
  B[1].DRAW_CONTROL(nullptr);
  EXPECT_EQ(rows_of(98, 40, 160, kEdge), span(51, 149));  // separator two pixels left
  EXPECT_EQ(rows_of(99, 40, 160, kBackground), span(40, 160));
  EXPECT_EQ(rows_of(104, 40, 160, kEdge), (std::vector<int>{51, 149}));
  EXPECT_EQ(rows_of(104, 40, 118, kTrack), span(52, 118));
  EXPECT_EQ(pixel(100, 100), kEdge);
  EXPECT_EQ(pixel(109, 100), kEdge);
  EXPECT_EQ(pixel(104, 50), kBackground);
  EXPECT_EQ(pixel(104, 150), kBackground);
}

TEST_F(ScrollBarTest, ThumbColourByState) {
  const struct {
    std::int32_t state;
    std::uint32_t thumb;
  } cases[] = {{STATE_ENABLED, 0xFFC8D8FAu}, {STATE_FOCUS, 0xFFD4E6FAu}, {STATE_CLICKED, 0xFFA0BCFAu}};
  for (const auto& c : cases) {
    B[1].STATE = c.state;
    B[1].V_SCROLL_POS = 0.0f;
    EXPECT_EQ(B[1].DRAW_CONTROL(nullptr), -1);
    EXPECT_EQ(pixel(104, 60), c.thumb) << c.state;
  }
}

TEST_F(ScrollBarTest, DisabledBarDrawsNothing) {
  B[1].STATE = STATE_DISABLED;
  EXPECT_EQ(B[1].DRAW_CONTROL(nullptr), -1);
  for (int y = 48; y <= 152; ++y) {
    for (int x = 96; x <= 112; ++x) ASSERT_EQ(pixel(x, y), kBackground) << x << "," << y;
  }
}

TEST_F(ScrollBarTest, ThumbFillingTheTrackStaysPut) {
  B[1].V_SCROLL_LEN = 98;  // YD - YU - 2: no room to travel
  for (const float pos : {0.0f, 0.7f, 1.0f}) {
    B[1].V_SCROLL_POS = pos;
    B[1].DRAW_CONTROL(nullptr);
    EXPECT_EQ(rows_of(104, 40, 160, kThumb), span(51, 148)) << pos;
  }
}

TEST_F(ScrollBarTest, SetScrollLenKeepsTenPixels) {
  const struct {
    std::int32_t asked, thumb;
  } cases[] = {{4, 10}, {10, 10}, {11, 11}, {-3, 10}, {60, 60}};
  ACTIVE_CTRL.INDX = 0;
  for (const auto& c : cases) {
    SET_SCROLL_LEN(c.asked);
    EXPECT_EQ(B[1].V_SCROLL_LEN, c.thumb) << c.asked;
  }
}

// Only a live link is fed: a bar that names its box back. Anything else is left alone, so no
// other control is written over.
TEST_F(ScrollBarTest, OnlyALiveLinkIsFed) {
  CONTROL slider;
  slider.CTRL_TYPE = CTRL_SLIDER;
  slider.V_SCROLL_LEN = 9;
  const std::int32_t other = add(slider);  // control 2
  const struct {
    const char* what;
    std::int32_t current, box_link, bar_link;
  } cases[] = {
      {"no current control", -1, 1, 0},
      {"current control past the count", 3, 1, 0},
      {"a box without a bar names 0", 0, 0, 0},
      {"a link past the count", 0, 5, 0},
      {"a link to a control that is not a bar", 0, other, 0},
      {"a bar that names another box", 0, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ACTIVE_CTRL.INDX = c.current;
    B[0].SCROLL_HND = c.box_link;
    B[1].SCROLL_HND = c.bar_link;
    B[0].V_SCROLL_POS = 0.5f;
    SET_SCROLL_LEN(40);
    DRAW_SCROLL();
    EXPECT_EQ(B[0].V_SCROLL_LEN, 0);
    EXPECT_EQ(B[1].V_SCROLL_LEN, 30);
    EXPECT_EQ(B[1].V_SCROLL_POS, 0.0f);
    EXPECT_EQ(B[other].V_SCROLL_LEN, 9);
    EXPECT_EQ(B[other].V_SCROLL_POS, 0.0f);
  }
  EXPECT_EQ(rows_of(104, 40, 160, kBackground), span(40, 160));
}

class CreateScrollTest : public SliderTest {
 protected:
  // Twelve controls, so the bar becomes control 12; the owner is control 3.
  void SetUp() override {
    SliderTest::SetUp();
    for (int i = 0; i < 12; ++i) {
      CONTROL c;
      c.CTRL_TYPE = CTRL_TXTBOX;
      add(c);
    }
    ACTIVE_CTRL.INDX = 3;
  }
};

TEST_F(CreateScrollTest, PlacesTheBarAtTheCorner) {
  const struct {
    const char* type;
    std::int32_t x1, y1;
  } cases[] = {{"v", 190, 50}, {"V", 190, 50}, {"h", 100, 140}, {"", 100, 140}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    NUM_CTRL_TOTAL = 12;
    B[12] = CONTROL{};
    B[12].INDEX = 12;
    B[12].X_OFFSET = 7;  // left over from an earlier use of the record
    CREATE_SCROLL(200, 150, 100, c.type);
    ASSERT_EQ(NUM_CTRL_TOTAL, 13);
    const CONTROL& bar = B[12];
    EXPECT_EQ(bar.CTRL_TYPE, CTRL_SCROLLBAR);
    EXPECT_EQ((std::vector<std::int32_t>{bar.X1, bar.Y1, bar.X2, bar.Y2}),
              (std::vector<std::int32_t>{c.x1, c.y1, 200, 150}));
    EXPECT_EQ(bar.X_OFFSET, 0);
    EXPECT_EQ(bar.Y_OFFSET, 0);
    EXPECT_EQ(bar.LABEL, "Scroll_12");
    EXPECT_EQ(bar.STATE, STATE_ENABLED);
    EXPECT_EQ(bar.V_SCROLL_POS, 1.0f);
    EXPECT_EQ(bar.SCROLL_HND, 3);
    EXPECT_EQ(B[3].SCROLL_HND, 12);
    EXPECT_EQ(NUM_POPUP_CTRL, 0);
  }
}

TEST_F(CreateScrollTest, BarInAnOpenWindowMovesWithIt) {
  FORM& f = POPUP[1];
  f.X1 = 30;
  f.Y1 = 40;
  f.X2 = 300;
  f.Y2 = 200;
  f.X_OFFSET = 5;
  f.Y_OFFSET = 6;
  f.NUM_CTRL = 2;
  f.CTRL_INDX[0] = 5;
  f.CTRL_INDX[1] = 3;  // the owner is a member
  NUM_POPUP_TOTAL = 2;
  ACTIVE_CTRL.ACTIVE_POPUP = 1;
  NUM_POPUP_CTRL = 2;  // its exit button and drag bar
  CREATE_SCROLL(200, 150, 100, "v");
  ASSERT_EQ(NUM_CTRL_TOTAL, 13);
  EXPECT_EQ(B[12].X_OFFSET, 35);
  EXPECT_EQ(B[12].Y_OFFSET, 46);
  EXPECT_EQ(f.CTRL_INDX[2], 12);
  EXPECT_EQ(f.NUM_CTRL, 2);
  EXPECT_EQ(NUM_POPUP_CTRL, 3);
}

// A box outside the open window (greyed while the window opens) gets no bar among the window's
// controls, where closing the window would cut it off; it gets its own bar later.
TEST_F(CreateScrollTest, NoBarForABoxOutsideTheOpenWindow) {
  FORM& f = POPUP[1];
  f.NUM_CTRL = 1;
  f.CTRL_INDX[0] = 5;
  NUM_POPUP_TOTAL = 2;
  ACTIVE_CTRL.ACTIVE_POPUP = 1;
  CREATE_SCROLL(200, 150, 100, "v");
  EXPECT_EQ(NUM_CTRL_TOTAL, 12);
  EXPECT_EQ(NUM_POPUP_CTRL, 0);
  EXPECT_EQ(f.CTRL_INDX[1], 0);
  EXPECT_EQ(B[3].SCROLL_HND, 0);
  ACTIVE_CTRL.ACTIVE_POPUP = -1;
  CREATE_SCROLL(200, 150, 100, "v");
  EXPECT_EQ(NUM_CTRL_TOTAL, 13);
  EXPECT_EQ(B[3].SCROLL_HND, 12);
  EXPECT_EQ(B[12].X_OFFSET, 0);
}

// A box that has its bar keeps it: the bar is only placed again, and a link to a bar that is
// gone (or to a control that is not this box's bar) makes a new one.
TEST_F(CreateScrollTest, ABoxKeepsItsLiveBar) {
  ACTIVE_CTRL.ACTIVE_POPUP = -1;
  CREATE_SCROLL(200, 150, 100, "v");
  ASSERT_EQ(NUM_CTRL_TOTAL, 13);
  B[12].STATE = STATE_FOCUS;
  B[12].V_SCROLL_POS = 0.25f;
  CREATE_SCROLL(210, 160, 90, "v");
  EXPECT_EQ(NUM_CTRL_TOTAL, 13);
  EXPECT_EQ((std::vector<std::int32_t>{B[12].X1, B[12].Y1, B[12].X2, B[12].Y2}),
            (std::vector<std::int32_t>{200, 70, 210, 160}));
  EXPECT_EQ(B[12].STATE, STATE_FOCUS);
  EXPECT_EQ(B[12].V_SCROLL_POS, 0.25f);

  B[12].SCROLL_HND = 4;  // its place taken by another box's bar
  CREATE_SCROLL(200, 150, 100, "v");
  EXPECT_EQ(NUM_CTRL_TOTAL, 14);
  EXPECT_EQ(B[3].SCROLL_HND, 13);
  NUM_CTRL_TOTAL = 13;  // the bar dropped, as a closing window drops its bars
  CREATE_SCROLL(200, 150, 100, "v");
  EXPECT_EQ(NUM_CTRL_TOTAL, 14);
  EXPECT_EQ(B[3].SCROLL_HND, 13);
}

TEST_F(CreateScrollTest, RefusedWhenItCannotBeMade) {
  const struct {
    const char* what;
    std::function<void()> arrange;
    std::string prompt;
  } cases[] = {
      {"no current control", [] { ACTIVE_CTRL.INDX = -1; }, "Illegal Ctrl_Indx = -1"},
      {"current control past the count", [] { ACTIVE_CTRL.INDX = 12; }, "Illegal Ctrl_Indx = 12"},
      {"window index below the table", [] { ACTIVE_CTRL.ACTIVE_POPUP = -2; },
       "Illegal index for PopUp: -2"},
      {"window index past the table", [] { ACTIVE_CTRL.ACTIVE_POPUP = MAX_POPUP; },
       "Illegal index for PopUp: " + std::to_string(MAX_POPUP)},
      {"window with 64 members",
       [] {
         ACTIVE_CTRL.ACTIVE_POPUP = 0;
         NUM_POPUP_TOTAL = 1;
         POPUP[0].NUM_CTRL = 64;
         POPUP[0].CTRL_INDX[63] = 3;
       },
       "Illegal number of controls in PopUp: 64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NUM_CTRL_TOTAL = 12;
    NUM_POPUP_TOTAL = 0;
    NUM_POPUP_CTRL = 0;
    ACTIVE_CTRL.INDX = 3;
    ACTIVE_CTRL.ACTIVE_POPUP = -1;
    B[3].SCROLL_HND = 0;
    c.arrange();
    const std::int32_t count = NUM_CTRL_TOTAL;
    expect_message_box([] { CREATE_SCROLL(200, 150, 100, "v"); }, c.prompt,
                       "Error in: Create_Scroll");
    EXPECT_EQ(NUM_CTRL_TOTAL, count);
    EXPECT_EQ(NUM_POPUP_CTRL, 0);
    EXPECT_EQ(B[3].SCROLL_HND, 0);
    EXPECT_NE(B[12].CTRL_TYPE, CTRL_SCROLLBAR);
  }
}

TEST_F(CreateScrollTest, RefusedWhenTheTableIsFull) {
  NUM_CTRL_TOTAL = B.size();
  headless_->append(platform::headless::Script().wait(0.2).key(28));  // Enter closes the box
  CREATE_SCROLL(200, 150, 100, "v");
  EXPECT_EQ(NUM_CTRL_TOTAL, B.size());
  EXPECT_EQ(B[3].SCROLL_HND, 0);
}

}  // namespace
}  // namespace slider_test
