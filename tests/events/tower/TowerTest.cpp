// The reward tower's record, window, skillets and runs on a settable server
// clock over kept preferences, with the reward model's own wallet for the
// gem continues and the grants.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/tower/TowerAnalytics.h"
#include "events/tower/TowerConfig.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerManager.h"
#include "events/tower/TowerService.h"
#include "events/tower/TowerStagePool.h"
#include "services/rewards/RewardsService.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace events::tower {
namespace {

// Exercises the tower's manager over hooks into the fixture, where the clock, player level,
// configuration, earlier stars and level coins are plain members that a test sets. Saved records
// live in a preference store the fixture keeps, so calling Make() again stands for a restart: a
// new manager over the same record. Screen changes and the countdown move the tower between its
// phases, and Running() makes the usual start by setting the time and reporting a screen change.
// Payments go through the real rewards model into the wallet, while grants, popup flags, cloud
// copies and reports are recorded for the checks.
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// 2024-01-01 00:00 UTC, a Monday.
constexpr int64_t kMonday = 1'704'067'200;
// The start of the default window: announced until Tuesday 17:15, then running until Wednesday
// 17:15.
constexpr int64_t kMonday1715 = kMonday + 17 * kHour + 15 * 60;

// The alarms' server clock, reading the test's.
struct AlarmClock : Utilities::IServerDateTime {
  // Points at the fixture's time and does not own it, so a test moves the alarms' clock by
  // assigning now_. TearDown resets the installed source before the fixture goes.
  int64_t* now;
  explicit AlarmClock(int64_t* n) : now(n) {}
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(*now); }
};

// Counts the copies asked for, so a test can compare before and after to show that a path saved
// nothing.
struct CountedCloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

// The reward model with a table of the tower's ids, paying into the wallet.
struct TableRewards : contracts::Rewards {
  rewards::RewardsService model;
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  // One entry for each GiveRewards call, however many rewards it carried, so the size counts
  // payments and not rewards.
  std::vector<std::vector<contracts::RewardsData>> granted;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    // An id without a row gives an empty list, which the fixture's knownReward hook takes to mean
    // that the reward does not exist.
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& r, bool hud, engine::Vector3 at,
                                       bool track, int multiplier) override {
    granted.push_back(r);
    return model.GiveRewards(r, hud, at, track, multiplier);
  }
  contracts::RewardAmounts DeductCurrencies(const std::vector<contracts::RewardsData>& prices, const std::string& sink,
                                            int itemLevel) override {
    // Prices go to the real model, so a paid continue really lowers the wallet's gems and a short
    // balance is really refused.
    return model.DeductCurrencies(prices, sink, itemLevel);
  }
  bool HasLowCurrency(const std::vector<contracts::RewardsData>& prices) override {
    return model.HasLowCurrency(prices);
  }
};

// Each report as the dispatcher would read it: the event and the tower
// reporter's slots at that moment, and the spends with their fields.
struct Report {
  contracts::AnalyticsEventName event;
  // A copy and not a pointer, because the reporter fills the same slots again for its next report.
  contracts::EventAnalyticsSlots slots;
  std::string popupText1, popupText3;
};
struct RecordedAnalytics : contracts::Analytics {
  // Borrowed from the manager under test and set again by Make(), since the slots go away with
  // their manager. While it is null a report is recorded with empty slots.
  const contracts::EventAnalyticsSlots* reporter = nullptr;
  std::vector<Report> reports;
  std::vector<std::pair<contracts::CurrencySunkReport, double>> sunk;  // with the milestone field
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName e) override {
    reports.push_back({e, reporter ? *reporter : contracts::EventAnalyticsSlots{}, Global::PopupCustomAttrib1,
                       Global::PopupCustomAttrib3});
  }
  // The stage travels in a global and not in the report, so it has to be read at the moment the
  // spend is sent.
  void SendCurrencySunk(const contracts::CurrencySunkReport& r) override { sunk.emplace_back(r, Global::milestoneNum); }
  std::vector<contracts::AnalyticsEventName> Events() const {
    std::vector<contracts::AnalyticsEventName> out;
    for (const Report& r : reports) out.push_back(r.event);
    return out;
  }
};

contracts::RewardsData Reward(contracts::RewardDataType type, int value, std::string id) {
  contracts::RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  r.rewardID = std::move(id);
  return r;
}

class TowerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
    engine().SetService<contracts::Rewards>(rewards_);
    engine().SetService<contracts::Analytics>(analytics_);
    Utilities::ServerDateTimeSource::Install(std::make_shared<AlarmClock>(&now_));
    GameManagerWallet::InstallForRun(engine());
    for (const char* id : {"rg_1", "rg_2", "rg_3"})
      rewards_->table[id] = {Reward(contracts::RewardDataType::Coins, 100, id)};
    // The balances are set once the wallet is installed, so every test counts its payments from
    // zero.
    GameManagerWallet::set_TC(0);
    GameManagerWallet::set_TG(0);
    config_.enableFeature = true;
    // The default record has five rows for fifteen stages and would be refused, which would keep
    // the tower closed in every test.
    config_.stageRewards.resize(15);
    config_.stageProbabilities.resize(15);
    Make();
  }
  void TearDown() override {
    // The manager goes first: its hooks point into the fixture, and the clock and globals it uses
    // are reset right after.
    manager_.reset();
    Utilities::ServerDateTimeSource::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // A new run of the game over the same saved preferences.
  void Make() {
    TowerWorld w;
    // The hooks read the members at each call, so a test can change time, level or configuration
    // under a living manager.
    w.now = [this] { return now_; };
    w.playerLevel = [this] { return playerLevel_; };
    w.config = [this] { return config_; };
    // Known means that the table has a row, so a test that adds an id to the table also makes it
    // acceptable in the configuration.
    w.knownReward = [this](const std::string& id) { return !rewards_->GetRewardData(id).empty(); };
    w.starsBefore = [this] { return starsBefore_; };
    w.setPopupFlag = [this](TowerPopupFlag f, bool v) { flags_[f] = v; };
    w.rebuildPopups = [this] { ++rebuilds_; };
    w.levelCoins = [this] { return levelCoins_; };
    // Only what was saved reaches the new manager; anything the old one held in memory is lost, as
    // it is when the game is killed.
    manager_ = std::make_unique<TowerManager>(std::move(w));
    // The recorder must follow the new manager, or it would read the slots of the one just
    // destroyed.
    analytics_->reporter = &manager_->analytics().slots();
  }
  TowerManager& m() { return *manager_; }
  // Reads the saved record without needing a manager, so it shows what a restart would find.
  static ZadudUvAruziraGameData G() { return TowerManager::GameData(); }
  // A running tower (Tuesday evening with the defaults) after its screen change.
  void Running() {
    // Tuesday 23:15, six hours into the running phase.
    now_ = kMonday1715 + 30 * kHour;
    m().OnStateChanged();
    // A fatal check in a helper leaves the helper alone, and the calling test goes on to its next
    // line.
    ASSERT_TRUE(m().IsEventRunning());
  }
  // The free run taken, so first-time wins earn skillets.
  void FreeRunTaken() {
    // The record is written back whole, so the other fields are read first to keep them.
    ZadudUvAruziraGameData g = G();
    g.isFreePlayUsed = true;
    TowerManager::SetGameData(g);
  }
  // By default the level had no stars before, which makes the win a first one. An empty value
  // stands for a level outside the street's table.
  void Win(int stars, std::optional<int> before = 0) {
    starsBefore_ = before;
    m().UpdateSkilletData(stars);
  }

  std::shared_ptr<engine::PreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CountedCloudCopy> cloud_ = std::make_shared<CountedCloudCopy>();
  std::shared_ptr<TableRewards> rewards_ = std::make_shared<TableRewards>();
  std::shared_ptr<RecordedAnalytics> analytics_ = std::make_shared<RecordedAnalytics>();
  ZadudUvAruziraFirebaseData config_;
  int levelCoins_ = 0;
  int64_t now_ = kMonday;
  int playerLevel_ = 10;
  std::optional<int> starsBefore_ = 0;
  std::map<TowerPopupFlag, bool> flags_;
  int rebuilds_ = 0;
  std::unique_ptr<TowerManager> manager_;
};

// --- The record ---

TEST(TowerConfigTest, TheAuthoredValueIsOffAndOneTheTowerCanRunOn) {
  std::ifstream in(std::string(TARVELLO_ASSETS_DIR) + "/content/RemoteConfig/RemoteConfigValues.json");
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str());
  // The stored value is a string that itself holds JSON, so it takes a second parse.
  const nlohmann::json record = nlohmann::json::parse(values.at("TRV_ZadudUvAruzira").get<std::string>());
  // Read through the game's own reader, so a field the text leaves out gets the same default as in
  // play.
  const auto data = engine::FromJson<ZadudUvAruziraFirebaseData>(record.at("experimentData").dump());
  ASSERT_TRUE(data.has_value());
  EXPECT_FALSE(data->enableFeature);
  // The ids both reward tables hold.
  std::set<std::string> ids;
  // The two tables name their list and their id differently, and a tower reward may come from
  // either, so both are gathered into one set.
  const struct {
    const char* file;
    const char* list;
    const char* id;
  } tables[] = {{"RewardData", "rewardStructure", "rewardID"}, {"RewardGroupData", "GroupData", "rewardGroup"}};
  for (const auto& t : tables) {
    std::ifstream file(std::string(TARVELLO_ASSETS_DIR) + "/resources/Rewards/" + t.file + ".txt");
    std::stringstream rows;
    rows << file.rdbuf();
    const nlohmann::json table = nlohmann::json::parse(rows.str());
    // A missing list or id field throws and fails the test, so a changed table layout cannot pass
    // as a short list of ids.
    for (const nlohmann::json& row : table.at(t.list)) ids.insert(row.at(t.id).get<std::string>());
  }
  EXPECT_EQ(TowerDataProblem(*data, [&](const std::string& id) { return ids.count(id) > 0; }), std::nullopt);
}

TEST(TowerConfigTest, ARecordTheTowerCannotRunOnIsRefusedWithItsReason) {
  // Any id that begins with rg_ counts as known, which lets the cases name a missing reward
  // without loading the tables.
  const auto known = [](const std::string& id) { return id.rfind("rg_", 0) == 0; };
  ZadudUvAruziraFirebaseData consistent;
  consistent.stageRewards.resize(15);
  consistent.stageProbabilities.resize(15);
  // The base record must be accepted first; otherwise a case could be refused for a reason other
  // than its own change.
  ASSERT_EQ(TowerDataProblem(consistent, known), std::nullopt);
  using Config = ZadudUvAruziraFirebaseData;
  struct Case {
    const char* what;
    void (*change)(Config&);
    const char* reason;
  };
  // The window case adds 100 + 68 = 168 hours, exactly seven days, and is refused: each window
  // must end before the next week's begins.
  const Case cases[] = {
      {"the default's five rows for fifteen stages", [](Config& c) { c = ZadudUvAruziraFirebaseData{}; },
       "5 reward rows and 5 chance rows for 15 stages"},
      {"a stage reward the tables lack",
       [](Config& c) {
         // The row holds one known id and one unknown, so the reason must name the one that is
         // missing.
         c.stageRewards[9].stageRewards = {"rg_1", "gold_bar"};
       },
       "\"gold_bar\""},
      {"a grand reward the tables lack", [](Config& c) { c.finalReward.stageRewards = {"nope"}; }, "grand reward"},
      {"three chances",
       [](Config& c) {
         c.stageProbabilities[2].stageProbability = {50, 50, 0};
       },
       "3 chances"},
      {"reward chances over 100",
       [](Config& c) {
         // The first three chances are the rewards' and add up to 50 + 50 + 1 = 101. The fourth
         // belongs to the burnt dish and is not part of that sum.
         c.stageProbabilities[0].stageProbability = {50, 50, 1, 0};
       },
       "add up to 101"},
      {"no weekday", [](Config& c) { c.dayOfWeek = 7; }, "dayOfWeek 7"},
      {"a window of a week", [](Config& c) { c.announcementCooldown = 100, c.eventRuntime = 68; }, "fit in a week"},
      {"no skillet price", [](Config& c) { c.requiredDefaultSkillet = 0; }, "skillets needed"},
      {"no stage", [](Config& c) { c.totalStageCount = 0; }, "no stage"},
  };
  for (const Case& c : cases) {
    // Each case starts from its own copy, so no change carries over into the next.
    ZadudUvAruziraFirebaseData record = consistent;
    c.change(record);
    const std::optional<std::string> problem = TowerDataProblem(record, known);
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_NE(problem->find(c.reason), std::string::npos) << c.what << ": " << *problem;
  }
}

TEST_F(TowerTest, ARefusedRecordKeepsTheTowerClosedAndTouchesNothingSaved) {
  Running();
  FreeRunTaken();
  Win(3);
  ASSERT_EQ(G().skilletCollected, 1);
  // Five rows for fifteen stages turn an accepted record into a refused one in the middle of a
  // running week.
  config_.stageRewards.resize(5);
  EXPECT_FALSE(m().IsEventEnabled());
  Win(3);
  // A closed tower looks much like an ended week, and this screen change must not take the path
  // that clears the records.
  m().OnStateChanged();
  EXPECT_EQ(G().skilletCollected, 1) << "no skillet is earned, and none that was earned is lost";
  EXPECT_FALSE(m().StartRun());
}

// --- The window ---

TEST_F(TowerTest, TheWeeksWindowIsAnnouncedThenRunsWithBothEndsIncluded) {
  const struct {
    const char* what;
    int64_t at;
    TowerPhase phase;
  } rows[] = {
      {"a minute before the Monday start", kMonday1715 - 60, TowerPhase::Idle},
      {"the Monday start", kMonday1715, TowerPhase::Announcement},
      {"the announcement's end", kMonday1715 + 24 * kHour, TowerPhase::Announcement},
      {"just after it", kMonday1715 + 24 * kHour + 1, TowerPhase::Running},
      {"the run's end, Wednesday 17:15", kMonday1715 + 48 * kHour, TowerPhase::Running},
      {"a second later", kMonday1715 + 48 * kHour + 1, TowerPhase::Idle},
      {"the Sunday before", kMonday - 12 * kHour, TowerPhase::Idle},
      {"the next Monday start", kMonday1715 + 7 * kDay, TowerPhase::Announcement},
  };
  for (const auto& row : rows) {
    // The phase follows from the clock alone here; no screen change is reported between the rows.
    now_ = row.at;
    EXPECT_EQ(m().Phase(), row.phase) << row.what;
  }
}

TEST_F(TowerTest, AWindowAcrossSundayMidnightRunsWholeAndKeepsItsSkillets) {
  config_.dayOfWeek = 6;  // Saturday 17:15, 24 + 24 hours: runs Sunday 17:15 to Monday 17:15
  // Two days before Monday is Saturday midnight; 17:15 and 25 hours more give Sunday 18:15, one
  // hour into the run.
  now_ = kMonday - 2 * kDay + 17 * kHour + 15 * 60 + 25 * kHour;  // Sunday 18:15
  m().OnStateChanged();
  ASSERT_TRUE(m().IsEventRunning());
  FreeRunTaken();
  Win(2);
  // The window that holds this moment began in the week before. Taking the coming Saturday as its
  // start would end the run early and clear the skillet just earned.
  now_ = kMonday + 1 * kHour;  // past midnight into Monday
  m().OnStateChanged();
  EXPECT_EQ(m().Phase(), TowerPhase::Running);
  EXPECT_TRUE(m().IsEventRunning());
  EXPECT_EQ(G().skilletCollected, 1);
}

TEST_F(TowerTest, ScreenChangesRaiseEachPopupOnceAndTheEndClearsTheWeek) {
  now_ = kMonday1715 + kHour;
  m().OnStateChanged();
  // The second change in the same phase must raise nothing new, which the rebuild count of 1
  // shows.
  m().OnStateChanged();
  EXPECT_TRUE(flags_[TowerPopupFlag::Announcement]);
  EXPECT_FALSE(flags_[TowerPopupFlag::Entry]);
  EXPECT_EQ(rebuilds_, 1);
  EXPECT_TRUE(TowerManager::TimerData().isComingSoonPopupShown);
  EXPECT_FALSE(m().IsEventRunning());

  // One hour past the announcement. The new phase brings one more rebuild, so the count goes to 2
  // however many screen changes follow.
  now_ = kMonday1715 + 25 * kHour;
  m().OnStateChanged();
  m().OnStateChanged();
  EXPECT_TRUE(flags_[TowerPopupFlag::Entry]);
  EXPECT_EQ(rebuilds_, 2);
  EXPECT_TRUE(m().IsEventRunning());

  FreeRunTaken();
  // Leaves a skillet in the record, so the clearing below has something to clear.
  Win(1);
  now_ = kMonday1715 + 49 * kHour;
  m().OnStateChanged();
  EXPECT_EQ(G(), ZadudUvAruziraGameData{});
  EXPECT_EQ(TowerManager::TimerData(), ZadudUvAruziraTimerData{});
  const int saves = cloud_->saves;
  m().OnStateChanged();
  EXPECT_EQ(cloud_->saves, saves) << "records at their defaults are not written again on every screen change";
}

TEST_F(TowerTest, ALockedPlayersScreenChangesLeaveTheFlagsAlone) {
  // One level below the fixture's usual 10, which is enough to lock the tower.
  playerLevel_ = 9;
  now_ = kMonday1715 + kHour;
  m().OnStateChanged();
  EXPECT_FALSE(TowerManager::TimerData().isComingSoonPopupShown);
  // The key itself must be absent: saving a default record would also count as touching it.
  EXPECT_FALSE(kTimerDataKey.Has());
}

TEST_F(TowerTest, TheReminderPassReadsTheWindowsStartAndHours) {
  now_ = kMonday1715 + kHour;
  m().OnStateChanged();
  const contracts::TowerNotificationState s = m().NotificationState();
  // The reminder wants milliseconds while the clock counts seconds, hence the factor of 1000.
  EXPECT_EQ(s.localEventStartTimeMs, kMonday1715 * 1000);
  EXPECT_TRUE(s.isComingSoonPopupShown);
  EXPECT_FALSE(s.isEventRunning);
  EXPECT_EQ(s.announcementCooldownHours, 24);
  EXPECT_EQ(s.eventRuntimeHours, 24);
  // Sixty hours after the start the 48-hour window is twelve hours over, so the start reported
  // moves on by seven days.
  now_ = kMonday1715 + 60 * kHour;
  EXPECT_EQ(m().NotificationState().localEventStartTimeMs, (kMonday1715 + 7 * kDay) * 1000)
      << "past the window the coming start is the one to announce";
}

// --- Skillets ---

TEST_F(TowerTest, SkilletsComeOnlyFromFirstTimeWinsAfterTheFreeRun) {
  Running();
  // A first-time win with full stars, so the missing free run is the one thing that keeps the
  // skillet back.
  Win(3);
  EXPECT_EQ(G().skilletCollected, 0) << "a newcomer takes the free run first";
  ASSERT_TRUE(m().StartRun());
  EXPECT_TRUE(G().isFreePlayUsed);

  // The level already had one star, so three stars now do not make it a first win.
  Win(3, 1);
  EXPECT_EQ(G().skilletCollected, 0) << "a level already starred";
  Win(0);
  EXPECT_EQ(G().skilletCollected, 0) << "a lost level";
  Win(2, std::nullopt);
  EXPECT_EQ(G().skilletCollected, 0) << "a level outside the street's table";
  Win(1);
  EXPECT_EQ(G().skilletCollected, 1);
  EXPECT_EQ(TowerManager::tofID(), 1) << "the first skillet of a collection starts a new run id";
  EXPECT_TRUE(kShowNotificationOnIconKey.GetFlag());
  // These two wins bring the count to 3, the default price of the first paid run.
  Win(1);
  Win(1);
  EXPECT_EQ(G().skilletCollected, 3);
  EXPECT_TRUE(flags_[TowerPopupFlag::Entry]);
  Win(1);
  EXPECT_EQ(G().skilletCollected, 3) << "with the skillets a run needs, no more are earned";
  EXPECT_EQ(TowerManager::tofID(), 1);
}

TEST_F(TowerTest, EachPaidRunOfTheWeekNeedsTwiceTheSkilletsUpToTheCap) {
  struct Case {
    int defaults, cap;
    std::vector<int> needed;
  };
  for (const Case& c : {Case{3, 12, {3, 6, 12, 12}}, Case{5, 12, {5, 10, 12, 12}}}) {
    config_.requiredDefaultSkillet = c.defaults;
    config_.requiredSkilletsCapped = c.cap;
    // The price doubles with each paid run until the cap holds it: 3, 6, 12, then 24 held at 12,
    // and 5, 10, then 20 held at 12.
    for (int played = 0; played < static_cast<int>(c.needed.size()); ++played) {
      ZadudUvAruziraGameData g;
      g.eventPlayedCount = played;
      EXPECT_EQ(g.GetRequiredSkillet(config_), c.needed[static_cast<size_t>(played)])
          << c.defaults << " after " << played << " runs";
    }
  }
}

TEST_F(TowerTest, APaidRunSpendsItsSkilletsAndRaisesTheNextPrice) {
  Running();
  ASSERT_TRUE(m().StartRun());  // the free run
  for (int n : {3, 6, 12, 12}) {
    TowerManager::SetGameData([&] {
      ZadudUvAruziraGameData g = G();
      // Written straight into the record one short of the price, so a refused start and an
      // accepted one differ by a single skillet.
      g.skilletCollected = n - 1;
      return g;
    }());
    EXPECT_FALSE(m().StartRun()) << "one skillet short of " << n;
    // One more skillet meets the price exactly, which also shows that the refused start above took
    // none.
    m().SetSkilletCollected(1, false);
    ASSERT_TRUE(m().StartRun()) << n;
    EXPECT_EQ(G().skilletCollected, 0);
  }
  // Four paid runs were counted. The free one is not, or the first paid run would already have
  // cost 6.
  EXPECT_EQ(G().eventPlayedCount, 4);
}

// --- A run ---

TEST_F(TowerTest, BurntFoodIsContinuedFreeOnceThenForRisingGemsThroughTheWallet) {
  Running();
  ASSERT_TRUE(m().StartRun());
  // 28 gems: enough for the first three prices, with 4 left over that cannot meet the fourth, 14.
  GameManagerWallet::set_TG(5 + 8 + 11 + 4);
  EXPECT_EQ(m().ContinueAfterBurnt(), TowerContinue::Free);
  EXPECT_EQ(GameManagerWallet::TG(), 28);
  // Each paid continue adds 3 to the next price, and asking for the price does not itself raise
  // it.
  for (int price : {5, 8, 11}) {
    EXPECT_EQ(m().GetContinueGemSinkCost(), price);
    EXPECT_EQ(m().ContinueAfterBurnt(), TowerContinue::Paid) << price;
  }
  EXPECT_EQ(GameManagerWallet::TG(), 4);
  EXPECT_EQ(m().ContinueAfterBurnt(), TowerContinue::ShortOfGems) << "14 gems asked of 4";
  EXPECT_EQ(GameManagerWallet::TG(), 4) << "a refused continue takes nothing";

  m().LocalGameReset();
  EXPECT_EQ(m().GetContinueGemSinkCost(), 5) << "each run starts at the first price";
}

TEST_F(TowerTest, AContinueIsRefusedWithFourGems) {
  Running();
  ASSERT_TRUE(m().StartRun());
  // The free continue has to be used first; until then an empty wallet would not be refused.
  ASSERT_EQ(m().ContinueAfterBurnt(), TowerContinue::Free);
  GameManagerWallet::set_TG(4);
  EXPECT_EQ(m().ContinueAfterBurnt(), TowerContinue::ShortOfGems);
  EXPECT_EQ(GameManagerWallet::TG(), 4);
}

TEST_F(TowerTest, WhatARunGatheredIsPaidOnceAcrossACollectARestartAndTheWeeksEnd) {
  Running();
  ASSERT_TRUE(m().StartRun());
  m().AddRunReward(Reward(contracts::RewardDataType::Coins, 300, "rg_1"));
  m().AddToCurrentStageIndex(1);
  m().AddRunReward(Reward(contracts::RewardDataType::Gems, 20, "rg_2"));
  m().AddToCurrentStageIndex(1);
  // The new manager starts from the saved record alone, so stage and rewards must have been
  // written as they were gathered and not at the end of the run.
  Make();  // killed in the middle of the run
  EXPECT_EQ(m().CurrentStageIndex(), 2);
  ASSERT_EQ(G().miniGameData.rewardsCollected.size(), 2u) << "a restart keeps what was gathered";

  // Returns what was paid and empties the saved list, which is why the second call has nothing to
  // give.
  EXPECT_EQ(m().CollectRunRewards().size(), 2u);
  EXPECT_TRUE(m().CollectRunRewards().empty()) << "a second collect pays nothing";
  EXPECT_EQ(GameManagerWallet::TC(), 300);
  EXPECT_EQ(GameManagerWallet::TG(), 20);

  // A run left unfinished is paid before the next run clears it.
  m().AddRunReward(Reward(contracts::RewardDataType::Coins, 50, "rg_3"));
  // Three skillets are the price of the first paid run, needed because the free one is used.
  m().SetSkilletCollected(3, false);
  ASSERT_TRUE(m().StartRun());
  // The 50 coins left unclaimed are paid on top of the 300 before the new run empties the list.
  EXPECT_EQ(GameManagerWallet::TC(), 350);
  EXPECT_TRUE(G().miniGameData.rewardsCollected.empty());

  // And before the week's end clears it.
  m().AddRunReward(Reward(contracts::RewardDataType::Coins, 7, "rg_3"));
  now_ = kMonday1715 + 49 * kHour;
  m().OnStateChanged();
  EXPECT_EQ(GameManagerWallet::TC(), 357);
  // Three payments: the collect with its two rewards, the one at the new run's start and the one
  // at the week's end. The empty collect made none.
  EXPECT_EQ(rewards_->granted.size(), 3u);
}

// A kill in the seconds between clearing the last stage and the grand
// reward's popup lost the grand reward: it is saved as won with the last
// stage and paid once, by whichever comes first after the restart.
TEST_F(TowerTest, AGrandRewardWonJustBeforeAKillIsPaidOnceAfterTheRestart) {
  rewards_->table["grand"] = {Reward(contracts::RewardDataType::Coins, 1000, "grand"),
                              Reward(contracts::RewardDataType::Gems, 50, "grand")};
  // Set before the climb, because the grand reward is written into the record as won when the last
  // stage is cleared.
  config_.finalReward.stageRewards = {"grand"};
  const auto climbToTheTop = [&] {
    for (int stage = 0; stage < m().TotalStages(); ++stage) m().AddToCurrentStageIndex(1);
  };
  const auto grandGrants = [&] {
    int coins = 0, gems = 0;
    for (const auto& grant : rewards_->granted)
      for (const contracts::RewardsData& r : grant) {
        // Counts only what is marked as the grand reward, so other payments cannot hide a missing
        // or a double one.
        if (r.trackingValue != TowerAnalyticsConstants::TofGrandReward) continue;
        (r.rewardType == contracts::RewardDataType::Coins ? coins : gems) += r.rewardValue;
      }
    return std::pair{coins, gems};
  };

  // Without a kill a screen change leaves it to the popup, which pays it once.
  Running();
  ASSERT_TRUE(m().StartRun());
  climbToTheTop();
  EXPECT_EQ(G().miniGameData.grandRewardWon.size(), 2u) << "saved with the last stage";
  // The manager that saw the last stage cleared knows the popup is still to come, so it must not
  // pay ahead of it.
  m().OnStateChanged();
  EXPECT_EQ(grandGrants(), (std::pair{0, 0})) << "the popup on its way pays it";
  EXPECT_EQ(m().GrantGrandReward().size(), 2u);
  EXPECT_TRUE(m().GrantGrandReward().empty()) << "a second opening pays nothing";
  EXPECT_EQ(grandGrants(), (std::pair{1000, 50}));

  const struct {
    const char* after;
    std::function<void()> restarted;
  } cases[] = {
      {"the first screen change", [&] { m().OnStateChanged(); }},
      {"the next run",
       [&] {
         m().SetSkilletCollected(m().GetRequiredSkillet(), false);
         ASSERT_TRUE(m().StartRun());
       }},
      {"the week's end",
       [&] {
         now_ = kMonday1715 + 49 * kHour;
         m().OnStateChanged();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    // Records and recorded payments are cleared for each case, so nothing paid in an earlier one
    // is counted again.
    TowerManager::SetGameData({});
    TowerManager::SetTimerData({});
    rewards_->granted.clear();
    Running();
    FreeRunTaken();
    // The free run was marked as used, so the run is started with its full price.
    m().SetSkilletCollected(m().GetRequiredSkillet(), false);
    ASSERT_TRUE(m().StartRun());
    climbToTheTop();
    // The popup that was due is lost with the old manager. The new one finds the reward saved as
    // won and has to settle it at the case's first step.
    Make();  // killed before the popup opened
    c.restarted();
    EXPECT_EQ(grandGrants(), (std::pair{1000, 50}));
    EXPECT_TRUE(G().miniGameData.grandRewardWon.empty());
    EXPECT_TRUE(m().GrantGrandReward().empty()) << "a popup after all pays nothing twice";
    // One more screen change after the payment, since the won mark must be gone from the record
    // and not just held back.
    m().OnStateChanged();
    EXPECT_EQ(grandGrants(), (std::pair{1000, 50}));
  }
}

// --- The phase's countdown ---

TEST_F(TowerTest, TheCountdownTellsEachSecondOnceOpensTheTowerAndPaysAndClearsTheWeekAtItsEnd) {
  // Declared before the connection, so it is still there when the connection ends with the test.
  std::vector<int64_t> told;
  engine::Connection listening(m().ZadudUvAruziraTimer,
                               engine::Delegate<int64_t>([&](int64_t s) { told.push_back(s); }));
  const int64_t announcementEnd = kMonday1715 + 24 * kHour;
  now_ = announcementEnd - 10;
  m().OnStateChanged();
  ASSERT_TRUE(m().CountdownRunning()) << "the announcement counts down";
  // Five frames pass but the server clock does not move, so the countdown has one value to tell.
  // It follows that clock and not the frame time.
  Step(5, 0.1f);
  EXPECT_EQ(told, (std::vector<int64_t>{10})) << "frames within one second tell it once";
  now_ += 1;
  Step(2, 0.1f);
  EXPECT_EQ(told.back(), 9);

  // An entry flag raised earlier would satisfy the check below, so the flags start empty.
  flags_.clear();
  // The announcement's last second still belongs to it, so the change is seen one second later.
  now_ = announcementEnd + 1;
  Step(2, 0.1f);
  EXPECT_TRUE(m().IsEventRunning()) << "the tower opens when the announcement ends, with no screen change";
  EXPECT_TRUE(flags_[TowerPopupFlag::Entry]) << "and raises its entry popup";
  EXPECT_TRUE(m().CountdownRunning()) << "the running phase counts down next";

  ASSERT_TRUE(m().StartRun());
  m().AddRunReward(Reward(contracts::RewardDataType::Coins, 100, "rg_1"));
  told.clear();
  // One second past the running phase, whose last second is likewise included.
  now_ = announcementEnd + 24 * kHour + 1;
  Step(2, 0.1f);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), 0) << "the end is told as no time left";
  EXPECT_EQ(rewards_->granted.size(), 1u) << "the unfinished run is paid at the week's end";
  EXPECT_EQ(G(), ZadudUvAruziraGameData{}) << "and the week cleared";
  EXPECT_FALSE(m().CountdownRunning());
  // Further frames after the end must not settle the week a second time.
  Step(2, 0.1f);
  EXPECT_EQ(rewards_->granted.size(), 1u) << "paid once";
}

// --- Reports ---

TEST_F(TowerTest, ARunsStartAndAGoldenSkilletAreReportedWithTheRunId) {
  using E = contracts::AnalyticsEventName;
  Running();
  ASSERT_TRUE(m().StartRun());  // the free run: the run id is still 0
  ASSERT_EQ(analytics_->Events(), (std::vector<E>{E::tower_of_fortune}));
  EXPECT_EQ(analytics_->reports[0].slots.CustomMetric1, 3) << "the skillets a run asks for";
  EXPECT_EQ(analytics_->reports[0].slots.CustomAttrib1, "main_event_start");
  EXPECT_EQ(analytics_->reports[0].slots.CustomAttrib2, "1") << "run id 0 goes out as 1";

  analytics_->reports.clear();
  levelCoins_ = 140;
  // The free run is used by now, so this win earns a skillet and sends two reports, the skillet
  // first and the level attempt after it.
  Win(2);  // the first skillet of a collection starts run id 1
  ASSERT_EQ(analytics_->Events(), (std::vector<E>{E::golden_skillet, E::tof_level_attempt}));
  const contracts::EventAnalyticsSlots& skillet = analytics_->reports[0].slots;
  EXPECT_EQ(skillet.CustomMetric1, 1);
  EXPECT_EQ(skillet.CustomMetric2, 3);
  EXPECT_EQ(skillet.CustomAttrib2, "1");
  const contracts::EventAnalyticsSlots& cleared = analytics_->reports[1].slots;
  EXPECT_EQ(cleared.CustomAttrib1, "LevelCleared");
  EXPECT_EQ(cleared.CustomMetric3, 140) << "the level's coins";
  EXPECT_EQ(cleared.CustomAttrib3, "") << "a cleared level carries no replay text";
  EXPECT_EQ(cleared.CustomAttrib4, "1");

  analytics_->reports.clear();
  Win(3, 1);
  EXPECT_TRUE(analytics_->reports.empty()) << "a replayed win earns no skillet and sends nothing";
}

TEST_F(TowerTest, ALevelAttemptSaysWhetherItWasReplayedAndAPopupKeepsTheLastTexts) {
  using R = contracts::TowerAttemptResult;
  TowerService service;
  // The service has a manager of its own, so the recorder is turned from the fixture's slots to
  // these.
  TowerAnalytics& a = service.manager().analytics();
  analytics_->reporter = &a.slots();
  struct Case {
    R result;
    int isReplayed;
    const char* replayText;
  } cases[] = {{R::LevelFailed, 0, "not_replayed"}, {R::LevelAbandoned, 1, "replayed"}, {R::LevelCleared, 1, ""}};
  // The third case is marked as replayed and still sends an empty text: a cleared level drops it
  // whatever the flag says.
  for (const Case& c : cases) {
    service.TrackTOFLevelAttempt(0, 0, 0, c.result, 4, c.isReplayed, 2);
    const contracts::EventAnalyticsSlots& s = analytics_->reports.back().slots;
    EXPECT_EQ(s.CustomAttrib1, NameOf(c.result));
    EXPECT_EQ(s.CustomAttrib2, "4");
    EXPECT_EQ(s.CustomAttrib3, c.replayText) << NameOf(c.result);
    EXPECT_EQ(s.CustomAttrib4, "2");
  }
  ASSERT_EQ(service.AnalyticsReporter(), &a.slots()) << "the dispatcher reads the same slots";

  // Fills the slots with metrics and texts first, so the popup report shows which of them it
  // clears and which it keeps.
  a.TrackTOF(5, 2, TowerAnalyticsConstants::MainEventEnd, 4);
  a.TrackPopupOpened(TowerPopupType::tof_exit, 0);
  const Report& popup = analytics_->reports.back();
  EXPECT_EQ(popup.event, contracts::AnalyticsEventName::pop_up);
  EXPECT_EQ(popup.popupText1, "tof_exit");
  EXPECT_EQ(popup.popupText3, "1");
  EXPECT_EQ(popup.slots.CustomMetric1, 0) << "the metrics are cleared";
  EXPECT_EQ(popup.slots.CustomAttrib1, "main_event_end") << "the last report's texts stay";
}

TEST_F(TowerTest, APaidContinueIsReportedAsAReplaySpendOfTheStageAndRun) {
  Running();
  ASSERT_TRUE(m().StartRun());
  TowerManager::set_tofID(3);
  // Index 2 is the third stage, and the spend counts stages from 1, so it goes out as 3.
  m().AddToCurrentStageIndex(2);
  GameManagerWallet::set_TG(20);
  ASSERT_EQ(m().ContinueAfterBurnt(), TowerContinue::Free);
  EXPECT_TRUE(analytics_->sunk.empty()) << "the free continue spends nothing";
  ASSERT_EQ(m().ContinueAfterBurnt(), TowerContinue::Paid);
  ASSERT_EQ(analytics_->sunk.size(), 1u);
  const auto& [spend, milestone] = analytics_->sunk[0];
  EXPECT_EQ(spend.type, "tof_replay");
  EXPECT_EQ(spend.gems, 5);
  EXPECT_EQ(spend.level, 3) << "the run id";
  EXPECT_EQ(milestone, 3) << "the stage being played, counted from 1";
}

TEST_F(TowerTest, RewardIconsGrowPastTheirThresholds) {
  // A value on the threshold keeps the smaller icon: 250 and 450 coins, 100 and 150 gems are the
  // last values of their size.
  const struct {
    int value;
    bool coins;
    int index;
  } rows[] = {{250, true, 0},  {251, true, 1},  {450, true, 1},  {451, true, 2},
              {100, false, 0}, {101, false, 1}, {150, false, 1}, {151, false, 2}};
  for (const auto& r : rows)
    EXPECT_EQ(TowerManager::CoinsGemsSpriteIndex(r.value, r.coins), r.index)
        << r.value << (r.coins ? " coins" : " gems");
}

// --- The cloud slots ---

TEST_F(TowerTest, TheCloudSlotsCarryTheRecordsAndBringADamagedCopyIntoRange) {
  // Built without hooks, because the slots work on the saved records and need neither clock nor
  // configuration.
  TowerService service(TowerWorld{});
  // Nothing saved must read as absent and not as a default record, or a cloud copy would carry
  // progress that never existed.
  EXPECT_FALSE(service.ZadudUvAruziraGameData().has_value()) << "nothing saved, nothing to copy";
  EXPECT_FALSE(service.TofEventId().has_value());
  const int saves = cloud_->saves;
  // The copy is mended field by field: the negative skillets and stage index become 0, the reward
  // worth -9 is dropped, and the valid count of 2 is kept.
  service.set_ZadudUvAruziraGameData(
      R"({"skilletCollected":-4,"eventPlayedCount":2,"isFreePlayUsed":true,)"
      R"("miniGameData":{"currentStageIndex":-1,"rewardsCollected":[{"rewardType":1,"rewardValue":-9,"rewardID":"x"}]}})");
  service.set_TofEventId(-3);
  service.set_ZadudUvAruziraTimerData(R"({"isEventRunning":true})");
  EXPECT_EQ(cloud_->saves, saves) << "a restore does not upload again";
  const ZadudUvAruziraGameData g = G();
  EXPECT_EQ(g.skilletCollected, 0);
  EXPECT_EQ(g.eventPlayedCount, 2);
  EXPECT_EQ(g.miniGameData.currentStageIndex, 0);
  EXPECT_TRUE(g.miniGameData.rewardsCollected.empty());
  EXPECT_EQ(service.TofEventId(), 0);
  EXPECT_TRUE(TowerManager::TimerData().isEventRunning);
  // Text that cannot be read is ignored as a whole, so a broken copy does not wipe the player's
  // progress.
  service.set_ZadudUvAruziraGameData("not a record");
  EXPECT_EQ(G(), g) << "an unreadable copy leaves the device's record";
}

// --- The stage tiles ---

TEST(TowerStagePoolTest, TilesAreReusedShownAndHiddenAndTheTwentySixthIsDestroyed) {
  struct Tile {
    bool shown = false;
    float scale = 1;
  };
  // Owns the tiles, so their pointers stay good after the pool has let one go; the destroy hook
  // merely counts.
  std::vector<std::unique_ptr<Tile>> made;
  int destroyed = 0;
  // The hooks make, show, hide and destroy. Making leaves the tile hidden, so a new tile too is
  // shown by the second hook when it is handed out.
  TowerStagePool<Tile> pool({[&] {
                               made.push_back(std::make_unique<Tile>());
                               return made.back().get();
                             },
                             [](Tile* t) {
                               t->shown = true;
                               t->scale = 1;
                             },
                             [](Tile* t) { t->shown = false; }, [&](Tile*) { ++destroyed; }});
  Tile* first = pool.Get();
  EXPECT_TRUE(first->shown);
  first->scale = 3;
  EXPECT_TRUE(pool.Release(first));
  EXPECT_FALSE(first->shown);
  // Taking it twice would put one tile in the waiting list two times and later hand it to two
  // stages.
  EXPECT_FALSE(pool.Release(first)) << "a tile given back twice is refused";
  Tile* again = pool.Get();
  EXPECT_EQ(again, first) << "a waiting tile is handed out before a new one is made";
  // The scale of 3 was set by the tile's last user and has to be undone when the tile is handed
  // out again.
  EXPECT_EQ(again->scale, 1);
  EXPECT_EQ(made.size(), 1u);

  // With 25 more there are 26 tiles in use. Given back, 25 are kept waiting and the last finds no
  // room.
  std::vector<Tile*> out{again};
  for (int i = 0; i < 25; ++i) out.push_back(pool.Get());
  for (Tile* t : out) pool.Release(t);
  EXPECT_EQ(pool.CountInactive(), 25);
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace events::tower
