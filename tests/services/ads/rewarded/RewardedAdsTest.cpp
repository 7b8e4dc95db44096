// The rewarded placements: each placement's granted ad pays its own reward
// once, against the back end's record of that showing; a late reward event
// pays the ad that earned it, never the one in flight; a hide without its
// reward event, a refused claim, no fill or an offline tap pay nothing and
// leave no button blocked; a double tap asks for one ad.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/events/SlotMachine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "services/ads/cappedtv/CappedTv.h"
#include "services/ads/interstitials/FreeSpin.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "services/ads/system/AdsSystem.h"
#include "state/experience/ProgressionFakes.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace rewarded_test {
namespace {

namespace rw = ads::rewarded;
using ads::system::AdBaseInfo;
using contracts::AdPlacement;
using contracts::AnalyticsEventName;

// The ads module's front as the flow sees it: a ready flag per placement, the
// shows and loads it was asked for; the test raises its events.
class FakeFront final : public ads::system::AdsSystemManager {
 public:
  std::set<std::string> ready;
  std::vector<std::string> shows;
  std::vector<std::string> loads;

  void SetConsent(bool) override {}
  void SetAge(std::int32_t) override {}
  void SetUserId(const std::string&) override {}
  void OpenDebugWindow() override {}
  void SetVerboseLogging(bool) override {}
  void Initialize() override {}
  bool LoadInterstitialAd(const std::string&) override { return false; }
  bool LoadRewardedAd(const std::string& placement) override {
    // Kept in order and by name, so tests can check the reload that follows a closed ad.
    loads.push_back(placement);
    return true;
  }
  bool ShowInterstitialAd(const std::string&) override { return false; }
  // Accepts the show but raises nothing, so the flow stays in flight until the test raises a
  // shown, closed or display failure event.
  bool ShowRewardedAd(const std::string& placement) override {
    shows.push_back(placement);
    return true;
  }
  bool IsInterstitialAdReady(const std::string&) override { return false; }
  bool IsRewardedAdReady(const std::string& placement) override { return ready.count(placement) > 0; }
  ads::system::AdRevenueStructure GetRewardAmount(const std::string&) override { return {}; }
  void SetupNetwork(const std::string&) override {}
  std::string CurrentNetworkName() const override { return "AppLovin"; }
};

// The back end's record of the network's reward callbacks: a claim is
// granted once for a recorded showing, with the amount of the back end's
// placement table (the game's own amounts unless a test changes them);
// answers come when the test lets them.
struct FakeBackend {
  // Impressions the network has reported. An id has to be in here before its claim is made,
  // because Claim decides at once.
  std::set<std::string> recorded;
  std::set<std::string> claimed;
  std::vector<std::pair<std::string, std::string>> claims;  // (impression, placement)
  std::deque<std::function<void()>> answers;
  std::map<std::string, double> amounts;

  void Claim(const std::string& impressionId, const std::string& placement, ads::claims::ClaimDone onDone) {
    claims.emplace_back(impressionId, placement);
    ads::claims::ClaimAnswer answer;
    // The record is checked first, so a refused unknown id is not marked as claimed. insert
    // reports false for an id that is already there, which refuses the second claim of the same
    // showing.
    answer.granted = recorded.count(impressionId) > 0 && claimed.insert(impressionId).second;
    // A grant for a placement without an entry keeps the answer's default amount, which is how the
    // tests play a table that names none.
    if (auto it = amounts.find(placement); answer.granted && it != amounts.end()) answer.rewardAmount = it->second;
    // The decision is fixed now and only its delivery waits. Recording the impression later does
    // not change a queued answer.
    answers.push_back([onDone = std::move(onDone), answer] { onDone(answer); });
  }
  void AnswerAll() {
    while (!answers.empty()) {
      // Taken out of the queue before it is called, since an answer may lead to another claim that
      // adds to the same queue. The loop then delivers that one too.
      std::function<void()> answer = std::move(answers.front());
      answers.pop_front();
      answer();
    }
  }
};

struct RecordingAnalytics : contracts::Analytics {
  std::vector<AnalyticsEventName> events;
  std::vector<double> rewardedMetrics;  // CustomMatric1 of each "ad_rewarded"
  void SendAnalyticsEvent(AnalyticsEventName name) override {
    events.push_back(name);
    // The metric is a global that a later event may overwrite, so it is read at the moment the
    // event is sent.
    if (name == AnalyticsEventName::ad_rewarded) rewardedMetrics.push_back(Global::CustomMatric1);
  }
  void SendCurrencySourced(const contracts::CurrencySourcedReport&) override {
    // Sourced currency goes into the same list as the plain events, so a test can check where it
    // falls among them.
    events.push_back(AnalyticsEventName::currency_sourced);
  }
  void SendFirebaseEvent(AnalyticsEventName name, int, int) override { events.push_back(name); }
  int Count(AnalyticsEventName name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
};

struct RecordingAds : contracts::Ads {
  // A running count that the module reads and writes back, so a test that shows several ads
  // compares differences.
  int viewed = 0;
  std::vector<AdPlacement> statusChecks;
  void CheckAdStatus(AdPlacement placement) override { statusChecks.push_back(placement); }
  int TotalAdsViewedCount() override { return viewed; }
  void set_TotalAdsViewedCount(int count) override { viewed = count; }
};

struct CountingSlotMachine : contracts::SlotMachine {
  int rolls = 0;
  // Lets the seed test compare the draws themselves, which the number of rolls would not show.
  std::vector<float> combos;  // each roll's combo draw, in order
  void DoRoll() override { ++rolls; }
  void SetComboType(float range) override { combos.push_back(range); }
};

class RewardedAdsTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    rw::ResetForTests();
    ads::manager::ResetForTests();
    // The flow turns taps away while offline, so the tests start with a connection.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    analytics = std::make_shared<RecordingAnalytics>();
    engine().SetService<contracts::Analytics>(analytics);
    ads = std::make_shared<RecordingAds>();
    engine().SetService<contracts::Ads>(ads);
    slotMachine = std::make_shared<CountingSlotMachine>();
    engine().SetService<contracts::SlotMachine>(slotMachine);
    // The rewarded flow and the ad manager get the same front, so loads and shows from either land
    // in one place and a raised event reaches both.
    rw::UseFrontForTests(&front);
    ads::manager::UseFrontForTests(&front);
    // Created after the services and the front are in place, so the manager finds them. The step
    // gives the component a frame to start.
    scene = engine::GameObject::Create("AdManager")->AddComponent<ads::manager::AdManager>();
    Step();
    // Claims go to the fake back end instead of over the network, and they are answered only when
    // a test calls AnswerAll.
    rw::SetClaimForTests([this](const std::string& id, const std::string& placement, ads::claims::ClaimDone done) {
      backend.Claim(id, placement, std::move(done));
    });
    // Copies the game's own amounts after the resets, so the two sides agree unless a test changes
    // one of them.
    backend.amounts = {{"Free_Coins", rw::rewardCoinAmountForFreeCoin()},
                       {"Level_Earning_Booster", rw::rewardPercentForLevelEarningBooster()},
                       {"Exterior_Upgrade_Speedup", rw::reducePercentForExteriorUpgradeSpeedup()},
                       {"Capped_TV", ads::cappedtv::RewardAmountForCapTV()}};
    // Many tests compare with these balances directly: 100 coins and 10 gems mean that nothing was
    // paid.
    GameManagerWallet::set_TC(100);
    GameManagerWallet::set_TG(10);
    // The callback writes into this fixture, which is why TearDown unsubscribes it before anything
    // else.
    logToken = engine::Log::Subscribe([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Warning) warnings.push_back(m.text);
    });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logToken);
    rw::ResetForTests();
    ads::manager::ResetForTests();
    engine::Application::ResetForTests();
    StateTest::TearDown();
  }

  static std::string Name(AdPlacement placement) { return std::string(contracts::AdPlacementName(placement)); }
  // The impression id ties a reward event to one showing and is what the claim carries. The
  // placement goes in by name, as the network would send it.
  static AdBaseInfo Ad(AdPlacement placement, const std::string& impressionId) {
    return AdBaseInfo{"AppLovin", "rv-unit-1", "AppLovin", Name(placement), "REWARDED", impressionId};
  }

  // Starts the placement's flow and lets its wait pass; true when the front
  // was asked for the ad.
  bool Tap(AdPlacement placement, std::function<void(bool)> onClosed = nullptr) {
    // Counting before and after keeps shows from earlier taps out of the answer.
    const std::size_t before = front.shows.size();
    rw::ShowRewardedAd(placement, std::move(onClosed));
    // Forty frames outlast the short wait between the tap and the request to the front. A tap that
    // is turned away simply lets them pass.
    Step(40);
    return front.shows.size() > before;
  }
  // The network plays the ad: displayed, its reward (recorded at the back
  // end) and hidden; then the back end answers the claim.
  void Complete(AdPlacement placement, const std::string& impressionId) {
    const AdBaseInfo ad = Ad(placement, impressionId);
    // Has to come before the reward event: the claim is decided when it is made, and an id
    // recorded afterwards would be refused.
    backend.recorded.insert(impressionId);
    front.RewardAdShownEvent.Raise(ad);
    // The reward comes before the close. Closed first, the ad counts as unrewarded and the caller
    // hears false at once.
    front.RewardAdRewardGivenEvent.Raise(ad, std::string("coins"), std::int64_t{1});
    front.RewardAdClosedEvent.Raise(ad);
    backend.AnswerAll();
    Step(3);
  }
  // The ad is shown and closed with no reward event, and the impression is not recorded either, so
  // no claim can be granted for it.
  void Skip(AdPlacement placement, const std::string& impressionId) {
    const AdBaseInfo ad = Ad(placement, impressionId);
    front.RewardAdShownEvent.Raise(ad);
    front.RewardAdClosedEvent.Raise(ad);
    backend.AnswerAll();
    Step(3);
  }

  FakeFront front;
  FakeBackend backend;
  engine::Ref<ads::manager::AdManager> scene;  // the scene's ad manager
  std::shared_ptr<RecordingAnalytics> analytics;
  std::shared_ptr<RecordingAds> ads;
  std::shared_ptr<CountingSlotMachine> slotMachine;
  std::vector<std::string> warnings;
  int logToken = 0;
};

// --- The reward of each placement ---------------------------------------------------------------

TEST_F(RewardedAdsTest, EachPlacementPaysItsOwnRewardOnceGranted) {
  struct Case {
    AdPlacement placement;
    int coins;  // added to the wallet
    int gems;
    bool hooked;  // the placement's feature pays through its hook
  };
  // The doubling is whole-number arithmetic: at 30 percent, 137 coins give 4110 / 100 = 41. The
  // free spin pays with a roll and the exterior speed-up with a shorter timer, so both leave the
  // wallet alone.
  const Case cases[] = {
      {AdPlacement::Free_Coins, rw::rewardCoinAmountForFreeCoin(), 0, false},
      {AdPlacement::Capped_TV, 0, ads::cappedtv::RewardAmountForCapTV(), false},
      {AdPlacement::Level_Earning_Booster, 137 * rw::rewardPercentForLevelEarningBooster() / 100, 0, false},
      {AdPlacement::Free_Spin, 0, 0, false},
      {AdPlacement::Exterior_Upgrade_Speedup, 0, 0, false},
      {AdPlacement::Interior_Upgrade_Speedup, 0, 0, true},
      {AdPlacement::Rvf_Energy_Regain, 0, 0, true},
      {AdPlacement::Streak_Event_Restore, 0, 0, true},
      {AdPlacement::Daily_Reward, 0, 0, true},
      {AdPlacement::Rolling_Offers, 0, 0, true},
      {AdPlacement::Kinoa, 0, 0, true},
      {AdPlacement::Vored, 0, 0, true},
      {AdPlacement::Party_Bus, 0, 0, true},
  };
  int n = 0;
  // The cases share one scene and one wallet, so the checks compare differences and each pass uses
  // its own impression id; a repeated id would be refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.placement));
    front.ready.insert(Name(c.placement));
    int hookCalls = 0;
    // Set for the placements that pay by themselves too, so a count of 0 shows that their grant
    // does not also run a hook.
    rw::SetRewardHook(c.placement, [&hookCalls] { ++hookCalls; });
    // Gives every pass a level with 137 coins. The doubling needs this before its tap.
    rw::GetRewardAmountForLevelEarningBooster(137);
    const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG(), viewed = ads->viewed;
    const int rolls = slotMachine->rolls;
    std::vector<bool> answers;
    ASSERT_TRUE(Tap(c.placement, [&answers](bool granted) { answers.push_back(granted); }));
    EXPECT_EQ(front.shows.back(), Name(c.placement));
    Complete(c.placement, "imp-" + std::to_string(++n));

    EXPECT_EQ(GameManagerWallet::TC() - coins, c.coins);
    EXPECT_EQ(GameManagerWallet::TG() - gems, c.gems);
    EXPECT_EQ(hookCalls, c.hooked ? 1 : 0);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the caller hears of the grant once";
    EXPECT_EQ(ads->viewed - viewed, 1);
    EXPECT_EQ(slotMachine->rolls - rolls, c.placement == AdPlacement::Free_Spin ? 1 : 0);
    // The claim names the impression and placement of the ad that was raised.
    EXPECT_EQ(backend.claims.back(), std::make_pair("imp-" + std::to_string(n), Name(c.placement)));
    EXPECT_EQ(front.loads.back(), Name(c.placement)) << "a new ad is loaded after the close";
    // The tap guard has been released, which the next tap on the capped TV depends on.
    EXPECT_FALSE(scene->isAdForCappedTVClicked);
    // The hook refers to this pass's local counter and must be gone before the pass ends.
    rw::SetRewardHook(c.placement, nullptr);
  }
}

// The free spin's combo is the engine's seeded draw: the same seed spins the
// same combo, so a seeded run repeats.
// Screens whose watch button follows an ad's readiness hear of each rewarded
// ad the module loads, through the front in use.
TEST_F(RewardedAdsTest, EachRewardedAdTheModuleLoadsIsAnnouncedAsReady) {
  int heard = 0;
  // Kept as a named object because Remove needs the same delegate that was added.
  engine::Delegate<> listener([&heard] { ++heard; });
  rw::RewardedAdReady().Add(listener);
  front.RewardAdLoadedEvent.Raise(Ad(AdPlacement::Streak_Event_Restore, "imp-1"));
  front.RewardAdLoadedEvent.Raise(Ad(AdPlacement::Vored, "imp-2"));
  EXPECT_EQ(heard, 2);
  // Raised on the same front, so this checks that the two kinds of loaded event are kept apart.
  front.InterstitialAdLoadedEvent.Raise(Ad(AdPlacement::Default, "imp-3"));
  EXPECT_EQ(heard, 2) << "an interstitial was announced as a rewarded ad";
  rw::RewardedAdReady().Remove(listener);
}

// A screen that offers an ad asks for one on its placement: the front in use
// is asked by the placement's name.
TEST_F(RewardedAdsTest, AnAdAskedForIsLoadedOnItsPlacementByName) {
  // Drops whatever the set-up may have loaded, leaving just the two requests below.
  front.loads.clear();
  rw::LoadRewardedAd(AdPlacement::Vored);
  rw::LoadRewardedAd(AdPlacement::Streak_Event_Restore);
  EXPECT_EQ(front.loads, (std::vector<std::string>{"Vored", "Streak_Event_Restore"}));
}

TEST_F(RewardedAdsTest, TheFreeSpinsComboRepeatsFromTheSameSeed) {
  front.ready.insert(Name(AdPlacement::Free_Spin));
  auto spinFromSeed = [this](int seed, const std::string& impression) {
    // A running wait would turn the next tap away, so it is cleared before every spin.
    ads::interstitials::set_isTimerStartedForCruseRoyalFreeSpin(false);
    // Seeded right before the tap, so both runs from seed 11 start from the same state of the
    // generator.
    engine::Random::InitState(seed);
    EXPECT_TRUE(Tap(AdPlacement::Free_Spin));
    Complete(AdPlacement::Free_Spin, impression);
    // -1 lies outside the 0 to 100 range of a draw, so a spin that set no combo cannot pass for a
    // real one.
    return slotMachine->combos.empty() ? -1.0f : slotMachine->combos.back();
  };
  // Each spin has its own impression id, because the back end grants a showing once.
  const float first = spinFromSeed(11, "imp-a");
  const float again = spinFromSeed(11, "imp-b");
  const float other = spinFromSeed(12, "imp-c");
  ASSERT_EQ(slotMachine->combos.size(), 3u);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  for (float combo : slotMachine->combos) {
    EXPECT_GE(combo, 0.0f);
    EXPECT_LE(combo, 100.0f);
  }
  // The generator is shared by the whole process, and the seed should not carry over into other
  // tests.
  engine::Random::ResetForTests();
}

TEST_F(RewardedAdsTest, TheAmountsOfTheFreeCoinsAndTheDoubling) {
  ads::manager::Statics().rewardPercentForLevelEarningBooster = 30;
  // 137 * 30 / 100 = 41.1, cut to 41. For -5 the plain sum would give -1, but a level that earned
  // less than nothing yields 0.
  EXPECT_EQ(rw::GetRewardAmountForLevelEarningBooster(137), 41);
  EXPECT_EQ(rw::GetRewardAmountForLevelEarningBooster(-5), 0);
  EXPECT_GT(rw::rewardCoinAmountForFreeCoin(), 0);
  ads::manager::Statics().rewardCoinAmountForFreeCoin = 0;  // no usable "Free_Coins" amount
  EXPECT_EQ(rw::rewardCoinAmountForFreeCoin(), 20) << "the authored amount, never 0";
  front.ready.insert(Name(AdPlacement::Free_Coins));
  ASSERT_TRUE(Tap(AdPlacement::Free_Coins));
  Complete(AdPlacement::Free_Coins, "imp-1");
  // The payment comes from the table SetUp filled, so 100 + 20 = 120 also shows that the usual
  // amount is the authored one.
  EXPECT_EQ(GameManagerWallet::TC(), 120);
}

// The placements whose reward is an amount pay the back end's amount, not
// the game's own: the free coins' coins, the doubling's percent of the
// level's coins, the exterior speed-up's percent, the capped TV's gems. A
// grant whose answer names no amount for them pays nothing, and the caller
// hears that nothing was paid.
TEST_F(RewardedAdsTest, AnAmountPlacementPaysTheBackEndsAmountNotTheGames) {
  // The game's amounts differ from the back end's 35, 80 and 70, so a payment from the wrong side
  // shows in the numbers.
  ads::manager::Statics().rewardCoinAmountForFreeCoin = 20;
  ads::manager::Statics().rewardPercentForLevelEarningBooster = 50;
  ads::manager::Statics().reducePercentForExteriorUpgradeSpeedup = 50;
  backend.amounts = {
      {"Free_Coins", 35}, {"Level_Earning_Booster", 80}, {"Exterior_Upgrade_Speedup", 70}, {"Capped_TV", 4.9}};
  struct Case {
    AdPlacement placement;
    int coins, gems;
  };
  // 200 coins at 80 percent give 160, where the game's 50 would give 100. The 4.9 gems are cut to
  // 4, not rounded to 5.
  const Case cases[] = {{AdPlacement::Free_Coins, 35, 0},
                        {AdPlacement::Level_Earning_Booster, 160, 0},
                        {AdPlacement::Exterior_Upgrade_Speedup, 0, 0},
                        {AdPlacement::Capped_TV, 0, 4}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.placement));
    front.ready.insert(Name(c.placement));
    // Names a level's coins again for every tap on the doubling, since a level can be boosted only
    // once.
    rw::GetRewardAmountForLevelEarningBooster(200);
    const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();
    std::vector<bool> answers;
    ASSERT_TRUE(Tap(c.placement, [&answers](bool granted) { answers.push_back(granted); }));
    Complete(c.placement, "imp-" + std::to_string(++n));
    EXPECT_EQ(GameManagerWallet::TC() - coins, c.coins);
    EXPECT_EQ(GameManagerWallet::TG() - gems, c.gems);
    EXPECT_EQ(answers, std::vector<bool>{true});
  }
  EXPECT_EQ(rw::reducePercentForExteriorUpgradeSpeedup(), 70) << "the speed-up's caller takes the back end's percent";

  // The back end's table names no amount for them: nothing is paid.
  for (const AdPlacement placement : {AdPlacement::Free_Coins, AdPlacement::Level_Earning_Booster}) {
    SCOPED_TRACE(Name(placement));
    // The claim is still granted, but its answer has no amount, so the caller hears false although
    // the back end said yes.
    backend.amounts.erase(Name(placement));
    rw::GetRewardAmountForLevelEarningBooster(200);
    const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();
    std::vector<bool> answers;
    ASSERT_TRUE(Tap(placement, [&answers](bool granted) { answers.push_back(granted); }));
    Complete(placement, "imp-" + std::to_string(++n));
    EXPECT_EQ(GameManagerWallet::TC(), coins);
    EXPECT_EQ(GameManagerWallet::TG(), gems);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The warnings pile up over the whole test, so the search includes the placement's name.
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
      return w.find(Name(placement) + ": the back end named no amount") != std::string::npos;
    }));
  }
}

TEST_F(RewardedAdsTest, TheResultScreensDoublingPaysOncePerLevel) {
  front.ready.insert(Name(AdPlacement::Level_Earning_Booster));
  ads::manager::Statics().rewardPercentForLevelEarningBooster = 50;
  rw::GetRewardAmountForLevelEarningBooster(200);
  ASSERT_TRUE(Tap(AdPlacement::Level_Earning_Booster));
  Complete(AdPlacement::Level_Earning_Booster, "imp-1");
  // The level's 200 coins at 50 percent add 100 to the starting 100.
  EXPECT_EQ(GameManagerWallet::TC(), 200);
  EXPECT_FALSE(Tap(AdPlacement::Level_Earning_Booster)) << "the same level's coins are boosted once";
  // Besides working out the amount, this call names a new level's coins, which opens the doubling
  // for another tap.
  rw::GetRewardAmountForLevelEarningBooster(40);  // the next level
  EXPECT_TRUE(Tap(AdPlacement::Level_Earning_Booster));
}

TEST_F(RewardedAdsTest, AFeatureThatAttachedNoHookGetsNothingAndTheLogSaysSo) {
  front.ready.insert(Name(AdPlacement::Rvf_Energy_Regain));
  ASSERT_TRUE(Tap(AdPlacement::Rvf_Energy_Regain));
  // The claim is granted as usual. Without a hook there is nobody to pay, and the warning is the
  // sign of it.
  Complete(AdPlacement::Rvf_Energy_Regain, "imp-1");
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
    return w.find("Rvf_Energy_Regain: no feature attached its reward") != std::string::npos;
  }));
  EXPECT_EQ(GameManagerWallet::TC(), 100);
}

TEST_F(RewardedAdsTest, TheExteriorSpeedUpWithNoRunningTimerReportsZeroMinutes) {
  front.ready.insert(Name(AdPlacement::Exterior_Upgrade_Speedup));
  ASSERT_TRUE(Tap(AdPlacement::Exterior_Upgrade_Speedup));
  Complete(AdPlacement::Exterior_Upgrade_Speedup, "imp-1");
  // With no timer there are no minutes to take off, yet the reward event is still sent, once, with
  // 0.
  EXPECT_EQ(analytics->rewardedMetrics, std::vector<double>{0.0});
  EXPECT_EQ(analytics->Count(AnalyticsEventName::incent_video_playback_finished), 1);
  EXPECT_EQ(analytics->Count(AnalyticsEventName::n_ad_watch), 1);
}

TEST_F(RewardedAdsTest, TheShowStepReportsInOrderBeforeAskingForTheAd) {
  front.ready.insert(Name(AdPlacement::Free_Coins));
  ASSERT_TRUE(Tap(AdPlacement::Free_Coins));
  // The ad has been asked for but not yet shown, so the list holds just the tap and the show step.
  EXPECT_EQ(analytics->events,
            (std::vector<AnalyticsEventName>{AnalyticsEventName::swrve_ads_tapped, AnalyticsEventName::ad_waswatched}));
  EXPECT_EQ(Global::placementName, "Free_Coins");
  EXPECT_EQ(Global::CustomAttrib1, "Free_Coins");
  // Cleared so that the next list holds only what playing the ad adds.
  analytics->events.clear();
  Complete(AdPlacement::Free_Coins, "imp-1");
  EXPECT_EQ(analytics->events, (std::vector<AnalyticsEventName>{
                                   AnalyticsEventName::swrve_ads_startedToPlay,
                                   AnalyticsEventName::swrve_ads_completedToPlay,
                                   AnalyticsEventName::currency_sourced,
                                   AnalyticsEventName::incent_video_playback_finished,
                                   AnalyticsEventName::ad_rewarded,
                                   AnalyticsEventName::n_ad_watch,
                               }));
  // The coins paid are also added to the total of coins earned through ads.
  EXPECT_EQ(Global::monetizedGCCollection(), rw::rewardCoinAmountForFreeCoin());
}

// --- Bound to the ad that earned it ---------------------------------------------------------------

TEST_F(RewardedAdsTest, ALateRewardPaysTheEarlierAdNotTheOneInFlight) {
  front.ready = {Name(AdPlacement::Free_Coins), Name(AdPlacement::Capped_TV)};
  std::vector<bool> coinAnswers, tvAnswers;
  ASSERT_TRUE(Tap(AdPlacement::Free_Coins, [&](bool granted) { coinAnswers.push_back(granted); }));
  const AdBaseInfo coinAd = Ad(AdPlacement::Free_Coins, "imp-coins");
  // The network has reported the showing to the back end, though the game has not heard of the
  // reward yet.
  backend.recorded.insert("imp-coins");
  front.RewardAdShownEvent.Raise(coinAd);
  front.RewardAdClosedEvent.Raise(coinAd);  // closed before its reward event reached the game
  // A close with no reward event before it is answered at once, without asking the back end.
  EXPECT_EQ(coinAnswers, std::vector<bool>{false});

  ASSERT_TRUE(Tap(AdPlacement::Capped_TV, [&](bool granted) { tvAnswers.push_back(granted); }));
  // The shared placement now names the capped TV. A reward paid by this value instead of by the
  // event's ad would give gems for the free-coins showing.
  EXPECT_EQ(ads::manager::Statics().adPlacement, AdPlacement::Capped_TV);
  front.RewardAdRewardGivenEvent.Raise(coinAd, std::string("coins"), std::int64_t{1});
  backend.AnswerAll();
  EXPECT_EQ(GameManagerWallet::TC(), 100 + rw::rewardCoinAmountForFreeCoin()) << "the free-coins ad earned it";
  EXPECT_EQ(GameManagerWallet::TG(), 10) << "the capped TV in flight earned nothing yet";
  // The late grant belongs to another showing, so the capped TV's caller has heard nothing.
  EXPECT_TRUE(tvAnswers.empty());

  // The late payment did not end or use up the showing in flight, which still completes and pays
  // its gems once.
  Complete(AdPlacement::Capped_TV, "imp-tv");
  EXPECT_EQ(GameManagerWallet::TG(), 10 + ads::cappedtv::RewardAmountForCapTV());
  EXPECT_EQ(GameManagerWallet::TC(), 100 + rw::rewardCoinAmountForFreeCoin());
  EXPECT_EQ(tvAnswers, std::vector<bool>{true});
}

TEST_F(RewardedAdsTest, ARewardEventNamingNoShowingPaysNothing) {
  front.ready.insert(Name(AdPlacement::Capped_TV));
  ASSERT_TRUE(Tap(AdPlacement::Capped_TV));
  // One ad is really playing while the two events below name another placement, so both balances
  // are checked for a wrong payment.
  front.RewardAdShownEvent.Raise(Ad(AdPlacement::Capped_TV, "imp-tv"));
  // No impression at all, and an impression the back end never recorded.
  front.RewardAdRewardGivenEvent.Raise(Ad(AdPlacement::Free_Coins, ""), std::string("coins"), std::int64_t{1});
  // This id is well formed but was not recorded, so a claim for it is refused.
  front.RewardAdRewardGivenEvent.Raise(Ad(AdPlacement::Free_Coins, "imp-forged"), std::string("coins"),
                                       std::int64_t{1});
  backend.AnswerAll();
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(GameManagerWallet::TG(), 10);
}

// --- What pays nothing ------------------------------------------------------------------------------

TEST_F(RewardedAdsTest, AHideWithoutItsRewardEventPaysNothing) {
  // Two placements paid through the wallet and two paid through a hook, so both ways of paying are
  // covered.
  for (AdPlacement placement : {AdPlacement::Free_Coins, AdPlacement::Daily_Reward, AdPlacement::Capped_TV,
                                AdPlacement::Interior_Upgrade_Speedup}) {
    SCOPED_TRACE(Name(placement));
    front.ready.insert(Name(placement));
    int hookCalls = 0;
    rw::SetRewardHook(placement, [&hookCalls] { ++hookCalls; });
    std::vector<bool> answers;
    ASSERT_TRUE(Tap(placement, [&answers](bool granted) { answers.push_back(granted); }));
    Skip(placement, "imp-" + Name(placement));
    EXPECT_EQ(hookCalls, 0) << "the daily reward's ad closed early pays nothing either";
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(GameManagerWallet::TC(), 100);
    EXPECT_EQ(GameManagerWallet::TG(), 10);
    // Without a reward event nothing is claimed, so the back end is not even asked.
    EXPECT_TRUE(backend.claims.empty());
    EXPECT_EQ(ads->viewed, 0);
  }
}

TEST_F(RewardedAdsTest, ARefusedClaimPaysNothing) {
  front.ready.insert(Name(AdPlacement::Free_Coins));
  std::vector<bool> answers;
  ASSERT_TRUE(Tap(AdPlacement::Free_Coins, [&answers](bool granted) { answers.push_back(granted); }));
  const AdBaseInfo ad = Ad(AdPlacement::Free_Coins, "imp-unrecorded");  // the network never called back
  front.RewardAdShownEvent.Raise(ad);
  front.RewardAdRewardGivenEvent.Raise(ad, std::string("coins"), std::int64_t{1});
  front.RewardAdClosedEvent.Raise(ad);
  // Unlike a close without a reward event, this one leaves the caller waiting: the claim is out
  // and its answer decides.
  EXPECT_TRUE(answers.empty()) << "the caller waits for the back end";
  backend.AnswerAll();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(GameManagerWallet::TC(), 100);
}

TEST_F(RewardedAdsTest, AClickBeforeDisplayAndARepeatedRewardEventPayOnce) {
  front.ready.insert(Name(AdPlacement::Free_Coins));
  std::vector<bool> answers;
  ASSERT_TRUE(Tap(AdPlacement::Free_Coins, [&answers](bool granted) { answers.push_back(granted); }));
  const AdBaseInfo ad = Ad(AdPlacement::Free_Coins, "imp-1");
  backend.recorded.insert("imp-1");
  // A click may arrive before the shown event, and must neither start nor end the showing.
  front.RewardAdClickedEvent.Raise(ad);
  front.RewardAdShownEvent.Raise(ad);
  front.RewardAdRewardGivenEvent.Raise(ad, std::string("coins"), std::int64_t{1});
  front.RewardAdRewardGivenEvent.Raise(ad, std::string("coins"), std::int64_t{1});
  front.RewardAdClosedEvent.Raise(ad);
  backend.AnswerAll();
  EXPECT_EQ(GameManagerWallet::TC(), 100 + rw::rewardCoinAmountForFreeCoin());
  // The repeated event made no second claim, so it was stopped in the game, before the back end's
  // own rule of one grant per showing.
  EXPECT_EQ(backend.claims.size(), 1u);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardedAdsTest, NoFillGrantsNothingAndBlocksNothing) {
  std::vector<bool> answers;
  EXPECT_FALSE(Tap(AdPlacement::Free_Coins, [&answers](bool granted) { answers.push_back(granted); }));
  // The caller gets its answer even though no ad was shown, so a screen waiting for it does not
  // hang.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(analytics->Count(AnalyticsEventName::ad_waswatched), 0) << "only the tap was reported";
  EXPECT_EQ(analytics->Count(AnalyticsEventName::swrve_ads_tapped), 1);
  // Same scene and same placement: the failed tap must have released whatever it had taken.
  front.ready.insert(Name(AdPlacement::Free_Coins));
  EXPECT_TRUE(Tap(AdPlacement::Free_Coins)) << "the button works once an ad is there";
}

TEST_F(RewardedAdsTest, AnOfflineTapLeavesNoGuardBehind) {
  // The capped TV and the party bus each have a guard on the scene's manager; the free coins are
  // checked by the next tap alone.
  for (AdPlacement placement : {AdPlacement::Capped_TV, AdPlacement::Party_Bus, AdPlacement::Free_Coins}) {
    SCOPED_TRACE(Name(placement));
    front.ready.insert(Name(placement));
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    // An ad is ready, so the connection is the only reason for the refusal.
    EXPECT_FALSE(Tap(placement));
    EXPECT_FALSE(scene->isAdForCappedTVClicked);
    EXPECT_FALSE(scene->isAdForPartyBusClicked);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Tap(placement)) << "back online the same scene's button shows an ad";
    Skip(placement, "imp-" + Name(placement));
    EXPECT_TRUE(Tap(placement)) << "an ad closed without a reward blocks nothing either";
    // Closes the last ad, so nothing is in flight when the next placement has its turn.
    Skip(placement, "imp-2-" + Name(placement));
  }
}

TEST_F(RewardedAdsTest, ARunningWaitHoldsTheCappedTvAndTheFreeSpin) {
  struct Case {
    AdPlacement placement;
    std::function<void(bool)> setWait;
  };
  const Case cases[] = {
      {AdPlacement::Capped_TV, [](bool on) { ads::cappedtv::set_isTimerStartedForCappedTV(on); }},
      {AdPlacement::Free_Spin, [](bool on) { ads::interstitials::set_isTimerStartedForCruseRoyalFreeSpin(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.placement));
    front.ready.insert(Name(c.placement));
    c.setWait(true);
    // The ad is ready and the game online, so only the running wait turns the tap away.
    EXPECT_FALSE(Tap(c.placement)) << "no ad while its wait runs";
    c.setWait(false);
    EXPECT_TRUE(Tap(c.placement)) << "the wait left no guard behind";
    // The accepted tap left an ad in flight, which has to be closed before the next case.
    Skip(c.placement, "imp-" + Name(c.placement));
  }
}

TEST_F(RewardedAdsTest, ADoubleTapAsksForOneAd) {
  front.ready.insert(Name(AdPlacement::Capped_TV));
  std::vector<bool> answers;
  rw::ShowAdForCappedTV();
  // Follows in the same frame, before the first tap's wait has passed, so the guard must be taken
  // at the tap and not when the ad is shown.
  rw::ShowRewardedAd(AdPlacement::Capped_TV, [&answers](bool granted) { answers.push_back(granted); });
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the second tap is turned away at once";
  Step(40);
  EXPECT_EQ(front.shows.size(), 1u);
  // The front accepted the show and no close was raised, so the guard still holds.
  rw::ShowAdForCappedTV();  // while the ad plays
  Step(40);
  EXPECT_EQ(front.shows.size(), 1u);
}

TEST_F(RewardedAdsTest, APausedGameHoldsTheScaledWait) {
  front.ready.insert(Name(AdPlacement::Free_Coins));
  engine::Time::set_timeScale(0);
  rw::ShowAdForFreeCoin();
  // More frames than Tap uses, and still no show: the wait follows the scaled time and not the
  // number of frames.
  Step(60);
  EXPECT_TRUE(front.shows.empty());
  // Lets the wait run on from the same tap, and puts the shared time scale back for later tests.
  engine::Time::set_timeScale(1);
  Step(20);
  EXPECT_EQ(front.shows, std::vector<std::string>{"Free_Coins"});
}

TEST_F(RewardedAdsTest, ADisplayFailurePaysNothingAndFreesTheButton) {
  front.ready.insert(Name(AdPlacement::Level_Earning_Booster));
  rw::GetRewardAmountForLevelEarningBooster(100);
  std::vector<bool> answers;
  ASSERT_TRUE(Tap(AdPlacement::Level_Earning_Booster, [&answers](bool granted) { answers.push_back(granted); }));
  // The guard is held while the ad is in flight, so its release below means something.
  EXPECT_TRUE(ads::manager::Statics().isAdForLevelEarningClicked);
  // No impression id comes with the failure, so the flow has to end without one.
  front.RewardAdDisplayFailedEvent.Raise(Ad(AdPlacement::Level_Earning_Booster, ""), ads::system::AdErrorInfo{});
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(ads::manager::Statics().isAdForLevelEarningClicked);
  EXPECT_EQ(analytics->Count(AnalyticsEventName::swrve_ads_failedToOpen), 1);
  // The same level can be tried again, because its one boost is used up by a payment and none was
  // made.
  EXPECT_TRUE(Tap(AdPlacement::Level_Earning_Booster));
}

}  // namespace
}  // namespace rewarded_test
