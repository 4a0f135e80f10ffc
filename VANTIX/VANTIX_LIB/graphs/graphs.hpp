// Simple x-y graphs in the graph view: placing the view, axes with ticks and labels, and points.
#pragma once
#include <cstdint>
#include <string>

// The graph view as fractions 0..1 of the work area (y from the top), made the clipping view
// with coordinates relative to its top-left corner.
void SUBPLOT(float X1, float Y1, float X2, float Y2);

// A horizontal axis at data y = OFFSET: NTIC intervals, or a spacing of AXISDELTA's choice
// when NTIC is 0; LOGFLG not 0 makes it logarithmic, XMIN and XMAX then being exponents of ten.
// XLABEL "" draws no title.
void XAXIS(float XMIN, float XMAX, float YMIN, float YMAX, std::int32_t NTIC, float OFFSET,
           std::int8_t LOGFLG, const std::string& XLABEL);
// A vertical, linear axis at data x = OFFSET.
void YAXIS(float XMIN, float XMAX, float YMIN, float YMAX, std::int32_t NTIC, float OFFSET,
           const std::string& YLABEL);

// One data point: PSTYLE -1 a disc, 0 a pixel, 1 a ring, any other the next corner of a line
// (a point at XMIN starts a new one). The discs and rings have a radius of 0.01 world units,
// or RADIUS. Each form keeps its own pen.
void PLOT(float X, float Y, float XMIN, float XMAX, float YMIN, float YMAX, std::uint32_t PTCOL,
          std::int32_t PSTYLE);
void PLOT(float X, float Y, float XMIN, float XMAX, float YMIN, float YMAX, std::uint32_t PTCOL,
          std::int32_t PSTYLE, float RADIUS);

// A tick spacing of 1, 2 or 5 times a power of ten for a span X; 1 for 0, and 0 (with a line in
// the message log) for a span it cannot serve.
float AXISDELTA(float X);
// Widens XYMIN..XYMAX to whole multiples of AXISDELTA's spacing.
void XY_AXIS_RANGE(float& XYMIN, float& XYMAX);
