// The dispatch pass's reading of one key and its A/B switches, over a wrapper
// whose values the test sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "contracts/Analytics.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/storage/Paths.h"
#include "services/analytics/gamestatelabs/VIZ_Initializer.h"
#include "services/liveops/remoteconfig/LiveOpsSetup.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

using liveops::LiveOpsSetup;

// Runs LiveOpsSetup over a wrapper whose values each test writes, with the connection and the
// handlers' readiness replaced by two flags. Some tests read a single key with
// FetchDataFromRemoteConfig and look at the payload and at the experiment kept in Global. Others
// run the whole pass with DataAssignmentAndDebug, where Tick carries on a pass or a registration
// that had to wait. Recorders placed in the DependencyResolver note what the pass hands to each
// handler. Global, the resolver and VIZ_Initializer outlive a single test and are therefore reset.
class ScriptedWrapper : public IVarWrapper {
 public:
  // The transparent comparison lets find take the string_view key directly, without building a
  // string for it.
  std::map<std::string, std::string, std::less<>> values;
  std::string throwsOn;  // reading this key fails
  int reads = 0;
  ConfigValue GetValue(std::string_view key) override {
    // Counted before the throw, so a failed read counts as a read too.
    ++reads;
    if (key == throwsOn) throw std::runtime_error("the service is broken");
    auto it = values.find(key);
    // A key the test did not set reads as an empty value, just like one set to "".
    return ConfigValue(it == values.end() ? std::string() : it->second);
  }
  void RequestFetchAndActivate() override {}
};

class LiveOpsSetupTest : public testing_support::HttpEngineTest {
 protected:
  LiveOpsSetupTest() : HttpEngineTest("liveops-setup") {}
  void SetUp() override {
    HttpEngineTest::SetUp();
    Global::ResetForTests();
    // Seventeen names, the least KeysToFetchFrom accepts. The setup goes by position, so AB_7 is
    // whichever switch it expects at index 7.
    for (int i = 0; i < 17; ++i) keys_.push_back("AB_" + std::to_string(i));
    setup_ = std::make_unique<LiveOpsSetup>(wrapper_, keys_);
    // Both checks read the fixture's members when they are called, so a test can change the flags
    // between two passes.
    setup_->isOnline = [this] { return online_; };
    setup_->handlersReady = [this] { return handlersReady_; };
  }
  void TearDown() override {
    // Goes first, while the registry and the globals it works with are still as the test left
    // them.
    setup_.reset();
    ::DependencyResolver::ResetForTests();
    Global::ResetForTests();
    HttpEngineTest::TearDown();
  }

  // Shared with the setup, so a test can go on changing values, and counting reads, after the
  // setup was built.
  std::shared_ptr<ScriptedWrapper> wrapper_ = std::make_shared<ScriptedWrapper>();
  std::vector<std::string> keys_;
  std::unique_ptr<LiveOpsSetup> setup_;
  bool online_ = true;
  bool handlersReady_ = true;
};

TEST_F(LiveOpsSetupTest, EnvelopesAndRawValuesGiveThePayloadsTheFeaturesRead) {
  struct Case {
    const char* value;
    // Empty when the key gives no payload, which is different from a payload that is an empty
    // text.
    std::optional<std::string> payload;
  };
  // A plain value such as 1 passes through as it is. An envelope needs a boolean runningStatus and
  // an experimentData; a status of false still hands the data over. Data given as a quoted text is
  // unpacked once, so "{\"a\":1}" arrives as {"a":1}.
  const Case cases[] = {
      {"1", "1"},
      {"", std::nullopt},
      {R"({"runningStatus":false,"experimentData":{"enableFeature":true}})", R"({"enableFeature":true})"},
      {R"({"runningStatus":false,"experimentData":"{\"a\":1}"})", R"({"a":1})"},
      {R"({"experimentData":{"a":1}})", std::nullopt},  // no runningStatus
      {R"({"runningStatus":"yes","experimentData":{"a":1}})", std::nullopt},
      {"{not json", std::nullopt},
      {R"({"runningStatus":false})", std::nullopt},
      {R"({"runningStatus":false,"experimentData":{"id":"trv_LimitedSale_coins"}})",
       R"({"id":"trv_LimitedSale_coins"})"},
      {R"({"experimentData":{"id":"trv_LimitedSale_coins"}})", std::nullopt},
  };
  for (const Case& c : cases) {
    wrapper_->values["K"] = c.value;
    EXPECT_EQ(setup_->FetchDataFromRemoteConfig("K"), c.payload) << c.value;
  }
  // None of them ran an experiment.
  EXPECT_EQ(Global::experimentID(), "null");
}

TEST_F(LiveOpsSetupTest, ARunningExperimentIsStoredAndABrokenValueLeavesTheStoredOne) {
  // With the status true, the names are stored in Global in addition to the payload being
  // returned.
  wrapper_->values["K"] =
      R"({"runningStatus":true,"experimentName":"exp_a","variantName":"v2","experimentData":{"x":1}})";
  EXPECT_EQ(setup_->FetchDataFromRemoteConfig("K"), std::optional<std::string>(R"({"x":1})"));
  EXPECT_EQ(Global::experimentID(), "exp_a");
  EXPECT_EQ(Global::bucketID(), std::optional<std::string>("v2"));
  EXPECT_TRUE(LiveOpsSetup::_expRegisterPlayerDeferred);  // GameStateLabs is not ready here

  // Has names but neither a status nor data, so it gives no payload, and exp_b must not replace
  // exp_a.
  wrapper_->values["K"] = R"({"experimentName":"exp_b","variantName":"v3"})";
  EXPECT_EQ(setup_->FetchDataFromRemoteConfig("K"), std::nullopt);
  EXPECT_EQ(Global::experimentID(), "exp_a");
}

TEST_F(LiveOpsSetupTest, AReadErrorGivesNothingRatherThanAPayload) {
  // The wrapper throws for this key. The exception must stay inside the read and come out as "no
  // payload".
  wrapper_->throwsOn = "K";
  EXPECT_EQ(setup_->FetchDataFromRemoteConfig("K"), std::nullopt);
}

TEST_F(LiveOpsSetupTest, TheIapPercentageSwitchesFollowTheirMaster) {
  using P = Global::IAP_PercentageValue;
  struct Case {
    const char* master;
    const char* percentage;
    // The value in force before the pass; it differs from the expected one wherever the row is
    // meant to change it.
    P before;
    P after;
    bool enabled;
  };
  // Master 0 forces Zero whatever the percentage says. Under master 1 a percentage of 1 gives
  // Positive25 and 2 gives Negetive25, while 3 leaves the value alone. Master 2 leaves it alone as
  // well: the percentage of 2 would otherwise have turned Positive25 into Negetive25.
  const Case cases[] = {
      {"0", "1", P::Positive25, P::Zero, false},      {"1", "2", P::Zero, P::Negetive25, true},
      {"1", "1", P::Zero, P::Positive25, true},       {"1", "3", P::Positive25, P::Positive25, true},
      {"2", "2", P::Positive25, P::Positive25, true},
  };
  for (const Case& c : cases) {
    // Only this value is set again for each row. Global is not reset in between, so the order of
    // the rows matters to anything else it holds.
    Global::iAP_PercentageValue = c.before;
    wrapper_->values["AB_12"] = c.master;
    wrapper_->values["AB_13"] = c.percentage;
    // A finished pass does not run again, so the mark is cleared to let each row have its own.
    setup_->isDataUpdated = false;
    setup_->DataAssignmentAndDebug();
    EXPECT_EQ(Global::iAP_PercentageValue, c.after) << c.master << "/" << c.percentage;
    EXPECT_EQ(Global::IAPPercentageEnabledForUser(), c.enabled) << c.master << "/" << c.percentage;
  }
}

// A switch keeps what was saved when its key is empty or its read throws. The rate-us key is read
// before the booster's, so the booster coming on shows that the pass went on after the exception.
TEST_F(LiveOpsSetupTest, AnEmptyOrUnreadableSwitchKeepsItsSavedValueAndThePassStillEnds) {
  Global::set_F_RMC_AB_Value_TRV_HoliSale("1");
  Global::set_F_RMC_AB_Value_TRV_RateUs_Feature("1");
  wrapper_->values["AB_6"] = "";   // the holi sale's key, empty
  wrapper_->throwsOn = "AB_0";     // the rate-us key cannot be read
  wrapper_->values["AB_7"] = "1";  // the extra-time booster's master
  setup_->DataAssignmentAndDebug();
  EXPECT_EQ(Global::F_RMC_AB_Value_TRV_HoliSale(), "1");
  EXPECT_EQ(Global::F_RMC_AB_Value_TRV_RateUs_Feature(), "1");
  EXPECT_TRUE(Global::ExtraTimeBoosterEnabledForUser());
  EXPECT_TRUE(setup_->isDataUpdated);
}

TEST_F(LiveOpsSetupTest, APassAskedForBeforeTheHandlersAreRegisteredRunsOnceTheyAre) {
  handlersReady_ = false;
  wrapper_->values["AB_7"] = "1";
  // The handlers are not ready, so this call only leaves the request pending.
  setup_->DataAssignmentAndDebug();
  setup_->Tick();
  EXPECT_FALSE(setup_->isDataUpdated);
  EXPECT_FALSE(Global::ExtraTimeBoosterEnabledForUser());
  handlersReady_ = true;
  // No second request is made: the tick itself must run the pass that was asked for earlier.
  setup_->Tick();
  EXPECT_TRUE(setup_->isDataUpdated);
  EXPECT_TRUE(Global::ExtraTimeBoosterEnabledForUser());
}

// Without a check of its own the pass asks the registry every frame and keeps
// a no while the registry stands still: a registration, of the handlers or
// anything else, must still be seen at the next frame.
TEST_F(LiveOpsSetupTest, APassWaitingOnTheRegistryRunsAtTheFrameAfterTheDataHandlersAreRegistered) {
  // With no check set, the setup falls back on looking in the registry itself.
  setup_->handlersReady = nullptr;
  ::DependencyResolver::ResetForTests();
  wrapper_->values["AB_7"] = "1";
  setup_->DataAssignmentAndDebug();
  // Several frames with an unchanged registry, so that the "no" is already being kept when
  // something is registered.
  for (int frame = 0; frame < 3; ++frame) setup_->Tick();
  EXPECT_FALSE(setup_->isDataUpdated) << "nothing registered";
  // A type the setup does not know. Registering it changes the registry, and the setup must ask
  // again and still get a "no".
  struct Unrelated {};
  ::DependencyResolver::Register<Unrelated>();
  setup_->Tick();
  EXPECT_FALSE(setup_->isDataUpdated) << "something else registered";
  ::DependencyResolver::Register<::DataVersionHandler>();
  setup_->Tick();
  EXPECT_TRUE(setup_->isDataUpdated) << "the data handlers registered";
  EXPECT_TRUE(Global::ExtraTimeBoosterEnabledForUser());
}

TEST_F(LiveOpsSetupTest, OfflineTheSwitchesAreNotReadAndASecondActivationChangesNothing) {
  online_ = false;
  wrapper_->values["AB_7"] = "1";
  setup_->DataAssignmentAndDebug();
  EXPECT_FALSE(Global::ExtraTimeBoosterEnabledForUser());
  // An offline pass counts as finished although it skipped the switches, which is why coming back
  // online is not enough to have them read.
  EXPECT_TRUE(setup_->isDataUpdated);

  online_ = true;
  // An unchanged count proves that the second call did not reach the wrapper at all, which the
  // switch's value alone would not show.
  const int reads = wrapper_->reads;
  setup_->DataAssignmentAndDebug();
  EXPECT_EQ(wrapper_->reads, reads);
  EXPECT_FALSE(Global::ExtraTimeBoosterEnabledForUser());

  // Allows a finished pass to run again; now the device is online and the switch is read.
  setup_->updateDataMultipleTime = true;
  setup_->DataAssignmentAndDebug();
  EXPECT_TRUE(Global::ExtraTimeBoosterEnabledForUser());
}

TEST_F(LiveOpsSetupTest, ThePassReadsItsSeventySixEntriesInOrder) {
  const auto entries = setup_->entries();
  // The checks below use fixed positions, so a list of another size has to stop the test here.
  ASSERT_EQ(entries.size(), 76u);
  EXPECT_EQ(entries.front().key, "Plane_Feature_2");
  EXPECT_EQ(entries[1].key, "AB_0");
  // AB_0 stands at position 1 and AB_16 at position 13. That is thirteen places for seventeen
  // keys, so some keys have no entry of their own in this stretch.
  EXPECT_EQ(entries[13].key, "AB_16");
  EXPECT_EQ(entries[14].key, "TRV_NewStarterPack");
  EXPECT_EQ(entries[30].key, "TRV_Rewards");
  EXPECT_EQ(entries[31].key, "TRV_CityUnlock");
  // The seasonal event's season follows the star haul's record.
  const auto starHaul =
      std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.key == "TRV_StarHaul"; });
  ASSERT_NE(starHaul, entries.end());
  // Makes sure that an entry follows before starHaul[1] reads it; at the end of the list that read
  // would be out of bounds.
  ASSERT_NE(starHaul + 1, entries.end());
  EXPECT_EQ(starHaul[1].key, "TRV_SeasonalEvent");
  EXPECT_EQ(entries.back().key, "TRV_MiniStore");
}

TEST_F(LiveOpsSetupTest, KeysToFetchMustNameSeventeenTexts) {
  std::string why;
  // Two names are too few. The result is an empty list and not a short one, because the keys are
  // used by position, and the reason goes to the caller's string.
  EXPECT_TRUE(LiveOpsSetup::KeysToFetchFrom(R"(["a","b"])", &why).empty());
  EXPECT_NE(why.find("fewer than 17"), std::string::npos);
  EXPECT_TRUE(LiveOpsSetup::KeysToFetchFrom("not json", &why).empty());
  // The list in the app's own content folder has to pass the same reading.
  EXPECT_EQ(LiveOpsSetup::LoadKeysToFetch(engine::Paths::assetsPath() + "/content").size(), 17u);
}

// What the pass asked of a registry object, in order: "R:<text>" a new text,
// "S" the stored one applied again, "D" a download started.
template <class StandIn>
class Recorder : public StandIn {
 public:
  std::vector<std::string> calls;
  bool throws = false;
  void ReceiveRemoteData(std::string_view text) override {
    // Comes before the note in each of these methods, so a call that throws leaves no entry in the
    // list.
    Fail();
    calls.push_back("R:" + std::string(text));
  }
  void ApplyStoredData() override {
    Fail();
    calls.push_back("S");
  }
  void DownloadData() override {
    Fail();
    calls.push_back("D");
  }
  // Leaves no note; it is overridden only so that it can be made to throw.
  void SetupSpecialItemRefillCostData() override { Fail(); }

 private:
  void Fail() {
    if (throws) throw std::runtime_error("the handler is broken");
  }
};

template <class StandIn>
std::shared_ptr<Recorder<StandIn>> Record() {
  auto recorder = std::make_shared<Recorder<StandIn>>();
  ::DependencyResolver::Register<StandIn>(std::static_pointer_cast<StandIn>(recorder));
  return recorder;
}

using Calls = std::vector<std::string>;

// One offline pass over handlers with different gates. The plane still gets its new payload, while
// the zuze popup gets its stored text although its key holds a valid envelope. The tap handler and
// the leaderboard hold equally valid envelopes and are not called at all.
TEST_F(LiveOpsSetupTest, EachGateDecidesWhatAnOfflinePassHandsOver) {
  auto plane = Record<::PlaneFirebaseDataHandler>();
  auto merge = Record<::MergeEventLiveOpsHandler>();
  auto zuze = Record<::ZuzePopupFirebaseDataHandler>();
  auto tap = Record<::TapMechanicsFirebaseDataHandler>();
  auto cross = Record<::CrossPromotionFirebaseHandler>();
  auto leaderboard = Record<::LeaderboardFirebaseDataHandler>();
  // Of the three merge event keys, one is empty and one holds only spaces. Both count as having no
  // text, so the handler is called once and not three times.
  wrapper_->values = {{"Plane_Feature_2", "{\"runningStatus\":false,\"experimentData\":{\"on\":1}}"},
                      {"TRV_MergeEvent", ""},
                      {"TRV_MergeEvent_EnergySystem", "  "},
                      {"TRV_MergeEvent_ExtensionDeal", "{\"runningStatus\":false,\"experimentData\":{\"d\":2}}"},
                      {"TRV_ZuzePopup", "{\"runningStatus\":false,\"experimentData\":{}}"},
                      {"TRV_TapMechanics", "{\"runningStatus\":false,\"experimentData\":{}}"},
                      {"TRV_CrossPromotion", ""},
                      {"TRV_Leaderboard", "{\"runningStatus\":false,\"experimentData\":{}}"}};
  online_ = false;
  setup_->DataAssignmentAndDebug();
  EXPECT_EQ(plane->calls, (Calls{"R:{\"on\":1}"}));
  EXPECT_EQ(merge->calls, (Calls{"R:{\"d\":2}"}));  // only the key with text
  EXPECT_EQ(zuze->calls, (Calls{"S"}));             // its cached text again
  EXPECT_EQ(tap->calls, Calls{});                   // nothing offline
  EXPECT_EQ(cross->calls, (Calls{"S"}));            // an empty value keeps the saved one
  EXPECT_EQ(leaderboard->calls, Calls{});           // table B waits for a connection
}

TEST_F(LiveOpsSetupTest, ABrokenHandlerOrDownloaderCostsNeitherTheKeysAfterItNorTheDownloads) {
  auto plane = Record<::PlaneFirebaseDataHandler>();
  auto leaderboard = Record<::LeaderboardFirebaseDataHandler>();
  auto zuze = Record<::ZuzePopupFirebaseDataHandler>();
  auto rewards = Record<::RewardDataDownloadHandler>();
  auto skus = Record<::SkuIDMapperDataDownloader>();
  auto refill = Record<::SpecialItemRefillCostDataHandler>();
  // Failures are spread over the kinds of work: two handlers that take payloads, one download and
  // the refill cost set-up.
  plane->throws = true;
  leaderboard->throws = true;
  rewards->throws = true;
  refill->throws = true;
  wrapper_->values = {{"Plane_Feature_2", "1"},
                      {"TRV_Leaderboard", "{\"runningStatus\":false,\"experimentData\":{}}"},
                      {"TRV_ZuzePopup", "{\"runningStatus\":false,\"experimentData\":{\"enableFeature\":false}}"}};
  setup_->DataAssignmentAndDebug();
  // Online, the popup gets its new payload even though two other handlers threw in the same pass.
  EXPECT_EQ(zuze->calls, (Calls{"R:{\"enableFeature\":false}"}));
  EXPECT_EQ(skus->calls, (Calls{"D"}));
  EXPECT_TRUE(setup_->isDataUpdated);
  EXPECT_TRUE(log().Contains("[RC] Plane_Feature_2 APPLY FAILED"));
  EXPECT_TRUE(log().Contains("[RC] TRV_Leaderboard APPLY FAILED"));
  // The line ends with the exception's own text, so the cause of the failure is kept in the log.
  EXPECT_TRUE(log().Contains("SIRC:: Exception replacing refill cost data > the handler is broken"));
}

// Counts the experiment registrations the pass sends.
class Registrations : public contracts::Analytics {
 public:
  int sent = 0;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override {
    // Other events are ignored, so the count is that of the registrations alone.
    if (name == contracts::AnalyticsEventName::exp_register_player) ++sent;
  }
};

TEST_F(LiveOpsSetupTest, ARegistrationWaitsForTheBackEndsPlayerIdAndGoesOutAFrameLaterOnlyOnce) {
  using Corvane::Tarvello::VIZ_Scripts::VIZ_Initializer;
  auto analytics = std::make_shared<Registrations>();
  engine().SetService<contracts::Analytics>(analytics);
  // The ready mark is static, so it is cleared here and again at the end to keep it out of other
  // tests.
  VIZ_Initializer::ResetForTests();
  wrapper_->values["K"] = R"({"runningStatus":true,"experimentName":"exp_a","variantName":"v2","experimentData":{}})";
  setup_->FetchDataFromRemoteConfig("K");
  // The first read already deferred a registration. Arming a second one would make the count 2
  // after the signal instead of 1.
  setup_->FetchDataFromRemoteConfig("K");  // a second deferral is not armed
  EXPECT_EQ(analytics->sent, 0);

  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  // Set before the signal is fired; the deferred registration needs both this and the player id.
  VIZ_Initializer::isInitialized = true;
  hub.Fire(PlayfabIDCreated{});
  setup_->Tick();  // the signal's own frame
  EXPECT_EQ(analytics->sent, 0);
  // Moves the engine on by one frame, because the registration is not sent in the frame of the
  // signal itself.
  Step(1);
  setup_->Tick();
  EXPECT_EQ(analytics->sent, 1);
  // A second signal must find no listener left, or the same player would be registered twice.
  hub.Fire(PlayfabIDCreated{});  // unsubscribed: nothing more
  Step(2);
  setup_->Tick();
  EXPECT_EQ(analytics->sent, 1);

  // Once GameStateLabs is ready a running experiment registers at once.
  setup_->FetchDataFromRemoteConfig("K");
  EXPECT_EQ(analytics->sent, 2);
  VIZ_Initializer::ResetForTests();
}

// The limit counts only the characters kept: 80 pass unchanged, while 81 become 80 plus three
// dots, so a cut preview is 83 long.
TEST(LiveOpsSetupPreview, EightyCharactersAreLoggedWholeAndEightyOneCut) {
  EXPECT_EQ(LiveOpsSetup::Preview(std::string(80, 'a'), 80), std::string(80, 'a'));
  EXPECT_EQ(LiveOpsSetup::Preview(std::string(81, 'a'), 80), std::string(80, 'a') + "...");
}

}  // namespace
