// SET_SLIDER_POS: places a slider's thumb for a value from program code.
#include <cstdint>
#include <cstdlib>

#include "VANTIX/VANTIX_LIB/checks/checks.hpp"
#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/records/table_use.hpp"
#include "VANTIX/VANTIX_LIB/sliders/sliders.hpp"

void SET_SLIDER_POS(int32_t CTRL_INDX, float SVALUE) {
  if (CTRL_INDX < 0 || CTRL_INDX >= vantix::controls_in_use()) {
    vantix::checks::refuse("Set_Slider_Pos: Illegal Ctrl_Indx = " + vantix::integer_text(CTRL_INDX),
                           "Error");
    return;
  }
  CONTROL& s = B[CTRL_INDX];
  if (s.CTRL_TYPE != CTRL_SLIDER) {
    vantix::checks::refuse("Set_Slider_Pos: Ctrl_Indx does not point to slider", "Error");
    return;
  }
  vantix::draw::hold_geometry(s);
  if (SVALUE < s.SLIDER_MIN) SVALUE = s.SLIDER_MIN;
  if (SVALUE > s.SLIDER_MAX) SVALUE = s.SLIDER_MAX;
  // A square slider counts as vertical here.
  const bool horizontal = std::abs(s.Y2 - s.Y1) < s.X2 - s.X1;
  const std::int32_t length = horizontal ? s.X2 - s.X1 : std::abs(s.Y2 - s.Y1);
  const std::int32_t SLEN = length - s.V_SCROLL_LEN - 2 * SLIDERHEIGHT;
  // No range or no room to travel: the thumb rests at the minimum end.
  if (s.SLIDER_MAX != s.SLIDER_MIN && SLEN > 0) {
    const float share = static_cast<float>(SLEN) * (SVALUE - s.SLIDER_MIN);
    s.SLIDER_POS = vantix::round_even(share / (s.SLIDER_MAX - s.SLIDER_MIN));
  } else {
    s.SLIDER_POS = 0;
  }
  s.DRAW_CONTROL(nullptr);
}
