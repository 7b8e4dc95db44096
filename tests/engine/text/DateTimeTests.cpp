/*
 * Checks that DateTime gives exact calendar fields, arithmetic, Unix counts, zone conversions and
 * text in both directions. Plain tests work on values alone, while tests on the DateTimeClockTest
 * fixture fix the engine clock first, because the current time, the local offset and the date
 * parts that a text leaves out come from it. Many tests walk a table of inputs and expected values
 * in one loop and print the failing row. Equality between two DateTime values ignores the kind, so
 * tests that care about the kind check it separately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/text/DateTime.h"
#include "support/EngineTest.h"

using engine::ArgumentOutOfRangeException;
using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeStyles;
using engine::DayOfWeek;
using engine::FormatException;
using engine::TimeSpan;

namespace {

// In seconds: 5 * 3600 + 30 * 60 = 19800. The half hour matters, since code that handled only
// whole hours would still pass with a round offset.
constexpr int kIndia = 19800;  // +05:30

// Shortens the tables: the time defaults to midnight and the kind to Unspecified. There is no
// millisecond parameter, so cases that need one call the DateTime constructor directly. Bad fields
// are passed on unchecked, which lets the range tests below use this helper too.
DateTime Dt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind k = DateTimeKind::Unspecified) {
  return DateTime(y, mo, d, h, mi, s, k);
}

// ---- calendar ----

TEST(DateTimeTest, CalendarFieldsAndWeekdays) {
  // A tick is 100 ns, so 10000 ticks make a millisecond. The 4567 extra ticks stay below one,
  // giving a fraction of .1234567 while Millisecond() still reads 123.
  DateTime t = DateTime(2024, 3, 5, 14, 7, 9, 123).AddTicks(4567);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 3);
  EXPECT_EQ(t.Day(), 5);
  EXPECT_EQ(t.Hour(), 14);
  EXPECT_EQ(t.Minute(), 7);
  EXPECT_EQ(t.Second(), 9);
  EXPECT_EQ(t.Millisecond(), 123);
  // 2024 is a leap year, so February adds 29 and 5 March is day 65.
  EXPECT_EQ(t.DayOfYear(), 31 + 29 + 5);
  EXPECT_EQ(t.Date(), Dt(2024, 3, 5));
  // The five-argument TimeSpan starts with days; the one-argument form counts ticks. Together they
  // rebuild the time of day without losing the part below a millisecond.
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 14, 7, 9, 123) + TimeSpan(4567));
  // Ticks count from 0001-01-01. The 719162 days up to 1970 times 864000000000 ticks a day give
  // this number.
  EXPECT_EQ(DateTime(621355968000000000LL).Year(), 1970);
  EXPECT_EQ(Dt(2023, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(Dt(2024, 12, 31).DayOfYear(), 366);

  // The rows take in both ends of the calendar, a leap day, and the last second of a Saturday next
  // to the Sunday after it, so a time of day that leaked into the day count would show.
  struct {
    DateTime date;
    DayOfWeek expected;
  } days[] = {
      {DateTime::MinValue, DayOfWeek::Monday},
      {Dt(1970, 1, 1), DayOfWeek::Thursday},
      {Dt(2000, 2, 29), DayOfWeek::Tuesday},
      {Dt(2023, 12, 25), DayOfWeek::Monday},
      {Dt(2024, 3, 5), DayOfWeek::Tuesday},
      {Dt(2026, 1, 4), DayOfWeek::Sunday},
      {Dt(2026, 1, 3, 23, 59, 59), DayOfWeek::Saturday},
      {DateTime::MaxValue, DayOfWeek::Friday},
  };
  for (const auto& c : days) EXPECT_EQ(c.date.DayOfWeek(), c.expected) << c.date.ToString();
  // Sunday is 0, and day zero of the calendar is a Monday, so the weekday equals (days since
  // 0001-01-01 + 1) mod 7. For 1970-01-01 that is 719163 mod 7 = 4, Thursday.
  EXPECT_EQ(static_cast<int>(Dt(2026, 1, 4).DayOfWeek()), 0);
  EXPECT_EQ(engine::ToString(DayOfWeek::Wednesday), "Wednesday");
}

// Covers each branch of the Gregorian rule: 2024 divides by 4, 1900 and 2100 divide by 100 but not
// by 400, and 2000 divides by 400. Month 13 and year 0 throw instead of returning a guess.
TEST(DateTimeTest, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
  EXPECT_THROW(DateTime::DaysInMonth(2023, 13), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentOutOfRangeException);
}

// Each rejected value lies just past a limit. Nothing carries over: hour 24 is not midnight of the
// next day, and 1000 ms is not one more second.
TEST(DateTimeTest, ConstructorsRejectFieldsOutOfRange) {
  EXPECT_THROW(Dt(2023, 2, 29), ArgumentOutOfRangeException);
  EXPECT_THROW(Dt(2024, 13, 1), ArgumentOutOfRangeException);
  EXPECT_THROW(Dt(0, 1, 1), ArgumentOutOfRangeException);
  EXPECT_THROW(Dt(10000, 1, 1), ArgumentOutOfRangeException);
  EXPECT_THROW(Dt(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(Dt(2024, 1, 1, 0, 60, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
  EXPECT_EQ(Dt(2024, 2, 29).Day(), 29);
  // 999 ms plus 9999 ticks is a fraction of .9999999, the last tick of the calendar; one tick more
  // is the MaxTicks + 1 case that throws above.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue);
}

// ---- arithmetic ----

TEST(DateTimeTest, AddMonthsClampsToTheEndOfTheMonth) {
  // The month moves first, then the day is cut to the length of the month it lands in. For
  // 2024-01-10 minus 13 months, counting months from year 0 gives 2024 * 12 + 0 - 13 = 24275,
  // which is 2022 * 12 + 11, so December 2022 with the 10th kept.
  struct {
    DateTime from;
    int months;
    DateTime expected;
  } cases[] = {
      {Dt(2024, 1, 31), 1, Dt(2024, 2, 29)},    {Dt(2023, 1, 31), 1, Dt(2023, 2, 28)},
      {Dt(2024, 3, 31), -1, Dt(2024, 2, 29)},   {Dt(2024, 5, 31), 1, Dt(2024, 6, 30)},
      {Dt(2024, 12, 15), 1, Dt(2025, 1, 15)},   {Dt(2024, 1, 15), -1, Dt(2023, 12, 15)},
      {Dt(2024, 1, 10), -13, Dt(2022, 12, 10)}, {Dt(2024, 1, 10), 24, Dt(2026, 1, 10)},
      {Dt(2024, 8, 31), -6, Dt(2024, 2, 29)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString() << " " << c.months;

  // The time of day and the kind must survive the move. The first check would pass with a wrong
  // kind, since == does not look at it, so the second reads Kind() itself.
  DateTime withTime = Dt(2024, 1, 31, 13, 14, 15, DateTimeKind::Utc);
  EXPECT_EQ(withTime.AddMonths(1), Dt(2024, 2, 29, 13, 14, 15));
  EXPECT_EQ(withTime.AddMonths(1).Kind(), DateTimeKind::Utc);
  // A leap day moved to an ordinary year becomes 28 February, not 1 March; four years on, the 29th
  // exists again and is kept.
  EXPECT_EQ(Dt(2024, 2, 29).AddYears(1), Dt(2025, 2, 28));
  EXPECT_EQ(Dt(2024, 2, 29).AddYears(4), Dt(2028, 2, 29));
  // Clamping applies only to the day. A result in year 10000 or year 0 throws.
  EXPECT_THROW(Dt(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeException);
  EXPECT_THROW(Dt(1, 1, 1).AddYears(-1), ArgumentOutOfRangeException);
}

// The amount is turned into milliseconds and rounded with halves away from zero before it is
// added: 0.0004 s is 0.4 ms and vanishes, 0.0005 s is 0.5 ms and becomes 1, and -0.0005 s becomes
// -1.
TEST(DateTimeTest, FractionalAddsRoundToWholeMilliseconds) {
  DateTime t = Dt(2024, 3, 5, 12, 0, 0);
  EXPECT_EQ(t.AddSeconds(0.0004) - t, TimeSpan::Zero);
  EXPECT_EQ(t.AddSeconds(0.0005) - t, TimeSpan::FromMilliseconds(1));
  EXPECT_EQ(t.AddSeconds(-0.0005) - t, TimeSpan::FromMilliseconds(-1));
  EXPECT_EQ(t.AddMilliseconds(1.4999) - t, TimeSpan::FromMilliseconds(1));
  // The fraction of a day is kept: 36 hours after noon on 5 March is midnight on 7 March.
  EXPECT_EQ(t.AddDays(1.5), Dt(2024, 3, 7, 0, 0, 0));
  EXPECT_EQ(t.AddHours(-12), Dt(2024, 3, 5));
  EXPECT_EQ(t.AddMinutes(90), Dt(2024, 3, 5, 13, 30, 0));
  EXPECT_EQ(t.AddDays(1).Kind(), DateTimeKind::Unspecified);
  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), ArgumentOutOfRangeException);
  // NaN compares false with both limits, so a plain range test would let it through; it has to
  // throw as well. The whole calendar holds 3652059 days, so 4e6 days overflow from any starting
  // date.
  EXPECT_THROW(t.AddDays(std::nan("")), ArgumentOutOfRangeException);
  EXPECT_THROW(t.AddDays(4e6), ArgumentOutOfRangeException);
}

// Two values with the same clock reading are equal and zero apart even when one is UTC and the
// other local. Code that compares real instants must convert both to one kind first.
TEST(DateTimeTest, SubtractionAndComparisonIgnoreTheKind) {
  DateTime utc = Dt(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc);
  DateTime local = Dt(2024, 3, 5, 10, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_EQ(utc - local, TimeSpan::Zero);
  EXPECT_EQ(Dt(2024, 3, 6) - Dt(2024, 3, 5, 12, 0, 0), TimeSpan::FromHours(12));
  EXPECT_EQ(Dt(2024, 3, 5) - Dt(2024, 3, 6), TimeSpan::FromDays(-1));
  EXPECT_LT(Dt(2024, 3, 5), Dt(2024, 3, 5, 0, 0, 1));
  EXPECT_EQ(DateTime::Compare(Dt(2024, 3, 6), Dt(2024, 3, 5)), 1);
  EXPECT_EQ(Dt(2024, 3, 5) + TimeSpan::FromDays(1), Dt(2024, 3, 6));
}

// ---- Unix time ----

TEST(DateTimeTest, UnixConversionsBothWays) {
  // Conversions from Unix time return UTC values. The kind is checked on its own below, because
  // this comparison with an Unspecified value would pass for any kind.
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), Dt(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1616218200), Dt(2021, 3, 20, 5, 30, 0));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1616477400), Dt(2021, 3, 23, 5, 30, 0));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(-1), Dt(1969, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1767268800123), DateTime(2026, 1, 1, 12, 0, 0, 123));
  // 719162 days * 86400 s = 62135596800, so this count reaches back exactly to the first instant
  // of the calendar.
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62135596800), DateTime::MinValue);
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799), Dt(9999, 12, 31, 23, 59, 59));
  // One second beyond either end throws, and so does the matching millisecond count, so a count
  // out of range is never clamped.
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(253402300800000), ArgumentOutOfRangeException);

  // Before 1970 the counts round toward negative infinity, not toward zero.
  DateTime halfBefore = DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
  EXPECT_EQ(halfBefore.ToUnixTimeSeconds(), -1);
  EXPECT_EQ(halfBefore.ToUnixTimeMilliseconds(), -500);
  // One tick before the epoch is -0.0000001 s. Rounding down gives -1 in both units, where plain
  // integer division would give 0.
  DateTime tickBefore = DateTime::UnixEpoch.AddTicks(-1);
  EXPECT_EQ(tickBefore.ToUnixTimeSeconds(), -1);
  EXPECT_EQ(tickBefore.ToUnixTimeMilliseconds(), -1);
  // 9999 ticks is one short of a millisecond, so the count stays at 0.
  DateTime justAfter = DateTime::UnixEpoch.AddTicks(9999);
  EXPECT_EQ(justAfter.ToUnixTimeMilliseconds(), 0);
  EXPECT_EQ(Dt(2021, 3, 20, 5, 30, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 1616218200);
  // Whole seconds survive the round trip on both sides of the epoch, up to the last second of year
  // 9999.
  for (int64_t s : {int64_t{-86401}, int64_t{0}, int64_t{1616218200}, int64_t{253402300799}})
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(s).ToUnixTimeSeconds(), s);
}

// ---- the engine clock ----

class DateTimeClockTest : public testing_support::EngineTest {
 protected:
  // The base SetUp runs before clock() is used. Each test then starts at the same instant with a
  // zero offset, which is why texts without a date resolve to 2026-01-01 and texts without a year
  // to 2026 in the parsing tests.
  void SetUp() override {
    EngineTest::SetUp();
    clock().SetUtcNowUnixMs(1767268800000LL);  // 2026-01-01 12:00:00 UTC
    clock().SetLocalOffsetSeconds(0);
  }
};

// Now is UtcNow plus the clock's offset, marked Local: 12:00 + 05:30 = 17:30. Today is the same
// value cut back to midnight, and keeps the Local kind.
TEST_F(DateTimeClockTest, NowComesFromTheEngineClock) {
  EXPECT_EQ(DateTime::UtcNow(), Dt(2026, 1, 1, 12, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);

  clock().SetLocalOffsetSeconds(kIndia);
  EXPECT_EQ(DateTime::Now(), Dt(2026, 1, 1, 17, 30, 0));
  EXPECT_EQ(DateTime::Today(), Dt(2026, 1, 1));
  EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

  // Advance takes seconds, so 1.5 moves the clock by 1500 ms.
  clock().Advance(1.5);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 12, 0, 1, 500));

  // West of UTC, early morning UTC is still yesterday locally.
  clock().SetUtcNowUnixMs(1767236400000LL);  // 2026-01-01 03:00 UTC
  // 03:00 minus 8 hours is 19:00 on 31 December. Today must therefore be cut from the local time;
  // cutting the UTC date would give 1 January.
  clock().SetLocalOffsetSeconds(-8 * 3600);
  EXPECT_EQ(DateTime::Now(), Dt(2025, 12, 31, 19, 0, 0));
  EXPECT_EQ(DateTime::Today(), Dt(2025, 12, 31));
  EXPECT_EQ(DateTime::UtcNow().ToUnixTimeSeconds(), 1767236400);
  // Now carries the Local kind, so the Unix conversion takes the offset off again and gives the
  // same count as UtcNow.
  EXPECT_EQ(DateTime::Now().ToUnixTimeSeconds(), 1767236400);
}

// Conversion depends on the kind a value carries, not only on the offset: a value already of the
// target kind comes back unchanged, so converting twice does not add the offset twice.
TEST_F(DateTimeClockTest, LocalAndUniversalConversionsUseTheClockOffset) {
  clock().SetLocalOffsetSeconds(kIndia);
  DateTime utc = Dt(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local, Dt(2024, 3, 1, 15, 30, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.ToLocalTime(), local);
  EXPECT_EQ(utc.ToUniversalTime(), utc);

  // An unspecified value is UTC to ToLocalTime and local to ToUniversalTime.
  DateTime plain = Dt(2024, 3, 1, 10, 0, 0);
  // The same unspecified 10:00 moves in opposite directions: 10:00 + 05:30 = 15:30 as local time,
  // and 10:00 - 05:30 = 04:30 as UTC.
  EXPECT_EQ(plain.ToLocalTime(), Dt(2024, 3, 1, 15, 30, 0));
  EXPECT_EQ(plain.ToUniversalTime(), Dt(2024, 3, 1, 4, 30, 0));
  // The Unix conversion also reads an unspecified value as local, so 05:30 on this clock is the
  // epoch itself.
  EXPECT_EQ(Dt(1970, 1, 1, 5, 30, 0).ToUnixTimeSeconds(), 0);

  // Results past the calendar clamp instead of throwing.
  EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
  // With a positive offset, ToLocalTime pushes MaxValue past the end and ToUniversalTime pulls
  // MinValue before the start, so both limits are reached. A zero offset would test nothing here.
  EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local).ToUniversalTime(), DateTime::MinValue);
}

// Uses no fixture, so that no engine is current. The ASSERT stops the test if one is, since the
// checks after it would then read the engine clock. The device time is unknown, so only a lower
// bound on the year can be checked.
TEST(DateTimeNoEngineTest, NowFallsBackToTheDeviceClock) {
  ASSERT_EQ(engine::Engine::TryCurrent(), nullptr);
  EXPECT_GE(DateTime::UtcNow().Year(), 2024);
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
}

// ---- text ----

struct FormatCase {
  const char* format;
  const char* expected;
};

// A pattern of one letter names a standard format, and a leading % makes that letter a custom
// specifier: "d" gives 03/05/2024 but "%d" gives 5. Fractions are cut, not rounded, so "FFFF" on
// .1234567 gives 1234 rather than 1235. Extra letters in a run are harmless for hours ("HHH" is
// 14) but pad the year ("yyyyy" is 02024).
TEST(DateTimeFormatTest, GamePatternsAndCustomSpecifiers) {
  // The kind is Unspecified, so "%K" and the end of "o" write nothing. "r" and "u" still add their
  // fixed GMT and Z without shifting the time. Day and month differ and both have one digit, so
  // swapped fields and missing padding show up.
  const DateTime t = DateTime(2024, 3, 5, 14, 7, 9, 123).AddTicks(4567);
  const FormatCase cases[] = {
      {"MM/dd/yyyy HH:mm:ss", "03/05/2024 14:07:09"},
      {"dd/MM/yyyy HH:mm:ss", "05/03/2024 14:07:09"},
      {"M/d/yyyy H:mm:ss", "3/5/2024 14:07:09"},
      {"yyyy.MM.dd hh:mm:ss", "2024.03.05 02:07:09"},
      {"hh:mm:ss tt", "02:07:09 PM"},
      {"dd MMMM - hh_mm_ss tt", "05 March - 02_07_09 PM"},
      {"yyyy-MM-dd HH-mm", "2024-03-05 14-07"},
      {"yyyy-MM-dd HH:mm", "2024-03-05 14:07"},
      {"yyyy-MM-dd'T'HH:mm:ss.fffffff", "2024-03-05T14:07:09.1234567"},
      {"hh:mm tt, d MMM yyyy", "02:07 PM, 5 Mar 2024"},
      {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 14:07:09.123"},
      {"ddd dddd MMM MMMM", "Tue Tuesday Mar March"},
      {"%d", "5"},
      {"%M", "3"},
      {"%h", "2"},
      {"%H", "14"},
      {"%y", "24"},
      {"y yy yyy yyyy yyyyy", "24 24 2024 2024 02024"},
      {"f ff FFFF FFFFFFF", "1 12 1234 1234567"},
      {"%t", "P"},
      {"'Day' d", "Day 5"},
      {"\"at\" HH", "at 14"},
      {"\\d d", "d 5"},
      {"'it''s'", "its"},
      {"HHH mmm sss", "14 07 09"},
      {"g", "03/05/2024 14:07"},
      {"%g", "A.D."},
      {"%K", ""},
      // One-letter standard formats of the invariant culture.
      {"d", "03/05/2024"},
      {"D", "Tuesday, 05 March 2024"},
      {"f", "Tuesday, 05 March 2024 14:07"},
      {"F", "Tuesday, 05 March 2024 14:07:09"},
      {"G", "03/05/2024 14:07:09"},
      {"", "03/05/2024 14:07:09"},
      {"m", "March 05"},
      {"M", "March 05"},
      {"o", "2024-03-05T14:07:09.1234567"},
      {"O", "2024-03-05T14:07:09.1234567"},
      {"r", "Tue, 05 Mar 2024 14:07:09 GMT"},
      {"s", "2024-03-05T14:07:09"},
      {"t", "14:07"},
      {"T", "14:07:09"},
      {"u", "2024-03-05 14:07:09Z"},
      {"y", "2024 March"},
  };
  for (const auto& c : cases) EXPECT_EQ(t.ToString(c.format), c.expected) << c.format;
  // No pattern means the same as the empty pattern and "G".
  EXPECT_EQ(t.ToString(), "03/05/2024 14:07:09");
}

TEST(DateTimeFormatTest, EdgesOfTheFields) {
  // The year is padded to four digits even in year 1, which lets the text be parsed again.
  EXPECT_EQ(DateTime::MinValue.ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::MaxValue.ToString("o"), "9999-12-31T23:59:59.9999999");
  // "y" drops the leading zero of the two-digit year and "yy" keeps it.
  EXPECT_EQ(Dt(2009, 1, 2).ToString("y/yy"), "9/09");
  // On the 12-hour clock both hour 0 and hour 12 are written as 12, so only the AM/PM mark tells
  // them apart.
  EXPECT_EQ(Dt(2024, 1, 1, 0, 30, 0).ToString("h tt"), "12 AM");
  EXPECT_EQ(Dt(2024, 1, 1, 12, 30, 0).ToString("h tt"), "12 PM");
  EXPECT_EQ(Dt(2024, 1, 1, 11, 59, 0).ToString("hh t"), "11 A");
  // A whole second under "ss.FFF" drops the point with the fraction.
  EXPECT_EQ(Dt(2024, 1, 1, 0, 0, 9).ToString("ss.FFF"), "09");
  // "F" drops trailing zeros, so 500 ms becomes .5 rather than .500.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 9, 500).ToString("ss.FFF"), "09.5");
  // "o" keeps all seven digits even when they are zeros, and the Utc kind adds the Z.
  EXPECT_EQ(Dt(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToString("o"), "2024-01-01T00:00:00.0000000Z");
  EXPECT_EQ(Dt(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToString("zzz"), "+00:00");
}

TEST(DateTimeFormatTest, BadPatternsThrow) {
  // "K" and "z" work within longer patterns or after %, but alone they are looked up as standard
  // formats and fail. The other rows are fraction runs longer than seven digits, quotes left open,
  // and a backslash or % with no letter to act on.
  DateTime t = Dt(2024, 3, 5);
  for (const char* bad : {"q", "x", "K", "z", "fffffffff", "FFFFFFFF", "'open", "\"open", "yyyy\\", "%", "%%"})
    EXPECT_THROW(t.ToString(bad), FormatException) << bad;
}

TEST_F(DateTimeClockTest, ZoneSpecifiersFollowTheKindAndTheClock) {
  clock().SetLocalOffsetSeconds(kIndia);
  DateTime local = Dt(2024, 3, 5, 14, 7, 9, DateTimeKind::Local);
  EXPECT_EQ(local.ToString("o"), "2024-03-05T14:07:09.0000000+05:30");
  EXPECT_EQ(local.ToString("%K"), "+05:30");
  // "z" writes the hour without padding, "zz" pads it to two digits, and both leave out the
  // minutes; only "zzz" shows the :30.
  EXPECT_EQ(local.ToString("z|zz|zzz"), "+5|+05|+05:30");
  // Unspecified values still show the local zone under z, but nothing under K.
  EXPECT_EQ(Dt(2024, 3, 5).ToString("zzz|K"), "+05:30|");
  // A UTC value ignores the clock's offset: "zzz" gives +00:00 and "K" gives Z.
  EXPECT_EQ(Dt(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc).ToString("zzz|K"), "+00:00|Z");
  // "U" is the one standard format that converts, to UTC.
  EXPECT_EQ(local.ToString("U"), "Tuesday, 05 March 2024 08:37:09");

  // -12600 seconds must split into -3 hours and 30 minutes. Rounding the hours down would give -4,
  // so the sign has to be handled apart from the digits.
  clock().SetLocalOffsetSeconds(-3 * 3600 - 30 * 60);
  // The value itself has not changed since the checks above. The offset is read from the clock
  // when the text is written, not stored in the DateTime.
  EXPECT_EQ(local.ToString("zzz z"), "-03:30 -3");
}

struct ParseCase {
  const char* text;
  DateTime expected;
};

// A text that starts with a four-digit year is read as year, month, day, and other numeric dates
// are read month first, whichever of / - . separates them: 1/2/2024 is 2 January. Two-digit years
// up to 49 belong to the 2000s and 50 starts the 1900s. A text with month and year but no day gets
// day 1.
TEST_F(DateTimeClockTest, GeneralParseAcceptsTheStoredForms) {
  const ParseCase cases[] = {
      {"12/25/2023 14:05:00", Dt(2023, 12, 25, 14, 5, 0)},
      {"12-25-2023 14:05:00", Dt(2023, 12, 25, 14, 5, 0)},  // the day/month swap fallback's form
      {"12.25.2023 14:05:00", Dt(2023, 12, 25, 14, 5, 0)},
      {"2023-12-25 10:00:00", Dt(2023, 12, 25, 10, 0, 0)},
      {"2023/12/25 10:00", Dt(2023, 12, 25, 10, 0, 0)},
      {"1/2/2024 3:04:05", Dt(2024, 1, 2, 3, 4, 5)},
      {"1/2/2024 3:04:05 PM", Dt(2024, 1, 2, 15, 4, 5)},
      {"1/2/2024 3:04:05pm", Dt(2024, 1, 2, 15, 4, 5)},
      {"12/25/2023 12:00:00 AM", Dt(2023, 12, 25, 0, 0, 0)},
      {"12/25/2023 12:30:00 PM", Dt(2023, 12, 25, 12, 30, 0)},
      {"12/25/2023 5 PM", Dt(2023, 12, 25, 17, 0, 0)},
      {"2024-03-01T10:20:30", Dt(2024, 3, 1, 10, 20, 30)},
      {"2024-03-01T10:20:30.1234567", Dt(2024, 3, 1, 10, 20, 30).AddTicks(1234567)},
      {"2024-03-01T10:20:30.5", DateTime(2024, 3, 1, 10, 20, 30, 500)},
      {"2024-03-01", Dt(2024, 3, 1)},
      {"  12/25/2023 14:05:00  ", Dt(2023, 12, 25, 14, 5, 0)},
      {"12/25/23 14:05", Dt(2023, 12, 25, 14, 5, 0)},
      {"1/1/50", Dt(1950, 1, 1)},
      {"1/1/49", Dt(2049, 1, 1)},
      {"01/01/0001 00:00:00", DateTime::MinValue},
      {"12/31/9999 23:59:59", Dt(9999, 12, 31, 23, 59, 59)},
      {"5 March 2024", Dt(2024, 3, 5)},
      {"March 5, 2024 8:00", Dt(2024, 3, 5, 8, 0, 0)},
      {"Tuesday, 05 March 2024 14:07:09", Dt(2024, 3, 5, 14, 7, 9)},
      {"Mar 2024", Dt(2024, 3, 1)},
      {"12/2023", Dt(2023, 12, 1)},
      {"2024-03", Dt(2024, 3, 1)},
      // The current date fills in what the text leaves out.
      {"14:05", Dt(2026, 1, 1, 14, 5, 0)},
      {"2:05:30 PM", Dt(2026, 1, 1, 14, 5, 30)},
      {"3/7", Dt(2026, 3, 7)},
  };
  for (const auto& c : cases) {
    DateTime got;
    // ASSERT rather than EXPECT: after a failed parse the value in got says nothing about the
    // expected one.
    ASSERT_TRUE(DateTime::TryParse(c.text, got)) << c.text;
    EXPECT_EQ(got, c.expected) << c.text << " -> " << got.ToString("o");
    // A text without a zone must not pick up a kind from the clock, even when the clock supplied
    // the date.
    EXPECT_EQ(got.Kind(), DateTimeKind::Unspecified) << c.text;
  }
}

// Some texts look right but contradict themselves: 5 March 2024 is a Tuesday, so "Mon" is refused,
// and 13:00 cannot carry PM. Leftover text after a complete date and time also fails instead of
// being ignored.
TEST_F(DateTimeClockTest, GeneralParseRejectsOtherOrdersAndGarbage) {
  // Day-first texts fail here, which is what sends them to the caller's fallback.
  for (const char* bad :
       {"25.12.2023 14:05:00", "2023/25/12 10:00:00", "25/12/2023", "", "   ", "hello", "12/25/2023 x",
        "12/25/2023 25:00:00", "12/25/2023 14:60", "02/30/2024", "12/25/2023 13:00 PM", "0/1/2024", "Mon, 05 Mar 2024",
        "12/25/2023 14:05:00 14:05:00", "12/25/2023 14:05:00 extra", "12/25/12345", "12/25/2023 14:05:00+99:00"}) {
    // The starting value differs from MinValue, so the check below proves that a failed TryParse
    // overwrites its output.
    DateTime got = Dt(2000, 1, 1);
    EXPECT_FALSE(DateTime::TryParse(bad, got)) << bad;
    EXPECT_EQ(got, DateTime::MinValue) << bad;
    // Parse reports impossible fields such as hour 25 as FormatException too, not as the
    // ArgumentOutOfRangeException that the constructors throw.
    EXPECT_THROW(DateTime::Parse(bad), FormatException) << bad;
  }
}

TEST_F(DateTimeClockTest, ParsedZonesBecomeLocalTimeUnlessAskedOtherwise) {
  // The zone in the text is taken off first, then the clock's offset is added. For 10:20:30-02:00
  // that is 12:20:30 UTC, then 17:50:30 local.
  clock().SetLocalOffsetSeconds(kIndia);
  struct {
    const char* text;
    // The Assume styles decide how a text without a zone is read, and AdjustToUniversal decides
    // that the result is UTC; the two combine. RoundtripKind keeps a Z text as Utc and a bare text
    // as Unspecified, but a numeric offset still ends up as local time.
    DateTimeStyles styles;
    DateTime expected;
    // Checked apart from the value, since a right clock reading with the wrong kind would
    // otherwise pass.
    DateTimeKind kind;
  } cases[] = {
      {"2024-03-01T10:20:30Z", DateTimeStyles::None, Dt(2024, 3, 1, 15, 50, 30), DateTimeKind::Local},
      {"2024-03-01T10:20:30.1234567+05:30", DateTimeStyles::None, Dt(2024, 3, 1, 10, 20, 30).AddTicks(1234567),
       DateTimeKind::Local},
      {"2024-03-01T10:20:30-02:00", DateTimeStyles::None, Dt(2024, 3, 1, 17, 50, 30), DateTimeKind::Local},
      {"2024-03-01T10:20:30 +0100", DateTimeStyles::None, Dt(2024, 3, 1, 14, 50, 30), DateTimeKind::Local},
      {"2024-03-01 10:20:30 +01", DateTimeStyles::None, Dt(2024, 3, 1, 14, 50, 30), DateTimeKind::Local},
      {"Fri, 01 Mar 2024 10:20:30 GMT", DateTimeStyles::None, Dt(2024, 3, 1, 15, 50, 30), DateTimeKind::Local},
      {"2024-03-01T10:20:30+05:30", DateTimeStyles::AdjustToUniversal, Dt(2024, 3, 1, 4, 50, 30), DateTimeKind::Utc},
      {"2024-03-01T10:20:30Z", DateTimeStyles::RoundtripKind, Dt(2024, 3, 1, 10, 20, 30), DateTimeKind::Utc},
      {"2024-03-01T10:20:30+01:00", DateTimeStyles::RoundtripKind, Dt(2024, 3, 1, 14, 50, 30), DateTimeKind::Local},
      {"2024-03-01T10:20:30", DateTimeStyles::RoundtripKind, Dt(2024, 3, 1, 10, 20, 30), DateTimeKind::Unspecified},
      {"2024-03-01 10:00", DateTimeStyles::AssumeUniversal, Dt(2024, 3, 1, 15, 30, 0), DateTimeKind::Local},
      {"2024-03-01 10:00", DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal,
       Dt(2024, 3, 1, 10, 0, 0), DateTimeKind::Utc},
      {"2024-03-01 10:00", DateTimeStyles::AssumeLocal, Dt(2024, 3, 1, 10, 0, 0), DateTimeKind::Local},
      {"2024-03-01 10:00", DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal, Dt(2024, 3, 1, 4, 30, 0),
       DateTimeKind::Utc},
  };
  for (const auto& c : cases) {
    DateTime got = DateTime::Parse(c.text, c.styles);
    EXPECT_EQ(got, c.expected) << c.text << " -> " << got.ToString("o");
    EXPECT_EQ(got.Kind(), c.kind) << c.text;
  }
}

// The default text and the "tt" pattern stop at seconds, so these values have no fraction. Every
// text holds a full date and time, so no clock is needed to fill gaps.
TEST(DateTimeParseTest, InvariantTextRoundTrips) {
  for (DateTime t : {DateTime::MinValue, Dt(1969, 12, 31, 23, 59, 59), Dt(2024, 2, 29, 0, 0, 1),
                     Dt(2023, 12, 25, 14, 5, 0), Dt(9999, 12, 31, 23, 59, 59)}) {
    EXPECT_EQ(DateTime::Parse(t.ToString()), t) << t.ToString();
    EXPECT_EQ(DateTime::Parse(t.ToString("o")), t) << t.ToString("o");
    EXPECT_EQ(DateTime::Parse(t.ToString("M/d/yyyy h:mm:ss tt")), t);
  }
  // Values with a fraction survive only through "o", whose seven digits cover single ticks.
  DateTime fine = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567);
  EXPECT_EQ(DateTime::Parse(fine.ToString("o")), fine);
}

// The pattern alone sets the field order: 05/03/2024 under "dd/MM/yyyy" is 5 March. "M" takes one
// or two digits while "MM" insists on two. Month names and AM/PM match in any case, and "FFF" lets
// the fraction be missing together with its point.
TEST_F(DateTimeClockTest, ParseExactTakesExactlyThePattern) {
  struct {
    const char* text;
    const char* format;
    DateTime expected;
  } ok[] = {
      {"2024-03-01T10:20:30.1234567", "yyyy-MM-dd'T'HH:mm:ss.fffffff", Dt(2024, 3, 1, 10, 20, 30).AddTicks(1234567)},
      {"03/05/2024 14:07:09", "MM/dd/yyyy HH:mm:ss", Dt(2024, 3, 5, 14, 7, 9)},
      {"05/03/2024 14:07:09", "dd/MM/yyyy HH:mm:ss", Dt(2024, 3, 5, 14, 7, 9)},
      {"3/5/2024 2:07:09", "M/d/yyyy H:mm:ss", Dt(2024, 3, 5, 2, 7, 9)},
      {"12/25/2023 14:05:00", "M/d/yyyy H:mm:ss", Dt(2023, 12, 25, 14, 5, 0)},
      {"2024.03.05 02:07:09", "yyyy.MM.dd hh:mm:ss", Dt(2024, 3, 5, 2, 7, 9)},
      // "hh" without "tt" reads as morning, so 12 is just after midnight.
      {"2024.03.05 12:07:09", "yyyy.MM.dd hh:mm:ss", Dt(2024, 3, 5, 0, 7, 9)},
      {"2024-03-05 14-07", "yyyy-MM-dd HH-mm", Dt(2024, 3, 5, 14, 7, 0)},
      {"02:07 pm, 5 mar 2024", "hh:mm tt, d MMM yyyy", Dt(2024, 3, 5, 14, 7, 0)},
      {"Tuesday 05 March 24", "dddd dd MMMM yy", Dt(2024, 3, 5)},
      {"2024-03-05 14:07:09.5", "yyyy-MM-dd HH:mm:ss.FFF", DateTime(2024, 3, 5, 14, 7, 9, 500)},
      {"2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss.FFF", Dt(2024, 3, 5, 14, 7, 9)},
      {"2024-03-05T14:07:09", "s", Dt(2024, 3, 5, 14, 7, 9)},
      {"03/05/2024 14:07:09", "G", Dt(2024, 3, 5, 14, 7, 9)},
      // Without date fields the current date is used; without a year, this year.
      {"02:07:09 PM", "hh:mm:ss tt", Dt(2026, 1, 1, 14, 7, 9)},
      {"05 March - 02_07_09 PM", "dd MMMM - hh_mm_ss tt", Dt(2026, 3, 5, 14, 7, 9)},
  };
  for (const auto& c : ok) {
    DateTime got;
    ASSERT_TRUE(DateTime::TryParseExact(c.text, c.format, got)) << c.text << " / " << c.format;
    EXPECT_EQ(got, c.expected) << c.text << " / " << c.format << " -> " << got.ToString("o");
    EXPECT_EQ(got.Kind(), DateTimeKind::Unspecified);
  }
  // The texts fail on small differences: six fraction digits for seven, a space too many, one
  // digit under "MM", hour 13 under "hh", a weekday that does not fit the date. The empty pattern
  // fails here, although ToString takes it as "G".
  struct {
    const char* text;
    const char* format;
  } bad[] = {
      {"2024-03-01T10:20:30.123456", "yyyy-MM-dd'T'HH:mm:ss.fffffff"},
      {"2024-03-01T10:20:30.1234567+05:30", "yyyy-MM-dd'T'HH:mm:ss.fffffff"},
      {"3/5/2024 14:07:09", "MM/dd/yyyy HH:mm:ss"},
      {"03/05/24 14:07:09", "MM/dd/yyyy HH:mm:ss"},
      {" 03/05/2024 14:07:09", "MM/dd/yyyy HH:mm:ss"},
      {"03/05/2024  14:07:09", "MM/dd/yyyy HH:mm:ss"},
      {"13/05/2024 14:07:09", "MM/dd/yyyy HH:mm:ss"},
      {"2024-03-05 ", "yyyy-MM-dd"},
      {"13:07 PM", "hh:mm tt"},
      {"Monday 05 March 24", "dddd dd MMMM yy"},
      {"2024-03-05", "q"},
      {"2024-03-05", ""},
      {"2024-03-05", "yyyy-MM-dd'"},
      // Year fields of ten and more digits pass the int range while read.
      {"9999999999-03-05", "yyyyyyyyyy-MM-dd"},
      {"2147483648-03-05", "yyyyyyyyyy-MM-dd"},
      {"99999999999999999999", "yyyyyyyyyyyyyyyyyyyy"},
  };
  for (const auto& c : bad) {
    DateTime got;
    // A broken pattern also makes TryParseExact return false; only ParseExact throws.
    EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, got)) << c.text << " / " << c.format;
    EXPECT_THROW(DateTime::ParseExact(c.text, c.format), FormatException) << c.text << " / " << c.format;
  }
}

TEST_F(DateTimeClockTest, ParseExactZones) {
  clock().SetLocalOffsetSeconds(kIndia);
  // The "o" pattern accepts Z, an offset or nothing in its zone place. Z moves the time to the
  // local zone, 14:07:09 + 05:30 = 19:37:09, unless RoundtripKind asks to keep it.
  DateTime z = DateTime::ParseExact("2024-03-05T14:07:09.1234567Z", "o");
  EXPECT_EQ(z, Dt(2024, 3, 5, 19, 37, 9).AddTicks(1234567));
  EXPECT_EQ(z.Kind(), DateTimeKind::Local);
  DateTime kept = DateTime::ParseExact("2024-03-05T14:07:09.1234567Z", "o", DateTimeStyles::RoundtripKind);
  EXPECT_EQ(kept, Dt(2024, 3, 5, 14, 7, 9).AddTicks(1234567));
  EXPECT_EQ(kept.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::ParseExact("2024-03-05T14:07:09.0000000", "o").Kind(), DateTimeKind::Unspecified);
  // The time must come back unshifted; read as local, it would have become 08:37:09.
  EXPECT_EQ(DateTime::ParseExact("2024-03-05 14:07:09Z", "u", DateTimeStyles::AdjustToUniversal),
            Dt(2024, 3, 5, 14, 7, 9));
  // "zzz" accepts an offset without the colon: 14:07 at -03:00 is 17:07 UTC, then 22:37 local. In
  // the next line "zz" takes hours alone, 13:07 UTC, then 18:37.
  EXPECT_EQ(DateTime::ParseExact("2024-03-05 14:07 -0300", "yyyy-MM-dd HH:mm zzz"), Dt(2024, 3, 5, 22, 37, 0));
  EXPECT_EQ(DateTime::ParseExact("2024-03-05 14:07 +01", "yyyy-MM-dd HH:mm zz"), Dt(2024, 3, 5, 18, 37, 0));
  // Writing with a pattern and reading it back gives the same value.
  DateTime local = Dt(2024, 3, 5, 14, 7, 9, DateTimeKind::Local).AddTicks(42);
  // The text carries +05:30 and parsing converts it back with the same clock offset, so the offset
  // must not change in between. The 42 ticks come last in the fraction as .0000042 and would be
  // lost with fewer digits.
  EXPECT_EQ(DateTime::ParseExact(local.ToString("o"), "o"), local);
  for (const char* p : {"MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss", "dd MMMM yyyy hh:mm:ss tt", "s", "G", "F"}) {
    // Hour 23 comes back from the "hh" pattern only because "tt" is there, and the value has no
    // fraction because none of these patterns writes one.
    DateTime t = Dt(2024, 11, 30, 23, 59, 58);
    EXPECT_EQ(DateTime::ParseExact(t.ToString(p), p), t) << p;
  }
}

}  // namespace
