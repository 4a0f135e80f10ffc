// Slider arithmetic: value and thumb position, the page step and the part under a press.
#include "VANTIX/VANTIX_LIB/sliders/slider_geometry.hpp"

#include "VANTIX/VANTIX_LIB/records/round_even.hpp"

namespace vantix::slider {

std::int32_t position_of(float value, float min, float max, std::int32_t travel) {
  if (!(max != min) || travel <= 0) return 0;
  // The fields are singles, so the fraction and its product are singles too.
  const float fraction = (value - min) / (max - min);
  // Value 25 in 0 to 100 with travel 50 gives 12.5, rounded to 12. Nothing is clamped here, so
  // callers hold the value in range first.
  return round_even(fraction * static_cast<float>(travel));
}

float value_of(std::int32_t pos, float min, float max, std::int32_t travel) {
  if (travel <= 0) return min;
  const double v = static_cast<double>(pos) / travel * static_cast<double>(max - min) + min;
  return static_cast<float>(v);
}

float page_step(const Track& t, float min, float max) {
  // Unlike `travel`, this still includes the thumb's own length: length 200, sh 20 and len 40 give
  // 160, so a page is a quarter of the range.
  const std::int32_t room = t.length - 2 * t.sh;
  if (room <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(t.len) / room * static_cast<double>(max - min));
}

Part part_at(const Track& t, std::int32_t pos, std::int32_t mx, std::int32_t my) {
  if (t.horizontal) {
    if (mx < t.xl + t.sh) return kDecrement;
    if (mx < t.xl + t.sh + pos) return kPageToMin;
    // Tested before kPageToMax, because a press on this arrow also lies beyond the thumb's end.
    if (mx > t.xr - t.sh) return kIncrement;
    if (mx > t.xl + t.sh + pos + t.len) return kPageToMax;
    return kThumb;
  }
  // The minimum is at the bottom, so offsets count upward from yb and the comparisons are
  // mirrored.
  if (my > t.yb - t.sh) return kDecrement;
  if (my > t.yb - t.sh - pos) return kPageToMin;
  if (my < t.yt + t.sh) return kIncrement;
  if (my < t.yb - t.sh - pos - t.len) return kPageToMax;
  return kThumb;
}

bool thumb_passed(const Track& t, Part part, std::int32_t pos, std::int32_t mx, std::int32_t my) {
  // A thumb edge exactly on the press point has not passed it yet.
  if (part == kPageToMin) {
    return t.horizontal ? t.xl + t.sh + pos < mx : my < t.yb - t.sh - pos;
  }
  return t.horizontal ? mx < t.xl + t.sh + pos + t.len : my > t.yb - t.sh - pos - t.len;
}

}  // namespace vantix::slider
