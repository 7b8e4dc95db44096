#pragma once
// Stand-in of the Singular attribution SDK: registration for ad-network
// attribution, initialisation with its configuration, the data-sharing limit,
// the tracking opt-in, the custom user id, the uninstall-tracking token,
// events, revenue, and the handlers of resolved links and deferred deep links.
// Calls that report (events, revenue) before the SDK is initialised are
// refused. The configuration's key and secret are never logged; the custom
// user id is written as the install id and the token is withheld.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "contracts/Analytics.h"
#include "engine/json/JsonNode.h"
#include "platform/analytics/StandIn.h"

namespace platform::analytics {

// The SDK's credentials and settings, from the deployment's settings.
struct SingularConfig {
  std::string apiKey;
  std::string secret;
  // How long the SDK waits for a deferred deep link, in seconds.
  int deferredDeepLinkTimeoutSeconds = 60;
};

// One ad's revenue as the SDK takes it: the ad platform (the mediation SDK
// that showed the ad), the currency and the amount, and the optional
// details, each sent only once set.
struct SingularAdData {
  SingularAdData(std::string adPlatform, std::string currency, double revenue)
      : adPlatform(std::move(adPlatform)), currency(std::move(currency)), revenue(revenue) {}
  SingularAdData& WithNetworkName(std::string name) {
    networkName = std::move(name);
    return *this;
  }
  SingularAdData& WithAdUnitName(std::string name) {
    adUnitName = std::move(name);
    return *this;
  }
  SingularAdData& WithAdPlacementName(std::string name) {
    adPlacementName = std::move(name);
    return *this;
  }
  // The record's fields under the SDK's keys ("ad_platform", "ad_currency",
  // "ad_revenue", then "ad_network_name", "ad_unit_name",
  // "ad_placement_name" where set).
  engine::JsonNode ToJson() const;

  std::string adPlatform;
  std::string currency;
  double revenue = 0;
  std::optional<std::string> networkName;
  std::optional<std::string> adUnitName;
  std::optional<std::string> adPlacementName;
};

class SingularSdk : public StandIn {
 public:
  SingularSdk(ServiceLog& log, AnswerQueue& answers);

  void SkanRegisterAppForAdNetworkAttribution();
  // Initialised from the answer on (a frame later); Failing or Silent: never.
  void InitializeSingularSdk(const SingularConfig& config);
  bool initialized() const { return initialized_; }

  void LimitDataSharing(bool limit);
  // Unset until the game sets it.
  std::optional<bool> dataSharingLimited() const { return limited_; }
  void TrackingOptIn();
  bool trackingOptedIn() const { return optedIn_; }
  void SetCustomUserId(const std::string& userId);
  void RegisterTokenForUninstall(const std::string& token);
  // Whether a token was registered (the token itself is not kept).
  bool uninstallTokenRegistered() const { return uninstallToken_; }

  void Event(const std::string& name);
  // Attributes: an object of values.
  void Event(const std::string& name, const engine::JsonNode& attributes);
  void Revenue(const std::string& currency, double amount);
  void CustomRevenue(const std::string& eventName, const std::string& currency, double amount);
  // A store purchase: the product's id, price and currency, whether the
  // store gave it back (restored), with the game's attributes. Without an
  // event name it is the SDK's own purchase event, kIapEventName. The
  // receipt is a proof of purchase: the log says only whether there was one.
  static constexpr const char* kIapEventName = "__iap__";
  void InAppPurchase(const contracts::StoreProduct& product, const engine::JsonNode& attributes,
                     bool isRestored = false);
  void InAppPurchase(const std::string& eventName, const contracts::StoreProduct& product,
                     const engine::JsonNode& attributes, bool isRestored = false);
  void AdRevenue(const SingularAdData& data);

  using LinkHandler = std::function<void(const engine::JsonNode& linkParams)>;
  using DeferredDeepLinkHandler = std::function<void(const std::string& deeplink)>;
  void SetSingularLinkHandler(LinkHandler handler);
  void SetDeferredDeepLinkHandler(DeferredDeepLinkHandler handler);

  // Test hooks: the SDK resolves a link or reports a deferred deep link, a
  // frame later (unless Silent), to the handler set then.
  void ResolveLink(engine::JsonNode linkParams);
  void ReportDeferredDeepLink(std::string deeplink);

 private:
  bool Taken(const char* call, const LogParams& params);
  bool initialized_ = false;
  bool starting_ = false;
  std::optional<bool> limited_;
  bool optedIn_ = false;
  bool uninstallToken_ = false;
  LinkHandler linkHandler_;
  DeferredDeepLinkHandler deepLinkHandler_;
};

}  // namespace platform::analytics
