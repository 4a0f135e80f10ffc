// DISABLE and ENABLE_CONTROLS around a pop-up window, and HI_LIGHT.
#include <gtest/gtest.h>

#include "platform/gfx/draw.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

// The fonts in these tests are just addresses of ints, compared to tell which font a control
// holds.
class EnablingTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    saved_sel_ = MENUFONTSEL;
    MENUFONTSEL = reinterpret_cast<IMAGE*>(&sel_font_);
  }
  void TearDown() override {
    MENUFONTSEL = saved_sel_;
    ToolkitTest::TearDown();
  }
  // All controls made here share one rectangle, so a pixel read inside it shows whichever was
  // drawn there last.
  static std::int32_t add_kind(std::int32_t kind, const std::string& caption, void* font) {
    CONTROL c = button(10, 10, 60, 30, caption);
    c.CTRL_TYPE = kind;
    c.LABELFONT = font;
    return add(c);
  }
  int sel_font_ = 0, font_a_ = 0, font_b_ = 0;
  IMAGE* saved_sel_ = nullptr;
};

TEST_F(EnablingTest, DisableGreysCaptionedControlsAndEnableBringsThemBack) {
  const std::int32_t button = add_kind(CTRL_CMDBUTTON, "A", &font_a_);
  const std::int32_t bare = add_kind(CTRL_CHECKBOX, "", &font_b_);
  const std::int32_t label = add_kind(CTRL_LABEL, "L", &font_a_);
  const std::int32_t box = add_kind(CTRL_TXTBOX, "T", &font_a_);
  const std::int32_t hidden = add_kind(CTRL_CMDBUTTON, "H", &font_a_);
  B[hidden].STATE = STATE_HIDDEN;
  const std::int32_t before = add_kind(CTRL_CMDBUTTON, "D", &font_b_);
  B[before].STATE = STATE_DISABLED;
  // No control of this test has index 77, so a changed value means that a drawing set it.
  ACTIVE_CTRL.INDX = 77;

  DISABLE("");
  EXPECT_EQ(B[button].STATE, STATE_DISABLED);
  EXPECT_EQ(B[button].LABELFONT, &sel_font_);
  EXPECT_EQ(pixel(30, 15), 0xFFBBBBD9u);  // drawn with the disabled face
  // The check box without a caption is passed over: neither its state nor its font changes.
  EXPECT_EQ(B[bare].STATE, STATE_ENABLED);
  EXPECT_EQ(B[bare].LABELFONT, &font_b_);
  EXPECT_EQ(B[label].STATE, STATE_DISABLED);
  EXPECT_EQ(B[label].LABELFONT, &font_a_);  // labels and simple text boxes keep their font
  EXPECT_EQ(B[box].LABELFONT, &font_a_);
  EXPECT_EQ(B[hidden].STATE, STATE_HIDDEN);
  EXPECT_EQ(B[hidden].LABELFONT, &font_a_);
  EXPECT_EQ(ACTIVE_CTRL.INDX, before);  // the last control drawn

  ACTIVE_CTRL.INDX = 77;
  ENABLE_CONTROLS();
  EXPECT_EQ(ACTIVE_CTRL.INDX, 77);
  // The list includes the control that was disabled before DISABLE ran: enabling does not bring
  // back earlier states, it enables everything except the hidden control.
  for (std::int32_t i : {button, bare, label, box, before}) EXPECT_EQ(B[i].STATE, STATE_ENABLED) << i;
  EXPECT_EQ(B[hidden].STATE, STATE_HIDDEN);
  EXPECT_EQ(B[button].LABELFONT, &font_a_);
  EXPECT_EQ(pixel(30, 15), 0xFFDCDCFFu);
}

TEST_F(EnablingTest, DisableSparesTheCaptionGivenAndADialogsTemporaryControls) {
  const std::int32_t ok1 = add_kind(CTRL_CMDBUTTON, "OK", nullptr);
  const std::int32_t other = add_kind(CTRL_CMDBUTTON, "Other", nullptr);
  const std::int32_t ok2 = add_kind(CTRL_CMDBUTTON, "OK", nullptr);
  const std::int32_t temp = add_kind(CTRL_CMDBUTTON, "Temp", nullptr);
  // The count is taken from the end of the table: with 1, the last control added, "Temp", is
  // spared although its caption differs from the one given.
  NUM_POPUP_TEMP_CTRL = 1;
  DISABLE("OK");
  EXPECT_EQ(B[ok1].STATE, STATE_ENABLED);
  EXPECT_EQ(B[ok2].STATE, STATE_ENABLED);
  EXPECT_EQ(B[other].STATE, STATE_DISABLED);
  EXPECT_EQ(B[temp].STATE, STATE_ENABLED);
}

TEST_F(EnablingTest, EveryControlOfTheTableKeepsItsFont) {
  // Sized once up front, so the addresses handed to the controls stay valid and differ for each
  // control.
  std::vector<int> fonts(200);
  for (int i = 0; i < 200; ++i) add_kind(CTRL_CMDBUTTON, "C" + std::to_string(i), &fonts[i]);
  DISABLE("");
  ENABLE_CONTROLS();
  EXPECT_TRUE(failures_.empty());
  for (int i : {0, 100, 101, 150, 199}) EXPECT_EQ(B[i].LABELFONT, &fonts[i]) << i;
}

TEST_F(EnablingTest, HiLightInvertsAndRestores) {
  const std::uint32_t colors[] = {0x80112233u, 0xFF00FF00u, 0x00FFFFFFu, 0xFF123456u, 0x01020304u, 0xFFFFFFFFu};
  // Lays the six colours out as 3 columns by 2 rows from (50, 60). HI_LIGHT's sizes count to the
  // far corner, so 2 and 1 cover just these pixels.
  for (int i = 0; i < 6; ++i) platform::gfx::set_pixel(nullptr, 50 + i % 3, 60 + i / 3, colors[i]);
  HI_LIGHT(50, 60, 2, 1, 1);
  EXPECT_EQ(pixel(50, 60), 0x33EEDDFFu);  // alpha: the blue; red and green inverted; blue 255
  EXPECT_EQ(pixel(49, 60), COLOR_MENUBAR);
  EXPECT_EQ(pixel(50, 62), COLOR_MENUBAR);
  HI_LIGHT(50, 60, 2, 1, 0);
  // Restoring takes blue back from alpha and inverts red and green again: 0x33EEDDFF becomes
  // 0x00112233. The first alpha, 0x80, is lost, so only the colour bits are compared.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pixel(50 + i % 3, 60 + i / 3) & 0x00FFFFFFu, colors[i] & 0x00FFFFFFu) << i;
  }
  EXPECT_EQ(pixel(50, 60), 0x00112233u);
  // An empty rectangle is its one corner pixel.
  HI_LIGHT(100, 100, 0, 0, 1);
  EXPECT_NE(pixel(100, 100), COLOR_MENUBAR);
  EXPECT_EQ(pixel(101, 100), COLOR_MENUBAR);
  EXPECT_EQ(pixel(100, 101), COLOR_MENUBAR);
}

}  // namespace
}  // namespace vantix_test
