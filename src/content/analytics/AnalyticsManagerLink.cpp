/*
 * Turns an event name into a stored record; for asset_bundle the values come from the shared
 * handler's slots, which must be filled before the call.
 */
#include "content/analytics/AnalyticsManagerLink.h"

#include <exception>

#include "content/analytics/AssetBundleAnalyticsHandler.h"
#include "engine/core/Log.h"

using Corvane::Tarvello::AssetBundleAnalytics::AssetBundleAnalyticsDependency;

void AnalyticsEventRecorder::SendAnalyticsEventForAmazon(contracts::AnalyticsEventName eventName) {
  try {
    RecordedEvent event;
    event.eventName = eventName;
    if (eventName == contracts::AnalyticsEventName::asset_bundle) {
      auto handler = AssetBundleAnalyticsDependency::AssetBundleAnalyticsHandler();
      if (handler) {
        // All four metrics are kept, zeros included, so an index here matches its slot.
        event.metrics = {handler->CustomMetric1(), handler->CustomMetric2(), handler->CustomMetric3(),
                         handler->CustomMetric4()};
        for (const std::string* attrib : {&handler->CustomAttrib1(), &handler->CustomAttrib2(),
                                          &handler->CustomAttrib3(), &handler->CustomAttrib4()}) {
          // Skipping empty texts shifts later ones: "success", "City_3", "", "" is stored as two
          // attributes, so an index does not identify a slot.
          if (!attrib->empty()) event.attributes.push_back(*attrib);
        }
      }
    }
    // Also reached with empty lists, for other event names or a null handler; an exception above
    // records nothing.
    events_.push_back(std::move(event));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Analytics Call Exception:") + e.what());
  }
}

std::vector<AnalyticsEventRecorder::RecordedEvent> AnalyticsEventRecorder::EventsNamed(
    contracts::AnalyticsEventName eventName) const {
  std::vector<RecordedEvent> out;
  for (const RecordedEvent& e : events_) {
    if (e.eventName == eventName) out.push_back(e);
  }
  return out;
}
