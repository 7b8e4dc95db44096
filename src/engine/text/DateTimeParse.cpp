// Reading dates back from text: the lenient general parse of the invariant
// culture and the exact parse of a given pattern.

#include <limits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextInternal.h"

namespace engine {

namespace {

using text_internal::EqualsIgnoreCase;
using text_internal::IsWhite;
using text_internal::RepeatCount;

// ASCII only, so c - '0' is within 0..9 wherever this has returned true.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// 1..12, or 0.
int MonthFromName(std::string_view word) {
  // The whole word has to equal a full or an abbreviated name, in either case; a partial word such
  // as "Janu" gives 0.
  for (int m = 1; m <= 12; ++m)
    if (EqualsIgnoreCase(word, DateTime::MonthName(m)) || EqualsIgnoreCase(word, DateTime::AbbreviatedMonthName(m)))
      return m;
  return 0;
}

// 0..6, or -1.
int DayFromName(std::string_view word) {
  // Day 0 is a real day, so "no match" has to be -1, and callers test for >= 0 rather than for
  // non-zero.
  for (int d = 0; d < 7; ++d)
    if (EqualsIgnoreCase(word, DateTime::DayName(d)) || EqualsIgnoreCase(word, DateTime::AbbreviatedDayName(d)))
      return d;
  return -1;
}

// Two-digit years fall in 1950..2049, the invariant calendar's window.
int ExpandTwoDigitYear(int year) {
  constexpr int kTwoDigitYearMax = 2049;
  // The century base is 2049 / 100 * 100 = 2000. So 49 becomes 2049 and stays, while 50 becomes
  // 2050, passes the maximum and drops to 1950.
  int y = year + (kTwoDigitYearMax / 100) * 100;
  if (y > kTwoDigitYearMax) y -= 100;
  return y;
}

enum class Marker { None, AM, PM };

// What a parse found; turned into a DateTime by Build.
struct Fields {
  // The two parsers report a date differently. The general one sets hasDate once year, month and
  // day are all filled; the exact one sets hasYear, hasMonth and hasDay one by one. Build reads
  // hasDate to decide whether defaults are needed.
  bool hasDate = false, hasTime = false, hasZone = false, zoneIsUtcWord = false;
  bool hasYear = false, hasMonth = false, hasDay = false;
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  // Can reach a whole second (10,000,000 ticks) when an eighth digit rounds .99999995 up; Build
  // adds it as plain ticks, so the carry works by itself.
  int64_t fractionTicks = 0;
  Marker marker = Marker::None;
  bool hour12 = false;  // exact parse: 'h' was used
  // A weekday named in the text, or -1. It does not help to pick the date; Build compares it with
  // the finished one.
  int dayName = -1;
  // Signed, local minus UTC: Build subtracts it to get the UTC instant.
  int64_t offsetTicks = 0;

  // "Z", "GMT", "UTC", or a pattern that spells out a UTC time.
  void SetUtcWord() {
    hasZone = true;
    zoneIsUtcWord = true;
    offsetTicks = 0;
  }

  // A numeric offset; the platform accepts up to fourteen hours either way.
  bool SetOffset(bool negative, int hours, int minutes) {
    // Both values come from digit runs and cannot be negative, so upper bounds are enough.
    if (hours > 14 || minutes > 59) return false;
    hasZone = true;
    zoneIsUtcWord = false;
    // The sign covers hours and minutes together: -05:30 is -(5 * 60 + 30) = -330 minutes.
    offsetTicks = (static_cast<int64_t>(hours) * 60 + minutes) * TimeSpan::TicksPerMinute * (negative ? -1 : 1);
    return true;
  }
};

// Takes its own copy of the fields, fills in defaults and adjusts the hour there, then checks
// ranges and combines everything into ticks. The zone and the styles come last and decide the
// kind. out is written only on success.
bool Build(Fields f, DateTimeStyles styles, DateTime& out) {
  // The general parse sets all three. For the exact parse, the platform's rule:
  // without a year, a missing month or day takes the whole current date; with a
  // year, they default to 1; a missing year alone is the current year.
  if (!f.hasDate) {
    if (!f.hasMonth || !f.hasDay) {
      // A time-only text from the general parse, such as "14:05", also comes this way: it has none
      // of the flags set and so gets today's date.
      if (!f.hasYear) {
        text_internal::GetDateParts(DateTime::Today().Ticks(), f.year, f.month, f.day);
        f.hasYear = true;
      } else {
        if (!f.hasMonth) f.month = 1;
        if (!f.hasDay) f.day = 1;
      }
    }
    // Month and day are both known here, as with the pattern "MM-dd".
    if (!f.hasYear) f.year = DateTime::Today().Year();
  }
  // The month has to be proven 1..12 before DaysInMonth is asked about it on the next line.
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return false;
  if (f.day < 1 || f.day > DateTime::DaysInMonth(f.year, f.month)) return false;
  if (f.hour12 && f.marker == Marker::None) f.marker = Marker::AM;  // "hh" without "tt" reads as morning
  // With a designator the hour is on the 12-hour clock: 12 AM becomes 0, 12 PM stays 12, 5 PM
  // becomes 17, and 13 PM is refused. This runs before the 0..23 check, which looks at the
  // converted hour.
  if (f.marker != Marker::None) {
    if (f.hour > 12) return false;
    if (f.marker == Marker::AM && f.hour == 12) f.hour = 0;
    if (f.marker == Marker::PM && f.hour < 12) f.hour += 12;
  }
  if (f.hour > 23 || f.minute > 59 || f.second > 59) return false;
  // Widened to 64 bits before multiplying, since a day's worth of ticks does not fit in an int.
  int64_t ticks = DateTime::DateToTicks(f.year, f.month, f.day) +
                  ((static_cast<int64_t>(f.hour) * 60 + f.minute) * 60 + f.second) * TimeSpan::TicksPerSecond +
                  f.fractionTicks;
  // The fields were in range, so this catches the carry of a rounded fraction: 9999-12-31
  // 23:59:59.99999995 lands one tick too far.
  if (ticks > DateTime::MaxTicks) return false;
  // A weekday that contradicts the date fails the parse. With a time-only text it is compared with
  // today.
  if (f.dayName >= 0 && f.dayName != static_cast<int>(DateTime(ticks).DayOfWeek())) return false;

  bool adjust = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
  // A zone in the text outranks AssumeUniversal and AssumeLocal, which are looked at only when
  // this block is skipped.
  if (f.hasZone) {
    // 12:00 +02:00 is 10:00 UTC. The range is checked because an offset can push a date near
    // either end of the calendar out of it.
    int64_t utc = ticks - f.offsetTicks;
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
    if (adjust) {
      out = DateTime(utc, DateTimeKind::Utc);
    } else if (HasStyle(styles, DateTimeStyles::RoundtripKind) && f.zoneIsUtcWord) {
      out = DateTime(utc, DateTimeKind::Utc);
    } else {
      // The local offset is looked up for the UTC instant, not for the clock time in the text, and
      // the result needs its own range check.
      int64_t local = utc + text_internal::LocalOffsetTicksAtUtc(utc);
      if (local < DateTime::MinTicks || local > DateTime::MaxTicks) return false;
      out = DateTime(local, DateTimeKind::Local);
    }
    return true;
  }
  // Without a zone the styles say what the clock time means. If both assume flags are set,
  // AssumeUniversal wins.
  if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
    DateTime utc(ticks, DateTimeKind::Utc);
    out = adjust ? utc : utc.ToLocalTime();
  } else if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
    DateTime local(ticks, DateTimeKind::Local);
    out = adjust ? local.ToUniversalTime() : local;
  } else {
    // AdjustToUniversal on its own changes nothing here: with no zone and no assumption there is
    // nothing to convert from.
    out = DateTime(ticks, DateTimeKind::Unspecified);
  }
  return true;
}

// Fraction digits to ticks: seven digits are exact, an eighth rounds.
int64_t FractionToTicks(std::string_view digits) {
  // Missing digits count as zeros on the right, so "5" gives 5,000,000 ticks. "12345678" gives
  // 1,234,568: the eighth digit rounds, and later ones are ignored.
  int64_t ticks = 0;
  for (size_t i = 0; i < 7; ++i) ticks = ticks * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  if (digits.size() > 7 && digits[7] >= '5') ++ticks;
  return ticks;
}

// ---- general parse ----

struct Token {
  enum Type { Num, Word, Sep } type;
  // A view into the parsed string, which has to outlive the token. For numbers its length matters
  // as much as the value: "24" is a two-digit year, "0024" is the year 24.
  std::string_view text;
  int value = 0;  // Num only; saturates, range checks reject it later
  char sep = 0;
};

// Splits text into numbers, words and one-character separators. White space is dropped, so "14 :
// 05" gives the same tokens as "14:05". Odd characters are not refused here; they become
// separators that the parser rejects. False means that there was nothing but white space.
bool Tokenize(std::string_view s, std::vector<Token>& out) {
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (IsWhite(c)) {
      ++i;
    } else if (IsDigit(c)) {
      size_t start = i;
      int64_t v = 0;
      while (i < s.size() && IsDigit(s[i])) {
        // Stops growing once it has nine digits or more, so the cast to int below cannot overflow;
        // the remaining digits are still consumed.
        if (v < 100000000) v = v * 10 + (s[i] - '0');
        ++i;
      }
      out.push_back({Token::Num, s.substr(start, i - start), static_cast<int>(v), 0});
    } else if (IsLetter(c)) {
      // Letters and digits end each other's runs, so "5PM" and "05T10" split without needing a
      // space.
      size_t start = i;
      while (i < s.size() && IsLetter(s[i])) ++i;
      out.push_back({Token::Word, s.substr(start, i - start), 0, 0});
    } else {
      out.push_back({Token::Sep, s.substr(i, 1), 0, c});
      ++i;
    }
  }
  return !out.empty();
}

// Walks the tokens with a single cursor, p_. Each handler either consumes its part and returns
// true or returns false, which abandons the whole parse; so a failing handler may leave the cursor
// and the fields half updated.
class GeneralParser {
 public:
  explicit GeneralParser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  bool Run(Fields& f) {
    // A branch that reports success must have moved p_ forward, or this loop would not end.
    while (p_ < t_.size()) {
      const Token& tok = t_[p_];
      bool ok = false;
      if (tok.type == Token::Num)
        ok = Number(f);
      else if (tok.type == Token::Word)
        ok = Word(f);
      else if (tok.sep == ',') {
        // Commas are skipped wherever a new part may start. Other separators are consumed by the
        // handler they belong to, so one that turns up here fails the parse.
        ++p_;
        ok = true;
      }
      if (!ok) return false;
    }
    // A weekday, a zone or a designator alone is not a date. The designator is checked at the end
    // because it may stand before the time.
    if (!f.hasDate && !f.hasTime) return false;
    if (f.marker != Marker::None && !f.hasTime) return false;
    return true;
  }

 private:
  // These three test the bounds themselves, so looking ahead past the last token is simply false.
  bool IsSep(size_t i, char c) const { return i < t_.size() && t_[i].type == Token::Sep && t_[i].sep == c; }
  bool IsNum(size_t i) const { return i < t_.size() && t_[i].type == Token::Num; }
  bool IsWord(size_t i) const { return i < t_.size() && t_[i].type == Token::Word; }
  // A number that starts a time ("14:05") rather than ending a date.
  bool StartsTime(size_t i) const { return IsNum(i) && IsSep(i + 1, ':'); }

  bool SetYear(Fields& f, const Token& tok) {
    // One or two digits go through the century window, three or four are taken as written.
    if (tok.text.size() > 4) return false;
    f.year = tok.text.size() <= 2 ? ExpandTwoDigitYear(tok.value) : tok.value;
    return true;
  }

  // The year that may end a date with a month name; without one, this year.
  bool OptionalYear(Fields& f) {
    // In "5 Jan 14:05" the 14 belongs to the time, not to the year.
    if (IsNum(p_) && !StartsTime(p_)) {
      if (!SetYear(f, t_[p_])) return false;
      ++p_;
    } else {
      f.year = DateTime::Today().Year();
    }
    return true;
  }

  bool Number(Fields& f) {
    // The time test comes first; what follows the number then decides between a numeric date, a
    // day with a month name, and an hour with a designator.
    if (StartsTime(p_)) return Time(f);
    if (IsSep(p_ + 1, '/') || IsSep(p_ + 1, '-') || IsSep(p_ + 1, '.')) {
      if (IsNum(p_ + 2)) return NumericDate(f);
    }
    if (IsWord(p_ + 1) && MonthFromName(t_[p_ + 1].text) != 0) return DayMonthName(f);
    if (IsWord(p_ + 1) && Designator(t_[p_ + 1].text) != Marker::None) {
      // "5 PM"
      if (f.hasTime || t_[p_].text.size() > 2) return false;
      // The designator is left in place: the next turn of Run passes it to Word, which sets the
      // marker and refuses a second one.
      f.hasTime = true;
      f.hour = t_[p_].value;
      ++p_;
      return true;
    }
    return false;
  }

  bool NumericDate(Fields& f) {
    if (f.hasDate) return false;
    char sep = t_[p_ + 1].sep;
    const Token& a = t_[p_];
    const Token& b = t_[p_ + 2];
    // The third part counts only after the same separator as the first. "1/2-2024" therefore reads
    // as 1/2, and the stray '-' fails in Run.
    bool three = IsSep(p_ + 3, sep) && IsNum(p_ + 4);
    if (a.text.size() > 4 || b.text.size() > 4) return false;
    if (three) {
      const Token& c = t_[p_ + 4];
      if (a.text.size() >= 3) {  // year first
        if (!SetYear(f, a)) return false;
        f.month = b.value;
        f.day = c.value;
      } else {  // the invariant culture puts the month first
        f.month = a.value;
        f.day = b.value;
        if (!SetYear(f, c)) return false;
      }
      p_ += 5;
    } else {
      // Two parts: "2024-01" and "1/2024" give the first of the month, while "1/5" is January 5 of
      // the current year. Three digits or more mark the year.
      if (a.text.size() >= 3) {
        if (!SetYear(f, a)) return false;
        f.month = b.value;
        f.day = 1;
      } else if (b.text.size() >= 3) {
        f.month = a.value;
        if (!SetYear(f, b)) return false;
        f.day = 1;
      } else {
        f.month = a.value;
        f.day = b.value;
        f.year = DateTime::Today().Year();
      }
      p_ += 3;
    }
    f.hasDate = true;
    return true;
  }

  // d MMM [yyyy]
  bool DayMonthName(Fields& f) {
    // Three digits or more before a month name cannot be a day.
    if (f.hasDate || t_[p_].text.size() > 2) return false;
    f.day = t_[p_].value;
    f.month = MonthFromName(t_[p_ + 1].text);
    p_ += 2;
    if (!OptionalYear(f)) return false;
    f.hasDate = true;
    return true;
  }

  // MMM d[,] [yyyy] or MMM yyyy
  bool MonthNameFirst(Fields& f, int month) {
    if (f.hasDate) return false;
    ++p_;
    f.month = month;
    // A month name needs a number after it; "January" alone, or followed directly by a time,
    // fails.
    if (!IsNum(p_) || StartsTime(p_)) return false;
    // "Jan 2024" has a year here and means the first of the month; "Jan 5" has a day.
    if (t_[p_].text.size() >= 3) {
      if (!SetYear(f, t_[p_])) return false;
      f.day = 1;
      ++p_;
    } else {
      f.day = t_[p_].value;
      ++p_;
      // The comma has to go before OptionalYear looks for a number at the cursor. If no year
      // follows, nothing is lost, since Run would skip the comma anyway.
      if (IsSep(p_, ',')) ++p_;
      if (!OptionalYear(f)) return false;
    }
    f.hasDate = true;
    return true;
  }

  static Marker Designator(std::string_view w) {
    if (EqualsIgnoreCase(w, "AM") || EqualsIgnoreCase(w, "A")) return Marker::AM;
    if (EqualsIgnoreCase(w, "PM") || EqualsIgnoreCase(w, "P")) return Marker::PM;
    return Marker::None;
  }

  bool Word(Fields& f) {
    std::string_view w = t_[p_].text;
    // Zero means no month, so the value can serve as the condition; the weekday below needs its
    // explicit >= 0.
    if (int month = MonthFromName(w)) return MonthNameFirst(f, month);
    if (int day = DayFromName(w); day >= 0) {
      if (f.dayName >= 0) return false;
      f.dayName = day;
      ++p_;
      return true;
    }
    if (Marker m = Designator(w); m != Marker::None) {
      if (f.marker != Marker::None) return false;
      f.marker = m;
      ++p_;
      return true;
    }
    if (EqualsIgnoreCase(w, "T")) {
      // Only the ISO joint between a date and a time.
      if (!f.hasDate || f.hasTime || !StartsTime(p_ + 1)) return false;
      // Just the letter is consumed; the next turn of Run reads the time.
      ++p_;
      return true;
    }
    if (EqualsIgnoreCase(w, "Z") || EqualsIgnoreCase(w, "GMT") || EqualsIgnoreCase(w, "UTC")) {
      // One zone per text: "+02:00 GMT" is refused, and Offset makes the same check for the other
      // order.
      if (f.hasZone) return false;
      f.SetUtcWord();
      ++p_;
      return true;
    }
    return false;
  }

  bool Time(Fields& f) {
    if (f.hasTime) return false;
    // Indexes without a bounds check, so IsNum has to come first. For p_ itself, StartsTime has
    // already done that.
    auto twoDigitsAtMost = [&](size_t i) { return t_[i].text.size() <= 2; };
    if (!twoDigitsAtMost(p_) || !IsNum(p_ + 2) || !twoDigitsAtMost(p_ + 2)) return false;
    f.hour = t_[p_].value;
    f.minute = t_[p_ + 2].value;
    p_ += 3;
    if (IsSep(p_, ':')) {
      if (!IsNum(p_ + 1) || !twoDigitsAtMost(p_ + 1)) return false;
      f.second = t_[p_ + 1].value;
      p_ += 2;
      // A fraction is read only after seconds. A point with no digits after it is left for Run,
      // which refuses it.
      if (IsSep(p_, '.') && IsNum(p_ + 1)) {
        f.fractionTicks = FractionToTicks(t_[p_ + 1].text);
        p_ += 2;
      }
    }
    f.hasTime = true;
    // A numeric offset belongs right after the time (a space may come between).
    if ((IsSep(p_, '+') || IsSep(p_, '-')) && IsNum(p_ + 1)) return Offset(f);
    return true;
  }

  bool Offset(Fields& f) {
    if (f.hasZone) return false;
    bool negative = t_[p_].sep == '-';
    const Token& h = t_[p_ + 1];
    int hours = 0, minutes = 0;
    p_ += 2;
    // Four digits are hhmm: "+0530" is 530 / 100 = 5 hours and 530 % 100 = 30 minutes. One or two
    // digits are hours with an optional ":mm"; three are refused.
    if (h.text.size() == 4) {
      hours = h.value / 100;
      minutes = h.value % 100;
    } else if (h.text.size() <= 2) {
      hours = h.value;
      if (IsSep(p_, ':') && IsNum(p_ + 1) && t_[p_ + 1].text.size() == 2) {
        minutes = t_[p_ + 1].value;
        p_ += 2;
      }
    } else {
      return false;
    }
    return f.SetOffset(negative, hours, minutes);
  }

  std::vector<Token> t_;
  size_t p_ = 0;
};

bool ParseGeneral(std::string_view text, DateTimeStyles styles, DateTime& out) {
  std::vector<Token> tokens;
  if (!Tokenize(text, tokens)) return false;
  Fields f;
  GeneralParser parser(std::move(tokens));
  if (!parser.Run(f)) return false;
  return Build(f, styles, out);
}

// ---- exact parse ----

class ExactParser {
 public:
  // Holds a view of the text and a reference to the caller's fields; both must outlive the parser.
  ExactParser(std::string_view s, Fields& f) : s_(s), f_(f) {}

  // Walks the pattern while pos_ walks the text. A run of one letter is a single field and step
  // covers the run; cases that handle one character at a time set step to 1. False leaves the
  // fields partly filled.
  bool Run(std::string_view format) {
    size_t i = 0;
    while (i < format.size()) {
      char ch = format[i];
      int len = RepeatCount(format, i);
      size_t step = static_cast<size_t>(len);
      switch (ch) {
        case 'y': {
          int v = 0, got = 0;
          if (len <= 2) {
            if (!Digits(len == 1 ? 1 : 2, 2, v, got)) return false;
            f_.year = ExpandTwoDigitYear(v);
          } else {
            // Takes exactly len digits and no more, which is what lets "yyyyMMdd" split text
            // without separators.
            if (!Digits(len, len, v, got)) return false;
            f_.year = v;
          }
          f_.hasYear = true;
          break;
        }
        case 'M':
          if (len <= 2) {
            if (!Number2(len, f_.month)) return false;
          } else if (!Name(len == 3 ? &DateTime::AbbreviatedMonthName : &DateTime::MonthName, 1, 12, f_.month)) {
            return false;
          }
          f_.hasMonth = true;
          break;
        case 'd':
          if (len <= 2) {
            if (!Number2(len, f_.day)) return false;
            // Only a numeric day counts as the day; "ddd" and "dddd" fill the weekday, which Build
            // uses as a check.
            f_.hasDay = true;
          } else if (!Name(len == 3 ? &DateTime::AbbreviatedDayName : &DateTime::DayName, 0, 6, f_.dayName)) {
            return false;
          }
          break;
        case 'h':
          if (!Number2(len, f_.hour)) return false;
          // 'h' and 'H' fill the same hour. This flag makes Build apply the 12-hour rules even
          // when the pattern has no 't'.
          f_.hour12 = true;
          break;
        case 'H':
          if (!Number2(len, f_.hour)) return false;
          break;
        case 'm':
          if (!Number2(len, f_.minute)) return false;
          break;
        case 's':
          if (!Number2(len, f_.second)) return false;
          break;
        case 'f':
        case 'F': {
          if (len > 7) return false;
          // 'f' wants exactly len digits; 'F' takes up to len and is content with none, which
          // gives a fraction of 0.
          size_t start = pos_;
          while (pos_ < s_.size() && IsDigit(s_[pos_]) && pos_ - start < static_cast<size_t>(len)) ++pos_;
          if (ch == 'f' && pos_ - start != static_cast<size_t>(len)) return false;
          f_.fractionTicks = FractionToTicks(s_.substr(start, pos_ - start));
          break;
        }
        case 't': {
          std::string_view am = DateTime::AMDesignator, pm = DateTime::PMDesignator;
          // The length comes from the AM text and is used for both, so the two designators need to
          // be equally long.
          size_t n = len == 1 ? 1 : am.size();
          if (pos_ + n > s_.size()) return false;
          std::string_view got = s_.substr(pos_, n);
          if (EqualsIgnoreCase(got, am.substr(0, n)))
            f_.marker = Marker::AM;
          else if (EqualsIgnoreCase(got, pm.substr(0, n)))
            f_.marker = Marker::PM;
          else
            return false;
          pos_ += n;
          break;
        }
        case 'z':
          if (!Offset(len)) return false;
          break;
        case 'K':
          // The zone is optional for 'K': if neither Z nor a sign follows, it matches nothing and
          // the value stays without a zone.
          step = 1;
          if (pos_ < s_.size() && (s_[pos_] == 'Z' || s_[pos_] == 'z')) {
            ++pos_;
            f_.SetUtcWord();
          } else if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) {
            if (!Offset(3)) return false;
          }
          break;
        case '\'':
        case '"': {
          step = 1;
          size_t j = i + 1;
          // Quoted text must appear literally. A backslash takes the next character as is, even
          // the quote that would end the run.
          while (true) {
            if (j >= format.size()) return false;  // unclosed quote
            char c = format[j];
            if (c == ch) break;
            if (c == '\\') {
              if (++j >= format.size()) return false;
              c = format[j];
            }
            if (!Literal(c)) return false;
            ++j;
          }
          step = j + 1 - i;
          break;
        }
        case '%':
          // '%' makes a single letter a custom field, since a pattern of one character is taken as
          // a standard format. The nested Run shares pos_, so reading simply continues.
          if (i + 1 >= format.size() || format[i + 1] == '%') return false;
          if (!Run(format.substr(i + 1, 1))) return false;
          step = 2;
          break;
        case '\\':
          if (i + 1 >= format.size() || !Literal(format[i + 1])) return false;
          step = 2;
          break;
        case '.':
          step = 1;
          if (!Literal('.')) {
            // "ss.FFF" also matches a whole second written without the point.
            if (i + 1 < format.size() && format[i + 1] == 'F') {
              step = 1 + static_cast<size_t>(RepeatCount(format, i + 1));
              break;
            }
            return false;
          }
          break;
        default:
          step = 1;
          if (!Literal(ch)) return false;
          break;
      }
      i += step;
    }
    return true;
  }

  // Separate from Run because Run also calls itself for '%', where leftover text is normal.
  bool AtEnd() const { return pos_ == s_.size(); }

 private:
  bool Literal(char c) {
    if (pos_ >= s_.size() || s_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // Reads up to maxDigits and leaves the rest for the next field. With too few digits it fails
  // after having moved pos_, which is fine because the callers give up too.
  bool Digits(int minDigits, int maxDigits, int& value, int& count) {
    value = 0;
    count = 0;
    while (pos_ < s_.size() && IsDigit(s_[pos_]) && count < maxDigits) {
      // A field of ten or more digits ("yyyyyyyyyy") would pass the int
      // range; no field that large can be a date, so it fails to parse.
      if (value > (std::numeric_limits<int>::max() - (s_[pos_] - '0')) / 10) return false;
      value = value * 10 + (s_[pos_] - '0');
      ++pos_;
      ++count;
    }
    return count >= minDigits;
  }

  // One letter takes one or two digits, two letters exactly two.
  bool Number2(int len, int& value) {
    int count = 0;
    return len == 1 ? Digits(1, 2, value, count) : Digits(2, 2, value, count);
  }

  // Matches a name at the cursor, trying them in order; the first one that fits wins, and value is
  // its index.
  bool Name(std::string_view (*name)(int), int first, int last, int& value) {
    for (int k = first; k <= last; ++k) {
      std::string_view n = name(k);
      if (pos_ + n.size() <= s_.size() && EqualsIgnoreCase(s_.substr(pos_, n.size()), n)) {
        value = k;
        pos_ += n.size();
        return true;
      }
    }
    return false;
  }

  // z: +h or +hh; zz: +hh; zzz: +hh:mm (or +hhmm).
  bool Offset(int len) {
    // The sign is required; a "Z" is accepted by 'K' but not by 'z'.
    if (pos_ >= s_.size() || (s_[pos_] != '+' && s_[pos_] != '-')) return false;
    bool negative = s_[pos_] == '-';
    ++pos_;
    int hours = 0, minutes = 0, count = 0;
    if (!Digits(len == 1 ? 1 : 2, 2, hours, count)) return false;
    if (len >= 3) {
      if (pos_ < s_.size() && s_[pos_] == ':') ++pos_;
      if (!Digits(2, 2, minutes, count)) return false;
    }
    return f_.SetOffset(negative, hours, minutes);
  }

  std::string_view s_;
  size_t pos_ = 0;
  Fields& f_;
};

bool ParseExactImpl(std::string_view text, std::string_view format, DateTimeStyles styles, DateTime& out) {
  if (format.empty()) return false;
  Fields f;
  bool utcPattern = false;
  // One character names a standard format and is replaced by its full pattern; an empty
  // replacement means that there is no such format.
  if (format.size() == 1) {
    char c = format[0];
    utcPattern = c == 'r' || c == 'R' || c == 'u';  // these spell out a UTC time
    // "U" is a format only: it converts the value to universal time as it writes.
    if (c == 'U') return false;
    format = text_internal::StandardDatePattern(c);
    if (format.empty()) return false;
  }
  ExactParser parser(text, f);
  if (!parser.Run(format) || !parser.AtEnd()) return false;
  // The patterns match their zone text as plain literals, so the zone is recorded here. Build then
  // treats the value as UTC and, without styles, converts it to local time.
  if (utcPattern) f.SetUtcWord();
  return Build(f, styles, out);
}

[[noreturn]] void NotADate(std::string_view text) {
  throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
  DateTime result;
  if (!ParseGeneral(text, styles, result)) NotADate(text);
  return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
  if (ParseGeneral(text, styles, result)) return true;
  // The parse leaves result alone when it fails, so it is set here to a defined value.
  result = MinValue;
  return false;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
  DateTime result;
  if (!ParseExactImpl(text, format, styles, result)) NotADate(text);
  return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result, DateTimeStyles styles) {
  if (ParseExactImpl(text, format, styles, result)) return true;
  result = MinValue;
  return false;
}

}  // namespace engine
