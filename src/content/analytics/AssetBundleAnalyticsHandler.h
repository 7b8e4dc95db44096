#pragma once
// The one analytics report of every content-bundle download: the outcome, the
// bundle's name and the error text go into the handler's value slots, and the
// analytics manager reads them back when it is asked to send "asset_bundle".
//
//   AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler()
//       ->TrackAssetBundleStatus("City_3", false, request.error());
//
// The analytics manager is reached through contracts::Analytics; it keeps the
// report in its record of content reports (AnalyticsEventRecorder).

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Tarvello::AssetBundleAnalytics {

struct AssetBundleAnalyticsConstants {
  static constexpr std::string_view Success = "success";
  static constexpr std::string_view Fail = "fail";
  // Bundle names of the level-replay downloaders.
  static constexpr std::string_view LRPostCardBundle = "postcard_city_";
  static constexpr std::string_view LREventBundle = "EventAsset";
};

class AssetBundleAnalyticsHandler {
 public:
  AssetBundleAnalyticsHandler() = default;

  // The event's value slots. For "asset_bundle": CustomAttrib1 the outcome,
  // CustomAttrib2 the bundle name, CustomAttrib3 the message; the rest stay
  // cleared.
  int CustomMetric1() const { return customMetric1_; }
  void set_CustomMetric1(int v) { customMetric1_ = v; }
  int CustomMetric2() const { return customMetric2_; }
  void set_CustomMetric2(int v) { customMetric2_ = v; }
  int CustomMetric3() const { return customMetric3_; }
  void set_CustomMetric3(int v) { customMetric3_ = v; }
  int CustomMetric4() const { return customMetric4_; }
  void set_CustomMetric4(int v) { customMetric4_ = v; }
  const std::string& CustomAttrib1() const { return customAttrib1_; }
  void set_CustomAttrib1(std::string v) { customAttrib1_ = std::move(v); }
  const std::string& CustomAttrib2() const { return customAttrib2_; }
  void set_CustomAttrib2(std::string v) { customAttrib2_ = std::move(v); }
  const std::string& CustomAttrib3() const { return customAttrib3_; }
  void set_CustomAttrib3(std::string v) { customAttrib3_ = std::move(v); }
  const std::string& CustomAttrib4() const { return customAttrib4_; }
  void set_CustomAttrib4(std::string v) { customAttrib4_ = std::move(v); }

  // Metrics to 0, attributes to "".
  void ResetData();

  // Clears the slots, fills the outcome ("success"/"fail"), the bundle name and
  // the message, and asks the analytics manager to send "asset_bundle". A
  // throwing analytics manager is logged, never passed to the reporter.
  void TrackAssetBundleStatus(const std::string& bundleName, bool success, const std::string& msg);

 private:
  int customMetric1_ = 0;
  int customMetric2_ = 0;
  int customMetric3_ = 0;
  int customMetric4_ = 0;
  std::string customAttrib1_;
  std::string customAttrib2_;
  std::string customAttrib3_;
  std::string customAttrib4_;
};

// Registers the handler with the game's DependencyResolver; the start-up
// dependency set-up calls Initialize once.
class AssetBundleAnalyticsDependency {
 public:
  static void Initialize();
  // The shared handler; null before Initialize.
  static std::shared_ptr<::Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsHandler>
  AssetBundleAnalyticsHandler();
};

}  // namespace Corvane::Tarvello::AssetBundleAnalytics
