/*
 * Turns a time span into text by choosing the day, hour or minute pattern of the requested style
 * and passing it to the engine's formatter.
 */
#include "core/extensions/TimeSpanExtensions.h"

#include "engine/text/Format.h"

namespace Vessik::Core::Extensions {

namespace {
// Holds pointers to string literals, which live as long as the program, so it can be returned by
// value.
struct Patterns {
  const char* day;
  const char* hour;
  const char* minute;
};

Patterns PatternsOf(TimeMode mode) {
  switch (mode) {
    case TimeMode::Full:
      return {"{0:dd} Day {0:hh} Hour {0:mm} Min {0:ss} Sec", "{0:hh} Hour {0:mm} Min {0:ss} Sec",
              "{0:mm} Min {0:ss} Sec"};
    case TimeMode::Compact:
      return {"{0:dd}D:{0:hh}H", "{0:hh}H:{0:mm}M", "{0:mm}M:{0:ss}S"};
    case TimeMode::Minimal:
      return {"{0:%d}d:{0:%h}h", "{0:%h}h:{0:%m}m", "{0:%m}m:{0:%s}s"};
    case TimeMode::MinimalCaps:
      return {"{0:%d}D:{0:%h}H", "{0:%h}h:{0:%m}M", "{0:%m}M:{0:%s}S"};
    case TimeMode::Countdown:
    default:
      return {"{0:dd\\.hh\\:mm\\:ss}", "{0:hh\\:mm\\:ss}", "{0:mm\\:ss}"};
  }
}
}  // namespace

std::string TimeSpanExtensions::GetTickingTime(engine::TimeSpan span, TimeMode mode) {
  const Patterns p = PatternsOf(mode);
  // The larger unit is tested first. 90 minutes is 1.5 total hours and takes the hour pattern; a
  // negative span exceeds neither limit and takes the minute pattern.
  const char* pattern = span.TotalDays() > 1.0 ? p.day : span.TotalHours() > 1.0 ? p.hour : p.minute;
  return engine::Format(pattern, span);
}

}  // namespace Vessik::Core::Extensions
