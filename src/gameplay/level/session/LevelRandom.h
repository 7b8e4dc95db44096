#pragma once
// The level's own random source: every random choice of a level (which
// customers come and where they stand, what they order, their moods and
// quirks, the exits they take, the dessert orders) draws from it, and nothing
// else does. Menus, tips and effects keep drawing from engine::Random, so
// they cannot shift what a level deals out.
//
// Seeding, one source per level run: StartLevel seeds it from the run's seed,
// the number of levels started before in this run and the level's street and
// number, so the same seed plays the same list of levels the same way
// (a level named twice is dealt differently each time, as a second attempt
// is). The program sets the run's seed once: --seed N, else a fixed default
// for the bot's runs, else a draw from the clock-seeded engine source so
// that every ordinary play differs. The draws follow engine::RandomGenerator.
// Main thread only.

#include <cstdint>

#include "engine/system/Random.h"

class LevelRandom {
 public:
  // The run's seed until the program sets one.
  static constexpr uint32_t kDefaultRunSeed = engine::Random::kDefaultSeed;

  static void set_runSeed(uint32_t seed);
  static uint32_t runSeed() { return runSeed_; }
  // A level begins: seeds the source for it (see the top of the file).
  static void StartLevel(int street, int levelNumber);
  // Levels started in this run.
  static int levelsStarted() { return levelsStarted_; }
  // The seed StartLevel would use for the n-th level of the run (from 0).
  static uint32_t LevelSeed(uint32_t runSeed, int levelsBefore, int street, int levelNumber);

  // Seeds the source directly (tests that fix one level's draws).
  static void InitState(uint32_t seed) { source_.InitState(seed); }
  static engine::RandomState state() { return source_.state(); }

  static int Range(int min, int max) { return source_.Range(min, max); }
  static float Range(float min, float max) { return source_.Range(min, max); }
  static float value() { return source_.value(); }
  static engine::RandomGenerator& source() { return source_; }

  static void ResetForTests();

 private:
  static inline uint32_t runSeed_ = kDefaultRunSeed;
  static inline int levelsStarted_ = 0;
  static inline engine::RandomGenerator source_{kDefaultRunSeed};
};
