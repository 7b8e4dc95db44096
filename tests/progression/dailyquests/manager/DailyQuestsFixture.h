#pragma once
// The daily quests' fixture: a fresh engine on a manual clock, the manager and
// the configuration handler installed as the run installs them, a quests
// screen that says it is there, the device online, and a configuration of
// eleven kinds in the order the pick's rules expect (the special-item quest
// third, the star quest seventh, the upgrade quest tenth), with the sub-rows
// of the levels, serve, stars and upgrades kinds and three milestones.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Quests.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestKeys.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace dailyquesttest {

using contracts::e_QUEST_SUB_TYPE;
using contracts::e_QUEST_TYPE;
using dailyquests::DailyQuest;
using dailyquests::DailyQuestDataFromServer;
using dailyquests::DailyQuestManager;
using dailyquests::DailyQuestServerHandler;

// The quests screen as far as the manager asks about it.
class ScreenAnswers : public contracts::Quests {
 public:
  bool panel = true;
  bool open = false;
  int onboardingShown = 0;
  int dotsHidden = 0;
  bool HasQuestPanel() override { return panel; }
  bool hasQuestsScreen() override { return panel; }
  bool isUIActive() override { return open; }
  bool ShowOnBoardingForDailyQuest() override { return ++onboardingShown, true; }
  void SetNotificationVisibility(bool visible) override { dotsHidden += visible ? 0 : 1; }
  // Global's mirrored flags reach the manager through here, as in the game.
  void SetPlayerPrefInDictionary(const std::string& key, contracts::e_DailyQuest_PlayerPrefType type) override {
    if (DailyQuestManager* m = DailyQuestManager::Instance()) m->SetPlayerPrefInDictionary(key, type);
  }
};

inline DailyQuestDataFromServer Row(e_QUEST_TYPE type, e_QUEST_SUB_TYPE sub, std::string title,
                                    std::vector<int> targets, std::vector<int> gems,
                                    std::vector<int> multipliers = {1, 2, 3}, bool citySpecific = false) {
  DailyQuestDataFromServer row;
  row.str_Title = title;
  row.str_Description = title + "_desc";
  row.str_AnalyticsTitle = title + " for analytics";
  row.arr_iTargetCount = std::move(targets);
  row.arr_iCoinReward = {0, 0, 0};
  row.arr_iGemReward = std::move(gems);
  row.arr_iABVariantMultiplier = std::move(multipliers);
  row.m_bIsCitySpecific = citySpecific;
  row.mDailyQuestType = type;
  row.mDailyQuestSubType = sub;
  return row;
}

class DailyQuestsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Global::isDailyQuestEnabledFromServer = true;
    Global::isDailyQuestEnabledFromSwrve = true;
    screen = std::make_shared<ScreenAnswers>();
    engine().SetService<contracts::Quests>(screen);
    // Every upgrade group still has something to buy.
    SetUpgradeGroupsDone(false, false, false);
    Install();
    FillConfiguration();
  }
  void TearDown() override {
    manager.reset();
    handler.reset();
    EngineTest::TearDown();
    ResetStatics();
  }
  static void ResetStatics() {
    Global::ResetForTests();
    DailyQuestManager::ResetForTests();
    UpgradeManager::ResetForTests();
    MenuSystem::ResetForTests();
  }
  // As a new run installs them (the configuration is filled again by the test).
  void Install() {
    manager.reset();
    handler.reset();
    manager = DailyQuestManager::InstallForRun(engine());
    handler = DailyQuestServerHandler::InstallForRun(engine());
  }
  void FillConfiguration() {
    using T = e_QUEST_TYPE;
    using S = e_QUEST_SUB_TYPE;
    handler->lis_dailyQuestDatas = {
        Row(T::Dishes, S::None, "dishes", {20, 30, 40}, {2, 3, 4}),
        Row(T::Beverages, S::None, "drinks", {10, 20, 30}, {2, 3, 4}),
        Row(T::SpecialItems, S::None, "special", {5, 10, 15}, {3, 4, 5}),
        Row(T::CompleteLevels, S::Levels, "levels", {3, 5, 7}, {3, 4, 5}),
        Row(T::ServeCustomers, S::Customers, "serve", {25, 50, 75}, {2, 4, 6}),
        Row(T::CoinsCollect, S::None, "coins", {500, 1000, 1500}, {2, 3, 4}),
        Row(T::StarsCollect, S::Stars, "stars", {5, 8, 10}, {3, 4, 5}),
        Row(T::TipsCollect, S::None, "tips", {100, 200, 300}, {2, 3, 4}),
        Row(T::CityLevels, S::None, "citylevel", {1}, {5}, {1, 2, 3}, true),
        Row(T::Upgrades, S::Kitchen_Items, "upgrade items", {1, 2, 3}, {3, 4, 5}),
        Row(T::UniqueLevels, S::None, "unique", {2, 3, 4}, {3, 4, 5}),
    };
    handler->lis_dailyQuestSubDatas = {
        handler->lis_dailyQuestDatas[3],
        Row(T::CompleteLevels, S::Unique_Levels, "levels unique", {2, 4, 6}, {4, 5, 6}),
        handler->lis_dailyQuestDatas[4],
        Row(T::ServeCustomers, S::Customer_1, "serve xander", {3, 5, 7}, {3, 5, 7}),
        handler->lis_dailyQuestDatas[6],
        handler->lis_dailyQuestDatas[9],
        Row(T::Upgrades, S::Kitchen_Appliances, "upgrade appliances", {1, 2, 3}, {3, 4, 5}),
        Row(T::Upgrades, S::Kitchen_Ingredents, "upgrade ingredients", {1, 2, 3}, {3, 4, 5}),
        Row(T::Upgrades, S::Exterior_Items, "upgrade exterior", {1, 2, 3}, {3, 4, 5}),
    };
    dailyquests::DailyQuestMilestoneData milestone;
    milestone.arr_iTargetCount = {5, 10, 15};
    milestone.arr_iCoinRewards = {100, 200, 300};
    milestone.arr_iGemRewards = {5, 10, 15};
    handler->lis_dailyQuestMilestoneData = {milestone};
  }
  // A group left open gets one row with a level still to buy on street 0.
  static void SetUpgradeGroupsDone(bool appliances, bool ingredients, bool exterior) {
    UpgradeManager::applianceUpgradePerCity.assign(1, {});
    UpgradeManager::ingredientUpgardePerCity.assign(1, {});
    UpgradeManager::exteriorUpgradePerCity.assign(1, {});
    UpgradeManager::productUpgradePerCity.assign(1, {});
    if (!appliances) {
      ApplianceUpgrade row;
      row.maxUpgradeLevel = 3;
      UpgradeManager::applianceUpgradePerCity[0].applianceUpgrade = std::vector<ApplianceUpgrade>{row};
    }
    if (!ingredients) {
      IngredientUpgrade row;
      row.maxUpgradeLevel = 3;
      UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade = std::vector<IngredientUpgrade>{row};
    }
    if (!exterior) {
      InteriorUpgrade row;
      row.maxUpgradeLevel = 3;
      UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade = std::vector<InteriorUpgrade>{row};
    }
  }
  // A player past level 10 on the first street.
  static void MakeEligible() { Global::starsAchievedPerLevel[9] = 1; }
  // The screen the new day waits for.
  void ShowScreen(StateID id) {
    if (!menu) {
      menu = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
      Step();  // its start picks its own first screen
    }
    menu->currentStateID = id;
  }
  static void SetOnline(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }
  static std::vector<int> Positions() {
    std::vector<int> out;
    for (const DailyQuest& q : DailyQuestManager::list_DailyQuest) out.push_back(q.m_iDailyQuestArrayID);
    return out;
  }
  static int Gems() { return GameManagerWallet::TG(); }
  static int Coins() { return GameManagerWallet::TC(); }
  // A started day with slot `slot` completed and not claimed.
  void StartDayWithCompleted(int slot) {
    MakeEligible();
    manager->SetQuestDataOnGameStart();
    ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
    DailyQuest& q = DailyQuestManager::list_DailyQuest[static_cast<size_t>(slot)];
    q.m_bIsLocked = false;
    q.m_bIsCompleted = true;
    q.m_iProgression = q.m_iTarget;
  }

  std::shared_ptr<ScreenAnswers> screen;
  std::shared_ptr<DailyQuestManager> manager;
  std::shared_ptr<DailyQuestServerHandler> handler;
  MenuSystem* menu = nullptr;
};

}  // namespace dailyquesttest
