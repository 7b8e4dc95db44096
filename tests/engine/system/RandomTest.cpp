/*
 * Checks the engine's random numbers: exact draws for a known seed, the bounds of each kind of
 * range, and replay from a saved state. Random offers one shared main source through static calls,
 * so the fixture resets it around each test, while each RandomGenerator carries a state of its
 * own. Tests seed a source, or set its four-word state directly when they need one particular
 * draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/system/Random.h"

namespace {

using engine::Random;
using engine::RandomGenerator;
using engine::RandomState;

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::ResetForTests(); }
  void TearDown() override { Random::ResetForTests(); }
};

TEST_F(RandomTest, OneSeedAlwaysGivesTheSameStateAndTheSameDraws) {
  Random::InitState(1);
  // Each word is the one before times 1812433253 plus 1, modulo 2^32, so seed 1 is followed by
  // 1812433254. The first draw below then fits t = 1 ^ (1 << 11) = 2049 and w ^ (w >> 19) ^ t ^ (t
  // >> 8), with w the fourth word.
  EXPECT_EQ(Random::state(), (RandomState{1u, 1812433254u, 1900727103u, 3690981084u}));
  RandomGenerator& g = Random::source();
  EXPECT_EQ(g.NextUInt(), 3690984874u);
  EXPECT_EQ(g.NextUInt(), 2346916618u);
  EXPECT_EQ(g.NextUInt(), 2899782266u);
}

TEST_F(RandomTest, IntRangeExcludesItsSecondBoundInEitherOrderUnlessBothAreEqual) {
  struct Case {
    int min, max, lowest, highest;
  };
  const Case cases[] = {
      {0, 10, 0, 9},   // [min, max)
      {10, 0, 1, 10},  // reversed bounds: (max, min]
      {-3, 2, -3, 1}, {0, 1, 0, 0}, {5, 5, 5, 5},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    // A set is ordered, so its ends are the smallest and largest draw, and its size shows whether
    // a value between them was missed.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << "every value drawn";
  }
  // The whole int range: no overflow (UBSan would stop the test) and results stay in bounds.
  for (int i = 0; i < 1000; ++i) {
    // These bounds lie 4294967295 apart, more than an int can hold.
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_GT(Random::Range(INT_MAX, INT_MIN), INT_MIN);
  }
}

TEST_F(RandomTest, FloatDrawsIncludeBothEnds) {
  // A draw whose low 23 bits are all zero, and one where they are all one.
  const RandomState lowest{0, 0, 0, 0};
  // With the first word zero, the draw is the last word xored with itself shifted right by 19:
  // 0x7FFFF0 >> 19 is 0xF, which fills the low four bits and gives 0x7FFFFF.
  const RandomState highest{0, 0, 0, 0x007FFFF0u};
  Random::set_state(lowest);
  EXPECT_EQ(Random::value(), 0.0f);
  Random::set_state(highest);
  EXPECT_EQ(Random::value(), 1.0f);
  // Range runs against value: a draw of 0 gives the second bound and a draw of 1 the first.
  Random::set_state(lowest);
  EXPECT_EQ(Random::Range(0.0f, 100.0f), 100.0f);
  Random::set_state(highest);
  EXPECT_EQ(Random::Range(0.0f, 100.0f), 0.0f);

  Random::InitState(7);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::Range(-2.0f, 3.0f);
    EXPECT_GE(v, -2.0f);
    EXPECT_LE(v, 3.0f);
    EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
  }
}

TEST_F(RandomTest, StateRestoreReplaysAndGeneratorsAreIndependentButSeededFromTheMainSource) {
  const RandomState saved = Random::state();
  // Declarators are evaluated left to right, so a is drawn before b and the replay can expect that
  // order.
  const int a = Random::Range(0, 1000000), b = Random::Range(0, 1000000);
  Random::set_state(saved);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::Range(0, 1000000), b);

  Random::ResetForTests();
  RandomGenerator g1 = Random::NewGenerator();
  RandomGenerator g2 = Random::NewGenerator();
  const RandomState g1Start = g1.state();
  // Taken once both generators exist, since making one moves the main source on.
  const RandomState mainAfter = Random::state();
  EXPECT_NE(g1Start, g2.state());
  EXPECT_NE(mainAfter, RandomGenerator(Random::kDefaultSeed).state()) << "making one draws from the main source";
  for (int i = 0; i < 10; ++i) g1.Next();
  EXPECT_EQ(Random::state(), mainAfter) << "a generator's draws leave the main source alone";

  Random::ResetForTests();
  EXPECT_EQ(Random::NewGenerator().state(), g1Start) << "the same main seed gives the same generators";
}

TEST_F(RandomTest, PlatformStyleDrawsKeepTheirBounds) {
  RandomGenerator g(42);
  std::set<int> seen;
  for (int i = 0; i < 3000; ++i) {
    seen.insert(g.Next(65, 90));
    const double d = g.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
    EXPECT_GE(g.Next(), 0);
  }
  EXPECT_EQ(*seen.begin(), 65);
  EXPECT_EQ(*seen.rbegin(), 89);
  EXPECT_EQ(seen.size(), 25u);
  // An empty range returns its lower bound. Negative or reversed bounds throw, unlike
  // Random::Range, which takes either order.
  EXPECT_EQ(g.Next(0), 0);
  EXPECT_EQ(g.Next(3, 3), 3);
  EXPECT_GE(g.Next(INT_MIN, INT_MAX), INT_MIN);
  EXPECT_THROW(g.Next(-1), std::out_of_range);
  EXPECT_THROW(g.Next(2, 1), std::out_of_range);
}

TEST_F(RandomTest, ShuffleIsARepeatablePermutation) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  std::vector<int> a = items, b = items;
  // Each call gets a new generator with seed 9, so both shuffles start from the same state.
  RandomGenerator(9).Shuffle(a);
  RandomGenerator(9).Shuffle(b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, items);
  // Sorting must give back 0 to 19, which shows that no item was lost or doubled.
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, items);
  std::vector<int> one{5};
  RandomGenerator(1).Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});
}

TEST_F(RandomTest, ClockSeedingDependsOnTheEngineClockOnly) {
  // c1 and c2 are separate clocks set to the same time, so a seed that used anything else would
  // part them. c3 is just one higher, and that must be enough to change the state.
  engine::ManualClock c1(1767268800000LL), c2(1767268800000LL), c3(1767268800001LL);
  Random::SeedFromClock(c1);
  const RandomState s1 = Random::state();
  Random::SeedFromClock(c2);
  EXPECT_EQ(Random::state(), s1);
  Random::SeedFromClock(c3);
  EXPECT_NE(Random::state(), s1);
}

}  // namespace
