// SUBPLOT: the graph view placed as fractions of the work area.
#include "VANTIX/VANTIX_LIB/graphs/graph_frame.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graphs.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "platform/gfx/view.hpp"

namespace {

// Turns four fractions into pixel edges of the work area, stores them in the shared XSMIN to
// YSMAX, and makes them the clipping view. All checks come before the first store, so a refused
// call logs its reason and leaves the previous graph view in force.
bool in_unit_range(float v) { return v >= 0.0f && v <= 1.0f; }

}  // namespace

void SUBPLOT(float X1, float Y1, float X2, float Y2) {
  using vantix::graphs::log_line;
  // The negated form also refuses NaN, which fails every comparison.
  if (!(X1 < X2 && Y1 < Y2)) {
    log_line("Illegal parameter values.");
    log_line("Must set X1 < X2 and Y1 < Y2.");
    return;
  }
  const struct {
    float value;
    const char* message;
  } bounds[] = {{X1, "X1 is out of range"}, {X2, "X2 is out of range"},
                {Y1, "Y1 is out of range"}, {Y2, "Y2 is out of range"}};
  for (const auto& b : bounds) {
    if (!in_unit_range(b.value)) {
      log_line(b.message);
      return;
    }
  }
  const float W = static_cast<float>(DXSMAX - DXSMIN);
  const float H = static_cast<float>(DYSMAX - DYSMIN);
  XSMIN = vantix::round_even(static_cast<float>(DXSMIN) + W * X1);
  // Measured from the rounded left edge: a work area of 10 to 810 with X1 0.25 and X2 0.75 gives
  // 210, then 210 + 400 = 610.
  XSMAX = vantix::round_even(static_cast<float>(XSMIN) + (X2 - X1) * W);
  YSMIN = vantix::round_even(static_cast<float>(DYSMIN) + H * Y1);
  YSMAX = vantix::round_even(static_cast<float>(YSMIN) + (Y2 - Y1) * H);
  platform::gfx::view_set(XSMIN, YSMIN, XSMAX, YSMAX, platform::gfx::ViewCoords::Relative);
}
