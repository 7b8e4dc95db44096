#pragma once
// The way out of the game for the analytics front: the four outside services
// as the manager calls them. The program's one implementation calls the
// platform's services; tests give their own to see what each one received.
// Nothing else in the game sends to these services.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "services/analytics/AnalyticsValue.h"

namespace analytics {

// Named values in the order they are sent.
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// One ad's revenue for the attribution service: the ad SDK, the currency and
// the amount, and the details the caller named (none: left out).
struct AdRevenueReport {
  std::string adPlatform;
  std::string currency;
  double revenue = 0;
  std::optional<std::string> networkName;
  std::optional<std::string> adUnitName;
  std::optional<std::string> placementName;
  bool operator==(const AdRevenueReport&) const = default;
};

class AnalyticsOutlets {
 public:
  virtual ~AnalyticsOutlets() = default;

  // GameStateLabs (VIZManager.TrackEvent): one named event with its properties.
  virtual void TrackGameStateLabsEvent(const std::string& eventName, const AnalyticsProperties& properties) = 0;

  // Firebase: the core is initialised and the analytics side is ready.
  virtual bool FirebaseCoreInitialized() = 0;
  virtual bool FirebaseAnalyticsReady() = 0;
  virtual void LogFirebaseEvent(const std::string& eventName, const AnalyticsProperties& parameters) = 0;

  // Facebook app events.
  virtual bool FacebookInitialized() = 0;
  virtual void LogFacebookEvent(const std::string& eventName, std::optional<float> valueToSum,
                                const TextPairs& parameters) = 0;

  // The attribution service, started by its wrapper first.
  virtual void EnsureSingularStarted(const std::string& reason) = 0;
  virtual void SendSingularEvent(const std::string& eventName, const TextPairs& data) = 0;
  // A store purchase; no event name: the SDK's own purchase event.
  virtual void SendSingularPurchase(const std::optional<std::string>& eventName, const contracts::StoreProduct& product,
                                    const TextPairs& attributes, bool isRestored) = 0;
  virtual void SendSingularAdRevenue(const AdRevenueReport& report) = 0;

  // The in-house module's trackers (AnalyticManager.TrackIAP): the Facebook
  // tracker reports the purchase; an empty event name is the unnamed form.
  virtual void TrackInHousePurchase(const std::string& eventName, const contracts::StoreProduct& product,
                                    const TextPairs& attributes, bool isRestored) = 0;
};

}  // namespace analytics
