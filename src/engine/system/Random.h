#pragma once
// Random numbers. Game code draws only from here: one seedable main source
// (engine::Random, a static Random) and extra generators
// made from it (Random::NewGenerator, standing in for the platform's
// `new Random()`), so a run is repeatable from one seed.
//
// The stream is xorshift128 over four 32-bit words,
// seeded by the chain x = seed, y = x * 1812433253 + 1, z = y * 1812433253 + 1,
// w = z * 1812433253 + 1 (all modulo 2^32). Draws follow its rules:
//  - Range(int min, int max): min + (next % (max - min)) for min < max, so in
//    [min, max); min - (next % (min - max)) for min > max, so in (max, min];
//    min when they are equal.
//  - value: the low 23 bits of a draw divided by 2^23 - 1, so in [0, 1] with
//    both ends possible.
//  - Range(float min, float max): t = value, then min * t + (1 - t) * max, in
//    [min, max] with both ends possible (either order of the bounds).
//
// Main thread only; a worker thread takes its own
// generator made with NewGenerator on the main thread.

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Clock;

// The four words of a stream; saved and restored whole (Random.state).
struct RandomState {
  uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  bool operator==(const RandomState&) const = default;
};

// One stream. The main source is one of these; extra generators are others.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint32_t seed = 0) { InitState(seed); }
  explicit RandomGenerator(RandomState state) : s_(state) {}

  void InitState(uint32_t seed);
  RandomState state() const { return s_; }
  void set_state(RandomState s) { s_ = s; }

  // The raw 32-bit draw.
  uint32_t NextUInt();

  // --- the drawing rules (see the top of the file) ---
  int Range(int min, int max);
  float Range(float min, float max);
  float value();
  // A point in the unit disc: direction = Range(0, 2 pi), distance = sqrt(value).
  Vector2 insideUnitCircle();

  // --- the platform generator's rules, for code that made its own ---
  // [0, 2147483647)
  int Next();
  // [0, maxExclusive); throws std::out_of_range for a negative bound.
  int Next(int maxExclusive);
  // [minInclusive, maxExclusive), minInclusive when they are equal; throws
  // std::out_of_range when min > max.
  int Next(int minInclusive, int maxExclusive);
  // [0, 1), 53 bits.
  double NextDouble();

  // In place: for n from the size down to 2, swap item n - 1 with the item at
  // Next(n).
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t n = items.size(); n > 1; --n) {
      const size_t j = static_cast<size_t>(Next(static_cast<int>(n)));
      using std::swap;
      swap(items[j], items[n - 1]);
    }
  }

 private:
  uint32_t Below(uint32_t bound);  // [0, bound), bound > 0
  RandomState s_;
};

// The static Random over the main source.
class Random {
 public:
  // The seed of every run until InitState or SeedFromClock is called; fixed
  // so that tests and replays are repeatable.
  static constexpr uint32_t kDefaultSeed = 0x5EED1234u;

  static void InitState(int seed);
  static RandomState state();
  static void set_state(RandomState s);

  static int Range(int min, int max);
  static float Range(float min, float max);
  static float value();
  static Vector2 insideUnitCircle();

  // A new independent generator seeded from the next draw of the main source.
  static RandomGenerator NewGenerator();

  // The one allowed time seeding: the program calls this once at start-up
  // with the engine clock, so each play differs while tests stay fixed.
  static void SeedFromClock(Clock& clock);

  static RandomGenerator& source() { return main_; }
  static void ResetForTests() { main_.InitState(kDefaultSeed); }

 private:
  static inline RandomGenerator main_{kDefaultSeed};
};

}  // namespace engine
