#include "core/extensions/DateTimeExtensions.h"

#include "engine/core/Errors.h"

namespace Vessik::Core::Extensions {

engine::DateTime DateTimeExtensions::ConvertDateTime(std::string_view dateTimeString) {
  engine::DateTime parsed;
  if (!engine::DateTime::TryParseExact(dateTimeString, DateTimeFormat, parsed))
    throw engine::FormatException("Date time Convert's fail");
  return engine::DateTime::SpecifyKind(parsed, engine::DateTimeKind::Utc).ToLocalTime();
}

std::string DateTimeExtensions::ConvertDateTime(const engine::DateTime& dateTime) {
  return dateTime.ToString(DateTimeFormat);
}

int64_t DateTimeExtensions::GetEpochTime(const engine::DateTime& date) {
  return (date.Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
}

engine::DateTime DateTimeExtensions::GetDateFromEpoch(int64_t unixEpochSeconds) {
  return engine::DateTime::UnixEpoch.AddSeconds(static_cast<double>(unixEpochSeconds));
}

}  // namespace Vessik::Core::Extensions
