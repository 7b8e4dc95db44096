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
#include <string_view>
#include <vector>

#include "content/analytics/AnalyticsManagerLink.h"
#include "contracts/Analytics.h"
#include "services/analytics/AnalyticsOutlets.h"
#include "services/analytics/catalogue/EventRouting.h"

namespace Corvane::Engine::Modules::Analytics {
class DataMap;
}  // namespace Corvane::Engine::Modules::Analytics

namespace analytics {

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
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override;
  void SendCurrencySourcedForAmazon(const contracts::CurrencySourcedReport& report) override;
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override;

  // --- Free-named events, Facebook and Firebase events.
  void TrackEvent(const std::string& eventName, const std::optional<CustomData>& customData, bool isCrmEvent) override;
  void SendFacebookEvents(const std::string& eventName, const FacebookParameters& parameters = {},
                          std::optional<float> valueToSum = std::nullopt) override;
  void SendFirebaseEvent(contracts::AnalyticsEventName eventName, int cityIdForAnalytics = 0, int levelNo = 0) override;
  void SendFirebaseEvent(contracts::AnalyticsEventName eventName, int cityIdForAnalytics, int levelNo,
                         const std::vector<double>& metricValues, const std::vector<std::string>& attribValues,
                         const std::string& popUpId = {}, const std::string& popUpName = {}) override;
  // A store purchase and an ad's revenue, to the attribution service; the
  // purchase also to the in-house module's trackers. A service that fails
  // loses its report only: the purchase or the ad that earned it goes on.
  void TrackIAP(const contracts::StoreProduct& product, const CustomData& attributes, bool isRestored) override;
  void TrackIAP(const std::string& eventName, const contracts::StoreProduct& product, const CustomData& attributes,
                bool isRestored) override;
  void TrackRevenue(const std::string& adSdkName, const std::string& currencyCode, double value,
                    const std::string& placementName = {}, const std::string& networkName = {},
                    const std::string& adUnitName = {}) override;
  // A free-named event with a flat key, value, key, value ... list: to the
  // attribution service always, to Facebook when asked.
  void TrackEvent(const std::string& eventName, bool sendToFacebook, const std::vector<std::string>& args);
  // A Facebook app event of the ad manager's with its one "ad_type".
  void LogFacebookAdEvent(const std::string& eventName, const std::string& adType);
  // The Facebook segment event of a catalogue event whose name marks it as one.
  void SendAnalyticsEventForFacebook(contracts::AnalyticsEventName eventName);

  // --- The front's helpers.
  std::string GetCityNameBasedOnID(int cityID) override;
  void CheckSunktypeforItemPurchase() override;
  void set_canTrackCurrencySource_VIZ(bool value) override { canTrackCurrencySource_VIZ_ = value; }
  bool canTrackCurrencySource_VIZ() const { return canTrackCurrencySource_VIZ_; }
  void CalculateTrackerID() override;
  void SetAttemptNumberforEachlevel() override;
  // The GameStateLabs "street_unlock" event of the current street.
  void Track_Street_Unlock_VIZ_Event() override;
  // The analytics street id of the current street.
  int GetCityIdForAnalytics() const;

  // --- Start-up and scene loads (AnalyticsManagerStartup.cpp).
  // The language at start from the device language's name: nothing on an
  // English device; otherwise, when the name is new (not the saved
  // Global.SystemOldlanguage), it is saved there and a device language the
  // game has texts for becomes the selected one (both Chinese variants as
  // "Chinese", the reversed and native Arabic names as "Arabic"); then the
  // settings screen's choice follows the selected language and
  // Global.setlanguageOnce is set.
  void ResettingLanguage(std::string_view deviceLanguage);
  // The same with the device's own language.
  void ResettingLanguage();
  // On every scene load: with a scene left behind (Global.previousSceneName),
  // the time since its change began goes out as "load_time_measurement",
  // named by the pair of scenes (a pair not listed keeps the last name).
  void SceneLoadChanged(const std::string& loadedScene);

  // The routing the dispatch follows; the install reads the shipped one.
  void set_routing(RoutingTable routing) { routing_ = std::move(routing); }
  const RoutingTable& routing() const { return routing_; }
  // The parameters of the last segment event handed to Facebook.
  const TextPairs& paramForFB() const { return paramForFB_; }

  // --- Variants and Firebase glue: SwrveManager's variants and push hooks
  // (AnalyticsManagerVariants.cpp), the Firebase handlers' token and project
  // id (AnalyticsManagerFirebase.cpp). Every member of the manager is defined
  // in this library, so the libraries it reads never link it back.
  bool IsSwrveRunning() override;
  bool IsIamEnabled() override;
  void CheckAnyABTestingEnabled() override;
  bool ramenEnabled() override;
  bool tacoEnabled() override;
  bool RedirectToLastPlayedCity() override;
  int iAP_Type() override;
  void set_iAP_Type(int value) override;
  contracts::RateUsVariantNew rateUsVariant() override;
  void SetStarHaul(bool status) override;
  void set_levelCompleteAdBoosterType(contracts::LevelCompleteAdBoosterType value) override;
  contracts::StarterPackType starterPackType() override;
  void set_starterPackType(contracts::StarterPackType value) override;
  void set_starterPackSkuSet(contracts::StarterPackSkuSet value) override;
  std::string pushMessageToken() override;
  std::optional<std::string> FirebaseProjectId() override;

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

  // --- Consent (AnalyticsManagerConsent.cpp): the run's one consent state,
  // ConsentFormHelper's.
  contracts::GoogleConsentStatus LastKnownConsentStatus() override;
  bool IsConsentFlowCompleted() override;
  void ResetConsentInfo() override;

  // The scene object's switches, on at construction.
  bool enableFacebookAnalytics = true;
  bool enableFirebaseAnalytics = true;
  // Event names never sent to Facebook.
  std::set<std::string> facebooksEventsToIgnore;

  // --- The feature's other pieces: one block each from here on, marked with
  // the piece's name, its overrides defined in the piece's own folder.

  // --- GameStateLabs (gamestatelabs/hook/AnalyticsManagerGameStateLabs.cpp): the level reports go to VIZManager.
  void Track_LevelAttempt_Event(double coinsSourced) override;
  void Track_LevelComplete_Event(double coinsSourced) override;
  // The in-house module's trackers ask these with every event they send: the
  // Firebase tracker sets them as user properties, the Facebook one merges
  // them into the event. The device id is never among them; the Facebook id
  // only once consent allows ids to leave.
  void GetFirebaseDefaultProperties(const std::string& eventName, Corvane::Engine::Modules::Analytics::DataMap& metrics,
                                    Corvane::Engine::Modules::Analytics::DataMap& attributes) const;
  void GetFacebookDefaultProperties(const std::string& eventName, Corvane::Engine::Modules::Analytics::DataMap& metrics,
                                    Corvane::Engine::Modules::Analytics::DataMap& attributes) const;
  // --- Player properties (properties/front/AnalyticsManagerProperties.cpp): the run's
  // TopicsAndProperties::PlayerProperties, through the PropertiesManager object.
  void SetPlayerTotalSessions(int sessions) override;
  void SetPlayerMaxAge(int days) override;
  void SetPlayerSessionFrequency(float frequency) override;
  void Settotalcallenderdays(int days) override;
  void SetplayerLastactiveday(int days) override;
  void SetPlayerTotalConversions(int conversions) override;
  void SetHighestCityUnlocked() override;
  void SetPlayerProperty(const std::string& operation, const PlayerPropertyValue& value) override;

 private:
  // Values of a row's parameters, read now; `context` answers first.
  AnalyticsProperties Build(const std::vector<ParameterSpec>& specs, const AnalyticsProperties& context = {}) const;
  // Drops the values that carry an id while consent does not allow them.
  template <class Pairs>
  Pairs WithoutHeldIds(Pairs pairs) const;
  void SendToGameStateLabs(const std::string& eventName, const AnalyticsProperties& properties);
  // `given` answers the rows' sources ahead of Global's (a report's source).
  void SendCurrencyEvents(const EventRoute& route, double coins, double gems, const std::function<void()>& afterEach,
                          const AnalyticsProperties& given = {});
  // Without a report the amounts and sink are Global's sink fields.
  void SendCurrencySunk(const EventRoute& route, const contracts::CurrencySunkReport* report);
  // A bought street: the street's unlock event, then the purchase's.
  void SendRestaurantUnlock(const EventRoute& route);
  // A catalogue event; a currency_sourced one with its report (none: nothing
  // sourced, no source named).
  void Prepare();
  void Dispatch(contracts::AnalyticsEventName eventName, const contracts::CurrencySourcedReport* report,
                const contracts::CurrencySunkReport* sunk = nullptr);
  void SendCurrencySourced(const EventRoute& route, const contracts::CurrencySourcedReport& report);
  // Both TrackIAP forms; no event name: the unnamed one.
  void ReportPurchase(const std::optional<std::string>& eventName, const contracts::StoreProduct& product,
                      const CustomData& attributes, bool isRestored);

  AnalyticsEventRecorder contentReports_;
  std::shared_ptr<AnalyticsOutlets> outlets_;
  std::function<bool()> consentAllowsIds_;
  RoutingTable routing_ = DefaultRoutingTable();
  TextPairs paramForFB_;
  bool canTrackCurrencySource_VIZ_ = true;
};

}  // namespace analytics
