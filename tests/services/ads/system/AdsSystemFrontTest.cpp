// The ads module's front over a fake adapter: which adapter a network name
// selects, what the front answers without one, what it forwards, its own
// request events, and the sixteen events relayed field for field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/ads/system/AdsSystem.h"
#include "support/EngineTest.h"

namespace {

using namespace ads::system;

// An adapter that records each call ("Name(arg)") and answers as set.
class FakeAdapter : public AdsManagerBase {
 public:
  // The vector is borrowed, not owned, so it must outlive the adapter.
  explicit FakeAdapter(std::vector<std::string>* journal) : journal_(journal) {}

  // One switch for the six load, show and readiness calls. It is read at each call, so a test can
  // change it midway.
  bool answer = true;
  // Deliberately neither zero nor empty, so an answer that came from the adapter can be told from
  // the front's own blank one.
  AdRevenueStructure reward{7, "gems"};

  void SetConsent(bool consent) override { Note("SetConsent", consent ? "true" : "false"); }
  void SetAge(std::int32_t age) override { Note("SetAge", std::to_string(age)); }
  void SetUserId(const std::string& userId) override { Note("SetUserId", userId); }
  void OpenDebugWindow() override { Note("OpenDebugWindow", ""); }
  void SetVerboseLogging(bool verbose) override { Note("SetVerboseLogging", verbose ? "true" : "false"); }
  void Initialize() override { Note("Initialize", ""); }
  // The comma operator runs the note first and then yields the answer, so the call is recorded
  // even when the answer is false.
  bool LoadInterstitialAd(const std::string& p) override { return Note("LoadInterstitialAd", p), answer; }
  bool LoadRewardedAd(const std::string& p) override { return Note("LoadRewardedAd", p), answer; }
  bool ShowInterstitialAd(const std::string& p) override { return Note("ShowInterstitialAd", p), answer; }
  bool ShowRewardedAd(const std::string& p) override { return Note("ShowRewardedAd", p), answer; }
  bool IsInterstitialAdReady(const std::string& p) override { return Note("IsInterstitialAdReady", p), answer; }
  bool IsRewardedAdReady(const std::string& p) override { return Note("IsRewardedAdReady", p), answer; }
  AdRevenueStructure GetRewardAmount(const std::string& p) override { return Note("GetRewardAmount", p), reward; }

 private:
  // Builds the text the tests compare: SetAge(13) gives "SetAge(13)", and a call with an empty
  // argument gives "OpenDebugWindow()".
  void Note(const std::string& name, const std::string& arg) { journal_->push_back(name + "(" + arg + ")"); }
  std::vector<std::string>* journal_;
};

// Two adapters write to separate journals, so a test can tell not just that a call was forwarded
// but which adapter got it.
class AdsSystemFrontTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fake = std::make_shared<FakeAdapter>(&journal);
    other = std::make_shared<FakeAdapter>(&otherJournal);
    // "AppLovin" is listed twice on purpose, first with fake and last with other. A lookup that
    // took the last match would send the calls to the wrong journal.
    front = MakeFront({{"AppLovin", fake}, {"AdMob", other}, {"AppLovin", other}});
    capture = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the capture is released while the engine is still up.
    capture.reset();
    EngineTest::TearDown();
  }

  // Both journals are declared ahead of the adapters that hold raw pointers to them. Members are
  // destroyed in reverse order, so the fixture lets go of the adapters before the vectors vanish.
  std::vector<std::string> journal;
  std::vector<std::string> otherJournal;
  std::shared_ptr<FakeAdapter> fake;
  std::shared_ptr<FakeAdapter> other;
  std::unique_ptr<AdsSystemManager> front;
  // Made after the engine's set-up, which drops the log's listeners.
  std::unique_ptr<engine::LogCapture> capture;
  engine::LogCapture& logged() { return *capture; }
};

TEST_F(AdsSystemFrontTest, AnUnlistedNameLeavesTheFrontWithoutAnAdapterAndEveryAnswerEmpty) {
  // The names cover one that is not listed, a different letter case, a trailing space and an empty
  // string. Matching is therefore exact, with no case folding or trimming.
  for (const char* name : {"IronSource", "applovin", "AppLovin ", ""}) {
    SCOPED_TRACE(name);
    // A new front for each name, so no earlier selection can carry over into the next pass.
    auto lone = MakeFront({{"AppLovin", fake}});
    // The error from Initialize reads the same in each pass. Without clearing, a message from an
    // earlier pass could satisfy a later check.
    logged().Clear();
    lone->SetupNetwork(name);
    // The "set to" line is expected even though the lookup fails, together with the error that
    // follows. On its own it does not prove that a network was selected.
    EXPECT_TRUE(logged().Contains(engine::LogType::Log,
                                  std::string("[Ads] [CV Module] [AdSystemManager] Network set to ") + name));
    EXPECT_TRUE(logged().Contains(engine::LogType::Error, std::string("[Ads] [CV Module] [AdSystemManager] Network ") +
                                                              name + " not found in adNetworkInfos."));
    // An empty name is how the front reports that it has no adapter.
    EXPECT_EQ(lone->CurrentNetworkName(), "");

    lone->Initialize();
    EXPECT_TRUE(
        logged().Contains(engine::LogType::Error,
                          "[Ads] [CV Module] [AdSystemManager] Current Ad network can not be null! Ads will not show"));
    // These calls return nothing to check. The point is that they come back without an adapter
    // instead of using a null one.
    lone->SetConsent(true);
    lone->SetUserId("player");
    lone->OpenDebugWindow();
    // The listed adapter would answer true here, so each false below is the front's own answer.
    EXPECT_FALSE(lone->IsRewardedAdReady("Free_Coins"));
    EXPECT_FALSE(lone->IsInterstitialAdReady("LevelSelection"));
    EXPECT_FALSE(lone->LoadRewardedAd("Free_Coins"));
    EXPECT_FALSE(lone->ShowRewardedAd("Free_Coins"));
    EXPECT_FALSE(lone->ShowInterstitialAd("LevelSelection"));
    // The adapter would have given 7 gems. Zero with an empty name is the front's answer when
    // there is nobody to ask.
    EXPECT_EQ(lone->GetRewardAmount("Free_Coins"), (AdRevenueStructure{0, ""}));
  }
  // The journal is never cleared in the loop, so one check at the end covers all four names.
  EXPECT_TRUE(journal.empty()) << "no call reached the adapter";
}

TEST_F(AdsSystemFrontTest, TheFirstEntryOfTheNameServesAndGetsEveryRequestWithItsArguments) {
  front->SetupNetwork("AppLovin");
  EXPECT_EQ(front->CurrentNetworkName(), "AppLovin");
  EXPECT_FALSE(logged().Contains(engine::LogType::Error, "not found"));

  front->SetConsent(true);
  front->SetAge(13);
  front->SetUserId("PF-1");
  front->SetVerboseLogging(true);
  front->OpenDebugWindow();
  front->Initialize();
  EXPECT_TRUE(front->IsInterstitialAdReady("LevelSelection"));
  EXPECT_TRUE(front->IsRewardedAdReady("Free_Coins"));
  EXPECT_TRUE(front->LoadInterstitialAd("LevelSelection"));
  // Placements vary between the calls, so a forwarded argument taken from another call would show
  // up in the journal.
  EXPECT_TRUE(front->LoadRewardedAd("Capped_TV"));
  EXPECT_TRUE(front->ShowInterstitialAd("LevelSelection"));
  EXPECT_TRUE(front->ShowRewardedAd("Free_Spin"));
  EXPECT_EQ(front->GetRewardAmount("Free_Coins"), (AdRevenueStructure{7, "gems"}));
  const std::vector<std::string> expected = {
      "SetConsent(true)",
      "SetAge(13)",
      "SetUserId(PF-1)",
      "SetVerboseLogging(true)",
      "OpenDebugWindow()",
      "Initialize()",
      "IsInterstitialAdReady(LevelSelection)",
      "IsRewardedAdReady(Free_Coins)",
      "LoadInterstitialAd(LevelSelection)",
      "LoadRewardedAd(Capped_TV)",
      "ShowInterstitialAd(LevelSelection)",
      "ShowRewardedAd(Free_Spin)",
      "GetRewardAmount(Free_Coins)",
  };
  // Comparing the whole journal checks order and arguments, and also that nothing extra was sent:
  // selecting the network by itself made no recorded call on the adapter.
  EXPECT_EQ(journal, expected);
  // Shows that the second "AppLovin" entry was passed over.
  EXPECT_TRUE(otherJournal.empty());

  // The adapter's answers are the front's.
  fake->answer = false;
  // The answer changed after the selection and the front follows it, so it asks the adapter each
  // time rather than keeping an earlier result. This comes after the journal comparison because
  // these calls add entries of their own.
  EXPECT_FALSE(front->IsRewardedAdReady("Free_Coins"));
  EXPECT_FALSE(front->ShowRewardedAd("Free_Coins"));
  // The messages differ in the space before the colon, and that space is part of the text being
  // checked.
  EXPECT_TRUE(logged().Contains("[Ads] [CV Module] [AdSystemManager] Checking Reward Ad for: Free_Coins"));
  EXPECT_TRUE(logged().Contains("[Ads] [CV Module] [AdSystemManager] Trying show Reward Ad for : Free_Coins"));
  // This line stems from the load near the top of the test. The capture has not been cleared
  // since, so it still holds it.
  EXPECT_TRUE(logged().Contains("[Ads] [CV Module] [AdSystemManager] Loading Interstitial Ad for : LevelSelection"));
}

TEST_F(AdsSystemFrontTest, LoadsAndShowsRaiseTheFrontsRequestEventFirstWithUnknownForNoPlacement) {
  front->SetupNetwork("AppLovin");
  std::vector<std::string> seen;
  // The handler notes how many calls the adapter had received when the event was raised. The first
  // load reads "after 0" and the second "after 1", which proves that the event precedes the
  // forwarded call. Raised afterwards, they would read 1 and 2.
  front->AdLoadRequestedEvent.Add([&](const std::string& placement, const std::string& type) {
    seen.push_back("load " + placement + " " + type + " after " + std::to_string(journal.size()));
  });
  front->AdShowRequestedEvent.Add([&](const std::string& placement, const std::string& type) {
    seen.push_back("show " + placement + " " + type + " after " + std::to_string(journal.size()));
  });
  // An empty placement becomes "unknown" for subscribers alone; the adapter still receives the
  // empty string, as the journal check below confirms.
  front->LoadRewardedAd("");
  front->LoadInterstitialAd("LevelSelection");
  front->ShowRewardedAd("Free_Coins");
  front->ShowInterstitialAd("");
  front->IsRewardedAdReady("Free_Coins");  // a readiness check raises nothing
  const std::vector<std::string> expected = {
      "load unknown rewarded after 0",
      "load LevelSelection interstitial after 1",
      "show Free_Coins rewarded after 2",
      "show unknown interstitial after 3",
  };
  // Exactly four entries for five calls, so the readiness check is also proven silent here.
  EXPECT_EQ(seen, expected);
  // The adapter gets the placement as given.
  EXPECT_EQ(journal[0], "LoadRewardedAd()");

  // Without an adapter the request events are still raised.
  auto lone = MakeFront();
  int raised = 0;
  lone->AdShowRequestedEvent.Add([&](const std::string&, const std::string&) { ++raised; });
  // The request counts as made even though the show itself fails for lack of an adapter.
  EXPECT_FALSE(lone->ShowRewardedAd("Free_Coins"));
  EXPECT_EQ(raised, 1);
}

// The sixteen events: raised on the adapter with distinct records, each
// reaches the front's subscriber unchanged, with its log line.
TEST_F(AdsSystemFrontTest, EveryAdapterEventReachesTheFrontsSubscribersUnchangedWithItsLogLine) {
  front->SetupNetwork("AppLovin");
  // Within each of the three records no two fields share a value, so a field that was swapped or
  // dropped on the way changes the JSON.
  const AdBaseInfo ad{"AppLovin", "unit-7", "Mintegral", "Free_Coins", "REWARDED", "imp-42"};
  const AdErrorInfo error{"No Fill", 204, -3, "no inventory", "waterfall empty", 1200};
  const AdRevenueData revenue{"INTER", "Mintegral", "np-1", "LevelSelection", "cr-9", 0.0125, "exact",
                              88,      "dsp",       "USD"};
  std::vector<std::string> got;
  const auto base = [&](const char* name) {
    // The name is captured by copy because the outer parameter is gone once the handler is
    // returned; capturing it by reference would dangle. The list is captured by reference and
    // outlives the raises below.
    return [&got, name](const AdBaseInfo& a) { got.push_back(std::string(name) + " " + engine::ToJson(a)); };
  };
  const auto fail = [&](const char* name) {
    return [&got, name](const AdBaseInfo& a, const AdErrorInfo& e) {
      // Both records are joined without a separator, and the expected list is built in the same
      // way.
      got.push_back(std::string(name) + " " + engine::ToJson(a) + engine::ToJson(e));
    };
  };
  AdsSystemManager& f = *front;
  f.RewardAdLoadedEvent.Add(base("RewardAdLoaded"));
  f.RewardAdShownEvent.Add(base("RewardAdShown"));
  f.RewardAdClosedEvent.Add(base("RewardAdClosed"));
  f.RewardAdClickedEvent.Add(base("RewardAdClicked"));
  f.RewardAdLoadFailedEvent.Add(fail("RewardAdLoadFailed"));
  f.RewardAdDisplayFailedEvent.Add(fail("RewardAdDisplayFailed"));
  f.RewardAdRewardGivenEvent.Add([&](const AdBaseInfo& a, const std::string& name, const std::int64_t& amount) {
    got.push_back("RewardAdRewardGiven " + engine::ToJson(a) + name + std::to_string(amount));
  });
  f.InterstitialAdLoadedEvent.Add(base("InterstitialAdLoaded"));
  f.InterstitialAdShownEvent.Add(base("InterstitialAdShown"));
  f.InterstitialAdClosedEvent.Add(base("InterstitialAdClosed"));
  f.InterstitialAdClickedEvent.Add(base("InterstitialAdClicked"));
  f.InterstitialAdLoadFailedEvent.Add(fail("InterstitialAdLoadFailed"));
  f.InterstitialAdDisplayFailedEvent.Add(fail("InterstitialAdDisplayFailed"));
  f.AdRevenueCapturedEvent.Add([&](const AdBaseInfo& a, const AdRevenueData& r) {
    // Compares the record itself as well, so the match does not rest on its JSON text alone.
    EXPECT_EQ(r, revenue);
    got.push_back("AdRevenueCaptured " + engine::ToJson(a) + engine::ToJson(r));
  });
  f.InitSuccessEvent.Add([&] { got.push_back("InitSuccess"); });
  f.InitFailEvent.Add([&](const AdErrorInfo& e) { got.push_back("InitFail " + engine::ToJson(e)); });

  // Raising on the adapter plays the part of the network reporting back. The order matches the
  // expected list, which is compared position by position.
  FakeAdapter& n = *fake;
  n.RewardAdLoadedEvent.Raise(ad);
  n.RewardAdShownEvent.Raise(ad);
  n.RewardAdClosedEvent.Raise(ad);
  n.RewardAdClickedEvent.Raise(ad);
  n.RewardAdLoadFailedEvent.Raise(ad, error);
  n.RewardAdDisplayFailedEvent.Raise(ad, error);
  // Name and amount follow the ad's JSON directly, so this arrives ending in "Coins20".
  n.RewardAdRewardGivenEvent.Raise(ad, std::string("Coins"), std::int64_t{20});
  n.InterstitialAdLoadedEvent.Raise(ad);
  n.InterstitialAdShownEvent.Raise(ad);
  n.InterstitialAdClosedEvent.Raise(ad);
  n.InterstitialAdClickedEvent.Raise(ad);
  n.InterstitialAdLoadFailedEvent.Raise(ad, error);
  n.InterstitialAdDisplayFailedEvent.Raise(ad, error);
  n.AdRevenueCapturedEvent.Raise(ad, revenue);
  n.InitSuccessEvent.Raise();
  n.InitFailEvent.Raise(error);

  const std::string a = engine::ToJson(ad);
  const std::string e = engine::ToJson(error);
  const std::vector<std::string> expected = {
      "RewardAdLoaded " + a,
      "RewardAdShown " + a,
      "RewardAdClosed " + a,
      "RewardAdClicked " + a,
      "RewardAdLoadFailed " + a + e,
      "RewardAdDisplayFailed " + a + e,
      "RewardAdRewardGiven " + a + "Coins20",
      "InterstitialAdLoaded " + a,
      "InterstitialAdShown " + a,
      "InterstitialAdClosed " + a,
      "InterstitialAdClicked " + a,
      "InterstitialAdLoadFailed " + a + e,
      "InterstitialAdDisplayFailed " + a + e,
      "AdRevenueCaptured " + a + engine::ToJson(revenue),
      "InitSuccess",
      "InitFail " + e,
  };
  // One entry for each raise: a relay wired to the wrong event, or wired twice, would change the
  // list.
  EXPECT_EQ(got, expected);
  // Both sides of the comparison above come from the same ToJson, which would also agree if it
  // wrote nothing useful. This pins one real field in the text.
  EXPECT_NE(a.find("\"impressionId\":\"imp-42\""), std::string::npos) << a;

  const std::string tag = "[Ads] [CV Module] [AdSystemManager] ";
  // The wording is not uniform. The rewarded loaded and clicked lines have no colon after "Info",
  // failures add the error's JSON, and InitFail gives just "No Fill" instead of the whole error.
  const std::vector<std::string> lines = {
      tag + "RewardAdLoadedEvent triggered. Info " + a,
      tag + "RewardAdClickedEvent triggered. Info " + a,
      tag + "RewardAdLoadFailedEvent triggered. Info: " + a + ", ERROR: " + e,
      tag + "RewardAdRewardGivenEvent triggered with reward: Coins, amount: 20, Info: " + a,
      tag + "InterstitialAdShownEvent triggered. Info: " + a,
      tag + "InterstitialAdDisplayFailedEvent triggered. Info: " + a + ", ERROR: " + e,
      tag + "AdRevenueCapturedEvent triggered with revenue: " + engine::ToJson(revenue),
      tag + "InitSuccessEvent triggered.",
      tag + "InitFailEvent triggered with error: No Fill",
  };
  for (const std::string& line : lines) EXPECT_TRUE(logged().Contains(line)) << line;
}

TEST_F(AdsSystemFrontTest, ASecondSelectionRelaysOnlyTheNewAdapterAndAGoneFrontRelaysNothing) {
  int loaded = 0;
  // Subscribed before any network is selected. The handler belongs to the front's own event, so it
  // stays in place through each change of adapter below.
  front->RewardAdLoadedEvent.Add([&](const AdBaseInfo&) { ++loaded; });
  front->SetupNetwork("AppLovin");
  // Choosing the same network again must not add a second relay, or the single raise below would
  // count twice.
  front->SetupNetwork("AppLovin");
  fake->RewardAdLoadedEvent.Raise(AdBaseInfo{});
  EXPECT_EQ(loaded, 1) << "selected twice, relayed once";

  front->SetupNetwork("AdMob");
  // The replaced adapter is raised first and must no longer count. Only the new one takes the
  // total from 1 to 2; with the old relay still attached it would be 3.
  fake->RewardAdLoadedEvent.Raise(AdBaseInfo{});
  other->RewardAdLoadedEvent.Raise(AdBaseInfo{});
  EXPECT_EQ(loaded, 2);

  // A failed selection keeps the adapter.
  front->SetupNetwork("IronSource");
  // Unlike a front that never had an adapter, which reports an empty name, this one keeps its last
  // good selection.
  EXPECT_EQ(front->CurrentNetworkName(), "AdMob");

  // The fixture still holds the adapter, so it outlives the front here. Relays left on it would
  // lead to a destroyed object.
  front.reset();
  // The adapter's events being empty shows that the front removed its own handlers. Two events
  // with different arguments are sampled.
  EXPECT_TRUE(other->RewardAdLoadedEvent.empty());
  EXPECT_TRUE(other->InitFailEvent.empty());
}

TEST_F(AdsSystemFrontTest, TheRunsFrontLivesWithTheEngineAndOpensTheTestWindowThroughItsAdapter) {
  // There is no shared front until InstallForRun has been called.
  EXPECT_EQ(Front(), nullptr);
  LaunchTestSuit();  // nothing to open, nothing breaks
  AddNetwork({"AppLovin", fake});
  InstallForRun(engine());
  // An assertion that stops the test, because the lines below dereference the pointer.
  ASSERT_NE(Front(), nullptr);
  // The same entry is given again now that the front exists. Both name the same adapter, so it
  // does not matter which one the lookup meets.
  AddNetwork({"AppLovin", fake});
  // Takes the name from the configuration instead of a literal, so the next check also depends on
  // that being "AppLovin".
  Front()->SetupNetwork(ConfiguredNetworkName());
  EXPECT_EQ(Front()->CurrentNetworkName(), "AppLovin");
  LaunchTestSuit();
  // One entry in all: the launch before installation reached no adapter, and neither installing
  // nor selecting initialized it.
  EXPECT_EQ(journal, std::vector<std::string>{"OpenDebugWindow()"});
}

// A plain test without the fixture, since these are name conversions that need no engine or
// adapter.
TEST(AdNetworkNames, EachNetworkNumberGivesTheNameSetupNetworkTakes) {
  EXPECT_EQ(AdNetworkName(AdNetwork::IronSource), "IronSource");
  // Accepts a bare number as well as the enum value.
  EXPECT_EQ(AdNetworkName(1), "AppLovin");
  EXPECT_EQ(AdNetworkName(AdNetwork::AdMob), "AdMob");
  // A number without a known network comes back as its digits rather than as an empty string or a
  // failure.
  EXPECT_EQ(AdNetworkName(7), "7");
  EXPECT_EQ(PlacementFromName("Free_Coins"), contracts::AdPlacement::Free_Coins);
  EXPECT_EQ(PlacementFromName("LTD_OTD_Rewards"), contracts::AdPlacement::LTD_OTD_Rewards);
  // Placement names are matched with exact case, and a name that does not match gives no value, so
  // callers have to handle the empty optional.
  EXPECT_EQ(PlacementFromName("free_coins"), std::nullopt);
  EXPECT_EQ(PlacementFromName(""), std::nullopt);
}

}  // namespace
