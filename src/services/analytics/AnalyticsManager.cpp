#include "services/analytics/AnalyticsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "services/analytics/AnalyticsOutlets.h"

namespace analytics {

namespace {
AnalyticsManager* g_instance = nullptr;

std::string DataAsJson(const TextPairs& data) {
  std::string out = "{";
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) out += ",";
    engine::AppendJsonString(out, data[i].first);
    out += ":";
    engine::AppendJsonString(out, data[i].second);
  }
  return out + "}";
}
}  // namespace

AnalyticsManager::AnalyticsManager() {
  // The first manager stays the run's one; a later copy does not take its place.
  if (!g_instance) g_instance = this;
}

AnalyticsManager::~AnalyticsManager() {
  if (g_instance == this) g_instance = nullptr;
}

AnalyticsManager* AnalyticsManager::instance() { return g_instance; }

void AnalyticsManager::set_outlets(std::shared_ptr<AnalyticsOutlets> outlets) { outlets_ = std::move(outlets); }

void AnalyticsManager::SendAnalyticsEvent(contracts::AnalyticsEventName eventName) {
  SendAnalyticsEventForAmazon(eventName);
}

void AnalyticsManager::SendAnalyticsEventForAmazon(contracts::AnalyticsEventName eventName) {
  if (eventName == contracts::AnalyticsEventName::asset_bundle) contentReports_.SendAnalyticsEventForAmazon(eventName);
}

void AnalyticsManager::TrackEvent(const std::string& eventName, const std::optional<CustomData>& customData,
                                  bool isCrmEvent) {
  TextPairs data;
  if (customData) data.assign(customData->begin(), customData->end());
  if (isCrmEvent) SendFacebookEvents(eventName, data);
  if (!outlets_) return;
  outlets_->EnsureSingularStarted("TrackEvent(Dictionary)");
  std::string line = "[Singular Event] Trying to check EventName " + eventName;
  if (!data.empty()) line += " with custom data" + DataAsJson(data);
  engine::Log::Info(line);
  outlets_->SendSingularEvent(eventName, data);
}

void AnalyticsManager::SendFacebookEvents(const std::string& eventName, const FacebookParameters& parameters,
                                          std::optional<float> valueToSum) {
  if (!enableFacebookAnalytics || !outlets_ || !outlets_->FacebookInitialized()) return;
  if (facebooksEventsToIgnore.count(eventName)) return;
  outlets_->LogFacebookEvent(eventName, valueToSum, parameters);
  engine::Log::Info("Facebook event name : " + eventName);
}

void AnalyticsManager::SendFirebaseEvent(contracts::AnalyticsEventName /*eventName*/, int /*cityIdForAnalytics*/,
                                         int /*levelNo*/) {}

}  // namespace analytics
