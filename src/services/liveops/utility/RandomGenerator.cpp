/*
 * Picks a range by cumulative probability, then draws an integer from it.
 */
#include "services/liveops/utility/RandomGenerator.h"

#include "engine/system/Random.h"

int RandomGenerator::RandomSelection::GetValue() const {
  if (minValue >= maxValue) return minValue;
  // The + 1 makes maxValue reachable, as Range leaves out its upper bound for integers.
  return engine::Random::Range(minValue, maxValue + 1);
}

int RandomGenerator::GetRandomValue(const std::vector<RandomSelection>& selections) {
  return GetRandomValueFor(selections, engine::Random::value());
}

int RandomGenerator::GetRandomValueFor(const std::vector<RandomSelection>& selections, float r) {
  float sum = 0;
  for (const RandomSelection& selection : selections) {
    sum += selection.probability;
    // With chances 0.3 and 0.7, a draw of 0.5 passes the first sum, 0.3, and takes the second
    // range.
    if (r <= sum) return selection.GetValue();
  }
  return -1;
}
