#include "services/analytics/PlatformOutlets.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "platform/analytics/OutsideServices.h"

namespace analytics {

namespace pa = platform::analytics;

namespace {

engine::JsonNode TextObject(const TextPairs& pairs) {
  engine::JsonNode object = engine::JsonNode::Object();
  for (const auto& [key, value] : pairs) object[std::string_view(key)] = engine::JsonNode(value);
  return object;
}

pa::OutsideServices* Services() { return pa::OutsideServices::Current(); }

}  // namespace

void PlatformOutlets::TrackGameStateLabsEvent(const std::string& eventName, const AnalyticsProperties& properties) {
  if (gameStateLabsTrack_) {
    gameStateLabsTrack_(eventName, properties);
    return;
  }
  pa::OutsideServices* services = Services();
  if (!services) return;
  // A property the SDK refuses, or the SDK failing, loses this event only.
  try {
    pa::GslEvent event = services->gameStateLabs().CreateEvent(eventName);
    for (const auto& [key, value] : properties) {
      if (const int* i = std::get_if<int>(&value)) {
        event.AddProperty(key, static_cast<std::int32_t>(*i));
      } else if (const double* d = std::get_if<double>(&value)) {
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

void PlatformOutlets::LogFirebaseEvent(const std::string& eventName, const AnalyticsProperties& parameters) {
  std::vector<pa::FirebaseParameter> out;
  for (const auto& [key, value] : parameters) {
    if (const int* i = std::get_if<int>(&value))
      out.push_back(pa::FirebaseParameter::Long(key, *i));
    else if (const double* d = std::get_if<double>(&value))
      out.push_back(pa::FirebaseParameter::Double(key, *d));
    else if (const std::string* text = std::get_if<std::string>(&value))
      out.push_back(pa::FirebaseParameter::String(key, *text));
  }
  if (pa::OutsideServices* services = Services()) services->firebaseAnalytics().LogEvent(eventName, out);
}

bool PlatformOutlets::FacebookInitialized() {
  pa::OutsideServices* services = Services();
  return services && services->facebook().IsInitialized();
}

void PlatformOutlets::LogFacebookEvent(const std::string& eventName, std::optional<float> valueToSum,
                                       const TextPairs& parameters) {
  if (pa::OutsideServices* services = Services())
    services->facebook().LogAppEvent(eventName, valueToSum, TextObject(parameters));
}

void PlatformOutlets::EnsureSingularStarted(const std::string& reason) {
  if (ensureSingular_) {
    ensureSingular_(reason);
    return;
  }
  if (warnedNoWrapper_) return;
  warnedNoWrapper_ = true;
  engine::Log::Info("[Singular] no Singular wrapper to start the SDK (" + reason + "); the calls go on to the SDK");
}

void PlatformOutlets::SendSingularEvent(const std::string& eventName, const TextPairs& data) {
  pa::OutsideServices* services = Services();
  if (!services) return;
  if (data.empty())
    services->singular().Event(eventName);
  else
    services->singular().Event(eventName, TextObject(data));
}

}  // namespace analytics
