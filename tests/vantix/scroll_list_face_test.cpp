// The closed list box's face: the sunken box, the current item and the arrow button.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "slider_fixture.hpp"

namespace slider_test {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The list box (30, 40)-(230, 60) with item 0 "A" and two empty items. The menu font is the
// fixture's block font: "A" is a solid 6 x 12 block at the pen, so the item's ink starts
// exactly at the text position.
class ListFaceTest : public SliderTest {
 protected:
  void SetUp() override {
    SliderTest::SetUp();
    CONTROL c;
    c.CTRL_TYPE = CTRL_LISTBOX;
    c.X1 = 30;
    c.X2 = 230;
    c.Y1 = 40;
    c.SUB_MENU_NUM = 3;
    c.SUB_MENU_LABEL[0] = "A";
    box_ = add(c);
  }
  static std::vector<std::uint32_t> region(int x1, int y1, int x2, int y2) {
    std::vector<std::uint32_t> out;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) out.push_back(screen_pixel(x, y));
    }
    return out;
  }

  std::int32_t box_ = 0;
};

TEST_F(ListFaceTest, ItemOutsideTheLabelsShowsTheFirst) {
  const struct {
    std::int32_t state, pos;
    std::uint32_t body, text;
  } cases[] = {
      {STATE_ENABLED, 20, kWhite, kBlack},
      {STATE_ENABLED, -1, kWhite, kBlack},
      {STATE_DISABLED, 20, 0xFFECE9D8u, 0xFF969696u},
      {STATE_DISABLED, -1, 0xFFECE9D8u, 0xFF969696u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.state << " / " << c.pos);
    B[box_].STATE = c.state;
    B[box_].SLIDER_POS = c.pos;
    EXPECT_EQ(B[box_].DRAW_CONTROL(nullptr), -1);
    EXPECT_EQ(B[box_].SLIDER_POS, 0);
    EXPECT_EQ(B[box_].Y2, 60);
    EXPECT_EQ(pixel(34, 42), c.text);  // ink at (XL + 4, YU + 2)
    EXPECT_EQ(pixel(39, 53), c.text);  // the block's far corner
    EXPECT_EQ(pixel(33, 42), c.body);
    EXPECT_EQ(pixel(100, 50), c.body);
    EXPECT_EQ(pixel(30, 40), 0xFFACA899u);  // the sunken box's outer top-left edge
    EXPECT_EQ(pixel(31, 41), 0xFF716F64u);
    EXPECT_EQ(pixel(100, 60), kWhite);  // its bottom row
    EXPECT_EQ(pixel(100, 61), kBackground);
  }
}

TEST_F(ListFaceTest, EnabledFaceHasTheRaisedButton) {
  B[box_].DRAW_CONTROL(nullptr);
  EXPECT_EQ(pixel(212, 42), 0xFFF1EFE2u);  // the button's corner at (XR - 18, YU + 2)
  EXPECT_EQ(pixel(220, 52), kBlack);       // its arrow's tip
  B[box_].STATE = STATE_DISABLED;
  B[box_].DRAW_CONTROL(nullptr);
  EXPECT_EQ(pixel(212, 42), 0xFFECE9D8u);  // no button on the disabled face
  EXPECT_EQ(pixel(220, 52), 0xFFECE9D8u);
}

TEST_F(ListFaceTest, FaceIsTwentyPixelsHighWhateverY2Says) {
  B[box_].Y2 = 90;
  B[box_].DRAW_CONTROL(nullptr);
  EXPECT_EQ(pixel(100, 60), kWhite);
  EXPECT_EQ(pixel(100, 61), kBackground);
}

TEST_F(ListFaceTest, HoverLeavesTheFaceAndAPressOnlyTheButton) {
  B[box_].DRAW_CONTROL(nullptr);
  const auto before = region(25, 35, 235, 65);
  B[box_].STATE = STATE_FOCUS;
  B[box_].SLIDER_POS = 20;
  EXPECT_EQ(B[box_].DRAW_CONTROL(nullptr), -1);
  EXPECT_EQ(region(25, 35, 235, 65), before);
  EXPECT_EQ(B[box_].SLIDER_POS, 20);

  B[box_].STATE = STATE_CLICKED;
  B[box_].DRAW_CONTROL(nullptr);
  EXPECT_EQ(pixel(212, 42), 0xFFACA899u);  // pressed: outlined, arrow one pixel right and down
  EXPECT_EQ(pixel(221, 53), kBlack);
  // Outside the button's 17 x 17 square nothing changed.
  const auto after = region(25, 35, 235, 65);
  for (int y = 35, k = 0; y <= 65; ++y) {
    for (int x = 25; x <= 235; ++x, ++k) {
      const bool in_button = x >= 212 && x <= 228 && y >= 42 && y <= 58;
      if (!in_button) {
        ASSERT_EQ(after[k], before[k]) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace slider_test
