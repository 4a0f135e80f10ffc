// Turning the scaled renderers' doubles into pixel counts and positions. Values far outside any
// target are clamped so that every later sum stays in range; inside, they are exact.
#pragma once
#include <cmath>
#include <cstdint>

namespace GLYVEN::detail {

inline constexpr double kCoordLimit = 4611686018427387904.0;  // 2^62

constexpr std::int64_t clamp_to_int64(double v) {
  if (!(v > -kCoordLimit)) return -static_cast<std::int64_t>(kCoordLimit);  // NaN lands here
  if (v >= kCoordLimit) return static_cast<std::int64_t>(kCoordLimit);
  return static_cast<std::int64_t>(v);
}

inline std::int64_t floor_int(double v) { return clamp_to_int64(std::floor(v)); }

// Nearest integer, ties to even (the default rounding mode).
inline std::int64_t nearest_int(double v) { return clamp_to_int64(std::nearbyint(v)); }

// floor(v) read as a signed 16-bit value: the integer modulo 65536, for every finite v.
inline std::int16_t floor_as_int16(double v) {
  const double f = std::floor(v);
  const double m = std::fmod(f, 65536.0);  // exact
  if (!std::isfinite(m)) return 0;
  const auto low = static_cast<std::int64_t>(m) & 0xFFFF;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low));
}

}  // namespace GLYVEN::detail
