/*
 * Checks TimeSpan in the order a value travels: built from components or doubles, combined with
 * arithmetic, written out as text, then parsed back. The cases pin down a signed count of
 * 100-nanosecond ticks, whose limits show up as OverflowException in arithmetic, in the double
 * factories and in parsing. Malformed text and malformed patterns are a separate failure,
 * FormatException. The formatting and parsing tests are tables, and each row streams its pattern
 * or text so that a failure names its case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/text/TimeSpan.h"

using engine::FormatException;
using engine::OverflowException;
using engine::TimeSpan;

namespace {

// Takes days first, unlike the three-argument constructor used below, where TimeSpan(0, 3, 7)
// means 0 hours, 3 minutes and 7 seconds.
TimeSpan Dhms(int d, int h, int m, int s, int ms = 0) { return TimeSpan(d, h, m, s, ms); }

TEST(TimeSpanTest, ComponentsCarryTheSignAndTotalsAreFractional) {
  // Components truncate toward zero and share one sign: -90 minutes is -1 hour and -30 minutes,
  // not -2 hours and +30 minutes.
  TimeSpan minus90 = TimeSpan::FromMinutes(-90);
  EXPECT_EQ(minus90.Hours(), -1);
  EXPECT_EQ(minus90.Minutes(), -30);
  EXPECT_EQ(minus90.Days(), 0);
  EXPECT_DOUBLE_EQ(minus90.TotalHours(), -1.5);

  TimeSpan fiftyHours = TimeSpan::FromHours(50);
  EXPECT_EQ(fiftyHours.Days(), 2);
  EXPECT_EQ(fiftyHours.Hours(), 2);
  EXPECT_DOUBLE_EQ(fiftyHours.TotalHours(), 50.0);
  EXPECT_DOUBLE_EQ(fiftyHours.TotalDays(), 50.0 / 24.0);

  TimeSpan all = Dhms(1, 2, 3, 4, 5);
  EXPECT_EQ(all.Days(), 1);
  EXPECT_EQ(all.Hours(), 2);
  EXPECT_EQ(all.Minutes(), 3);
  EXPECT_EQ(all.Seconds(), 4);
  EXPECT_EQ(all.Milliseconds(), 5);
  // 86400 + 7200 + 180 + 4 gives 93784 whole seconds, and the 5 ms add 0.005.
  EXPECT_DOUBLE_EQ(all.TotalSeconds(), 93784.005);
  EXPECT_DOUBLE_EQ(all.TotalMilliseconds(), 93784005.0);
  // Whole seconds come out whole, so truncating casts of totals are safe.
  for (int s = 0; s < 5000; ++s) EXPECT_EQ(static_cast<int>(TimeSpan::FromSeconds(s).TotalSeconds()), s);
}

TEST(TimeSpanTest, DoubleFactoriesRoundToWholeMillisecondsHalfAwayFromZero) {
  // One millisecond is 10000 ticks. 0.4999 ms rounds down to nothing, while exactly 0.5 ms rounds
  // up to a full millisecond, in either direction from zero.
  EXPECT_EQ(TimeSpan::FromSeconds(0.0004999).Ticks(), 0);
  EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), 10000);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -10000);
  EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Ticks(), -15000000);
  // Rounding half to even would give 2 ms here; half away from zero gives 3 ms, or 30000 ticks.
  EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 30000);
  EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan::FromHours(36));
  EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowException);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
}

TEST(TimeSpanTest, ArithmeticOverflowsAtTheEnds) {
  EXPECT_EQ(TimeSpan::FromMinutes(5) - TimeSpan::FromMinutes(7), TimeSpan::FromMinutes(-2));
  EXPECT_EQ((-TimeSpan::FromMinutes(2)).Duration(), TimeSpan::FromMinutes(2));
  EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero);
  EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), OverflowException);
  EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), OverflowException);
  // The range is lopsided by one tick, as the "c" rows for MaxValue and MinValue show (…807
  // against …808), so MinValue has no positive counterpart and both negation and Duration() must
  // throw.
  EXPECT_THROW(-TimeSpan::MinValue, OverflowException);
  EXPECT_THROW(TimeSpan::MinValue.Duration(), OverflowException);
  // The constructor reports an impossible total with a different exception type than the operators
  // do.
  EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), engine::ArgumentOutOfRangeException);
}

struct SpanCase {
  TimeSpan value;
  const char* format;
  const char* expected;
};

TEST(TimeSpanTest, FormatsStandardAndCustomPatterns) {
  // A pattern prints just the components it names and doesn't fold the rest in: hh\:mm\:ss on this
  // value gives 04:05:06, not 76:05:06.
  const TimeSpan threeDays = Dhms(3, 4, 5, 6);
  const SpanCase cases[] = {
      {Dhms(1, 2, 3, 4, 5), "", "1.02:03:04.0050000"},
      {Dhms(1, 2, 3, 4, 5), "c", "1.02:03:04.0050000"},
      {Dhms(1, 2, 3, 4, 5), "g", "1:2:03:04.005"},
      {Dhms(1, 2, 3, 4, 5), "G", "1:02:03:04.0050000"},
      {TimeSpan(0, 3, 7), "c", "00:03:07"},
      {TimeSpan(0, 3, 7), "g", "0:03:07"},
      {TimeSpan(0, 3, 7), "G", "0:00:03:07.0000000"},
      {TimeSpan::FromMinutes(-90), "c", "-01:30:00"},
      {TimeSpan::FromMinutes(-90), "g", "-1:30:00"},
      {TimeSpan::Zero, "c", "00:00:00"},
      {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
      // The game's countdown patterns.
      {threeDays, R"(dd\.hh\:mm\:ss)", "03.04:05:06"},
      {threeDays, R"(hh\:mm\:ss)", "04:05:06"},
      {threeDays, R"(mm\:ss)", "05:06"},
      {threeDays, "dd", "03"},
      {threeDays, "%d", "3"},
      {threeDays, "%h", "4"},
      {threeDays, "%m", "5"},
      {threeDays, "%s", "6"},
      {TimeSpan::FromDays(123), "dd", "123"},
      {threeDays, "ddd", "003"},
      {threeDays, "d' days'", "3 days"},
      {Dhms(0, 0, 0, 1, 230), R"(s\.fff)", "1.230"},
      {Dhms(0, 0, 0, 1, 230), R"(s\.FFF)", "1.23"},
      {Dhms(0, 0, 0, 1, 0), "FFF", ""},
      // Custom patterns never write a sign.
      {TimeSpan::FromMinutes(-90), R"(hh\:mm)", "01:30"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
}

// A single letter is read as a standard format name, so "d" fails here while "%d" above works as a
// custom pattern.
TEST(TimeSpanTest, BadCustomPatternsThrow) {
  TimeSpan t(1, 2, 3);
  // An unescaped ':' or space, a lone standard-looking letter, or too many letters.
  for (const char* bad :
       {"hh:mm", "dd Day", "d", "h", "m", "x", "hhh", "fffffffff", "ddddddddd", "%", "%%", "\\", "'open"})
    EXPECT_THROW(t.ToString(bad), FormatException) << bad;
}

// The number of parts decides their meaning: one is days, two are hours and minutes, three add
// seconds, and four start with days, whether a dot or a colon follows the days.
TEST(TimeSpanTest, ParsesTheConstantAndGeneralForms) {
  struct {
    const char* text;
    TimeSpan expected;
  } ok[] = {
      {"1.02:03:04.0050000", Dhms(1, 2, 3, 4, 5)},
      {"00:03:07", TimeSpan(0, 3, 7)},
      {"-01:30:00", TimeSpan::FromMinutes(-90)},
      {"3", TimeSpan::FromDays(3)},
      {"12:30", TimeSpan(12, 30, 0)},
      {"1:2:3:4", Dhms(1, 2, 3, 4)},
      {"1:02:03:04.5", Dhms(1, 2, 3, 4, 500)},
      {"  12:30  ", TimeSpan(12, 30, 0)},
      {"0:0:0.1", TimeSpan::FromMilliseconds(100)},
      {"10675199.02:48:05.4775807", TimeSpan::MaxValue},
  };
  for (const auto& c : ok) {
    TimeSpan got;
    EXPECT_TRUE(TimeSpan::TryParse(c.text, got)) << c.text;
    EXPECT_EQ(got, c.expected) << c.text;
  }
  // TimeSpan(7) is seven ticks, so it round-trips only if all seven fraction digits are written
  // and read.
  for (TimeSpan v : {Dhms(1, 2, 3, 4, 5), TimeSpan::FromMinutes(-90), TimeSpan(7), TimeSpan::MaxValue})
    EXPECT_EQ(TimeSpan::Parse(v.ToString()), v) << v.ToString();

  for (const char* bad : {"", "  ", "abc", "1.2.3", "12:", ":30", "1:2:3:4:5", "--1", "1,5"}) {
    // Starts at a non-zero value so that the check below proves a failed TryParse resets its
    // output instead of leaving it alone.
    TimeSpan got = TimeSpan(5);
    EXPECT_FALSE(TimeSpan::TryParse(bad, got)) << bad;
    EXPECT_EQ(got, TimeSpan::Zero);
    EXPECT_THROW(TimeSpan::Parse(bad), FormatException) << bad;
  }
  // These are well formed but out of range, hence the other exception type: hours stop at 23,
  // minutes and seconds at 59, the fraction at seven digits, and the total at about 10675199 days.
  for (const char* outOfRange :
       {"24:00", "1:60", "0:0:60", "0:0:0.12345678", "10675200", "10675199.06:48:05.4775806", "-10675199.23:59:59"})
    EXPECT_THROW(TimeSpan::Parse(outOfRange), OverflowException) << outOfRange;
}

}  // namespace
