// The monthly offer's calendar: the first Thursday, the 25 days after the
// starter pack, the first week of the month and the 96-hour window; the
// trigger date read month first; the countdown's text and end.

#include <gtest/gtest.h>

#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "services/offers/pitch/PitchCalendar.h"
#include "state/global/Global.h"

namespace {

using engine::DateTime;
using namespace offers::pitch;

TEST(PitchCalendar, FirstThursdayOfTheMonth) {
  struct Case {
    int year, month, day;
  } cases[] = {
      {2024, 2, 1},   // the 1st is a Thursday
      {2024, 3, 7},   // the 1st is a Friday
      {2024, 5, 2},   // the 1st is a Wednesday
      {2024, 8, 1},   // Thursday again
      {2025, 1, 2},   // across a year
      {2024, 12, 5},  // the 1st is a Sunday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    EXPECT_EQ(FirstThursday(c.year, c.month), c.day);
  }
}

TEST(PitchCalendar, TriggerTextIsMonthFirstWithoutLeadingZeros) {
  EXPECT_EQ(MonthlyTriggerText(DateTime(2024, 3, 5, 9, 0, 0)), "3/7/2024 2:0:0 PM");
  EXPECT_EQ(MonthlyTriggerText(DateTime(2024, 2, 6, 23, 0, 0)), "2/1/2024 2:0:0 PM");
}

// Every trigger day of a month's first week is at most 7, so day and month
// can always be swapped: the text must read back month first, the same on
// every device.
TEST(PitchCalendar, SavedTimesReadBackMonthFirst) {
  struct Case {
    const char* text;
    DateTime expected;
  } cases[] = {
      {"2/1/2024 2:0:0 PM", DateTime(2024, 2, 1, 14, 0, 0)},
      {"12/5/2024 2:0:0 PM", DateTime(2024, 12, 5, 14, 0, 0)},
      {"1/2/2025 2:0:0 PM", DateTime(2025, 1, 2, 14, 0, 0)},
      {"7/4/2024 2:0:0 AM", DateTime(2024, 7, 4, 2, 0, 0)},
      // The game's own date text (the starter pack's start on the device clock).
      {"03/04/2024 18:05:09", DateTime(2024, 3, 4, 18, 5, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DateTime> read = ReadTriggerTime(c.text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.expected);
  }
  // Its own text round-trips for every month's trigger.
  for (int month = 1; month <= 12; ++month) {
    const DateTime now(2026, month, 3);
    const std::optional<DateTime> read = ReadTriggerTime(MonthlyTriggerText(now));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Month(), month);
    EXPECT_EQ(read->Day(), FirstThursday(2026, month));
    EXPECT_EQ(read->Hour(), 14);
  }
  // The store's offer countdown reads the same saved text with the game's
  // date helper: it must see the same moment.
  for (const char* text : {"2/1/2024 2:0:0 PM", "12/5/2024 2:0:0 PM", "1/2/2025 2:0:0 PM"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Global::ConvertDate(text), *ReadTriggerTime(text));
  }
  EXPECT_FALSE(ReadTriggerTime("").has_value());
  EXPECT_FALSE(ReadTriggerTime("not a date").has_value());
}

TEST(PitchCalendar, MonthlyOfferWindow) {
  // May 2024: the 1st is a Wednesday, the first Thursday is the 2nd.
  const std::string longAgo = "03/01/2024 10:00:00";
  struct Case {
    const char* name;
    DateTime now;
    std::string start;
    bool opens;
  } cases[] = {
      {"before 2 PM on the trigger day", DateTime(2024, 5, 2, 13, 0, 0), longAgo, false},
      {"at 2 PM", DateTime(2024, 5, 2, 14, 0, 0), longAgo, true},
      {"Monday 1:59 PM", DateTime(2024, 5, 6, 13, 59, 0), longAgo, true},
      {"Monday 2 PM, 96 hours on", DateTime(2024, 5, 6, 14, 0, 0), longAgo, false},
      {"the 8th", DateTime(2024, 5, 8, 15, 0, 0), longAgo, false},
      {"the 1st, before the Thursday", DateTime(2024, 5, 1, 15, 0, 0), longAgo, false},
      {"the starter pack 20 days ago", DateTime(2024, 5, 3, 15, 0, 0), "04/13/2024 15:00:00", false},
      {"the starter pack 25 days ago to the second", DateTime(2024, 5, 3, 15, 0, 0), "04/08/2024 15:00:00", true},
      {"one second short of 25 days", DateTime(2024, 5, 3, 15, 0, 0), "04/08/2024 15:00:01", false},
      {"no starter pack start", DateTime(2024, 5, 3, 15, 0, 0), "", false},
      {"an unreadable start", DateTime(2024, 5, 3, 15, 0, 0), "garbage", false},
      // A month whose 1st is a Friday: the window runs from the 7th, only that day counts.
      {"March: the 7th after 2 PM", DateTime(2024, 3, 7, 16, 0, 0), "01/01/2024 10:00:00", true},
      {"March: the 6th", DateTime(2024, 3, 6, 16, 0, 0), "01/01/2024 10:00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MonthlyOfferOpens(c.now, c.start), c.opens);
  }
}

TEST(PitchCalendar, CountdownTextAndEnd) {
  const DateTime start(2024, 5, 2, 14, 0, 0);
  struct Case {
    double secondsAfter;
    const char* text;
    bool ended;
  } cases[] = {
      {1, "3d:23h:59m", false},
      {60, "3d:23h:59m", false},
      {61, "3d:23h:58m", false},
      {95 * 3600.0, "0d:1h:0m", false},
      {96 * 3600.0 - 1, "0d:0h:0m", false},
      {96 * 3600.0, "0d:0h:0m", true},
      {100 * 3600.0, "0d:-4h:0m", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAfter);
    const engine::TimeSpan left = OfferRemaining(start, start.AddSeconds(c.secondsAfter));
    EXPECT_EQ(CountdownText(left), c.text);
    EXPECT_EQ(CountdownEnded(left), c.ended);
  }
}

}  // namespace
