// GameStateLabs in the running program: the run's login with the local back
// end (started here on 127.0.0.1, as scripts/play starts it) starts the SDK
// once the player's consent allows, and the game's callers' GameStateLabs
// reports reach it through the analytics contract.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/rest/BackendSession.h"
#include "engine/json/JsonNode.h"
#include "platform/analytics/OutsideServices.h"
#include "platform/backend/Backend.h"
#include "platform/backend/modules/Modules.h"
#include "program/ProgramWithBackend.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/analytics/gamestatelabs/VIZ_Initializer.h"
#include "services/analytics/inhouse/InHouseModule.h"

namespace {

using Corvane::Tarvello::VIZ_Scripts::VIZ_Initializer;
using Corvane::Tarvello::VIZ_Scripts::VIZManager;

class GameStateLabsWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  GameStateLabsWiringTest() : ProgramWithBackendTest("gsl-wiring", "GslWiringPassword#1") {}
  void SetUp() override {
    VIZManager::ResetForTests();
    ProgramWithBackendTest::SetUp();
    manager_ = analytics::AnalyticsManager::instance();
    ASSERT_NE(manager_, nullptr);
    services_ = platform::analytics::OutsideServices::Current();
    ASSERT_NE(services_, nullptr);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    VIZManager::ResetForTests();
  }
  bool LoggedIn() {
    return StepUntil([&] { return !BackendSession::PlayerId(server_->baseUrl()).empty(); });
  }
  std::vector<std::string> TrackedNames() const {
    std::vector<std::string> names;
    for (const auto& line : services_->log().LinesOf("GameStateLabs", "Track"))
      if (!line["params"].Find("refused")) names.push_back(line["params"]["name"].text());
    return names;
  }

  analytics::AnalyticsManager* manager_ = nullptr;
  platform::analytics::OutsideServices* services_ = nullptr;
};

TEST_F(GameStateLabsWiringTest, TheLoginStartsTheSdkOnlyOnceConsentAllowsAndTheReportsReachIt) {
  // The in-house module is there for the run, its trackers ready.
  auto* inHouse = engine_.FindService<Corvane::Engine::Modules::Analytics::InHouseModule>();
  ASSERT_NE(inHouse, nullptr);
  EXPECT_EQ(inHouse->manager.GetValidTrackers().size(), 2u);

  ASSERT_TRUE(LoggedIn());
  // The player has not answered: the player id stays on the device.
  EXPECT_FALSE(VIZ_Initializer::isInitialized);
  contracts::Get<contracts::Analytics>().Track_LevelAttempt_Event(0);
  EXPECT_TRUE(services_->log().LinesOf("GameStateLabs").empty());

  manager_->set_consentAllowsIds([] { return true; });
  Global::cityID = 0;
  contracts::Get<contracts::Analytics>().Track_LevelAttempt_Event(0);
  EXPECT_TRUE(VIZ_Initializer::isInitialized);
  EXPECT_EQ(services_->log().LinesOf("GameStateLabs", "Initialize").size(), 1u);
  contracts::Get<contracts::Analytics>().Track_Street_Unlock_VIZ_Event();
  EXPECT_EQ(TrackedNames(), (std::vector<std::string>{"first_session", "level_attempt", "street_unlock"}));

  // A catalogue event the dispatch routes to GameStateLabs passes the same
  // conversion: its keys go out in small letters.
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::ad_rewarded);
  const auto lines = services_->log().LinesOf("GameStateLabs", "Track");
  ASSERT_FALSE(lines.empty());
  const engine::JsonNode& last = lines.back()["params"];
  EXPECT_EQ(last["name"].text(), "ad_rewarded");
  EXPECT_NE(last["properties"].Find("ad_placementid"), nullptr) << last.Dump();
  EXPECT_EQ(last["properties"].Find("ad_placementId"), nullptr) << last.Dump();
}

}  // namespace
