// Number-to-text conversion. std::to_chars rounds the exact binary value (ties to even)
// and never looks at the locale, so a program that sets one still writes "0.5".
#include <charconv>
#include <cmath>
#include <string>

#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"

namespace vantix {
namespace {

// Exponents are written with at least three digits: "e+07" becomes "e+007".
std::string widen_exponent(std::string text) {
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  const std::size_t first_digit = e + 2;  // past the sign
  const std::size_t digits = text.size() - first_digit;
  if (digits < 3) text.insert(first_digit, 3 - digits, '0');
  return text;
}

std::string general_text(double v, int digits) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char buf[64];
  const auto out = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
  return widen_exponent(std::string(buf, out.ptr));
}

}  // namespace

std::string single_text(float v) { return general_text(v, 7); }

std::string double_text(double v) { return general_text(v, 16); }

std::string integer_text(int64_t v) {
  char buf[24];
  const auto out = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, out.ptr);
}

}  // namespace vantix
