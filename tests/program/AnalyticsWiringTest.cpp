// The analytics front in the running program: the game's own callers (the
// menu host's launch report, a content download's report) reach the one
// AnalyticsManager the registration list installs, and through it the
// outside services' stand-ins of the run. The menu host reports the launch
// once per process, so one case follows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/analytics/AssetBundleAnalyticsHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/ui/UiDriver.h"
#include "platform/analytics/OutsideServices.h"
#include "program/ProgramInProcess.h"
#include "program/Scenes.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/inhouse/InHouseModule.h"
#include "state/global/Global.h"

namespace {

class AnalyticsWiringTest : public programtest::ProgramInProcessTest {
 protected:
  AnalyticsWiringTest() : ProgramInProcessTest("analytics-wiring", "AnalyticsWiringPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    manager_ = analytics::AnalyticsManager::instance();
    ASSERT_NE(manager_, nullptr) << "the program installed no analytics manager";
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  analytics::AnalyticsManager* manager_ = nullptr;
};

TEST_F(AnalyticsWiringTest, TheMenuHostsLaunchReportReachesTheAttributionServiceOfTheRun) {
  EXPECT_EQ(&contracts::Get<contracts::Analytics>(), manager_);
  platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
  ASSERT_NE(services, nullptr) << "the program installed no outside services";
  ASSERT_TRUE(ReachTheMenus());
  std::vector<std::string> events;
  for (const engine::JsonNode& line : services->log().LinesOf("Singular", "Event"))
    events.push_back(line["params"]["name"].text());
  EXPECT_TRUE(Has(events, "app_launch")) << ::testing::PrintToString(events);
  // The way to the menus answers the consent form with a yes: no line before
  // that answer carries an id, and the launch's ids go out after it.
  bool answered = false, idAfterAnswer = false;
  for (const engine::JsonNode& line : services->log().lines()) {
    const bool hasId = line.Dump().find(services->log().installId()) != std::string::npos;
    if (!answered) {
      EXPECT_FALSE(hasId) << "an id before the consent answer: " << line.Dump();
    }
    idAfterAnswer = idAfterAnswer || (answered && hasId);
    if (line["call"].text() == "FormAnswered") answered = true;
  }
  EXPECT_TRUE(answered) << "the consent form was not answered on the way to the menus";
  EXPECT_TRUE(idAfterAnswer) << "after a yes the launch's ids go out";
}

TEST_F(AnalyticsWiringTest, AContentDownloadsReportIsKeptByTheManager) {
  using Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsDependency;
  ASSERT_TRUE(ReachTheMenus());
  auto handler = AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler();
  ASSERT_TRUE(handler) << "the program registered no asset-bundle report";
  const size_t before = manager_->contentReports().events().size();
  handler->TrackAssetBundleStatus("City_3", false, "HTTP/1.1 500");
  const auto& reports = manager_->contentReports().events();
  ASSERT_EQ(reports.size(), before + 1);
  EXPECT_EQ(reports.back().eventName, contracts::AnalyticsEventName::asset_bundle);
  EXPECT_EQ(reports.back().attributes, (std::vector<std::string>{"fail", "City_3", "HTTP/1.1 500"}));
}

// The way to the menus is measured scene by scene, and the store's and the
// ads' reports, through the contract the later features call, reach the
// attribution service the run started (its wrapper asked first, with each
// call's reason) and the Facebook tracker's purchase.
TEST_F(AnalyticsWiringTest, TheWayToTheMenusIsMeasuredAndPurchaseAndAdReportsReachTheirServices) {
  platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
  ASSERT_NE(services, nullptr) << "the program installed no outside services";
  ASSERT_TRUE(ReachTheMenus());
  EXPECT_EQ(Global::loadTimeScenario, "play_to_city_selection");

  std::vector<std::string> logged;
  const int listener = engine::Log::Subscribe([&](const engine::LogMessage& m) {
    if (m.text.find("[Singular]") != std::string::npos) logged.push_back(m.text);
  });
  contracts::Analytics& front = contracts::Get<contracts::Analytics>();
  front.TrackIAP("iap_sing", {"com.tarvello.gems_100", 4.99, "EUR", true}, {{"pack", "gems_100"}}, false);
  front.TrackRevenue("AppLovin", "USD", 0.0125, "RewardedVideo", "", "rv_main");
  engine::Log::Unsubscribe(listener);
  for (const char* reason :
       {"reason=EnsureInitialized:TrackIAP(EventName,Product)", "reason=EnsureInitialized:TrackRevenue"})
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [&](const std::string& line) { return line.find(reason) != std::string::npos; }))
        << reason << " in " << ::testing::PrintToString(logged);

  const auto taken = [&](const char* service, const char* call) {
    std::vector<engine::JsonNode> out;
    for (const engine::JsonNode& line : services->log().LinesOf(service, call))
      if (!line["params"].HasKey("refused")) out.push_back(line["params"]);
    return out;
  };
  const auto purchases = taken("Singular", "InAppPurchase");
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0]["name"].text(), "iap_sing");
  EXPECT_EQ(purchases[0]["productId"].text(), "com.tarvello.gems_100");
  EXPECT_TRUE(purchases[0]["receiptGiven"].AsBool());
  const auto facebook = taken("Facebook", "LogPurchase");
  ASSERT_EQ(facebook.size(), 1u);
  EXPECT_EQ(facebook[0]["currency"].text(), "EUR");
  EXPECT_EQ(facebook[0]["parameters"]["event_name"].text(), "iap_sing");
  const auto revenue = taken("Singular", "AdRevenue");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0]["data"]["ad_placement_name"].text(), "RewardedVideo");
  EXPECT_EQ(revenue[0]["data"]["ad_unit_name"].text(), "rv_main");
  EXPECT_FALSE(revenue[0]["data"].HasKey("ad_network_name")) << revenue[0].Dump();
}

// A new player's first launch: the device's segment event reaches Facebook
// once the player has said yes, nothing before the answer carries an id, and
// the in-house module's Facebook tracker completes its events with the run's
// default properties.
class FirstLaunchAnalyticsWiringTest : public programtest::ProgramInProcessTest {
 protected:
  FirstLaunchAnalyticsWiringTest() : ProgramInProcessTest("analytics-first-launch", "AnalyticsFirstLaunch#1") {}
  static bool IsSegmentEvent(const engine::JsonNode& line) {
    return line["service"].text() == "Facebook" && line["call"].text() == "LogAppEvent" &&
           !line["params"].Find("refused") && line["params"]["name"].text().find("Seg_") != std::string::npos;
  }
  // From the first scene, answering the consent form and the agreement with
  // a yes, until a segment event has reached Facebook; false if two minutes
  // of game time do not get there.
  bool PlayUntilASegmentEvent(platform::analytics::OutsideServices& services, float frame = 1.0f / 30.0f) {
    engine::SceneManager::LoadScene(program::kFirstScene);
    for (float t = 0; t < 120; t += frame) {
      const auto& lines = services.log().lines();
      if (std::any_of(lines.begin(), lines.end(), IsSegmentEvent)) return true;
      for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton"})
        if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
          engine::ui::UiDriver::Tap(name);
      engine_.Step(frame);
    }
    return false;
  }
};

TEST_F(FirstLaunchAnalyticsWiringTest, ASegmentEventReachesFacebookAfterConsentAndNoIdBefore) {
  platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
  ASSERT_NE(services, nullptr) << "the program installed no outside services";
  ASSERT_TRUE(PlayUntilASegmentEvent(*services)) << "no segment event reached Facebook";
  bool answered = false;
  std::vector<std::string> segmentsAfterAnswer;
  for (const engine::JsonNode& line : services->log().lines()) {
    if (!answered) {
      EXPECT_EQ(line.Dump().find(services->log().installId()), std::string::npos)
          << "an id before the consent answer: " << line.Dump();
      if (line["service"].text() == "Facebook" && line["params"].Find("parameters")) {
        EXPECT_EQ(line["params"]["parameters"].Find("fbid"), nullptr) << line.Dump();
      }
    }
    if (line["call"].text() == "FormAnswered") answered = true;
    if (IsSegmentEvent(line)) {
      EXPECT_TRUE(answered) << "a segment event before the consent answer: " << line.Dump();
      segmentsAfterAnswer.push_back(line["params"]["name"].text());
    }
  }
  ASSERT_TRUE(answered) << "the consent form was not answered on the way to the menus";
  EXPECT_EQ(segmentsAfterAnswer, (std::vector<std::string>{"Seg_deviceType_unknown"}));

  auto* inHouse = engine_.FindService<Corvane::Engine::Modules::Analytics::InHouseModule>();
  ASSERT_NE(inHouse, nullptr);
  inHouse->manager.TrackEvent("rolling_offer", Corvane::Engine::Modules::Analytics::DataMap{{"custom_metric_1", 3}},
                              Corvane::Engine::Modules::Analytics::DataMap{});
  const auto sent = services->log().LinesOf("Facebook", "LogAppEvent");
  ASSERT_FALSE(sent.empty());
  const engine::JsonNode& last = sent.back()["params"];
  EXPECT_EQ(last["name"].text(), "rolling_offer");
  ASSERT_NE(last.Find("parameters"), nullptr) << last.Dump();
  for (const char* key : {"device_make", "player_level", "content_city_number", "wallet_balance_gc", "days_retained"})
    EXPECT_NE(last["parameters"].Find(key), nullptr) << key << " missing: " << last.Dump();
}

}  // namespace
