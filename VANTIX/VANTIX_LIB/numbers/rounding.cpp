// ROUNDSYM and CLIP: rounding that stays a number.
#include <cmath>
#include <cstdint>

#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"

namespace {

// Nine significant digits pin down every single exactly, so rounding to more changes nothing.
constexpr int32_t kDigitsOfSingle = 9;

}  // namespace

float ROUNDSYM(float X) {
  // The sum in double: in single, 0.49999997 + 0.5 would round up to 1.
  const double x = X;
  const double sign = (x > 0) - (x < 0);
  return static_cast<float>(std::trunc(x + 0.5 * sign));
}

float CLIP(float X, int32_t SIGDIG) {
  if (SIGDIG < 1) return X;
  if (X == 0) return 0;
  // A non-finite value has no digits to round; a huge SIGDIG would overflow 10^-SCALE.
  if (!std::isfinite(X) || SIGDIG >= kDigitsOfSingle) return X;
  const double x = X;
  const int scale = static_cast<int>(std::floor(std::log10(std::fabs(x)))) - (SIGDIG - 1);
  // Divide or multiply by the exact power 10^|scale| rather than by an inexact 10^-k,
  // so that a value exactly halfway between two candidates is seen as such.
  if (scale >= 0) {
    const double unit = std::pow(10.0, scale);
    return static_cast<float>(std::nearbyint(x / unit) * unit);
  }
  const double per_unit = std::pow(10.0, -scale);
  return static_cast<float>(std::nearbyint(x * per_unit) / per_unit);
}
