// What the graph routines share: the world window of the data rectangle, the axis font, label
// drawing and the message log.
#pragma once
#include <cstdint>
#include <string>

namespace vantix::graphs {

// The data rectangle 0..1 x 0..1 with a margin of 0.1 on every side, y upward, mapped onto the
// current clipping view for as long as this lives.
class DataWindow {
 public:
  DataWindow();
  ~DataWindow();
  DataWindow(const DataWindow&) = delete;
  DataWindow& operator=(const DataWindow&) = delete;
};

// A line in the message log. The log box draws with the whole screen as its view and no world
// window, and the graph's view, world window and font settings come back afterwards.
void log_line(const std::string& message);

// The axis labels' font slot and a transparent background; the text colour stays as it is.
void select_axis_font();

// A label on the screen at (x, y) rounded to the nearest pixel, ties to even: its top-left, or
// for mode 1 (reading upward) its start. A position that is not a number or lies beyond any
// screen is skipped.
void draw_label(const std::string& text, double x, double y, std::uint8_t mode = 0);

// The world window's length of 5 pixels of a span of the work area, a tick's reach to either
// side of its axis.
float tick_reach(std::int32_t work_area_span);

}  // namespace vantix::graphs
