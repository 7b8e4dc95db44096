#pragma once
// A weighted pick of an integer range. Nothing in the game draws from it; the
// session handler calls RandomRangeGenerate, which does nothing, after each
// time-service reply.
//
//   int v = RandomGenerator::GetRandomValue({{1, 5, 0.3f}, {10, 20, 0.7f}});

#include <vector>

#include "engine/core/Component.h"

class RandomGenerator : public engine::Behaviour {
  TRV_COMPONENT(RandomGenerator, "RandomGenerator")

 public:
  struct RandomSelection {
    RandomSelection(int min, int max, float chance) : minValue(min), maxValue(max), probability(chance) {}
    int minValue;
    int maxValue;
    float probability;
    // A uniform integer from minValue to maxValue, both included.
    int GetValue() const;
  };

  // Draws r uniformly from 0 to 1 (both ends possible) and walks the
  // selections keeping a running sum of their probabilities: the first whose
  // sum reaches r gives its GetValue. -1 when none does (an empty list, or
  // probabilities adding up to less than r).
  static int GetRandomValue(const std::vector<RandomSelection>& selections);
  // The same walk for a given draw.
  static int GetRandomValueFor(const std::vector<RandomSelection>& selections, float r);
  static void RandomRangeGenerate() {}
};
