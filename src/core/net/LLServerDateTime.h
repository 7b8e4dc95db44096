#pragma once
// The second server clock, which the newer event code and the leagues read
// (LLUtilities.ServerDateTime.Now). The session service sets it once per run
// from the first time-service reply; from then on it is that time advanced by
// the whole seconds of real time since, so changes the player makes to the
// device clock are not followed. Before the first set it runs from the
// device's local time at its first use. Main thread.

#include <cstdint>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace LLUtilities {

class ServerDateTime {
 public:
  ServerDateTime() = delete;  // a static class

  // Only the first call of a run is taken (logged as a warning, "Updating
  // Server Time to: ..."); later calls change nothing.
  static void SetServerTime(engine::DateTime date);
  static engine::DateTime Now();
  // Now() as milliseconds since 1970-01-01 00:00 (kind unspecified, the
  // inverse of DateTimeUtilities::GetDateFromUnixStyleValue): the times the
  // newer events save.
  static int64_t GetUnixStyleTime();
  // A date text read as a date; Now() minus 100 days when it does not read.
  static engine::DateTime ConvertDateTime(const std::string& text);
  // The date in the default date-time text form.
  static std::string ConvertDateTime(const engine::DateTime& date);
  static engine::TimeSpan ConvertMinutesToTimeSpan(double minutes);
  // Whether SetServerTime has been taken in this run.
  static bool IsServerTimeSet() { return isSet_; }

  static void ResetForTests();

 private:
  static void EnsureStarted();

  static inline bool started_ = false;
  static inline bool isSet_ = false;
  static inline engine::DateTime kept_;
  // Real seconds since start-up when kept_ was taken.
  static inline double keptAtRealtime_ = 0;
};

class DateTimeUtilities {
 public:
  DateTimeUtilities() = delete;
  // 1970-01-01 00:00:00 (kind unspecified) plus the milliseconds.
  static engine::DateTime GetDateFromUnixStyleValue(int64_t milliseconds);
  // Whole milliseconds (fraction dropped) from 1970-01-01 00:00:00 to the date.
  static int64_t GetUnixStyleTime(const engine::DateTime& date);
};

}  // namespace LLUtilities
