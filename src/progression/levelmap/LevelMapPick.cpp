// The level map's non-repeating random number.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "progression/levelmap/LevelSelection.h"

int LevelSelection::GetRandomNo(int min, int max) {
  if (max <= min) {
    // An empty range has nothing to hand out.
    engine::Log::Warning("[LevelSelection] GetRandomNo(" + std::to_string(min) + ", " + std::to_string(max) +
                         ") has an empty range");
    return min;
  }
  auto notYetGiven = [this](int from, int to) {
    std::vector<int> free;
    for (int n = from; n < to; ++n)
      if (std::find(textID.begin(), textID.end(), n) == textID.end()) free.push_back(n);
    return free;
  };
  std::vector<int> free = notYetGiven(min, max);
  // Once every number of the range was handed out, the round starts again
  // from 0. Drawing again until a new number comes never ended when the
  // numbers handed out were not exactly 0 to max - 1.
  if (free.empty()) {
    textID.clear();
    free = notYetGiven(0, max);
    if (free.empty()) free = notYetGiven(min, max);
  }
  const int picked = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  textID.push_back(picked);
  return picked;
}
