// The front's helpers the rest of the game calls: the analytics user id made
// from the device id, the sunk type of an item purchase and the per-level
// attempt counters.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/menusystem/StateID.h"
#include "contracts/ScreenHost.h"
#include "engine/system/Application.h"
#include "gameplay/level/session/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

class AnalyticsHelpersTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
  }
  void TearDown() override {
    engine::SystemInfo::ResetForTests();
    GameManager::levelNumber = 0;
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  analytics::AnalyticsManager manager;
};

TEST_F(AnalyticsHelpersTest, TheUserIdIsTheDeviceIdsDigitsInPiecesOfNine) {
  const struct {
    const char* deviceId;
    double parts[4];
  } cases[] = {
      {"123456789012345678901", {123456789, 12345678, 901, 0}},  // the second piece loses its leading 0
      {"a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p6q7r8", {123456789, 12345678, 0, 0}},
      {"1234567890123456789012345678901234567890", {123456789, 12345678, 901234567, 890123456}},
      {"12345678", {12345678, 0, 0, 0}},
      {"no digits", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Global::ResetForTests();
    const std::string id = c.deviceId;
    engine::SystemInfo::SetDeviceUniqueIdentifierProvider([id] { return id; });
    manager.CalculateTrackerID();
    EXPECT_EQ(Global::udidForAmazonaPart1, c.parts[0]) << id;
    EXPECT_EQ(Global::udidForAmazonaPart2, c.parts[1]) << id;
    EXPECT_EQ(Global::udidForAmazonaPart3, c.parts[2]) << id;
    EXPECT_EQ(Global::udidForAmazonaPart4, c.parts[3]) << id;
  }
  // Made once per run: a later call keeps the first parts.
  Global::ResetForTests();
  engine::SystemInfo::SetDeviceUniqueIdentifierProvider([] { return std::string("111111111222222222"); });
  manager.CalculateTrackerID();
  engine::SystemInfo::SetDeviceUniqueIdentifierProvider([] { return std::string("999999999"); });
  manager.CalculateTrackerID();
  EXPECT_EQ(Global::udidForAmazonaPart1, 111111111);
  EXPECT_EQ(Global::udidForAmazonaPart2, 222222222);
}

TEST_F(AnalyticsHelpersTest, TheSunkTypeFollowsTheItemsCosts) {
  const struct {
    int coins, gems;
    const char* sunk;
  } cases[] = {{100, 5, "Coins & Gems"}, {100, 0, "Coins"}, {0, 5, "Gems"}, {0, 0, "Gems"}};
  for (const auto& c : cases) {
    Global::item_cost_coin = c.coins;
    Global::item_cost_gem = c.gems;
    manager.CheckSunktypeforItemPurchase();
    EXPECT_EQ(Global::Sunktype, std::optional<std::string>(c.sunk)) << c.coins << " coins " << c.gems << " gems";
  }
}

// The screen host's state, as the level's result screen sees it.
class HostOn : public contracts::ScreenHost {
 public:
  explicit HostOn(StateID state) : state_(state) {}
  int currentStateID() override { return static_cast<int>(state_); }

 private:
  StateID state_;
};

TEST_F(AnalyticsHelpersTest, AnAttemptCountsBeforeOrAfterTheLevelsFirstWin) {
  const struct {
    const char* label;
    int stars;
    StateID screen;
    int before, after;
  } cases[] = {
      {"not won yet", 0, StateID::LevelResultState, 1, 0},
      {"not won yet, elsewhere", 0, StateID::PauseMenuState, 1, 0},
      {"won, on the result", 2, StateID::LevelResultState, 0, 1},
      {"won, elsewhere: only saved", 2, StateID::PauseMenuState, 0, 0},
  };
  for (const auto& c : cases) {
    Global::ResetForTests();
    engine().SetService<contracts::ScreenHost>(std::make_shared<HostOn>(c.screen));
    GameManager::levelNumber = 41;
    Global::starsAchievedPerLevel[41] = c.stars;
    manager.SetAttemptNumberforEachlevel();
    EXPECT_EQ(Global::attempts_before_level_win[41], c.before) << c.label;
    EXPECT_EQ(Global::attempts_after_level_win[41], c.after) << c.label;
    // What was counted is saved: a fresh load reads it back.
    Global::attempts_before_level_win[41] = Global::attempts_after_level_win[41] = -1;
    Global::LoadStarsAchievedForLevel(41);
    EXPECT_EQ(Global::attempts_before_level_win[41], c.before) << c.label << " (saved)";
    EXPECT_EQ(Global::attempts_after_level_win[41], c.after) << c.label << " (saved)";
  }
  // A slot outside the table changes nothing and does not fail.
  GameManager::levelNumber = 100000;
  manager.SetAttemptNumberforEachlevel();
}

}  // namespace
