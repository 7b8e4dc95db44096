/*
 * Simulates an attribution SDK by writing calls to the service log and keeping a few flags the
 * game can read back. Setup calls are recorded at any time, while events and revenue go through
 * Taken, which needs initialized_ to be set. An answer from the shared queue sets that flag, so
 * reporting works only after InitializeSingularSdk and a later Tick. Queued answers hold a plain
 * this pointer, so the object has to outlive them.
 */
#include "platform/analytics/Singular.h"

#include <utility>

namespace platform::analytics {
SingularSdk::SingularSdk(ServiceLog& log, AnswerQueue& answers) : StandIn("Singular", log, answers) {}

void SingularSdk::SkanRegisterAppForAdNetworkAttribution() { Record("SkanRegisterAppForAdNetworkAttribution"); }

void SingularSdk::InitializeSingularSdk(const SingularConfig& config) {
  // Recorded before the checks below, so repeated calls show in the log too. Of the key only its
  // presence is written, and the secret not at all.
  Record("InitializeSingularSdk", LogParams()
                                      .Add("apiKeyGiven", !config.apiKey.empty())
                                      .Add("ddlTimeoutSec", config.deferredDeepLinkTimeoutSeconds));
  if (initialized_ || starting_) return;
  starting_ = true;
  // Later runs its answer for a Failing script as well, so this check is what keeps a failing
  // service from becoming initialised.
  if (script().fails()) return;
  Later([this] {
    starting_ = false;
    initialized_ = true;
  });
}

void SingularSdk::LimitDataSharing(bool limit) {
  limited_ = limit;
  Record("LimitDataSharing", LogParams().Add("limit", limit));
}

void SingularSdk::TrackingOptIn() {
  optedIn_ = true;
  Record("TrackingOptIn");
}

void SingularSdk::SetCustomUserId(const std::string& userId) {
  LogParams params;
  if (userId.empty()) {
    params.Add("customUserId", "");
  } else {
    // Id gets only the field name, so the real user id does not reach the log.
    params.Id("customUserId");
  }
  Record("SetCustomUserId", params);
}

void SingularSdk::RegisterTokenForUninstall(const std::string& token) {
  // Only the fact is kept; an empty token sets it back to false.
  uninstallToken_ = !token.empty();
  Record("RegisterTokenForUninstall", LogParams().Withheld("token"));
}

// Checks in this order: a Failing service throws and nothing is logged, an uninitialised one logs
// the call as refused and returns false, and otherwise the call is recorded.
bool SingularSdk::Taken(const char* call, const LogParams& params) {
  ThrowIfFailing(call);
  if (!initialized_) {
    Refuse(call, kNotStarted, params);
    return false;
  }
  Record(call, params);
  return true;
}

void SingularSdk::Event(const std::string& name) { Taken("Event", LogParams().Add("name", name)); }

void SingularSdk::Event(const std::string& name, const engine::JsonNode& attributes) {
  Taken("Event", LogParams().Add("name", name).Add("attributes", attributes));
}

void SingularSdk::Revenue(const std::string& currency, double amount) {
  Taken("Revenue", LogParams().Add("currency", currency).Add("amount", engine::JsonNode(amount)));
}

void SingularSdk::CustomRevenue(const std::string& eventName, const std::string& currency, double amount) {
  Taken("CustomRevenue",
        LogParams().Add("name", eventName).Add("currency", currency).Add("amount", engine::JsonNode(amount)));
}

void SingularSdk::InAppPurchase(const contracts::StoreProduct& product, const engine::JsonNode& attributes,
                                bool isRestored) {
  InAppPurchase(kIapEventName, product, attributes, isRestored);
}

void SingularSdk::InAppPurchase(const std::string& eventName, const contracts::StoreProduct& product,
                                const engine::JsonNode& attributes, bool isRestored) {
  // Attributes that are not a JSON object are replaced by an empty object, so the logged field is
  // an object either way.
  Taken("InAppPurchase", LogParams()
                             .Add("name", eventName)
                             .Add("productId", product.id)
                             .Add("currency", product.currencyCode)
                             .Add("revenue", engine::JsonNode(product.price))
                             .Add("isRestored", isRestored)
                             .Add("receiptGiven", product.hasReceipt)
                             .Add("attributes", attributes.IsObject() ? attributes : engine::JsonNode::Object()));
}

engine::JsonNode SingularAdData::ToJson() const {
  engine::JsonNode data = engine::JsonNode::Object();
  data["ad_platform"] = engine::JsonNode(adPlatform);
  data["ad_currency"] = engine::JsonNode(currency);
  data["ad_revenue"] = engine::JsonNode(revenue);
  // Unset details leave no key at all: with only adUnitName set, the object has four keys.
  if (networkName) data["ad_network_name"] = engine::JsonNode(*networkName);
  if (adUnitName) data["ad_unit_name"] = engine::JsonNode(*adUnitName);
  if (adPlacementName) data["ad_placement_name"] = engine::JsonNode(*adPlacementName);
  return data;
}

void SingularSdk::AdRevenue(const SingularAdData& data) { Taken("AdRevenue", LogParams().Add("data", data.ToJson())); }

void SingularSdk::SetSingularLinkHandler(LinkHandler handler) {
  linkHandler_ = std::move(handler);
  Record("SetSingularLinkHandler");
}

void SingularSdk::SetDeferredDeepLinkHandler(DeferredDeepLinkHandler handler) {
  deepLinkHandler_ = std::move(handler);
  Record("SetDeferredDeepLinkHandler");
}

void SingularSdk::ResolveLink(engine::JsonNode linkParams) {
  log_.Append(name(), "LinkResolved", LogParams().Add("linkParams", linkParams));
  // Only Silent matters here: Late and Failing also deliver after one frame. The handler is looked
  // up when the answer runs, so one set in between is used.
  answers_.After(script().answers() ? 1 : -1, [this, linkParams = std::move(linkParams)] {
    if (linkHandler_) linkHandler_(linkParams);
  });
}

void SingularSdk::ReportDeferredDeepLink(std::string deeplink) {
  log_.Append(name(), "DeferredDeepLink", LogParams().Add("deeplink", deeplink));
  answers_.After(script().answers() ? 1 : -1, [this, deeplink = std::move(deeplink)] {
    if (deepLinkHandler_) deepLinkHandler_(deeplink);
  });
}

}  // namespace platform::analytics
