/*
 * Converts between calendar fields and a tick count, and does date arithmetic and local, UTC and
 * Unix conversions on that count. Fields are checked and then summed by DateToTicks; DateParts is
 * the inverse that the getters and AddMonths rely on. Results already checked or clamped are built
 * through the Unchecked constructor, so a new path that uses it must keep the ticks in range
 * itself. Everything that needs the present time or a zone offset goes through CurrentClock.
 */
#include "engine/text/DateTime.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/text/TextInternal.h"

namespace engine {

namespace {

// Days before each month, with the year's length as thirteenth entry so that December has an end
// too. March is entry 2 to entry 3: 90 - 59 = 31 days.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// Exclusive limit for AddScaled, which also keeps its later multiplication into ticks within 64
// bits.
constexpr int64_t kMaxMillis = 3652059LL * 86400000LL;  // milliseconds from year 1 to year 10000
constexpr int64_t kMinUnixSeconds = -62135596800LL;
constexpr int64_t kMaxUnixSeconds = 253402300799LL;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbr = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The order must match the DayOfWeek values, since they are used as indexes.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbr = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

[[noreturn]] void BadDate() {
  throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
}

void CheckTicks(int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
    throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

// Widens before multiplying, because ticks outgrow 32 bits: 23:59:59 is 86399 seconds, or
// 863990000000 ticks. A second of 60 is refused.
int64_t TimeToTicks(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

int64_t CheckedDateToTicks(int year, int month, int day) {
  // Year and month are tested first so that DaysInMonth never throws its own, different message
  // from here.
  if (year < 1 || year > 9999 || month < 1 || month > 12) BadDate();
  if (day < 1 || day > DateTime::DaysInMonth(year, month)) BadDate();
  return DateTime::DateToTicks(year, month, day);
}

// Rounds toward negative infinity, where plain division rounds toward zero: -5 by 10 gives
// quotient 0 with a remainder, so it becomes -1.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int64_t Clamp(int64_t ticks) {
  if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

// Day number within the 400-year cycle etc., as the platform computes it.
void DateParts(int64_t ticks, int* year, int* month, int* day, int* dayOfYear) {
  // Whole days since 0001-01-01, at most 3652058, so an int holds it.
  int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
  int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // The last 100-year block of a cycle is one day longer than the others. On 31 December 2000, n
  // is 146096 and the division gives 4, which would name a fifth century.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  // The same for the leap day that ends a 4-year block: day 1460 / 365 gives 4 but still belongs
  // to the fourth year.
  if (y1 == 4) y1 = 3;
  if (year) *year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  n -= y1 * 365;
  if (dayOfYear) *dayOfYear = n + 1;
  if (!month && !day) return;
  // The fourth year of a block is leap unless it closes a century (y4 is 24), except for the
  // fourth century. So 1900 (y100 is 2) is common and 2000 (y100 is 3) is leap.
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const auto& days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // Dividing by 32 never overshoots the month, so the search only moves up. For 1 March of a
  // common year n is 59: m starts at 2, 59 >= days[2] moves it to 3, and the day is 59 - 59 + 1 =
  // 1. The table's last entry exceeds n and ends the loop.
  int m = (n >> 5) + 1;
  while (n >= days[m]) ++m;
  if (month) *month = m;
  if (day) *day = n - days[m - 1] + 1;
}

}  // namespace

namespace text_internal {

Clock& CurrentClock() {
  // The engine is looked up on every call, so one created later takes over from the device clock.
  if (Engine* e = Engine::TryCurrent()) return e->clock();
  static SystemClock device;
  return device;
}

int64_t LocalOffsetTicksAtUtc(int64_t utcTicks) {
  // Instants before 1970 give a negative difference; flooring puts half a second before the epoch
  // in second -1, not 0.
  int64_t unixSeconds = FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
  return static_cast<int64_t>(CurrentClock().LocalOffsetSeconds(unixSeconds)) * TimeSpan::TicksPerSecond;
}

// A wall time's offset: guess with the wall time taken as UTC, then look again at
// the instant that guess gives, which settles it except inside a DST gap/overlap.
int64_t LocalOffsetTicksAtLocal(int64_t localTicks) {
  // Say the offset goes from +1 h to +2 h at 01:00 UTC. For wall time 01:30 the guess is +2 h, the
  // second look is at 23:30 UTC the day before, and it gives the right +1 h.
  int64_t guess = LocalOffsetTicksAtUtc(localTicks);
  int64_t again = LocalOffsetTicksAtUtc(localTicks - guess);
  return again;
}

void GetDateParts(int64_t ticks, int& year, int& month, int& day) { DateParts(ticks, &year, &month, &day, nullptr); }

}  // namespace text_internal

std::string ToString(DayOfWeek day) {
  int i = static_cast<int>(day);
  // A value outside the enumeration prints as its number, such as "7".
  if (i < 0 || i > 6) return std::to_string(i);
  return std::string(kDayNames[static_cast<size_t>(i)]);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(CheckedDateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(CheckedDateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  if (millisecond < 0 || millisecond > 999)
    throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
  // No final range check is needed: valid fields end at 23:59:59.999 on 9999-12-31, below
  // MaxTicks.
  ticks_ = CheckedDateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
           millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  int64_t ms = text_internal::CurrentClock().UtcNowUnixMs();
  return DateTime(Clamp(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::Now() {
  // The offset is taken for the very instant that was read, so the two cannot disagree across a
  // clock change.
  int64_t utc = UtcNow().ticks_;
  return DateTime(Clamp(utc + text_internal::LocalOffsetTicksAtUtc(utc)), DateTimeKind::Local, Unchecked{});
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year must be between 1 and 9999.");
  return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
  // The month was checked above because it indexes the table; IsLeapYear checks the year. February
  // 2024 is 60 - 31 = 29.
  const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[static_cast<size_t>(month)] - days[static_cast<size_t>(month - 1)];
}

// Counts the full years before this one and their leap days. For 1970-01-01, y is 1969: 718685 +
// 492 - 19 + 4 = 719162 days, which is UnixEpochTicks. The month must be 1 to 12, as it indexes
// the table unchecked.
int64_t DateTime::DateToTicks(int year, int month, int day) {
  const auto& days = ((year % 4 == 0) && (year % 100 != 0 || year % 400 == 0)) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[static_cast<size_t>(month - 1)] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

int DateTime::Year() const {
  int y = 0;
  // Null month and day make DateParts return before its month search.
  DateParts(ticks_, &y, nullptr, nullptr, nullptr);
  return y;
}

int DateTime::Month() const {
  int m = 0;
  DateParts(ticks_, nullptr, &m, nullptr, nullptr);
  return m;
}

int DateTime::Day() const {
  int d = 0;
  DateParts(ticks_, nullptr, nullptr, &d, nullptr);
  return d;
}

int DateTime::DayOfYear() const {
  int d = 0;
  DateParts(ticks_, nullptr, nullptr, nullptr, &d);
  return d;
}

DateTime DateTime::AddTicks(int64_t value) const {
  // Compares against the room left on each side, so the sum is computed only once it is known to
  // fit.
  if (value > MaxTicks - ticks_ || value < MinTicks - ticks_)
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  return DateTime(ticks_ + value, kind_, Unchecked{});
}

DateTime DateTime::AddScaled(double value, int64_t millisecondsPerUnit) const {
  // The half plus the truncating cast below rounds half away from zero: 1.5 becomes 2.0 and gives
  // 2, -1.5 gives -2, and 1.4 becomes 1.9 and gives 1.
  double millis = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
  // Written so that NaN fails too.
  if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis)))
    throw ArgumentOutOfRangeException("Value to add was out of range.");
  return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3600000); }
// A day is a flat 24 hours; no zone offset is consulted, even for a Local value.
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86400000); }

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
  int y = 0, m = 0, d = 0;
  DateParts(ticks_, &y, &m, &d, nullptr);
  // Months counted from January of year y; negative means an earlier year. November + 3 gives 13,
  // so February of the next year.
  int i = m - 1 + months;
  if (i >= 0) {
    m = i % 12 + 1;
    y += i / 12;
  } else {
    // Remainder and division truncate toward zero, hence the shifts. For i = -1 this gives month
    // 12 and year - 1; for i = -12, month 1 and year - 1.
    m = 12 + (i + 1) % 12;
    y += (i - 11) / 12;
  }
  if (y < 1 || y > 9999)
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  int days = DaysInMonth(y, m);
  // The clamp is not undone by going back: 31 January + 1 month - 1 month ends on 28 or 29
  // January.
  if (d > days) d = days;
  return DateTime(DateToTicks(y, m, d) + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000)
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  // The limit of 10000 years is exactly AddMonths' limit of 120000 months. 29 February + 1 year
  // becomes 28 February.
  return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(Clamp(ticks_ + text_internal::LocalOffsetTicksAtUtc(ticks_)), DateTimeKind::Local, Unchecked{});
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // These ticks are wall time, so the offset must be looked up by wall time, unlike in
  // ToLocalTime.
  return DateTime(Clamp(ticks_ - text_internal::LocalOffsetTicksAtLocal(ticks_)), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
  // Checking first also keeps the multiplication below from overflowing.
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds)
    throw ArgumentOutOfRangeException("Valid values are between -62135596800 and 253402300799, inclusive.");
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
  // The extra 999 admits the whole of the last second.
  if (milliseconds < kMinUnixSeconds * 1000 || milliseconds > kMaxUnixSeconds * 1000 + 999)
    throw ArgumentOutOfRangeException("Valid values are between -62135596800000 and 253402300799999, inclusive.");
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc, Unchecked{});
}

// Ticks are never negative, so the plain divisions floor.
int64_t DateTime::ToUnixTimeSeconds() const {
  // Each side is divided before subtracting; half a second before the epoch gives 62135596799 -
  // 62135596800 = -1, where dividing the difference would give 0.
  return ToUniversalTime().ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
  return ToUniversalTime().ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

// An index out of range gives an empty view instead of throwing. The views point at static text
// and stay valid.
std::string_view DateTime::MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[static_cast<size_t>(month - 1)] : std::string_view();
}
std::string_view DateTime::AbbreviatedMonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthAbbr[static_cast<size_t>(month - 1)] : std::string_view();
}
std::string_view DateTime::DayName(int dayOfWeek) {
  return dayOfWeek >= 0 && dayOfWeek <= 6 ? kDayNames[static_cast<size_t>(dayOfWeek)] : std::string_view();
}
std::string_view DateTime::AbbreviatedDayName(int dayOfWeek) {
  return dayOfWeek >= 0 && dayOfWeek <= 6 ? kDayAbbr[static_cast<size_t>(dayOfWeek)] : std::string_view();
}

}  // namespace engine
