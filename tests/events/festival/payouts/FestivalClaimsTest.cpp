// Claiming the festival's rewards: a completed level's free list, its golden
// list for a pass holder (the pass bought through the store), the golden
// fridge after the event, the welcome rewards; every path saves its marks
// before it hands anything out, so a claim interrupted by a kill pays once;
// the popup queue's claims show the summed rewards on the reward view.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/events/Festival.h"
#include "events/festival/FestivalClaims.h"
#include "events/festival/FestivalViewsPort.h"
#include "events/festival/payouts/PayoutsFixture.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::festival {
namespace {

using contracts::RewardDataType;

RewardData Entry(RewardDataType type, int value, RewardSource source) {
  RewardData r;
  r.rewardType = type;
  r.value = value;
  r.rewardSource = source;
  return r;
}

// Every level: 100 coins free; 100 coins and 2 jukeboxes golden. The fridge:
// 50 gems and 3 No-Burns. The welcome: 1 No-Burn free, 1 jukebox golden.
RvfPhaseRewardData LevelTable() {
  RvfPhaseRewardData table = PackTable();
  table.phaseRewards.resize(kEventTotalPhases);
  for (RvfLevelReward& phase : table.phaseRewards) {
    phase.levelRewards.resize(kEventTotalLevel);
    for (RvfRewardData& level : phase.levelRewards) {
      level.blueReward = {Entry(RewardDataType::Coins, 100, RewardSource::blueReward)};
      level.goldenReward = {Entry(RewardDataType::Coins, 100, RewardSource::goldenReward),
                            Entry(RewardDataType::JukeBox, 2, RewardSource::goldenReward)};
    }
  }
  table.goldenFridgeRewards = {Entry(RewardDataType::Gems, 50, RewardSource::goldenReward),
                               Entry(RewardDataType::NoBurn, 3, RewardSource::goldenReward)};
  table.onBoardingRewards.blueReward = {Entry(RewardDataType::NoBurn, 1, RewardSource::blueReward)};
  table.onBoardingRewards.goldenReward = {Entry(RewardDataType::JukeBox, 1, RewardSource::goldenReward)};
  return table;
}

// The reward model as the game has it, writing down at each grant whether
// the marks of the claim were already saved.
struct MarksAtGrant : contracts::Rewards {
  std::vector<RvfGameData> savedAtGrant;
  rewards::RewardsService game;
  using contracts::Rewards::GiveRewards;
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool dontUpdateHud,
                                       engine::Vector3 from, bool track, int multiplier) override {
    savedAtGrant.push_back(FestivalProgress::GameData());
    return game.GiveRewards(rewards, dontUpdateHud, from, track, multiplier);
  }
};

// The festival's views as the serving object reaches them: the reward views
// opened, with what they were handed.
struct RewardViews : FestivalViewsPort {
  std::vector<std::vector<contracts::RewardData>> shown;
  int unclaimedShown = 0;
  std::vector<contracts::RewardData> unclaimed;
  void OpenRVFRewardScreen(const std::vector<contracts::RewardData>& rewards, std::function<void()>) override {
    shown.push_back(rewards);
  }
  void OpenRVFUnclaimedRewardScreen(const std::vector<contracts::RewardData>& rewards, std::function<void()>) override {
    ++unclaimedShown;
    unclaimed = rewards;
  }
  void DisplayUnclaimedRewardScreen() override { ADD_FAILURE() << "the unclaimed view opened without its rewards"; }
  void RewardsUpdated() override {}
  void DisplayRewardScreen() override { ADD_FAILURE() << "the reward view opened without a claim"; }
  void LoadRVFAutoPopPrefabsToScene() override {}
  void OpenMainScreen() override {}
  void OpenGoldenFridgeRewardScreen(std::function<void()>) override {}
  void OpenEventCompletedScreen(std::function<void()>) override {}
  void OpenEventEndScreenPopup(std::function<void()>) override {}
  void OpenEventOverScreen(int, std::function<void()>) override {}
  bool IsPauseMenuRVFPopUpActive() const override { return false; }
  bool OnBack() override { return false; }
  void OpenLevelExitScreenPopup(bool) override {}
  void OpenRestartLevelScreenPopup() override {}
  void OpenResultScreenPopup(int) override {}
  void OpenGoldenKeyPurchaseScreenPopup() override {}
};

class FestivalClaimsTest : public FestivalPayoutsTest {
 protected:
  FestivalClaimsTest() : FestivalPayoutsTest("festival-claims") {}
  void TearDown() override {
    FestivalViewsPort::Install({});
    FestivalPayoutsTest::TearDown();
  }
  void SetUp() override {
    FestivalPayoutsTest::SetUp();
    table = LevelTable();
    engine().SetService<contracts::Rewards>(model);
    FestivalViewsPort::Install([this] { return &views; });
    GameManagerWallet::set_TC(1000);
    GameManagerWallet::set_TG(10);
  }
  static void Complete(int phase, std::initializer_list<int> levels) {
    RvfGameData game = FestivalProgress::GameData();
    for (int level : levels) game.GetLevelData(phase, level)->isLevelCompleted = true;
    FestivalProgress::SetGameData(game);
  }
  static const RvfLevelData& Level(const RvfGameData& game, int phase, int level) {
    return *game.GetLevelData(phase, level);
  }
  void BuyThePass() { ASSERT_TRUE(store.Buy("battle_pass_purchase").granted); }

  std::shared_ptr<MarksAtGrant> model = std::make_shared<MarksAtGrant>();
  RewardViews views;
};

TEST_F(FestivalClaimsTest, ALevelPaysItsFreeListAndItsGoldenListOnlyOnceThePassIsBought) {
  Complete(0, {0, 1});
  const FestivalClaims::Claimed free =
      FestivalClaims::ClaimLevel(*table, 0, 0, FestivalPurchases::IsGoldenKeyPurchased());
  EXPECT_EQ(free.blue.size(), 1u);
  EXPECT_TRUE(free.golden.empty());
  EXPECT_EQ(GameManagerWallet::TC(), 1100);
  EXPECT_FALSE(Level(FestivalProgress::GameData(), 0, 0).isGoldenRewardCollected)
      << "the golden reward is kept for a later pass";

  BuyThePass();
  // Claim-all now pays the first level's golden list and both lists of the second.
  const FestivalClaims::Claimed all = FestivalClaims::ClaimAll(*table, FestivalPurchases::IsGoldenKeyPurchased());
  EXPECT_EQ(all.blue.size(), 1u);
  EXPECT_EQ(all.golden.size(), 4u);
  ASSERT_EQ(all.summed.size(), 2u) << "one entry per reward type";
  EXPECT_EQ(all.summed[0].rewardType, RewardDataType::Coins);
  EXPECT_EQ(all.summed[0].value, 300);
  EXPECT_EQ(all.summed[1].rewardType, RewardDataType::JukeBox);
  EXPECT_EQ(all.summed[1].value, 4);
  EXPECT_EQ(GameManagerWallet::TC(), 1400);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 4);

  // Nothing is due twice, whichever path asks.
  EXPECT_FALSE(FestivalClaims::AnythingDue(*table, true));
  EXPECT_TRUE(FestivalClaims::ClaimLevel(*table, 0, 1, true).empty());
  EXPECT_TRUE(FestivalClaims::ClaimAll(*table, true).empty());
  EXPECT_EQ(GameManagerWallet::TC(), 1400);
}

// A saved pass flag without the store's validated purchase pays no golden list.
TEST_F(FestivalClaimsTest, ASavedPassFlagAlonePaysNoGoldenList) {
  Complete(1, {0});
  RvfGameData game = FestivalProgress::GameData();
  game.isGoldenKeyPurchased = true;
  FestivalProgress::SetGameData(game);
  const FestivalClaims::Claimed claimed = FestivalClaims::ClaimAll(*table, FestivalPurchases::IsGoldenKeyPurchased());
  EXPECT_TRUE(claimed.golden.empty());
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 0);
  EXPECT_FALSE(Level(FestivalProgress::GameData(), 1, 0).isGoldenRewardCollected);
}

// The marks were written after the rewards went out on some paths: a run
// killed in between paid the claim again at its next start.
TEST_F(FestivalClaimsTest, EveryClaimPathSavesItsMarksBeforeItPaysSoARestartPaysNothingAgain) {
  BuyThePass();
  struct Path {
    const char* name;
    FestivalClaims::Claimed (*claim)(const RvfPhaseRewardData&);
    bool (*marked)(const RvfGameData&);
  } paths[] = {
      {"the reward popup's level",
       [](const RvfPhaseRewardData& t) { return FestivalClaims::ClaimFirstUnclaimedLevel(t, 0, true); },
       [](const RvfGameData& g) {
         return Level(g, 0, 0).isBlueRewardCollected && Level(g, 0, 0).isGoldenRewardCollected;
       }},
      {"a level card", [](const RvfPhaseRewardData& t) { return FestivalClaims::ClaimLevel(t, 2, 5, true); },
       [](const RvfGameData& g) {
         return Level(g, 2, 5).isBlueRewardCollected && Level(g, 2, 5).isGoldenRewardCollected;
       }},
      {"claim-all", [](const RvfPhaseRewardData& t) { return FestivalClaims::ClaimAll(t, true); },
       [](const RvfGameData& g) { return Level(g, 3, 14).isBlueRewardCollected; }},
      {"the golden fridge",
       [](const RvfPhaseRewardData& t) { return FestivalClaims::ClaimGoldenFridge(t, true, true); },
       [](const RvfGameData& g) { return g.isGoldenFridgeRewardCollected; }},
  };
  Complete(0, {0});
  Complete(2, {5});
  Complete(3, {14});
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    model->savedAtGrant.clear();
    const int32_t coins = GameManagerWallet::TC();
    const int32_t gems = GameManagerWallet::TG();
    ASSERT_FALSE(path.claim(*table).empty()) << "nothing was due";
    ASSERT_FALSE(model->savedAtGrant.empty()) << "nothing was granted";
    for (const RvfGameData& atGrant : model->savedAtGrant)
      EXPECT_TRUE(path.marked(atGrant)) << "paid before its marks were saved";

    // The next run on the same device claims nothing again.
    engine().SetService<contracts::Festival>(std::make_shared<FestivalService>());
    model->savedAtGrant.clear();
    const int32_t paidCoins = GameManagerWallet::TC();
    const int32_t paidGems = GameManagerWallet::TG();
    EXPECT_TRUE(paidCoins > coins || paidGems > gems);
    EXPECT_TRUE(path.claim(*table).empty());
    EXPECT_TRUE(model->savedAtGrant.empty());
    EXPECT_EQ(GameManagerWallet::TC(), paidCoins);
    EXPECT_EQ(GameManagerWallet::TG(), paidGems);
  }
}

// The free and the golden list of a claim report as two sources, with the
// running phase's completed levels as their milestone (1 at the least), the
// event's number and the pass's mark ("golden" for a holder: the reward
// model's own report cleared it); the jukeboxes as one booster report in
// the festival's fields.
TEST_F(FestivalClaimsTest, AClaimReportsItsFreeAndGoldenListsAsTheFestivalsTwoSources) {
  BuyThePass();
  eventAnalytics->sends.clear();
  eventAnalytics->Watch("milestoneNum", [] { return std::to_string(static_cast<int>(Global::milestoneNum)); });
  // The festival's booster report: its milestone type, the booster and the event.
  eventAnalytics->Watch("booster", [] {
    const contracts::EventAnalyticsSlots* s = contracts::Get<contracts::Festival>().AnalyticsReporter();
    return s ? s->CustomAttrib1 + " " + s->CustomAttrib2 + " " + s->CustomAttrib3 : std::string("<none>");
  });
  Complete(0, {0});
  ASSERT_FALSE(FestivalClaims::ClaimLevel(*table, 0, 0, true).empty());
  const auto sourced = eventAnalytics->Of(contracts::AnalyticsEventName::currency_sourced);
  ASSERT_EQ(sourced.size(), 2u);
  const std::string eventId = std::to_string(FestivalProgress::EventId());
  const struct { const char* source; } expected[] = {{"rvf_milestone_free"}, {"rvf_milestone_golden_key"}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(expected[i].source);
    EXPECT_EQ(sourced[i].fields.at("sourceType"), expected[i].source);
    EXPECT_EQ(sourced[i].fields.at("gcSourced"), "100");
    EXPECT_EQ(sourced[i].fields.at("milestoneNum"), "1");
    EXPECT_EQ(sourced[i].fields.at("pitchID"), eventId);
    EXPECT_EQ(sourced[i].fields.at("offerID"), "golden");
  }
  const auto boosters = eventAnalytics->Of(contracts::AnalyticsEventName::booster_sourced);
  ASSERT_EQ(boosters.size(), 1u);
  EXPECT_EQ(boosters[0].fields.at("booster"), "rvf_milestone_golden_key Jukebox " + eventId);

  // The fridge reports as the fridge, its milestone the levels of every phase.
  eventAnalytics->sends.clear();
  Complete(1, {0, 1});
  ASSERT_FALSE(FestivalClaims::ClaimGoldenFridge(*table, true, true).empty());
  const auto fridge = eventAnalytics->Of(contracts::AnalyticsEventName::currency_sourced);
  ASSERT_EQ(fridge.size(), 1u);
  EXPECT_EQ(fridge[0].fields.at("sourceType"), "rvf_golden_fridge");
  EXPECT_EQ(fridge[0].fields.at("pcSourced"), "50");
  EXPECT_EQ(fridge[0].fields.at("milestoneNum"), "3");
  EXPECT_EQ(fridge[0].fields.at("offerID"), contracts::Get<contracts::Festival>().PlayerTypeForAnalytics());
}

TEST_F(FestivalClaimsTest, TheGoldenFridgePaysAPassHolderOnceAfterTheEvent) {
  struct Case {
    const char* name;
    bool goldenKey;
    bool eventEnded;
    bool paid;
  } cases[] = {
      {"no pass", false, true, false},
      {"the event still running", true, false, false},
      {"a pass holder after the event", true, true, true},
      {"the second time", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t gems = GameManagerWallet::TG();
    const int noBurn = FestivalProgress::NoBurnRemainingUse();
    EXPECT_EQ(FestivalClaims::ClaimGoldenFridge(*table, c.goldenKey, c.eventEnded).empty(), !c.paid);
    EXPECT_EQ(GameManagerWallet::TG(), gems + (c.paid ? 50 : 0));
    EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), noBurn + (c.paid ? 3 : 0));
  }
}

// A fridge the table leaves empty was not marked collected, so its popup
// came back at every screen for a claim that paid nothing.
TEST_F(FestivalClaimsTest, AnEmptyGoldenFridgeIsMarkedCollectedSoItIsNotOfferedAgain) {
  BuyThePass();
  table->goldenFridgeRewards.clear();
  EXPECT_TRUE(FestivalClaims::ClaimGoldenFridge(*table, true, true).empty());
  EXPECT_TRUE(model->savedAtGrant.empty()) << "nothing to pay";
  EXPECT_TRUE(FestivalProgress::GameData().isGoldenFridgeRewardCollected);
}

TEST_F(FestivalClaimsTest, TheWelcomeRewardsAddTheGoldenOnesOnlyForAPassHolder) {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  const auto types = [&] {
    std::vector<RewardDataType> out;
    for (const contracts::RewardData& r :
         festival.GetOnboardingRewardData().value_or(std::vector<contracts::RewardData>{}))
      out.push_back(r.rewardType);
    return out;
  };
  EXPECT_EQ(types(), std::vector<RewardDataType>{RewardDataType::NoBurn});
  BuyThePass();
  EXPECT_EQ(types(), (std::vector<RewardDataType>{RewardDataType::NoBurn, RewardDataType::JukeBox}));
  table.reset();
  EXPECT_FALSE(festival.GetOnboardingRewardData()) << "rewards named without a table";

  // The tutorial's start reward through the festival.
  festival.GiveRewards(static_cast<int>(RewardDataType::NoBurn), 1, false);
  festival.GiveRewards(9, 5, false);
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 1);
}

TEST_F(FestivalClaimsTest, ThePopupQueuesClaimsShowTheSummedRewardsAndClearTheirSwitches) {
  BuyThePass();
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  PopUpManager::SetEnabledForUser(PopupItemList::RVFRewards, true);
  PopUpManager::SetEnabledForUser(PopupItemList::RVFUnclaimedRewards, true);

  // Nothing completed: the reward popup clears its switch and shows nothing;
  // the unclaimed popup leaves its switch.
  festival.DisplayRewardScreen();
  festival.DisplayUnclaimedRewardScreen();
  EXPECT_TRUE(views.shown.empty());
  EXPECT_EQ(views.unclaimedShown, 0);
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::RVFRewards));
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::RVFUnclaimedRewards));

  Complete(0, {0, 3});
  festival.DisplayRewardScreen();
  ASSERT_EQ(views.shown.size(), 1u);
  ASSERT_EQ(views.shown[0].size(), 2u);
  EXPECT_EQ(views.shown[0][0].value, 200) << "the free and golden coins summed";
  EXPECT_EQ(views.shown[0][1].value, 2);
  EXPECT_EQ(GameManagerWallet::TC(), 1200);

  festival.DisplayUnclaimedRewardScreen();
  EXPECT_EQ(views.unclaimedShown, 1);
  // Level 4's lists, summed: what the view shows is what the claim paid.
  ASSERT_EQ(views.unclaimed.size(), 2u);
  EXPECT_EQ(views.unclaimed[0].rewardType, RewardDataType::Coins);
  EXPECT_EQ(views.unclaimed[0].value, 200);
  EXPECT_EQ(views.unclaimed[1].rewardType, RewardDataType::JukeBox);
  EXPECT_EQ(views.unclaimed[1].value, 2);
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::RVFUnclaimedRewards));
  EXPECT_EQ(GameManagerWallet::TC(), 1400);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 4);
}

}  // namespace
}  // namespace events::festival
