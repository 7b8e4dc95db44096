// DateTime text forms of the invariant culture.

#include <cstdlib>

#include "engine/text/DateTime.h"
#include "engine/text/TextInternal.h"

namespace engine {

namespace {

using text_internal::AppendPadded;
using text_internal::BadFormat;
using text_internal::RepeatCount;

// Offset written for 'z': the local zone's, except zero for a UTC value.
int64_t ZoneOffsetTicks(const DateTime& dt) {
  if (dt.Kind() == DateTimeKind::Utc) return 0;
  // An Unspecified value counts as local wall time here, whereas 'K' writes nothing for it.
  return text_internal::LocalOffsetTicksAtLocal(dt.Ticks());
}

// The sign is written first and the rest works on the magnitude, so hours and minutes cannot come
// out negative. An offset of -5:30 is 330 minutes: "-5" for z, "-05" for zz, "-05:30" for zzz.
// Seconds of an offset are dropped.
void AppendOffset(std::string& out, int64_t offsetTicks, int tokenLen) {
  out += offsetTicks >= 0 ? '+' : '-';
  int64_t minutesTotal = std::llabs(offsetTicks) / TimeSpan::TicksPerMinute;
  int64_t hours = minutesTotal / 60, minutes = minutesTotal % 60;
  if (tokenLen <= 1) {
    AppendPadded(out, hours, 1);
  } else {
    AppendPadded(out, hours, 2);
    if (tokenLen >= 3) {
      out += ':';
      AppendPadded(out, minutes, 2);
    }
  }
}

// Reads a quoted literal starting at the quote; backslash escapes work inside.
size_t AppendQuoted(std::string& out, std::string_view f, size_t pos) {
  // Returns how many pattern characters were used, both quotes included, so 'GMT' gives 5. The
  // other kind of quote is plain text inside.
  char quote = f[pos];
  size_t i = pos + 1;
  while (i < f.size()) {
    char c = f[i];
    if (c == quote) return i + 1 - pos;
    if (c == '\\') {
      if (i + 1 >= f.size()) BadFormat();
      out += f[i + 1];
      i += 2;
      continue;
    }
    out += c;
    ++i;
  }
  BadFormat();  // no closing quote
}

// Each case sets len to the pattern characters it used, not the characters it wrote, and the loop
// advances by that. Output is appended to out, which lets the '%' case call this again on the same
// string.
void FormatCustomDateTime(std::string& out, const DateTime& dt, std::string_view f) {
  int year = 0, month = 0, day = 0;
  text_internal::GetDateParts(dt.Ticks(), year, month, day);
  size_t i = 0;
  while (i < f.size()) {
    char ch = f[i];
    int len = 1;
    switch (ch) {
      case 'g':
        len = RepeatCount(f, i);
        out += "A.D.";
        break;
      case 'h': {
        len = RepeatCount(f, i);
        // Hours 0 and 12 both show as 12, and 13 shows as 1. Longer runs of h print like hh.
        int h = dt.Hour() % 12;
        AppendPadded(out, h == 0 ? 12 : h, len > 2 ? 2 : len);
        break;
      }
      case 'H':
        len = RepeatCount(f, i);
        AppendPadded(out, dt.Hour(), len > 2 ? 2 : len);
        break;
      case 'm':
        len = RepeatCount(f, i);
        AppendPadded(out, dt.Minute(), len > 2 ? 2 : len);
        break;
      case 's':
        len = RepeatCount(f, i);
        AppendPadded(out, dt.Second(), len > 2 ? 2 : len);
        break;
      case 'f':
      case 'F': {
        len = RepeatCount(f, i);
        // A tick is the seventh decimal of a second, so there are no further digits to print.
        if (len > 7) BadFormat();
        int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;
        // The test looks at the text written so far, not the pattern, so a point that came from a
        // quoted literal is dropped too.
        if (text_internal::AppendFraction(out, fraction, len, ch == 'F') == 0 && !out.empty() && out.back() == '.') {
          // "ss.FFF" of a whole second drops the point too.
          out.pop_back();
        }
        break;
      }
      case 't': {
        len = RepeatCount(f, i);
        std::string_view designator = dt.Hour() < 12 ? DateTime::AMDesignator : DateTime::PMDesignator;
        if (len == 1)
          out += designator[0];
        else
          out += designator;
        break;
      }
      case 'd':
        len = RepeatCount(f, i);
        // One or two letters give the day of the month, three the short weekday name, four or more
        // the full one.
        if (len <= 2)
          AppendPadded(out, day, len);
        else if (len == 3)
          out += DateTime::AbbreviatedDayName(static_cast<int>(dt.DayOfWeek()));
        else
          out += DateTime::DayName(static_cast<int>(dt.DayOfWeek()));
        break;
      case 'M':
        len = RepeatCount(f, i);
        if (len <= 2)
          AppendPadded(out, month, len);
        else if (len == 3)
          out += DateTime::AbbreviatedMonthName(month);
        else
          out += DateTime::MonthName(month);
        break;
      case 'y':
        len = RepeatCount(f, i);
        // Year 2005 gives "5" for y and "05" for yy. From three letters on the whole year is
        // written, padded to the run's length: year 33 is "0033" for yyyy.
        if (len <= 2)
          AppendPadded(out, year % 100, len);
        else
          AppendPadded(out, year, len);
        break;
      case 'z':
        len = RepeatCount(f, i);
        AppendOffset(out, ZoneOffsetTicks(dt), len);
        break;
      case 'K':
        // An Unspecified value writes nothing, so its text carries no zone. Length 3 asks for
        // hours and minutes.
        if (dt.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (dt.Kind() == DateTimeKind::Local)
          AppendOffset(out, text_internal::LocalOffsetTicksAtLocal(dt.Ticks()), 3);
        break;
      case ':':
        out += ':';
        break;
      case '/':
        out += '/';
        break;
      case '\'':
      case '"':
        len = static_cast<int>(AppendQuoted(out, f, i));
        break;
      case '%':
        // "%d" is the one-specifier custom form of a letter that alone would be a
        // standard format.
        if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat();
        // Passes a view of one character, so a quote or backslash after '%' finds nothing behind
        // it and is a bad format. The check above refuses a second '%', which keeps this to one
        // level of recursion.
        FormatCustomDateTime(out, dt, f.substr(i + 1, 1));
        len = 2;
        break;
      case '\\':
        if (i + 1 >= f.size()) BadFormat();
        out += f[i + 1];
        len = 2;
        break;
      // Spaces, commas and letters with no meaning, such as T, are copied as they are.
      default:
        out += ch;
        break;
    }
    i += static_cast<size_t>(len);
  }
}

}  // namespace

namespace text_internal {

// An empty view means that the letter is not a standard format; ToString turns that into the
// error.
std::string_view StandardDatePattern(char f) {
  switch (f) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    // Same pattern as 'F'; the conversion to UTC is done in ToString, not here.
    case 'U':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
      // GMT is a quoted literal and nothing is converted for this format, so the caller has to
      // supply a value already in UTC. The same holds for the Z of 'u'.
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      return {};
  }
}

}  // namespace text_internal

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
  std::string out;
  if (format.empty()) format = "G";
  // One character is always looked up as a standard format: "d" is the short date, while "%d" has
  // two characters and prints just the day.
  if (format.size() == 1) {
    std::string_view pattern = text_internal::StandardDatePattern(format[0]);
    if (pattern.empty()) BadFormat();
    // "U" is the only one that converts: the universal full date and time.
    DateTime value = format[0] == 'U' ? ToUniversalTime() : *this;
    FormatCustomDateTime(out, value, pattern);
    return out;
  }
  FormatCustomDateTime(out, *this, format);
  return out;
}

}  // namespace engine
