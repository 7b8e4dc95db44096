/*
 * Turns number texts into values and finds one member's value in a JSON object's text without
 * building a tree. The number parsers share a helper that accepts a text only when it is consumed
 * to its end, and the integer parsers try an exact read before falling back to a double. The
 * member search passes an index forward through small skip helpers, which give npos when the text
 * breaks off. Nothing is kept between calls.
 */
#include "engine/json/JsonText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::jsontext {

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `out` is written only on success, so a failed read leaves the caller's value alone. Reading
// "1.5" as an integer stops at the point, short of the end, and fails.
template <class T>
bool FromCharsWhole(std::string_view t, T& out) {
  if (t.empty()) return false;
  T v{};
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  out = v;
  return true;
}
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool ParseJsonDouble(std::string_view text, double& out) {
  double v;
  // from_chars also accepts "inf" and "nan", so the finite test is what keeps them out.
  if (!FromCharsWhole(text, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParseJsonFloat(std::string_view text, float& out) {
  float v;
  if (!FromCharsWhole(text, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool IsBeyondDoubleRange(std::string_view text) {
  // Without an exponent, fewer than 300 characters hold at most 299 digits
  // before the point: below 1e300, and nothing rounds past the range.
  if (text.size() < 300 && text.find_first_of("eE") == std::string_view::npos) return false;
  double v;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars leaves v unset here and gives the same error for too large and too small, so the
  // text itself must be scanned.
  if (r.ec != std::errc::result_out_of_range) return false;
  // Out of range is either past 1.8e308 or below 4.9e-324: the power of ten
  // of the first significant digit tells which.
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  // Ends as the count of digits before the point, or minus the zeros after it, plus the exponent.
  // "1e400" gives 1 + 400 = 401, past the range; "0.001e-400" gives -2 - 400 = -402, too small.
  long long power = 0;
  bool seenDigit = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (text[i] != '0') seenDigit = true;
    if (seenDigit) ++power;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      // With a significant digit before the point, the fraction cannot change the magnitude.
      if (seenDigit) break;
      if (text[i] != '0') {
        seenDigit = true;
        break;
      }
      --power;
    }
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long exponent = 0;
    // The cap keeps a very long exponent from overflowing, while the loop still steps over its
    // digits.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
    power += negative ? -exponent : exponent;
  }
  return power > 0;
}

bool ParseJsonInt64(std::string_view text, int64_t& out) {
  // The exact read comes first because a double holds 53 bits: 9007199254740993 would come back as
  // 9007199254740992. "1e3" stops at the "e" here and is read as a double below.
  if (FromCharsWhole(text, out)) return true;
  double d;
  if (!ParseJsonDouble(text, d) || d != std::trunc(d)) return false;
  // 2^63 is exact as a double but one past the largest int64_t, so the upper bound is excluded
  // while -2^63 is allowed. A cast from outside this range would be undefined.
  if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return false;
  out = static_cast<int64_t>(d);
  return true;
}

bool ParseJsonUInt64(std::string_view text, uint64_t& out) {
  // A text with a minus goes straight to the double path, where "-0" still reads as 0 and "-1" is
  // refused.
  if (!text.empty() && text.front() != '-' && FromCharsWhole(text, out)) return true;
  double d;
  if (!ParseJsonDouble(text, d) || d != std::trunc(d)) return false;
  if (d < 0 || d >= 18446744073709551616.0) return false;
  out = static_cast<uint64_t>(d);
  return true;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipBlanks(std::string_view t, size_t i) {
  while (i < t.size() && IsBlank(t[i])) ++i;
  return i;
}

// i at the opening quote; the index past the closing one, or npos.
size_t SkipString(std::string_view t, size_t i) {
  for (++i; i < t.size(); ++i) {
    // The character after a backslash is skipped unseen, so an escaped quote does not end the
    // string.
    if (t[i] == '\\') {
      ++i;
    } else if (t[i] == '"') {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// i at a value's first character; the index past it, or npos.
size_t SkipValue(std::string_view t, size_t i) {
  if (i >= t.size()) return std::string_view::npos;
  if (t[i] == '"') return SkipString(t, i);
  if (t[i] == '{' || t[i] == '[') {
    // One depth serves both bracket kinds. Strings are skipped whole, so a bracket inside one is
    // not counted.
    int depth = 0;
    while (i < t.size()) {
      const char c = t[i];
      if (c == '"') {
        i = SkipString(t, i);
        if (i == std::string_view::npos) return i;
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') {
        if (--depth == 0) return i + 1;
      }
      ++i;
    }
    return std::string_view::npos;
  }
  const size_t start = i;
  while (i < t.size() && !IsBlank(t[i]) && t[i] != ',' && t[i] != '}' && t[i] != ']') ++i;
  // Nothing before the delimiter, as in {"a":}, means there is no value.
  return i == start ? std::string_view::npos : i;
}

}  // namespace

// Walks the members in order and stops at the first match, so {"a":1,"a":2} gives "1" for "a" and
// text after the match is not looked at. The result is a view into `t` and lives only as long as
// that text.
std::optional<std::string_view> MemberText(std::string_view t, std::string_view name) {
  size_t i = SkipBlanks(t, 0);
  if (i >= t.size() || t[i] != '{') return std::nullopt;
  i = SkipBlanks(t, i + 1);
  if (i < t.size() && t[i] == '}') return std::nullopt;
  while (i < t.size()) {
    if (t[i] != '"') return std::nullopt;
    const size_t keyEnd = SkipString(t, i);
    if (keyEnd == std::string_view::npos) return std::nullopt;
    // Leaves out both quotes: for "ab" at i = 0, keyEnd is 4 and the key's length is 2.
    const std::string_view key = t.substr(i + 1, keyEnd - i - 2);
    i = SkipBlanks(t, keyEnd);
    if (i >= t.size() || t[i] != ':') return std::nullopt;
    i = SkipBlanks(t, i + 1);
    const size_t valueEnd = SkipValue(t, i);
    if (valueEnd == std::string_view::npos) return std::nullopt;
    if (key == name) return t.substr(i, valueEnd - i);
    i = SkipBlanks(t, valueEnd);
    if (i >= t.size() || t[i] != ',') return std::nullopt;
    i = SkipBlanks(t, i + 1);
  }
  return std::nullopt;
}

}  // namespace engine::jsontext
