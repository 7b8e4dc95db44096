#pragma once
// A random whole number from a range that repeats none handed out since the
// round began: `given` holds the numbers of the round (the callers' textID).
// Once every number of the range was handed out, a new round starts from 0.
// The draw always ends: it picks among the numbers not handed out yet, so a
// round whose numbers came from another range never loops.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/Random.h"

namespace weighted {

// From min up to max (excluded); an empty range answers min (logged).
inline int NonRepeatingDraw(std::vector<int>& given, int min, int max) {
  if (max <= min) {
    engine::Log::Warning("[NonRepeatingDraw] the range " + std::to_string(min) + " to " + std::to_string(max) +
                         " is empty");
    return min;
  }
  auto notYetGiven = [&given](int from, int to) {
    std::vector<int> free;
    for (int n = from; n < to; ++n)
      if (std::find(given.begin(), given.end(), n) == given.end()) free.push_back(n);
    return free;
  };
  std::vector<int> free = notYetGiven(min, max);
  if (free.empty()) {
    given.clear();
    free = notYetGiven(0, max);
    if (free.empty()) free = notYetGiven(min, max);
  }
  const int picked = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  given.push_back(picked);
  return picked;
}

}  // namespace weighted
