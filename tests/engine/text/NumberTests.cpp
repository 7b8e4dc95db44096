/*
 * Checks number formatting, rounding and parsing, including that text written from a value reads
 * back to the same bits. Standard formats such as "F2" round the exact stored value, while custom
 * patterns such as "0.00" first cut it to 15 significant digits (7 for float), so the two can
 * differ on the same input. Tables hold the chosen cases, and fixed-seed random loops widen them,
 * with the C library as the reference for fixed formats. Parsing is checked through both TryParse,
 * which returns false, and Parse, which throws.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "engine/core/Errors.h"
#include "engine/text/Number.h"

using engine::FormatException;
using engine::MidpointRounding;
using engine::OverflowException;
using engine::Parse;
using engine::ToString;
using engine::TryParse;

namespace {

struct IntCase {
  int64_t value;
  const char* format;
  const char* expected;
};

// Precision under "D" counts digits without the sign, so -5 gives -05. A custom pattern can have
// sections for positive, negative and zero values, and the negative section replaces the minus
// sign: "0;(0)" gives (5). The "C" rows split their literals because a C++ hex escape would
// swallow the digit 5 after it.
TEST(NumberFormatTest, IntegersWithStandardAndCustomFormats) {
  // Commas at the end of the digits divide by 1000 each: "0," turns 1234567 into 1234.567, written
  // as 1235. Digits fill a pattern from the right, so 1234 in "0000-00" gives 0012-34. "#" writes
  // nothing for zero.
  const IntCase cases[] = {
      {5, "", "5"},
      {-5, "", "-5"},
      {5, "00", "05"},
      {123, "00", "123"},
      {7, "000", "007"},
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {5, "D1", "5"},
      {0, "D2", "00"},
      {1234, "D", "1234"},
      {5, "G", "5"},
      {12345, "G3", "1.23E+04"},
      {1234567, "N0", "1,234,567"},
      {-1234567, "N0", "-1,234,567"},
      {999, "N0", "999"},
      {1000, "N0", "1,000"},
      {200000, "N0", "200,000"},
      {1234, "N", "1,234.00"},
      {1234, "N2", "1,234.00"},
      {1234, "F2", "1234.00"},
      {1234, "F", "1234.00"},
      {1234, "P0", "123,400 %"},
      {5, "C",
       "\xC2\xA4"
       "5.00"},
      {-5, "C",
       "(\xC2\xA4"
       "5.00)"},
      {12345, "E2", "1.23E+004"},
      {12345, "e", "1.234500e+004"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {1234567, "#,0", "1,234,567"},
      {1234, "#,##0", "1,234"},
      {0, "#,0", "0"},
      {3, "0.##", "3"},
      {3, "0.00", "3.00"},
      {0, "#", ""},
      {0, "0", "0"},
      {12, "0%", "1200%"},
      {1234567, "0,", "1235"},
      {1234567, "#,##0,,", "1"},
      {5, "0;(0)", "5"},
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);zero", "zero"},
      {3, "'#'0", "#3"},
      {3, "\\#0", "#3"},
      {1234, "0000-00", "0012-34"},
      {1234, "0.0E+0", "1.2E+3"},
      {-3, "00", "-03"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
  // The magnitude of this value does not fit in int64_t, so a formatter that simply negated it
  // would overflow.
  EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(NumberFormatTest, HexWritesTheTwosComplementOfTheTypesWidth) {
  // Negative values must go through the unsigned type of the same width. Widening first would give
  // an int16_t of -1 sixteen F digits instead of four.
  EXPECT_EQ(ToString(int32_t{-1}, "X"), "FFFFFFFF");
  EXPECT_EQ(ToString(int16_t{-1}, "X"), "FFFF");
  EXPECT_EQ(ToString(int8_t{-2}, "x"), "fe");
  EXPECT_EQ(ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(ToString(uint8_t{10}, "X2"), "0A");
}

TEST(NumberFormatTest, BadStandardLettersThrow) {
  // "R" is refused for integers, and "D" and "X" for floating-point values, although each letter
  // is valid for the other group.
  EXPECT_THROW(ToString(5, "R"), FormatException);
  EXPECT_THROW(ToString(5, "Q"), FormatException);
  EXPECT_THROW(ToString(5.0, "D"), FormatException);
  EXPECT_THROW(ToString(5.0f, "X"), FormatException);
}

// Each unit of precision is a character of the result: "F222222222" would
// build 222 MB. 99 is the largest taken.
TEST(NumberFormatTest, PrecisionAbove99IsRefused) {
  // One digit, the point and 99 decimals make 101 characters.
  EXPECT_EQ(ToString(1.5, "F99").size(), 101u);
  EXPECT_EQ(ToString(7, "D99").size(), 99u);
  for (const char* format : {"F100", "F222222222", "D100", "N1000", "E999999999", "X100", "P100", "C100", "G100"}) {
    // "D" and "X" fail on a double whatever the precision, so "F100" takes their place to keep
    // this check about the limit.
    EXPECT_THROW(ToString(1.5, format[0] == 'D' || format[0] == 'X' ? "F100" : format), FormatException) << format;
    EXPECT_THROW(ToString(7, format), FormatException) << format;
  }
}

struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

// Rounding works on the exact binary value. 0.125 is stored exactly, so it is a true tie and goes
// up to 0.13, while 0.35 lies just below its written value and gives 0.3. A negative value that
// rounds to zero keeps its sign.
TEST(NumberFormatTest, DoublesRoundTheExactValueHalfAwayFromZero) {
  const DoubleCase cases[] = {
      {2.5, "F0", "3"},
      {3.5, "F0", "4"},
      {-2.5, "F0", "-3"},
      {0.5, "N0", "1"},
      {1234.5, "N0", "1,235"},
      {0.125, "F2", "0.13"},
      // 1.005 and 0.35 are stored slightly below the written value.
      {1.005, "F2", "1.00"},
      {0.35, "F1", "0.3"},
      {1234.5678, "N2", "1,234.57"},
      {-1234.5678, "N1", "-1,234.6"},
      {3.14159, "F2", "3.14"},
      {3.0, "F2", "3.00"},
      {0.0, "F2", "0.00"},
      {-0.001, "F2", "-0.00"},
      {0.5, "P0", "50 %"},
      {0.1234, "P1", "12.3 %"},
      {1e-5, "E2", "1.00E-005"},
      {123.456, "G4", "123.5"},
      {0.0001234, "G2", "0.00012"},
      {1e21, "F0", "1000000000000000000000"},
      {1e21, "N0", "1,000,000,000,000,000,000,000"},
      {0.1, "F20", "0.10000000000000000555"},
      {123.456, "R", "123.456"},
      {123.456, "G", "123.456"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, FixedFormatsMatchTheExactDecimalExpansion) {
  // The C library prints the exact expansion too; away from exact ties the two
  // roundings agree, so any lost or carried digit shows up here.
  std::mt19937_64 rng(7);
  // Scaling by a power of ten spreads the values from about 1e-30 to 1e41, with 0 to 12 decimals.
  // The longest result has some 55 characters and fits the buffer.
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 40), decimals(0, 12);
  char expected[512];
  static char exact[1300];
  // An exact tie ("...5" and nothing after) rounds to even in the C library.
  auto isTie = [](double v, int d) {
    // 1100 places are more than enough: a double of 1e-30 or above has at most 152 decimals, so no
    // digits are cut off that could turn a near tie into a tie.
    std::snprintf(exact, sizeof exact, "%.1100f", v);
    // Points at the first digit to be dropped. It is a tie only if that digit is 5 and nothing but
    // zeros follow.
    const char* p = std::strchr(exact, '.') + 1 + d;
    if (*p != '5') return false;
    while (*++p)
      if (*p != '0') return false;
    return true;
  };
  for (int i = 0; i < 20000; ++i) {
    double v = mantissa(rng) * std::pow(10.0, exponent(rng)) * (i % 2 ? -1 : 1);
    int d = decimals(rng);
    // On a tie the C library goes to even and ToString away from zero, so the two may rightly
    // differ there.
    if (isTie(v, d)) continue;
    std::snprintf(expected, sizeof expected, "%.*f", d, v);
    ASSERT_EQ(ToString(v, "F" + std::to_string(d)), expected) << v;
  }
  // Values a hair below a rounding place, where a carry from far digits would show.
  for (double v : {0.49999999999999994, 9.9999999999999982, 999999999999999.88, 1e23, 4.35, 8.345})
    for (int d = 0; d < 20; ++d) {
      // 0.49999999999999994 must give 0 under F0, although adding 0.5 and truncating would give 1.
      // isTie is not needed here: the one tie is 999999999999999.88, stored as .875, and at two
      // places both rules give .88.
      std::snprintf(expected, sizeof expected, "%.*f", d, v);
      EXPECT_EQ(ToString(v, "F" + std::to_string(d)), expected) << v << " F" << d;
    }
}

// 1.005 is stored slightly low, but its first 15 digits read 1.00500000000000, so "0.00" sees a
// tie and gives 1.01 where "F2" gives 1.00.
TEST(NumberFormatTest, CustomPatternsOnDoublesRoundTo15DigitsFirst) {
  const DoubleCase cases[] = {
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {2.1666, "0.##", "2.17"},
      {2.0, "0.##", "2"},
      {2.5, "0.##", "2.5"},
      {2.1, "0.00", "2.10"},
      {0.35, "0.0", "0.4"},  // unlike "F1": 15 significant digits read 0.35
      {1.005, "0.00", "1.01"},
      {1234567.891, "#,0.00", "1,234,567.89"},
      {0.004, "0.00", "0.00"},
      {-0.004, "0.00", "-0.00"},
      {12.0, "0.0", "12.0"},
      {0.5, "0%", "50%"},
      {1e20, "0", "100000000000000000000"},
      {123456789.0, "0.000E+00", "1.235E+08"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
}

struct ShortestDouble {
  double value;
  const char* expected;
};

TEST(NumberFormatTest, DoubleToStringIsTheShortestRoundTripText) {
  // The text has just enough digits to read back to the same double, so 0.1 stays short while 0.1
  // + 0.2 needs 17. Exponents start below 0.0001. 12345678901234567 has no exact double; the
  // nearest one ends in 568.
  const ShortestDouble cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {13.0 / 6.0, "2.1666666666666665"},
      {100.0, "100"},
      {-60.0, "-60"},
      {0.0, "0"},
      {-0.0, "-0"},
      {1e-5, "1E-05"},
      {0.0001, "0.0001"},
      {1.5e-7, "1.5E-07"},
      {123456789.0, "123456789"},
      // Fixed notation holds up to 17 places before the point (9 for float).
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {12345678901234567.0, "12345678901234568"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {5e-324, "5E-324"},
      {DBL_MAX, "1.7976931348623157E+308"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value), c.expected) << c.expected;
  // A pattern has no effect on NaN.
  EXPECT_EQ(ToString(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN");
}

struct ShortestFloat {
  float value;
  const char* expected;
};

TEST(NumberFormatTest, FloatToStringIsTheShortestRoundTripText) {
  // The digits are the shortest for a float, so 13/6 stops at 2.1666667 and is not widened to
  // double first. 2147483648 needs ten places, one more than fixed notation allows here, and is
  // written with an exponent.
  const ShortestFloat cases[] = {
      {13.0f / 6.0f, "2.1666667"},
      {0.35f, "0.35"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {100.0f, "100"},
      {-60.0f, "-60"},
      {1e-5f, "1E-05"},
      {0.0001f, "0.0001"},
      {16777216.0f, "16777216"},
      {1e8f, "100000000"},
      {1e9f, "1E+09"},
      {2147483648.0f, "2.1474836E+09"},
      {FLT_MAX, "3.4028235E+38"},
      {1e-45f, "1E-45"},
      {-0.0f, "-0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value), c.expected) << c.expected;
}

TEST(NumberFormatTest, FloatsUseTheirOwnPrecision) {
  // Standard formats see the float's exact value, custom patterns 7 digits.
  EXPECT_EQ(ToString(0.35f, "F1"), "0.3");
  EXPECT_EQ(ToString(0.35f, "0.0"), "0.4");
  // Seven significant digits leave 2.166667, and the seventh decimal is filled with a zero. "F7"
  // in the next line reads the stored value and finds the 7.
  EXPECT_EQ(ToString(13.0f / 6.0f, "0.0000000"), "2.1666670");
  EXPECT_EQ(ToString(13.0f / 6.0f, "F7"), "2.1666667");
  EXPECT_EQ(ToString(13.0f / 6.0f, "R"), "2.1666667");
  EXPECT_EQ(ToString(1234.5f, "N0"), "1,235");
}

// Unlike the text formats, Round sends ties to the even neighbour unless told otherwise. With
// decimals it scales first: 0.125 becomes 12.5, then 12, then 0.12.
TEST(NumberFormatTest, MathRoundIsHalfToEvenByDefault) {
  EXPECT_EQ(engine::Round(2.5), 2.0);
  EXPECT_EQ(engine::Round(3.5), 4.0);
  EXPECT_EQ(engine::Round(-2.5), -2.0);
  EXPECT_EQ(engine::Round(2.5, MidpointRounding::AwayFromZero), 3.0);
  EXPECT_EQ(engine::Round(-2.5, MidpointRounding::AwayFromZero), -3.0);
  EXPECT_EQ(engine::Round(0.125, 2), 0.12);
  EXPECT_EQ(engine::Round(0.125, 2, MidpointRounding::AwayFromZero), 0.13);
  EXPECT_EQ(engine::Round(2.675, 2), 2.68);                                 // 267.5 after scaling, to even
  EXPECT_EQ(engine::Round(1.005, 2, MidpointRounding::AwayFromZero), 1.0);  // 100.49999999999999 after scaling
  EXPECT_EQ(engine::Round(-1.7, MidpointRounding::ToZero), -1.0);
  EXPECT_EQ(engine::Round(-1.2, MidpointRounding::ToNegativeInfinity), -2.0);
  EXPECT_EQ(engine::Round(1.2, MidpointRounding::ToPositiveInfinity), 2.0);
  // Doubles of this size are 16 apart and have no fraction, so the value must come back unchanged.
  EXPECT_EQ(engine::Round(1e17 + 2, 3), 1e17 + 2);
  // 15 is the largest number of decimals accepted.
  EXPECT_THROW(engine::Round(1.0, 16), engine::ArgumentOutOfRangeException);
}

// ---- parsing ----

TEST(NumberParseTest, IntegersTakeOnlySignAndDigits) {
  // White space around the number, one sign and leading zeros are allowed. The last two rows are
  // the exact limits of int32_t, and the minimum must parse although its magnitude alone does not
  // fit.
  struct {
    const char* text;
    int32_t expected;
  } ok[] = {{"42", 42},
            {" -17 ", -17},
            {"+5", 5},
            {"\t9\n", 9},
            {"0", 0},
            {"-0", 0},
            {"007", 7},
            {"2147483647", INT32_MAX},
            {"-2147483648", INT32_MIN}};
  for (const auto& c : ok) {
    // Starts at a value that no row expects, so a result of 0 proves that TryParse wrote it.
    int32_t v = -1;
    EXPECT_TRUE(TryParse(c.text, v)) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
    EXPECT_EQ(Parse<int32_t>(c.text), c.expected);
  }
  for (const char* bad :
       {"", " ", "-", "+", "1,000", "1.0", "0x10", "12a", "1 2", "--1", "+-1", "1e3", "\xEF\xBC\x91"}) {
    // Starts at 99 to show that a failed TryParse resets the output to 0.
    int32_t v = 99;
    EXPECT_FALSE(TryParse(bad, v)) << bad;
    EXPECT_EQ(v, 0) << bad;
    EXPECT_THROW(Parse<int32_t>(bad), FormatException) << bad;
  }
  for (const char* big : {"2147483648", "-2147483649", "99999999999999999999999"}) {
    int32_t v = 99;
    EXPECT_FALSE(TryParse(big, v)) << big;
    // Well-formed digits that do not fit throw OverflowException, so callers can tell them from
    // text that is no number at all.
    EXPECT_THROW(Parse<int32_t>(big), OverflowException) << big;
  }
  EXPECT_EQ(Parse<int64_t>("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_THROW(Parse<int64_t>("9223372036854775808"), OverflowException);
  EXPECT_EQ(Parse<uint32_t>("4294967295"), UINT32_MAX);
  // The sign itself is legal for unsigned types: "-0" is zero, and "-1" is out of range rather
  // than badly formed.
  EXPECT_EQ(Parse<uint32_t>("-0"), 0u);
  EXPECT_THROW(Parse<uint32_t>("-1"), OverflowException);
  EXPECT_EQ(Parse<uint64_t>("18446744073709551615"), UINT64_MAX);
  EXPECT_THROW(Parse<uint64_t>("18446744073709551616"), OverflowException);
}

TEST(NumberParseTest, FloatsAcceptPointsGroupsExponentsAndSymbols) {
  // Commas may stand anywhere among the integer digits, so "1,2,3" reads as 123, but not in front
  // or after the point. Values that are too large become infinity and values that are too small
  // become zero; neither counts as a failure.
  struct {
    const char* text;
    double expected;
  } ok[] = {{"1.5", 1.5},
            {"-0.25", -0.25},
            {"  3  ", 3.0},
            {".5", 0.5},
            {"5.", 5.0},
            {"+2", 2.0},
            {"1e3", 1000.0},
            {"1E-3", 0.001},
            {"2.5e+2", 250.0},
            {"1,000.5", 1000.5},
            {"1,2,3", 123.0},
            {"0.1", 0.1},
            {"1e400", HUGE_VAL},
            {"-1e400", -HUGE_VAL},
            {"1e-400", 0.0},
            {"Infinity", HUGE_VAL},
            {"-infinity", -HUGE_VAL},
            {"+INFINITY", HUGE_VAL},
            {"123456789012345678901234567890", 1.2345678901234568e29}};
  for (const auto& c : ok) {
    double v = -1;
    EXPECT_TRUE(TryParse(c.text, v)) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
  }
  double nan = 0;
  EXPECT_TRUE(TryParse("NaN", nan));
  // NaN is unequal to itself, so the table's equality check could not cover it.
  EXPECT_TRUE(std::isnan(nan));
  double negativeZero = 1;
  EXPECT_TRUE(TryParse("-0", negativeZero));
  // -0.0 equals 0.0, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(negativeZero));

  // Hexadecimal floats and "Inf" are refused although the C library's strtod accepts them, as are
  // C++ suffixes such as 1f.
  for (const char* bad : {"", " ", ".", "-", "1e", "1e+", "abc", "1.2.3", ",5", "1.000,5", "0x1p3", "1 2", "--1", "Inf",
                          "1d", "1f", "5%"}) {
    double v = 99;
    EXPECT_FALSE(TryParse(bad, v)) << bad;
    EXPECT_EQ(v, 0.0) << bad;
    EXPECT_THROW(Parse<double>(bad), FormatException) << bad;
  }

  EXPECT_EQ(Parse<float>("2.1666667"), 13.0f / 6.0f);
  EXPECT_EQ(Parse<float>("3.4028235E+38"), FLT_MAX);
  EXPECT_EQ(Parse<float>("1e39"), std::numeric_limits<float>::infinity());
  // Less than half of the smallest float, about 1.4e-45, so it rounds to zero.
  EXPECT_EQ(Parse<float>("1e-46"), 0.0f);
  // A float parse rounds the decimal text once, to float, not through double.
  EXPECT_EQ(Parse<float>("1.00000005960464477550"), 1.0000001f);
}

TEST(NumberParseTest, ShortestTextReadsBackToTheSameBits) {
  // Random bit patterns reach every exponent, subnormal numbers included, which random numeric
  // values would seldom do. The fixed seed makes a failure repeatable.
  std::mt19937_64 bits(20240305);
  for (int i = 0; i < 20000; ++i) {
    uint64_t raw = bits();
    double d;
    std::memcpy(&d, &raw, sizeof d);
    // Takes 32 bits from the middle of the 64, so one draw serves both types.
    uint32_t raw32 = static_cast<uint32_t>(raw >> 17);
    float f;
    std::memcpy(&f, &raw32, sizeof f);
    // Infinity and NaN are skipped, since the text "NaN" cannot carry the bits of one particular
    // NaN.
    if (std::isfinite(d)) {
      double back = 0;
      ASSERT_TRUE(TryParse(ToString(d), back)) << ToString(d);
      // Compares bytes because == would accept 0 in place of -0.
      ASSERT_EQ(std::memcmp(&back, &d, sizeof d), 0) << ToString(d);
    }
    if (std::isfinite(f)) {
      float back = 0;
      ASSERT_TRUE(TryParse(ToString(f), back)) << ToString(f);
      ASSERT_EQ(std::memcmp(&back, &f, sizeof f), 0) << ToString(f);
    }
  }
}

// White space around the word is ignored, but nothing shorter or longer than the word passes, and
// neither do 1 and 0. ToString writes the capitalized form, which reads back.
TEST(NumberParseTest, BooleansReadTrueAndFalseInAnyCase) {
  bool v = false;
  EXPECT_TRUE(TryParse("True", v));
  EXPECT_TRUE(v);
  EXPECT_TRUE(TryParse(" TRUE ", v));
  EXPECT_TRUE(v);
  EXPECT_TRUE(TryParse("false", v));
  EXPECT_FALSE(v);
  for (const char* bad : {"", "yes", "1", "0", "t", "truee"}) EXPECT_FALSE(TryParse(bad, v)) << bad;
  EXPECT_THROW(Parse<bool>("yes"), FormatException);
  EXPECT_EQ(ToString(true), "True");
  EXPECT_EQ(ToString(false), "False");
}

}  // namespace
