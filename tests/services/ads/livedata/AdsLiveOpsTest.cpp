// The ads' live-ops data: the "AdsData" texts a handler may meet and what
// each leaves in use, the amount per placement falling back to the authored
// one, the shipped authored amounts, and the remote value reaching the
// handler through the registry the dispatch pass reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "services/ads/livedata/AdLiveData.h"
#include "services/liveops/remoteconfig/LiveOpsSetup.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using ads::livedata::AdsData;
using ads::livedata::AdsRewardDataStructure;
using ads::livedata::InstallForRun;
using ads::livedata::RewardAmountFor;
using Manager = ads::livedata::AdsLiveOpsManager;
using contracts::AdPlacement;

// The authored amounts 20 and 50 differ from each amount the remote texts below carry for the same
// placement, so an expected amount also tells which source answered.
AdsData Authored() {
  AdsData data;
  data.rewardsData.resize(2);
  data.rewardsData[0].placement = "Free_Coins";
  data.rewardsData[0].rewardAmount = 20;
  data.rewardsData[1].placement = "Level_Earning_Booster";
  data.rewardsData[1].rewardAmount = 50;
  return data;
}

// The entries come out in their stored order with duplicates kept, so one comparison covers count,
// order, names and amounts. Fields outside the pair, such as isActive, need a check of their own.
std::vector<std::pair<std::string, double>> Amounts(const AdsData& data) {
  std::vector<std::pair<std::string, double>> out;
  for (const AdsRewardDataStructure& entry : data.rewardsData) out.emplace_back(entry.placement, entry.rewardAmount);
  return out;
}

class AdsLiveOpsTest : public testing_support::EngineTest {
 protected:
  // The registry is reached through static calls and outlives a test, so it is emptied both here
  // and in TearDown. Otherwise a handler installed by one test would still answer in the next, and
  // the "nothing before the install" check would fail.
  void SetUp() override {
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    capture = std::make_unique<engine::LogCapture>();
    // Kept because one test points the assets path at a temporary folder and TearDown has to put
    // the real one back.
    shipped = engine::Paths::assetsPath();
  }
  void TearDown() override {
    // The path is shared by the whole process. Left on the temporary folder, it would make a later
    // InstallForRun look for the shipped amounts there.
    engine::Paths::set_assetsPath(shipped);
    ::DependencyResolver::ResetForTests();
    capture.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<engine::LogCapture> capture;
  std::string shipped;
};

// Each text after a good remote record {Free_Coins 35}: what stays in use.
TEST_F(AdsLiveOpsTest, EachTextLeavesTheDataTheRulesSay) {
  using Amount = std::vector<std::pair<std::string, double>>;
  // inUse and active describe the data after the text was received, whether it was replaced or
  // kept. active is true wherever no text says otherwise, since that is the field's default.
  struct Case {
    const char* what;
    const char* text;
    Amount inUse;
    bool active;
    bool logsError;
  };
  // Three outcomes are told apart. A readable object replaces the data, even "{}", which leaves no
  // entries at all. Empty, blank or unreadable text keeps the 35 already in use, and of these only
  // the unreadable ones log an error. The literal null drops the 35 and goes back to the authored
  // 20 and 50.
  const std::vector<Case> cases = {
      {"a record",
       R"({"isActive":false,"activeSdk":"max","rewardsData":[{"placement":"Capped_TV","rewardAmount":2.5}]})",
       {{"Capped_TV", 2.5}},
       false,
       false},
      {"missing keys keep their defaults",
       R"({"rewardsData":[{"placement":"Free_Spin"}]})",
       {{"Free_Spin", 0}},
       true,
       false},
      {"an empty object", "{}", {}, true, false},
      {"empty", "", {{"Free_Coins", 35}}, true, false},
      {"blank", " \n\t", {{"Free_Coins", 35}}, true, false},
      {"null gives the authored data", "null", {{"Free_Coins", 20}, {"Level_Earning_Booster", 50}}, true, false},
      {"not JSON", R"({"rewardsData":[)", {{"Free_Coins", 35}}, true, true},
      {"an array", "[1]", {{"Free_Coins", 35}}, true, true},
      {"a number", "7", {{"Free_Coins", 35}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Manager manager(Authored());
    // The 35 is neither the authored 20 nor the default 0, so "kept", "authored" and "defaulted"
    // cannot be mistaken for one another.
    manager.SetAdsRewardData(R"({"rewardsData":[{"placement":"Free_Coins","rewardAmount":35}]})");
    // Cleared after the good record, so the log check sees only what the text under test caused.
    capture->Clear();
    manager.ReceiveRemoteData(c.text);
    EXPECT_EQ(Amounts(manager.AdsRewardData()), c.inUse);
    EXPECT_EQ(manager.AdsRewardData().isActive, c.active);
    // Comparing with the flag checks both ways: the error must appear for unreadable text and must
    // be absent for empty or null text.
    EXPECT_EQ(capture->Contains(engine::LogType::Error, "[Ads] [AdsLiveOps] AdsData cannot be read"), c.logsError);
  }
}

TEST_F(AdsLiveOpsTest, AnEntrysUnreadFieldsAreKeptAsTheyCame) {
  Manager manager;
  // The second entry names only its placement, which shows what cappingData holds when the key is
  // missing.
  manager.SetAdsRewardData(R"({"activeSdk":"AppLovin","rewardsData":[{"placement":"Free_Coins","rewardAmount":12,
      "rewardName":"Coins","rewardGroupId":"g1","cappingData":{"perDay":[1,2]}}, {"placement":"Capped_TV"}]})");
  const AdsData& data = manager.AdsRewardData();
  EXPECT_EQ(data.activeSdk, "AppLovin");
  ASSERT_EQ(data.rewardsData.size(), 2u);
  EXPECT_EQ(data.rewardsData[0].rewardName, "Coins");
  EXPECT_EQ(data.rewardsData[0].rewardGroupId, "g1");
  // The nested value is kept as JSON and not split into fields, so it is compared through its
  // compact dump.
  EXPECT_EQ(data.rewardsData[0].cappingData.Dump(), R"({"perDay":[1,2]})");
  EXPECT_EQ(data.rewardsData[1].cappingData.Dump(), "{}") << "an empty object by default";
}

TEST_F(AdsLiveOpsTest, ThePlacementsAmountIsTheFirstEntryNamingItThenTheAuthoredOne) {
  Manager manager(Authored());
  EXPECT_EQ(manager.RewardAmountFor("Free_Coins"), 20.0) << "before any remote value";
  // Two entries share a name to show that the first wins, 100 over 75. The lower-case "free_coins"
  // shows that names match by exact case: its 9 is not taken for Free_Coins, which falls back to
  // the authored 20.
  manager.SetAdsRewardData(R"({"rewardsData":[{"placement":"Level_Earning_Booster","rewardAmount":100},
      {"placement":"Level_Earning_Booster","rewardAmount":75},{"placement":"free_coins","rewardAmount":9}]})");
  EXPECT_EQ(manager.RewardAmountFor("Level_Earning_Booster"), 100.0) << "the first entry";
  EXPECT_EQ(manager.RewardAmountFor("Free_Coins"), 20.0) << "no remote entry: the authored amount, not 0";
  EXPECT_EQ(manager.RewardAmountFor("Capped_TV"), std::nullopt) << "neither names it: the caller's default";
}

TEST_F(AdsLiveOpsTest, TheShippedAmountsAreReadAtStartAndReachTheRunThroughTheRegistry) {
  // These calls use the free function, which takes the placement's enum value and needs no handler
  // in hand. It has nothing to answer from until InstallForRun has run.
  EXPECT_EQ(RewardAmountFor(AdPlacement::Free_Coins), std::nullopt) << "nothing before the install";
  InstallForRun(engine());
  // These amounts come from the shipped data file, so changing an amount there means changing it
  // here as well.
  EXPECT_EQ(RewardAmountFor(AdPlacement::Free_Coins), 20.0);
  EXPECT_EQ(RewardAmountFor(AdPlacement::Level_Earning_Booster), 50.0);
  EXPECT_EQ(RewardAmountFor(AdPlacement::Exterior_Upgrade_Speedup), 50.0);
  EXPECT_EQ(RewardAmountFor(AdPlacement::Capped_TV), std::nullopt);
  EXPECT_FALSE(capture->Contains(engine::LogType::Error, "[Ads]"));

  // The dispatch pass reaches the handler under the stand-in's type.
  std::shared_ptr<::AdsLiveOpsManager> handler =
      Corvane::Tarvello::Dependepncy::DataDependencies::Get<::AdsLiveOpsManager>();
  // An assertion and not an expectation, because the lines below dereference the handler.
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->HandlerName(), "AdsLiveOpsManager");
  // The record names only Free_Coins, so that amount moves from 20 to 40 while the booster still
  // falls back to its authored 50.
  handler->ReceiveRemoteDataFor("AdsData", R"({"rewardsData":[{"placement":"Free_Coins","rewardAmount":40}]})");
  EXPECT_EQ(RewardAmountFor(AdPlacement::Free_Coins), 40.0);
  EXPECT_EQ(RewardAmountFor(AdPlacement::Level_Earning_Booster), 50.0);
  // Unreadable text keeps the last good remote value: the answer stays 40 and does not drop back
  // to 20.
  handler->ReceiveRemoteDataFor("AdsData", "{not json");
  EXPECT_EQ(RewardAmountFor(AdPlacement::Free_Coins), 40.0);
}

// The remote configuration's values, as the dispatch pass reads them.
class ScriptedWrapper : public IVarWrapper {
 public:
  // The transparent comparator lets find take the string_view key without building a string for
  // it.
  std::map<std::string, std::string, std::less<>> values;
  // A key without a value reads as empty text, so a test sets only the keys it cares about.
  ConfigValue GetValue(std::string_view key) override {
    auto it = values.find(key);
    return ConfigValue(it == values.end() ? std::string() : it->second);
  }
  void RequestFetchAndActivate() override {}
};

TEST_F(AdsLiveOpsTest, TheDispatchPassHandsTheAdsDataValueToTheRunsHandler) {
  InstallForRun(engine());
  struct Case {
    const char* what;
    const char* value;
    std::optional<double> freeCoins;
    std::optional<double> cappedTv;
  };
  // The handler is installed once, before the loop, so the rows build on each other. The first
  // sets 30 and 3; the second replaces that record with an empty list, giving the authored 20 and
  // nothing for Capped_TV. The last two keep that empty list, hence 20 again. Placed straight
  // after the first row, they would read 30.
  const std::vector<Case> cases = {
      {"a remote amount",
       R"({"runningStatus":false,"experimentData":{"rewardsData":[{"placement":"Free_Coins","rewardAmount":30},{"placement":"Capped_TV","rewardAmount":3}]}})",
       30.0, 3.0},
      {"the served record without entries keeps the authored amounts",
       R"({"runningStatus":false,"experimentData":{"isActive":true,"activeSdk":"","rewardsData":[]}})", 20.0,
       std::nullopt},
      {"no value keeps what is in use", "", 20.0, std::nullopt},
      {"an unreadable envelope keeps what is in use", "{broken", 20.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto wrapper = std::make_shared<ScriptedWrapper>();
    wrapper->values["AdsData"] = c.value;
    std::vector<std::string> keys;
    // None of these keys, AB_0 to AB_16, has a value in the wrapper, so AdsData is the only one
    // carrying text.
    for (int i = 0; i < 17; ++i) keys.push_back("AB_" + std::to_string(i));
    liveops::LiveOpsSetup setup(wrapper, keys);
    setup.isOnline = [] { return true; };
    setup.handlersReady = [] { return true; };
    capture->Clear();
    setup.DataAssignmentAndDebug();
    // The rows that keep the data expect unchanged amounts, which a key without a handler would
    // give too. This check tells the two apart.
    EXPECT_FALSE(capture->Contains("[LiveOps] AdsData: no handler takes this key"));
    EXPECT_EQ(RewardAmountFor(AdPlacement::Free_Coins), c.freeCoins);
    EXPECT_EQ(RewardAmountFor(AdPlacement::Capped_TV), c.cappedTv);
  }
}

TEST_F(AdsLiveOpsTest, AnUnreadableAuthoredFileLeavesNoAmountsWithALogLine) {
  testing_support::TempFolder folder("ads-data");
  std::filesystem::create_directories(folder.path() + "/content/Ads");
  // Empty text counts as an error here, unlike an empty remote value, which quietly keeps the data
  // in use.
  for (const char* text : {"", "[]", "{\"rewardsData\": ["}) {
    SCOPED_TRACE(text);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before InstallForRun reads it. Opening it also discards the previous round's text.
    std::ofstream(folder.path() + "/content/Ads/AdsData.json") << text;
    engine::Paths::set_assetsPath(folder.path());
    capture->Clear();
    InstallForRun(engine());
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "is not an AdsData record"));
    EXPECT_EQ(RewardAmountFor(AdPlacement::Free_Coins), std::nullopt);
  }
  // A missing file is reported with a different message from a file that does not hold a record.
  std::filesystem::remove(folder.path() + "/content/Ads/AdsData.json");
  capture->Clear();
  InstallForRun(engine());
  EXPECT_TRUE(capture->Contains(engine::LogType::Error, "cannot be read; no reward amount is authored"));
}

}  // namespace
