#pragma once
// What the lesson tests read of a level the bot played: whether a lesson
// step showed, and, for a failure's message, what the bot did and saw.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/LevelRun.h"

namespace autoplaytest {

inline bool Saw(const std::vector<std::string>& lessons, std::string_view step) {
  return std::find(lessons.begin(), lessons.end(), step) != lessons.end();
}

inline std::string Trace(const autoplay::LevelOutcome& o) {
  std::string out = autoplay::Describe(o) + "\nlessons:";
  for (const std::string& step : o.lessons) out += " " + step;
  out += "\ngestures:\n";
  for (const std::string& line : o.gestures) out += "  " + line + "\n";
  return out;
}

}  // namespace autoplaytest
