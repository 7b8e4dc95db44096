/*
 * Builds time spans from component counts, floating-point unit counts or text, and turns them back
 * into totals and strings, with one signed 64-bit tick count as the whole state. Construction from
 * components or doubles checks the range in seconds or milliseconds before multiplying into ticks,
 * so an oversized input throws instead of wrapping. Formatting goes through Split, which breaks
 * the ticks into non-negative components plus a sign flag. Parsing runs in one routine that
 * returns a status; Parse turns a failure into an exception and TryParse into false.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/text/TextInternal.h"

namespace engine {

namespace {

using text_internal::AppendPadded;
using text_internal::BadFormat;
using text_internal::RepeatCount;

// Integer division drops the remainder, so a count inside these limits can be multiplied back into
// ticks without overflow: 922337203685477 ms gives 9223372036854770000 ticks, just under
// INT64_MAX. The lower limits truncate towards zero and hold for the same reason.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr int64_t kMinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;

// The platform rounds a double count of units to whole milliseconds, half away
// from zero, before it makes ticks. Timers built from float seconds depend on it
// (FromSeconds(0.0004) is zero, FromSeconds(0.0005) one millisecond).
TimeSpan Interval(double value, double millisecondsPerUnit) {
  // NaN has to be caught first: it compares false with both limits below and would reach the
  // integer cast, which is undefined for it. An infinity is caught by the range test instead.
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
  // The half takes the sign of the value because the cast below truncates towards zero: -2.5 ms
  // becomes -3.0 and stays -3, while 2.4 ms becomes 2.9 and is cut to 2.
  double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Tested while still a double, since casting an out-of-range double to int64_t is undefined.
  // Both limits are below 2^53, so they convert to double exactly.
  if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(kMinMilliseconds))
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Magnitudes with the sign held apart, so the writers can pad each number without meeting a minus
// sign: -90 minutes is negative = true, hours 1, minutes 30.
struct Parts {
  bool negative;
  int64_t days;
  int64_t hours, minutes, seconds, fraction;  // fraction in ticks
};

Parts Split(int64_t ticks) {
  Parts p{};
  p.negative = ticks < 0;
  // Days and remainder are negated separately, after the division, because -ticks would overflow
  // for INT64_MIN. MinValue gives day -10675199 and time -100854775808, and both have a positive
  // counterpart.
  int64_t day = ticks / TimeSpan::TicksPerDay;
  int64_t time = ticks % TimeSpan::TicksPerDay;
  if (p.negative) {
    day = -day;
    time = -time;
  }
  p.days = day;
  p.hours = time / TimeSpan::TicksPerHour % 24;
  p.minutes = time / TimeSpan::TicksPerMinute % 60;
  p.seconds = time / TimeSpan::TicksPerSecond % 60;
  // Ranges from 0 to 9999999, which is why the writers use seven digits for it.
  p.fraction = time % TimeSpan::TicksPerSecond;
  return p;
}

// Each case sets len to the number of pattern characters it used, and the step at the bottom of
// the loop moves past them. A new case must leave len at 1 or more, or the loop stops advancing.
std::string FormatCustomTimeSpan(int64_t ticks, std::string_view f) {
  Parts p = Split(ticks);
  std::string out;
  size_t i = 0;
  while (i < f.size()) {
    char ch = f[i];
    int len = 1;
    switch (ch) {
      case 'h':
        len = RepeatCount(f, i);
        // A longer run is rejected as a whole, so "hhh" throws rather than being read as "hh"
        // followed by "h".
        if (len > 2) BadFormat();
        AppendPadded(out, p.hours, len);
        break;
      case 'm':
        len = RepeatCount(f, i);
        if (len > 2) BadFormat();
        AppendPadded(out, p.minutes, len);
        break;
      case 's':
        len = RepeatCount(f, i);
        if (len > 2) BadFormat();
        AppendPadded(out, p.seconds, len);
        break;
      case 'f':
      case 'F':
        len = RepeatCount(f, i);
        // A tick is the seventh decimal of a second, so there are no further digits to write.
        if (len > 7) BadFormat();
        text_internal::AppendFraction(out, p.fraction, len, ch == 'F');
        break;
      case 'd':
        len = RepeatCount(f, i);
        if (len > 8) BadFormat();
        AppendPadded(out, p.days, len);
        break;
      case '\'':
      case '"': {
        // The closing quote must be of the same kind as the opening one, so either kind can
        // enclose the other. For 'at' starting at i = 0, close is 3, two characters are copied and
        // len is 4, which skips both quotes.
        size_t close = f.find(ch, i + 1);
        if (close == std::string_view::npos) BadFormat();
        out.append(f.substr(i + 1, close - i - 1));
        len = static_cast<int>(close - i + 1);
        break;
      }
      case '%': {
        // "%d" is the one-letter custom form; "%%" or a lone "%" is an error.
        if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat();
        char next = f[i + 1];
        // The inner call goes straight to the custom form, past the one-letter standard formats
        // that ToString picks out. A quote or backslash after the '%' throws in there, because
        // nothing follows it in the one-character pattern.
        std::string single(1, next);
        out += FormatCustomTimeSpan(ticks, single);
        len = 2;
        break;
      }
      case '\\':
        if (i + 1 >= f.size()) BadFormat();
        out += f[i + 1];
        len = 2;
        break;
      default:
        BadFormat();
    }
    i += static_cast<size_t>(len);
  }
  return out;
}

// Days are unpadded and left out when zero, and a nonzero fraction is written in full: 26 hours is
// "1.02:00:00", half a second "00:00:00.5000000".
std::string FormatConstant(int64_t ticks) {
  Parts p = Split(ticks);
  std::string out;
  if (p.negative) out += '-';
  if (p.days != 0) {
    out += std::to_string(p.days);
    out += '.';
  }
  AppendPadded(out, p.hours, 2);
  out += ':';
  AppendPadded(out, p.minutes, 2);
  out += ':';
  AppendPadded(out, p.seconds, 2);
  if (p.fraction != 0) {
    out += '.';
    AppendPadded(out, p.fraction, 7);
  }
  return out;
}

// The long form has a fixed layout and the short one drops what is zero: 90 minutes is
// "0:01:30:00.0000000" long and "1:30:00" short.
std::string FormatGeneral(int64_t ticks, bool longForm) {
  Parts p = Split(ticks);
  std::string out;
  if (p.negative) out += '-';
  if (longForm || p.days != 0) {
    out += std::to_string(p.days);
    out += ':';
  }
  AppendPadded(out, p.hours, longForm ? 2 : 1);
  out += ':';
  AppendPadded(out, p.minutes, 2);
  out += ':';
  AppendPadded(out, p.seconds, 2);
  if (longForm) {
    out += '.';
    AppendPadded(out, p.fraction, 7);
  } else if (p.fraction != 0) {
    out += '.';
    text_internal::AppendFraction(out, p.fraction, 7, true);
  }
  return out;
}

// Failures are kept apart so that Parse can choose the exception type; TryParse treats both alike.
enum class ParseResult { Ok, Format, Overflow };

// Reads one run of digits; false when there is none or it is absurdly long.
bool ReadNumber(std::string_view s, size_t& pos, int64_t& value, int& digits) {
  size_t start = pos;
  value = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
    // Tested before the multiplication, so that value * 10 + 9 still fits in int64_t.
    if (value > INT64_MAX / 10 - 9) return false;
    value = value * 10 + (s[pos] - '0');
    ++pos;
  }
  // Leading zeros count as digits, which ParseSpan needs to tell a fraction of .05 from .5.
  digits = static_cast<int>(pos - start);
  return digits > 0;
}

// First collects up to five numbers with their separators, then lets the sequence of separators
// decide what each number means. ticksOut is written on Ok and left alone on failure.
ParseResult ParseSpan(std::string_view s, int64_t& ticksOut) {
  s = text_internal::Trim(s);
  if (s.empty()) return ParseResult::Format;
  size_t pos = 0;
  bool negative = false;
  if (s[0] == '-') {
    negative = true;
    ++pos;
  }
  // Numbers and the separator that follows each of them.
  int64_t nums[5];
  int digitCounts[5];
  char seps[5];
  int count = 0;
  while (true) {
    // The longest form has five numbers: days, hours, minutes, seconds and fraction. A trailing
    // separator also brings the loop back here, so "1:" fails in ReadNumber for want of digits.
    if (count == 5) return ParseResult::Format;
    if (!ReadNumber(s, pos, nums[count], digitCounts[count])) return ParseResult::Format;
    seps[count] = pos < s.size() ? s[pos] : '\0';
    ++count;
    if (pos >= s.size()) break;
    if (s[pos] != ':' && s[pos] != '.') return ParseResult::Format;
    ++pos;
  }
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  bool hasFraction = false;
  int fractionDigits = 0;
  // Matches when the separators between the numbers are exactly the pattern. A shorter pattern
  // fails at its terminating zero, before anything past it is read, and a longer one fails the
  // final test.
  auto sepsAre = [&](const char* pattern) {
    for (int k = 0; k < count - 1; ++k)
      if (seps[k] != pattern[k]) return false;
    return pattern[count - 1] == '\0';
  };
  if (count == 1) {
    // A lone number means days, so "24" is 24 days although "24:00" is out of range.
    days = nums[0];
  } else if (sepsAre(":")) {
    hours = nums[0], minutes = nums[1];
  } else if (sepsAre("::")) {
    hours = nums[0], minutes = nums[1], seconds = nums[2];
  } else if (sepsAre("::.")) {
    hours = nums[0], minutes = nums[1], seconds = nums[2], fraction = nums[3], hasFraction = true;
    fractionDigits = digitCounts[3];
  } else if (sepsAre(".:")) {
    // A dot before the first colon ends the days, and one after the last colon starts the
    // fraction: "1.2:3" is 1 day 2 hours 3 minutes, "1:2:3.4" ends in 0.4 seconds. "1.5" and
    // "1:2.5" fit no pattern and are Format errors.
    days = nums[0], hours = nums[1], minutes = nums[2];
  } else if (sepsAre(".::")) {
    days = nums[0], hours = nums[1], minutes = nums[2], seconds = nums[3];
  } else if (sepsAre(".::.")) {
    days = nums[0], hours = nums[1], minutes = nums[2], seconds = nums[3], fraction = nums[4], hasFraction = true;
    fractionDigits = digitCounts[4];
  } else if (sepsAre(":::")) {
    days = nums[0], hours = nums[1], minutes = nums[2], seconds = nums[3];
  } else if (sepsAre(":::.")) {
    days = nums[0], hours = nums[1], minutes = nums[2], seconds = nums[3], fraction = nums[4], hasFraction = true;
    fractionDigits = digitCounts[4];
  } else {
    return ParseResult::Format;
  }
  if (hasFraction) {
    if (fractionDigits > 7) return ParseResult::Overflow;
    // Scales the digits to ticks by their written count: ".05" gives 5 with two digits, and five
    // more factors of ten make 500000 ticks, or 0.05 s.
    for (int k = fractionDigits; k < 7; ++k) fraction *= 10;
  }
  if (hours > 23 || minutes > 59 || seconds > 59 || days > 10675199) return ParseResult::Overflow;
  // 10675199.02:48:05.4775807 is the longest span; the sign goes on last, so
  // -10675199.02:48:05.4775808 (MinValue) is out of range, as on the platform.
  // The whole minutes alone can pass the range (10675199.23:59), so the
  // multiplication into ticks is checked as well as the sum.
  int64_t ticks = 0;
  if (__builtin_mul_overflow(((days * 24 + hours) * 60 + minutes) * 60, TimeSpan::TicksPerSecond, &ticks) ||
      __builtin_add_overflow(ticks, seconds * TimeSpan::TicksPerSecond + fraction, &ticks))
    return ParseResult::Overflow;
  // ticks is zero or positive here, so the negation cannot overflow.
  ticksOut = negative ? -ticks : ticks;
  return ParseResult::Ok;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
  // Widened before multiplying, since hours * 3600 can pass the int range. Components may differ
  // in sign, as just the sum is checked: (1, -30, 0) is 30 minutes.
  int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds;
  if (total > kMaxSeconds || total < kMinSeconds)
    throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
  ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // The sum cannot overflow int64_t whatever the arguments: even INT_MAX days is about 1.9e17 ms.
  // The range test below can therefore rely on it.
  int64_t totalMs = (static_cast<int64_t>(days) * 3600 * 24 + static_cast<int64_t>(hours) * 3600 +
                     static_cast<int64_t>(minutes) * 60 + seconds) *
                        1000 +
                    milliseconds;
  if (totalMs > kMaxMilliseconds || totalMs < kMinMilliseconds)
    throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
  ticks_ = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86400000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3600000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

// Totals multiply by the reciprocal of the unit, as the platform does, so their
// last bits match the platform's (they feed truncating int casts).
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const {
  double ms = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
  if (ms > static_cast<double>(kMaxMilliseconds)) return static_cast<double>(kMaxMilliseconds);
  if (ms < static_cast<double>(kMinMilliseconds)) return static_cast<double>(kMinMilliseconds);
  return ms;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  int64_t result;
  if (__builtin_add_overflow(ticks_, other.ticks_, &result))
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  int64_t result;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &result))
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
  return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
  // INT64_MIN has no positive counterpart, so negating it would be signed overflow. Duration needs
  // the same guard.
  if (ticks_ == INT64_MIN)
    throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN)
    throw OverflowException(
        "The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds "
        "the value of TimeSpan.MaxValue.");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString() const { return FormatConstant(ticks_); }

std::string TimeSpan::ToString(std::string_view format) const {
  if (format.empty()) return FormatConstant(ticks_);
  // One character is taken as a standard format name, so "d" or "h" throws here; "%d" or "%h"
  // reaches the custom form.
  if (format.size() == 1) {
    char f = format[0];
    if (f == 'c' || f == 't' || f == 'T') return FormatConstant(ticks_);
    if (f == 'g') return FormatGeneral(ticks_, false);
    if (f == 'G') return FormatGeneral(ticks_, true);
    BadFormat();
  }
  return FormatCustomTimeSpan(ticks_, format);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  int64_t ticks = 0;
  switch (ParseSpan(text, ticks)) {
    case ParseResult::Ok:
      return TimeSpan(ticks);
    case ParseResult::Overflow:
      throw OverflowException("The TimeSpan string '" + std::string(text) +
                              "' could not be parsed because at least one of the numeric components is out of range "
                              "or contains too many digits.");
    case ParseResult::Format:
      break;
  }
  throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
  int64_t ticks = 0;
  if (ParseSpan(text, ticks) != ParseResult::Ok) {
    // result is overwritten on failure too, so a caller cannot keep a default in it across the
    // call.
    result = Zero;
    return false;
  }
  result = TimeSpan(ticks);
  return true;
}

}  // namespace engine
