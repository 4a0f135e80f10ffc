// Rounding and number-to-text: the rules pinned on tables of values, including
// the ties and the boundaries of the plain form.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "VANTIX/VANTIX_LIB/numbers/number_format.hpp"

namespace {

using vantix::double_text;
using vantix::integer_text;
using vantix::single_text;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct FloatToText {
  float value;
  const char* text;
};

// The form is chosen after rounding to seven significant digits: plain while the decimal exponent
// is -4 to 6, otherwise a mantissa with a signed exponent of at least three digits. So 9999999
// stays plain and 10000000 becomes 1e+007. Trailing zeros are dropped, the sign of negative zero
// is kept and that of a NaN is not.
TEST(SingleText, FollowsTheSevenDigitRule) {
  const FloatToText cases[] = {
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {2.0f / 3.0f, "0.6666667"},
      {123.456f, "123.456"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1e+007"},
      {12345678.0f, "1.234568e+007"},
      {16777216.0f, "1.677722e+007"},
      {1.5e8f, "1.5e+008"},
      {999999.94f, "999999.9"},
      {999999.97f, "1000000"},  // rounds up to seven digits and stays plain
      {0.0001f, "0.0001"},      // held a little below 1e-4 but rounds up into plain form
      {std::nextafter(0.0001f, 0.0f), "9.999999e-005"},
      {0.00001f, "1e-005"},
      {0.099999994f, "0.09999999"},
      {-0.5f, "-0.5"},
      {-12345678.0f, "-1.234568e+007"},
      {-0.00001f, "-1e-005"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {FLT_MAX, "3.402823e+038"},
      {-FLT_MAX, "-3.402823e+038"},
      {FLT_MIN, "1.175494e-038"},
      {FLT_TRUE_MIN, "1.401298e-045"},
      {1e-40f, "9.999946e-041"},
      // Exact ties at the seventh digit go to the even digit.
      {1000000.5f, "1000000"},
      {1000001.5f, "1000002"},
      {1234.5625f, "1234.562"},
      {12345665.0f, "1.234566e+007"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNaN, "nan"},
      {-kNaN, "nan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(single_text(c.value), c.text);
  }
}

// The same form with sixteen digits moves the upper switch to exponent 16: 1e15 still has sixteen
// digits and stays plain, 1e16 does not. A seventeenth digit would expose the binary error of 0.1.
TEST(DoubleText, UsesSixteenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {12345678.0, "12345678"},
      {1e15, "1000000000000000"},
      {1e16, "1e+016"},
      {12345678901234567.0, "1.234567890123457e+016"},
      {1e-5, "1e-005"},
      {-2.5e-300, "-2.5e-300"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(double_text(c.value), c.text);
  }
}

TEST(IntegerText, IsPlainDigits) {
  EXPECT_EQ(integer_text(0), "0");
  EXPECT_EQ(integer_text(37), "37");
  EXPECT_EQ(integer_text(-12), "-12");
  // The magnitude of INT64_MIN is one more than INT64_MAX, so code that negates the value before
  // writing its digits would overflow here.
  EXPECT_EQ(integer_text(INT64_MIN), "-9223372036854775808");
}

// The row 0.49999997 rules out adding 0.5 in single precision and truncating: that sum rounds to
// 1, while the answer is 0. 8388607.5 is the largest single with a fraction; from there on values
// are already whole.
TEST(Roundsym, RoundsHalfAwayFromZero) {
  const struct {
    float in, out;
  } cases[] = {
      {2.5f, 3.0f},
      {-2.5f, -3.0f},
      {2.49f, 2.0f},
      {1.5f, 2.0f},
      {-1.5f, -2.0f},
      {-0.5f, -1.0f},
      {0.4999f, 0.0f},
      {0.49999997f, 0.0f},
      {8388607.5f, 8388608.0f},
      {16777216.0f, 16777216.0f},
      {-37.5f, -38.0f},
      {kInf, kInf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ROUNDSYM(c.in), c.out);
  }
  // A NaN equals nothing, itself included, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(ROUNDSYM(kNaN)));
}

TEST(Roundsym, KeepsTheSignOfANegativeFractionOnly) {
  // Between -0.5 and 0 the result is negative zero, and its text keeps the sign.
  EXPECT_EQ(ROUNDSYM(-0.4f), 0.0f);
  // Negative zero compares equal to zero, so only the sign bit tells them apart.
  EXPECT_TRUE(std::signbit(ROUNDSYM(-0.4f)));
  EXPECT_EQ(single_text(ROUNDSYM(-0.4f)), "-0");
  EXPECT_FALSE(std::signbit(ROUNDSYM(0.0f)));
  // An input of negative zero comes back positive, unlike -0.4 above. std::round would keep its
  // sign and fail here.
  EXPECT_FALSE(std::signbit(ROUNDSYM(-0.0f)));
  EXPECT_EQ(single_text(ROUNDSYM(0.4f)), "0");
}

// A tie picks the even last digit kept: 125 to two digits lies between 120 and 130 and gives 120,
// 135 gives 140. A carry may lengthen the number, as 999.9 becomes 1000. A digit count of zero or
// less returns the value as it is.
TEST(Clip, RoundsToSignificantDigitsTiesToEven) {
  const struct {
    float x;
    int32_t digits;
    float out;
  } cases[] = {
      {123.456f, 2, 120.0f},
      {125.0f, 2, 120.0f},
      {135.0f, 2, 140.0f},
      {-125.0f, 2, -120.0f},
      {0.012345f, 2, 0.012f},
      {-1000.0f, 2, -1000.0f},
      {2.5f, 1, 2.0f},
      {3.5f, 1, 4.0f},
      {999.9f, 2, 1000.0f},
      {0.125f, 2, 0.12f},
      {0.375f, 2, 0.38f},
      {1e-30f, 3, 1e-30f},
      {1234567.0f, 7, 1234567.0f},
      {12345678.0f, 7, 12345680.0f},
      {FLT_TRUE_MIN, 2, FLT_TRUE_MIN},
      {FLT_MAX, 3, 3.4e38f},
      {0.0f, 2, 0.0f},
      {7.7f, 0, 7.7f},
      {7.7f, -5, 7.7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " to " << c.digits);
    // The comparison is exact, so the result must be the very single that the literal denotes; an
    // error in the last bit from scaling by powers of ten would fail.
    EXPECT_EQ(CLIP(c.x, c.digits), c.out);
  }
  EXPECT_EQ(single_text(CLIP(0.012345f, 2)), "0.012");
  EXPECT_EQ(single_text(CLIP(1e-30f, 3)), "1e-030");
}

TEST(Clip, LeavesWhatHasNoDigitsToDropUnchanged) {
  // More digits than a single holds change nothing, however many are asked for.
  for (const int32_t digits : {9, 40, 400, INT32_MAX}) {
    SCOPED_TRACE(digits);
    EXPECT_EQ(CLIP(0.1f, digits), 0.1f);
    EXPECT_EQ(CLIP(-FLT_MAX, digits), -FLT_MAX);
    EXPECT_EQ(CLIP(FLT_TRUE_MIN, digits), FLT_TRUE_MIN);
  }
  // The single held is 123456.78125. Eight digits make it 123456.78, whose nearest single is the
  // same one, since neighbours here are 0.0078125 apart.
  EXPECT_EQ(CLIP(123456.78f, 8), 123456.78f);
  EXPECT_EQ(CLIP(kInf, 2), kInf);
  EXPECT_EQ(CLIP(-kInf, 2), -kInf);
  EXPECT_TRUE(std::isnan(CLIP(kNaN, 2)));
}

// Unlike the seven-digit text, zeros are kept to fill the digits asked for, and no exponent is
// used. Places are counted after rounding, so 0.999 with two digits is 1.0, not 1.00. A count
// below one acts as one, and either zero is a bare 0.
TEST(Signifdig, WritesPlainDigits) {
  const struct {
    float x;
    int32_t n;
    const char* text;
  } cases[] = {
      {123.456f, 2, "120"},
      {2.0f, 2, "2.0"},
      {12.0f, 2, "12"},
      {0.5f, 2, "0.50"},
      {0.01234f, 2, "0.012"},
      {-0.5f, 2, "-0.50"},
      {-123.456f, 2, "-120"},
      {123.456f, 5, "123.46"},
      {0.0456f, 0, "0.05"},
      {0.0456f, -3, "0.05"},
      {1000.0f, 2, "1000"},
      {999.9f, 2, "1000"},
      {0.999f, 2, "1.0"},
      {0.1f, 3, "0.100"},
      {0.1f, 9, "0.100000001"},  // the digits of the single as held
      {1e10f, 2, "10000000000"},
      {1e-10f, 2, "0.00000000010"},
      {0.0f, 2, "0"},
      {-0.0f, 2, "0"},
      // Exact ties go to the even digit.
      {0.125f, 2, "0.12"},
      {0.375f, 2, "0.38"},
      {2.5f, 1, "2"},
      {kInf, 2, "inf"},
      {-kInf, 2, "-inf"},
      {kNaN, 2, "nan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " with " << c.n);
    EXPECT_EQ(SIGNIFDIG(c.x, c.n), c.text);
  }
}

TEST(Signifdig, LabelsOfAnAxisFromZeroToTwenty) {
  const char* labels[] = {"0", "2.0", "4.0", "6.0", "8.0", "10", "12", "14", "16", "18", "20"};
  // Two digits leave one decimal below ten and none from ten on.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(SIGNIFDIG(2.0f * i, 2), labels[i]);
}

TEST(Signifdig, ManyDigitsAreTheExactExpansionThenZeros) {
  // 0.1f is exactly 0.100000001490116119384765625.
  EXPECT_EQ(SIGNIFDIG(0.1f, 40), "0.1000000014901161193847656250000000000000");
  EXPECT_EQ(SIGNIFDIG(0.5f, 200), "0." + std::string("5") + std::string(199, '0'));
  const std::string tiny = SIGNIFDIG(FLT_TRUE_MIN, 130);
  EXPECT_EQ(tiny.substr(0, 52), "0." + std::string(44, '0') + "140129");
  // Two characters for "0.", 44 leading zeros that do not count as significant, then the 130
  // digits asked for.
  EXPECT_EQ(tiny.size(), 2u + 44u + 130u);
  EXPECT_EQ(tiny.substr(2 + 44 + 98), "8203125" + std::string(25, '0'));  // 105 digits in all
  EXPECT_EQ(SIGNIFDIG(-FLT_MAX, 3), "-340" + std::string(36, '0'));
}

// The sign of n picks the rule: -2 writes two decimals, 0 a whole number, and 2 rounds to
// hundreds, with 1250 going to 1200 because 12 is even. With decimals, no zero precedes the point.
// A negative value rounded to zero keeps its minus sign for n of 0 or less, but -40 at 2 is plain
// 0.
TEST(DecimalPlace, FormatsWithThePatterns) {
  const struct {
    float x;
    int32_t n;
    const char* text;
  } cases[] = {
      {3.14159f, -2, "3.14"},
      {0.5f, -2, ".50"},
      {-0.5f, -2, "-.50"},
      {2.675f, -2, "2.67"},  // the single is 2.67499995
      {0.125f, -2, ".12"},   // exact tie to even
      {0.999f, -2, "1.00"},
      {0.0f, -2, ".00"},
      {-0.001f, -2, "-.00"},
      {12.5f, -1, "12.5"},
      {1234.0f, 0, "1234"},
      {1234.5f, 0, "1234"},
      {1235.5f, 0, "1236"},
      {-7.6f, 0, "-8"},
      {0.3f, 0, "0"},
      {-0.3f, 0, "-0"},
      {1e20f, 0, "100000002004087734272"},  // the exact value of the single
      {1234.0f, 2, "1200"},
      {1250.0f, 2, "1200"},
      {1350.0f, 2, "1400"},
      {-1250.0f, 2, "-1200"},
      {-40.0f, 2, "0"},
      {49.0f, 2, "0"},
      {51.0f, 2, "100"},
      {5.0f, 400, "0"},
      {5.0f, INT32_MAX, "0"},
      {kInf, -2, "inf"},
      {-kInf, 3, "-inf"},
      {kNaN, 0, "nan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " at " << c.n);
    EXPECT_EQ(DECIMAL_PLACE(c.x, c.n), c.text);
  }
}

TEST(DecimalPlace, ManyDecimalsAreTheExactExpansionThenZeros) {
  EXPECT_EQ(DECIMAL_PLACE(1.5f, -160), "1.5" + std::string(159, '0'));
  const std::string tiny = DECIMAL_PLACE(FLT_TRUE_MIN, -152);
  // With no leading zero the point is at index 0, so decimal k is at index k.
  EXPECT_EQ(tiny.substr(0, 52), "." + std::string(44, '0') + "1401298");
  EXPECT_EQ(tiny.substr(144), "203125000");  // the expansion ends at decimal 149
}

}  // namespace
