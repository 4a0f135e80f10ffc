// DECIMAL_PLACE: a value rounded at a decimal position, written as the patterns
// "#" (a whole number) and "#.00..." (a fixed count of decimals) write it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"

namespace {

// A single has at most 149 decimals; past them its expansion is zeros.
constexpr int64_t kExactDecimals = 150;

// "#" shows an integer part of 0 as nothing when decimals follow (".50") and as "0" when
// it stands alone. A negative value keeps its "-" even when it rounds to zero.
std::string pattern_text(float v, int64_t decimals) {
  if (!std::isfinite(v)) return vantix::single_text(v);
  const int64_t held = std::min(decimals, kExactDecimals);
  char buf[kExactDecimals + 48];
  const auto out = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(v)),
                                 std::chars_format::fixed, static_cast<int>(held));
  std::string text(buf, out.ptr);
  text.append(static_cast<std::size_t>(decimals - held), '0');
  if (decimals > 0 && text[0] == '0') text.erase(0, 1);
  return v < 0 ? "-" + text : text;
}

}  // namespace

std::string DECIMAL_PLACE(float X, int32_t N) {
  if (N <= 0) return pattern_text(X, -static_cast<int64_t>(N));
  if (!std::isfinite(X)) return vantix::single_text(X);
  const double unit = std::pow(10.0, N);
  const double units = std::nearbyint(static_cast<double>(X) / unit);
  // Past 10^308 the unit is infinite; the value then rounds to zero, not to 0 x inf.
  return pattern_text(static_cast<float>(units == 0 ? units : units * unit), 0);
}
