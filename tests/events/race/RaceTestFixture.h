/*
 * Runs a real RaceManager on inputs a test can change at will, with its services replaced by
 * recorders. SetUp() installs the services, the clock and a playable record, and Make() then
 * builds the manager with callbacks that read the fixture's members. A test changes those members
 * or the saved progress, calls the manager and checks the progress and the recorders. The saved
 * progress is the shared state: the helpers read a copy, change it and write it back.
 */
#pragma once
// The race's manager on a settable server clock over kept preferences, with
// recorders for the cloud copy, the analytics sends (the reporter's slots as
// they were at each send), the reward grants and the popup flags. Make() is a
// new run of the game over the same saved preferences.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Rewards.h"
#include "core/timing/Scheduler.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Random.h"
#include "events/race/RaceKeys.h"
#include "events/race/RaceManager.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::race::testing {

constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kTuesday10 = 1'704'189'600;  // 2024-01-02 10:00 UTC, a Tuesday

struct CountedCloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

struct Sent {
  contracts::AnalyticsEventName name;
  contracts::EventAnalyticsSlots slots;
};

struct Analytics : contracts::Analytics {
  // Make() sets this, as the slots belong to the current manager. Until the first Make() has
  // finished it is empty, and calling it would throw, so nothing may be sent while the manager is
  // being constructed.
  std::function<const contracts::EventAnalyticsSlots*()> slots;
  std::vector<Sent> sent;
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName e) override { sent.push_back({e, *slots()}); }
  int Count(contracts::AnalyticsEventName e) const {
    int n = 0;
    for (const Sent& s : sent) n += s.name == e ? 1 : 0;
    return n;
  }
};

struct Rewards : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  std::vector<std::vector<contracts::RewardsData>> granted;
  // Whether the saved progress had the round written off when the grant came.
  std::vector<bool> claimedWhenGranted;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    granted.push_back(rewards);
    const RaceEventProgress p = RaceManager::Progress();
    // A claim moves the progress on to the next round before it grants, so the round being paid is
    // the one before the current: index 1 means round 0. At index 0 there is no such round, and
    // the bounds check records false.
    const int claimed = p.currentRoundIndex - 1;
    claimedWhenGranted.push_back(claimed >= 0 && claimed < static_cast<int>(p.raceEventRoundProgress.size()) &&
                                 p.raceEventRoundProgress[static_cast<size_t>(claimed)].isRewardClaimed);
    return {};
  }
};

struct AlarmClock : Utilities::IServerDateTime {
  // Points at the fixture's time, so assigning now_ moves the server clock at once. The fixture
  // must outlive the clock's use; TearDown() takes the clock out before that.
  int64_t* now;
  explicit AlarmClock(int64_t* n) : now(n) {}
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(*now); }
};

inline RaceEventRoundData Round(int id, int fuel, std::vector<std::string> rewards = {"first", "second", "third"}) {
  RaceEventRoundData r;
  r.roundId = id;
  r.requiredFuel = fuel;
  // The reward ids stand in order of place, and each is a key into the table of the Rewards
  // recorder: second place pays what "second" lists there.
  r.roundReward = std::move(rewards);
  return r;
}

inline RaceEventData Event(int day, std::vector<RaceEventRoundData> rounds, int minutes = 3 * 24 * 60) {
  RaceEventData e;
  e.eventActiveDay = day;
  e.eventDuration = minutes;
  e.raceEventRounds = std::move(rounds);
  return e;
}

// A racer answering exactly `percent` of the player's gain, scoring `passive`
// when it has no gain to answer, with daily windows {hour, minute, hour, minute}.
inline RaceEventBotScoreParticipantData Bot(int percent, int passive = 2,
                                            std::vector<std::array<int, 4>> windows = {}) {
  RaceEventBotScoreParticipantData b;
  b.minActiveScoreVal = percent;
  // The upper bound is not part of the range, so 80 to 81 can give only 80. This makes a random
  // gain predictable in the tests.
  b.maxActiveScoreVal = percent + 1;
  b.minPassiveScoreVal = passive;
  b.maxPassiveScoreVal = passive + 1;
  // The window {9, 30, 17, 0} runs from 9:30 to 17:00.
  for (const auto& w : windows) {
    RaceEventBotScoreInterval interval;
    interval.startTime = {w[0], w[1]};
    interval.endTime = {w[2], w[3]};
    b.raceEventBotScoreIntervals.push_back(interval);
  }
  return b;
}

class RaceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
    engine().SetService<contracts::Analytics>(analytics_);
    engine().SetService<contracts::Rewards>(rewards_);
    Utilities::ServerDateTimeSource::Install(std::make_shared<AlarmClock>(&now_));
    engine::Random::ResetForTests();
    // The world's best-stars callback indexes this list without a check, so a level used in a test
    // must lie below 960.
    Global::starsAchievedPerLevel = std::vector<int>(960, 0);

    config_.enableFeature = true;
    config_.unlockAtXp = 6;
    config_.eventEarlyUnlocked = Event(2, {Round(1, 10), Round(2, 12), Round(3, 15, {"final"})});
    config_.raceEventData = {Event(5, {Round(1, 8), Round(2, 9)})};
    RaceEventBotScoreRoundData botRound;
    // Four bots join the player to make five racers. This one bot round serves events of two and
    // three rounds, which the manager's data checks accept.
    botRound.participantData = {Bot(80), Bot(99), Bot(100), Bot(119)};
    bots_.eventBotScores = {botRound};
    rewards_->table["first"] = {Reward(contracts::RewardDataType::Gems, 30)};
    rewards_->table["second"] = {Reward(contracts::RewardDataType::Coins, 500)};
    rewards_->table["third"] = {Reward(contracts::RewardDataType::Coins, 200)};
    rewards_->table["final"] = {Reward(contracts::RewardDataType::Gems, 100)};
    Make();
  }
  void TearDown() override {
    // The manager goes first, while the clock, scheduler and preferences it was built on are still
    // in place. The rest is state shared across the process and would otherwise leak into the next
    // test.
    manager_.reset();
    Utilities::Scheduler::ResetForTests();
    Utilities::ServerDateTimeSource::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  static contracts::RewardsData Reward(contracts::RewardDataType type, int value) {
    contracts::RewardsData r;
    r.rewardType = type;
    r.rewardValue = value;
    return r;
  }

  void Make() {
    // The old manager is destroyed before the new one is built, so two never exist side by side.
    // The callbacks below read the members at each call, so a change to online_ or config_ takes
    // effect without a new Make().
    manager_.reset();
    RaceWorld w;
    w.now = [this] { return now_; };
    w.online = [this] { return online_; };
    w.bundleLoaded = [this] { return bundle_; };
    w.playerLevel = [this] { return playerLevel_; };
    w.config = [this] { return config_; };
    w.bestStars = [this] { return Global::starsAchievedPerLevel[static_cast<size_t>(level_)]; };
    w.chefMode = [] { return false; };
    w.playerName = [] { return std::string("You"); };
    w.setPopupFlag = [this](RacePopupFlag f, bool v) { flags_[f] = v; };
    w.rebuildPopups = [this] { ++rebuilds_; };
    w.reportLevelFuel = [this](int fuel) { reportedFuel_ = fuel; };
    w.screenBusy = [this] { return screenBusy_; };
    w.showIconTutorial = [this] { ++iconTutorials_; };
    manager_ = std::make_unique<RaceManager>(std::move(w));
    // The data is filled in afresh for each manager, so what a test spoils in one is gone after
    // the next Make().
    m().data().botNames = names_;
    m().data().truckIcons.truckIcons = {"a", "b", "c", "d", "e", "f"};
    m().data().botScoreData = bots_;
    analytics_->slots = [this] { return &manager_->analytics().slots(); };
  }
  RaceManager& m() { return *manager_; }
  static RaceEventProgress P() { return RaceManager::Progress(); }

  // A running event whose first round has been announced and started.
  void StartedRound() {
    m().StartProcess();
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and its later checks fail too.
    ASSERT_EQ(m().currentState(), RaceEventState::Running);
    m().StartNextRound();
  }
  // The result screen: the race first, then the level's best stars.
  void Win(int level, int stars) {
    level_ = level;
    // The level is set first because the manager asks for that level's best. The best is raised
    // only afterwards: raised first, a new level's three stars would be compared with 3 and give 1
    // fuel instead of 3.
    m().UpdateRaceScoreData(stars);
    int& best = Global::starsAchievedPerLevel[static_cast<size_t>(level)];
    if (stars > best) best = stars;
  }
  // Sets the scores (player first) with stamps in list order, then places them.
  void Scores(const std::vector<int>& scores) {
    RaceEventProgress p = P();
    auto& racers = p.GetCurrentRound()->participantData;
    for (size_t i = 0; i < scores.size(); ++i) {
      racers[i].score = scores[i];
      // The stamps rise by a second per entry, so of two equal scores the earlier in the list was
      // reached first and ranks ahead. A shorter list leaves the remaining racers as they are; a
      // longer one would run past the racers.
      racers[i].lastUpdatedScore = now_ + static_cast<int64_t>(i);
    }
    RaceManager::SetProgress(p);
    m().CalculatePosition();
  }
  static std::vector<int> RacerScores() {
    std::vector<int> out;
    // The copy needs a name of its own: looping over P().GetCurrentRound() directly would read
    // racers of a temporary that is already gone.
    const RaceEventProgress p = P();
    for (const auto& r : p.GetCurrentRound()->participantData) out.push_back(r.score);
    return out;
  }
  static void TapIcon() {
    RaceEventProgress p = P();
    p.isTapOnFTUECompleted = true;
    RaceManager::SetProgress(p);
  }

  int64_t now_ = kTuesday10;
  bool online_ = true;
  // Something on the screen the icon's introduction waits for; the
  // introductions shown.
  bool screenBusy_ = false;
  int iconTutorials_ = 0;
  bool bundle_ = true;
  int playerLevel_ = 6;
  int level_ = 0;
  int rebuilds_ = 0;
  // The -1 means that no fuel has been reported yet, which keeps it apart from a report of 0.
  int reportedFuel_ = -1;
  std::map<RacePopupFlag, bool> flags_;
  std::vector<std::string> names_{"Marisol", "Teodor", "Kaliope", "Bastien", "Yuki", "Orla"};
  RaceEventFirebaseData config_;
  RaceEventBotScoreData bots_;
  // Held by the fixture and not by the manager, so the saved progress survives Make() and a
  // restart can be tested.
  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CountedCloudCopy> cloud_ = std::make_shared<CountedCloudCopy>();
  std::shared_ptr<Analytics> analytics_ = std::make_shared<Analytics>();
  std::shared_ptr<Rewards> rewards_ = std::make_shared<Rewards>();
  std::unique_ptr<RaceManager> manager_;
};

}  // namespace events::race::testing
