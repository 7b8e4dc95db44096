// The AppLovin adapter over a scripted mediation service: the placement
// table (this store's rows only), the per-unit readiness, load and show state
// machine, every callback's event and records, and an interstitial's revenue
// reported once per loaded ad, a click before the display included.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/ads/adapters/AppLovinAdManager.h"
#include "support/EngineTest.h"

namespace {

using namespace ads::adapters;
using ads::system::AdBaseInfo;
using ads::system::AdErrorInfo;
using ads::system::AdRevenueData;
using platform::ads::AdInfo;
using platform::ads::ErrorInfo;

// The service as a script: which units have an ad ready, the calls made, and
// the callbacks the adapter attached, for the test to fire.
class ScriptedMediation : public MediationCalls {
 public:
  // One set answers for both ad kinds, keyed by unit. Only the test changes it: a show does not
  // use up the ad, so a test clears the set itself to act out an ad being on screen.
  std::set<std::string> ready;
  // Actions in order, as text. Readiness questions and Subscribe are left out, so a test can
  // compare the whole list without counting how often the adapter asked.
  std::vector<std::string> calls;
  // Empty until the adapter's Start subscribes, so firing one before that would call an empty
  // function.
  platform::ads::Callbacks callbacks;
  // The balance of Subscribe and Unsubscribe calls: 1 while attached, 0 after a proper detach, 2
  // if attached twice.
  int subscriptions = 0;

  int Subscribe(platform::ads::Callbacks c) override {
    callbacks = std::move(c);
    ++subscriptions;
    // A fixed token, so the last test can see that the adapter hands back the very one it was
    // given.
    return 41;
  }
  // Records the token but keeps the stored callbacks, so a test must not fire them once the
  // adapter is gone.
  void Unsubscribe(int token) override {
    calls.push_back("Unsubscribe " + std::to_string(token));
    --subscriptions;
  }
  void SetInvokeEventsOnMainThread(bool on) override { calls.push_back(std::string("MainThread ") + B(on)); }
  void InitializeSdk() override { calls.push_back("InitializeSdk"); }
  void SetHasUserConsent(bool consent) override { calls.push_back(std::string("Consent ") + B(consent)); }
  void SetUserId(const std::string& id) override { calls.push_back("UserId " + id); }
  void SetVerboseLogging(bool verbose) override { calls.push_back(std::string("Verbose ") + B(verbose)); }
  void ShowMediationDebugger() override { calls.push_back("Debugger"); }
  void LoadInterstitial(const std::string& unit) override { calls.push_back("LoadInterstitial " + unit); }
  bool IsInterstitialReady(const std::string& unit) override { return ready.count(unit) > 0; }
  // Records the show and nothing more. The displayed, hidden and failed callbacks do not follow by
  // themselves; the test fires them in the order it wants to try.
  void ShowInterstitial(const std::string& unit, const std::string& placement) override {
    calls.push_back("ShowInterstitial " + unit + " " + placement);
  }
  // A load stays unanswered until the test fires the loaded or failed callback, which is what lets
  // a test look at the adapter in between.
  void LoadRewardedAd(const std::string& unit) override { calls.push_back("LoadRewarded " + unit); }
  bool IsRewardedAdReady(const std::string& unit) override { return ready.count(unit) > 0; }
  void ShowRewardedAd(const std::string& unit, const std::string& placement) override {
    calls.push_back("ShowRewarded " + unit + " " + placement);
  }

 private:
  static const char* B(bool b) { return b ? "true" : "false"; }
};

constexpr const char* kRewarded = "rv-android";
constexpr const char* kInter = "inter-android";

// Free_Coins and Capped_TV share one unit on purpose: calls through one placement must see the
// load or show begun through the other. The fourth row repeats Free_Coins with another unit, and
// the last two belong to other stores.
std::vector<PlacementData> Rows() {
  return {
      {"Free_Coins", kRewarded, Store::AndroidGooglePlayStore},
      {"Capped_TV", kRewarded, Store::AndroidGooglePlayStore},
      {"LevelSelection", kInter, Store::AndroidGooglePlayStore},
      {"Free_Coins", "rv-android-second", Store::AndroidGooglePlayStore},
      {"Free_Spin", "rv-ios", Store::iOSAppleStore},
      {"Party_Bus", "rv-amazon", Store::AndroidAmazonStore},
  };
}

// Builds the description the service would attach to a callback. The values differ from field to
// field, so a record that mixes two of them up fails its comparison.
AdInfo Ad(const std::string& unit, const std::string& placement, double revenue = 0.02,
          const std::string& impression = "imp-1") {
  AdInfo ad;
  ad.adUnitIdentifier = unit;
  // The format follows the unit: "inter-android" gives INTER and any other unit gives REWARDED.
  ad.adFormat = unit == kInter ? "INTER" : "REWARDED";
  ad.networkName = "AppLovin Exchange";
  // Prefixed so that the network's placement cannot be mistaken for the game's: Free_Coins becomes
  // np-Free_Coins.
  ad.networkPlacement = "np-" + placement;
  ad.placement = placement;
  ad.creativeIdentifier = "cr-5";
  ad.revenue = revenue;
  ad.revenuePrecision = "exact";
  ad.latencyMillis = 321;
  ad.dspName = "dsp-x";
  ad.impressionId = impression;
  return ad;
}

// Each test gets a fresh adapter that is already started and recorded. It then plays the service
// by changing the ready set and firing callbacks, and reads the effect from the calls, the events
// and the log.
class AppLovinAdManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    capture = std::make_unique<engine::LogCapture>();
    service = std::make_shared<ScriptedMediation>();
    // Built after the log capture begins, because the table is made in the constructor and its
    // warning about a repeated row has to be caught.
    adapter = std::make_unique<AppLovinAdManager>(Rows(), service);
    // Start attaches the callbacks; without it cb() would return a set of empty functions.
    adapter->Start();
    Record();
  }
  void TearDown() override {
    // The adapter goes first, as its end still calls Unsubscribe on the service. In the test that
    // has already reset it, this does nothing.
    adapter.reset();
    capture.reset();
    EngineTest::TearDown();
  }

  // Every event the adapter raises, in order, as "Name placement/unit".
  void Record() {
    AppLovinAdManager& a = *adapter;
    // Makes one handler per event name. The handler keeps only the pointer to the name, which is
    // fine because string literals last for the whole run.
    const auto base = [this](const char* name) {
      return [this, name](const AdBaseInfo& ad) {
        events.push_back(std::string(name) + " " + ad.placement + "/" + ad.adUnitId);
        lastBase = ad;
      };
    };
    // The same for the failure events, which pass an error as a second argument; it is kept in
    // lastError.
    const auto fail = [this](const char* name) {
      return [this, name](const AdBaseInfo& ad, const AdErrorInfo& error) {
        events.push_back(std::string(name) + " " + ad.placement + "/" + ad.adUnitId);
        lastBase = ad;
        lastError = error;
      };
    };
    a.RewardAdLoadedEvent.Add(base("RewardLoaded"));
    a.RewardAdShownEvent.Add(base("RewardShown"));
    a.RewardAdClosedEvent.Add(base("RewardClosed"));
    a.RewardAdClickedEvent.Add(base("RewardClicked"));
    a.RewardAdLoadFailedEvent.Add(fail("RewardLoadFailed"));
    a.RewardAdDisplayFailedEvent.Add(fail("RewardDisplayFailed"));
    // Written out by hand because this event also carries the reward's name and amount, giving a
    // line such as "RewardGiven Free_Coins/rv-android Coins 20".
    a.RewardAdRewardGivenEvent.Add([this](const AdBaseInfo& ad, const std::string& name, const std::int64_t& n) {
      events.push_back("RewardGiven " + ad.placement + "/" + ad.adUnitId + " " + name + " " + std::to_string(n));
      lastBase = ad;
    });
    a.InterstitialAdLoadedEvent.Add(base("InterLoaded"));
    a.InterstitialAdShownEvent.Add(base("InterShown"));
    a.InterstitialAdClosedEvent.Add(base("InterClosed"));
    a.InterstitialAdClickedEvent.Add(base("InterClicked"));
    a.InterstitialAdLoadFailedEvent.Add(fail("InterLoadFailed"));
    a.InterstitialAdDisplayFailedEvent.Add(fail("InterDisplayFailed"));
    // Leaves lastBase alone, so after a display, which raises a shown event and then a revenue
    // event, lastBase still holds the record of the shown one.
    a.AdRevenueCapturedEvent.Add([this](const AdBaseInfo& ad, const AdRevenueData& revenue) {
      events.push_back("Revenue " + ad.placement + "/" + ad.adUnitId);
      revenues.push_back(revenue);
    });
    a.InitSuccessEvent.Add([this] { events.push_back("InitSuccess"); });
    a.InitFailEvent.Add([this](const AdErrorInfo&) { events.push_back("InitFail"); });
  }

  std::vector<std::string> Loads() const {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the very start, so "LoadRewarded rv-android" is kept
    // and "ShowRewarded rv-android Free_Coins" is dropped.
    for (const std::string& call : service->calls)
      if (call.rfind("Load", 0) == 0) out.push_back(call);
    return out;
  }

  // Returned by reference, so a test always fires what the adapter attached last.
  platform::ads::Callbacks& cb() { return service->callbacks; }
  engine::LogCapture& logged() { return *capture; }

  std::unique_ptr<engine::LogCapture> capture;
  std::shared_ptr<ScriptedMediation> service;
  std::unique_ptr<AppLovinAdManager> adapter;
  std::vector<std::string> events;
  std::vector<AdRevenueData> revenues;
  // The record of the latest event other than revenue and the two start events, which do not write
  // it.
  AdBaseInfo lastBase;
  AdErrorInfo lastError;
};

// ------------------------------------------------------------------ the placement table

TEST_F(AppLovinAdManagerTest, OnlyThisStoresRowsMakeTheTableAndAnUnknownPlacementAsksTheServiceNothing) {
  // Six rows make three entries: two are for other stores, and the second Free_Coins row loses to
  // the first, so the unit stays rv-android.
  const std::map<std::string, std::string> expected = {
      {"Capped_TV", kRewarded}, {"Free_Coins", kRewarded}, {"LevelSelection", kInter}};
  EXPECT_EQ(adapter->placementData(), expected) << "the iOS and Amazon rows are left out, the repeat too";
  // Logged while SetUp built the adapter, so it must be read before the loop below clears the log.
  EXPECT_TRUE(logged().Contains(engine::LogType::Warning, "Free_Coins has more than one row"));

  // A placement listed for another store only is treated just like a name that is not listed at
  // all.
  for (const char* placement : {"Free_Spin", "Party_Bus", "NoSuchPlacement", ""}) {
    SCOPED_TRACE(placement);
    // Cleared for each placement, since the last message checked does not name the placement and
    // could otherwise come from the round before.
    logged().Clear();
    const std::string p = placement;
    EXPECT_FALSE(adapter->IsRewardedAdReady(p));
    EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] IsRewardedAdReady: placement " + p + " does not exist"));
    EXPECT_FALSE(adapter->IsInterstitialAdReady(p));
    EXPECT_TRUE(
        logged().Contains("[CV Ad Module] [AppLovin] IsInterstitialAdReady: placement " + p + " does not exist"));
    EXPECT_FALSE(adapter->LoadRewardedAd(p));
    EXPECT_FALSE(adapter->ShowRewardedAd(p));
    EXPECT_FALSE(adapter->ShowInterstitialAd(p));
    EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] No value for placement group"));
  }
  // A readiness check on a known placement starts a load, so an empty list shows that the unknown
  // ones are turned away before the service is asked.
  EXPECT_TRUE(Loads().empty());
  EXPECT_TRUE(events.empty());
}

// ------------------------------------------------------------------ readiness, loads and shows

TEST_F(AppLovinAdManagerTest, ReadinessChecksStartOneLoadPerUnitUntilItAnswers) {
  // The check answers false and starts the load itself; the caller does not have to ask for one.
  EXPECT_FALSE(adapter->IsRewardedAdReady("Free_Coins"));
  EXPECT_FALSE(adapter->IsRewardedAdReady("Capped_TV"));  // same unit: the load in flight is found
  // An explicit load goes through the same readiness check, so it too finds the load in flight and
  // sends nothing.
  EXPECT_FALSE(adapter->LoadRewardedAd("Free_Coins"));
  EXPECT_FALSE(adapter->IsInterstitialAdReady("LevelSelection"));
  EXPECT_FALSE(adapter->LoadInterstitialAd("LevelSelection"));
  // Five calls give two loads, one per unit: the in-flight mark belongs to the unit, not to the
  // placement.
  EXPECT_EQ(Loads(), (std::vector<std::string>{"LoadRewarded rv-android", "LoadInterstitial inter-android"}));
  EXPECT_TRUE(adapter->IsDownloading(kRewarded));
  EXPECT_TRUE(
      logged().Contains("[CV Ad Module] [AppLovin] IsRewardedAdReady : isValueAvailable in download "
                        "dictionary -True ,download status : True,Already downloading"));
  EXPECT_TRUE(
      logged().Contains("[CV Ad Module] [AppLovin] IsInterstitialAdReady : isValueAvailable in download "
                        "dictionary -True ,download status : True.Already downloading"));
  EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] LoadRewardedAd Free_Coins. IsRewardedAdReady False"));

  // A failed load clears the flag; the failure carries the unit only.
  ErrorInfo noFill{204, "No Fill", 3, "no inventory", "waterfall: 2 networks", 950};
  // The mark must fall on failure as well as on success, or this unit would never be loaded again.
  cb().onRewardedAdLoadFailed(kRewarded, noFill);
  EXPECT_FALSE(adapter->IsDownloading(kRewarded));
  EXPECT_EQ(events.back(), "RewardLoadFailed /rv-android");
  EXPECT_EQ(lastBase, (AdBaseInfo{"", kRewarded, "", "", "", ""}));
  // The adapter's record puts the message before the code, while the service's description starts
  // with the code: {204, "No Fill", ...} becomes {"No Fill", 204, ...}.
  EXPECT_EQ(lastError, (AdErrorInfo{"No Fill", 204, 3, "no inventory", "waterfall: 2 networks", 950}));

  // The next check loads again; once loaded and ready it answers true and loads nothing.
  EXPECT_FALSE(adapter->IsRewardedAdReady("Free_Coins"));
  // The loaded callback only clears the mark. Whether an ad is ready is still the service's
  // answer, so the test adds the unit to the ready set separately.
  cb().onRewardedAdLoaded(kRewarded, Ad(kRewarded, ""));
  EXPECT_FALSE(adapter->IsDownloading(kRewarded));
  service->ready.insert(kRewarded);
  EXPECT_TRUE(adapter->IsRewardedAdReady("Free_Coins"));
  // For a unit that is ready, a load answers true without asking the service for another ad.
  EXPECT_TRUE(adapter->LoadRewardedAd("Capped_TV"));
  const std::vector<std::string> loads = Loads();
  // Two rewarded loads, the failed one and the retry, and one interstitial load.
  EXPECT_EQ(loads.size(), 3u);
  EXPECT_EQ(std::count(loads.begin(), loads.end(), "LoadRewarded rv-android"), 2);
}

TEST_F(AppLovinAdManagerTest, ARewardedAdOnScreenRefusesLoadsOfItsUnitUntilHiddenOrFailed) {
  // A show checks readiness first, so with no ad it answers false but leaves a load under way for
  // the next attempt.
  EXPECT_FALSE(adapter->ShowRewardedAd("Free_Coins"));
  EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] Ad not loaded yet for placement : Free_Coins"));
  EXPECT_EQ(Loads(), std::vector<std::string>{"LoadRewarded rv-android"}) << "the show's check started a load";
  // Answers that load. Otherwise the unit would still be marked as in flight while it is shown.
  cb().onRewardedAdLoaded(kRewarded, Ad(kRewarded, ""));
  service->ready.insert(kRewarded);

  EXPECT_TRUE(adapter->ShowRewardedAd("Free_Coins"));
  // The service gets the unit to show and the placement to report it under.
  EXPECT_EQ(service->calls.back(), "ShowRewarded rv-android Free_Coins");
  EXPECT_TRUE(adapter->IsShowing(kRewarded));

  // The service has no ad ready while it shows one: the check's load is refused.
  service->ready.clear();
  // One load so far, the one the refused show began.
  const size_t before = Loads().size();
  // Asked through the other placement of the same unit, which shows that the showing mark is held
  // per unit.
  EXPECT_FALSE(adapter->LoadRewardedAd("Capped_TV"));
  EXPECT_EQ(Loads().size(), before);
  EXPECT_TRUE(logged().Contains("can not load ad rv-android while another is showing"));

  cb().onRewardedAdHidden(kRewarded, Ad(kRewarded, "Free_Coins"));
  EXPECT_FALSE(adapter->IsShowing(kRewarded));
  // Still false, because the ad is not there yet, but this time the load is sent: the count goes
  // from 1 to 2.
  EXPECT_FALSE(adapter->LoadRewardedAd("Capped_TV"));
  EXPECT_EQ(Loads().size(), before + 1);

  // A display failure ends the showing too.
  cb().onRewardedAdLoaded(kRewarded, Ad(kRewarded, ""));
  service->ready.insert(kRewarded);
  // Fatal on failure, since the display failure below makes sense only for a show that was
  // accepted.
  ASSERT_TRUE(adapter->ShowRewardedAd("Capped_TV"));
  cb().onRewardedAdDisplayFailed(kRewarded, ErrorInfo{-23, "display failed", 0, "", "", 0}, Ad(kRewarded, "Capped_TV"));
  // Without this the unit would refuse loads for good, as no hidden callback follows here.
  EXPECT_FALSE(adapter->IsShowing(kRewarded));
  EXPECT_EQ(events.back(), "RewardDisplayFailed Capped_TV/rv-android");
  EXPECT_EQ(lastError.errorCode, -23);
}

TEST_F(AppLovinAdManagerTest, AnInterstitialShowMarksNothingAndItsHideReloadsAroundTheFront) {
  // No load came first: the adapter trusts the service's answer and does not demand that it saw a
  // loaded callback.
  service->ready.insert(kInter);
  EXPECT_TRUE(adapter->ShowInterstitialAd("LevelSelection"));
  EXPECT_EQ(service->calls.back(), "ShowInterstitial inter-android LevelSelection");
  // Unlike a rewarded show, which marks its unit until the ad is hidden or fails.
  EXPECT_FALSE(adapter->IsShowing(kInter));

  // Emptied before the hide, so the reload finds no ad ready and has a reason to ask for one.
  service->ready.clear();
  cb().onInterstitialHidden(kInter, Ad(kInter, "LevelSelection"));
  EXPECT_EQ(events.back(), "InterClosed LevelSelection/inter-android");
  // The list holds this one load only, so the show of a ready ad started none of its own.
  EXPECT_EQ(Loads(), std::vector<std::string>{"LoadInterstitial inter-android"}) << "the hide's reload";
  EXPECT_TRUE(adapter->IsDownloading(kInter));
}

// ------------------------------------------------------------------ callbacks, events and records

TEST_F(AppLovinAdManagerTest, EachCallbackRaisesItsEventWithRecordsBuiltFromTheAdDescription) {
  // The two ads differ in unit, revenue and impression id, so a record built from the wrong one is
  // noticed.
  const AdInfo rv = Ad(kRewarded, "Free_Coins", 0.03, "imp-rv-9");
  const AdInfo in = Ad(kInter, "LevelSelection", 0.01, "imp-in-4");
  cb().onSdkInitialized();
  cb().onRewardedAdLoaded(kRewarded, rv);
  // One callback, two events: the shown event and then the revenue. A rewarded ad's revenue is
  // taken from its display, not from the service's revenue callback.
  cb().onRewardedAdDisplayed(kRewarded, rv);
  EXPECT_EQ(lastBase, (AdBaseInfo{"AppLovin", kRewarded, "AppLovin Exchange", "Free_Coins", "REWARDED", "imp-rv-9"}));
  cb().onRewardedAdClicked(kRewarded, rv);
  cb().onRewardedAdRevenuePaid(kRewarded, rv);  // logged only
  cb().onRewardedAdReceivedReward(kRewarded, platform::ads::Reward{"Coins", 20}, rv);
  EXPECT_EQ(lastBase.impressionId, "imp-rv-9") << "the reward is bound to its showing";
  cb().onRewardedAdHidden(kRewarded, rv);
  cb().onInterstitialLoaded(kInter, in);
  // This callback has no ad description, so its event names the unit with a blank placement, as
  // with rewarded ads.
  cb().onInterstitialLoadFailed(kInter, ErrorInfo{204, "No Fill", 0, "", "", 0});
  cb().onInterstitialDisplayFailed(kInter, ErrorInfo{-1, "bad", 0, "", "", 0}, in);
  const std::vector<std::string> expected = {
      "InitSuccess",
      "RewardLoaded Free_Coins/rv-android",
      "RewardShown Free_Coins/rv-android",
      "Revenue Free_Coins/rv-android",
      "RewardClicked Free_Coins/rv-android",
      "RewardGiven Free_Coins/rv-android Coins 20",
      "RewardClosed Free_Coins/rv-android",
      "InterLoaded LevelSelection/inter-android",
      "InterLoadFailed /inter-android",
      "InterDisplayFailed LevelSelection/inter-android",
  };
  // Ten callbacks give ten events, though not one each: the display raises two and the revenue
  // callback none. The comparison also fixes their order.
  EXPECT_EQ(events, expected);
  ASSERT_EQ(revenues.size(), 1u);
  // Every value but the currency comes from a field set in Ad; the test's description sets no
  // currency.
  EXPECT_EQ(revenues[0], (AdRevenueData{"REWARDED", "AppLovin Exchange", "np-Free_Coins", "Free_Coins", "cr-5", 0.03,
                                        "exact", 321, "dsp-x", "USD"}));
  // An unset callback converts to false, so the service has nothing to call for interstitial
  // revenue.
  EXPECT_FALSE(cb().onInterstitialRevenuePaid) << "no revenue callback for interstitials";
  EXPECT_TRUE(logged().Contains("${TAG} Initialized callback"));
  EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] - OnRewardedAdReceivedRewardEvent, Unit ID: rv-android"));
  EXPECT_TRUE(logged().Contains("\"impressionId\":\"imp-rv-9\""));
}

// A table of callback orders for one loaded interstitial: its revenue is
// reported once, whatever comes first, and zero revenue still counts.
TEST_F(AppLovinAdManagerTest, AnInterstitialsRevenueIsReportedOncePerLoadedAd) {
  struct Case {
    const char* what;
    double revenue;
    std::vector<std::string> steps;  // "load", "display", "click"
    size_t reports;
  };
  // The adapter remembers per loaded ad whether revenue was sent, and a load starts that afresh.
  // In the last row the first display reports, the second load rearms, the click reports and the
  // display after it finds the report done: 2.
  const std::vector<Case> cases = {
      {"displayed", 0.02, {"load", "display"}, 1},
      {"displayed with no revenue", 0.0, {"load", "display"}, 1},
      {"clicked after its display", 0.02, {"load", "display", "click"}, 1},
      {"clicked before its display", 0.02, {"load", "click", "display"}, 1},
      {"clicked twice before its display", 0.02, {"load", "click", "click", "display"}, 1},
      {"clicked before its display, no revenue", 0.0, {"load", "click", "display"}, 1},
      {"two loaded ads", 0.02, {"load", "display", "load", "click", "display"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the list is cleared. The adapter is the same throughout, so each row starts with a load
    // to drop what the row before left behind.
    revenues.clear();
    // The same description, impression id included, serves every step, so it is the loaded
    // callback and not a new id that allows a second report.
    const AdInfo ad = Ad(kInter, "LevelSelection", c.revenue);
    for (const std::string& step : c.steps) {
      if (step == "load") cb().onInterstitialLoaded(kInter, ad);
      if (step == "display") cb().onInterstitialDisplayed(kInter, ad);
      if (step == "click") cb().onInterstitialClicked(kInter, ad);
    }
    EXPECT_EQ(revenues.size(), c.reports);
    // Checks the amount as well as the count, so a report with 0 revenue must really carry 0.
    for (const AdRevenueData& r : revenues) EXPECT_EQ(r.revenue, c.revenue);
  }
  // False appears when a click finds the revenue not yet sent, as in the rows where the click
  // precedes the display.
  EXPECT_TRUE(
      logged().Contains("[CV Ad Module] [AppLovin] - OnInterstitialClickedEvent, Unit ID: inter-android, is "
                        "Revenue sent: False, Ad Info:{"));
  // True appears when a display comes after a click that already sent the revenue.
  EXPECT_TRUE(
      logged().Contains("[CV Ad Module] [AppLovin] - OnInterstitialDisplayedEvent, Unit ID: inter-android, "
                        "is Revenue sent: True, Ad Info:{"));
}

// ------------------------------------------------------------------ settings and life

TEST_F(AppLovinAdManagerTest, SettingsReachTheServiceAndTheCallbacksAreDetachedWithTheAdapter) {
  EXPECT_EQ(service->subscriptions, 1);
  // SetUp has started the adapter once already. A second set of callbacks would make every event
  // arrive twice.
  adapter->Start();
  EXPECT_EQ(service->subscriptions, 1) << "attached once";
  adapter->SetConsent(true);
  adapter->SetConsent(false);
  adapter->SetUserId("PF-77");
  // The age is logged but not passed on: the expected list of calls has no entry for it.
  adapter->SetAge(30);
  adapter->SetVerboseLogging(true);
  adapter->OpenDebugWindow();
  // Makes two calls, and their order counts: the main-thread setting comes before the SDK starts.
  adapter->Initialize();
  EXPECT_EQ(adapter->GetRewardAmount("Free_Coins"), (ads::system::AdRevenueStructure{0, "none"}));
  // An unknown placement gets the same answer as a known one here, unlike with the AdMob
  // placeholder.
  EXPECT_EQ(adapter->GetRewardAmount("NoSuchPlacement"), (ads::system::AdRevenueStructure{0, "none"}));
  const std::vector<std::string> expected = {"Consent true", "Consent false",   "UserId PF-77", "Verbose true",
                                             "Debugger",     "MainThread true", "InitializeSdk"};
  // Compares the whole list, so an extra call fails the test just as a missing one does.
  EXPECT_EQ(service->calls, expected);
  EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] consent : True"));
  EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] age : 30"));
  // The player's id reaches the service but never the log.
  EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] userID : (set)"));
  EXPECT_FALSE(logged().Contains("PF-77"));

  // A null description gives an empty record and a log line instead of a crash.
  EXPECT_EQ(adapter->GetAdBaseInfo(kRewarded, nullptr), AdBaseInfo{});
  EXPECT_TRUE(logged().Contains("[CV Ad Module] [AppLovin] Invalid ad info"));

  // Ends the adapter inside the test, while the service is still there to show the detach.
  adapter.reset();
  EXPECT_EQ(service->subscriptions, 0);
  EXPECT_EQ(service->calls.back(), "Unsubscribe 41");
}

}  // namespace
