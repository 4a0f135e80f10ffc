// YAXIS: a vertical axis with ticks, labels right-aligned to its left, and a title reading
// upward.
#include "VANTIX/VANTIX_LIB/graphs/axis_frame.hpp"
#include "VANTIX/VANTIX_LIB/graphs/axis_ticks.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graph_frame.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graphs.hpp"
#include "VANTIX/VANTIX_LIB/records/globals.hpp"
#include "platform/gfx/draw.hpp"
#include "platform/gfx/view.hpp"

// Places the axis line first, then hangs the ticks, their labels and the title on its x position;
// heights run from 0 to 1 along the axis.
void YAXIS(float XMIN, float XMAX, float YMIN, float YMAX, std::int32_t NTIC, float OFFSET,
           const std::string& YLABEL) {
  namespace gfx = platform::gfx;
  using namespace vantix::graphs;
  select_axis_font();
  DataWindow window;
  const float DX = tick_reach(DXSMAX - DXSMIN);
  const std::optional<float> place = axis_place(Axis::Y, OFFSET, XMIN, XMAX);
  if (!place) return;
  const float XPT = *place;
  gfx::line(nullptr, XPT, 0.0, XPT, 1.0, kAxisColor);

  const TickTable table = linear_ticks(YMIN, YMAX, NTIC, LabelStyle::Clipped);
  const int axis_x = gfx::world_to_view_x(XPT);
  for (const AxisTick& tick : table.ticks) {
    // The second pair is an extent, not an end point, so each tick reaches DX to both sides of the
    // axis.
    gfx::line(nullptr, XPT - DX, tick.at, 2 * DX, 0.0, kAxisColor, gfx::Shape::Line, 0xFFFF, true);
    // With the axis at view x 100, XSMIN 50 and a 30-pixel label, the text starts at 112 and ends
    // at 142, 8 pixels short of the axis.
    draw_label(tick.label, axis_x - FONT.STRINGWIDTH(tick.label) + XSMIN - 8,
               gfx::world_to_view_y(tick.at) - FONT.TEXTHEIGHT() * 0.5 + YSMIN);
  }
  if (table.status != TickStatus::Ok) log_line(axis_message(Axis::Y, table.status));
  if (!YLABEL.empty()) {
    // The title reads upward, so it starts half its length below mid-height: 40 pixels for an
    // 80-pixel title.
    draw_label(YLABEL, gfx::world_to_view_x(XPT - 0.1) + FONT.TEXTHEIGHT() + XSMIN,
               gfx::world_to_view_y(0.5) + FONT.STRINGWIDTH(YLABEL) / 2.0 + YSMIN, 1);
  }
}
