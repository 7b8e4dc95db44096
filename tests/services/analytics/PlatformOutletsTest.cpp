// The analytics front over the platform's stand-ins of the outside services:
// what each service's log shows it received, and a dead service costs the
// game nothing but that service's event.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/PlatformOutlets.h"
#include "services/analytics/catalogue/EventRouting.h"
#include "services/analytics/inhouse/InHouseModule.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

namespace pa = platform::analytics;
using E = contracts::AnalyticsEventName;

// Runs the real manager and the real PlatformOutlets over scripted services, so a test checks the
// whole way from a call on the front to the line in the service's log.
class PlatformOutletsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    pa::OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = pa::ServiceScript{};
    services = &pa::InstallOutsideServices(engine(), settings);
    outlets = std::make_shared<analytics::PlatformOutlets>();
    // Both Firebase readiness questions are answered with yes, so no Firebase event here depends
    // on a real start-up.
    outlets->set_firebaseReadiness([] { return true; }, [] { return true; });
    manager.set_routing(analytics::LoadRoutingTable());
    manager.set_outlets(outlets);
    // Firebase and Facebook are reached through the run's in-house module,
    // whose start asks the Facebook SDK to start; the SDKs start a frame
    // after they are asked to.
    engine().SetService<Corvane::Engine::Modules::Analytics::InHouseModule>(
        Corvane::Engine::Modules::Analytics::MakeInHouseModule(
            Corvane::Engine::Modules::Analytics::ConsentNotReceived));
    services->gameStateLabs().Initialize("player-1");
    Step();
  }
  void TearDown() override {
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // Gives the log lines of one call that the service accepted, in log order. A line whose params
  // hold "refused" is left out, so a call that was made but turned down does not count as
  // received.
  std::vector<engine::JsonNode> Taken(const char* service, const char* call) const {
    std::vector<engine::JsonNode> taken;
    for (const engine::JsonNode& line : services->log().LinesOf(service, call))
      if (!line["params"].HasKey("refused")) taken.push_back(line);
    return taken;
  }
  // Every line's text after the SDKs' start-up.
  std::string AllLines() const {
    std::string all;
    for (const engine::JsonNode& line : services->log().lines()) all += line.Dump() + "\n";
    return all;
  }

  // Not owned by the fixture: it points at the services installed into the engine in SetUp, so it
  // is of use only while that engine stands.
  pa::OutsideServices* services = nullptr;
  std::shared_ptr<analytics::PlatformOutlets> outlets;
  analytics::AnalyticsManager manager;
};

TEST_F(PlatformOutletsTest, EachServiceReceivesItsEventsWithTheirValues) {
  // The number of lines the fixture's own start-up wrote. The loop at the end begins here, so it
  // judges only what this test's calls caused.
  const size_t startUp = services->log().lines().size();
  // These values are read back from the sent events: 340 as currency_balance, 24 as the segment
  // event's content_city_number.
  GameManagerWallet::set_TC(340);
  Global::cityID = 24;
  // One call with 50 coins and 3 gems becomes two events, one for each currency. They are the only
  // two GameStateLabs receives here; ftue_l1_app_start adds to none of the counts below.
  manager.SendCurrencySunk({50, 3, "External Upgrade", "Loc25_Awning_Lev2", 2});
  manager.SendAnalyticsEvent(E::Seg_party_bus_unlocked);
  manager.SendAnalyticsEvent(E::ftue_l1_app_start);
  Global::iap_product_price = 4.99;
  manager.SendFirebaseEvent(E::n_iap);
  manager.TrackEvent("app_launch", std::nullopt, false);

  const std::vector<engine::JsonNode> tracked = Taken("GameStateLabs", "Track");
  ASSERT_EQ(tracked.size(), 2u) << AllLines();
  const engine::JsonNode& coins = tracked[0]["params"];
  EXPECT_EQ(coins["name"].text(), "currency_sunk");
  EXPECT_EQ(coins["properties"]["currency_id"].text(), "Coins");
  EXPECT_EQ(coins["properties"]["currency_Spent"].AsInt(), 50);
  // The balance is the wallet as it stands at the call: 340, not 340 less the 50 spent. The report
  // does not do the subtraction itself.
  EXPECT_EQ(coins["properties"]["currency_balance"].AsInt(), 340);
  EXPECT_EQ(coins["properties"]["street_id"].text(), "1001");
  EXPECT_EQ(tracked[1]["params"]["properties"]["currency_id"].text(), "Gems");

  const std::vector<engine::JsonNode> facebook = Taken("Facebook", "LogAppEvent");
  ASSERT_EQ(facebook.size(), 1u) << AllLines();
  EXPECT_EQ(facebook[0]["params"]["name"].text(), "Seg_party_bus_unlocked");
  // The front's segment event leaves as the front built it: its texts, no
  // value to sum and none of the trackers' own defaults over it.
  const engine::JsonNode& segment = facebook[0]["params"];
  EXPECT_FALSE(segment.HasKey("valueToSum")) << segment.Dump();
  // The type is checked apart from the text, so a bare number 24 would fail even though it reads
  // the same.
  EXPECT_TRUE(segment["parameters"]["content_city_number"].IsString()) << segment.Dump();
  EXPECT_EQ(segment["parameters"]["content_city_number"].text(), "24");
  EXPECT_EQ(segment["parameters"].Count(), 23u) << segment.Dump();

  const std::vector<engine::JsonNode> firebase = Taken("FirebaseAnalytics", "LogEvent");
  ASSERT_EQ(firebase.size(), 1u) << AllLines();
  EXPECT_EQ(firebase[0]["params"]["parameters"]["Price"].text(), "4.99");
  // The same key holds 24 in the Facebook event above and 1001 here, so the two services cannot be
  // checked against one shared value.
  EXPECT_EQ(firebase[0]["params"]["parameters"]["content_city_number"].text(), "1001");

  // Read from the log directly and not through Taken, so a line marked as refused would count here
  // as well.
  const std::vector<engine::JsonNode> singular = services->log().LinesOf("Singular", "Event");
  ASSERT_EQ(singular.size(), 1u);
  EXPECT_EQ(singular[0]["params"]["name"].text(), "app_launch");

  // Before consent no line the front caused carries an id.
  for (size_t i = startUp; i < services->log().lines().size(); ++i)
    EXPECT_EQ(services->log().lines()[i].Dump().find(services->log().installId()), std::string::npos)
        << services->log().lines()[i].Dump();
}

TEST_F(PlatformOutletsTest, ADeadServiceLosesOnlyItsOwnEvent) {
  // Failing and Silent are tried in turn, and both must leave the game's state as a working
  // service would. The fields are set anew in each pass because the pass before has cleared them.
  for (pa::Answer dead : {pa::Answer::Failing, pa::Answer::Silent}) {
    services->gameStateLabs().Script(dead);
    services->firebaseAnalytics().Script(dead);
    Global::PopupCustomAttrib1 = "StarterPack";
    manager.SendAnalyticsEvent(E::pop_up);
    manager.SendFirebaseEvent(E::n_level);
    EXPECT_TRUE(Global::PopupCustomAttrib1.empty()) << "the used field stays cleared";
    // Set to 2 so that the 0 expected after the call shows it was cleared, and not that it was
    // never filled.
    Global::milestoneNum = 2;
    manager.SendCurrencySourced({5, 0, "Daily Reward Claim", "D 1"});
    EXPECT_EQ(Global::milestoneNum, 0);
  }
  // Both services answer again before the next step, so the refused property is the only thing
  // left that can lose the event.
  services->gameStateLabs().Script(pa::Answer::Ready);
  services->firebaseAnalytics().Script(pa::Answer::Ready);
  // A property the SDK refuses loses that one event.
  services->gameStateLabs().RefusePropertyKey("pop_up_name");
  // Counted beforehand because the log keeps the lines of the passes above; the check is that the
  // number does not grow.
  const size_t trackedBefore = Taken("GameStateLabs", "Track").size();
  Global::PopupCustomAttrib1 = "StarterPack";
  manager.SendAnalyticsEvent(E::pop_up);
  EXPECT_TRUE(Global::PopupCustomAttrib1.empty());
  EXPECT_EQ(Taken("GameStateLabs", "Track").size(), trackedBefore);
  // An event sent after the refusal still arrives, so one refused property does not stop the
  // service for what follows.
  manager.SendAnalyticsEvent(E::store_screen_shown);
  const std::vector<engine::JsonNode> tracked = Taken("GameStateLabs", "Track");
  ASSERT_FALSE(tracked.empty());
  EXPECT_EQ(tracked.back()["params"]["name"].text(), "store_screen_shown");
}

// A purchase and an ad's revenue as the stand-ins' log shows them: the
// attribution SDK's purchase with its product and no receipt, the Facebook
// tracker's purchase, the ad's revenue with only the details given; a
// failing attribution SDK loses its own report only.
TEST_F(PlatformOutletsTest, APurchaseAndAnAdsRevenueReachTheirServices) {
  // The fixture does not start the attribution SDK itself, so it is started here and given a frame
  // before the first purchase.
  services->singular().InitializeSingularSdk({});
  Step();
  const contracts::StoreProduct pack{"com.tarvello.gems_100", 4.99, "EUR", true};
  // Without a name the purchase is logged as "__iap__"; the overload below passes its own name.
  // The last argument comes back as isRestored, false here and true there.
  manager.TrackIAP(pack, {{"pack", "gems_100"}}, false);
  manager.TrackIAP("iap_sing", pack, {}, true);
  manager.TrackRevenue("AppLovin", "USD", 0.0125, "RewardedVideo", "", "rv_main");

  const std::vector<engine::JsonNode> purchases = Taken("Singular", "InAppPurchase");
  ASSERT_EQ(purchases.size(), 2u) << AllLines();
  const engine::JsonNode& unnamed = purchases[0]["params"];
  EXPECT_EQ(unnamed["name"].text(), "__iap__");
  EXPECT_EQ(unnamed["productId"].text(), "com.tarvello.gems_100");
  EXPECT_EQ(unnamed["currency"].text(), "EUR");
  // Compared as a double: a price narrowed to float on the way would come out near 4.98999977 and
  // fail.
  EXPECT_DOUBLE_EQ(unnamed["revenue"].AsDouble(), 4.99);
  EXPECT_FALSE(unnamed["isRestored"].AsBool());
  EXPECT_TRUE(unnamed["receiptGiven"].AsBool());
  EXPECT_EQ(unnamed["attributes"]["pack"].text(), "gems_100");
  EXPECT_EQ(purchases[1]["params"]["name"].text(), "iap_sing");
  EXPECT_TRUE(purchases[1]["params"]["isRestored"].AsBool());

  const std::vector<engine::JsonNode> facebook = Taken("Facebook", "LogPurchase");
  // Each TrackIAP reports to Facebook as well as to the attribution SDK, so two calls give two
  // lines. Only the named purchase carries event_name in its parameters.
  ASSERT_EQ(facebook.size(), 2u) << AllLines();
  EXPECT_DOUBLE_EQ(facebook[0]["params"]["amount"].AsDouble(), 4.99);
  EXPECT_EQ(facebook[0]["params"]["currency"].text(), "EUR");
  EXPECT_EQ(facebook[0]["params"]["parameters"]["product_id"].text(), "com.tarvello.gems_100");
  EXPECT_FALSE(facebook[0]["params"]["parameters"].HasKey("event_name"));
  EXPECT_EQ(facebook[1]["params"]["parameters"]["event_name"].text(), "iap_sing");

  const std::vector<engine::JsonNode> revenue = Taken("Singular", "AdRevenue");
  ASSERT_EQ(revenue.size(), 1u) << AllLines();
  const engine::JsonNode& data = revenue[0]["params"]["data"];
  EXPECT_EQ(data["ad_platform"].text(), "AppLovin");
  EXPECT_EQ(data["ad_currency"].text(), "USD");
  EXPECT_DOUBLE_EQ(data["ad_revenue"].AsDouble(), 0.0125);
  EXPECT_EQ(data["ad_placement_name"].text(), "RewardedVideo");
  EXPECT_EQ(data["ad_unit_name"].text(), "rv_main");
  EXPECT_FALSE(data.HasKey("ad_network_name")) << data.Dump();

  // From here the attribution SDK fails each call, and neither report may let that reach the game
  // as an exception.
  services->singular().Script(pa::Answer::Failing);
  EXPECT_NO_THROW(manager.TrackIAP(pack, {}, false));
  EXPECT_NO_THROW(manager.TrackRevenue("AppLovin", "USD", 0.5));
  // Two purchases from above and the one made while the attribution SDK was failing make three;
  // the ad's revenue adds none.
  EXPECT_EQ(Taken("Facebook", "LogPurchase").size(), 3u) << "the trackers still report the purchase";
}

}  // namespace
