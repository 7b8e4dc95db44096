// The GameStateLabs stream over the SDK's stand-in: when the SDK starts, what
// the filter lets through, and what each property becomes, read in the
// service log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/gamestatelabs/VIZEventNames.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/analytics/gamestatelabs/VIZ_Initializer.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using namespace Corvane::Tarvello::VIZ_Scripts;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Runs the analytics manager and its initializer against scripted services and reads their
// in-memory log to see which calls arrived and in what form. MakeInitializer creates the object
// that reacts to the login signal, Login fires that signal, and Tracked returns what the service
// accepted. The player id and the consent are fixture fields read through callbacks, so a test
// changes them between calls without rebuilding anything. The manager and Global are shared by the
// whole process and are therefore reset before and after each test. The catalogue tests at the end
// need no fixture: they check how a list of event names is parsed and when the built-in names take
// over.
class GameStateLabsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Static state left by an earlier test, such as the city or the fuel can count, would
    // otherwise show up in this test's events.
    Global::ResetForTests();
    VIZManager::ResetForTests();
    platform::analytics::OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = platform::analytics::ServiceScript{};
    services_ = &platform::analytics::InstallOutsideServices(engine(), settings);
    // The lambda reads consent_ at each call, so flipping the field in the middle of a test takes
    // effect at the next event. It holds a pointer to the fixture, so it must not be called once
    // the test object is gone.
    VIZManager::Me().set_idsMayLeave([this] { return consent_; });
  }
  void TearDown() override {
    // Torn down in the reverse of the order of creation: the initializer goes while the manager,
    // Global and the engine it works with are still there.
    initializer_.reset();
    VIZManager::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // The lambda reads the playerId_ field, not the argument, so the id may be stored after the
  // initializer is built. It only has to be in place before Login, and a test can change it later
  // for the next login.
  void MakeInitializer(std::string playerId = "p-1") {
    initializer_ = std::make_unique<VIZ_Initializer>([this] { return playerId_; });
    playerId_ = std::move(playerId);
  }
  // The tests look at the result straight after this call without stepping a frame, so they rely
  // on the signal being handled before Fire returns. With newAccount set, a first_session event is
  // due as well.
  void Login(bool newAccount = false) { Hub::Me().Fire(PlayfabIDCreated{.newAccount = newAccount}); }
  // Logs in as an existing account, so no first_session goes out and a test begins with an empty
  // Tracked list. A failed ASSERT leaves only this helper; the calling test still runs on.
  void Started() {
    MakeInitializer();
    Login();
    ASSERT_TRUE(VIZ_Initializer::isInitialized);
  }

  std::vector<engine::JsonNode> Calls(const char* call) const {
    return services_->log().LinesOf("GameStateLabs", call);
  }
  // The events the service took, as {"name", "properties"}.
  std::vector<engine::JsonNode> Tracked() const {
    std::vector<engine::JsonNode> taken;
    for (const auto& line : Calls("Track")) {
      const engine::JsonNode& params = *line.Find("params");
      // A call the service turned down can still leave a line, marked by a "refused" member in its
      // params. Counting such lines would make a rejected event look delivered.
      if (!params.Find("refused")) taken.push_back(params);
    }
    return taken;
  }
  engine::JsonNode OnlyTracked() const {
    auto taken = Tracked();
    // EXPECT does not stop the test, so the empty list is handled below: back() on an empty vector
    // is undefined. With several events the newest is returned and the failure is still recorded.
    EXPECT_EQ(taken.size(), 1u);
    return taken.empty() ? engine::JsonNode::Object() : taken.back();
  }

  platform::analytics::OutsideServices* services_ = nullptr;
  std::unique_ptr<VIZ_Initializer> initializer_;
  std::string playerId_;
  bool consent_ = true;
};

TEST_F(GameStateLabsTest, TheSdkStartsOnTheLoginSignalAndEarlierEventsAreDroppedNotQueued) {
  MakeInitializer();
  engine::LogCapture logs;
  VIZManager::Me().TrackEvent("pop_up", DataMap{{"pop_up_name", "Shop"}});
  EXPECT_TRUE(logs.Contains("[VIZ_SDK] Not initialized, hence not triggering the event: pop_up"));
  // Tracking before the login is an expected state, so the message must be neither an error nor a
  // warning.
  EXPECT_EQ(logs.Count(engine::LogType::Error) + logs.Count(engine::LogType::Warning), 0u);
  EXPECT_TRUE(Calls("Initialize").empty());
  EXPECT_FALSE(VIZ_Initializer::isInitialized);

  Login();
  ASSERT_TRUE(VIZ_Initializer::isInitialized);
  EXPECT_TRUE(initializer_->isInitialisedDebug);
  const auto init = Calls("Initialize");
  ASSERT_EQ(init.size(), 1u);
  // The player id went out, and the log shows the install id in its place.
  EXPECT_EQ(init[0]["params"]["playerId"].text(), services_->log().installId());
  // The raw player id must not appear in the game's own log either, whatever the service log puts
  // in its place.
  EXPECT_FALSE(logs.Contains("p-1"));
  // A few frames give a queued event the chance to go out, which makes the empty list below
  // meaningful.
  Step(3);
  EXPECT_TRUE(Tracked().empty()) << "the early event is not sent later";

  VIZManager::Me().TrackEvent("pop_up", DataMap{{"pop_up_name", "Shop"}});
  EXPECT_EQ(OnlyTracked()["name"].text(), "pop_up");
}

TEST_F(GameStateLabsTest, ASecondLoginRepeatsTheStepsButTheSdkKeepsTheFirstStart) {
  MakeInitializer("p-1");
  Login(true);
  // A different id for the second login shows that the SDK turns down any second start, not just a
  // repeat with the same id.
  playerId_ = "p-2";
  Login(true);
  const auto init = Calls("Initialize");
  // Both attempts are logged, the second one as refused, so two lines here do not mean two starts.
  ASSERT_EQ(init.size(), 2u);
  EXPECT_EQ(init[1]["params"]["refused"].text(), "already initialized");
  EXPECT_TRUE(services_->gameStateLabs().initialized());
  // Each new-account login sends its first session once.
  EXPECT_EQ(Tracked().size(), 2u);
}

TEST_F(GameStateLabsTest, WithoutAPlayerIdNothingStartsUntilALaterLoginHasOne) {
  // An empty id stands for "no player yet". The login is then passed over with a log line, and the
  // same initializer starts normally on a later login that finds an id.
  MakeInitializer("");
  engine::LogCapture logs;
  Login();
  EXPECT_TRUE(logs.Contains("<color=red>[VIZ_SDK][Initializer] PlayfabID is null, hence will not init"));
  EXPECT_FALSE(VIZ_Initializer::isInitialized);
  EXPECT_TRUE(Calls("Initialize").empty());
  playerId_ = "p-9";
  Login();
  EXPECT_TRUE(VIZ_Initializer::isInitialized);
}

TEST_F(GameStateLabsTest, BeforeConsentThePlayerIdStaysOnTheDeviceAndTheSdkStartsOnceItArrives) {
  consent_ = false;
  MakeInitializer();
  // The login counts as a new account, but without consent its first session can only stay
  // pending. It goes out further down, when the SDK finally starts.
  Login(true);
  VIZManager::Me().TrackEvent("pop_up", DataMap{});
  EXPECT_FALSE(VIZ_Initializer::isInitialized);
  EXPECT_TRUE(services_->log().lines().empty()) << "nothing at all reached the service";

  consent_ = true;
  // No second login is fired: this event itself makes the manager try the start again. The order
  // is Initialize, the pending first_session, then pop_up. The pop_up sent before consent was
  // dropped, hence two events and not three.
  VIZManager::Me().TrackEvent("pop_up", DataMap{});
  ASSERT_TRUE(VIZ_Initializer::isInitialized);
  EXPECT_EQ(Calls("Initialize").size(), 1u);
  const auto taken = Tracked();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0]["name"].text(), "first_session");
  EXPECT_EQ(taken[1]["name"].text(), "pop_up");

  // A consent taken back stops the stream again.
  consent_ = false;
  VIZManager::Me().TrackEvent("pop_up", DataMap{});
  EXPECT_EQ(Tracked().size(), 2u);
}

TEST_F(GameStateLabsTest, TheFirstSessionGoesOutOnlyForAFlagOfOneWhichItConsumes) {
  Started();
  const auto& flag = kVIZKeys["NewPlayfabID_Created_Status_ForVIZ"];
  // Only the exact value 1 means that a first session is due. With 0 or 2 nothing is sent and the
  // stored value stays as it was.
  for (int value : {0, 2}) {
    flag.SetInt(value);
    VIZManager::Me().TriggerFirstSessionEvent();
    EXPECT_TRUE(Tracked().empty()) << value;
    EXPECT_EQ(flag.GetInt(), value);
  }
  flag.SetInt(1);
  VIZManager::Me().TriggerFirstSessionEvent();
  // The first call sends the event and sets the flag from 1 to 0, so this second one finds nothing
  // to send.
  VIZManager::Me().TriggerFirstSessionEvent();
  const engine::JsonNode event = OnlyTracked();
  EXPECT_EQ(event["name"].text(), "first_session");
  EXPECT_EQ(event["properties"]["is_first_session"].text(), "true");
  // The value travels as the text "true", not as a JSON boolean, unlike a bool property passed to
  // TrackEvent.
  EXPECT_TRUE(event["properties"]["is_first_session"].IsString());
  EXPECT_EQ(flag.GetInt(), 0);
}

TEST_F(GameStateLabsTest, EveryPropertyIsConvertedByItsType) {
  Started();
  struct Case {
    const char* key;
    Value value;
    const char* sentKey;
    const char* kind;  // "string", "int", "float", "bool"
    const char* sent;
  };
  // Keys are lower-cased, and so are plain strings, while a Named value keeps its case ("Win").
  // 32-bit integers, floats and bools keep their kind, a double is narrowed to a float, the 64-bit
  // and 8-bit integers go out as text, and an empty Value becomes an empty string.
  const Case cases[] = {
      {"currency", std::string("Coins"), "currency", "string", "coins"},
      {"productSKU", std::string("SKU_A"), "productsku", "string", "sku_a"},
      {"level_result", Named{"Win"}, "level_result", "string", "Win"},
      {"Amount", 2.5, "amount", "float", "2.5"},
      {"narrowed", 0.1, "narrowed", "float", "0.1"},
      {"single", 1.25f, "single", "float", "1.25"},
      {"count", std::int32_t{7}, "count", "int", "7"},
      {"wide", std::int64_t{7}, "wide", "string", "7"},
      {"byte", std::uint8_t{3}, "byte", "string", "3"},
      {"flag", true, "flag", "bool", "true"},
      {"nothing", Value(), "nothing", "string", ""},
  };
  PropertyList properties;
  for (const Case& c : cases) properties.emplace_back(c.key, c.value);
  VIZManager::Me().TrackEvent("convert", properties);
  const engine::JsonNode sent = OnlyTracked()["properties"];
  // Equal counts show that no property was dropped or merged with another; the loop then checks
  // that the order given is kept.
  ASSERT_EQ(sent.keys().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(sent.KeyAt(i), c.sentKey);
    const engine::JsonNode& v = sent[c.sentKey];
    const std::string kind = c.kind;
    EXPECT_EQ(v.IsString(), kind == "string") << c.key;
    EXPECT_EQ(v.IsBool(), kind == "bool") << c.key;
    EXPECT_EQ(v.IsNumber(), kind == "int" || kind == "float") << c.key;
    // Floats are compared by their printed text, the other kinds through Value(). The double 0.1
    // has to print as "0.1"; a float widened back to double would print as 0.10000000149. An
    // expected value without a point would get ".0" added.
    if (kind == "float") {
      // Single precision: what a float of the value prints, not the double.
      EXPECT_EQ(v.text(), std::string(c.sent) + (std::string(c.sent).find('.') == std::string::npos ? ".0" : ""))
          << c.key;
    } else {
      EXPECT_EQ(v.Value(), c.sent) << c.key;
    }
  }
}

TEST_F(GameStateLabsTest, TheFilterRefusesWhileAnalyticsAreOffAndAGroupNeedsEvents) {
  Started();
  engine::LogCapture logs;
  VIZManager::Me().SetAnalyticsEnabled(false);
  VIZManager::Me().TrackEvent("pop_up", DataMap{});
  VIZManager::Me().TrackEventGroup({{"a", DataMap{}}});
  EXPECT_TRUE(logs.Contains("[VIZ_SDK] Analytics enabled: False"));
  EXPECT_TRUE(logs.Contains("[VIZ_SDK] Analytics disabled, skipping event: pop_up"));
  EXPECT_TRUE(Calls("Track").empty());
  EXPECT_TRUE(Calls("TrackGroup").empty());

  VIZManager::Me().SetAnalyticsEnabled(true);
  // A group without events is dropped before it reaches the SDK, so not even an empty TrackGroup
  // call is logged.
  VIZManager::Me().TrackEventGroup({});
  EXPECT_TRUE(Calls("TrackGroup").empty());
  // Inside a group the property rules still hold, so K and V arrive as "k" and "v", while the
  // event name "A" keeps its case.
  VIZManager::Me().TrackEventGroup({{"A", DataMap{{"K", "V"}}}, {"b", DataMap{}}});
  const auto group = Calls("TrackGroup");
  ASSERT_EQ(group.size(), 1u);
  const engine::JsonNode& events = group[0]["params"]["events"];
  ASSERT_EQ(events.items().size(), 2u);
  EXPECT_EQ(events.items()[0]["name"].text(), "A");  // names are sent as given
  EXPECT_EQ(events.items()[0]["properties"]["k"].text(), "v");
}

TEST_F(GameStateLabsTest, AFailingSdkLosesTheEventWithALogLineAndNothingElse) {
  Started();
  services_->gameStateLabs().Script(platform::analytics::Answer::Failing);
  engine::LogCapture logs;
  EXPECT_NO_THROW(VIZManager::Me().TrackEvent("pop_up", DataMap{}));
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[VIZ_SDK] Failed to track event 'pop_up': "));
  EXPECT_NO_THROW(VIZManager::Me().TrackEventGroup({{"a", DataMap{}}}));
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[VIZ_SDK] Failed to track event 'event group': "));
}

TEST_F(GameStateLabsTest, APropertyTheSdkRefusesIsSkippedAndTheRestStillGoOut) {
  Started();
  services_->gameStateLabs().RefusePropertyKey("bad");
  engine::LogCapture logs;
  // The key is lower-cased before the SDK sees it: "BAD" meets the refusal set for "bad", and the
  // warning names the lower-case form. The property after it shows that the loop carries on.
  VIZManager::Me().TrackEvent("pop_up", PropertyList{{"first", "a"}, {"BAD", "b"}, {"last", std::int32_t{3}}});
  const engine::JsonNode p = OnlyTracked()["properties"];
  EXPECT_EQ(p.keys(), (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "[VIZ_SDK] Skipping property 'bad' due to error: "));
}

TEST_F(GameStateLabsTest, TheLevelAttemptReportsTheLevelAndResetsTheFuelCansEvenWhenRefused) {
  Global::set_levelNoForAnalytics(12);
  Global::cityID = 3;
  Global::fuelCanCollectedAnalytics = 5;
  // The counter is cleared even though this event never leaves, so cans from an unreported attempt
  // do not add to the next one.
  VIZManager::Me().Track_LevelAttempt_Event(0);  // not started: refused
  EXPECT_EQ(Global::fuelCanCollectedAnalytics, 0);
  EXPECT_TRUE(Tracked().empty());

  Started();
  Global::fuelCanCollectedAnalytics = 2;
  VIZManager::Me().Track_LevelAttempt_Event(12.5);
  const engine::JsonNode event = OnlyTracked();
  EXPECT_EQ(event["name"].text(), "level_attempt");
  const engine::JsonNode& p = event["properties"];
  const std::vector<std::string> keys = {"level_id",
                                         "level_no",
                                         "street_id",
                                         "street_no",
                                         "attempts_after_level_win",
                                         "attempts_before_level_win",
                                         "existing_stars_count",
                                         "general_currency_sourced",
                                         "isplayingleaderboardlevel",
                                         "fuelcancollectedanalytics"};
  // Compares the whole list, so a key added, removed or moved in the report fails here.
  EXPECT_EQ(p.keys(), keys);
  EXPECT_EQ(p["level_id"].text(), "12");
  EXPECT_TRUE(p["level_no"].IsNumber());
  // The street is the city index plus one: cityID 3 gives 4.
  EXPECT_EQ(p["street_id"].text(), "4");
  EXPECT_EQ(p["street_no"].Value(), "4");
  EXPECT_EQ(p["general_currency_sourced"].Value(), "12.5");
  EXPECT_EQ(p["isplayingleaderboardlevel"].text(), "false");
  // The event carries the 2 set above, so the count has to be read before it is reset to 0.
  EXPECT_EQ(p["fuelcancollectedanalytics"].Value(), "2");
  EXPECT_EQ(Global::fuelCanCollectedAnalytics, 0);
}

TEST_F(GameStateLabsTest, TheLevelCompleteAndAvatarReports) {
  Started();
  // This report takes its level from levelNumber, while the attempt report above takes it from the
  // value set with set_levelNoForAnalytics.
  Global::levelNumber = 7;
  // City 24 is a special case: it reports street 1001 instead of the usual index plus one, which
  // would be 25.
  Global::cityID = 24;  // the festival truck
  Global::levelResultValue = Global::LevelResultValue::Abandon;
  Global::totalNoOfCustomers = 4;
  // 4 counted minus 6 served would be -2; the report holds customers_failed at 0.
  Global::noOfCustomersServedInCurrentLevel = 6;  // more served than counted: no negative failure
  VIZManager::Me().Track_LevelComplete_Event(0);
  const engine::JsonNode p = OnlyTracked()["properties"];
  EXPECT_EQ(p["level_id"].text(), "7");
  EXPECT_EQ(p["street_id"].text(), "1001");
  EXPECT_EQ(p["level_result"].text(), "Abandon");
  EXPECT_EQ(p["customers_failed"].Value(), "0");
  EXPECT_EQ(p["currency_id"].text(), "coins");
  EXPECT_EQ(p["time_booster_used"].Value(), "0");

  VIZManager::Me().TriggerAvatarSetEvent("Chef_2");
  const engine::JsonNode avatar = Tracked().back();
  EXPECT_EQ(avatar["name"].text(), "avatar_selected");
  EXPECT_EQ(avatar["properties"]["avatar_id"].text(), "chef_2");
}

TEST_F(GameStateLabsTest, ThePurchaseReportsTheWholePriceAsANumberAndAnyOtherAsText) {
  Started();
  Global::iap_product_bought = "com.trv.Gems";
  Global::iap_product_price = 1.99;
  Global::IAPCurrencyCode = "EUR";
  Global::cityID = 1;
  struct Case {
    const char* price;
    bool number;
    const char* sent;
  };
  // Only text that reads as a whole number is sent as a number. "1.99" and "null" stay strings, so
  // the property's JSON type depends on the price text.
  for (const Case& c : {Case{"199", true, "199"}, Case{"1.99", false, "1.99"}, Case{"null", false, "null"}}) {
    Global::IAPPrice = c.price;
    VIZManager::Me().Track_BuyIAP_Event_VIZ("SKU_Gems", "com.android.vending");
    const engine::JsonNode event = Tracked().back();
    EXPECT_EQ(event["name"].text(), "buy_iap");
    const engine::JsonNode& p = event["properties"];
    EXPECT_EQ(p["iap_global_amount_2"].IsNumber(), c.number) << c.price;
    EXPECT_EQ(p["iap_global_amount_2"].Value(), c.sent) << c.price;
    EXPECT_EQ(p["iap_id"].text(), "com.trv.gems");
    EXPECT_EQ(p["iap_local_currency"].text(), "eur");
    EXPECT_EQ(p["street_id"].text(), "2");
    EXPECT_EQ(p["productsku"].text(), "sku_gems");
    EXPECT_EQ(p["installername"].text(), "com.android.vending");
    EXPECT_EQ(p["iapcurrencycode"].text(), "eur");
    EXPECT_FALSE(p["platform"].text().empty());
  }
}

TEST(VIZEventCatalogueTest, TheShippedListIsTheGamesNames) {
  const std::optional<std::string> text = engine::Resources::LoadText(VIZEventCatalogue::kResource);
  ASSERT_TRUE(text) << "the shipped event list is missing";
  const VIZEventCatalogue shipped = VIZEventCatalogue::FromText(*text);
  // A rejected list falls back to the built-in names, and the comparison below would then pass
  // without testing the shipped data.
  ASSERT_TRUE(shipped.fromData());
  const auto& builtIn = VIZEventCatalogue::BuiltInNames();
  ASSERT_EQ(shipped.names().size(), builtIn.size());
  for (size_t i = 0; i < builtIn.size(); ++i) EXPECT_EQ(shipped.names()[i], builtIn[i]) << i;
  EXPECT_EQ(shipped.Name(VIZEventNames::level_attempt), "level_attempt");
  EXPECT_EQ(shipped.Name(VIZEventNames::piggyBank_open), "piggyBank_open");
  EXPECT_EQ(shipped.Name(VIZEventNames::n_ui_button_click), "n_ui_button_click");
}

TEST(VIZEventCatalogueTest, ABadListIsLoggedAndTheBuiltInNamesAnswer) {
  // Left without its closing brackets, so that each case below can add its own ending.
  std::string good = "{\"events\":[";
  for (size_t i = 0; i < VIZEventCatalogue::BuiltInNames().size(); ++i) {
    good += (i ? ",\"" : "\"") + std::string(VIZEventCatalogue::BuiltInNames()[i]) + "\"";
  }
  // Has the right number of entries but all of them numbers, so only the check on their type can
  // reject it.
  std::string numbers = "{\"events\":[0";
  for (int i = 1; i < kVIZEventCount; ++i) numbers += "," + std::to_string(i);
  numbers += "]}";
  std::string renamed = good;
  // 13 is the length of "level_attempt". The list stays complete and free of repeats, so it must
  // be accepted with the new name.
  renamed.replace(renamed.find("level_attempt"), 13, "level_go");
  const std::string cases[] = {
      "not json", "[\"first_session\"]", "{\"events\":[\"first_session\"]}",
      numbers,    good + ",\"extra\"]}", good.substr(0, good.rfind(',')) + ",\"first_session\"]}",  // a name repeated
  };
  // The cases fail for different reasons: not JSON, no object at the top, too few names, entries
  // that are not text, one name too many, and a repeated name with the count still right. Each
  // must give a warning and the built-in names.
  for (const std::string& text : cases) {
    engine::LogCapture logs;
    const VIZEventCatalogue catalogue = VIZEventCatalogue::FromText(text);
    EXPECT_FALSE(catalogue.fromData()) << text;
    EXPECT_EQ(catalogue.Name(VIZEventNames::level_attempt), "level_attempt") << text;
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "[VIZ_SDK] The event list")) << text;
  }
  // A good list is the data's, a changed name included.
  const VIZEventCatalogue data = VIZEventCatalogue::FromText(renamed + "]}");
  EXPECT_TRUE(data.fromData());
  EXPECT_EQ(data.Name(VIZEventNames::level_attempt), "level_go");
}

}  // namespace
