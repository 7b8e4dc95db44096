#pragma once
// The achievements tests' fixture: a fresh engine on a manual clock with a
// memory preference store, recorders for analytics, the quests and the
// missions, the game services' local client in memory, and an achievements
// service over a fixture catalogue (59 entries, targets as a test chooses)
// and the shipped platform records.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "platform/gameservices/GameServices.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace achievementstest {

using ID = contracts::CustomAchievementsIDs;
using GP = contracts::GPAchievementID;

// One object answers all three contracts, so a test scripts and inspects them in one place. The
// public fields work both ways: some are answers the test fills in beforehand, others collect the
// calls received.
class Recorder : public contracts::Analytics, public contracts::Quests, public contracts::Missions {
 public:
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { ++events[static_cast<int>(name)]; }
  // An event never sent reads as 0, since the map creates a missing entry with that value.
  int Event(contracts::AnalyticsEventName name) { return events[static_cast<int>(name)]; }

  // The quests: three running ones the test fills.
  void OnEventForQuest(contracts::e_QUEST_TYPE, contracts::e_QUEST_SUB_TYPE sub, int, int) override {
    // Only the sub type is kept, in call order; the quest type and both numbers are dropped.
    questEvents.push_back(static_cast<int>(sub));
  }
  int iCurrentCustomerServed() override { return currentCustomer; }
  bool isQuestStarted() override { return started; }
  std::string startQuestTimer() override { return start; }
  std::vector<contracts::CustomQuestEntry> customQuests() override { return running; }
  // As the quests do: a completed quest pays its coins and gems once.
  bool ClaimQuests(int i) override {
    // The index is tested before the cast, because a negative one would turn into a huge size_t.
    // With three running quests, index 7 is refused here.
    if (i < 0 || i >= static_cast<int>(running.size())) return false;
    contracts::CustomQuestEntry& q = running[static_cast<size_t>(i)];
    if (!q.isUnlocked || q.isClaimed) return false;
    GameManagerWallet::set_TC(GameManagerWallet::TC() + q.coins);
    GameManagerWallet::set_TG(GameManagerWallet::TG() + q.gems);
    q.isClaimed = true;
    // Both flags change, so a second claim of the same quest is refused and the wallet is paid
    // once: a quest of 10 coins and 0 gems takes an empty wallet to 10 coins, and a repeat leaves
    // it there.
    q.isUnlocked = false;
    return true;
  }
  // Each call adds one entry to cycleEnds, so its size is the number of cycles ended. The prepared
  // payout is returned whatever the flag says, and nothing is added to the wallet here.
  contracts::QuestCyclePayout EndQuestCycle(bool giftBoxFull) override {
    cycleEnds.push_back(giftBoxFull);
    return cyclePayout;
  }
  void CheckQuestUnlockCondition() override { ++setUps; }
  // Hands out the vector itself, so what the caller writes through the reference shows up in
  // places.
  std::vector<int>& specificQuestLocation() override { return places; }
  bool isEligibleForQuest() override { return true; }

  // The missions of the street: rows the test fills; claimedMissions holds
  // the claims taken.
  std::optional<int> missionCount(int) override { return static_cast<int>(missions.size()); }
  std::vector<contracts::MissionEntry> missionList(int) override { return missions; }
  // The first argument, like that of missionList and missionCount, is ignored: the same rows
  // answer for any value. An index outside them gives nullopt, and titles count from one, so index
  // 0 is "Mission 1".
  std::optional<contracts::RewardsGrant> mission(int, int i) override {
    if (i < 0 || i >= static_cast<int>(missions.size())) return std::nullopt;
    return contracts::RewardsGrant{missions[static_cast<size_t>(i)].coins, missions[static_cast<size_t>(i)].xp,
                                   "Mission " + std::to_string(i + 1)};
  }
  // The slot must be a valid index into missions. Unlike ClaimQuests this pays nothing and leaves
  // isUnlocked set; isClaimed alone turns a second claim away, so claimedMissions lists only the
  // claims that succeeded.
  bool ClaimMissionReward(int slot, engine::Vector3, engine::Vector3) override {
    contracts::MissionEntry& m = missions[static_cast<size_t>(slot)];
    if (!m.isUnlocked || m.isClaimed) return false;
    claimedMissions.push_back(slot);
    m.isClaimed = true;
    return true;
  }
  void CheckMissions() override { ++missionChecks; }

  std::map<int, int> events;
  std::vector<int> questEvents;
  int currentCustomer = 0;
  bool started = false;
  std::string start;
  int setUps = 0;
  std::vector<bool> cycleEnds;
  contracts::QuestCyclePayout cyclePayout;
  std::vector<contracts::CustomQuestEntry> running;
  std::vector<int> places;
  std::vector<contracts::MissionEntry> missions;
  std::vector<int> claimedMissions;
  int missionChecks = 0;
};

// A catalogue of `count` entries: target 10 unless the test says, coins
// 100 + id, experience 10 + id, cheat value 1.
inline std::string FixtureGameData(const std::map<ID, int>& targets = {},
                                   int count = contracts::kCustomAchievementCount) {
  engine::JsonNode list = engine::JsonNode::Array();
  for (int i = 0; i < count; ++i) {
    engine::JsonNode e = engine::JsonNode::Object();
    auto it = targets.find(static_cast<ID>(i));
    // The number in the data counts from one while the ids count from zero: id 7 is written as
    // achievement_number 8.
    e.Append("achievement_number", i + 1);
    e.Append("achievement_title", "Achievement " + std::to_string(i + 1));
    e.Append("achievement_value", it == targets.end() ? 10 : it->second);
    e.Append("achievement_description", "Do thing " + std::to_string(i + 1));
    e.Append("achievement_xp", 10 + i);
    e.Append("achievement_coins", 100 + i);
    // Differs from the default target of 10, so a test can tell which of the two a record ended up
    // with.
    e.Append("cheat_value", 1);
    list.Add(std::move(e));
  }
  engine::JsonNode root = engine::JsonNode::Object();
  root.Append("Achievements", std::move(list));
  return root.Dump();
}

// The sign-in questions of the cloud save, answered by the game services'
// client as the cloud save's object answers them in the game.
class GameServicesSignInOnly final : public contracts::CloudSave {
 public:
  explicit GameServicesSignInOnly(std::weak_ptr<platform::GameServices> client) : signIn_(std::move(client)) {}
  bool IsSignedIn() override { return signIn_.IsSignedIn(); }
  bool LogIn() override { return signIn_.LogIn(); }
  void SignOut() override { signIn_.SignOut(); }
  std::string localUserId() override { return signIn_.localUserId(); }

 private:
  platform::GameServicesSignIn signIn_;
};

class AchievementsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Statics outlive a single test, so leftovers from an earlier one are cleared before the new
    // store goes in.
    ResetStatics();
    store = std::make_shared<engine::MemoryPreferenceStore>();
    engine().SetService<engine::PreferenceStore>(store);
    recorder = std::make_shared<Recorder>();
    engine().SetService<contracts::Analytics>(recorder);
    engine().SetService<contracts::Quests>(recorder);
    engine().SetService<contracts::Missions>(recorder);
    services = std::make_shared<platform::LocalGameServices>("", platform::GameServicesScript::SignedIn);
    platform::InstallGameServices(engine(), services);
    // Wraps the client made above, so it has to come after it; both then answer from the same
    // sign-in state.
    engine().SetService<contracts::CloudSave>(std::make_shared<GameServicesSignInOnly>(services));
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    // Drops the fixture's own reference before the engine is torn down; Install gave the engine
    // another one.
    service.reset();
    EngineTest::TearDown();
    ResetStatics();
  }
  // Leaves the store's contents and the service member alone, so a test that loops over cases also
  // empties the preferences and installs again.
  static void ResetStatics() {
    UpgradeManager::ResetForTests();
    achievements::AchievementsState::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
  }

  // The service over the fixture catalogue, installed as the run's.
  achievements::AchievementsService& Install(const std::map<ID, int>& targets = {}) {
    // Remembered so that Restart can rebuild the same catalogue.
    targets_ = targets;
    return Install(FixtureGameData(targets));
  }
  // Does not touch targets_, so a Restart after this overload uses the full fixture catalogue and
  // not this text: installed with 10 entries, the service has 59 after the restart.
  achievements::AchievementsService& Install(const std::string& gameData) {
    service = std::make_shared<achievements::AchievementsService>(gameData);
    engine().SetService<contracts::Achievements>(service);
    return *service;
  }
  achievements::CustomAchievementsManager& Custom() { return service->custom(); }
  // The installed catalogue must hold the id, as the record pointer is dereferenced: with 10
  // entries only ids 0 to 9 will do.
  achievements::CustomAchievements& Record(ID id) { return *Custom().record(id); }
  // The service made anew over the same store, as a restart makes it.
  void Restart() {
    engine::PlayerPrefs::Save();
    const std::string data = FixtureGameData(targets_);
    // Only the service is new. Global, the wallet and the other statics are not reset, so progress
    // seen afterwards may come from them as well as from the store.
    service = std::make_shared<achievements::AchievementsService>(data);
    engine().SetService<contracts::Achievements>(service);
  }
  int Saved(const std::string& base, ID id) {
    // The default of -1 tells a key that was never saved from one saved as 0.
    return engine::PlayerPrefs::GetInt(Global::IndexedKey(base, static_cast<int>(id)), -1);
  }
  void Answer() { services->Poll(1.0e6); }

  std::shared_ptr<engine::MemoryPreferenceStore> store;
  std::shared_ptr<Recorder> recorder;
  std::shared_ptr<platform::LocalGameServices> services;
  std::shared_ptr<achievements::AchievementsService> service;
  std::map<ID, int> targets_;
};

}  // namespace achievementstest
