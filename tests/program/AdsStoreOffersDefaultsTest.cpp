// The ads, the store and the offers before they are built: what the program's
// stand-ins answer for the reads callers branch on. Each answer is the one the
// game gives while the feature is missing, so a wrong default would, say, show
// a holiday offer that does not run, count a purchase that never happened or
// wait for an ad that cannot come.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "engine/core/Engine.h"
#include "program/Features.h"
#include "services/ads/manager/AdManager.h"
#include "state/snapshot/PBGameData.h"

namespace {

using contracts::AdPlacement;

// Checks the values callers get from the ads, store and offers contracts when the program is set
// up by its registration list alone. The fixture registers the features on its own engine, and the
// test bodies then fetch the contracts and query them without loading a scene or stepping a frame.
// The plain reads sit in a table of labelled predicates that one loop runs, while the converter
// timer, being a routine, has its own case. The last test needs no engine: it compares the
// placement enum with a written-out table of numbers and names.
class AdsStoreOffersDefaultsTest : public ::testing::Test {
 protected:
  // Registration has to come before a test body calls contracts::Get. engine_ is already built
  // here although it is declared below, because members are constructed before the constructor
  // body runs.
  AdsStoreOffersDefaultsTest() { program::RegisterFeatures(engine_); }
  engine::Engine engine_;
};

// One row of the table: a label for the failure message and a predicate that is true when the
// answer fits a missing feature.
struct Read {
  const char* what;
  // Runs when the loop calls it, not when the table is built. The lambdas capture the contract
  // references of the test body, so a row must not outlive that body.
  std::function<bool()> answersAsMissing;
};

TEST_F(AdsStoreOffersDefaultsTest, TheStandInsAnswerAsTheMissingFeatures) {
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  contracts::Store& store = contracts::Get<contracts::Store>();
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  const std::vector<Read> reads = {
      // Ads.
      {"no interstitial is ready", [&] { return !ads.IsInterstitialAdReady("LevelSelection"); }},
      {"no ad manager in the scene", [&] { return !ads.HasAdManager(); }},
      {"no ad was shown on the result", [&] { return !ads.isAdShownOnResultScreen(); }},
      {"no exterior item waits for an ad", [&] { return ads.itemSelectedForExterior() == -1; }},
      {"no rewarded ad or offer wall in flight", [&] { return !ads.IsAdOrOfferWallInFlight(); }},
      {"no capped-video button", [&] { return ads.adEnabledButtton() == nullptr; }},
      {"customised interstitials are off, and a player who spent nothing may be shown one",
       [&] { return !ads.IsCustomizedInterstitialEnabled() && ads.ShallDisplayInterstitial(); }},
      {"the earnings booster pays its share of the level's coins",
       [&] {
         // The percentage is read from the ad manager's statics, so retuning it does not break
         // this row. At 25 percent, for example, 40 coins would give 40 * 25 / 100 = 10.
         return ads.GetRewardAmountForLevelEarningBooster(40) ==
                40 * ads::manager::Statics().rewardPercentForLevelEarningBooster / 100;
       }},
      {"no ad has been watched", [&] { return ads.TotalAdsViewedCount() == 0; }},
      // Store.
      {"no purchased pack waits for its flight", [&] { return !store.isInApp(); }},
      {"the player has not paid", [&] { return store.typeOfPayer() == contracts::TypeOfPayer::NonPayer; }},
      {"no mini store in the scene, none enabled",
       [&] { return !store.MiniStoreExists() && !store.IsMiniStoreShown() && !store.IsMiniStoreEnabled(); }},
      {"no server store handler", [&] { return !store.HandlerExists(); }},
      {"no store layout to rearrange", [&] { return !store.hasIAPMenuUIElements(); }},
      {"no web shop request started", [&] { return !store.IsGetPurchaseDataApiInitiated(); }},
      {"no coin target on the HUD", [&] { return !store.coinTargetPos().has_value(); }},
      {"an empty purchase history",
       [&] {
         // The two histories differ: the purchaser's must exist and be empty, the other must be
         // null. Testing the pointer first turns a null history into a failed row instead of a
         // crash.
         const IapData* history = store.PurchaserIapData();
         return history && history->purchaseDataList.empty() && store.SwrveIapData() == nullptr;
       }},
      {"no offers stacked in the store", [&] { return store.offerStackList().empty(); }},
      {"no social reward", [&] { return !store.isFBPageLiked() && !store.isTwitterFollowed(); }},
      {"no web shop popup to queue", [&] { return store.GetXsollaPopUpForAutoPopup().empty(); }},
      // Offers.
      {"the piggy bank shows no popup",
       [&] { return !offers.IsPiggyBankPopUpShown() && !offers.IsPiggyBankInfoPopUpShown(); }},
      {"no limited-time deal",
       [&] { return !offers.LTDHasFirebaseData() && !offers.IsLTDOfferActive() && !offers.IsLTDPopupShown(); }},
      {"no holiday offer runs",
       [&] {
         // For the two day getters -1 means no offer day, so 0 would fail this row.
         return !offers.IsTriggerConditionReachedForThanksGivingEvent() &&
                !offers.IsTriggerConditionReachedForCyberMondayEvent() && offers.GetChristmasOfferDay() == -1 &&
                offers.GetChineseNewYearOfferDay() == -1;
       }},
      {"no starter pack eligible at game start",
       [&] { return !offers.HasEligibleOffersForGameStart() && offers.GetPopUpsForAutoPopup().empty(); }},
      {"no level counted or lost twice",
       [&] { return offers.TotalLevelsPlayed() == 0 && !offers.IsLevelLostTwoTimes(); }},
      {"the party bus has no cool-down",
       [&] {
         return !offers.IsCoolDownPeriodOn() && !offers.isConverterTimerRunning() &&
                offers.cityMapTimerObj() == nullptr;
       }},
      {"the cross-promotion is not downloaded", [&] { return !offers.PromotionIsDownloaded(); }},
      {"no no-ads popup to queue", [&] { return offers.noAdsAutoPopupObj() == nullptr; }},
      {"the kept starter-pack texts are unset",
       [&] { return offers.savedValues().PersistentStarterPackStartTime == "-1"; }},
  };
  // EXPECT lets the remaining rows run after a failure. A row that joins several reads with &&
  // reports its label only, not which read differed.
  for (const Read& r : reads) EXPECT_TRUE(r.answersAsMissing()) << r.what;
}

// A single Resume must finish the routine; one that still waited for a later frame would leave
// done() false. valid() is asserted first so that an empty routine is never resumed.
TEST_F(AdsStoreOffersDefaultsTest, TheConverterTimerOfAMissingConverterEndsAtOnce) {
  engine::Routine timer = contracts::Get<contracts::Offers>().RunConverterTimer();
  ASSERT_TRUE(timer.valid());
  timer.Resume();
  EXPECT_TRUE(timer.done());
}

// The placements' numbers and texts travel to the ads module and to
// analytics, so both must stay as the game has them.
TEST(AdPlacementTest, NumbersAndTextsAreTheGames) {
  // The numbers are literals so that reordering shows up: a placement inserted after Capped_TV
  // would move Default to 5 while its row still says 4. A new placement needs a row of its own,
  // since the loop visits only what is listed.
  struct Case {
    AdPlacement placement;
    int number;
    std::string_view text;
  } cases[] = {
      {AdPlacement::Level_Earning_Booster, 0, "Level_Earning_Booster"},
      {AdPlacement::Free_Coins, 1, "Free_Coins"},
      {AdPlacement::Exterior_Upgrade_Speedup, 2, "Exterior_Upgrade_Speedup"},
      {AdPlacement::Capped_TV, 3, "Capped_TV"},
      {AdPlacement::Default, 4, "Default"},
      {AdPlacement::Party_Bus, 5, "Party_Bus"},
      {AdPlacement::Free_Spin, 6, "Free_Spin"},
      {AdPlacement::PNP_videoAds, 7, "PNP_videoAds"},
      {AdPlacement::Interior_Upgrade_Speedup, 8, "Interior_Upgrade_Speedup"},
      {AdPlacement::Rvf_Energy_Regain, 9, "Rvf_Energy_Regain"},
      {AdPlacement::Streak_Event_Restore, 10, "Streak_Event_Restore"},
      {AdPlacement::Daily_Reward, 11, "Daily_Reward"},
      {AdPlacement::LevelSelection, 12, "LevelSelection"},
      {AdPlacement::Rolling_Offers, 13, "Rolling_Offers"},
      {AdPlacement::Kinoa, 14, "Kinoa"},
      {AdPlacement::Vored, 15, "Vored"},
      {AdPlacement::LTD_OTD_Rewards, 16, "LTD_OTD_Rewards"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.placement), c.number) << c.text;
    // text is a string_view, so this compares characters and not pointers.
    EXPECT_EQ(contracts::AdPlacementName(c.placement), c.text);
  }
}

}  // namespace
