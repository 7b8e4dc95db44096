#pragma once
// The analytics manager's path for content reports
// (AnalyticsManager.SendAnalyticsEventForAmazon) kept in memory: the analytics
// feature's manager (services/analytics/AnalyticsManager.h) keeps its content
// reports in one, and tests that need no more of the contract install one on
// its own. Everything else the contract offers answers with its defaults.

#include <string>
#include <vector>

#include "contracts/Analytics.h"

// The manager's path for "asset_bundle": the four metrics (as numbers) and
// the attributes that are not empty are copied into the event's lists, and
// nothing is sent further. Exceptions inside are logged with
// "Analytics Call Exception:".
class AnalyticsEventRecorder : public contracts::Analytics {
 public:
  struct RecordedEvent {
    contracts::AnalyticsEventName eventName = contracts::AnalyticsEventName::currency_sunk;
    std::vector<int> metrics;
    std::vector<std::string> attributes;
  };

  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName eventName) override;

  // Every event recorded, in order.
  const std::vector<RecordedEvent>& events() const { return events_; }
  // The events of one name, in order.
  std::vector<RecordedEvent> EventsNamed(contracts::AnalyticsEventName eventName) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<RecordedEvent> events_;
};
