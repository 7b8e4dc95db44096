// The date helpers: saved date texts back to date-times, timestamps both ways,
// the carnival and month boundaries, and the player-level-up day.

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "state/global/GlobalTestSupport.h"

namespace global_test {
namespace {

using engine::DateTime;

using GlobalDates = GlobalTest;

// Most rows use 25 December because 25 cannot be a month, so a reading that swaps day and month
// cannot pass unnoticed. The last row has no such guard: 03-01 has to come out as 1 March, not 3
// January.
TEST_F(GlobalDates, SavedDateTextsReadBackWhateverCultureWroteThem) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  const Case cases[] = {
      {"12/25/2023 14:05:00", DateTime(2023, 12, 25, 14, 5, 0)},  // the invariant form
      {"25.12.2023 14:05:00", DateTime(2023, 12, 25, 14, 5, 0)},  // day first: rebuilt month first
      {"25/12/2023 14:05:00", DateTime(2023, 12, 25, 14, 5, 0)},
      {"25-12-2023 14:05:00", DateTime(2023, 12, 25, 14, 5, 0)},
      {"25,12,2023 14:05:00", DateTime(2023, 12, 25, 14, 5, 0)},
      {"2023/25/12 10:00:00", DateTime(2023, 12, 25, 10, 0, 0)},    // year first, day before month
      {"25/12/2023 2:05:00 PM", DateTime(2023, 12, 25, 14, 5, 0)},  // the 12-hour marker is kept
      {"2024-03-01T10:20:30", DateTime(2024, 3, 1, 10, 20, 30)},
  };
  // One capture spans all rows. A text that can't be read is logged as an error, so the zero count
  // after the loop shows that no row went through the failure path.
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Global::ConvertDate(c.text), c.expected);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(GlobalDates, UnreadableDateTextsGiveTheZeroDateAndAreLogged) {
  // Each text fails for its own reason: 31 fits neither as day-first nor as month-first, two texts
  // hold no date at all, one lacks the year, and one has a letter for the day.
  for (const char* text : {"31/31/2023 10:00:00", "garbage", "", "25.12 10:00:00", "x.12.2023 10:00:00"}) {
    SCOPED_TRACE(text);
    // Created anew for each text, so the count of one exception entry applies to a single
    // conversion.
    engine::LogCapture log;
    // The caller gets a default-constructed date, not an exception, and has to compare with
    // DateTime() to notice the failure.
    EXPECT_EQ(Global::ConvertDate(text), DateTime());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Date] - Try 1: Handling error for.. "));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, ", Ex message: "));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
  }
  engine::LogCapture log;
  Global::ConvertDate("31/31/2023 10:00:00");
  // The log quotes the text after its separators were rewritten: 31/31/2023 appears as 31-31-2023,
  // so searching a log for the saved text as it was stored finds nothing.
  EXPECT_TRUE(log.Contains("Handling error for.. 31-31-2023 10:00:00, Ex message: "));
}

// Two counts with different bases: ConvertToTimestamp starts at midnight on 1 January 1970,
// ConvertDatetimeToTimestamp at 05:30 that day. For the same whole-second date-time the second is
// 19800 lower, so the two must not be mixed.
TEST_F(GlobalDates, TimestampsCountFromMidnightOrFromHalfPastFive) {
  const DateTime epoch(1970, 1, 1);
  EXPECT_EQ(Global::ConvertTimestampToDateTimeUTC(0), epoch);
  // Checked separately because comparing two date-times ignores their kind.
  EXPECT_EQ(Global::ConvertTimestampToDateTimeUTC(0).Kind(), engine::DateTimeKind::Unspecified);
  EXPECT_EQ(Global::ConvertToTimestamp(epoch), 0);
  // 5 × 3600 + 30 × 60 = 19800, and midnight lies before the 05:30 base, hence the minus sign.
  EXPECT_EQ(Global::ConvertDatetimeToTimestamp(epoch), -19800);

  EXPECT_EQ(Global::ConvertDatetimeToTimestamp(DateTime(1970, 1, 1, 5, 30, 0)), 0);
  // Fractions are cut off, not rounded: 1.9 seconds gives 1. Half a second before the base gives 0
  // in the next check, where rounding down would give -1.
  EXPECT_EQ(Global::ConvertDatetimeToTimestamp(DateTime(1970, 1, 1, 5, 30, 1, 900)), 1);
  EXPECT_EQ(Global::ConvertDatetimeToTimestamp(DateTime(1970, 1, 1, 5, 29, 59, 500)), 0);  // toward zero
  EXPECT_EQ(Global::ConvertToTimestamp(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);

  // The defaults of the announced event schedules.
  EXPECT_EQ(Global::ConvertTimestampToDateTimeUTC(1616218200), DateTime(2021, 3, 20, 5, 30, 0));
  // 259200 seconds, exactly three days, after the start checked just above; the next pair is three
  // days apart as well.
  EXPECT_EQ(Global::ConvertTimestampToDateTimeUTC(1616477400), DateTime(2021, 3, 23, 5, 30, 0));
  EXPECT_EQ(Global::ConvertTimestampToDateTimeUTC(1614596400), DateTime(2021, 3, 1, 11, 0, 0));
  EXPECT_EQ(Global::ConvertTimestampToDateTimeUTC(1614855600), DateTime(2021, 3, 4, 11, 0, 0));
  // The round trip is exact because both directions count from midnight.
  EXPECT_EQ(Global::ConvertToTimestamp(Global::ConvertTimestampToDateTimeUTC(1700000123)), 1700000123);

  // Roughly 12,675 years after 1970, past what the date type can hold, so the conversion throws
  // and does not wrap.
  EXPECT_THROW(Global::ConvertTimestampToDateTimeUTC(INT64_C(400000000000)), engine::ArgumentOutOfRangeException);
}

TEST_F(GlobalDates, LocalTimestampsFollowTheDeviceOffset) {
  // 19800 seconds puts the device 5:30 ahead of UTC, the same amount ConvertDatetimeToTimestamp
  // subtracts, so the two cancel in the last check. With an offset of 0, 1700000000 would come
  // back as 1699980200.
  clock().SetLocalOffsetSeconds(19800);
  const DateTime local = Global::ConvertTimestampToDateTimeLocal(0);
  EXPECT_EQ(local, DateTime(1970, 1, 1, 5, 30, 0));
  EXPECT_EQ(local.Kind(), engine::DateTimeKind::Local);
  // In that zone the half-past-five count equals the Unix time of a wall clock.
  EXPECT_EQ(Global::ConvertDatetimeToTimestamp(Global::ConvertTimestampToDateTimeLocal(1700000000)), 1700000000);
}

TEST_F(GlobalDates, Iso8601TextsParseWithOrWithoutTheGeneralParse) {
  // Pinned to zero so that the expected values below hold whatever zone the device would otherwise
  // report.
  clock().SetLocalOffsetSeconds(0);
  // The offset is applied: 10:20:30 less 5:30 is 04:50:30. All seven fraction digits survive as
  // 1234567 ticks of 100 nanoseconds.
  EXPECT_EQ(Global::ConvertISO8601ToDateTime("2024-03-01T10:20:30.1234567+05:30"),
            DateTime(2024, 3, 1, 4, 50, 30).AddTicks(1234567));
  EXPECT_EQ(Global::ConvertISO8601ToDateTime("2024-03-01T10:20:30"), DateTime(2024, 3, 1, 10, 20, 30));
  // An offset the general parse rejects: the local part is read exactly.
  EXPECT_EQ(Global::ConvertISO8601ToDateTime("2024-03-01T10:20:30.1234567+IST"),
            DateTime(2024, 3, 1, 10, 20, 30).AddTicks(1234567));
  // Unlike ConvertDate, this helper lets the failure reach its caller.
  EXPECT_THROW(Global::ConvertISO8601ToDateTime("not a date+01:00"), engine::FormatException);
}

TEST_F(GlobalDates, CarnivalTimesAndTheStartOfTheMonth) {
  // A late hour and a Local kind, so the checks show that both are replaced and only the calendar
  // day is taken over.
  const DateTime day(2024, 3, 17, 23, 59, 0, engine::DateTimeKind::Local);
  EXPECT_EQ(Global::GetCarnivalDateWithStartTime(day), DateTime(2024, 3, 17, 14, 0, 0));
  EXPECT_EQ(Global::GetCarnivalDateWithEndTime(day), DateTime(2024, 3, 17, 22, 0, 0));
  EXPECT_EQ(Global::GetCarnivalDateWithEndTime(day).Kind(), engine::DateTimeKind::Unspecified);
  // Only the day changes to 1. The time 08:09:10 stays and the 500 milliseconds are dropped, so
  // the result is not midnight.
  EXPECT_EQ(Global::GetStartOfMonth(DateTime(2024, 3, 17, 8, 9, 10, 500)), DateTime(2024, 3, 1, 8, 9, 10));
}

TEST_F(GlobalDates, LevelUpDayIsSavedAsADateTextAndRestartsThePeriod) {
  // Nothing saved: today.
  Global::LoadPlayerLevelUpDay();
  // The manual clock's start. The fallback keeps the time of day, not just the date.
  EXPECT_EQ(Global::savedDate, DateTime(2026, 1, 1, 12, 0, 0));

  // Any nonzero count will do; it makes the reset to 0 by the save visible.
  Global::set_levelPlayedSincePlayerLevelUp(5);
  clock().Advance(90.0);
  Global::SavePlayerLevelUpDay();
  EXPECT_EQ(Global::levelPlayedSincePlayerLevelUp(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString("currentDay"), "01/01/2026 12:01:30");

  // Cleared so that the next load has to take the value from the store and can't pass on what was
  // left in memory.
  Global::savedDate = DateTime();
  Global::LoadPlayerLevelUpDay();
  EXPECT_EQ(Global::savedDate, DateTime(2026, 1, 1, 12, 1, 30));

  // A day saved under a day-first culture still reads.
  engine::PlayerPrefs::SetString("currentDay", "25/12/2025 09:00:00");
  Global::LoadPlayerLevelUpDay();
  EXPECT_EQ(Global::savedDate, DateTime(2025, 12, 25, 9, 0, 0));
}

}  // namespace
}  // namespace global_test
