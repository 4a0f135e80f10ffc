// The scroll bar's face: a light track with a separator on its left, and the thumb. Every bar
// is drawn upright.
#include <cstdint>

#include "VANTIX/VANTIX_LIB/drawing/draw_frame.hpp"
#include "VANTIX/VANTIX_LIB/records/control_records.hpp"
#include "VANTIX/VANTIX_LIB/records/enumerations.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "platform/gfx/draw.hpp"

namespace vantix::draw {

std::int32_t scroll_bar(Frame& f) {
  const CONTROL& c = f.ctrl;
  std::uint32_t thumb = 0;
  switch (c.STATE) {
    case STATE_ENABLED: thumb = 0xFFC8D8FAu; break;
    case STATE_FOCUS: thumb = 0xFFD4E6FAu; break;    // the pointer on the thumb
    case STATE_CLICKED: thumb = 0xFFA0BCFAu; break;  // dragged or paging
    default: return -1;                              // a disabled bar shows nothing
  }
  namespace gfx = platform::gfx;
  const std::int32_t XL = f.XL, XR = f.XR, YU = f.YU, YD = f.YD;
  gfx::fill_box(f.target, XL, YU + 1, XR - 1, YD - 1, 0xFFF5F5F5u);
  gfx::box(f.target, XL, YU + 1, XR - 1, YD - 1, 0xFFE6E6E6u);
  gfx::line(f.target, XL - 2, YU + 1, XL - 2, YD - 1, 0xFFE6E6E6u);
  // A single-precision product, as the pump's hit test of the thumb takes it.
  const float travel = static_cast<float>(YD - YU - 2 - c.V_SCROLL_LEN);
  const std::int32_t d = round_even(travel * c.V_SCROLL_POS);
  gfx::fill_box(f.target, XL, YU + 1 + d, XR - 1, YU + d + c.V_SCROLL_LEN, thumb);
  return -1;
}

}  // namespace vantix::draw
