// The debug panel's reward tower page over the tower's serving object: its
// tab shows it alone with the week's phase, clock, skillets and stage; the
// skillet grant gives as many as the next run needs; the run's reset clears
// the stage, what the run gathered, its free continue and the week's paid
// runs and keeps the skillets, the free run and the run id; the reward groups
// are listed once each with what they pay; the remote record's cached text
// goes to the clipboard. Its buttons stay inside the page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "events/tower/TowerManager.h"
#include "events/tower/TowerService.h"
#include "events/tower/devtools/TowerDebug.h"
#include "scenes/devtools/DebugPageChecks.h"
#include "scenes/devtools/DebugPanelView.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

using events::tower::TowerManager;
using events::tower::ZadudUvAruziraGameData;

// 2024-01-02 20:00 UTC, a Tuesday: the authored week's running phase.
constexpr int64_t kTuesdayEvening = 1'704'225'600;

struct QuietTowerCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// "rg_1" and "rg_2" pay coins and gems; other ids name nothing.
struct TwoGroups : contracts::Rewards {
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    contracts::RewardsData r;
    r.rewardID = id;
    if (id == "rg_1") {
      r.rewardType = contracts::RewardDataType::Coins;
      r.rewardValue = 100;
    } else if (id == "rg_2") {
      r.rewardType = contracts::RewardDataType::Gems;
      r.rewardValue = 5;
    } else {
      return {};
    }
    return {r};
  }
};

class TowerDebugPageTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietTowerCloud>());
    engine().SetService<contracts::Rewards>(std::make_shared<TwoGroups>());
    engine::GUIUtility::SetClipboardProvider(clipboard_);
    events::tower::TowerWorld world = events::tower::TowerWorld::Game();
    world.now = [] { return kTuesdayEvening; };
    world.playerLevel = [] { return 20; };
    world.config = [] {
      events::tower::ZadudUvAruziraFirebaseData c;
      c.enableFeature = true;
      return c;
    };
    world.knownReward = [](const std::string&) { return true; };
    world.setPopupFlag = [](events::tower::TowerPopupFlag, bool) {};
    world.rebuildPopups = [] {};
    tower_ = std::make_shared<events::tower::TowerService>(std::move(world));
    engine().SetService<contracts::TowerEvent>(tower_);
    v_ = devtoolsscene::BuildDebugPanelView();
    v_.tool->OpenDebug();
  }
  void TearDown() override {
    tower_.reset();
    engine::GUIUtility::SetClipboardProvider(nullptr);
    engine::PlayerPrefs::ResetForTests();
    ViewTest::TearDown();
  }
  void Tap(const char* button) { v_.buttons.at(button)->onClick.Invoke(); }

  testing_support::TempFolder temp_{"tower-debug-page"};
  std::shared_ptr<engine::MemoryClipboard> clipboard_ = std::make_shared<engine::MemoryClipboard>();
  std::shared_ptr<events::tower::TowerService> tower_;
  devtoolsscene::DebugPanelView v_;
};

TEST_F(TowerDebugPageTest, ThePageShowsTheWeekAndTheSkilletGrantGivesWhatTheNextRunNeeds) {
  Tap("TowerTab");
  for (engine::GameObject* page :
       {v_.actionsPage, v_.resetsPage, v_.infoPage, v_.streakPage, v_.racePage, v_.voredPage})
    EXPECT_FALSE(page->activeSelf());
  ASSERT_TRUE(v_.towerPage->activeSelf());
  Step();
  EXPECT_EQ(v_.tower->eventState->text(), "Running");
  EXPECT_FALSE(v_.tower->eventTimer->text().empty()) << "the running phase's time left";

  // 1 of 3 skillets, then a week with one paid run (6 needed).
  for (const auto& [played, held, after] : {std::tuple{0, 1, 4}, std::tuple{1, 0, 6}}) {
    ZadudUvAruziraGameData g = TowerManager::GameData();
    g.eventPlayedCount = played;
    g.skilletCollected = held;
    TowerManager::SetGameData(g);
    Tap("TowerGetSkillet");
    EXPECT_EQ(TowerManager::GameData().skilletCollected, after) << played << " paid runs";
  }
  EXPECT_EQ(v_.tower->skillets->text(), "6 of 6") << "the page shows the grant at once";
}

TEST_F(TowerDebugPageTest, TheRunsResetKeepsTheSkilletsTheFreeRunAndTheRunId) {
  ZadudUvAruziraGameData g;
  g.skilletCollected = 5;
  g.eventPlayedCount = 2;
  g.isFreePlayUsed = true;
  g.miniGameData.currentStageIndex = 3;
  g.miniGameData.gotBurntFoodForFirstTime = true;
  g.miniGameData.rewardsCollected = {{contracts::RewardDataType::Coins, 100, "rg_1"}};
  TowerManager::SetGameData(g);
  TowerManager::set_tofID(4);
  tower_->manager().timesGemSinkCostIncreased = 2;
  Tap("TowerTab");
  Tap("TowerResetLocal");
  const ZadudUvAruziraGameData after = TowerManager::GameData();
  EXPECT_EQ(after.miniGameData.currentStageIndex, 0);
  EXPECT_TRUE(after.miniGameData.rewardsCollected.empty());
  EXPECT_FALSE(after.miniGameData.gotBurntFoodForFirstTime);
  EXPECT_EQ(after.eventPlayedCount, 0);
  EXPECT_EQ(after.skilletCollected, 5);
  EXPECT_TRUE(after.isFreePlayUsed);
  EXPECT_EQ(TowerManager::tofID(), 4);
  EXPECT_EQ(tower_->manager().timesGemSinkCostIncreased, 2) << "the run's paid continues live in memory";
}

TEST_F(TowerDebugPageTest, TheRewardGroupsAreListedOnceEachAndTheRecordGoesToTheClipboard) {
  events::tower::ZadudUvAruziraFirebaseData c;
  c.stageRewards = {{{"rg_1", "rg_2", "rg_1"}}, {{"rg_2", "rg_x", "rg_1"}}};
  c.finalReward.stageRewards = {"rg_2"};
  EXPECT_EQ(events::tower::RewardGroupsText(c), "rg_1: 100 Coins\nrg_2: 5 Gems\nrg_x: nothing (unknown id)");

  events::tower::ZadudUvAruziraFirebaseDataHandler::Register();
  engine::PlayerPrefs::SetString("ZadudUvAruziraFirebaseData", "{\"enableFeature\":true}");
  Tap("TowerTab");
  Tap("TowerCopyRecord");
  EXPECT_EQ(clipboard_->text, "{\"enableFeature\":true}");
}

TEST_F(TowerDebugPageTest, EveryButtonOfTheTowerPageAndEveryTabStaysInsideItsArea) {
  Tap("TowerTab");
  Step();
  EXPECT_EQ(devtoolstest::ExpectButtonsInside(v_, v_.towerPage, true), 4);

  // A shot of the page for a person to look at ($TARVELLO_SCREENSHOT_DIR keeps it).
  Tap("TowerRewardData");
  Step();
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string path = std::string(keep && *keep ? keep : temp_.path()) + "/debug_panel_tower.png";
  EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
}

}  // namespace
