/*
 * Hands events to Firebase Analytics with their map turned into typed parameters, after setting
 * the custom-data callback's values as user properties. The TrackEvent forms end in the one taking
 * a single DataMap, which filters, runs the callback, sets the properties and calls LogEvent.
 * Initialize only sets the flag that the filter tests, yet until it has run no TrackEvent form
 * sends anything. User ids take a separate way that depends on the consent callback, asked anew on
 * each call, and not on that flag.
 */
#include "services/analytics/inhouse/FirebaseAnalyticsTracker.h"

#include <exception>
#include <vector>

#include "platform/analytics/OutsideServices.h"

namespace Corvane::Engine::Modules::Analytics::Firebase {

namespace {

platform::analytics::FirebaseParameter ParameterOf(const std::string& key, const Value& value) {
  using platform::analytics::FirebaseParameter;
  if (auto* v = std::get_if<std::int64_t>(&value)) return FirebaseParameter::Long(key, *v);
  if (auto* v = std::get_if<std::int32_t>(&value)) return FirebaseParameter::Long(key, *v);
  if (auto* v = std::get_if<std::uint8_t>(&value)) return FirebaseParameter::Long(key, *v);
  if (auto* v = std::get_if<double>(&value)) return FirebaseParameter::Double(key, *v);
  if (auto* v = std::get_if<float>(&value)) return FirebaseParameter::Double(key, *v);
  // The game's callers write the text "null" where they have no value.
  if (std::holds_alternative<std::monostate>(value)) return FirebaseParameter::String(key, "null");
  // Text, booleans and Named objects arrive here. get_if matches the alternative actually held and
  // does not convert, so a bool is not taken for an integer.
  return FirebaseParameter::String(key, TextOf(value));
}

platform::analytics::FirebaseAnalytics* Service() {
  auto* services = platform::analytics::OutsideServices::Current();
  return services ? &services->firebaseAnalytics() : nullptr;
}

}  // namespace

// With the default callback user ids stay on the device until set_idsMayLeave supplies another
// one.
FirebaseAnalyticsTracker::FirebaseAnalyticsTracker(Settings settings, IdsMayLeave idsMayLeave)
    : AnalyticTracker(std::move(settings)), idsMayLeave_(std::move(idsMayLeave)) {}

void FirebaseAnalyticsTracker::Initialize() { set_IsInitialized(true); }

void FirebaseAnalyticsTracker::SetLogDetail(bool, engine::LogType) {
  engine::Log::Warning(LOG_TAG() + " - SetLogDetail is not implemented");
}

void FirebaseAnalyticsTracker::SetPreInitData(const DataMap&) {
  engine::Log::Warning(LOG_TAG() + " - SetPreInitData is not implemented");
}

void FirebaseAnalyticsTracker::SetUserId(const std::string& userId) {
  // An empty std::function would throw when called, so it is tested first and counts as no
  // consent. A refused id is not stored, so the caller has to pass it again once consent is given.
  if (!idsMayLeave_ || !idsMayLeave_()) {
    engine::Log::Info(LOG_TAG() + " - no consent yet, the user id stays on the device");
    return;
  }
  auto* service = Service();
  if (!service) return;
  try {
    service->SetUserId(userId);
  } catch (const std::exception& e) {
    engine::Log::Warning(LOG_TAG() + " - SetUserId failed: " + e.what());
  }
}

bool FirebaseAnalyticsTracker::TrackEvent(const std::string& eventName) { return TrackEvent(eventName, DataMap()); }

bool FirebaseAnalyticsTracker::TrackEvent(const std::string& eventName, const std::vector<std::string>& args) {
  // Checked ahead of the pairing, so a refused event returns false before an odd argument count
  // can throw.
  if (!CheckEventWhiteListed(eventName)) return false;
  DataMap map;
  for (auto& [key, value] : ConvertParamsToDictionary(args)) map.Set(key, value);
  return TrackEvent(eventName, map);
}

bool FirebaseAnalyticsTracker::TrackEvent(const std::string& eventName, const DataMap& dataOrMatic,
                                          const DataMap& dataOrAttribute) {
  if (!CheckEventWhiteListed(eventName)) return false;
  // Both maps given here become event parameters, unlike the callback's metrics and attributes,
  // which become user properties. On a shared key the second map wins.
  return TrackEvent(eventName, MergeDictionary(dataOrMatic, dataOrAttribute));
}

bool FirebaseAnalyticsTracker::TrackEvent(const std::string& eventName, const DataMap& parameters) {
  if (!CheckEventWhiteListed(eventName)) return false;
  engine::Log::Info(LOG_TAG() + " - Setting user properties for event: " + eventName);
  DataMap metrics;
  DataMap attributes;
  // The callback runs before the service is looked up, so it is called even for an event that is
  // then dropped.
  CustomData(eventName, metrics, attributes);
  auto* service = Service();
  if (!service) {
    engine::Log::Warning(LOG_TAG() + " - no Firebase Analytics service, dropping: " + eventName);
    return false;
  }
  try {
    // Metrics go first so that an attribute of the same key is set last. If a call throws
    // part-way, the properties already set stay set and the event is not sent.
    for (const auto& [key, value] : metrics) service->SetUserProperty(key, TextOf(value));
    for (const auto& [key, value] : attributes) service->SetUserProperty(key, TextOf(value));
    engine::Log::Info(LOG_TAG() + " - Trying Tracking event : " + eventName);
    return LogEvent(eventName, parameters);
  } catch (const std::exception& e) {
    engine::Log::Warning(LOG_TAG() + " - tracking " + eventName + " failed: " + e.what());
    return false;
  }
}

bool FirebaseAnalyticsTracker::LogEvent(const std::string& eventName, const DataMap& parameters) {
  // Looked up and tested again because LogEvent is public and can be called without TrackEvent.
  auto* service = Service();
  if (!service) {
    engine::Log::Warning(LOG_TAG() + " - no Firebase Analytics service, dropping: " + eventName);
    return false;
  }
  std::vector<platform::analytics::FirebaseParameter> list;
  list.reserve(parameters.size());
  // Parameters keep the map's order, and as its keys are unique, each name occurs once in the
  // list.
  for (const auto& [key, value] : parameters) list.push_back(ParameterOf(key, value));
  if (list.empty()) {
    service->LogEvent(eventName);
  } else {
    service->LogEvent(eventName, list);
  }
  return true;
}

bool FirebaseAnalyticsTracker::TrackIAP(const Product& product, const DataMap& data, bool restoreFlag) {
  return TrackIAP(std::string(), product, data, restoreFlag);
}

bool FirebaseAnalyticsTracker::TrackIAP(const std::string&, const Product&, const DataMap&, bool) {
  if (!IsInitialized()) {
    engine::Log::Info(LOG_TAG() + " - SDK is not initialized");
  } else if (!ShouldTrackIAP()) {
    engine::Log::Info(LOG_TAG() + " - IAP Tracking Disabled");
  } else {
    engine::Log::Warning(LOG_TAG() + " - TrackIAP is not implemented");
  }
  // The branches above differ only in the reason they log, a missing initialisation being reported
  // ahead of switched-off purchase tracking.
  return false;
}

}  // namespace Corvane::Engine::Modules::Analytics::Firebase
