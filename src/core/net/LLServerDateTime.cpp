/*
 * Keeps a clock as a pair: a base date and the real-time reading taken with it. Reading the clock
 * adds the real time passed since then to the base, and the pair is filled in from the device on
 * first use if no server date came before. The conversions to and from Unix-style milliseconds sit
 * beside it.
 */
#include "core/net/LLServerDateTime.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace LLUtilities {

void ServerDateTime::EnsureStarted() {
  if (started_) return;
  started_ = true;
  kept_ = engine::DateTime::Now();
  keptAtRealtime_ = engine::Time::realtimeSinceStartupAsDouble();
}

void ServerDateTime::SetServerTime(engine::DateTime date) {
  // Must run before the date is stored: with started_ still false, the next Now() would overwrite
  // the server date with the device's.
  EnsureStarted();
  if (isSet_) return;
  isSet_ = true;
  engine::Log::Warning("Updating Server Time to: " + date.ToString());
  kept_ = date;
  keptAtRealtime_ = engine::Time::realtimeSinceStartupAsDouble();
}

engine::DateTime ServerDateTime::Now() {
  EnsureStarted();
  const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - keptAtRealtime_;
  // Rounded down, so 12.9 real seconds after the pair was taken add 12.
  return kept_.AddSeconds(std::floor(elapsed));
}

int64_t ServerDateTime::GetUnixStyleTime() { return DateTimeUtilities::GetUnixStyleTime(Now()); }

engine::DateTime ServerDateTime::ConvertDateTime(const std::string& text) {
  engine::DateTime parsed;
  if (engine::DateTime::TryParse(text, parsed)) return parsed;
  return Now().AddDays(-100);
}

std::string ServerDateTime::ConvertDateTime(const engine::DateTime& date) { return date.ToString(); }

engine::TimeSpan ServerDateTime::ConvertMinutesToTimeSpan(double minutes) {
  return engine::TimeSpan::FromMinutes(minutes);
}

void ServerDateTime::ResetForTests() {
  started_ = false;
  isSet_ = false;
  kept_ = engine::DateTime();
  keptAtRealtime_ = 0;
}

engine::DateTime DateTimeUtilities::GetDateFromUnixStyleValue(int64_t milliseconds) {
  return engine::DateTime(1970, 1, 1).AddMilliseconds(static_cast<double>(milliseconds));
}

int64_t DateTimeUtilities::GetUnixStyleTime(const engine::DateTime& date) {
  // A tick is 100 nanoseconds, so 25,000 ticks after the epoch give 2.
  constexpr int64_t kTicksPerMillisecond = 10'000;
  const int64_t ticks = date.Ticks() - engine::DateTime(1970, 1, 1).Ticks();
  // Whole milliseconds towards zero, also before 1970.
  return ticks / kTicksPerMillisecond;
}

}  // namespace LLUtilities
