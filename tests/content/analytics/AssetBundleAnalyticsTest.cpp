// The "asset_bundle" report: slots filled from a clean state on every report,
// handed to the analytics manager, whose failures never reach the reporter.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/analytics/AnalyticsManagerLink.h"
#include "content/analytics/AssetBundleAnalyticsHandler.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace {

using Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsDependency;
using Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsHandler;
using Attributes = std::vector<std::string>;

// Connects a real handler to a recorder installed as the analytics service. Tests can then compare
// the slots left in the handler with the events that were actually sent.
class AssetBundleAnalyticsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::DependencyResolver::ResetForTests();
    // Has to follow the registry reset and precede the lookup below: after a reset, the lookup
    // returns null.
    AssetBundleAnalyticsDependency::Initialize();
    recorder = std::make_shared<AnalyticsEventRecorder>();
    engine().SetService<contracts::Analytics>(recorder);
    handler = AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler();
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }

  std::shared_ptr<AnalyticsEventRecorder> recorder;
  std::shared_ptr<AssetBundleAnalyticsHandler> handler;
};

TEST_F(AssetBundleAnalyticsTest, TheDependencySharesOneHandler) {
  ASSERT_TRUE(handler);
  EXPECT_EQ(AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler(), handler);
  ::DependencyResolver::ResetForTests();
  // Only the registry forgets the handler; the fixture's own pointer still keeps it alive.
  EXPECT_FALSE(AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler());
}

TEST_F(AssetBundleAnalyticsTest, EachReportStartsFromClearedSlots) {
  // Left over from another event that shares the slots.
  handler->set_CustomMetric2(7);
  // A bundle report does not fill this slot or the metric itself, so old values would show through
  // if the slots were not cleared.
  handler->set_CustomAttrib4("stale");

  // A failure comes before the success so that its error text in slot 3 would be noticed if it
  // stayed behind.
  handler->TrackAssetBundleStatus("City_3", false, "HTTP/1.1 500 Internal Server Error");
  handler->TrackAssetBundleStatus("NewMapData", true, "");

  EXPECT_EQ(handler->CustomAttrib1(), "success");
  EXPECT_EQ(handler->CustomAttrib2(), "NewMapData");
  EXPECT_EQ(handler->CustomAttrib3(), "");
  EXPECT_EQ(handler->CustomAttrib4(), "");
  EXPECT_EQ(handler->CustomMetric2(), 0);

  const auto events = recorder->EventsNamed(contracts::AnalyticsEventName::asset_bundle);
  ASSERT_EQ(events.size(), 2u);
  // The first event still holds its own values although the second report has overwritten the
  // slots, so the recorder keeps a snapshot per event.
  EXPECT_EQ(events[0].attributes, (Attributes{"fail", "City_3", "HTTP/1.1 500 Internal Server Error"}));
  EXPECT_EQ(events[0].metrics, (std::vector<int>{0, 0, 0, 0}));
  // Empty slots are left out of the event's lists.
  EXPECT_EQ(events[1].attributes, (Attributes{"success", "NewMapData"}));
}

TEST_F(AssetBundleAnalyticsTest, AFailureWithoutErrorTextReportsAnEmptyMessage) {
  handler->TrackAssetBundleStatus("EventAsset", false, "");
  EXPECT_EQ(handler->CustomAttrib1(), "fail");
  EXPECT_EQ(handler->CustomAttrib3(), "");
  ASSERT_EQ(recorder->events().size(), 1u);
  // The empty third slot is dropped from the event, which leaves two attributes instead of three.
  EXPECT_EQ(recorder->events()[0].attributes, (Attributes{"fail", "EventAsset"}));
}

// Stands for a service that fails while sending; the exception's text should turn up in the log.
struct ThrowingAnalytics : contracts::Analytics {
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName) override { throw std::runtime_error("service down"); }
};

TEST_F(AssetBundleAnalyticsTest, AFailingOrMissingAnalyticsManagerNeverReachesTheReporter) {
  engine::LogCapture log;
  engine().SetService<contracts::Analytics>(std::make_shared<ThrowingAnalytics>());
  EXPECT_NO_THROW(handler->TrackAssetBundleStatus("City_1", true, ""));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Analytics Call Exception:service down"));

  // With no service at all, the slots are still filled, as the City_2 check shows.
  engine().RemoveService<contracts::Analytics>();
  EXPECT_NO_THROW(handler->TrackAssetBundleStatus("City_2", false, "timeout"));
  EXPECT_EQ(handler->CustomAttrib2(), "City_2");
}

}  // namespace
