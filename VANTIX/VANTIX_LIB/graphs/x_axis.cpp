// XAXIS: a horizontal axis with ticks, labels hanging below it, and a title.
#include "VANTIX/VANTIX_LIB/graphs/axis_frame.hpp"
#include "VANTIX/VANTIX_LIB/graphs/axis_ticks.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graph_frame.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graphs.hpp"
#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/view.hpp"

// Draws the axis line, then its ticks and labels from a table computed beforehand, and the title
// last. Lines use world coordinates, while text is placed in screen pixels, so each label position
// is converted and shifted by the view's corner. The font is selected first because the text
// measurements depend on it.
void XAXIS(float XMIN, float XMAX, float YMIN, float YMAX, std::int32_t NTIC, float OFFSET,
           std::int8_t LOGFLG, const std::string& XLABEL) {
  namespace gfx = platform::gfx;
  using namespace vantix::graphs;
  select_axis_font();
  // Must exist before the world_to_view calls below, which convert through this window.
  DataWindow window;
  const float DY = tick_reach(DYSMAX - DYSMIN);
  const std::optional<float> place = axis_place(Axis::X, OFFSET, YMIN, YMAX);
  if (!place) return;
  const float YPT = *place;
  const double Y = FONT.TEXTHEIGHT() / 2 + gfx::world_to_view_y(YPT) + YSMIN;
  gfx::line(nullptr, 0.0, YPT, 1.0, YPT, kAxisColor);

  const TickTable table = LOGFLG == 0 ? linear_ticks(XMIN, XMAX, NTIC, LabelStyle::SignificantDigits)
                                      : decade_ticks(XMIN, XMAX);
  for (const AxisTick& tick : table.ticks) {
    if (LOGFLG != 0) {
      // Logging in mid-loop is possible because log_line puts the view, world window and font
      // back.
      log_line("X: " + vantix::single_text(tick.value) + "   Label value: " + tick.label);
    }
    if (tick.drawn) {
      // The second point is an offset from the first, so the tick runs from DY below the axis to
      // DY above it.
      gfx::line(nullptr, tick.at, YPT - DY, 0.0, 2 * DY, kAxisColor, gfx::Shape::Line, 0xFFFF, true);
    }
    if (!tick.labelled) continue;
    const int px = gfx::world_to_view_x(tick.at);
    const int width = FONT.STRINGWIDTH(tick.label);
    // Linear labels centre on half a width; decade labels on half a width in whole pixels.
    const double half = LOGFLG == 0 ? width / 2.0 : static_cast<double>(width / 2);
    draw_label(tick.label, px - half + XSMIN, Y);
  }
  // Reported after the loop because a stopped table still holds the ticks made so far; an unusable
  // one is empty.
  if (table.status != TickStatus::Ok) log_line(axis_message(Axis::X, table.status));
  if (!XLABEL.empty()) {
    draw_label(XLABEL, gfx::world_to_view_x(0.5) - FONT.STRINGWIDTH(XLABEL) / 2.0 + XSMIN,
               Y + FONT.TEXTHEIGHT());
  }
}
