/*
 * Turns game reports into rows of keyed values and hands them to the outlets for GameStateLabs,
 * Facebook, Firebase and Singular. For a catalogue event the routing table gives the handler, the
 * keys to send and the source of each value; Build fills the row from the caller's context or from
 * ReadSource, and WithoutHeldIds drops id keys while consent is missing. Many of the values come
 * from Global, which Prepare corrects before an event and a route's clears empty after it, so the
 * order of these steps decides what is sent. The outlets pointer may be null, and the sending
 * paths test it before use.
 */
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <utility>

#include "app/menusystem/StateID.h"
#include "contracts/Contract.h"
#include "contracts/ScreenHost.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/system/Application.h"
#include "gameplay/level/session/GameManager.h"
#include "services/analytics/AnalyticsSources.h"
#include "services/analytics/catalogue/AnalyticsEventNames.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace analytics {

using contracts::AnalyticsEventName;

namespace {

// Not an owner: the first constructor sets it and that same object's destructor clears it.
AnalyticsManager* g_instance = nullptr;

// The analytics names of the streets, by street index.
constexpr std::array<std::string_view, 19> kAnalyticsStreetNames = {
    "Pasta Street",     "Pizza Street",      "Tex-Mex Street",
    "Baker's Street",   "Sandwich Street",   "Oriental Street",
    "BBQ Street",       "Breakfast Street",  "Waffle Street",
    "Icecream Street",  "Bubble Tea Street", "Fish and Chips Street",
    "Bratwurst Street", "Tapas Street",      "Space Street",
    "Ramen Street",     "Taco Street",       "Tandoor Street",
    "City 19"};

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

std::string Flag(bool value) { return value ? "True" : "False"; }

// Brings a value to the kind its row asks for without failing. Int cuts toward zero, so 3.9 gives
// 3 and -3.9 gives -3. Under Int and Double anything that is not a number, the text "12" included,
// gives 0. A missing value stays Absent under Text but becomes the word "null" under TextOrNull.
AnalyticsValue AsKind(const AnalyticsValue& value, ValueKind kind) {
  switch (kind) {
    case ValueKind::Text:
      if (std::holds_alternative<Absent>(value)) return value;
      return ValueText(value);
    case ValueKind::TextOrNull:
      if (std::holds_alternative<Absent>(value)) return std::string("null");
      return ValueText(value);
    case ValueKind::Int:
      if (const int* i = std::get_if<int>(&value)) return *i;
      if (const double* d = std::get_if<double>(&value)) return static_cast<int>(std::trunc(*d));
      return 0;
    case ValueKind::Double:
      if (const int* i = std::get_if<int>(&value)) return static_cast<double>(*i);
      if (const double* d = std::get_if<double>(&value)) return *d;
      return 0.0;
  }
  return value;
}

// The values a currency event gives its row for one of its events.
AnalyticsProperties CurrencyContext(bool inCoins, double amount) {
  // The balance is read from the wallet when the row is built, not taken from the report, so it is
  // the balance at sending time.
  const int balance = static_cast<int>(inCoins ? GameManagerWallet::TC() : GameManagerWallet::TG());
  return {{"currencyId", AnalyticsValue(std::string(inCoins ? "Coins" : "Gems"))},
          {"currencyAmount", AnalyticsValue(amount)},
          {"currencyBalance", AnalyticsValue(balance)}};
}

// The source a currency_sourced report names; a report without a name leaves
// its source_name out.
AnalyticsProperties SourceContext(const contracts::CurrencySourcedReport& report) {
  // An empty type is treated as missing, but a name that is given and empty is still passed on as
  // empty text.
  return {{"sourceType", report.type.empty() ? AnalyticsValue(Absent{}) : AnalyticsValue(report.type)},
          {"sourceName", report.name ? AnalyticsValue(*report.name) : AnalyticsValue(Absent{})}};
}

// The sink a currency_sunk report names, with its item and level; a report
// without a name sends "null", as a spend without an item always did.
AnalyticsProperties SinkContext(const contracts::CurrencySunkReport& report) {
  return {{"sinkType", AnalyticsValue(report.type)},
          {"upgradeName", AnalyticsValue(report.name.value_or("null"))},
          {"itemCurrentUpgradeLevel", AnalyticsValue(std::to_string(report.level))}};
}

TextPairs AsTexts(const AnalyticsProperties& properties) {
  TextPairs texts;
  for (const auto& [key, value] : properties) texts.emplace_back(key, ValueText(value));
  return texts;
}

}  // namespace

AnalyticsManager::AnalyticsManager() {
  // The first manager stays the run's one; a later copy does not take its place.
  if (!g_instance) g_instance = this;
}

// Destroying a later copy leaves the run's instance in place. Once the registered one is gone, the
// next manager constructed takes the role.
AnalyticsManager::~AnalyticsManager() {
  if (g_instance == this) g_instance = nullptr;
}

AnalyticsManager* AnalyticsManager::instance() { return g_instance; }

void AnalyticsManager::set_outlets(std::shared_ptr<AnalyticsOutlets> outlets) { outlets_ = std::move(outlets); }

// Gives one pair per spec, in spec order, even when no value is found: the value is then Absent
// and AsKind decides its form, for example 0 for Int. A context entry goes before ReadSource, and
// an Absent entry counts as found, so a caller can use it to hide a stored value.
AnalyticsProperties AnalyticsManager::Build(const std::vector<ParameterSpec>& specs,
                                            const AnalyticsProperties& context) const {
  AnalyticsProperties out;
  for (const ParameterSpec& spec : specs) {
    std::optional<AnalyticsValue> value;
    // The loop does not stop at the first match, so the last of several context entries with one
    // name wins.
    for (const auto& [name, given] : context)
      if (name == spec.source) value = given;
    if (!value) value = ReadSource(spec.source);
    out.emplace_back(spec.key, AsKind(value.value_or(Absent{}), spec.kind));
  }
  return out;
}

// Matches the key that is sent, not the source it was read from, so idKeys must hold outgoing key
// names exactly. The pairs are taken by value and the caller's own list stays whole.
template <class Pairs>
Pairs AnalyticsManager::WithoutHeldIds(Pairs pairs) const {
  if (ConsentAllowsIds()) return pairs;
  const std::vector<std::string>& ids = routing_.idKeys;
  std::erase_if(pairs, [&](const auto& pair) { return std::find(ids.begin(), ids.end(), pair.first) != ids.end(); });
  return pairs;
}

int AnalyticsManager::GetCityIdForAnalytics() const { return AnalyticsStreetId(Global::cityID); }

// ----- Catalogue events -----

void AnalyticsManager::Prepare() {
  // The corrections are written back to Global and outlast the event. A level of 57 becomes 40 and
  // 0 becomes 1; since both tests use the value read here, at most one of them applies.
  const int level = Global::levelNoForAnalytics();
  if (level > 40) Global::set_levelNoForAnalytics(40);
  if (level < 1) Global::set_levelNoForAnalytics(1);
  if (Global::levelNumber < 1) Global::levelNumber = 1;
  if (Global::IAPCurrencyCode.empty()) Global::IAPCurrencyCode = "null";
}

void AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName eventName) {
  Prepare();
  SendAnalyticsEventForAmazon(eventName);
  // Dispatch has already run the route's clears by now, so a segment parameter that reads one of
  // those fields sees it after the clearing.
  SendAnalyticsEventForFacebook(eventName);
}

void AnalyticsManager::SendCurrencySourced(const contracts::CurrencySourcedReport& report) {
  Prepare();
  Dispatch(AnalyticsEventName::currency_sourced, &report);
  SendAnalyticsEventForFacebook(AnalyticsEventName::currency_sourced);
}

// Skips both Prepare and the Facebook segment event, so the Global values are sent as they stand.
void AnalyticsManager::SendCurrencySourcedForAmazon(const contracts::CurrencySourcedReport& report) {
  Dispatch(AnalyticsEventName::currency_sourced, &report);
}

void AnalyticsManager::SendCurrencySunk(const contracts::CurrencySunkReport& report) {
  Prepare();
  Dispatch(AnalyticsEventName::currency_sunk, nullptr, &report);
  SendAnalyticsEventForFacebook(AnalyticsEventName::currency_sunk);
}

void AnalyticsManager::SendAnalyticsEventForAmazon(AnalyticsEventName eventName) { Dispatch(eventName, nullptr); }

// Sends one catalogue event by its route. The report pointers are borrowed for the call and may be
// null. One try surrounds all the steps, so an exception is logged instead of reaching the game,
// but it also skips the steps after it, the clears among them.
void AnalyticsManager::Dispatch(AnalyticsEventName eventName, const contracts::CurrencySourcedReport* report,
                                const contracts::CurrencySunkReport* sunk) {
  try {
    // This report is an addition: the event still goes through its route below.
    if (eventName == AnalyticsEventName::asset_bundle) contentReports_.SendAnalyticsEventForAmazon(eventName);
    const EventRoute& route = routing_.RouteOf(eventName);
    const bool sourced = route.handler == "currency_sourced";
    static const contracts::CurrencySourcedReport kNothingSourced;
    // Both choices outlive the call's use of the reference: the caller's report, or the static
    // empty one for a bare currency_sourced.
    const contracts::CurrencySourcedReport& given = report ? *report : kNothingSourced;
    const AnalyticsProperties context =
        sourced ? SourceContext(given) : (sunk ? SinkContext(*sunk) : AnalyticsProperties{});
    // The Facebook event has its own name and parameter list and does not depend on the handler,
    // so a route can feed both this and one of the branches below.
    if (!route.facebookEvent.empty())
      SendFacebookEvents(route.facebookEvent, AsTexts(Build(route.facebookParameters, context)));
    // The last branch needs an empty handler. A route whose handler is none of the three named
    // here, such as "button_click", therefore sends nothing to GameStateLabs from Dispatch;
    // SendFirebaseEvent does that for it.
    if (route.handler == "currency_sunk") {
      SendCurrencySunk(route, sunk);
    } else if (sourced) {
      SendCurrencySourced(route, given);
    } else if (route.handler == "restaurant_unlock") {
      SendRestaurantUnlock(route);
    } else if (!route.gameStateLabs.empty() && route.handler.empty()) {
      SendToGameStateLabs(route.gameStateLabs, Build(route.properties));
    }
    if (eventName == AnalyticsEventName::app_launch) CalculateTrackerID();
    // Must stay after the sends, because Build reads its values at sending time and would
    // otherwise find these fields already cleared.
    for (const std::string& field : route.clears) ClearField(field);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Analytics Call Exception:") + e.what() + "\n Stack Trace: ");
  }
}

void AnalyticsManager::SendToGameStateLabs(const std::string& eventName, const AnalyticsProperties& properties) {
  // The consent filter sits here so that callers can pass their rows unfiltered.
  if (outlets_) outlets_->TrackGameStateLabsEvent(eventName, WithoutHeldIds(properties));
}

void AnalyticsManager::SendCurrencyEvents(const EventRoute& route, double coins, double gems,
                                          const std::function<void()>& afterEach, const AnalyticsProperties& given) {
  // Both currencies moved: one event each, coins first; one moved: its event;
  // neither: a coins event whose amount key says no currency moved.
  const auto send = [&](bool inCoins, bool nothingMoved) {
    AnalyticsProperties context = CurrencyContext(inCoins, inCoins ? coins : gems);
    // The report's values come after the currency values, and Build lets the last match win, so a
    // name present in both takes the report's value.
    context.insert(context.end(), given.begin(), given.end());
    AnalyticsProperties properties = Build(route.properties, context);
    // Finds the amount by its source, since the routing table chooses the outgoing key.
    // "currency_" has nine characters, so "currency_amount" keeps "amount" and becomes
    // "currency_id_amount". A key without that prefix is left alone.
    if (nothingMoved)
      for (const ParameterSpec& spec : route.properties)
        if (spec.source == "currencyAmount")
          for (auto& [key, value] : properties)
            if (key == spec.key && key.rfind("currency_", 0) == 0) key = "currency_id_" + key.substr(9);
    SendToGameStateLabs(route.gameStateLabs, properties);
    // Runs between the two events when both currencies moved, so what it resets is already reset
    // when the second row is built.
    if (afterEach) afterEach();
  };
  if (coins > 0 && gems > 0) {
    send(true, false);
    send(false, false);
  } else if (coins > 0 || gems > 0) {
    // The comparison picks the currency: with 0 coins and 3 gems it is false, and one gems event
    // with the amount 3 goes out.
    send(coins > 0, false);
  } else {
    send(true, true);
  }
}

void AnalyticsManager::SendCurrencySunk(const EventRoute& route, const contracts::CurrencySunkReport* report) {
  // A bare currency_sunk (no report) names no sink and took nothing.
  static const contracts::CurrencySunkReport kNothingSunk;
  const contracts::CurrencySunkReport& given = report ? *report : kNothingSunk;
  const std::string name = given.name.value_or("null");
  engine::Log::Info("SUNK :" + name + "::::::::::" + std::to_string(given.level));
  engine::Log::Info("Global.sinkType  : " + given.type);
  engine::Log::Info("Global.upgradeName  : " + name);
  engine::Log::Info("Global.itemCurrentUpgradeLevel  : " + std::to_string(given.level));
  // The kitchen's upgrade completion names the last spend's sink type in its
  // own report.
  Global::sinkType = given.type;
  // The tickets bought go with the first event only.
  SendCurrencyEvents(
      route, given.coins, given.gems, [] { Global::superChef_Analytics_NumberOfTicketsBought = 0; },
      SinkContext(given));
}

void AnalyticsManager::SendCurrencySourced(const EventRoute& route, const contracts::CurrencySourcedReport& report) {
  // A false flag swallows a single report and then sets itself back to true. Only the
  // GameStateLabs events are held back: Dispatch has already sent any Facebook event of the route,
  // and its clears still run.
  if (!canTrackCurrencySource_VIZ_) {
    canTrackCurrencySource_VIZ_ = true;
    return;
  }
  SendCurrencyEvents(route, report.coins, report.gems, {}, SourceContext(report));
}

void AnalyticsManager::SendAnalyticsEventForFacebook(AnalyticsEventName eventName) {
  const std::string name(EventNameText(eventName));
  const bool initialised = outlets_ && outlets_->FacebookInitialized();
  engine::Log::Info("FB Analytics Enabled?: " + Flag(enableFacebookAnalytics) +
                    ", FB IsInitialized: " + Flag(initialised) + ", EventName: " + name);
  if (!enableFacebookAnalytics || !initialised) return;
  const std::string& marker = routing_.facebookNameContains;
  // Searching for empty text succeeds in any string, so without the first test an empty marker
  // would let every event through.
  if (marker.empty() || name.find(marker) == std::string::npos) return;
  // This method runs outside Dispatch's try, so it needs one of its own to keep a failed build
  // from reaching the caller.
  try {
    // SendFacebookEvents filters again; filtering here as well keeps held ids out of the stored
    // member.
    paramForFB_ = WithoutHeldIds(AsTexts(Build(routing_.facebookSegmentParameters)));
    SendFacebookEvents(name, paramForFB_);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Analytics] Facebook segment event failed: ") + e.what());
  }
}

// ----- Free-named events, Facebook and Firebase -----

void AnalyticsManager::TrackEvent(const std::string& eventName, const std::optional<CustomData>& customData,
                                  bool isCrmEvent) {
  TextPairs data;
  if (customData) data.assign(customData->begin(), customData->end());
  // Passes the unfiltered data because SendFacebookEvents applies the consent filter and the
  // outlets test itself.
  if (isCrmEvent) SendFacebookEvents(eventName, data);
  if (!outlets_) return;
  // Filtering comes before the log line is made, so held ids stay out of the log as well as out of
  // the event.
  data = WithoutHeldIds(std::move(data));
  outlets_->EnsureSingularStarted("TrackEvent(Dictionary)");
  std::string line = "[Singular Event] Trying to check EventName " + eventName;
  if (!data.empty()) line += " with custom data" + DataAsJson(data);
  engine::Log::Info(line);
  outlets_->SendSingularEvent(eventName, data);
}

void AnalyticsManager::TrackEvent(const std::string& eventName, bool sendToFacebook,
                                  const std::vector<std::string>& args) {
  // Even positions are keys; a key left without a value is dropped.
  TextPairs data;
  // The bound i + 1 keeps the value's index inside the list: {"a", "1", "b"} gives the pair a=1
  // and stops before "b". An empty list gives no pairs.
  for (size_t i = 0; i + 1 < args.size(); i += 2) data.emplace_back(args[i], args[i + 1]);
  if (sendToFacebook) SendFacebookEvents(eventName, data);
  if (!outlets_) return;
  data = WithoutHeldIds(std::move(data));
  outlets_->EnsureSingularStarted("TrackEvent(Args)");
  std::string line = "[Singular Event] Trying to check EventName " + eventName;
  if (!data.empty()) line += " with argument" + DataAsJson(data);
  engine::Log::Info(line);
  outlets_->SendSingularEvent(eventName, data);
}

void AnalyticsManager::TrackIAP(const contracts::StoreProduct& product, const CustomData& attributes, bool isRestored) {
  ReportPurchase(std::nullopt, product, attributes, isRestored);
}

void AnalyticsManager::TrackIAP(const std::string& eventName, const contracts::StoreProduct& product,
                                const CustomData& attributes, bool isRestored) {
  ReportPurchase(eventName, product, attributes, isRestored);
}

// Shared by both TrackIAP forms, where a missing event name marks the form without one. The two
// reports have separate try blocks, so a failure in the first does not cost the second.
void AnalyticsManager::ReportPurchase(const std::optional<std::string>& eventName,
                                      const contracts::StoreProduct& product, const CustomData& attributes,
                                      bool isRestored) {
  if (!outlets_) return;
  const TextPairs data = WithoutHeldIds(TextPairs(attributes.begin(), attributes.end()));
  outlets_->EnsureSingularStarted(eventName ? "TrackIAP(EventName,Product)" : "TrackIAP(Product)");
  try {
    outlets_->SendSingularPurchase(eventName, product, data, isRestored);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[Singular] purchase report failed: ") + e.what());
  }
  try {
    outlets_->TrackInHousePurchase(eventName.value_or(""), product, data, isRestored);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[Analytics] purchase report failed: ") + e.what());
  }
}

void AnalyticsManager::TrackRevenue(const std::string& adSdkName, const std::string& currencyCode, double value,
                                    const std::string& placementName, const std::string& networkName,
                                    const std::string& adUnitName) {
  if (!outlets_) return;
  outlets_->EnsureSingularStarted("TrackRevenue");
  // The last three fields start unset and are filled only from non-empty text, so an unknown
  // network, ad unit or placement is reported as missing, not as an empty name.
  AdRevenueReport report{adSdkName, currencyCode, value, std::nullopt, std::nullopt, std::nullopt};
  if (!networkName.empty()) report.networkName = networkName;
  if (!adUnitName.empty()) report.adUnitName = adUnitName;
  if (!placementName.empty()) report.placementName = placementName;
  try {
    outlets_->SendSingularAdRevenue(report);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[Singular] ad revenue report failed: ") + e.what());
  }
}

void AnalyticsManager::LogFacebookAdEvent(const std::string& eventName, const std::string& adType) {
  const bool initialised = outlets_ && outlets_->FacebookInitialized();
  engine::Log::Info("FB Analytics Enabled?: " + Flag(enableFacebookAnalytics) +
                    ", FB IsInitialized: " + Flag(initialised) + ", EventName: " + eventName);
  if (!enableFacebookAnalytics || !initialised) return;
  // Replaces the whole member, which the segment event also uses, so no parameters from an earlier
  // event are carried over.
  paramForFB_ = {{"ad_type", adType}};
  SendFacebookEvents(eventName, paramForFB_);
}

// The one place in this class that calls LogFacebookEvent, so the enable switch, the SDK's
// readiness, the ignore list and the consent filter hold for all its Facebook events.
void AnalyticsManager::SendFacebookEvents(const std::string& eventName, const FacebookParameters& parameters,
                                          std::optional<float> valueToSum) {
  if (!enableFacebookAnalytics || !outlets_ || !outlets_->FacebookInitialized()) return;
  if (facebooksEventsToIgnore.count(eventName)) return;
  outlets_->LogFacebookEvent(eventName, valueToSum, WithoutHeldIds(parameters));
  engine::Log::Info("Facebook event name : " + eventName);
}

void AnalyticsManager::SendFirebaseEvent(AnalyticsEventName eventName, int cityIdForAnalytics, int levelNo) {
  SendFirebaseEvent(eventName, cityIdForAnalytics, levelNo, {}, {});
}

// The city and level arguments are not read. The values come from the two lists, from the pop-up
// texts or, through Build, from ReadSource.
void AnalyticsManager::SendFirebaseEvent(AnalyticsEventName eventName, int /*cityIdForAnalytics*/, int /*levelNo*/,
                                         const std::vector<double>& metricValues,
                                         const std::vector<std::string>& attribValues, const std::string& popUpId,
                                         const std::string& popUpName) {
  // Without outlets both flags are false and the method returns below, which is why later lines
  // use outlets_ without testing it.
  const bool core = outlets_ && outlets_->FirebaseCoreInitialized();
  const bool ready = outlets_ && outlets_->FirebaseAnalyticsReady();
  engine::Log::Info("EnableFirebaseAnalytics: " + Flag(enableFirebaseAnalytics) + ", IsFirebaseReady: " + Flag(core) +
                    ", isFirebaseAnalyticReady: " + Flag(ready));
  if (!enableFirebaseAnalytics || !core || !ready) return;
  // Without a readable routing table no catalogue event leaves the game.
  if (!routing_.fromData) return;
  try {
    const EventRoute& route = routing_.RouteOf(eventName);
    // The caller's values, by the names the routing rows read them under.
    AnalyticsProperties given;
    // Names follow positions: metricValues {0.5, 2} become metric0 = 0.5 and metric1 = 2, and the
    // attributes are numbered the same way. Changing the order in a caller changes what the
    // routing rows send.
    for (size_t i = 0; i < metricValues.size(); ++i)
      given.emplace_back("metric" + std::to_string(i), AnalyticsValue(metricValues[i]));
    for (size_t i = 0; i < attribValues.size(); ++i)
      given.emplace_back("attribute" + std::to_string(i), AnalyticsValue(attribValues[i]));

    AnalyticsProperties parameters;
    if (route.handler == "ad_impression") {
      // The impression names its ad SDK, network, ad unit, format and
      // currency, and its revenue; without them it is not reported at all.
      if (attribValues.size() < 5 || metricValues.empty()) {
        engine::Log::Warning(
            "SendFirebaseEvent(custom_ad_impression) skipped: missing attribs or metrics (need 5 attribs, 1 "
            "metric).");
        return;
      }
      // The sixth attribute is optional; with only five, or with an empty sixth, the text "false"
      // is sent.
      const bool fallbackGiven = attribValues.size() > 5 && !attribValues[5].empty();
      given.emplace_back("currencyFallback", AnalyticsValue(fallbackGiven ? attribValues[5] : std::string("false")));
      // An empty placement counts as none given.
      if (Global::ad_placement_type.value_or("").empty()) given.emplace_back("ad_placement_type", Absent{});
      // Absent in the context stops Build from asking ReadSource, so the key takes its missing
      // form instead of an empty text.
      if (Global::placementName.value_or("").empty()) given.emplace_back("placementName", Absent{});
      parameters = Build(route.firebase, given);
      // An inner try, because the Firebase event has not been sent yet: a failure here is logged
      // and the impression still goes on to Firebase.
      try {
        SendToGameStateLabs(route.gameStateLabs, Build(route.properties, given));
      } catch (const std::exception& e) {
        engine::Log::Warning(std::string("VIZ custom_ad_impression track failed: ") + e.what());
      }
    } else if (route.handler == "attribute_pair") {
      // One pair the caller chooses: the first attribute names the key.
      if (attribValues.size() >= 2 && !attribValues[0].empty())
        parameters.emplace_back(attribValues[0], AnalyticsValue(attribValues[1]));
    } else if (route.handler == "button_click") {
      parameters = Build(route.firebase, given);
      // Firebase gets the pop-up keys only as a pair, while the GameStateLabs row below adds each
      // one by itself. With an id but no name, Firebase gets neither and GameStateLabs gets
      // pop_up_id.
      if (!popUpId.empty() && !popUpName.empty()) {
        parameters.emplace_back("pop_up_id", AnalyticsValue(popUpId));
        parameters.emplace_back("pop_up_name", AnalyticsValue(popUpName));
      }
      const std::string click = Global::ui_button_click.value_or("");
      const std::string rest = (click.empty() ? std::string("null") : click) +
                               ", pop_up_id=" + (popUpId.empty() ? "(not set)" : popUpId) +
                               ", pop_up_name=" + (popUpName.empty() ? "(not set)" : popUpName);
      engine::Log::Info("[Analytics][n_ui_button_click][Firebase] Button_click=" + rest);
      AnalyticsProperties properties = Build(route.properties, given);
      if (!popUpId.empty()) properties.emplace_back("pop_up_id", AnalyticsValue(popUpId));
      if (!popUpName.empty()) properties.emplace_back("pop_up_name", AnalyticsValue(popUpName));
      SendToGameStateLabs(route.gameStateLabs, properties);
      engine::Log::Info("[Analytics][n_ui_button_click][VIZ] Button_click=" + rest);
    } else {
      parameters = Build(route.firebase, given);
    }
    // The common parameters are appended without looking for duplicates, so a key the route
    // already gave would be in the list twice.
    for (auto& common : Build(routing_.firebaseCommonParameters)) parameters.push_back(std::move(common));
    // Comes after the common parameters are added so that ids among them are held back too, and
    // before the log line below, which prints the filtered list.
    parameters = WithoutHeldIds(std::move(parameters));
    outlets_->LogFirebaseEvent(std::string(EventNameText(eventName)), parameters);
    std::string line = "Parameters Dictionary: ";
    for (size_t i = 0; i < parameters.size(); ++i)
      line += (i ? ", " : "") + parameters[i].first + ": " + ValueText(parameters[i].second);
    engine::Log::Info(line);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Exception FireBase Analytics:  ") + e.what());
  }
}

// ----- Helpers -----

std::string AnalyticsManager::GetCityNameBasedOnID(int cityID) {
  // Valid ids are 0 to 18: 18 gives "City 19", while -1 and 19 give empty text.
  if (cityID < 0 || cityID >= static_cast<int>(kAnalyticsStreetNames.size())) return {};
  return std::string(kAnalyticsStreetNames[static_cast<size_t>(cityID)]);
}

void AnalyticsManager::CheckSunktypeforItemPurchase() {
  // A coin cost of 0 gives "Gems" whatever the gem cost is, so two zero costs also end there. A
  // coin cost of 5 with no gem cost gives "Coins".
  if (Global::item_cost_coin != 0 && Global::item_cost_gem != 0)
    Global::Sunktype = "Coins & Gems";
  else if (Global::item_cost_coin == 0)
    Global::Sunktype = "Gems";
  else
    Global::Sunktype = "Coins";
}

void AnalyticsManager::SendRestaurantUnlock(const EventRoute& route) {
  // The row is filled before the street event goes out but is sent after it, so street_unlock is
  // the first of the two to leave.
  AnalyticsProperties properties = Build(route.properties);
  Track_Street_Unlock_VIZ_Event();
  SendToGameStateLabs(route.gameStateLabs, properties);
}

void AnalyticsManager::Track_Street_Unlock_VIZ_Event() {
  static const std::vector<ParameterSpec> kStreetUnlock = {{"street_id", "streetId", ValueKind::Text},
                                                           {"street_no", "streetId", ValueKind::Int},
                                                           {"street_name", "streetMapName", ValueKind::Text}};
  if (!routing_.fromData) return;  // without a readable routing table nothing leaves
  SendToGameStateLabs("street_unlock", Build(kStreetUnlock));
}

void AnalyticsManager::SetAttemptNumberforEachlevel() {
  constexpr int kLevelResultState = static_cast<int>(StateID::LevelResultState);
  // The level number indexes three separate lists, so it must fit all of them. The negative test
  // comes first because the value is later converted to an unsigned index, where -1 would become a
  // huge number.
  const int slot = GameManager::levelNumber;
  if (slot < 0 || slot >= static_cast<int>(Global::starsAchievedPerLevel.size()) ||
      slot >= static_cast<int>(Global::attempts_after_level_win.size()) ||
      slot >= static_cast<int>(Global::attempts_before_level_win.size()))
    return;
  const size_t at = static_cast<size_t>(slot);
  if (Global::starsAchievedPerLevel[at] != 0) {
    // A level that already has stars counts another attempt only in the result state; in other
    // states its stars are saved and the counters stay as they are. A level without stars is
    // counted in any state.
    if (contracts::Get<contracts::ScreenHost>().currentStateID() != kLevelResultState) {
      Global::SaveStarsAchievedForLevel(slot);
      return;
    }
    ++Global::attempts_after_level_win[at];
  } else {
    ++Global::attempts_before_level_win[at];
  }
  Global::SaveStarsAchievedForLevel(slot);
}

void AnalyticsManager::CalculateTrackerID() {
  // A non-zero first part means the id was already worked out. If the device id has no digits the
  // parts stay unchanged, and the next app_launch tries again.
  if (Global::udidForAmazonaPart1 != 0) return;
  const std::string saved = Global::udidForIOSAmazon().value_or("");
  engine::Log::Info("U ID:\t" + saved);
  engine::Log::Info("U ID Length:\t" + std::to_string(saved.size()));
  std::string digits;
  for (char c : engine::SystemInfo::deviceUniqueIdentifier())
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  if (digits.size() >= 9) {
    // Puts a bar after every nine digits, stepping by ten because each inserted bar shifts the
    // rest by one. Twenty digits give marks at 9 and 19, so pieces of 9, 9 and 2. For exactly nine
    // digits the position 9 is not below the size, so no bar is left at the end.
    const size_t marks = digits.size() / 9;
    size_t at = 9;
    for (size_t i = 0; i < marks; ++i, at += 10)
      if (at < digits.size()) digits.insert(at, "|");
  }
  double* parts[] = {&Global::udidForAmazonaPart1, &Global::udidForAmazonaPart2, &Global::udidForAmazonaPart3,
                     &Global::udidForAmazonaPart4};
  size_t piece = 0;
  size_t start = 0;
  // Reads at most four pieces, so digits after the 36th are ignored. The last piece sets start to
  // one past the size, which ends the loop.
  while (piece < 4 && start <= digits.size()) {
    size_t end = digits.find('|', start);
    if (end == std::string::npos) end = digits.size();
    const std::string text = digits.substr(start, end - start);
    // stod throws on empty text, hence the test; a part with no piece keeps its earlier value.
    // Nine digits fit a double exactly, but leading zeros are lost, so "000000042" is stored as
    // 42.
    if (!text.empty()) *parts[piece] = std::stod(text);
    ++piece;
    start = end + 1;
  }
}

}  // namespace analytics
