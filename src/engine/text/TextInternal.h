#pragma once
// Shared pieces of the text library's sources; not for use outside it.

#include <cstdint>
#include <string>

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

}  // namespace engine::text_internal
