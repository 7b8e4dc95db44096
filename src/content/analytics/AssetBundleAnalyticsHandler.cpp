/*
 * Passes a download's outcome to the analytics contract through shared slots: they are filled
 * first, then the send call names only the event and the receiver reads them back. The next report
 * overwrites the slots, so a receiver must copy what it needs during the call.
 */
#include "content/analytics/AssetBundleAnalyticsHandler.h"

#include <exception>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Corvane::Tarvello::AssetBundleAnalytics {

void AssetBundleAnalyticsHandler::ResetData() {
  customMetric1_ = customMetric2_ = customMetric3_ = customMetric4_ = 0;
  customAttrib1_.clear();
  customAttrib2_.clear();
  customAttrib3_.clear();
  customAttrib4_.clear();
}

void AssetBundleAnalyticsHandler::TrackAssetBundleStatus(const std::string& bundleName, bool success,
                                                         const std::string& msg) {
  // The metrics and the fourth attribute are not set below, so without this, values left by the
  // setters would enter the report.
  ResetData();
  customAttrib1_ = std::string(success ? AssetBundleAnalyticsConstants::Success : AssetBundleAnalyticsConstants::Fail);
  customAttrib2_ = bundleName;
  customAttrib3_ = msg;
  // A report of a download's outcome must never turn into a failure of the
  // download itself.
  try {
    // The lookup is inside the try too, so an exception from it is also logged.
    contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::asset_bundle);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Analytics Call Exception:") + e.what());
  } catch (...) {
    // Covers thrown values not derived from std::exception, which offer no what() text to append.
    engine::Log::Error("Analytics Call Exception:");
  }
}

void AssetBundleAnalyticsDependency::Initialize() {
  ::DependencyResolver::Register<::Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsHandler>();
}

std::shared_ptr<::Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsHandler>
AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler() {
  return ::DependencyResolver::Resolve<::Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsHandler>();
}

}  // namespace Corvane::Tarvello::AssetBundleAnalytics
