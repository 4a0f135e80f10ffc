// The world window, the axis font, labels and the log, shared by the graph routines.
#include "VANTIX/VANTIX_LIB/graphs/graph_frame.hpp"

#include <cmath>

#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "VANTIX/VANTIX_LIB/records/round_even.hpp"
#include "VANTIX/VANTIX_LIB/text/text.hpp"
#include "platform/gfx/view.hpp"

namespace vantix::graphs {

// Sets up and takes down the coordinate system graphs draw in, and lets them log or label without
// disturbing it. The destructor ends the world window on every way out of a drawing routine, while
// logging saves the view and font settings first and restores them last.
DataWindow::DataWindow() { platform::gfx::world_set(-0.1, -0.1, 1.1, 1.1); }
DataWindow::~DataWindow() { platform::gfx::world_reset(); }

void log_line(const std::string& message) {
  const platform::gfx::ViewState view = platform::gfx::view_state();
  const std::uint8_t slot = FONT.FONTINDEX();
  const std::uint32_t fore = FONT.FORECOLOR();
  const std::uint32_t back = FONT.BACKCOLOR();
  platform::gfx::view_reset();
  platform::gfx::world_reset();
  BOX_PRINT(message);
  if (FONT.FONTINDEX() != slot) FONT.FONTINDEX(slot);
  FONT.FORECOLOR(fore);
  FONT.BACKCOLOR(back);
  platform::gfx::view_restore(view);
}

void select_axis_font() {
  FONT.FONTINDEX(MYFONT.POPUP_INDX);
  FONT.BACKCOLOR(COLOR_TRANSPARENT);
}

void draw_label(const std::string& text, double x, double y, std::uint8_t mode) {
  constexpr double kFar = 32767.0;
  // Written as negated comparisons so that NaN is skipped too; the limit keeps the casts below
  // within 16 bits.
  if (!(std::fabs(x) <= kFar) || !(std::fabs(y) <= kFar)) return;
  FONT.DRAWSTRING(nullptr, text, static_cast<std::int16_t>(round_even(x)),
                  static_cast<std::int16_t>(round_even(y)), 1.0f, 1.0f, mode);
}

float tick_reach(std::int32_t work_area_span) {
  if (work_area_span <= 0) return 0.0f;  // a work area of no size: ticks of no length
  // The world window is 1.2 units wide, so a span of 600 pixels gives 5 / 600 x 1.2 = 0.01.
  return (5.0f / static_cast<float>(work_area_span)) * 1.2f;
}

}  // namespace vantix::graphs
