#pragma once
// A calendar date and time of day: 100-nanosecond ticks since 0001-01-01
// 00:00:00 (proleptic Gregorian) plus a kind, with the platform's arithmetic,
// Unix conversions, and invariant-culture text forms and parsing.
//
// "Now" comes from the engine clock (Engine::Current().clock()), or from the
// device clock when no engine exists. Local time is UTC plus the clock's
// LocalOffsetSeconds at that instant.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };
// "Sunday" .. "Saturday", as the enumeration's names print.
std::string ToString(DayOfWeek day);

// The platform's parse options that the game's callers use; flags combine with |.
enum class DateTimeStyles {
  None = 0,
  // A text with a zone (Z, +05:30, GMT) comes back as UTC instead of local time.
  AdjustToUniversal = 16,
  // A text without a zone is taken as local time / as UTC (then converted to local
  // unless AdjustToUniversal is set).
  AssumeLocal = 32,
  AssumeUniversal = 64,
  // A text ending in Z stays UTC, one with an offset becomes local, one without a
  // zone stays unspecified.
  RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(DateTimeStyles set, DateTimeStyles flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621355968000000000LL;

  constexpr DateTime() = default;
  // Throw ArgumentOutOfRangeException for ticks outside MinTicks..MaxTicks.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throw ArgumentOutOfRangeException for a field out of range (month 13, 30
  // February, hour 24, ...).
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

  // Local time now, kind Local.
  static DateTime Now();
  // UTC now, kind Utc.
  static DateTime UtcNow();
  // Local date now at midnight, kind Local.
  static DateTime Today();

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  engine::DayOfWeek DayOfWeek() const {
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
  }
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // All keep the kind and throw ArgumentOutOfRangeException when the result
  // leaves years 1..9999. The double forms round to whole milliseconds, half away
  // from zero, as the platform's Add* do.
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // Clamps the day to the end of the target month (31 January + 1 month is
  // 28 or 29 February).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  DateTime Subtract(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

  // Through the engine clock's offset at that instant. Unspecified counts as UTC
  // for ToLocalTime and as local for ToUniversalTime; results outside the
  // calendar clamp to MinValue/MaxValue, as on the platform.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // DateTimeOffset-style Unix conversions. From* give kind Utc and throw
  // ArgumentOutOfRangeException outside years 1..9999. To* take the instant
  // (Unspecified counts as local, like new DateTimeOffset(dt)) and round toward
  // negative infinity: 1969-12-31 23:59:59.5 UTC is -1 second, -500 ms.
  static DateTime FromUnixTimeSeconds(int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
  int64_t ToUnixTimeSeconds() const;
  int64_t ToUnixTimeMilliseconds() const;

  // Comparison looks at ticks only, never the kind, as on the platform.
  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return Subtract(other); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
  static int Compare(DateTime a, DateTime b) { return a < b ? -1 : (a > b ? 1 : 0); }

  // The invariant general form "MM/dd/yyyy HH:mm:ss" (standard format "G").
  std::string ToString() const;
  // Standard one-letter formats of the invariant culture (d D f F g G m M o O r R
  // s t T u U y Y), or a custom pattern: d dd ddd dddd, M MM MMM MMMM, y yy yyy
  // yyyy, h hh, H HH, m mm, s ss, f..fffffff, F..FFFFFFF, t tt, K, z zz zzz, g,
  // ':' '/', 'quoted' and "quoted" literals, \x escapes and %x for one specifier.
  // Throws FormatException for a bad pattern (an unknown one-letter format, more
  // than seven f, an unclosed quote, a trailing backslash or %).
  std::string ToString(std::string_view format) const;

  // The general invariant parse. Accepts, with surrounding white space:
  //   M/d/yyyy, M-d-yyyy, M.d.yyyy (month first), yyyy-M-d, yyyy/M/d, yyyy.M.d,
  //   M/d and yyyy-M (current year / day 1), d MMM[M] yyyy, MMM[M] d[,] yyyy,
  //   an optional leading day name, and a time H:mm[:ss[.fffffff]] with optional
  //   AM/PM, joined by a space or 'T', then optional Z, GMT, UTC or an offset
  //   (+05:30, +0530, +05). A time alone takes today's date; a date alone is
  //   midnight. Two-digit years run 1950..2049.
  // Without a zone the result is Unspecified; with one it is the same instant in
  // local time, kind Local (see DateTimeStyles). Throws FormatException.
  static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
  static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
  // Exactly the given pattern (custom or one-letter standard), no extra white
  // space. M, d, H, h, m, s take one or two digits; MM, dd, HH, hh, mm, ss, yy
  // exactly two; yyyy four; f.. exactly that many, F.. up to that many. Zones as
  // in Parse.
  static DateTime ParseExact(std::string_view text, std::string_view format,
                             DateTimeStyles styles = DateTimeStyles::None);
  static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result,
                            DateTimeStyles styles = DateTimeStyles::None);

  // Invariant names, index 1..12 / 0..6 (0 = Sunday).
  static std::string_view MonthName(int month);
  static std::string_view AbbreviatedMonthName(int month);
  static std::string_view DayName(int dayOfWeek);
  static std::string_view AbbreviatedDayName(int dayOfWeek);
  static constexpr std::string_view AMDesignator = "AM";
  static constexpr std::string_view PMDesignator = "PM";

  // Ticks of midnight of a valid date; no range check.
  static int64_t DateToTicks(int year, int month, int day);

 private:
  struct Unchecked {};
  constexpr DateTime(int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
  DateTime AddScaled(double value, int64_t millisecondsPerUnit) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, DateTime::Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, DateTime::Unchecked{}};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, DateTime::Unchecked{}};

}  // namespace engine
