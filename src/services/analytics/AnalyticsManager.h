#pragma once
// AnalyticsManager: the game's one front for analytics, the object that
// answers contracts::Analytics for the whole run. Every feature names its
// events here; the manager reads Global's analytics fields, clears the ones
// an event uses up, and fans the event out to the outside services through
// AnalyticsOutlets (GameStateLabs, Firebase, Facebook app events, the
// attribution service). The content reports ("asset_bundle") are kept in the
// manager's record of content reports, as the asset-bundle handler fills them.
//
// The other pieces of the analytics feature (consent, player properties and
// topics, the A/B variants, the Firebase glue, GameStateLabs) hook in with
// one block of forwarding overrides each, below, defined in their folders.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "content/analytics/AnalyticsManagerLink.h"
#include "contracts/Analytics.h"

namespace analytics {

class AnalyticsOutlets;

class AnalyticsManager : public contracts::Analytics {
 public:
  AnalyticsManager();
  ~AnalyticsManager() override;

  // The live manager of the run, or null before the install (and after the
  // engine that held it is gone).
  static AnalyticsManager* instance();

  // --- Catalogue events.
  void SendAnalyticsEvent(contracts::AnalyticsEventName eventName) override;
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName eventName) override;

  // --- Free-named events, Facebook and Firebase events.
  void TrackEvent(const std::string& eventName, const std::optional<CustomData>& customData,
                  bool isCrmEvent) override;
  void SendFacebookEvents(const std::string& eventName, const FacebookParameters& parameters = {},
                          std::optional<float> valueToSum = std::nullopt) override;
  void SendFirebaseEvent(contracts::AnalyticsEventName eventName, int cityIdForAnalytics = 0,
                         int levelNo = 0) override;

  // The content reports kept for the run, in the order they were named.
  const AnalyticsEventRecorder& contentReports() const { return contentReports_; }

  // Where the events go out; the install points it at the services. With
  // none, nothing leaves the game.
  void set_outlets(std::shared_ptr<AnalyticsOutlets> outlets);
  AnalyticsOutlets* outlets() const { return outlets_.get(); }

  // Whether the player's answer lets events that carry an id leave the
  // device: only once consent is received or not required. Until the
  // consent state is wired in, the answer is "not received".
  void set_consentAllowsIds(std::function<bool()> read) { consentAllowsIds_ = std::move(read); }
  bool ConsentAllowsIds() const { return consentAllowsIds_ && consentAllowsIds_(); }

  // --- Consent (services/analytics/consent/AnalyticsManagerConsent.cpp): the
  // run's one consent state, ConsentFormHelper's.
  contracts::GoogleConsentStatus LastKnownConsentStatus() override;
  bool IsConsentFlowCompleted() override;
  void ResetConsentInfo() override;

  // The scene object's switches, on at construction.
  bool enableFacebookAnalytics = true;
  bool enableFirebaseAnalytics = true;
  // Event names never sent to Facebook.
  std::set<std::string> facebooksEventsToIgnore;

 private:
  AnalyticsEventRecorder contentReports_;
  std::shared_ptr<AnalyticsOutlets> outlets_;
  std::function<bool()> consentAllowsIds_;
};

}  // namespace analytics
