/*
 * Passes analytics events, purchases and ad revenue on to the outside services or to the in-house
 * module. The target is looked up again on each call and not kept, so a missing one drops that
 * call without queueing it for later. Typed properties are unpacked by the alternative they hold,
 * while text pairs become a JSON object or a DataMap. A hook set for GameStateLabs replaces the
 * send altogether; the Singular hook covers only the start, and the Singular sends do not check
 * whether it has run.
 */
#include "services/analytics/PlatformOutlets.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/inhouse/InHouseModule.h"

namespace analytics {

namespace pa = platform::analytics;
namespace inhouse = Corvane::Engine::Modules::Analytics;

namespace {

// Every value goes in as text, so the pair ("level", "12") gives the string "12" and not a number.
// No pairs give an empty object.
engine::JsonNode TextObject(const TextPairs& pairs) {
  engine::JsonNode object = engine::JsonNode::Object();
  for (const auto& [key, value] : pairs) object[std::string_view(key)] = engine::JsonNode(value);
  return object;
}

pa::OutsideServices* Services() { return pa::OutsideServices::Current(); }

// Firebase and Facebook are reached through the run's in-house module, whose
// trackers hold the one call to each SDK.
inhouse::InHouseModule* Module() {
  engine::Engine* e = engine::Engine::TryCurrent();
  return e ? e->FindService<inhouse::InHouseModule>() : nullptr;
}

}  // namespace

// The hook, when set, takes the event whole, and it runs outside the try below, so what it throws
// reaches the caller.
void PlatformOutlets::TrackGameStateLabsEvent(const std::string& eventName, const AnalyticsProperties& properties) {
  if (gameStateLabsTrack_) {
    gameStateLabsTrack_(eventName, properties);
    return;
  }
  pa::OutsideServices* services = Services();
  if (!services) return;
  // A property the SDK refuses, or the SDK failing, loses this event only.
  try {
    // The event is filled completely before Track is called, so an exception from any property
    // means nothing is sent, not an event with some properties missing.
    pa::GslEvent event = services->gameStateLabs().CreateEvent(eventName);
    for (const auto& [key, value] : properties) {
      if (const int* i = std::get_if<int>(&value)) {
        event.AddProperty(key, static_cast<std::int32_t>(*i));
      } else if (const double* d = std::get_if<double>(&value)) {
        // Narrowing to float keeps about seven significant digits: 16777217.0 goes out as
        // 16777216. Integers take the branch above and stay exact.
        event.AddProperty(key, static_cast<float>(*d));
      } else if (const std::string* text = std::get_if<std::string>(&value)) {
        event.AddProperty(key, *text);
      }  // an absent value is passed on as absent: the key is not set
    }
    services->gameStateLabs().Track(event);
  } catch (const std::exception& e) {
    engine::Log::Warning("VIZ " + eventName + " track failed: " + e.what());
  }
}

// The readiness hooks are not consulted here; asking them first is left to the caller.
void PlatformOutlets::LogFirebaseEvent(const std::string& eventName, const AnalyticsProperties& parameters) {
  inhouse::InHouseModule* module = Module();
  // The module can exist without a Firebase tracker, so both pointers are tested, the module
  // first.
  if (!module || !module->firebase) return;
  inhouse::DataMap map;
  for (const auto& [key, value] : parameters) {
    // Integers are widened to 64 bits and doubles keep their full precision, unlike the floats
    // given to GameStateLabs.
    if (const int* i = std::get_if<int>(&value))
      map.Set(key, static_cast<std::int64_t>(*i));
    else if (const double* d = std::get_if<double>(&value))
      map.Set(key, *d);
    else if (const std::string* text = std::get_if<std::string>(&value))
      map.Set(key, *text);
  }  // an absent value is left out
  module->firebase->LogEvent(eventName, map);
}

bool PlatformOutlets::FacebookInitialized() {
  inhouse::InHouseModule* module = Module();
  return module && module->facebook && module->facebook->SdkInitialized();
}

void PlatformOutlets::LogFacebookEvent(const std::string& eventName, std::optional<float> valueToSum,
                                       const TextPairs& parameters) {
  inhouse::InHouseModule* module = Module();
  if (!module || !module->facebook) return;
  inhouse::DataMap map;
  for (const auto& [key, value] : parameters) map.Set(key, value);
  module->facebook->LogAppEvent(eventName, valueToSum, map);
}

// The hook is tested before the warning flag, so a hook set after the message was logged still
// gets the later calls.
void PlatformOutlets::EnsureSingularStarted(const std::string& reason) {
  if (ensureSingular_) {
    ensureSingular_(reason);
    return;
  }
  // The flag is not reset, so the message appears once per object, with the reason of the first
  // call only.
  if (warnedNoWrapper_) return;
  warnedNoWrapper_ = true;
  engine::Log::Info("[Singular] no Singular wrapper to start the SDK (" + reason + "); the calls go on to the SDK");
}

void PlatformOutlets::SendSingularEvent(const std::string& eventName, const TextPairs& data) {
  pa::OutsideServices* services = Services();
  if (!services) return;
  // Without data the overload that takes only a name is used, so no empty object is attached.
  if (data.empty())
    services->singular().Event(eventName);
  else
    services->singular().Event(eventName, TextObject(data));
}

void PlatformOutlets::SendSingularPurchase(const std::optional<std::string>& eventName,
                                           const contracts::StoreProduct& product, const TextPairs& attributes,
                                           bool isRestored) {
  pa::OutsideServices* services = Services();
  if (!services) return;
  // Only nullopt selects the unnamed purchase; an empty string still counts as a name here.
  // Attributes are passed in both cases, as an empty object if there are none.
  if (eventName)
    services->singular().InAppPurchase(*eventName, product, TextObject(attributes), isRestored);
  else
    services->singular().InAppPurchase(product, TextObject(attributes), isRestored);
}

void PlatformOutlets::SendSingularAdRevenue(const AdRevenueReport& report) {
  pa::OutsideServices* services = Services();
  if (!services) return;
  pa::SingularAdData data(report.adPlatform, report.currency, report.revenue);
  // Each optional name is set only when the report has it, so a missing one is not turned into an
  // empty text.
  if (report.networkName) data.WithNetworkName(*report.networkName);
  if (report.adUnitName) data.WithAdUnitName(*report.adUnitName);
  if (report.placementName) data.WithAdPlacementName(*report.placementName);
  services->singular().AdRevenue(data);
}

void PlatformOutlets::TrackInHousePurchase(const std::string& eventName, const contracts::StoreProduct& product,
                                           const TextPairs& attributes, bool isRestored) {
  inhouse::InHouseModule* module = Module();
  if (!module) return;
  // The store's record as the module reads it: the game's callers name no
  // title or transaction, so those go out empty.
  inhouse::Product bought;
  bought.storeSpecificId = product.id;
  bought.localizedPrice = product.price;
  bought.isoCurrencyCode = product.currencyCode;
  inhouse::DataMap data;
  for (const auto& [key, value] : attributes) data.Set(key, value);
  // Here an empty string is what marks a purchase without an event name, unlike the optional in
  // SendSingularPurchase.
  if (eventName.empty())
    module->manager.TrackIAP(bought, data, isRestored);
  else
    module->manager.TrackIAP(eventName, bought, data, isRestored);
}

}  // namespace analytics
