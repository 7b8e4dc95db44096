// The reward model as its callers see it: a reward id's rewards from the two
// tables, tables that do not read leaving the held ones, and the payment of
// coins, gems and boosters (kinds without a counter are not paid).

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/MainMenu.h"
#include "contracts/events/Festival.h"
#include "core/storage/BasicUtilities.h"
#include "services/rewards/RewardsService.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/HttpEngineTest.h"

namespace {

using contracts::RewardDataType;
using contracts::RewardsData;

class CountingFestival : public contracts::Festival {
 public:
  void AddBoosterCount(contracts::BoosterType type, int count) override { added.emplace_back(type, count); }
  std::vector<std::pair<contracts::BoosterType, int>> added;
};

// The HUD flag as the menu holds it, and whether it was held at each change
// the wallet told (the menu's counters redraw on those unless held).
class CountingMainMenu : public contracts::MainMenu {
 public:
  CountingMainMenu()
      : watch_(GameManagerWallet::Changed(), engine::Delegate<contracts::Currency>(
                                                 [this](contracts::Currency) { heldAtChange.push_back(heldBack); })) {}
  void set_dontUpdateHUD(bool value) override { heldBack = value; }
  void UpdateTreasury() override { ++treasuryUpdates; }
  bool heldBack = false;
  int treasuryUpdates = 0;
  std::vector<bool> heldAtChange;

 private:
  engine::Connection watch_;
};

constexpr const char* kRewards = R"({"rewardData":[
    {"rewardID":"C100","rewardType":0,"rewardValue":100},
    {"rewardID":"C200","rewardType":0,"rewardValue":200},
    {"rewardID":"G5","rewardType":1,"rewardValue":5},
    {"rewardID":"NB2","rewardType":2,"rewardValue":2}]})";
constexpr const char* kGroups = R"({"rewardGroupData":[
    {"groupID":"Combo","rewardIDs":["G5","C100","C200"]},
    {"groupID":"Broken","rewardIDs":["C100","Missing"]}]})";

class RewardsServiceTest : public testing_support::HttpEngineTest {
 protected:
  RewardsServiceTest() : HttpEngineTest("rewards") {}
  void ResetStatics() override { Utilities::BasicUtilities::ResetForTests(); }
  void SetUp() override {
    HttpEngineTest::SetUp();
    engine().SetService<contracts::Festival>(festival);
    engine().SetService<contracts::MainMenu>(menu);
    GameManagerWallet::InstallForRun(engine());
  }
  void LoadTables(const std::string& rewards, const std::string& groups) {
    Utilities::BasicUtilities::WriteFile(rewards::RewardsService::RewardDataFileName, rewards, false);
    Utilities::BasicUtilities::WriteFile(rewards::RewardsService::RewardGroupDataFileName, groups, false);
    service.LoadData();
    service.LoadGroupData();
  }
  static std::vector<std::string> Ids(const std::vector<RewardsData>& list) {
    std::vector<std::string> out;
    for (const RewardsData& r : list) out.push_back(r.rewardID);
    return out;
  }
  static RewardsData Reward(RewardDataType type, int value) {
    RewardsData r;
    r.rewardType = type;
    r.rewardValue = value;
    r.rewardID = "test";
    return r;
  }

  rewards::RewardsService service;
  std::shared_ptr<CountingFestival> festival = std::make_shared<CountingFestival>();
  std::shared_ptr<CountingMainMenu> menu = std::make_shared<CountingMainMenu>();
};

TEST_F(RewardsServiceTest, AnIdIsOneRewardOrTheMembersOfItsGroup) {
  LoadTables(kRewards, kGroups);
  struct Case {
    const char* id;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{"", {}}, Case{"C200", {"C200"}}, Case{"Combo", {"G5", "C100", "C200"}},
                        Case{"Nothing", {}}, Case{"Broken", {"C100"}}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Ids(service.GetRewardData(c.id)), c.expected);
  }
  EXPECT_TRUE(log().Contains("names the unknown reward Missing"));
  const std::vector<RewardsData> single = service.GetRewardData("G5");
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].rewardType, RewardDataType::Gems);
  EXPECT_EQ(single[0].rewardValue, 5);
}

// A table that does not read would turn every pack off: it is refused whole
// and the table held stays.
TEST_F(RewardsServiceTest, ATableThatDoesNotReadLeavesTheHeldOne) {
  LoadTables(kRewards, kGroups);
  for (const char* bad : {"", "<html>503</html>", R"({"rewardData":{}})",
                          R"({"rewardData":[{"rewardID":"X","rewardType":9,"rewardValue":1}]})",
                          R"({"rewardData":[{"rewardID":"X","rewardType":0,"rewardValue":-5}]})",
                          R"({"rewardData":[{"rewardID":"X","rewardType":0,"rewardValue":"5"}]})",
                          R"({"rewardData":[{"rewardType":0,"rewardValue":5}]})"}) {
    SCOPED_TRACE(bad);
    LoadTables(bad, R"({"rewardGroupData":[{"groupID":"Combo","rewardIDs":[3]}]})");
    EXPECT_EQ(Ids(service.GetRewardData("Combo")), (std::vector<std::string>{"G5", "C100", "C200"}));
    EXPECT_TRUE(log().Contains("does not read as the reward table"));
    EXPECT_TRUE(log().Contains("does not read as the reward-group table"));
    log().Clear();
  }
}

TEST_F(RewardsServiceTest, CoinsAndGemsArePaidTimesTheMultiplierAndBoostersToTheirCounters) {
  GameManagerWallet::set_TC(10);
  GameManagerWallet::set_TG(1);
  service.GiveRewards(
      {Reward(RewardDataType::Coins, 100), Reward(RewardDataType::Gems, 5), Reward(RewardDataType::NoBurn, 2),
       Reward(RewardDataType::JukeBox, 3), Reward(RewardDataType::Coins, 7)},
      false, engine::Vector3::zero(), false, 2);
  EXPECT_EQ(GameManagerWallet::TC(), 10 + 214);
  EXPECT_EQ(GameManagerWallet::TG(), 1 + 10);
  EXPECT_EQ(festival->added, (std::vector<std::pair<contracts::BoosterType, int>>{
                                 {contracts::BoosterType::NoBurn, 2}, {contracts::BoosterType::Jukebox, 3}}));
  EXPECT_EQ(menu->heldAtChange, (std::vector<bool>{false, false, false})) << "each payment drawn as it is made";
  EXPECT_EQ(menu->treasuryUpdates, 0) << "the wallet's changes draw the counters";
  EXPECT_FALSE(menu->heldBack);
}

TEST_F(RewardsServiceTest, KindsWithoutACounterAndBadAmountsPayNothing) {
  GameManagerWallet::set_TC(std::numeric_limits<int32_t>::max() - 5);
  GameManagerWallet::set_TG(3);
  service.GiveRewards({Reward(RewardDataType::KCash, 50), Reward(RewardDataType::CoinMultiplier, 2),
                       Reward(RewardDataType::XPMultiplier, 2), Reward(RewardDataType::NoAds, 1),
                       Reward(RewardDataType::Gems, -4), Reward(RewardDataType::Coins, 100)},
                      true, engine::Vector3::zero(), false, 0);
  EXPECT_EQ(GameManagerWallet::TC(), std::numeric_limits<int32_t>::max()) << "a balance never wraps to negative";
  EXPECT_EQ(GameManagerWallet::TG(), 3);
  EXPECT_TRUE(festival->added.empty());
  for (const char* kind : {"KCash", "CoinMultiplier", "XPMultiplier", "NoAds"})
    EXPECT_TRUE(log().Contains(std::string("of kind ") + kind + " has no counter")) << kind;
  EXPECT_TRUE(log().Contains("has a negative value; not paid"));
  EXPECT_TRUE(log().Contains("a reward multiplier of 0"));
  EXPECT_TRUE(menu->heldBack);
  // Held from before the first payment: a coin drawn before its flight
  // landed gave the reward away.
  EXPECT_EQ(menu->heldAtChange, (std::vector<bool>{true}));
  EXPECT_EQ(menu->treasuryUpdates, 0);
}

// The shipped tables read and every group names rewards the table has.
TEST_F(RewardsServiceTest, ThePackagedTablesReadAndEveryGroupResolves) {
  service.LoadData();
  service.LoadGroupData();
  ASSERT_FALSE(service.rewardTable().empty());
  ASSERT_FALSE(service.groupTable().empty());
  for (const auto& [group, members] : service.groupTable()) {
    SCOPED_TRACE(group);
    EXPECT_FALSE(service.rewardTable().count(group)) << "a group id must not hide a reward id";
    EXPECT_EQ(service.GetRewardData(group).size(), members.size());
  }
  EXPECT_FALSE(log().Contains("[Rewards]"));
}

}  // namespace
