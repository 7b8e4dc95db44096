// The analytics front in the running program: the game's own callers (the
// menu host's launch report, a content download's report) reach the one
// AnalyticsManager the registration list installs, and through it the
// outside services.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/analytics/AssetBundleAnalyticsHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "program/ProgramInProcess.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/RecordingOutlets.h"

namespace {

using analyticstest::RecordingOutlets;

class AnalyticsWiringTest : public programtest::ProgramInProcessTest {
 protected:
  AnalyticsWiringTest() : ProgramInProcessTest("analytics-wiring", "AnalyticsWiringPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    manager_ = analytics::AnalyticsManager::instance();
    ASSERT_NE(manager_, nullptr) << "the program installed no analytics manager";
    manager_->set_outlets(outlets_);
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  analytics::AnalyticsManager* manager_ = nullptr;
  std::shared_ptr<RecordingOutlets> outlets_ = std::make_shared<RecordingOutlets>();
};

TEST_F(AnalyticsWiringTest, TheMenuHostsLaunchReportReachesTheServicesThroughTheOneManager) {
  EXPECT_EQ(&contracts::Get<contracts::Analytics>(), manager_);
  ASSERT_TRUE(ReachTheMenus());
  EXPECT_TRUE(Has(RecordingOutlets::Names(outlets_->singular), "app_launch"))
      << ::testing::PrintToString(RecordingOutlets::Names(outlets_->singular));
  EXPECT_TRUE(Has(RecordingOutlets::Names(outlets_->facebook), "app_launch"))
      << ::testing::PrintToString(RecordingOutlets::Names(outlets_->facebook));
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
