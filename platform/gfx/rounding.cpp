// Turning floating-point coordinates into pixels.
#include <cmath>
#include <limits>

#include "platform/gfx/color.hpp"

namespace platform::gfx {

int to_pixel(double v) {
  // Halves away from zero; values beyond int saturate, NaN gives 0.
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  if (std::isnan(v)) return 0;
  const double r = std::round(v);
  if (r <= kLow) return std::numeric_limits<int>::min();
  if (r >= kHigh) return std::numeric_limits<int>::max();
  return static_cast<int>(r);
}

}  // namespace platform::gfx
