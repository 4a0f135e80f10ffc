// PLOT: one data point as a disc, a pixel, a ring, or the next corner of a line.
#include <cmath>

#include "VANTIX/VANTIX_LIB/graphs/graph_frame.hpp"
#include "VANTIX/VANTIX_LIB/graphs/graphs.hpp"
#include "platform/gfx/draw.hpp"

namespace {

// The current and the previous point, normalised; kept from call to call.
struct Pen {
  float XPT = 0.0f, YPT = 0.0f, XOLD = 0.0f, YOLD = 0.0f;
};

void plot_point(Pen& pen, float X, float Y, float XMIN, float XMAX, float YMIN, float YMAX,
                std::uint32_t PTCOL, std::int32_t PSTYLE, double radius) {
  namespace gfx = platform::gfx;
  vantix::graphs::DataWindow window;
  pen.XPT = (X - XMIN) / (XMAX - XMIN);
  pen.YPT = (Y - YMIN) / (YMAX - YMIN);
  if (pen.XPT >= 0.0f && pen.XPT <= 1.0f && pen.YPT >= 0.0f && pen.YPT <= 1.0f) {
    switch (PSTYLE) {
      case -1:
        gfx::circle(nullptr, pen.XPT, pen.YPT, radius, PTCOL, true);
        break;
      case 0:
        gfx::set_pixel(nullptr, pen.XPT, pen.YPT, PTCOL);
        break;
      case 1:
        gfx::circle(nullptr, pen.XPT, pen.YPT, radius, PTCOL, false);
        break;
      default:
        // A point after one that was not a number starts a new line, as one at XMIN does.
        if (pen.XPT > 0.0f && std::isfinite(pen.XOLD) && std::isfinite(pen.YOLD)) {
          gfx::line(nullptr, pen.XOLD, pen.YOLD, pen.XPT, pen.YPT, PTCOL);
        } else {
          gfx::set_pixel(nullptr, pen.XPT, pen.YPT, PTCOL);
        }
        break;
    }
  }
  pen.XOLD = pen.XPT;
  pen.YOLD = pen.YPT;
}

}  // namespace

void PLOT(float X, float Y, float XMIN, float XMAX, float YMIN, float YMAX, std::uint32_t PTCOL,
          std::int32_t PSTYLE) {
  static Pen pen;
  plot_point(pen, X, Y, XMIN, XMAX, YMIN, YMAX, PTCOL, PSTYLE, 0.01);
}

void PLOT(float X, float Y, float XMIN, float XMAX, float YMIN, float YMAX, std::uint32_t PTCOL,
          std::int32_t PSTYLE, float RADIUS) {
  static Pen pen;
  plot_point(pen, X, Y, XMIN, XMAX, YMIN, YMAX, PTCOL, PSTYLE, RADIUS);
}
