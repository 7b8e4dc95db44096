#pragma once
// Count-down texts ("3d:4h", "02H:05M") in five styles.

#include <string>

#include "engine/text/TimeSpan.h"

namespace Vessik::Core::Extensions {

enum class TimeMode { Countdown = 0, Full = 1, Compact = 2, Minimal = 3, MinimalCaps = 4 };

class TimeSpanExtensions {
 public:
  // The mode's day pattern when the span is more than a day, its hour pattern
  // when it is more than an hour (both strictly), else its minute pattern. A
  // mode outside 1..4 uses the Countdown patterns.
  static std::string GetTickingTime(engine::TimeSpan span, TimeMode mode = TimeMode::Minimal);
};

}  // namespace Vessik::Core::Extensions
