// The in-house analytics module over the outside services' stand-ins: what
// Firebase Analytics and Facebook app events received, read in the service log.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/inhouse/AnalyticManager.h"
#include "services/analytics/inhouse/FacebookAnalyticsTracker.h"
#include "services/analytics/inhouse/FirebaseAnalyticsTracker.h"
#include "support/EngineTest.h"

namespace {

using namespace Corvane::Engine::Modules::Analytics;
using Facebook::FacebookAnalyticsTracker;
using Firebase::FirebaseAnalyticsTracker;
using Implementation::AnalyticManager;
using Implementation::AnalyticTracker;
using platform::analytics::Answer;
using platform::analytics::OutsideServices;

class InHouseAnalyticsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::analytics::OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = platform::analytics::ServiceScript{};
    services_ = &platform::analytics::InstallOutsideServices(engine(), settings);
  }

  // Both trackers, placed and initialised; the Facebook SDK has started.
  void Start() {
    manager_.Place(firebase_);
    manager_.Place(facebook_);
    manager_.Initialize();
    Step();
  }

  std::vector<engine::JsonNode> Lines(const char* service, const char* call) const {
    return services_->log().LinesOf(service, call);
  }
  // The params of the only line of that call; fails the test when there is not exactly one.
  engine::JsonNode Only(const char* service, const char* call) const {
    auto lines = Lines(service, call);
    EXPECT_EQ(lines.size(), 1u) << service << "." << call;
    // The EXPECT above only records the failure, so this return keeps lines[0] from being read
    // when the list is empty.
    if (lines.size() != 1) return engine::JsonNode::Object();
    const engine::JsonNode* params = lines[0].Find("params");
    return params ? *params : engine::JsonNode::Object();
  }
  // Reads a member of any kind as text. The marker "<absent>" keeps a missing member apart from
  // one that holds an empty string.
  static std::string Text(const engine::JsonNode& node, const char* key) {
    const engine::JsonNode* member = node.Find(key);
    return member ? member->Value() : "<absent>";
  }

  OutsideServices* services_ = nullptr;
  AnalyticManager manager_;
  // These pointers are what keeps the trackers alive: the manager does not own what is placed in
  // it, as the test that resets firebase_ shows.
  std::shared_ptr<FirebaseAnalyticsTracker> firebase_ = std::make_shared<FirebaseAnalyticsTracker>();
  std::shared_ptr<FacebookAnalyticsTracker> facebook_ = std::make_shared<FacebookAnalyticsTracker>();
};

TEST_F(InHouseAnalyticsTest, OneEventReachesBothServicesWithItsParameters) {
  Start();
  manager_.TrackEvent("level_start", std::optional<DataMap>(DataMap{{"level", std::int32_t{3}}, {"street", "Pasta"}}));

  const engine::JsonNode fb = Only("Facebook", "LogAppEvent");
  EXPECT_EQ(Text(fb, "name"), "level_start");
  // An event tracked without a value still carries a sum, and that sum is 0.0.
  EXPECT_EQ(Text(fb, "valueToSum"), "0.0");
  ASSERT_NE(fb.Find("parameters"), nullptr);
  EXPECT_EQ(Text(*fb.Find("parameters"), "level"), "3");
  EXPECT_EQ(Text(*fb.Find("parameters"), "street"), "Pasta");

  const engine::JsonNode firebase = Only("FirebaseAnalytics", "LogEvent");
  EXPECT_EQ(Text(firebase, "name"), "level_start");
  ASSERT_NE(firebase.Find("parameters"), nullptr);
  EXPECT_EQ(Text(*firebase.Find("parameters"), "level"), "3");
}

TEST_F(InHouseAnalyticsTest, NoCallReachesATrackerBeforeInitializeOrAfterItIsGone) {
  manager_.Place(firebase_);
  // The tracker is placed but not initialized, so the event is lost; it is not kept for the
  // Initialize that follows.
  manager_.TrackEvent("early");
  EXPECT_TRUE(Lines("FirebaseAnalytics", "LogEvent").empty());
  EXPECT_FALSE(firebase_->IsInitialized());

  manager_.Initialize();
  // Drops the last owner. The manager's reference expires, and GetValidTrackers leaves the tracker
  // out from then on.
  firebase_.reset();
  manager_.TrackEvent("late");  // the tracker is gone: skipped, no crash
  EXPECT_TRUE(Lines("FirebaseAnalytics", "LogEvent").empty());
  EXPECT_TRUE(manager_.GetValidTrackers().empty());
}

TEST_F(InHouseAnalyticsTest, ADisabledModuleGetsNoCallAtAllNotEvenInitialize) {
  // Has to be set before Start, because Initialize is one of the calls the list holds back. The
  // entry is matched against the tracker's module name.
  manager_.set_disableModule({"Facebook"});
  Start();
  manager_.TrackEvent("level_start");
  EXPECT_TRUE(Lines("Facebook", "Init").empty());
  EXPECT_FALSE(facebook_->IsInitialized());
  EXPECT_TRUE(Lines("Facebook", "LogAppEvent").empty());
  EXPECT_EQ(Lines("FirebaseAnalytics", "LogEvent").size(), 1u);

  // The list is read on every call: taken off it, the tracker is called but,
  // never initialised, refuses until Initialize runs again.
  manager_.set_disableModule({});
  EXPECT_FALSE(facebook_->TrackEvent("level_start"));
  // Initialize can be run again: it picks up the Facebook tracker that was passed over the first
  // time.
  manager_.Initialize();
  Step();
  manager_.TrackEvent("level_start");
  EXPECT_EQ(Lines("Facebook", "LogAppEvent").size(), 1u);
  EXPECT_EQ(Lines("Facebook", "Init").size(), 1u);  // the SDK starts once per tracker
}

TEST_F(InHouseAnalyticsTest, ATrackerSwitchedOffAtInitializeStaysRefusedWhenSwitchedOn) {
  // Initialize passes over an inactive tracker, so switching it on afterwards is not enough: it is
  // active but still uninitialized, and it refuses events until the second Initialize below.
  firebase_->set_IsActive(false);
  Start();
  firebase_->set_IsActive(true);
  manager_.TrackEvent("level_start");
  EXPECT_TRUE(Lines("FirebaseAnalytics", "LogEvent").empty());
  EXPECT_EQ(Lines("Facebook", "LogAppEvent").size(), 1u);
  manager_.Initialize();
  manager_.TrackEvent("level_start");
  EXPECT_EQ(Lines("FirebaseAnalytics", "LogEvent").size(), 1u);
}

TEST_F(InHouseAnalyticsTest, TheEventListBlocksWhileAllAllowedAndAllowsOtherwise) {
  struct Case {
    bool isAllAllow;
    std::vector<std::string> list;
    std::string event;
    bool sent;
    std::string logged;
  };
  // One list has two meanings. With isAllAllow true it names the events to block, so an empty list
  // lets everything through; with false it names the only events allowed, so an empty list blocks
  // everything.
  const Case cases[] = {
      {true, {}, "a", true, ""},
      {true, {"a"}, "a", false, "[FirebaseAnalyticsTracker] - Event: a is black-listed for this SDK."},
      {true, {"a"}, "A", true, ""},  // exact, case-sensitive
      {false, {"a"}, "a", true, ""},
      {false, {"a"}, "b", false, "[FirebaseAnalyticsTracker] - Event: b is not white-listed for this SDK."},
      {false, {}, "a", false, "[FirebaseAnalyticsTracker] - Event: a is not white-listed for this SDK."},
  };
  for (const Case& c : cases) {
    // A fresh tracker per case, called without the manager, so that neither the fixture's trackers
    // nor an earlier list affects the result.
    FirebaseAnalyticsTracker tracker(
        {.moduleName = "Firebase", .isAllAllow = c.isAllAllow, .whiteOrBlackList = c.list});
    tracker.Initialize();
    std::vector<std::string> logged;
    const int id = engine::Log::Subscribe([&](const engine::LogMessage& m) { logged.push_back(m.text); });
    // The service log keeps the lines of earlier cases, so only the growth during this one call
    // counts.
    const size_t before = Lines("FirebaseAnalytics", "LogEvent").size();
    EXPECT_EQ(tracker.TrackEvent(c.event), c.sent) << c.event;
    EXPECT_EQ(Lines("FirebaseAnalytics", "LogEvent").size() - before, c.sent ? 1u : 0u) << c.event;
    // The callback refers to the local vector "logged", so it has to be removed before this pass
    // of the loop ends and the vector is destroyed.
    engine::Log::Unsubscribe(id);
    if (!c.logged.empty()) {
      EXPECT_NE(std::find(logged.begin(), logged.end(), c.logged), logged.end()) << c.logged;
    }
  }
}

TEST_F(InHouseAnalyticsTest, NoMapAndAnEmptyListAreTheNameOnlyForm) {
  Start();
  manager_.TrackEvent("bare", std::optional<DataMap>());
  manager_.TrackEvent("bare", std::vector<std::string>{});
  const auto lines = Lines("FirebaseAnalytics", "LogEvent");
  ASSERT_EQ(lines.size(), 2u);
  // Without data the "parameters" member is missing altogether rather than present and empty.
  for (const auto& line : lines) EXPECT_EQ(line.Find("params")->Find("parameters"), nullptr);
  EXPECT_EQ(Lines("Facebook", "LogAppEvent").size(), 2u);
}

TEST_F(InHouseAnalyticsTest, AFlatListIsPairedAndAnOddOneIsRefusedToTheCaller) {
  Start();
  // Entries are read as key, value, key, value. The key "a" comes twice, so the later value wins
  // and one parameter with "2" remains. It stays text although it looks like a number.
  manager_.TrackEvent("pairs", std::vector<std::string>{"a", "1", "a", "2"});
  const engine::JsonNode params = *Only("FirebaseAnalytics", "LogEvent").Find("parameters");
  EXPECT_EQ(params.items().size(), 1u);
  EXPECT_EQ(Text(params, "a"), "2");
  EXPECT_TRUE(params.Find("a")->IsString());

  try {
    // Three entries leave "b" without a value. The exception passes through the manager to the
    // caller, and its text names the Firebase tracker because that one was placed first.
    manager_.TrackEvent("odd", std::vector<std::string>{"a", "1", "b"});
    FAIL() << "an odd list must throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "[FirebaseAnalyticsTracker] - Key-value pairs are not balanced.");
  }
  // The first tracker threw: the one after it got no call for that event.
  EXPECT_EQ(Lines("Facebook", "LogAppEvent").size(), 1u);
}

TEST_F(InHouseAnalyticsTest, FirebaseParametersKeepTheirKind) {
  Start();
  // Every numeric width stays a number, the zero included. Bools, Named values and empty values
  // become text: true is sent as "True" and an empty Value as "null", which then looks the same as
  // the string "null" in the "text" entry.
  const DataMap values = {
      {"i32", std::int32_t{0}}, {"i64", std::int64_t{7}}, {"u8", std::uint8_t{9}}, {"f", 1.5f},      {"d", 2.25},
      {"text", "null"},         {"flag", true},           {"named", Named{"Win"}}, {"none", Value()}};
  ASSERT_TRUE(firebase_->TrackEvent("kinds", values));
  const engine::JsonNode params = *Only("FirebaseAnalytics", "LogEvent").Find("parameters");
  struct Expect {
    const char* key;
    bool number;
    std::string value;
  };
  const Expect expected[] = {{"i32", true, "0"},      {"i64", true, "7"},      {"u8", true, "9"},
                             {"f", true, "1.5"},      {"d", true, "2.25"},     {"text", false, "null"},
                             {"flag", false, "True"}, {"named", false, "Win"}, {"none", false, "null"}};
  ASSERT_EQ(params.items().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(params.KeyAt(i), expected[i].key);  // map order kept
    const engine::JsonNode* p = params.Find(expected[i].key);
    ASSERT_NE(p, nullptr) << expected[i].key;
    EXPECT_EQ(p->IsNumber(), expected[i].number) << expected[i].key;
    EXPECT_EQ(p->Value(), expected[i].value) << expected[i].key;
  }
}

TEST_F(InHouseAnalyticsTest, FirebaseTurnsTheCallbacksDataIntoUserPropertiesOnEveryEvent) {
  // The callback fills two maps, and both end up as user properties. The number 4 is stored as the
  // text "4", and the event name handed to the callback comes back as an attribute.
  firebase_->set_CustomDataRetrieverForTracker([](const std::string& name, DataMap& metrics, DataMap& attributes) {
    metrics.Set("custom_metric_1", std::int32_t{4});
    attributes.Set("custom_attrib_1", name);
  });
  Start();
  manager_.TrackEvent("bare");
  const auto event = Only("FirebaseAnalytics", "LogEvent");
  EXPECT_EQ(event.Find("parameters"), nullptr);  // the callback's data are not parameters
  const auto& properties = services_->firebaseAnalytics().userProperties();
  EXPECT_EQ(properties.at("custom_metric_1"), "4");
  EXPECT_EQ(properties.at("custom_attrib_1"), "bare");
}

TEST_F(InHouseAnalyticsTest, FacebookCompletesTheMapCallbackValuesWinning) {
  facebook_->set_CustomDataRetrieverForTracker([](const std::string&, DataMap& metrics, DataMap& attributes) {
    metrics.Set("a", std::int32_t{0});
    metrics.Set("m", std::int32_t{1});
    attributes.Set("a", "attr");
  });
  Start();
  // Later sources win. For "a" the caller's value is replaced by the metric 0 and then by the
  // attribute "attr"; for "c" the second map beats the first. "a" keeps its place at the front,
  // and "m", known only to the callback, is added.
  manager_.TrackEvent("merge", DataMap{{"a", "caller"}, {"c", "kept"}}, DataMap{{"c", "second"}});
  const engine::JsonNode params = *Only("Facebook", "LogAppEvent").Find("parameters");
  ASSERT_EQ(params.items().size(), 3u);
  EXPECT_EQ(params.KeyAt(0), "a");
  EXPECT_EQ(Text(params, "a"), "attr");
  EXPECT_EQ(Text(params, "c"), "second");
  EXPECT_EQ(Text(params, "m"), "1");
}

TEST_F(InHouseAnalyticsTest, MergeKeepsFirstOrderAndTheSecondValue) {
  const DataMap first = {{"a", std::int32_t{1}}, {"b", std::int32_t{2}}};
  const DataMap second = {{"c", std::int32_t{3}}, {"a", std::int32_t{9}}};
  // "a" is in both maps: it keeps its first position and takes the value 9. "b" is left alone, and
  // "c", found only in the second map, goes to the end.
  const DataMap merged = AnalyticTracker::MergeDictionary(first, second);
  EXPECT_EQ(merged, (DataMap{{"a", std::int32_t{9}}, {"b", std::int32_t{2}}, {"c", std::int32_t{3}}}));
  EXPECT_EQ(first.size(), 2u);  // inputs untouched
}

TEST_F(InHouseAnalyticsTest, FacebookPurchasesCarryTheProductAndOnlyANamedEvent) {
  Start();
  const Product product{.storeSpecificId = "com.trv.gems",
                        .localizedTitle = "Gems",
                        .localizedPrice = 1.99,
                        .isoCurrencyCode = "EUR",
                        .transactionID = "T1",
                        .appleOriginalTransactionID = "A1",
                        .appleProductIsRestored = true};
  // All three purchases are sent; a name that is empty or only spaces just leaves out event_name.
  // The last argument becomes restore_flag, while apple_restore comes from the product, which is
  // why the two differ below.
  for (const std::string name : {"", "   ", "gem_pack"}) manager_.TrackIAP(name, product, DataMap{{"x", "y"}}, false);
  const auto lines = Lines("Facebook", "LogPurchase");
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const engine::JsonNode& params = *lines[i].Find("params");
    EXPECT_EQ(Text(params, "amount"), "1.99");
    EXPECT_EQ(Text(params, "currency"), "EUR");
    const engine::JsonNode& p = *params.Find("parameters");
    EXPECT_EQ(Text(p, "event_name"), i == 2 ? "gem_pack" : "<absent>");
    EXPECT_EQ(Text(p, "product_id"), "com.trv.gems");
    EXPECT_EQ(Text(p, "product_title"), "Gems");
    EXPECT_EQ(Text(p, "apple_restore"), "true");
    EXPECT_EQ(Text(p, "restore_flag"), "false");
    EXPECT_EQ(Text(p, "x"), "y");
  }
  // The Firebase tracker turns purchases down by returning false, while Facebook does so once its
  // purchase switch is off. The count below stays at the three lines from the loop.
  EXPECT_FALSE(firebase_->TrackIAP(product, {}, false));
  facebook_->set_ShouldTrackIAP(false);
  EXPECT_FALSE(facebook_->TrackIAP(product, {}, false));
  EXPECT_EQ(Lines("Facebook", "LogPurchase").size(), 3u);
}

TEST_F(InHouseAnalyticsTest, TheUserIdLeavesOnlyOnceConsentAllowsIt) {
  bool consent = false;
  // The tracker asks this callback at the time of each call, so changing the local variable is
  // enough to grant consent.
  firebase_->set_idsMayLeave([&] { return consent; });
  Start();
  manager_.SetUserId("player-42");
  EXPECT_TRUE(Lines("FirebaseAnalytics", "SetUserId").empty());
  consent = true;
  manager_.SetUserId("player-42");
  // Exactly one line is expected, so the id refused earlier was not kept and sent later. The log
  // shows the install id in place of the player id.
  EXPECT_EQ(Text(Only("FirebaseAnalytics", "SetUserId"), "userId"), services_->log().installId());
  EXPECT_TRUE(Lines("Facebook", "SetUserId").empty());  // Facebook takes no user id
}

TEST_F(InHouseAnalyticsTest, AFailingServiceIsReportedAsNotSentAndTheOtherStillGetsTheEvent) {
  Start();
  services_->firebaseAnalytics().Script(Answer::Failing);
  // Called on the tracker itself to see the false result, which the manager's call below does not
  // hand back. This call never reaches Facebook, hence the single Facebook line at the end.
  EXPECT_FALSE(firebase_->TrackEvent("level_start"));
  EXPECT_NO_THROW(manager_.TrackEvent("level_start"));
  EXPECT_EQ(Lines("Facebook", "LogAppEvent").size(), 1u);
}

}  // namespace
