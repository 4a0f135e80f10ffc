// Rounding numbers and writing them as text: the toolkit's four routines and
// the number-to-text conversion that graph labels and log lines rely on.
// Pure functions, independent of the C locale.
#pragma once

#include <cstdint>
#include <string>

// Rounds half away from zero; -0.4 gives -0, which prints as "-0".
float ROUNDSYM(float X);

// X rounded to SIGDIG significant digits (ties to even); SIGDIG < 1 leaves X as it is.
float CLIP(float X, int32_t SIGDIG);

// X with N significant digits in plain decimal notation, trailing zeros kept: (0.5, 2) gives
// "0.50".
std::string SIGNIFDIG(float X, int32_t N);

// N < 0: exactly -N decimals, no "0" before the point (".50"); N = 0: a whole number;
// N > 0: rounded to a multiple of 10^N (ties to even) and written as a whole number.
std::string DECIMAL_PLACE(float X, int32_t N);

namespace vantix {

// At most 7 significant digits, trailing zeros and point dropped; plain form for decimal
// exponents -4 to 6, otherwise d.dddddde+xxx. Negative zero is "-0"; "inf", "-inf", "nan".
std::string single_text(float v);

// The same with at most 16 significant digits; plain form for decimal exponents -4 to 15.
std::string double_text(double v);

// Decimal digits, "-" for negatives.
std::string integer_text(int64_t v);

}  // namespace vantix
