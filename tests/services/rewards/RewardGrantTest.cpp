// The reward model's grants and deductions on the game's wallet, with the
// events' kit recording the boosters, the cloud copy, the HUD texts and the
// analytics sends: what each grant credits and answers, what it reports and
// with which record's tracking values, the experience point every grant adds,
// the HUD held back until released, and a price the wallet cannot cover left
// untaken. Boosters the festival cannot count yet are named in the log, and
// the store products that carry them are named here.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Rewards.h"
#include "contracts/events/Festival.h"
#include "core/storage/BasicUtilities.h"
#include "engine/json/JsonNode.h"
#include "events/kit/EventTestKit.h"
#include "services/rewards/RewardsService.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using contracts::AnalyticsEventName;
using contracts::RewardDataType;
using contracts::RewardsData;
using Sends = std::vector<offer_kit::AnalyticsRecorder::Send>;

RewardsData Reward(RewardDataType type, int value, std::string id = "r") {
  RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  r.rewardID = std::move(id);
  return r;
}

// The first record's tracking values, as an event writes them before it grants.
RewardsData Tracked(RewardsData r) {
  r.trackingValue = "tof_grand_reward";
  r.trackingValueMetric3 = 4;
  r.trackingValueAttri2 = "stage_4";
  r.trackingValueAttri3 = "pitch_7";
  return r;
}

class RewardGrantTest : public event_kit::EventKitTest {
 protected:
  RewardGrantTest() : EventKitTest("reward-grant") {}
  void SetUp() override {
    EventKitTest::SetUp();
    engine().SetService<contracts::Rewards>(model);
    eventAnalytics->Watch("milestoneNum", [] { return std::to_string(static_cast<int>(Global::milestoneNum)); });
    eventAnalytics->Watch("booster", [this] {
      const contracts::EventAnalyticsSlots* s = model->BoosterReport();
      return s ? std::to_string(s->CustomMetric1) + " " + s->CustomAttrib1 + " / " + s->CustomAttrib2 + " / " +
                     s->CustomAttrib3
               : std::string("<none>");
    });
  }
  void ResetStatics() override {
    EventKitTest::ResetStatics();
    Utilities::BasicUtilities::ResetForTests();
  }
  void Balances(int32_t coins, int32_t gems) {
    GameManagerWallet::set_TC(coins);
    GameManagerWallet::set_TG(gems);
    hud->UpdateTreasury();
  }
  Sends Of(AnalyticsEventName e) const { return eventAnalytics->Of(e); }

  contracts::Rewards& rewards() { return contracts::Get<contracts::Rewards>(); }
  std::shared_ptr<rewards::RewardsService> model = std::make_shared<rewards::RewardsService>();
};

TEST_F(RewardGrantTest, CoinsAtADoubleAreCreditedTwiceReportedOnceAndAnsweredAsCredited) {
  Balances(1000, 5);
  const contracts::RewardAmounts credited =
      rewards().GiveRewards({Tracked(Reward(RewardDataType::Coins, 100))}, false, {}, true, 2);
  EXPECT_EQ(GameManagerWallet::TC(), 1200);
  EXPECT_EQ(credited, (contracts::RewardAmounts{200, 0})) << "what a screen shows is what the wallet took";
  const Sends sourced = Of(AnalyticsEventName::currency_sourced);
  ASSERT_EQ(sourced.size(), 1u);
  EXPECT_EQ(sourced[0].fields.at("gcSourced"), "100") << "the report carries the amount before the multiplier";
  EXPECT_EQ(sourced[0].fields.at("pcSourced"), "0");
  EXPECT_EQ(hud->coins, "1200");
}

// A wallet at its bound credits less than the grant: the answer is the
// wallet's, not the grant's.
TEST_F(RewardGrantTest, AGrantPastTheWalletsBoundAnswersWhatWasCredited) {
  Balances(std::numeric_limits<int32_t>::max() - 50, 0);
  const contracts::RewardAmounts credited =
      rewards().GiveRewards({Reward(RewardDataType::Coins, 100), Reward(RewardDataType::Gems, 7)}, false, {}, false, 1);
  EXPECT_EQ(credited, (contracts::RewardAmounts{50, 7}));
  EXPECT_EQ(GameManagerWallet::TC(), std::numeric_limits<int32_t>::max());
}

TEST_F(RewardGrantTest, CoinsAndBoostersSendOneReportEachWithTheFirstRecordsTrackingValues) {
  Balances(0, 0);
  const contracts::RewardAmounts credited = rewards().GiveRewards(
      {Tracked(Reward(RewardDataType::Coins, 50)), Reward(RewardDataType::NoBurn, 3), Reward(RewardDataType::Gems, 0)},
      false, {}, true, 1);
  EXPECT_EQ(boosters->Count(contracts::BoosterType::NoBurn), 3);
  EXPECT_EQ(credited, (contracts::RewardAmounts{50, 0, 3, 0})) << "the boosters the festival counted";
  const Sends sourced = Of(AnalyticsEventName::currency_sourced);
  ASSERT_EQ(sourced.size(), 1u);
  const std::map<std::string, std::string> expected = {{"gcSourced", "50"},
                                                       {"pcSourced", "0"},
                                                       {"sourceType", "tof_grand_reward"},
                                                       {"sourceName", "stage_4"},
                                                       {"pitchID", "pitch_7"},
                                                       {"milestoneNum", "4"},
                                                       {"offerID", ""}};
  for (const auto& [field, value] : expected) EXPECT_EQ(sourced[0].fields.at(field), value) << field;
  const Sends booster = Of(AnalyticsEventName::booster_sourced);
  ASSERT_EQ(booster.size(), 1u);
  EXPECT_EQ(booster[0].kind, "amazon");
  EXPECT_EQ(booster[0].fields.at("booster"), "3 tof_grand_reward / No Burn / pitch_7");
}

// One record reports alone: a coin or gem record also at 0, a booster with
// no third attribute.
TEST_F(RewardGrantTest, OneRecordReportsItselfEvenAtZero) {
  Balances(10, 10);
  struct Case {
    RewardsData reward;
    int currencySends;
    std::string booster;
  };
  const Case cases[] = {
      {Tracked(Reward(RewardDataType::Gems, 0)), 1, "<none>"},
      {Tracked(Reward(RewardDataType::JukeBox, 2)), 0, "2 tof_grand_reward / Jukebox / "},
      {Tracked(Reward(RewardDataType::NoAds, 1)), 0, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reward.rewardType));
    eventAnalytics->sends.clear();
    rewards().GiveRewards(c.reward, false, {}, true, 1);
    const Sends sourced = Of(AnalyticsEventName::currency_sourced);
    ASSERT_EQ(static_cast<int>(sourced.size()), c.currencySends);
    if (!sourced.empty()) {
      EXPECT_EQ(sourced[0].fields.at("pcSourced"), "0");
      EXPECT_EQ(sourced[0].fields.at("sourceType"), "tof_grand_reward");
      EXPECT_EQ(sourced[0].fields.at("pitchID"), "") << "a single record carries no pitch";
    }
    const Sends booster = Of(AnalyticsEventName::booster_sourced);
    EXPECT_EQ(booster.empty() ? "<none>" : booster[0].fields.at("booster"), c.booster);
  }
  EXPECT_EQ(GameManagerWallet::TG(), 10);
}

// Every grant adds one experience point and refreshes the cloud copy, also a
// grant of nothing or of kinds no counter holds, which change no balance and
// report nothing.
TEST_F(RewardGrantTest, EveryGrantAddsOnePointAndKindsWithoutACounterChangeNoBalance) {
  Balances(40, 4);
  const int32_t before = PlayerExperience::PX();
  const std::vector<std::vector<RewardsData>> grants = {
      {},
      {Reward(RewardDataType::KCash, 30, "kcash")},
      {Reward(RewardDataType::CoinMultiplier, 2), Reward(RewardDataType::XPMultiplier, 2),
       Reward(RewardDataType::NoAds, 1)},
  };
  for (const auto& grant : grants) {
    EXPECT_EQ(rewards().GiveRewards(grant, false, {}, true, 1), (contracts::RewardAmounts{}));
  }
  EXPECT_EQ(PlayerExperience::PX(), before + 3);
  EXPECT_EQ(cloud->Count("SaveAllDataToCloud"), 3);
  EXPECT_EQ(GameManagerWallet::TC(), 40);
  EXPECT_EQ(GameManagerWallet::TG(), 4);
  EXPECT_TRUE(eventAnalytics->sends.empty());
  EXPECT_TRUE(log().Contains("reward kcash of kind KCash has no counter here; no balance changes"));
}

TEST_F(RewardGrantTest, AHeldHudKeepsItsTextsUntilReleased) {
  Balances(100, 10);
  rewards().GiveRewards({Reward(RewardDataType::Coins, 25), Reward(RewardDataType::Gems, 5)}, true, {}, false, 1);
  EXPECT_EQ(GameManagerWallet::TC(), 125);
  EXPECT_EQ(hud->coins, "100") << "the screen's own count-up shows the grant";
  EXPECT_EQ(hud->gems, "10");
  rewards().GiveRewards({Reward(RewardDataType::Coins, 5)}, true, {}, false, 1);
  EXPECT_EQ(hud->coins, "100");
  // The screen's animation ends: it lets go.
  contracts::Get<contracts::MainMenu>().set_dontUpdateHUD(false);
  EXPECT_EQ(hud->coins, "130");
  EXPECT_EQ(hud->gems, "15");
}

TEST_F(RewardGrantTest, APriceTheWalletCannotCoverIsNotTakenAndReportedAsNothingSpent) {
  Balances(300, 20);
  const contracts::RewardAmounts spent = rewards().DeductCurrencies(
      {Reward(RewardDataType::Coins, 500, "tower_coins"), Reward(RewardDataType::Gems, 10, "tower_ticket"),
       Reward(RewardDataType::NoBurn, 9), Reward(RewardDataType::Gems, -4, "refund")},
      "Tower Entry");
  EXPECT_EQ(spent, (contracts::RewardAmounts{0, 10}));
  EXPECT_EQ(GameManagerWallet::TC(), 300);
  EXPECT_EQ(GameManagerWallet::TG(), 10);
  EXPECT_TRUE(log().Contains("Not enough Coins to deduct 500"));
  EXPECT_TRUE(log().Contains("price refund is below 0; nothing is taken")) << "a negative price never pays out";
  const Sends sunk = Of(AnalyticsEventName::currency_sunk);
  ASSERT_EQ(sunk.size(), 1u);
  EXPECT_EQ(sunk[0].fields.at("gcSunk"), "0");
  EXPECT_EQ(sunk[0].fields.at("pcSunk"), "10");
  EXPECT_EQ(sunk[0].fields.at("sinkType"), "Tower Entry");
  EXPECT_EQ(sunk[0].fields.at("upgradeName"), "tower_ticket") << "the report names the price it took, and only that";
  EXPECT_EQ(sunk[0].fields.at("itemLevel"), "0");
  EXPECT_EQ(hud->gems, "10");

  // A deduction that takes nothing names no item of its own.
  rewards().DeductCurrencies({Reward(RewardDataType::Gems, 50, "tower_ticket")}, "Tower Entry");
  ASSERT_EQ(Of(AnalyticsEventName::currency_sunk).size(), 2u);
  EXPECT_EQ(Of(AnalyticsEventName::currency_sunk)[1].fields.at("upgradeName"), "<none>");
}

// Each price is held against the balance alone, not the sum of its kind.
TEST_F(RewardGrantTest, LowCurrencyIsOnePriceAboveItsBalance) {
  Balances(100, 5);
  struct Case {
    std::vector<RewardsData> prices;
    bool low;
  };
  const Case cases[] = {
      {{}, false},
      {{Reward(RewardDataType::Coins, 60), Reward(RewardDataType::Coins, 60)}, false},
      {{Reward(RewardDataType::Coins, 100), Reward(RewardDataType::Gems, 5)}, false},
      {{Reward(RewardDataType::Coins, 101)}, true},
      {{Reward(RewardDataType::Coins, 1), Reward(RewardDataType::Gems, 6)}, true},
      {{Reward(RewardDataType::KCash, 1000), Reward(RewardDataType::NoBurn, 1000)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prices.size());
    EXPECT_EQ(rewards().HasLowCurrency(c.prices), c.low);
  }
}

// Until the festival counts boosters, a booster reward is not paid, and says
// so (and reports no booster sourced): the two booster packs of the store are
// the products affected.
TEST_F(RewardGrantTest, WithoutTheFestivalBoosterRewardsAreNamedAsNotPaid) {
  engine().RemoveService<contracts::Festival>();
  model->LoadData();
  model->LoadGroupData();
  engine::JsonNode config;
  ASSERT_TRUE(engine::JsonNode::TryParse(Utilities::BasicUtilities::ReadTextFile("IAP/NewIAPConfig", true), config));
  std::set<std::string> affected;
  std::vector<const engine::JsonNode*> packs;
  for (const char* list : {"miniStoreData", "iapStoreData", "comboPackData"})
    if (const engine::JsonNode* rows = config.Find(list); rows && rows->IsArray())
      for (const engine::JsonNode& row : rows->items()) packs.push_back(&row);
  ASSERT_FALSE(packs.empty());
  for (const engine::JsonNode* packRow : packs) {
    const engine::JsonNode& pack = *packRow;
    const engine::JsonNode* sku = pack.Find("skuId");
    const engine::JsonNode* id = pack.Find("rewardId");
    if (!sku || !id) continue;
    const std::vector<RewardsData> list = model->GetRewardData(id->Value());
    bool boosters = false;
    for (const RewardsData& r : list)
      boosters = boosters || r.rewardType == RewardDataType::NoBurn || r.rewardType == RewardDataType::JukeBox;
    if (!boosters) continue;
    affected.insert(sku->Value());
    log().Clear();
    rewards().GiveRewards(list, false, {}, false, 1);
    EXPECT_TRUE(log().Contains("not paid: the festival's counters are not built")) << sku->Value();
  }
  EXPECT_EQ(affected,
            (std::set<std::string>{"com.corvane.tarvello.combo_pack_5", "com.corvane.tarvello.combo_pack_6"}));
  EXPECT_TRUE(boosters->added.empty());

  // Boosters not paid used to be reported as sourced all the same; the coins
  // beside them still are.
  eventAnalytics->sends.clear();
  rewards().GiveRewards({Tracked(Reward(RewardDataType::Coins, 50)), Reward(RewardDataType::NoBurn, 3)}, false, {},
                        true, 1);
  const contracts::RewardAmounts credited =
      rewards().GiveRewards(Tracked(Reward(RewardDataType::JukeBox, 2)), false, {}, true, 1);
  EXPECT_EQ(credited, contracts::RewardAmounts{}) << "a screen must not show boosters nobody got";
  EXPECT_TRUE(Of(AnalyticsEventName::booster_sourced).empty());
  EXPECT_EQ(Of(AnalyticsEventName::currency_sourced).size(), 1u);
}

}  // namespace
