#pragma once
// The game's shuffle (no namespace).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/system/Random.h"

class PluginExtension {
 public:
  // Shuffles in place: for n from the size down to 2, the item at a uniform
  // j in [0, n) swaps with item n - 1. A seed gives the same order every time;
  // without one the generator comes from the engine's random source.
  template <class T>
  static void Shuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
    if (list.size() < 2) return;
    engine::RandomGenerator random =
        seed ? engine::RandomGenerator(static_cast<uint32_t>(*seed)) : engine::Random::NewGenerator();
    random.Shuffle(list);
  }
};
