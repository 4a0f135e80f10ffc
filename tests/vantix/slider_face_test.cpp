// The slider's face: track, thumb and arrow buttons, pixel for pixel as the drawing rules give
// them.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "slider_fixture.hpp"

namespace slider_test {
namespace {

constexpr std::uint32_t kDark = 0xFF716F64u;
constexpr std::uint32_t kLight = 0xFFF1EFE2u;
constexpr std::uint32_t kMid = 0xFFACA899u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kFace = 0xFFECE9D8u;
constexpr std::uint32_t kBlack = 0xFF000000u;

// A run of equal pixels along a row or a column: positions `from` to `to`.
struct Run {
  int from, to;
  std::uint32_t color;
};

void expect_row(int y, const std::vector<Run>& runs) {
  for (const Run& r : runs) {
    for (int x = r.from; x <= r.to; ++x) {
      ASSERT_EQ(screen_pixel(x, y), r.color) << "at (" << x << ", " << y << ")";
    }
  }
}

void expect_column(int x, const std::vector<Run>& runs) {
  for (const Run& r : runs) {
    for (int y = r.from; y <= r.to; ++y) {
      ASSERT_EQ(screen_pixel(x, y), r.color) << "at (" << x << ", " << y << ")";
    }
  }
}

using SliderFaceTest = SliderTest;

// Horizontal: XL 20, YU 30, SLEN 200, SH 17, thumb length 9 once drawn, SLIDER_POS 0.
TEST_F(SliderFaceTest, HorizontalLayout) {
  const std::int32_t i = add_slider(20, 30, 220, 0, 0, 100, 0, /*len=*/0);
  EXPECT_EQ(B[i].V_SCROLL_LEN, 9);
  EXPECT_EQ(B[i].Y2, 47);
  // Row YU + 3 crosses both buttons and the thumb, above every arrow line.
  expect_row(33, {{20, 20, kLight}, {21, 21, kWhite}, {22, 35, kFace}, {36, 36, kMid},
                  {37, 37, kDark},  // the thumb's first column, under the decrement button
                  {38, 38, kWhite}, {39, 44, kFace}, {45, 45, kMid}, {46, 46, kDark},
                  {47, 202, kWhite},  // track
                  {203, 203, kLight}, {204, 204, kWhite}, {205, 218, kFace}, {219, 219, kMid},
                  {220, 220, kDark}, {221, 221, kBackground}});
  // The track across its thickness, away from the buttons and the thumb.
  expect_column(120, {{29, 29, kBackground}, {30, 30, kMid}, {31, 31, kFace}, {32, 45, kWhite},
                      {46, 46, kFace}, {47, 47, kMid}, {48, 48, kBackground}});
}

// Vertical: XL 50, YU 80, YD 220, thumb 9 long; its bottom row YD - 17 lies under the top row
// of the decrement button at the bottom.
TEST_F(SliderFaceTest, VerticalLayout) {
  const std::int32_t i = add_slider(50, 80, 50, 220, 0, 100, 0, 9);
  EXPECT_EQ(B[i].X2, 67);
  expect_column(53, {{80, 80, kLight}, {81, 81, kWhite}, {82, 95, kFace}, {96, 96, kMid},
                     {97, 97, kDark},  // increment button at the top
                     {98, 193, kWhite},  // track
                     {194, 194, kLight}, {195, 195, kWhite}, {196, 201, kFace}, {202, 202, kMid},
                     {203, 203, kLight}, {204, 204, kWhite}, {205, 218, kFace}, {219, 219, kMid},
                     {220, 220, kDark}, {221, 221, kBackground}});
  expect_row(150, {{49, 49, kBackground}, {50, 50, kMid}, {51, 51, kFace}, {52, 65, kWhite},
                   {66, 66, kFace}, {67, 67, kMid}, {68, 68, kBackground}});
}

TEST_F(SliderFaceTest, ThumbFaceAndPressedButtonByState) {
  const std::int32_t i = add_slider(20, 30, 220, 0, 0, 100, 0);
  const struct {
    std::int32_t state;
    std::int8_t click;
    std::uint32_t thumb;
    std::uint32_t decrement_edge;  // (XL, YU + 3): light when raised, mid when pressed
  } cases[] = {
      {STATE_DISABLED, 0, 0xFF8E8C82u, kLight}, {STATE_ENABLED, 0, 0xFFECE9D8u, kLight},
      {STATE_FOCUS, 0, 0xFFF8F5E3u, kLight},    {STATE_CLICKED, 3, 0xFFC9C6B8u, kLight},
      {STATE_CLICKED, 1, 0xFFECE9D8u, kMid},    {3, 0, 0xFFECE9D8u, kLight},
  };
  for (const auto& c : cases) {
    B[i].STATE = c.state;
    B[i].SLIDER_CLICK = c.click;
    EXPECT_EQ(B[i].DRAW_CONTROL(nullptr), -1);
    EXPECT_EQ(pixel(40, 38), c.thumb) << c.state << "/" << int{c.click};
    EXPECT_EQ(pixel(20, 33), c.decrement_edge) << c.state << "/" << int{c.click};
  }
}

// The arrow tables: four black lines in each button, moved as the button is pressed.
struct Line {
  bool upright;  // x fixed, y from..to; otherwise y fixed, x from..to
  int fixed, from, to;
};

std::set<std::pair<int, int>> pixels_of(const std::vector<Line>& lines, int dx, int dy) {
  std::set<std::pair<int, int>> out;
  for (const Line& l : lines) {
    for (int v = l.from; v <= l.to; ++v) {
      out.insert(l.upright ? std::make_pair(l.fixed + dx, v + dy)
                           : std::make_pair(v + dx, l.fixed + dy));
    }
  }
  return out;
}

std::set<std::pair<int, int>> black_in(int x0, int y0, int size) {
  std::set<std::pair<int, int>> out;
  for (int y = y0; y <= y0 + size; ++y) {
    for (int x = x0; x <= x0 + size; ++x) {
      if (screen_pixel(x, y) == kBlack) out.insert({x, y});
    }
  }
  return out;
}

TEST_F(SliderFaceTest, ArrowPixels) {
  // Horizontal slider XL 20, YU 30, XE = XL + SLEN = 220; vertical slider XL 300, YU 80,
  // YD 220, YB = YD - SH = 203.
  const std::int32_t h = add_slider(20, 30, 220, 0, 0, 100, 50);
  const std::int32_t v = add_slider(300, 80, 300, 220, 0, 100, 50);
  const int XL = 20, YU = 30, XE = 220, VXL = 300, VYU = 80, YB = 203;
  const struct {
    const char* arrow;
    std::int32_t slider;
    std::int8_t click;       // the SLIDER_CLICK that presses this button
    int bx, by;              // the button's top-left corner
    std::vector<Line> lines; // as raised
    int dx, dy;              // moved when pressed
  } cases[] = {
      {"horizontal decrement", h, 1, XL, YU,
       {{true, XL + 10, YU + 6, YU + 13}, {true, XL + 9, YU + 7, YU + 12},
        {true, XL + 8, YU + 8, YU + 11}, {true, XL + 7, YU + 9, YU + 10}},
       0, 0},
      {"horizontal increment", h, 2, XE - 17, YU,
       {{true, XE - 10, YU + 5, YU + 12}, {true, XE - 9, YU + 6, YU + 11},
        {true, XE - 8, YU + 7, YU + 10}, {true, XE - 7, YU + 8, YU + 9}},
       1, 1},
      {"vertical decrement", v, 1, VXL, YB,
       {{false, YB + 7, VXL + 5, VXL + 12}, {false, YB + 8, VXL + 6, VXL + 11},
        {false, YB + 9, VXL + 7, VXL + 10}, {false, YB + 10, VXL + 8, VXL + 9}},
       1, 0},
      {"vertical increment", v, 2, VXL, VYU,
       {{false, VYU + 9, VXL + 5, VXL + 12}, {false, VYU + 8, VXL + 6, VXL + 11},
        {false, VYU + 7, VXL + 7, VXL + 10}, {false, VYU + 6, VXL + 8, VXL + 9}},
       1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arrow);
    B[c.slider].SLIDER_CLICK = 0;
    B[c.slider].DRAW_CONTROL(nullptr);
    EXPECT_EQ(black_in(c.bx, c.by, SLIDERHEIGHT), pixels_of(c.lines, 0, 0)) << "raised";
    B[c.slider].STATE = STATE_CLICKED;
    B[c.slider].SLIDER_CLICK = c.click;
    B[c.slider].DRAW_CONTROL(nullptr);
    EXPECT_EQ(black_in(c.bx, c.by, SLIDERHEIGHT), pixels_of(c.lines, c.dx, c.dy)) << "pressed";
    EXPECT_EQ(pixel(c.bx, c.by + 3), kMid) << "pressed button edge";
    B[c.slider].STATE = STATE_ENABLED;
    B[c.slider].SLIDER_CLICK = 0;
  }
}

}  // namespace
}  // namespace slider_test
