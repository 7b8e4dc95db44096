/*
 * Reports what happens to a rolling offer to two analytics channels. An offer is turned into a
 * list of metrics and a list of attributes, whose positions carry their meaning; the replaceable
 * tracker numbers them into custom fields, while the VIZ event picks some attributes by index.
 * Changing the order of either list therefore changes what both reports mean.
 */
#include "services/offers/rollingoffers/RollingOffersAnalytics.h"

#include <utility>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/Format.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"

namespace offers::rollingoffers {

namespace {

// Starts with the real tracker and returns a reference, so SetTracker can swap it for the whole
// program.
std::shared_ptr<IAnalyticsManager>& Tracker() {
  static std::shared_ptr<IAnalyticsManager> tracker = std::make_shared<RollingOffersAnalyticsTracker>();
  return tracker;
}

std::string Number(double value) {
  std::string text = engine::Format("{0}", value);
  return text;
}

}  // namespace

std::map<std::string, std::string> RollingOffersAnalyticsTracker::Fields(
    const std::vector<double>& rawMetrics, const std::vector<std::string>& rawAttributes) {
  std::map<std::string, std::string> fields;
  // All eight fields are filled with defaults first, so a short list still yields a complete
  // event.
  for (int i = 1; i <= 4; ++i) {
    fields[engine::Format("custom_metric_{0}", i)] = "0";
    fields[engine::Format("custom_attrib_{0}", i)] = "null";
  }
  // Field names count from 1: three metrics {100, 5, 2} fill custom_metric_1 to 3 and leave
  // custom_metric_4 at "0". A fifth value would add a field beyond the usual four.
  for (size_t i = 0; i < rawMetrics.size(); ++i)
    fields[engine::Format("custom_metric_{0}", static_cast<int>(i + 1))] = Number(rawMetrics[i]);
  for (size_t i = 0; i < rawAttributes.size(); ++i)
    fields[engine::Format("custom_attrib_{0}", static_cast<int>(i + 1))] = rawAttributes[i];
  return fields;
}

void RollingOffersAnalyticsTracker::TrackEvent(const std::string& eventName, const std::vector<double>& rawMetrics,
                                               const std::vector<std::string>& rawAttributes) {
  const std::map<std::string, std::string> fields = Fields(rawMetrics, rawAttributes);
  engine::Log::Info("[Rolling Offers] Analytics - Event Name - " + eventName + " \n Fields - " +
                    engine::ToJson(fields));
  contracts::Get<contracts::Analytics>().TrackEvent(eventName, fields, false);
}

std::string RollingOffersAnalyticsHandler::GetOfferTypeForAnalytics(TruckType type) {
  switch (type) {
    case TruckType::Free:
      return "Free";
    case TruckType::IAP:
      return "Paid";
    case TruckType::Ads:
      return "Ads";
  }
  // Reached only by a value outside the three listed types.
  return "null";
}

std::vector<double> RollingOffersAnalyticsHandler::GetMetrics(const OffersData& offer) {
  double coins = 0;
  double gems = 0;
  bool coinsSeen = false;
  bool gemsSeen = false;
  RollingOffersManager* m = RollingOffersManager::Instance();
  if (m && m->binding().rewardsFor) {
    for (const contracts::RewardsData& r : m->binding().rewardsFor(offer.rewardId)) {
      // The first reward of each currency counts and later ones are ignored: coin rewards of 100
      // and 50 report 100, not 150.
      if (r.rewardType == contracts::RewardDataType::Coins && !coinsSeen) {
        coins = r.rewardValue;
        coinsSeen = true;
      }
      if (r.rewardType == contracts::RewardDataType::Gems && !gemsSeen) {
        gems = r.rewardValue;
        gemsSeen = true;
      }
    }
  }
  // Only store purchases carry a price; free and ad offers report 0 without a lookup.
  const double price = offer.truckType == TruckType::IAP
                           ? contracts::Get<contracts::RemoteConfig>().GetDefaultValueForSkuId(offer.skuIdForPurchase)
                           : 0.0;
  return {coins, gems, price};
}

std::vector<std::string> RollingOffersAnalyticsHandler::GetAttributes(const OffersData& offer) {
  RollingOffersManager* m = RollingOffersManager::Instance();
  // The order is type, product id, truck id, theme. TrackAnalytics reads positions 0, 2 and 3 for
  // the VIZ event.
  return {GetOfferTypeForAnalytics(offer.truckType), offer.skuIdForPurchase, offer.truckId,
          m ? m->LiveOpsData().themeName : std::string()};
}

void RollingOffersAnalyticsHandler::TrackAnalytics(const OffersData* offer) {
  // A null offer still sends an event, with zero metrics and "null" attributes.
  if (!offer) {
    TrackAnalytics({0, 0, 0}, {"null", "null", "null", "null"});
    return;
  }
  TrackAnalytics(GetMetrics(*offer), GetAttributes(*offer));
}

void RollingOffersAnalyticsHandler::TrackAnalytics(const std::vector<double>& metrics,
                                                   const std::vector<std::string>& attributes) {
  // With a null tracker this event is skipped, but the VIZ event below is still sent.
  if (const std::shared_ptr<IAnalyticsManager>& tracker = Tracker())
    tracker->TrackEvent("rolling_offer", metrics, attributes);
  // Guards against short attribute lists, where a missing position is reported as "null".
  const auto at = [&](size_t i) { return i < attributes.size() ? attributes[i] : std::string("null"); };
  ::Corvane::Tarvello::VIZ_Scripts::VIZManager::Me().TrackEvent(
      ::Corvane::Tarvello::VIZ_Scripts::VIZEventNames::rolling_offer,
      ::Corvane::Engine::Modules::Analytics::DataMap{{"offer_type", at(0)}, {"offer_name", at(2)}, {"theme", at(3)}});
}

void RollingOffersAnalyticsHandler::SetTracker(std::shared_ptr<IAnalyticsManager> tracker) {
  Tracker() = std::move(tracker);
}

}  // namespace offers::rollingoffers
