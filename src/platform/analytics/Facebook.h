#pragma once
// Stand-in of the Facebook SDK's app events: start-up, app events with a value
// to sum and parameters, purchases, and the advertiser-tracking and
// advertiser-id-collection switches. Events and purchases before the SDK has
// started are refused (the SDK drops them). Parameters are an object of
// loosely typed values (null allowed), logged as given apart from the log's
// own checks.

#include <optional>
#include <string>

#include "engine/json/JsonNode.h"
#include "platform/analytics/StandIn.h"

namespace platform::analytics {

class FacebookSdk : public StandIn {
 public:
  FacebookSdk(ServiceLog& log, AnswerQueue& answers);

  // Starts the SDK; it is started from the answer on (a frame later), once.
  void Init();
  bool IsInitialized() const { return initialized_; }

  void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                   const engine::JsonNode& parameters = engine::JsonNode());
  void LogPurchase(double amount, const std::string& currency, const engine::JsonNode& parameters = engine::JsonNode());

  void SetAdvertiserTrackingEnabled(bool enabled);
  void SetAdvertiserIDCollectionEnabled(bool enabled);
  // Unset until the game sets them.
  std::optional<bool> advertiserTracking() const { return tracking_; }
  std::optional<bool> advertiserIdCollection() const { return idCollection_; }

 private:
  bool initialized_ = false;
  bool starting_ = false;
  std::optional<bool> tracking_;
  std::optional<bool> idCollection_;
};

}  // namespace platform::analytics
