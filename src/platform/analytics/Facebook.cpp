/*
 * Keeps the SDK's start state and turns calls into log records. Init must have been answered
 * before events and purchases are recorded; until then they are refused with the same parameters.
 * The two switches work at any time.
 */
#include "platform/analytics/Facebook.h"

namespace platform::analytics {
FacebookSdk::FacebookSdk(ServiceLog& log, AnswerQueue& answers) : StandIn("Facebook", log, answers) {}

void FacebookSdk::Init() {
  Record("Init");
  // starting_ covers the time between call and answer, so a second Init schedules nothing. It
  // stays set after a failing start, so later calls are recorded without starting the SDK.
  if (initialized_ || starting_) return;
  starting_ = true;
  if (script().fails()) return;
  Later([this] {
    starting_ = false;
    initialized_ = true;
  });
}

void FacebookSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const engine::JsonNode& parameters) {
  ThrowIfFailing("LogAppEvent");
  LogParams params;
  params.Add("name", name);
  // An unset value leaves the key out, which keeps it distinct from a value of 0.
  if (valueToSum) params.Add("valueToSum", engine::JsonNode(*valueToSum));
  if (!parameters.IsNull()) params.Add("parameters", parameters);
  if (!initialized_) return Refuse("LogAppEvent", kNotStarted, params);
  Record("LogAppEvent", params);
}

void FacebookSdk::LogPurchase(double amount, const std::string& currency, const engine::JsonNode& parameters) {
  ThrowIfFailing("LogPurchase");
  LogParams params;
  params.Add("amount", engine::JsonNode(amount)).Add("currency", currency);
  if (!parameters.IsNull()) params.Add("parameters", parameters);
  if (!initialized_) return Refuse("LogPurchase", kNotStarted, params);
  Record("LogPurchase", params);
}

void FacebookSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  tracking_ = enabled;
  Record("SetAdvertiserTrackingEnabled", LogParams().Add("enabled", enabled));
}

void FacebookSdk::SetAdvertiserIDCollectionEnabled(bool enabled) {
  idCollection_ = enabled;
  Record("SetAdvertiserIDCollectionEnabled", LogParams().Add("enabled", enabled));
}

}  // namespace platform::analytics
