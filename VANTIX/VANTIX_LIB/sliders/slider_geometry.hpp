// Slider arithmetic shared by the face and the tracking: where the thumb stands for a value,
// the value for a thumb position, the page step and which part a press hit. A slider without a
// range or without room for its thumb to travel maps everything to the minimum end, so nothing
// here ever divides by zero.
#pragma once
#include <cstdint>

namespace vantix::slider {

// The parts of a slider, as SLIDER_CLICK names them.
enum Part : std::int8_t {
  kReleased = 0,
  kDecrement = 1,
  kIncrement = 2,
  kThumb = 3,
  kPageToMin = 4,
  kPageToMax = 5,
};

// A slider on the screen as the tracking sees it.
struct Track {
  bool horizontal = true;
  std::int32_t xl = 0, xr = 0, yt = 0, yb = 0;  // screen edges
  std::int32_t sh = 0;      // arrow button size and thickness
  std::int32_t len = 0;     // thumb length
  std::int32_t length = 0;  // slider length L
  std::int32_t travel = 0;  // TRACK = L - 2 SH - LEN
};

// The thumb offset for `value`: ((value - min) / (max - min)) x travel, ties to even.
// 0 when the range is empty or the thumb cannot travel.
std::int32_t position_of(float value, float min, float max, std::int32_t travel);

// The value for thumb offset `pos`: pos / travel x (max - min) + min, as a single.
float value_of(std::int32_t pos, float min, float max, std::int32_t travel);

// The paging step LEN / (L - 2 SH) x (max - min); 0 when the arrows leave no track.
float page_step(const Track& t, float min, float max);

// The part under the press at (mx, my) for a thumb at offset `pos`.
Part part_at(const Track& t, std::int32_t pos, std::int32_t mx, std::int32_t my);

// Whether paging toward `part`'s end has carried the thumb past the press point (mx, my).
bool thumb_passed(const Track& t, Part part, std::int32_t pos, std::int32_t mx, std::int32_t my);

}  // namespace vantix::slider
