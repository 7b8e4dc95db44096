#include "services/offers/pitch/PitchCalendar.h"

#include "engine/core/Log.h"

namespace offers::pitch {

namespace {

// The monthly form's exact pattern; the engine reads it in the invariant
// culture, month first.
constexpr std::string_view kMonthlyPattern = "M/d/yyyy h:m:s tt";

}  // namespace

int FirstThursday(int year, int month) {
  engine::DateTime day(year, month, 1);
  while (day.DayOfWeek() != engine::DayOfWeek::Thursday) day = day.AddDays(1);
  return day.Day();
}

std::string MonthlyTriggerText(const engine::DateTime& now) {
  const int day = FirstThursday(now.Year(), now.Month());
  return std::to_string(now.Month()) + "/" + std::to_string(day) + "/" + std::to_string(now.Year()) + " " +
         std::to_string(2) + ":" + std::to_string(0) + ":" + std::to_string(0) + " PM";
}

std::optional<engine::DateTime> ReadTriggerTime(std::string_view text) {
  if (text.empty()) return std::nullopt;
  engine::DateTime result;
  // The monthly form first: read exactly, it never swaps day and month.
  if (engine::DateTime::TryParseExact(text, kMonthlyPattern, result)) return result;
  // The game's own date text (the starter pack's start on the device clock,
  // or a cloud copy's), read month first.
  if (engine::DateTime::TryParse(text, result)) return result;
  engine::Log::Warning(std::string(kPitchLogTag) + "The saved offer time \"" + std::string(text) +
                       "\" does not read as a date; no pitch offer is timed from it");
  return std::nullopt;
}

bool MonthlyOfferOpens(const engine::DateTime& now, std::string_view starterPackStartTime) {
  const std::optional<engine::DateTime> start = ReadTriggerTime(starterPackStartTime);
  if (!start) return false;
  if ((now - *start).TotalDays() < kDaysAfterStarterPack) return false;
  if (now.Day() > kLastTriggerDayOfMonth) return false;
  const std::optional<engine::DateTime> trigger = ReadTriggerTime(MonthlyTriggerText(now));
  if (!trigger) return false;
  const double since = (now - *trigger).TotalDays();
  return since >= 0 && since < kOfferWindowHours / 24.0;
}

engine::TimeSpan OfferRemaining(const engine::DateTime& start, const engine::DateTime& now) {
  return engine::TimeSpan::FromHours(kOfferWindowHours) - (now - start);
}

std::string CountdownText(const engine::TimeSpan& remaining) {
  return std::to_string(remaining.Days()) + "d:" + std::to_string(remaining.Hours()) +
         "h:" + std::to_string(remaining.Minutes()) + "m";
}

bool CountdownEnded(const engine::TimeSpan& remaining) {
  return remaining.Days() < 1 && remaining.Hours() < 1 && remaining.Minutes() < 1 && remaining.Seconds() < 1;
}

}  // namespace offers::pitch
