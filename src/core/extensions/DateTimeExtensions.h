#pragma once
// Dates to and from text with one class-wide pattern, epoch conversions and
// minute counts. The pattern letters are DateTime::ToString's (invariant
// culture).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace Vessik::Core::Extensions {

class DateTimeExtensions {
 public:
  // hh is the 12-hour clock and there is no AM/PM marker, so a write and a
  // read lose which half of the day it was; kept as the libraries define it.
  static constexpr const char* kDefaultDateTimeFormat = "yyyy.MM.dd hh:mm:ss";
  static inline std::string DateTimeFormat = kDefaultDateTimeFormat;

  static void SetTimeFormat(std::string format) { DateTimeFormat = std::move(format); }

  // Text of exactly DateTimeFormat, taken as UTC, returned as the same instant
  // in local time. Other text throws engine::FormatException("Date time Convert's fail").
  static engine::DateTime ConvertDateTime(std::string_view dateTimeString);
  // The date written with DateTimeFormat.
  static std::string ConvertDateTime(const engine::DateTime& dateTime);

  static engine::TimeSpan ConvertMinutesToTimeSpan(double duration) { return engine::TimeSpan::FromMinutes(duration); }

  // Whole seconds from 1970-01-01 00:00:00 to the date's clock reading,
  // truncated toward zero; the date's kind is not converted.
  static int64_t GetEpochTime(const engine::DateTime& date);
  static int64_t GetUnixEpochTime(const engine::DateTime& date) { return GetEpochTime(date); }

  // 1970-01-01 00:00:00 UTC plus that many seconds, kind Utc.
  static engine::DateTime GetDateFromEpoch(int64_t unixEpochSeconds);
  static engine::DateTime GetDateFromUnixEpochTimeStamp(int64_t unixEpochSeconds) {
    return GetDateFromEpoch(unixEpochSeconds);
  }

  static void ResetForTests() { DateTimeFormat = kDefaultDateTimeFormat; }
};

}  // namespace Vessik::Core::Extensions
