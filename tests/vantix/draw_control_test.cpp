// CONTROL::DRAW_CONTROL's frame: the current control, the normalised rectangle, the results,
// and the colour shades.
#include <gtest/gtest.h>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "platform/input/sink.hpp"
#include "toolkit_fixture.hpp"

namespace vantix_test {
namespace {

using DrawFrameTest = ToolkitTest;

// Each colour channel is scaled by the factor on its own and rounded to the nearest integer, with
// halves going to the even neighbour; the alpha byte comes back as FF even when it was 00 on
// input.
TEST_F(DrawFrameTest, ShadesRoundEachChannelTiesToEven) {
  struct Case {
    std::uint32_t color, dark, light, inactive;
  };
  // At factor 0.3, 255 gives 76.5 and becomes 76 (4C). In the last case 5 gives 1.5 and becomes 2,
  // while 15 gives 4.5 and becomes 4, so neither rounding halves up nor truncating would pass.
  for (const Case& c : {Case{0xFFFFFFFFu, 0xFF4C4C4Cu, 0xFF999999u, 0xFFD9D9D9u},
                        Case{0xFFDCDCFFu, 0xFF42424Cu, 0xFF848499u, 0xFFBBBBD9u},
                        Case{0x00050A0Fu, 0xFF020304u, 0xFF030609u, 0xFF04080Du}}) {
    EXPECT_EQ(vantix::draw::shade(c.color, 0.3), c.dark) << std::hex << c.color;
    EXPECT_EQ(vantix::draw::shade(c.color, 0.6), c.light) << std::hex << c.color;
    EXPECT_EQ(vantix::draw::shade(c.color, 0.85), c.inactive) << std::hex << c.color;
  }
}

TEST_F(DrawFrameTest, NormalisesTheRectangleAndWritesItBack) {
  struct Case {
    const char* what;
    std::int32_t kind, state, x1, x2, y1, y2;
    std::int32_t ex1, ex2, ey1, ey2;
  };
  // Reversed corners are swapped even for a hidden control. A list box with Y2 = 0 gets Y1 + 20. A
  // slider keeps its longer side and the other becomes 17: 30 x 30 counts as vertical, so X2 = 10
  // + 17. The caret box keeps its reversed X pair and gets Y2 = 30 + 22.
  const Case cases[] = {
      {"button drawn reversed", CTRL_CMDBUTTON, 0, 110, 10, 40, 10, 10, 110, 10, 40},
      {"hidden button reversed", CTRL_CMDBUTTON, STATE_HIDDEN, 110, 10, 40, 10, 10, 110, 10, 40},
      {"list box without height", CTRL_LISTBOX, 0, 90, 10, 30, 0, 10, 90, 30, 50},
      {"square slider is vertical", CTRL_SLIDER, 0, 10, 40, 70, 40, 10, 27, 40, 70},
      {"wide slider is horizontal", CTRL_SLIDER, 0, 100, 10, 5, 9, 10, 100, 5, 22},
      {"caret box without height", CTRL_TXTBOXCUR, STATE_HIDDEN, 90, 10, 30, 0, 90, 10, 30, 52},
      {"empty record", CTRL_NONE, 0, 9, 1, 9, 1, 1, 9, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record has to be in the table before it is drawn, as one from outside is refused.
    CONTROL& r = B[add(CONTROL{})];
    r.CTRL_TYPE = c.kind;
    r.STATE = c.state;
    r.X1 = c.x1, r.X2 = c.x2, r.Y1 = c.y1, r.Y2 = c.y2;
    r.SLIDER_MAX = 1.0f;
    r.DRAW_CONTROL(nullptr);
    EXPECT_EQ(r.X1, c.ex1);
    EXPECT_EQ(r.X2, c.ex2);
    EXPECT_EQ(r.Y1, c.ey1);
    EXPECT_EQ(r.Y2, c.ey2);
  }
}

TEST_F(DrawFrameTest, ResultsByKindAndTheCurrentControlComesBack) {
  struct Case {
    std::int32_t kind, state, result;
  };
  // Hiding turns the pop-up bar's 0 into -1, so the result depends on the state as well as the
  // kind.
  const Case cases[] = {{CTRL_NONE, 0, -1},     {4, 0, -1},         {CTRL_POPUP_BAR, 0, 0},
                        {CTRL_MOUSE_POPUP, 0, 0}, {CTRL_GRAPH, 0, 0}, {15, 0, 0},
                        {-3, 0, 0},            {CTRL_POPUP_BAR, STATE_HIDDEN, -1},
                        {CTRL_CMDBUTTON, 3, -1}, {CTRL_CMDBUTTON, 0, -1}, {CTRL_CHECKBOX, 1, -1},
                        {CTRL_LABEL, 0, -1},    {CTRL_PULLDOWNMENU, 1, -1}};
  for (const Case& c : cases) {
    CONTROL& r = B[add(CONTROL{})];
    r.CTRL_TYPE = c.kind;
    r.STATE = c.state;
    r.X2 = 30;
    r.Y2 = 20;
    // No record added here has index 42, so finding it afterwards shows that the previous current
    // control was put back.
    ACTIVE_CTRL.INDX = 42;
    EXPECT_EQ(r.DRAW_CONTROL(nullptr), c.result) << "kind " << c.kind << " state " << c.state;
    EXPECT_EQ(ACTIVE_CTRL.INDX, 42);
  }
}

TEST_F(DrawFrameTest, ARecordFromOutsideTheTableIsRefused) {
  // The message box this brings up answers to Enter.
  headless_->append(platform::headless::Script().wait(0.1).key(28).wait(0.1).key(28));
  CONTROL stray = button(10, 10, 60, 30, "Stray");
  stray.INDEX = -1;
  ACTIVE_CTRL.INDX = 3;
  // Drawn kinds can return 0 too, so the result alone does not tell a refusal.
  EXPECT_EQ(stray.DRAW_CONTROL(nullptr), 0);
  EXPECT_EQ(ACTIVE_CTRL.INDX, 3);
  EXPECT_EQ(stray.X1, 10);
  // The stray was never added, and the message box must take its own records out again.
  EXPECT_EQ(NUM_CTRL_TOTAL, 0);
}

}  // namespace
}  // namespace vantix_test
