// The achievements screen over the missions and quests the program installs:
// its missions tab lists the pasta street's real missions and a claim there
// pays once; its quest rows are the running cycle's, and the countdown's
// period end pays what the cycle owes once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "core/crypto/CipherSettings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "program/Backends.h"
#include "program/Features.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/missions/MissionSystemManager.h"
#include "progression/quests/CustomQuestManager.h"
#include "scenes/achievements/AchievementsView.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace {

using programtest::kFrame;

// Builds an achievements screen by hand under a menu host once the base fixture has the program
// up, and drives it by calling its handlers directly instead of sending taps. Each test first
// brings the missions or quests into the state it needs through their contracts, then calls Enter,
// picks a tab, and compares the row widgets and the wallet with the contract's entries. The two
// raw pointers are filled in SetUp and are not deleted here.
class QuestsAndMissionsTabJourneyTest : public programtest::ProgramInProcessTest {
 protected:
  QuestsAndMissionsTabJourneyTest() : ProgramInProcessTest("quests-tab-journey", "QuestsTabJourneyPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    engine::GameObject* hostObject = engine::GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    screen_ = achievementsscene::AddAchievementsScreen(hostObject, achievementsscene::kStreetSortingOrder);
    // The host's list is replaced with this one screen, so no other menu state is registered on
    // it.
    host_->states = {engine::Ref<MenuState>(screen_)};
    engine_.Step(kFrame);
  }
  // Sets the host's current state by hand and calls OnEnter itself, so no host transition runs.
  // Call it after the missions, quests and server time are arranged, and before a tab is picked.
  void Enter() {
    screen_->backID = StateID::LevelSelectionState;
    host_->currentStateID = StateID::AchievementState;
    screen_->OnEnter();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }

  MenuSystem* host_ = nullptr;
  achievements::AchievementsState* screen_ = nullptr;
};

TEST_F(QuestsAndMissionsTabJourneyTest, TheMissionsTabListsTheStreetsMissionsAndAClaimThereSPaysOnce) {
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  ASSERT_NE(dynamic_cast<MissionSystemManager*>(&missions), nullptr) << "the program serves the missions itself";
  // City 0 has to match in the current city, the loaded missions, the list asked for and the
  // screen's missionUI index.
  Global::cityID = 0;
  missions.LoadMission(0);
  // The pasta street's mission of free coins from the store completes.
  Global::set_isEarnedFromStoreFreeSection(true);
  // The flag must be set before this check, and the list is taken after it, so that entry 2
  // already shows as unlocked.
  missions.CheckFreeCoinsEarnedFromStore();
  const std::vector<contracts::MissionEntry> list = missions.missionList(0);
  ASSERT_GT(list.size(), 2u);
  ASSERT_TRUE(list[2].isUnlocked);
  ASSERT_FALSE(list[2].isClaimed);

  Enter();
  // Category 2 is the missions tab; the quest test picks category 0.
  screen_->OnClickAchievementCategoryType(2);
  std::vector<achievements::MissionsUIItems>& rows = screen_->missionUI[0].missionUIItems;
  int shown = 0;
  // The condition groups as (object and active) ? 1 : 0, so a row without an object counts as not
  // shown.
  for (auto& row : rows) shown += row.missionUIObject && row.missionUIObject->activeSelf() ? 1 : 0;
  // The shorter side sets the count: 10 missions over 8 rows would show 8.
  EXPECT_EQ(shown, static_cast<int>(std::min(list.size(), rows.size())));
  EXPECT_EQ(rows[2].currentProgressText->text(),
            std::to_string(list[2].currentProgress) + "/" + std::to_string(list[2].targetProgress));
  EXPECT_EQ(rows[2].rewardText->text(), std::to_string(list[2].coins));
  EXPECT_TRUE(rows[2].claimButtonObject->activeSelf());

  const int coins = GameManagerWallet::TC();
  screen_->OnClickClaimMission(2);
  // The wallet is read only after these frames, which leaves time for coins that arrive over
  // several of them.
  Frames(400);
  EXPECT_EQ(GameManagerWallet::TC(), coins + list[2].coins) << "the claim's coins arrived";
  // Asked anew, because the list above is a copy from before the claim and still says unclaimed.
  EXPECT_TRUE(missions.missionList(0)[2].isClaimed);
  EXPECT_FALSE(rows[2].claimButtonObject->activeSelf());
  // The handler is called although the row's button is hidden, so the claim itself has to refuse a
  // repeat.
  screen_->OnClickClaimMission(2);
  Frames(40);
  EXPECT_EQ(GameManagerWallet::TC(), coins + list[2].coins) << "a second claim pays nothing";
}

TEST_F(QuestsAndMissionsTabJourneyTest, TheQuestRowsAreTheRunningCycleAndItsPeriodEndPaysOnce) {
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  ASSERT_NE(dynamic_cast<CustomQuestManager*>(&quests), nullptr) << "the program serves the quests itself";
  Global::set_shouldActivateQuestForPlayer(true);
  const int first = 0;
  // One star on each of the first kLevelsToQualify levels; a value of 3 would fill indexes 0, 1
  // and 2. The unlock check below reads them, so they come first.
  for (int i = 0; i < CustomQuestManager::kLevelsToQualify; ++i) Global::starsAchievedPerLevel[first + i] = 1;
  quests.CheckQuestUnlockCondition();
  ASSERT_TRUE(quests.isQuestStarted());
  ASSERT_FALSE(quests.startQuestTimer().empty());
  const std::vector<contracts::CustomQuestEntry> running = quests.customQuests();
  ASSERT_EQ(running.size(), 3u);
  // The bound comes from the copied entry, so it stays fixed while the live progress grows: a
  // target of 20 means 20 calls.
  for (int i = 0; i < running[2].targetProgress; ++i) quests.Increment(contracts::KitchenQuestCounter::totalCustServed);
  // Copied before the period ends, since index 2 then belongs to the next cycle and its reward
  // could no longer be read there.
  const contracts::CustomQuestEntry owed = quests.customQuests()[2];
  ASSERT_TRUE(owed.isUnlocked);

  const engine::DateTime start = Global::ConvertDate(quests.startQuestTimer());
  // Time moves only by setting the server time: one hour in, the period still runs.
  contracts::Get<contracts::Achievements>().set_currentServerDateTimeForQuest(start.AddHours(1));
  Enter();
  screen_->OnClickAchievementCategoryType(0);
  EXPECT_EQ(screen_->questUI[2].titleText->text(), owed.name);
  EXPECT_TRUE(screen_->questUI[2].claimButtonObject->activeSelf());
  EXPECT_TRUE(screen_->CountdownStep(false)) << "the period runs on";

  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  // Exactly 24 hours after the start already counts as over. The wallet is checked with no frame
  // in between, so the countdown step itself must pay.
  contracts::Get<contracts::Achievements>().set_currentServerDateTimeForQuest(start.AddHours(24));
  EXPECT_FALSE(screen_->CountdownStep(false)) << "the period is over";
  EXPECT_EQ(GameManagerWallet::TC(), coins + owed.coins);
  EXPECT_EQ(GameManagerWallet::TG(), gems + owed.gems);
  EXPECT_TRUE(quests.isQuestStarted()) << "the next cycle runs";
  EXPECT_FALSE(quests.customQuests()[2].isUnlocked) << "the next cycle's quests start from nothing";

  // Nothing of the ended cycle is paid again: not by a claim, not by the
  // countdown's next steps.
  screen_->OnClickClaimQuest(2);
  // The server time still stands at the old start plus 24 hours, so this step would show a
  // repeated payout for the ended cycle.
  screen_->CountdownStep(false);
  Frames(20);
  EXPECT_EQ(GameManagerWallet::TC(), coins + owed.coins);
  EXPECT_EQ(GameManagerWallet::TG(), gems + owed.gems);
}

}  // namespace
