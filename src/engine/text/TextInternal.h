#pragma once
// Shared pieces of the text library's sources; not for use outside it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace engine {
class Clock;
}

namespace engine::text_internal {

// The engine's clock, or a process-wide device clock when no engine exists.
Clock& CurrentClock();
// Offset of local time from UTC, in ticks, at a UTC instant / at a local wall time.
int64_t LocalOffsetTicksAtUtc(int64_t utcTicks);
int64_t LocalOffsetTicksAtLocal(int64_t localTicks);

void GetDateParts(int64_t ticks, int& year, int& month, int& day);

inline void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

inline bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsWhite(s[b])) ++b;
  while (e > b && IsWhite(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// ASCII letters only: the invariant culture's names and words are all ASCII.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The platform's one message for a malformed format string.
[[noreturn]] inline void BadFormat() { throw FormatException("Input string was not in a correct format."); }

// How many times the pattern letter at `pos` stands in a row ("yyyy" is 4).
inline int RepeatCount(std::string_view f, size_t pos) {
  size_t end = pos;
  while (end < f.size() && f[end] == f[pos]) ++end;
  return static_cast<int>(end - pos);
}

// The first `len` (1..7) digits of a second's fraction given in ticks, cut and
// never rounded. `trimZeros` ('F') drops the trailing zeros, all of them for a
// whole second. Returns how many digits it wrote.
inline int AppendFraction(std::string& out, int64_t fractionTicks, int len, bool trimZeros) {
  for (int k = len; k < 7; ++k) fractionTicks /= 10;
  int digits = len;
  if (trimZeros) {
    while (digits > 0 && fractionTicks % 10 == 0) {
      fractionTicks /= 10;
      --digits;
    }
    if (digits == 0) return 0;
  }
  AppendPadded(out, fractionTicks, digits);
  return digits;
}

// Invariant culture patterns of the one-letter standard DateTime formats; empty
// for a letter that is none.
std::string_view StandardDatePattern(char f);

}  // namespace engine::text_internal
