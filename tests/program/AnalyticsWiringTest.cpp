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
#include "engine/json/JsonNode.h"
#include "platform/analytics/OutsideServices.h"
#include "program/ProgramInProcess.h"
#include "services/analytics/AnalyticsManager.h"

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

}  // namespace
