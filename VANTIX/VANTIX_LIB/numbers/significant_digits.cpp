// SIGNIFDIG: a value with a fixed number of significant digits in plain notation.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"

namespace {

// A single's exact decimal expansion has at most 112 significant digits; past them it is zeros.
constexpr int32_t kExactDigits = 120;

}  // namespace

std::string SIGNIFDIG(float X, int32_t N) {
  if (N < 1) N = 1;
  if (X == 0) return "0";
  if (X < 0) return "-" + SIGNIFDIG(-X, N);
  if (!std::isfinite(X)) return vantix::single_text(X);

  // "d.ddde+xx" from the value as held; a carry (0.999 to 1.0) already shows in the exponent.
  const int32_t held = std::min(N, kExactDigits);
  char buf[kExactDigits + 16];
  const auto out = std::to_chars(buf, buf + sizeof buf, static_cast<double>(X),
                                 std::chars_format::scientific, held - 1);
  const std::string text(buf, out.ptr);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1);
  if (e > 1) digits += text.substr(2, e - 2);
  digits.append(static_cast<std::size_t>(N - held), '0');
  // X = 0.d1...dN x 10^E
  const int E = std::atoi(text.c_str() + e + 1) + 1;

  const std::size_t n = digits.size();
  if (E >= 0 && static_cast<std::size_t>(E) >= n) return digits + std::string(E - n, '0');
  if (E > 0) return digits.substr(0, E) + "." + digits.substr(E);
  return "0." + std::string(-E, '0') + digits;
}
