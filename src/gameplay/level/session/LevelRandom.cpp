#include "gameplay/level/session/LevelRandom.h"

namespace {

// One round of a 32-bit integer mix: neighbouring inputs give unrelated
// outputs, so level 3 and level 4 of one seed share nothing.
uint32_t Mix(uint32_t h, uint32_t v) {
  h ^= v + 0x9E3779B9u + (h << 6) + (h >> 2);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

}  // namespace

void LevelRandom::set_runSeed(uint32_t seed) {
  runSeed_ = seed;
  levelsStarted_ = 0;
  source_.InitState(seed);
}

uint32_t LevelRandom::LevelSeed(uint32_t runSeed, int levelsBefore, int street, int levelNumber) {
  uint32_t h = Mix(runSeed, static_cast<uint32_t>(levelsBefore));
  h = Mix(h, static_cast<uint32_t>(street));
  return Mix(h, static_cast<uint32_t>(levelNumber));
}

void LevelRandom::StartLevel(int street, int levelNumber) {
  source_.InitState(LevelSeed(runSeed_, levelsStarted_, street, levelNumber));
  ++levelsStarted_;
}

void LevelRandom::ResetForTests() { set_runSeed(kDefaultRunSeed); }
