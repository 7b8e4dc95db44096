// The interstitials over a fake ads front: no interstitial while no-ads is
// owned or the customised decision says no, the level attempts reset when
// one shows or closes, and the saved ad timers a progress wipe carries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registry/DependencyResolver.h"
#include "services/ads/cappedtv/CappedTv.h"
#include "services/ads/interstitials/FreeSpin.h"
#include "services/ads/interstitials/Interstitials.h"
#include "services/ads/system/AdsSystem.h"
#include "services/liveops/handlers/FeatureSwitchHandlers.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using namespace ads::interstitials;
namespace handlers = liveops::handlers;

// A front whose one network has an interstitial ready and records the shows.
class FakeFront final : public ads::system::AdsSystemManager {
 public:
  // This one flag answers both the readiness question and the show, so the two agree as they would
  // for a network with an ad loaded.
  bool ready = true;
  // Both lists record what got past the guards in front of the network; an empty list means the
  // call was stopped before it arrived here.
  std::vector<std::string> shown, loaded;

  void SetConsent(bool) override {}
  void SetAge(std::int32_t) override {}
  void SetUserId(const std::string&) override {}
  void OpenDebugWindow() override {}
  void SetVerboseLogging(bool) override {}
  void Initialize() override {}
  bool LoadInterstitialAd(const std::string& placement) override {
    loaded.push_back(placement);
    return true;
  }
  bool LoadRewardedAd(const std::string&) override { return false; }
  bool ShowInterstitialAd(const std::string& placement) override {
    // A refused show is not recorded, so the size of shown counts real shows and not attempts.
    if (!ready) return false;
    shown.push_back(placement);
    return true;
  }
  bool ShowRewardedAd(const std::string&) override { return false; }
  bool IsInterstitialAdReady(const std::string&) override { return ready; }
  bool IsRewardedAdReady(const std::string&) override { return false; }
  ads::system::AdRevenueStructure GetRewardAmount(const std::string&) override { return {}; }
  void SetupNetwork(const std::string&) override {}
  std::string CurrentNetworkName() const override { return "AppLovin"; }
};

class InterstitialsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    ::DependencyResolver::Register<::CustomizedInterstitialFirebaseDataHandler,
                                   handlers::CustomizedInterstitialFirebaseDataHandler>();
    ::DependencyResolver::Register<::CustomizedInterstitialManager, handlers::CustomizedInterstitialManager>();
    // The front has to be in place before AttachToFront(), which subscribes to its events; the
    // tests raise those events on it directly.
    SetFrontForTests(&front);
    // A fixed answer replaces the real ownership question. TearDown passes nullopt, which takes
    // that answer away again, where false would leave it fixed.
    SetNoAdsOwnedForTests(false);
    AttachToFront();
  }
  void TearDown() override {
    ResetForTests();
    // The front is a member of this fixture, so the pointer to it has to be taken back before the
    // fixture is destroyed.
    SetFrontForTests(nullptr);
    SetNoAdsOwnedForTests(std::nullopt);
    ::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }
  // The setting goes in as remote text through the handler, so its parsing is part of each test. A
  // value of 10.0 is written as 10.000000, which is a valid JSON number.
  void Customise(bool on, double usdValue) {
    handlers::CustomizedInterstitialData()->ReceiveRemoteData(std::string(R"({"enableFeature":)") +
                                                              (on ? "true" : "false") + R"(,"usdValue":)" +
                                                              std::to_string(usdValue) + "}");
  }
  FakeFront front;
};

TEST_F(InterstitialsTest, AnInterstitialShowsOnlyWhileEveryGuardLetsIt) {
  // The first three values are the inputs of the guards. Each row sets all of them again, so
  // nothing carries over from the row before.
  struct Case {
    const char* what;
    bool noAdsOwned;
    bool customised;
    float spentUsd;
    bool shows;
  };
  // The threshold is 10 dollars and belongs to the blocked side: 9 spent still shows an ad, 10
  // does not. With the feature off the spend does not matter, not even at 50.
  const std::vector<Case> cases = {
      {"no guard in the way", false, false, 0.0f, true},
      {"no-ads owned", true, false, 0.0f, false},
      {"no-ads owned, customised on", true, true, 0.0f, false},
      {"customised on, spend below the threshold", false, true, 9.0f, true},
      {"customised on, spend at the threshold", false, true, 10.0f, false},
      {"customised off, a big spender still sees them here", false, false, 50.0f, true},
  };
  for (const Case& c : cases) {
    // The same front serves all rows, so without this the count of one row would include the shows
    // of the earlier ones.
    front.shown.clear();
    SetNoAdsOwnedForTests(c.noAdsOwned);
    Customise(c.customised, 10.0);
    Global::set_totalUsdSpentOnIap(c.spentUsd);
    EXPECT_EQ(ShowInterstitialAd("LevelSelection"), c.shows) << c.what;
    EXPECT_EQ(front.shown.size(), c.shows ? 1u : 0u) << c.what;
    // Readiness follows no-ads alone. In the row at the threshold the ad is reported ready
    // although showing it is refused, so a ready answer does not promise a show.
    EXPECT_EQ(IsInterstitialAdReady("LevelSelection"), !c.noAdsOwned) << c.what;
  }
}

TEST_F(InterstitialsTest, TheCustomisedDecisionIsFalseWhileNoAdsIsOwned) {
  Customise(true, 10.0);
  // Nothing spent is below the threshold of 10, so the customised rule allows the ad and owning
  // no-ads is the one thing that turns the decision around.
  Global::set_totalUsdSpentOnIap(0.0f);
  EXPECT_TRUE(IsCustomizedInterstitialEnabled());
  EXPECT_TRUE(ShallDisplayInterstitial());
  SetNoAdsOwnedForTests(true);
  EXPECT_FALSE(ShallDisplayInterstitial());
}

TEST_F(InterstitialsTest, NoInterstitialIsEvenLoadedWhileNoAdsIsOwned) {
  LoadInterstitialAd("LevelSelection");
  SetNoAdsOwnedForTests(true);
  // This second request must end before the front, which is why the list below holds one entry and
  // not two.
  LoadInterstitialAd("LevelSelection");
  EXPECT_EQ(front.loaded, std::vector<std::string>{"LevelSelection"});
}

TEST_F(InterstitialsTest, AShownOrClosedInterstitialResetsTheLevelAttempts) {
  ads::system::AdBaseInfo ad;
  ad.placement = "LevelSelection";
  // The count starts above 0 before each event, so a 0 afterwards is the work of that event and
  // not left over from the one before.
  Global::set_LevelAttemptCountInSession(4);
  // The event goes straight to the subscribers that AttachToFront() added, without a show, which
  // separates this reset from the guards.
  front.InterstitialAdShownEvent.Raise(ad);
  EXPECT_EQ(Global::LevelAttemptCountInSession(), 0);
  EXPECT_EQ(Global::CustomAttrib3, "city_map") << "no screen machine: any other screen";
  Global::set_LevelAttemptCountInSession(3);
  front.InterstitialAdClosedEvent.Raise(ad);
  EXPECT_EQ(Global::LevelAttemptCountInSession(), 0);
  Global::set_LevelAttemptCountInSession(2);
  front.InterstitialAdDisplayFailedEvent.Raise(ad, ads::system::AdErrorInfo{});
  EXPECT_EQ(Global::LevelAttemptCountInSession(), 2) << "an ad that failed to show counts nothing";
}

TEST_F(InterstitialsTest, TheAdTimersGoOutAndComeBackWhole) {
  contracts::AdManagerTimers timers;
  timers.isTimerStartedForCappedTV = true;
  // The capped TV keeps its start as a number while this record carries text, so the value is
  // converted on the way in and back on the way out. The free spin's start is a date text on both
  // sides.
  timers.startTimeForCappedTVAdStr = "1773133200";
  timers.isTimerStartedForCruseRoyalFreeSpin = true;
  timers.startTimeForResetFreeSpinAdStr = engine::DateTime(2026, 3, 10, 9, 0, 0).ToString();
  set_adTimers(timers);
  const contracts::AdManagerTimers back = adTimers();
  EXPECT_TRUE(back.isTimerStartedForCappedTV);
  EXPECT_EQ(back.startTimeForCappedTVAdStr, "1773133200");
  EXPECT_TRUE(back.isTimerStartedForCruseRoyalFreeSpin);
  EXPECT_EQ(back.startTimeForResetFreeSpinAdStr, timers.startTimeForResetFreeSpinAdStr);

  // The timers set above are still in place, so this also shows that a restore overwrites: an
  // empty record replaces the old starts with the markers for no start instead of leaving them.
  set_adTimers(contracts::AdManagerTimers{});
  EXPECT_EQ(adTimers().startTimeForCappedTVAdStr, std::to_string(ads::cappedtv::kNoCappedTvStart))
      << "nothing kept means no start recorded";
  EXPECT_EQ(adTimers().startTimeForResetFreeSpinAdStr, NoFreeSpinStartText());
}

}  // namespace
