// The ticks an axis draws, worked out apart from any drawing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vantix::graphs {

struct AxisTick {
  float value = 0.0f;      // the data value
  double at = 0.0;         // its place along the axis, 0 at the minimum and 1 at the maximum
  std::string label;
  bool labelled = true;    // decade axes label only powers of ten
  bool drawn = true;       // decade axes draw only ticks inside the axis
};

enum class TickStatus {
  Ok,
  Unusable,  // a span that is not positive and finite, a negative count, or no usable spacing
  Stopped,   // the spacing stopped advancing in single precision, or there were too many ticks
};

struct TickTable {
  std::vector<AxisTick> ticks;
  TickStatus status = TickStatus::Ok;
};

// At most this many ticks on an axis; far more than a screen can show.
inline constexpr std::size_t kMaxTicks = 10000;

enum class LabelStyle {
  SignificantDigits,  // SIGNIFDIG(value, 2): the x axis
  Clipped,            // the text of CLIP(value, 2), exponent residue near 0 shown as "0": y axis
};

// From `lo` by the spacing while the next tick lies within 1 % past `hi`.
TickTable linear_ticks(float lo, float hi, std::int32_t ntic, LabelStyle style);
// 1, 2, ..., 9 times each power of ten from 10^floor(lo), for an axis of exponents lo..hi.
TickTable decade_ticks(float lo, float hi);

}  // namespace vantix::graphs
