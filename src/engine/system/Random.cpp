/*
 * Draws numbers from a four-word xorshift state, which InitState fills and NextUInt advances.
 * Every other draw is built on NextUInt, so results depend on the seed and on the order and number
 * of draws. The static Random forwards to one shared generator.
 */
#include "engine/system/Random.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"

namespace engine {

void RandomGenerator::InitState(uint32_t seed) {
  s_.s0 = seed;
  // The added 1 keeps the state from being all zero, which xorshift could never leave: seed 0
  // gives 0, 1, 1812433254 and so on.
  s_.s1 = s_.s0 * 1812433253u + 1u;
  s_.s2 = s_.s1 * 1812433253u + 1u;
  s_.s3 = s_.s2 * 1812433253u + 1u;
}

uint32_t RandomGenerator::NextUInt() {
  const uint32_t t = s_.s0 ^ (s_.s0 << 11);
  s_.s0 = s_.s1;
  s_.s1 = s_.s2;
  s_.s2 = s_.s3;
  s_.s3 = (s_.s3 ^ (s_.s3 >> 19)) ^ (t ^ (t >> 8));
  return s_.s3;
}

int RandomGenerator::Range(int min, int max) {
  // Unsigned arithmetic: the difference of any two ints fits, and the sums wrap
  // back into range exactly.
  const uint32_t umin = static_cast<uint32_t>(min);
  const uint32_t umax = static_cast<uint32_t>(max);
  // For Range(-2, 3) the span is 5, so a draw of 7 adds 2 and returns 0.
  if (min < max) return static_cast<int>(umin + NextUInt() % (umax - umin));
  if (min > max) return static_cast<int>(umin - NextUInt() % (umin - umax));
  return min;
}

float RandomGenerator::value() { return static_cast<float>(NextUInt() & 0x007FFFFFu) * (1.0f / 8388607.0f); }

float RandomGenerator::Range(float min, float max) {
  const float t = value();
  // t weighs min, so the result runs backwards: Range(0, 10) with t = 0.25 gives 7.5, and t = 0
  // gives max.
  return min * t + (1.0f - t) * max;
}

Vector2 RandomGenerator::insideUnitCircle() {
  const float angle = Range(0.0f, 6.28318530718f);
  // The root spreads points evenly by area: a value of 0.25 gives distance 0.5, and that inner
  // disc holds a quarter of the area.
  const float distance = std::sqrt(value());
  return {std::cos(angle) * distance, std::sin(angle) * distance};
}

uint32_t RandomGenerator::Below(uint32_t bound) {
  // Multiply-shift with rejection: uniform for every bound.
  uint64_t m = static_cast<uint64_t>(NextUInt()) * bound;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < bound) {
    // This is 2^32 mod bound, the number of low words to reject. For bound 3 it is 1, so only a
    // low word of 0 is drawn again. Being below bound, it needs computing only when low is too.
    const uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = static_cast<uint64_t>(NextUInt()) * bound;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

int RandomGenerator::Next() { return static_cast<int>(Below(2147483647u)); }

int RandomGenerator::Next(int maxExclusive) {
  if (maxExclusive < 0) throw std::out_of_range("maxValue must be at least 0, was " + std::to_string(maxExclusive));
  // Zero returns without a draw, since Below needs a positive bound; the stream does not advance.
  return maxExclusive == 0 ? 0 : static_cast<int>(Below(static_cast<uint32_t>(maxExclusive)));
}

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
  if (minInclusive > maxExclusive)
    throw std::out_of_range("minValue " + std::to_string(minInclusive) + " is above maxValue " +
                            std::to_string(maxExclusive));
  if (minInclusive == maxExclusive) return minInclusive;
  // Unsigned, as the span of two ints can exceed the int range.
  const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
  return static_cast<int>(static_cast<uint32_t>(minInclusive) + Below(span));
}

double RandomGenerator::NextDouble() {
  const uint64_t high = NextUInt() >> 5;  // 27 bits
  const uint64_t low = NextUInt() >> 6;   // 26 bits
  return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

void Random::InitState(int seed) { main_.InitState(static_cast<uint32_t>(seed)); }
RandomState Random::state() { return main_.state(); }
void Random::set_state(RandomState s) { main_.set_state(s); }
int Random::Range(int min, int max) { return main_.Range(min, max); }
float Random::Range(float min, float max) { return main_.Range(min, max); }
float Random::value() { return main_.value(); }
Vector2 Random::insideUnitCircle() { return main_.insideUnitCircle(); }

// Takes one draw from the main stream, so making a generator shifts every later main draw.
RandomGenerator Random::NewGenerator() { return RandomGenerator(main_.NextUInt()); }

void Random::SeedFromClock(Clock& clock) {
  // Mix both clocks so that two starts in the same millisecond still differ a little.
  uint64_t z = static_cast<uint64_t>(clock.UtcNowUnixMs()) ^
               (static_cast<uint64_t>(clock.RealtimeSeconds() * 1e9) << 21) ^ 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  main_.InitState(static_cast<uint32_t>(z ^ (z >> 32)));
}

}  // namespace engine
