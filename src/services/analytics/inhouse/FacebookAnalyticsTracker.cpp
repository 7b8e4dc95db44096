/*
 * Sends events and purchases to the Facebook SDK as JSON built from the analytics maps. The
 * TrackEvent forms reduce their arguments to one map and meet in the form taking a single DataMap,
 * which filters the event, adds the callback's data and calls LogAppEvent. Purchases take their
 * own path: the event list is not consulted, only the initialised flag and the purchase switch.
 * The service is looked up afresh for each call, and without one the event or purchase is dropped.
 * Initialize or Init has to run first, since both tracking paths refuse until the flag is set.
 */
#include "services/analytics/inhouse/FacebookAnalyticsTracker.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/json/JsonNode.h"
#include "platform/analytics/OutsideServices.h"

namespace Corvane::Engine::Modules::Analytics::Facebook {

namespace {

// Numbers and booleans keep their type in the JSON instead of going through TextOf. An 8-bit value
// is widened to int first, because std::uint8_t is normally a character type.
engine::JsonNode JsonOf(const Value& value) {
  struct Visitor {
    engine::JsonNode operator()(std::monostate) const { return engine::JsonNode(); }
    engine::JsonNode operator()(const std::string& v) const { return engine::JsonNode(v); }
    engine::JsonNode operator()(std::uint8_t v) const { return engine::JsonNode(static_cast<int>(v)); }
    engine::JsonNode operator()(std::int32_t v) const { return engine::JsonNode(static_cast<int>(v)); }
    engine::JsonNode operator()(std::int64_t v) const { return engine::JsonNode(static_cast<long long>(v)); }
    engine::JsonNode operator()(float v) const { return engine::JsonNode(v); }
    engine::JsonNode operator()(double v) const { return engine::JsonNode(v); }
    engine::JsonNode operator()(bool v) const { return engine::JsonNode(v); }
    engine::JsonNode operator()(const Named& v) const { return engine::JsonNode(v.text); }
  };
  return std::visit(Visitor{}, value);
}

engine::JsonNode JsonOf(const DataMap& map) {
  engine::JsonNode object = engine::JsonNode::Object();
  for (const auto& [key, value] : map) object.Set(key, JsonOf(value));
  return object;
}

// Null when no set of outside services is current, so each caller has to test the result before
// using it.
platform::analytics::FacebookSdk* Service() {
  auto* services = platform::analytics::OutsideServices::Current();
  return services ? &services->facebook() : nullptr;
}

// True once a single non-space character is found, so a name of blanks counts as no name. The
// unsigned char parameter matters: std::isspace is undefined for the negative values that plain
// char can give for non-ASCII bytes.
bool HasValue(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

}  // namespace

void FacebookAnalyticsTracker::Init() {
  if (auto* service = Service()) {
    try {
      service->Init();
    } catch (const std::exception& e) {
      engine::Log::Warning(LOG_TAG() + " - the Facebook SDK did not start: " + e.what());
    }
  }
  // Reached also when there is no service or its start threw, so the flag says that a start was
  // attempted. SdkInitialized asks the SDK itself.
  set_IsInitialized(true);
}

void FacebookAnalyticsTracker::Initialize() {
  // The guard sits here and not in Init, so calling Init directly asks the SDK to start again.
  if (!IsInitialized()) Init();
  set_IsInitialized(true);
}

void FacebookAnalyticsTracker::SetLogDetail(bool, engine::LogType) {
  engine::Log::Warning(LOG_TAG() + " - SetLogDetail is not implemented");
}

void FacebookAnalyticsTracker::SetPreInitData(const DataMap&) {
  engine::Log::Warning(LOG_TAG() + " - SetPreInitData is not implemented");
}

void FacebookAnalyticsTracker::SetUserId(const std::string&) {
  engine::Log::Warning(LOG_TAG() + " - SetUserId is not available for Facebook Analytic");
}

bool FacebookAnalyticsTracker::TrackEvent(const std::string& eventName) { return TrackEvent(eventName, DataMap()); }

bool FacebookAnalyticsTracker::TrackEvent(const std::string& eventName, const std::vector<std::string>& args) {
  // Filtering before the pairing means a refused event returns false even with an odd argument
  // count; for an accepted event the std::invalid_argument reaches the caller.
  if (!CheckEventWhiteListed(eventName)) return false;
  DataMap map;
  for (auto& [key, value] : ConvertParamsToDictionary(args)) map.Set(key, value);
  return TrackEvent(eventName, map);
}

bool FacebookAnalyticsTracker::TrackEvent(const std::string& eventName, const DataMap& dataOrMatic,
                                          const DataMap& dataOrAttribute) {
  if (!CheckEventWhiteListed(eventName)) return false;
  // On a shared key the value from dataOrAttribute wins, and the callback's data, added in the
  // next call, can still replace it.
  return TrackEvent(eventName, MergeDictionary(dataOrMatic, dataOrAttribute));
}

DataMap FacebookAnalyticsTracker::GetUpdatedDataWithDefaultParameters(const std::string& eventName,
                                                                      const DataMap& data) const {
  DataMap metrics;
  DataMap attributes;
  CustomData(eventName, metrics, attributes);
  // Precedence rises from data to metrics to attributes. With level = 1 in data, 2 in metrics and
  // 3 in attributes, the result holds level = 3, still at the place data gave it.
  return MergeDictionary(MergeDictionary(data, metrics), attributes);
}

bool FacebookAnalyticsTracker::TrackEvent(const std::string& eventName, const DataMap& parameters) {
  if (!CheckEventWhiteListed(eventName)) return false;
  const DataMap completed = GetUpdatedDataWithDefaultParameters(eventName, parameters);
  engine::Log::Info(LOG_TAG() + "::Facebook tracking event : " + eventName);
  try {
    // The 0.0f becomes a filled optional, so the SDK is given a sum of zero and not a missing one.
    // LogAppEvent lets the SDK's exceptions through; the catch below turns them into a logged
    // false.
    return LogAppEvent(eventName, 0.0f, completed);
  } catch (const std::exception& e) {
    engine::Log::Warning(LOG_TAG() + " - tracking " + eventName + " failed: " + e.what());
    return false;
  }
}

bool FacebookAnalyticsTracker::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                           const DataMap& parameters) {
  auto* service = Service();
  if (!service) {
    engine::Log::Warning(LOG_TAG() + " - no Facebook service, dropping: " + eventName);
    return false;
  }
  service->LogAppEvent(eventName, valueToSum, JsonOf(parameters));
  return true;
}

bool FacebookAnalyticsTracker::SdkInitialized() const {
  auto* service = Service();
  return service && service->IsInitialized();
}

bool FacebookAnalyticsTracker::TrackIAP(const Product& product, const DataMap& data, bool restoreFlag) {
  // The empty name is still passed to the custom-data callback, but HasValue keeps it from being
  // written as event_name.
  return TrackIAP(std::string(), product, data, restoreFlag);
}

bool FacebookAnalyticsTracker::TrackIAP(const std::string& eventName, const Product& product, const DataMap& data,
                                        bool restoreFlag) {
  if (!IsInitialized()) {
    engine::Log::Info(LOG_TAG() + " - SDK is not initialized");
    return false;
  }
  if (!ShouldTrackIAP()) {
    engine::Log::Info(LOG_TAG() + " - IAP Tracking Disabled");
    return false;
  }
  DataMap completed = GetUpdatedDataWithDefaultParameters(eventName, data);
  engine::Log::Info(LOG_TAG() + "::Facebook tracking Purchase : " + eventName);
  // These fields are set after the merge so that they replace entries of the same key from the
  // caller or the callback. With a blank name, an event_name from either of those stays in place.
  if (HasValue(eventName)) completed.Set("event_name", eventName);
  completed.Set("product_id", product.storeSpecificId);
  completed.Set("product_title", product.localizedTitle);
  completed.Set("transaction_id", product.transactionID);
  completed.Set("apple_transaction_id", product.appleOriginalTransactionID);
  // This flag comes from the product and restore_flag from the caller, so the two can differ in
  // one purchase.
  completed.Set("apple_restore", product.appleProductIsRestored);
  completed.Set("restore_flag", restoreFlag);
  auto* service = Service();
  if (!service) {
    engine::Log::Warning(LOG_TAG() + " - no Facebook service, dropping the purchase");
    return false;
  }
  try {
    service->LogPurchase(product.localizedPrice, product.isoCurrencyCode, JsonOf(completed));
  } catch (const std::exception& e) {
    engine::Log::Warning(LOG_TAG() + " - tracking the purchase failed: " + e.what());
    return false;
  }
  return true;
}

}  // namespace Corvane::Engine::Modules::Analytics::Facebook
