// Turning a computed fraction into a pixel or an integer field: nearest, ties to even.
#pragma once
#include <cmath>
#include <cstdint>

namespace vantix {

// A value beyond the 32-bit range is held at its end; NaN gives 0.
inline std::int32_t round_even(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  if (r >= 2147483647.0) return INT32_MAX;
  if (r <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(r);
}

}  // namespace vantix
