#pragma once
// The pitch offers' calendar: when the monthly offer opens and how long an
// open offer runs. Pure functions of the clocks they are given.
//
// The monthly offer opens on the first Thursday of a month at 2 PM and runs
// 96 hours; it opens only in a month's first seven days, never earlier than
// 25 days after the starter pack started. Trigger times are saved as month
// first texts without leading zeros ("3/7/2024 2:0:0 PM") and are read back
// month first whatever the device's language or region.

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace offers::pitch {

// The pitch offers' log lines start with this tag.
inline constexpr std::string_view kPitchLogTag = "[Pitch] ";

// How long an open pitch offer runs, from its trigger time.
inline constexpr int kOfferWindowHours = 96;
// The monthly offer waits this many whole days after the starter pack's start.
inline constexpr int kDaysAfterStarterPack = 25;
// The monthly offer opens only up to this day of the month.
inline constexpr int kLastTriggerDayOfMonth = 7;

// The day of the month of the month's first Thursday (1 to 7).
int FirstThursday(int year, int month);

// The monthly trigger time's saved text for now's month: the first Thursday
// at 2 PM, "M/D/YYYY 2:0:0 PM".
std::string MonthlyTriggerText(const engine::DateTime& now);

// A saved trigger or start time read back month first: the monthly form
// ("M/D/YYYY h:m:s AM|PM") exactly, else the game's own date text; nothing
// (and a log line) when the text reads neither way.
std::optional<engine::DateTime> ReadTriggerTime(std::string_view text);

// The monthly offer's rule for now, given the starter pack's saved start:
// at least 25 whole days since that start, now within the month's first
// seven days, and now at or after the first Thursday's 2 PM and less than
// 96 hours past it. False for an empty or unreadable start.
bool MonthlyOfferOpens(const engine::DateTime& now, std::string_view starterPackStartTime);

// What is left of an offer triggered at start: 96 hours minus (now - start);
// negative once the window is over.
engine::TimeSpan OfferRemaining(const engine::DateTime& start, const engine::DateTime& now);

// The countdown text, days, hours and minutes: "3d:23h:59m".
std::string CountdownText(const engine::TimeSpan& remaining);

// The window is over: the remaining days, hours, minutes and seconds are all
// below one.
bool CountdownEnded(const engine::TimeSpan& remaining);

}  // namespace offers::pitch
