// The weighted pick's walk over its selections and the session counter's
// interval and taps.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "services/liveops/utility/LiveOpsUtilities.h"
#include "services/liveops/utility/RandomGenerator.h"
#include "support/EngineTest.h"

namespace {

using Selection = RandomGenerator::RandomSelection;

TEST(RandomGeneratorTest, TheFirstSelectionWhoseRunningSumReachesTheDrawGivesTheValue) {
  struct Case {
    std::vector<Selection> selections;
    float r;
    int value;
  };
  // A draw equal to the running sum still picks: 0.3 gives 1, while 0.31 passes the first sum and
  // gives 2. Weights of 0.2 and 0.2 end at 0.4, below a draw of 0.5, so the answer is -1, as for
  // an empty list.
  const Case cases[] = {
      {{{1, 1, 0.3f}, {2, 2, 0.7f}}, 0.3f, 1},
      {{{1, 1, 0.3f}, {2, 2, 0.7f}}, 0.31f, 2},
      {{{1, 1, 0.3f}, {2, 2, 0.7f}}, 0.0f, 1},
      {{{1, 1, 0.2f}, {2, 2, 0.2f}}, 0.5f, -1},
      {{}, 0.0f, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(RandomGenerator::GetRandomValueFor(c.selections, c.r), c.value) << c.r;
}

TEST(RandomGeneratorTest, ASelectionGivesValuesOfItsWholeRange) {
  const Selection one(7, 7, 1.0f);
  const Selection range(3, 5, 1.0f);
  bool seen[3] = {};
  // With three equally likely values, 200 draws make missing one practically impossible.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(one.GetValue(), 7);
    const int v = range.GetValue();
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 5);
    // Maps 3 to 5 onto 0 to 2; the assertions above keep the index inside the array.
    seen[v - 3] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

class SandboxSessionReporterTest : public testing_support::EngineTest {};

TEST_F(SandboxSessionReporterTest, ItRemovesItsOwnObjectWhenCreated) {
  engine::GameObject* go = engine::GameObject::Create("Reporter");
  go->AddComponent<SandboxSessionReporter>();
  Step(2);
  EXPECT_EQ(engine::GameObject::Find("Reporter"), nullptr);
}

TEST_F(SandboxSessionReporterTest, ATapCountsOnReleaseAndThePauseStopsTheClock) {
  // Made without a game object, so no frame calls it and the test alone decides what is counted.
  SandboxSessionReporter reporter;
  reporter.Count(10, true, false);
  EXPECT_EQ(reporter.tapCounts, 0u);
  reporter.Count(10, false, true);
  reporter.Count(12, false, true);  // a release without a press
  EXPECT_EQ(reporter.tapCounts, 1u);
  // 10 + 10 + 12 seconds: time counts in every call, with a tap or without.
  EXPECT_DOUBLE_EQ(reporter.secondPlayed, 32);
  EXPECT_FLOAT_EQ(reporter.timeSpentForInterval, 2);  // the interval's remainder
  reporter.OnApplicationPause(true);
  reporter.Count(10, true, true);
  EXPECT_DOUBLE_EQ(reporter.secondPlayed, 32);
}

}  // namespace
