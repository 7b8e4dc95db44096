// A run's draws and its track apart from the screen: one burnt dish a stage
// whatever the chances, each reward id drawn once a stage by its chance
// ranges, and the tiles and marker of the track over a short and a long tower.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/tower/TowerConfig.h"
#include "events/tower/TowerRun.h"

namespace events::tower {
namespace {

// Which of the four lifted cloches of a stage are burnt, for a row of draws.
std::vector<bool> Lift(int burntChance, const std::vector<float>& draws) {
  StageDraw draw;
  draw.Begin();
  std::vector<bool> burnt;
  for (float r : draws) burnt.push_back(draw.BurntFoodProbability(r, burntChance));
  return burnt;
}

TEST(TowerRunTest, EveryStageHidesExactlyOneBurntDishWhateverTheChance) {
  struct Case {
    const char* what;
    int chance;
    std::vector<float> draws;
    std::vector<bool> burnt;
  };
  const Case cases[] = {
      {"chance 100 burns the first pick", 100, {0.99f, 0.2f, 0.3f, 0.4f}, {true, false, false, false}},
      {"chance 0 burns the fourth cloche", 0, {0.5f, 0.5f, 0.5f, 0.5f}, {false, false, false, true}},
      {"a draw of exactly 0 still burns at chance 0", 0, {0.5f, 0.0f, 0.5f, 0.5f}, {false, true, false, false}},
      {"a draw at the chance burns", 40, {0.9f, 0.4f, 0.1f, 0.1f}, {false, true, false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lift(c.chance, c.draws), c.burnt) << c.what;

  // After a continue the stage's other picks are rewards, and a new stage
  // draws afresh.
  StageDraw draw;
  draw.Begin();
  ASSERT_TRUE(draw.BurntFoodProbability(0.1f, 100));
  EXPECT_FALSE(draw.BurntFoodProbability(0.1f, 100));
  EXPECT_FALSE(draw.BurntFoodProbability(0.1f, 100));
  draw.Begin();
  EXPECT_TRUE(draw.BurntFoodProbability(0.1f, 100));
}

TEST(TowerRunTest, ARewardIsDrawnByItsChanceRangeOnceAStageAndARandomPickNeverTakesTheLastId) {
  const std::vector<int32_t> chances{20, 30, 10, 40};  // three rewards summing to 60, then burnt
  EXPECT_FLOAT_EQ(GetStageProbability(chances, 0, false), 0.0f);
  EXPECT_FLOAT_EQ(GetStageProbability(chances, 1, false), 0.2f);
  EXPECT_FLOAT_EQ(GetStageProbability(chances, 2, true), 0.6f);
  EXPECT_FLOAT_EQ(GetStageProbability(chances, 3, true), 0.0f) << "the burnt chance is no reward range";

  struct Case {
    float r;
    std::string id;
  };
  for (const Case& c : {Case{0.1f, "a"}, Case{0.45f, "b"}, Case{0.55f, "c"}, Case{0.9f, "a"}}) {
    std::vector<std::string> remaining{"a", "b", "c"};
    EXPECT_EQ(SelectReward(remaining, chances, false, c.r, 0), c.id) << c.r;
    EXPECT_EQ(remaining.size(), 2u) << "the drawn id leaves the stage's list";
  }

  std::vector<std::string> remaining{"a", "b", "c"};
  EXPECT_EQ(SelectReward(remaining, chances, true, 0.0f, 5), "b") << "kept below the last id";
  EXPECT_EQ(SelectReward(remaining, chances, true, 0.0f, 1), "a") << "with two left the first";
  EXPECT_EQ(SelectReward(remaining, chances, false, 0.45f, 0), "c") << "a range past the ids left takes the first";
  EXPECT_EQ(SelectReward(remaining, chances, false, 0.1f, 0), std::nullopt) << "nothing left to give";
}

TEST(TowerRunTest, TheMarkerWalksTheFirstThreeStagesTheTrackScrollsThroughTheMiddleAndTheMarkerWalksTheLastTwo) {
  struct Case {
    int stages, index;
    TrackView view;
  };
  const Case cases[] = {
      {5, 0, {1, 0}},    {5, 2, {1, 2}},    {5, 3, {1, 3}},  {5, 4, {1, 4}},  // five stages never scroll
      {15, 1, {1, 1}},   {15, 2, {1, 2}},   {15, 3, {2, 2}}, {15, 12, {11, 2}},
      {15, 13, {11, 3}}, {15, 14, {11, 4}}, {6, 3, {2, 2}},  {6, 5, {2, 4}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TrackAt(c.index, c.stages), c.view) << c.stages << " stages, stage index " << c.index;

  ZadudUvAruziraFirebaseData config;
  config.bronzeStageCount = 5;
  config.silverStageCount = 5;
  config.goldStageCount = 5;
  EXPECT_EQ(TierOf(5, config), StageTier::Bronze);
  EXPECT_EQ(TierOf(6, config), StageTier::Silver);
  EXPECT_EQ(TierOf(11, config), StageTier::Gold);
  EXPECT_EQ(TierOf(16, config), StageTier::Gold);
}

}  // namespace
}  // namespace events::tower
