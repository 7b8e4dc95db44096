/*
 * Converts integers, floating values and booleans to text and back. Most number formats reduce the
 * value to decimal digits with a power-of-ten scale, round that record in place and then lay it
 * out by a standard letter or a custom pattern; plain decimal and hexadecimal integers skip the
 * record. Rounding has to precede layout because it can shorten, empty or rescale the digits.
 * Parsing has one core for integers and one for floating values: TryParse reduces the outcome to a
 * bool, and Parse turns failures into exceptions.
 */
#include "engine/text/Number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/text/TextInternal.h"

namespace engine {

namespace {

using text_internal::EqualsIgnoreCase;
using text_internal::IsWhite;
using text_internal::Trim;

constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // ¤, the invariant culture's
// Three bytes in UTF-8, so the pattern scan compares a substring and steps over the extra bytes.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";    // ‰

[[noreturn]] void BadFormatSpecifier() { throw FormatException("Format specifier was invalid."); }

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading zeros,
// no trailing zeros; zero has no digits and scale 0.
struct Digits {
  // 1200 is "12" with scale 4, and 0.05 is "5" with scale -1.
  std::string d;
  int scale = 0;
  bool negative = false;
  // Set for floating values, which keep their minus sign when they round to zero; integers drop
  // it.
  bool floating = false;

  // Past the end this is '\0', which sorts below '5' and so does not round anything up.
  char At(size_t i) const { return i < d.size() ? d[i] : '\0'; }
  bool IsZero() const { return d.empty(); }
};

void StripTrailingZeros(Digits& n) {
  while (!n.d.empty() && n.d.back() == '0') n.d.pop_back();
  // Zero has one form, so IsZero needs to look at the digits only.
  if (n.d.empty()) n.scale = 0;
}

Digits FromUnsigned(uint64_t magnitude, bool negative) {
  Digits n;
  n.negative = negative;
  if (magnitude != 0) {
    n.d = std::to_string(magnitude);
    // The scale is taken before the zeros are stripped: 1200 has four digits, and dropping two
    // does not change its size.
    n.scale = static_cast<int>(n.d.size());
    StripTrailingZeros(n);
  }
  return n;
}

// Reads "d.ddde±x" as written by to_chars in scientific form.
Digits FromScientific(std::string_view s, bool negative) {
  Digits n;
  n.negative = negative;
  n.floating = true;
  size_t e = s.find('e');
  std::string_view mantissa = s.substr(0, e);
  int exponent = 0;
  // from_chars does not accept a leading '+', so it is skipped by hand; a '-' is left for it to
  // read.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  for (char c : mantissa)
    if (c != '.') n.d += c;
  size_t lead = n.d.find_first_not_of('0');
  // Nothing but zeros: the record is the empty one, with the sign kept for negative zero.
  if (lead == std::string::npos) return Digits{{}, 0, negative, true};
  n.d.erase(0, lead);
  // The scale is one above the scientific exponent because the digits stand behind "0.".
  // "1.25e+03" gives "125" with scale 4.
  n.scale = exponent + 1 - static_cast<int>(lead);
  StripTrailingZeros(n);
  return n;
}

// The exact decimal value of a double (floats convert exactly): no double has
// more than 767 significant digits.
Digits ExactDigits(double v) {
  // Room for 768 digits, the point and the exponent.
  std::array<char, 800> buf;
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific, 767);
  return FromScientific(std::string_view(buf.data(), static_cast<size_t>(r.ptr - buf.data())), std::signbit(v));
}

// The leading `needed` digits of the exact value, cut (not rounded) there, plus
// more digits that may be rounded. The rounding in RoundNumber looks at one
// digit past its cut, so that is all it needs. Twenty guard digits settle it
// unless they all read 0, which could hide a carry: then the full expansion.
Digits LeadingExactDigits(double v, int needed) {
  // A small value with few decimals can ask for zero or fewer digits; one is read anyway, and
  // RoundNumber decides whether anything remains.
  needed = std::max(needed, 1);
  constexpr int kGuard = 20;
  // At most 100 digits, which fit the buffer together with the point and the exponent.
  if (needed + kGuard <= 100) {
    std::array<char, 128> buf;
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific,
                           needed + kGuard - 1);
    std::string_view text(buf.data(), static_cast<size_t>(r.ptr - buf.data()));
    // "d.ddd...e±x": digit k of the mantissa sits at text[k + (k > 0)].
    bool guardIsZero = true;
    for (int k = needed; k < needed + kGuard; ++k)
      if (text[static_cast<size_t>(k + 1)] != '0') guardIsZero = false;
    // For zero the guard digits are rightly all 0, so it does not need the full expansion.
    if (!guardIsZero || v == 0) {
      Digits n = FromScientific(text, std::signbit(v));
      if (n.d.size() > static_cast<size_t>(needed)) n.d.resize(static_cast<size_t>(needed));
      StripTrailingZeros(n);
      return n;
    }
  }
  return ExactDigits(v);
}

// Has to run on the value's own type: the float nearest 0.1 gives "1" here, but widened to double
// it would give a long tail of digits.
template <class F>
Digits ShortestDigits(F v) {
  std::array<char, 64> buf;
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific);
  return FromScientific(std::string_view(buf.data(), static_cast<size_t>(r.ptr - buf.data())), std::signbit(v));
}

// Correctly rounded to a number of significant digits.
Digits SignificantDigits(double v, int count) {
  std::array<char, 64> buf;
  // The precision counts digits after the point, hence count - 1; count must be at least 1.
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific, count - 1);
  return FromScientific(std::string_view(buf.data(), static_cast<size_t>(r.ptr - buf.data())), std::signbit(v));
}

// Keeps `pos` digits, rounding half away from zero on the digits present.
void RoundNumber(Digits& n, int pos) {
  // pos may lie past the digits, where nothing changes, or be negative, where everything goes. i
  // stops at the smaller of pos and the digit count, so i == pos below means that the cut falls
  // within the digits or at their end.
  int i = 0;
  while (i < pos && static_cast<size_t>(i) < n.d.size()) ++i;
  if (i == pos && n.At(static_cast<size_t>(i)) >= '5') {
    while (i > 0 && n.d[static_cast<size_t>(i - 1)] == '9') --i;
    // Trailing nines are dropped and the digit before them goes up: 1.995 cut to three digits
    // becomes "2". If they were all nines, the value turns into "1" one place higher, as 9.99 to
    // two digits becomes 10. With pos 0 the same step turns 0.6 into 1.
    if (i > 0) {
      ++n.d[static_cast<size_t>(i - 1)];
    } else {
      ++n.scale;
      n.d = "1";
      i = 1;
    }
  } else {
    while (i > 0 && n.d[static_cast<size_t>(i - 1)] == '0') --i;
  }
  n.d.resize(static_cast<size_t>(std::max(i, 0)));
  if (n.d.empty()) {
    // So -0.001 as F2 keeps its sign and prints "-0.00".
    if (!n.floating) n.negative = false;
    n.scale = 0;
  }
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  // minDigits pads with zeros: the standard E format asks for three digits ("E+004"), the general
  // one for two ("E+16").
  text_internal::AppendPadded(out, value, minDigits);
}

// Expects digits already rounded to the wanted decimals; what lies beyond them is cut off here.
void AppendFixed(std::string& out, const Digits& n, int decimals, bool grouped) {
  size_t cur = 0;
  int digPos = n.scale;
  if (digPos > 0) {
    std::string intPart;
    do {
      // The stripped zeros come back: "12" with scale 4 writes 1200.
      intPart += cur < n.d.size() ? n.d[cur++] : '0';
    } while (--digPos > 0);
    if (grouped) {
      for (size_t k = 0; k < intPart.size(); ++k) {
        // A comma goes before a digit when the number of digits left is a multiple of three:
        // 1234567 gets one with six left and one with three left.
        if (k > 0 && (intPart.size() - k) % 3 == 0) out += ',';
        out += intPart[k];
      }
    } else {
      out += intPart;
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // A negative scale means zeros right after the point: 0.05 has scale -1, so one zero comes
    // before the 5. The min keeps them within the decimals asked for.
    if (digPos < 0) {
      int zeros = std::min(-digPos, decimals);
      out.append(static_cast<size_t>(zeros), '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out += cur < n.d.size() ? n.d[cur++] : '0';
  }
}

// digits includes the one before the point: with 3, the value 1250 becomes "1.25E+003".
void AppendScientific(std::string& out, const Digits& n, int digits, char expChar) {
  size_t cur = 0;
  out += cur < n.d.size() ? n.d[cur++] : '0';
  if (digits != 1) out += '.';
  while (--digits > 0) out += cur < n.d.size() ? n.d[cur++] : '0';
  // One below the scale because a digit stands before the point; zero has no digits and gets
  // exponent 0.
  AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Digits& n, int maxDigits, char expChar) {
  int digPos = n.scale;
  bool scientific = false;
  // Scale -3 is the last plain one: 0.0001 is written out, while 0.00001 (scale -4) becomes
  // "1E-05".
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  size_t cur = 0;
  if (digPos > 0) {
    do {
      out += cur < n.d.size() ? n.d[cur++] : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  // The point appears only if digits or leading fraction zeros follow, so a whole number gets
  // none.
  if (cur < n.d.size() || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    while (cur < n.d.size()) out += n.d[cur++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// The largest precision a standard format takes. Each unit of it is a
// character of the result, and "F222222222" would build a string of 222 MB:
// above this the format is refused.
constexpr int kMaxPrecision = 99;

// Letter plus up to nine digits is a standard format; anything else is custom
// (returned as '\0'); empty is "G". A precision above kMaxPrecision throws.
char ParseFormatSpecifier(std::string_view format, int& precision) {
  // -1 means that no precision was given, which keeps "F" (two decimals) apart from "F0".
  precision = -1;
  if (format.empty()) return 'G';
  char c = format[0];
  if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return '\0';
  int n = 0;
  size_t i = 1;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    // Tested before multiplying, so n stays within nine digits and cannot overflow an int.
    if (n >= 100000000) BadFormatSpecifier();
    n = n * 10 + (format[i++] - '0');
  }
  // A letter and digits followed by something else are a custom pattern, so the precision limit
  // below does not apply to them.
  if (i != format.size()) return '\0';
  if (n > kMaxPrecision) BadFormatSpecifier();
  if (format.size() > 1) precision = n;
  return c;
}

// The standard formats shared by integers and floating values; the digits are
// exact, so rounding here is half away from zero on the true value.
void NumberToString(std::string& out, Digits& n, char fmt, int precision) {
  switch (fmt) {
    case 'C':
    case 'c': {
      int decimals = precision < 0 ? 2 : precision;
      // RoundNumber counts from the first significant digit, so the whole part is added: 1234.567
      // with two decimals keeps 4 + 2 digits and gives 1234.57.
      RoundNumber(n, n.scale + decimals);
      // Invariant patterns: "¤n" and "(¤n)".
      if (n.negative) out += '(';
      out += kCurrencySymbol;
      AppendFixed(out, n, decimals, true);
      if (n.negative) out += ')';
      return;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      int decimals = precision < 0 ? 2 : precision;
      RoundNumber(n, n.scale + decimals);
      if (n.negative) out += '-';
      AppendFixed(out, n, decimals, fmt == 'N' || fmt == 'n');
      return;
    }
    case 'E':
    case 'e': {
      int digits = (precision < 0 ? 6 : precision) + 1;
      RoundNumber(n, digits);
      if (n.negative) out += '-';
      AppendScientific(out, n, digits, fmt);
      return;
    }
    case 'G':
    case 'g': {
      int maxDigits = precision;
      if (maxDigits < 1) maxDigits = static_cast<int>(n.d.size());
      RoundNumber(n, maxDigits);
      if (n.negative) out += '-';
      AppendGeneral(out, n, maxDigits, fmt == 'G' ? 'E' : 'e');
      return;
    }
    case 'P':
    case 'p': {
      int decimals = precision < 0 ? 2 : precision;
      // Multiplies by 100 by moving the scale: 0.125 prints "12.50 %". Zero must keep scale 0.
      if (!n.IsZero()) n.scale += 2;
      RoundNumber(n, n.scale + decimals);
      // Invariant patterns: "n %" and "-n %".
      if (n.negative) out += '-';
      AppendFixed(out, n, decimals, true);
      out += " %";
      return;
    }
    default:
      // Letters that are not standard formats end here; 'D', 'X' and 'R' are dealt with by the
      // callers.
      BadFormatSpecifier();
  }
}

// Start of section 0, 1 (negative) or 2 (zero) of a custom pattern; 0 when the
// pattern has no such section.
size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  // Counts semicolons, stepping over quoted and escaped text, where a ';' is literal.
  size_t src = 0;
  while (true) {
    if (src >= f.size()) return 0;
    char ch = f[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < f.size() && f[src++] != ch) {
        }
        break;
      case '\\':
        if (src < f.size()) ++src;
        break;
      case ';':
        if (--section != 0) break;
        // An empty section counts as missing, so the first one is used. In "0;(0)" the negative
        // section starts at 2.
        if (src < f.size() && f[src] != ';') return src;
        return 0;
      default:
        break;
    }
  }
}

bool StartsWith(std::string_view f, size_t pos, std::string_view what) { return f.substr(pos, what.size()) == what; }

// The platform's custom numeric pattern engine.
void NumberToStringFormat(std::string& out, Digits& n, std::string_view f) {
  // Picked before rounding; the loop below picks again if rounding leaves nothing.
  size_t section = FindSection(f, n.IsZero() ? 2 : (n.negative ? 1 : 0));
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
  bool scientific, thousandSeps;
  // Scans the section for its shape, then rounds the number to fit. It repeats at most once: after
  // a switch to the zero section the number is zero and takes the path that leaves the loop.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    // Stands for "no '0' seen yet". firstDigit and lastDigit mark the stretch of placeholders that
    // must show a digit.
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    while (src < f.size() && f[src] != ';') {
      char ch = f[src++];
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma counts only after a placeholder and before the point. Adjacent commas are
          // counted together; one at a new place proves that the earlier ones were group
          // separators. "#,##0,," therefore groups and also divides by a million.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < f.size() && f[src++] != ch) {
          }
          break;
        case '\\':
          if (src < f.size()) ++src;
          break;
        case 'E':
        case 'e':
          // An E is an exponent only with a '0' behind it, possibly after a sign; otherwise it is
          // ordinary text.
          if ((src < f.size() && f[src] == '0') ||
              (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            while (++src < f.size() && f[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (StartsWith(f, src - 1, kPerMille)) {
            scaleAdjust += 3;
            src += kPerMille.size() - 1;
          }
          break;
      }
    }
    // Without a point, every placeholder belongs to the whole part.
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;  // "0," divides by a thousand
      else
        thousandSeps = true;
    }
    if (!n.IsZero()) {
      n.scale += scaleAdjust;
      // Keeps the whole digits plus one per placeholder after the point: 3.14159 with "0.00" keeps
      // 1 + 3 - 1 = 3 digits. In scientific form the placeholders alone set the count.
      int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos);
      if (n.IsZero()) {
        // A value that rounded away uses the zero section: 0.01 with "#.#;-#.#;none" prints
        // "none".
        size_t zeroSection = FindSection(f, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (!n.floating) n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // From here on both count from the point: firstDigit is how many whole places must show a digit,
  // lastDigit is minus the number of required decimals. "#,##0.00#" gives 1 and -2.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the place of the next digit, counted down through the point. adjust is the surplus
    // of whole digits over placeholders, or, if negative, the placeholders that have no digit: 5
    // in "000" gives digPos 3 and adjust -2.
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    adjust = n.scale - decimalPos;
  }

  // Digit positions (counted from the decimal point) after which a group
  // separator goes, largest last.
  std::vector<int> sepPos;
  if (thousandSeps) {
    // Unfilled leading placeholders do not count towards grouping unless a '0' forces them to
    // show.
    int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    for (int g = 3; numDigits > g; g += 3) sepPos.push_back(g);
  }
  int sepIndex = static_cast<int>(sepPos.size()) - 1;

  std::string body;
  size_t cur = 0;
  auto nextDigit = [&]() -> char { return cur < n.d.size() ? n.d[cur++] : '\0'; };
  auto maybeGroup = [&]() {
    // Runs after a digit is written and before digPos moves on, hence the + 1: in 1234 the 1
    // stands at place 4, so the comma follows it.
    if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == sepPos[static_cast<size_t>(sepIndex)] + 1) {
      body += ',';
      --sepIndex;
    }
  };
  bool decimalWritten = false;
  size_t src = section;
  while (src < f.size() && f[src] != ';') {
    char ch = f[src++];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than placeholders: all of them go at the first one.
      while (adjust > 0) {
        char d = nextDigit();
        body += d != '\0' ? d : '0';
        maybeGroup();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char d;
        if (adjust < 0) {
          ++adjust;
          // An unfilled leading place shows a zero if a '0' demands it and nothing for '#'.
          d = digPos <= firstDigit ? '0' : '\0';
        } else {
          d = nextDigit();
          // Once the digits run out, zeros continue down to the last required place. Whole places
          // lie above it, so 100 with "###" gets its stripped zeros back.
          if (d == '\0') d = digPos > lastDigit ? '0' : '\0';
        }
        if (d != '\0') {
          body += d;
          maybeGroup();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;  // repeated points are not echoed
        // The point is written only if a decimal is required or digits remain: 3 with "0.##"
        // prints "3".
        if (lastDigit < 0 || (decimalPos < digitCount && cur < n.d.size())) {
          body += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        body += '%';
        break;
      // Commas took effect during the scan and print nothing themselves.
      case ',':
        break;
      case '\'':
      case '"':
        while (src < f.size() && f[src] != ch) body += f[src++];
        if (src < f.size()) ++src;
        break;
      case '\\':
        if (src < f.size()) body += f[src++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int minDigits = 0;
        if (scientific) {
          // The loop below steps past one character before it counts, so a '0' directly after the
          // E has to be counted here.
          if (src < f.size() && f[src] == '0') {
            ++minDigits;
          } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
          } else {
            body += ch;
            break;
          }
          while (++src < f.size() && f[src] == '0') ++minDigits;
          if (minDigits > 10) minDigits = 10;
          // The whole-part placeholders already show that many digits: 1500 with "0.0E+0" has
          // scale 4 and one such place, so the exponent is 3.
          int exp = n.IsZero() ? 0 : n.scale - decimalPos;
          AppendExponent(body, exp, ch, minDigits, positiveSign);
          // A second E in the same section is then copied as text.
          scientific = false;
        } else {
          body += ch;
          if (src < f.size()) {
            if (f[src] == '+' || f[src] == '-') body += f[src++];
            while (src < f.size() && f[src] == '0') body += f[src++];
          }
        }
        break;
      }
      default:
        body += ch;
        break;
    }
  }
  // The sign is added for the first section only; the negative section brings its own marking.
  if (n.negative && section == 0 && (n.scale != 0 || !body.empty())) out += '-';
  out += body;
}

// Builds the digits lowest first and reverses them at the end, so the zeros appended as padding
// end up in front. The loop runs at least once, which gives "0" for zero.
std::string Hex(uint64_t bits, bool upper, int minDigits) {
  const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string s;
  do {
    s += alphabet[bits & 15];
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int>(s.size()) < minDigits) s.append(static_cast<size_t>(minDigits) - s.size(), '0');
  std::reverse(s.begin(), s.end());
  return s;
}

std::string Decimal(uint64_t magnitude, bool negative, int minDigits) {
  std::string digits = std::to_string(magnitude);
  std::string out = negative ? "-" : "";
  // The minimum counts digits without the sign: -7 as "D3" is "-007".
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  return out + digits;
}

// Takes the value twice: sign and magnitude for the decimal formats, the raw bits for hexadecimal.
std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t twosComplement, std::string_view format) {
  if (format.empty()) return Decimal(magnitude, negative, 0);
  int precision = 0;
  char fmt = ParseFormatSpecifier(format, precision);
  // Clearing one bit makes the letter upper case; the '\0' of a custom pattern stays '\0'.
  char upper = static_cast<char>(fmt & 0xDF);
  if ((upper == 'G' && precision < 1) || upper == 'D') return Decimal(magnitude, negative, precision);
  if (upper == 'X') return Hex(twosComplement, fmt == 'X', precision);
  if (upper == 'R') BadFormatSpecifier();
  Digits n = FromUnsigned(magnitude, negative);
  std::string out;
  if (fmt == '\0')
    NumberToStringFormat(out, n, format);
  else
    NumberToString(out, n, fmt, precision);
  return out;
}

template <class F>
std::string FormatFloating(F value, std::string_view format) {
  // Answered before the format is read, so these words come out for whatever format was given.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  constexpr bool isFloat = std::is_same_v<F, float>;
  int precision = 0;
  char fmt = ParseFormatSpecifier(format, precision);
  std::string out;
  // Rounding first hides conversion noise: the float 0.1 is about 0.1000000015, and seven digits
  // make it "1" with scale 0.
  if (fmt == '\0') {
    // Compatibility rounding of custom patterns: 15 / 7 significant digits first.
    Digits n = value == 0 ? Digits{{}, 0, std::signbit(value), true}
                          : SignificantDigits(static_cast<double>(value), isFloat ? 7 : 15);
    NumberToStringFormat(out, n, format);
    return out;
  }
  // A precision after 'R' has no effect.
  if (fmt == 'R' || fmt == 'r' || ((fmt == 'G' || fmt == 'g') && precision <= 0)) {
    // Shortest round trip; at least 9 / 17 places before switching to E notation
    // so that whole numbers stay plain ("-60", "16777216").
    Digits n = value == 0 ? Digits{{}, 0, std::signbit(value), true} : ShortestDigits(value);
    int maxDigits = std::max(static_cast<int>(n.d.size()), isFloat ? 9 : 17);
    if (n.negative) out += '-';
    AppendGeneral(out, n, maxDigits, fmt == 'g' ? 'e' : 'E');
    return out;
  }
  // Decimal and hexadecimal formats are for integers only.
  if ((fmt & 0xDF) == 'D' || (fmt & 0xDF) == 'X') BadFormatSpecifier();
  // Enough exact digits to round at the place the format asks for, one more in
  // case the shortest text's exponent is one too high (9.99.. shown as 1E+1).
  int scale = value == 0 ? 0 : ShortestDigits(value).scale;
  // Two decimals are the default for F, N, C and P; E and G work out their own count below.
  int decimals = precision < 0 ? 2 : precision;
  int needed;
  switch (fmt & 0xDF) {
    case 'E':
      needed = (precision < 0 ? 6 : precision) + 2;
      break;
    case 'G':
      needed = precision + 1;
      break;
    case 'P':
      // Two places for the factor of 100, the decimals, the digit that decides the rounding and
      // the spare one.
      needed = scale + 2 + decimals + 2;
      break;
    default:  // F, N, C
      needed = scale + decimals + 2;
      break;
  }
  Digits n =
      needed > 700 ? ExactDigits(static_cast<double>(value)) : LeadingExactDigits(static_cast<double>(value), needed);
  NumberToString(out, n, fmt, precision);
  return out;
}

// ---- parsing ----

enum class IntParse { Ok, Format, Overflow };

// Sign and magnitude of an integer text; the magnitude saturates past 2^64.
IntParse ParseIntegerText(std::string_view text, bool& negative, uint64_t& magnitude, bool& saturated) {
  std::string_view s = Trim(text);
  negative = false;
  magnitude = 0;
  saturated = false;
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  // Covers empty text as well as a lone sign.
  if (i == s.size()) return IntParse::Format;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return IntParse::Format;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    // The same test as magnitude * 10 + digit > UINT64_MAX, arranged so that it cannot overflow.
    // Scanning goes on afterwards, so a stray character later still reports a format error rather
    // than an overflow.
    if (magnitude > (UINT64_MAX - digit) / 10)
      saturated = true;
    else
      magnitude = magnitude * 10 + digit;
  }
  return IntParse::Ok;
}

template <class T>
IntParse ParseInteger(std::string_view text, T& out) {
  // Stays zero on every failure; it is written again only after the range checks.
  out = 0;
  bool negative = false, saturated = false;
  uint64_t magnitude = 0;
  IntParse r = ParseIntegerText(text, negative, magnitude, saturated);
  if (r != IntParse::Ok) return r;
  if (saturated) return IntParse::Overflow;
  if constexpr (std::is_signed_v<T>) {
    // The negative side reaches one further: 2147483648 is allowed for an Int32 with a minus sign.
    uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                              : static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit) return IntParse::Overflow;
    // Negated while still unsigned, where wrapping is defined, so the smallest value needs no
    // special case.
    out = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
  } else {
    if (negative && magnitude != 0) return IntParse::Overflow;  // "-0" is fine
    if (magnitude > std::numeric_limits<T>::max()) return IntParse::Overflow;
    out = static_cast<T>(magnitude);
  }
  return IntParse::Ok;
}

template <class F>
bool ParseFloating(std::string_view text, F& out) {
  out = 0;
  std::string_view s = Trim(text);
  if (s.empty()) return false;
  bool negative = false;
  size_t i = 0;
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    ++i;
  }
  std::string_view rest = s.substr(i);
  // Compared after the sign, so "-Infinity" works; a sign before NaN is accepted and has no
  // effect.
  if (EqualsIgnoreCase(rest, "Infinity")) {
    out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    return true;
  }
  if (EqualsIgnoreCase(rest, "NaN")) {
    out = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  // Rebuild a plain "ddd.ddde±x" text, dropping group separators.
  std::string clean;
  bool anyDigit = false, seenPoint = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      clean += c;
    } else if (c == ',' && anyDigit && !seenPoint) {
      // a group separator, anywhere after the first digit of the whole part
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      clean += '.';
    } else {
      // Leaves i at the first character that is not part of the mantissa, where an exponent may
      // start.
      break;
    }
  }
  // Refuses a lone sign or point.
  if (!anyDigit) return false;
  int exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // Without digits after it the E is not part of the number (and so garbage).
    size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      // Stops growing at six digits, far beyond the range of a double, while the rest is still
      // consumed.
      int e = 0;
      for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j)
        if (e < 100000) e = e * 10 + (s[j] - '0');
      exponent = expNegative ? -e : e;
      // Moved only if the exponent has digits; otherwise i stays on the E and the end check below
      // fails.
      i = j;
    }
  }
  if (i != s.size()) return false;
  // The sign is kept out because from_chars takes no leading '+'; to_string does not write one for
  // the exponent either.
  std::string number = clean + "e" + std::to_string(exponent);
  F value = 0;
  auto r = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (r.ptr != number.data() + number.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero: look at the decimal
    // exponent of the leading non-zero digit.
    size_t point = clean.find('.');
    if (point == std::string::npos) point = clean.size();
    size_t lead = clean.find_first_not_of("0.");
    // "123" gives 3 - 0 - 1 = 2, and "0.001" gives 1 - 4 = -3. Adding the written exponent shows
    // whether the value was huge or tiny; without a non-zero digit it is zero whatever the
    // exponent.
    int leadExponent = lead == std::string::npos ? 0
                       : lead < point            ? static_cast<int>(point - lead) - 1
                                                 : static_cast<int>(point) - static_cast<int>(lead);
    value = lead != std::string::npos && leadExponent + exponent > 0 ? std::numeric_limits<F>::infinity() : F(0);
  } else if (r.ec != std::errc()) {
    return false;
  }
  // Applied last, so "-0" comes out as negative zero.
  out = negative ? -value : value;
  return true;
}

[[noreturn]] void NotANumber() { throw FormatException("Input string was not in a correct format."); }

template <class T>
T ParseIntegerOrThrow(std::string_view text, const char* typeName) {
  T value{};
  // Keeps the two failures apart: a well-formed number outside the type's range throws
  // OverflowException, anything else FormatException.
  switch (ParseInteger(text, value)) {
    case IntParse::Ok:
      return value;
    case IntParse::Overflow:
      throw OverflowException(std::string("Value was either too large or too small for ") + typeName + ".");
    case IntParse::Format:
      break;
  }
  NotANumber();
}

template <class F>
F ParseFloatingOrThrow(std::string_view text) {
  F value = 0;
  if (!ParseFloating(text, value)) NotANumber();
  return value;
}

}  // namespace

double Round(double value, int digits, MidpointRounding mode) {
  static constexpr std::array<double, 16> kPower10 = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (digits < 0 || digits > 15)
    throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, inclusive.");
  // Written as a negation so that NaN is returned here too. Doubles this large have no fractional
  // part to round.
  if (!(std::fabs(value) < 1e16)) return value;
  double power10 = kPower10[static_cast<size_t>(digits)];
  value *= power10;
  switch (mode) {
    case MidpointRounding::ToEven:
      // Rounds halves to the even neighbour under the default floating-point rounding mode: 2.5
      // becomes 2 and 3.5 becomes 4.
      value = std::nearbyint(value);
      break;
    case MidpointRounding::AwayFromZero: {
      double whole = 0;
      double fraction = std::modf(value, &whole);
      // modf gives both parts the sign of the value: -2.5 splits into -2 and -0.5 and becomes -3.
      value = std::fabs(fraction) >= 0.5 ? whole + std::copysign(1.0, fraction) : whole;
      break;
    }
    case MidpointRounding::ToZero:
      value = std::trunc(value);
      break;
    case MidpointRounding::ToNegativeInfinity:
      value = std::floor(value);
      break;
    case MidpointRounding::ToPositiveInfinity:
      value = std::ceil(value);
      break;
  }
  return value / power10;
}

namespace number_internal {

std::string FormatSigned(int64_t value, int byteWidth, std::string_view format) {
  bool negative = value < 0;
  // Negated as unsigned, because the smallest int64 has no positive counterpart.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  uint64_t bits = static_cast<uint64_t>(value);
  // Drops the copies of the sign bit above the original type, so an int32 of -1 is "FFFFFFFF"
  // rather than sixteen digits. Eight bytes are left out because shifting by 64 is undefined.
  if (byteWidth < 8) bits &= (uint64_t{1} << (byteWidth * 8)) - 1;
  return FormatInteger(magnitude, negative, bits, format);
}

std::string FormatUnsigned(uint64_t value, int byteWidth, std::string_view format) {
  // An unsigned value has no sign bits to mask off, so the width is not needed.
  return FormatInteger(value, false, value, format);
}

}  // namespace number_internal

// An empty format reads as "G" without a precision, which is the shortest text that round-trips.
std::string ToString(float value) { return FormatFloating(value, {}); }
std::string ToString(double value) { return FormatFloating(value, {}); }
std::string ToString(float value, std::string_view format) { return FormatFloating(value, format); }
std::string ToString(double value, std::string_view format) { return FormatFloating(value, format); }
std::string ToString(bool value) { return value ? "True" : "False"; }

// Overflow and bad format both become false here, and result is then 0.
bool TryParse(std::string_view text, int32_t& result) { return ParseInteger(text, result) == IntParse::Ok; }
bool TryParse(std::string_view text, int64_t& result) { return ParseInteger(text, result) == IntParse::Ok; }
bool TryParse(std::string_view text, uint32_t& result) { return ParseInteger(text, result) == IntParse::Ok; }
bool TryParse(std::string_view text, uint64_t& result) { return ParseInteger(text, result) == IntParse::Ok; }
bool TryParse(std::string_view text, float& result) { return ParseFloating(text, result); }
bool TryParse(std::string_view text, double& result) { return ParseFloating(text, result); }

bool TryParse(std::string_view text, bool& result) {
  std::string_view s = Trim(text);
  // False is also the result of a failed parse, so the return value has to tell the two apart.
  // Numbers such as "1" are not accepted.
  result = false;
  if (EqualsIgnoreCase(s, "True")) {
    result = true;
    return true;
  }
  return EqualsIgnoreCase(s, "False");
}

template <>
int32_t Parse<int32_t>(std::string_view text) {
  return ParseIntegerOrThrow<int32_t>(text, "an Int32");
}
template <>
int64_t Parse<int64_t>(std::string_view text) {
  return ParseIntegerOrThrow<int64_t>(text, "an Int64");
}
template <>
uint32_t Parse<uint32_t>(std::string_view text) {
  return ParseIntegerOrThrow<uint32_t>(text, "a UInt32");
}
template <>
uint64_t Parse<uint64_t>(std::string_view text) {
  return ParseIntegerOrThrow<uint64_t>(text, "a UInt64");
}
template <>
float Parse<float>(std::string_view text) {
  return ParseFloatingOrThrow<float>(text);
}
template <>
double Parse<double>(std::string_view text) {
  return ParseFloatingOrThrow<double>(text);
}
template <>
bool Parse<bool>(std::string_view text) {
  bool v = false;
  if (!TryParse(text, v))
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
  return v;
}

}  // namespace engine
