#pragma once
// The rolling offers' analytics (Corvane.RollingOffers.Analytics): one event
// "rolling_offer" each time a claimed truck has finished its claim and the
// chain rolls, sent to the feature's tracker (four numbered metrics and four
// numbered attributes) and to GameStateLabs (three named properties).
//
// Metrics: the first coin reward's value, the first gem reward's value, the
// default US-dollar price of a paid offer's product (else 0). Attributes: the
// offer type ("Free", "Paid", "Ads"), the product id, the truck id and the
// record's theme.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/offers/rollingoffers/RollingOffersModel.h"

namespace offers::rollingoffers {

// The tracker the event goes to first (Corvane.RollingOffers.Abstraction).
class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;
  virtual void TrackEvent(const std::string& eventName, const std::vector<double>& rawMetrics,
                          const std::vector<std::string>& rawAttributes) = 0;
};

// The game's tracker: "custom_metric_{i}" and "custom_attrib_{i}" (1 to 4
// always present, 0 and "null" when not given) to the game's analytics.
class RollingOffersAnalyticsTracker : public IAnalyticsManager {
 public:
  void TrackEvent(const std::string& eventName, const std::vector<double>& rawMetrics,
                  const std::vector<std::string>& rawAttributes) override;
  // The fields of one event, as sent.
  static std::map<std::string, std::string> Fields(const std::vector<double>& rawMetrics,
                                                   const std::vector<std::string>& rawAttributes);
};

class RollingOffersAnalyticsHandler {
 public:
  static std::vector<double> GetMetrics(const OffersData& offer);
  static std::vector<std::string> GetAttributes(const OffersData& offer);
  static std::string GetOfferTypeForAnalytics(TruckType type);
  // The offer just claimed; without one, zeros and "null" texts.
  static void TrackAnalytics(const OffersData* offer);
  static void TrackAnalytics(const std::vector<double>& metrics, const std::vector<std::string>& attributes);

  // The tracker in use (the game's until a test sets another); null sends
  // only the GameStateLabs event.
  static void SetTracker(std::shared_ptr<IAnalyticsManager> tracker);
};

}  // namespace offers::rollingoffers
