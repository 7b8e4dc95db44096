#pragma once
// What content delivery asks of the analytics manager (AnalyticsManager.instance):
// one call that sends an event whose values the manager reads from the
// asset-bundle analytics handler's slots. The analytics feature installs its
// manager as this engine service; until it exists AnalyticsEventRecorder
// stands in and keeps each event in memory.

#include <map>
#include <string>
#include <vector>

// The numbers of AnalyticsManager.AnalyticsEventName used by content delivery.
struct AnalyticsEventName {
  static constexpr int asset_bundle = 286;
};

class AnalyticsManagerAmazonLink {
 public:
  virtual ~AnalyticsManagerAmazonLink() = default;
  // AnalyticsManager.SendAnalyticsEventForAmazon(eventName).
  virtual void SendAnalyticsEventForAmazon(int eventName) = 0;
};

// The analytics manager's path for "asset_bundle": the four metrics (as
// numbers) and the attributes that are not empty are copied into the event's
// lists, and nothing is sent further. Exceptions inside are logged with
// "Analytics Call Exception:".
class AnalyticsEventRecorder : public AnalyticsManagerAmazonLink {
 public:
  struct RecordedEvent {
    int eventName = 0;
    std::vector<int> metrics;
    std::vector<std::string> attributes;
  };

  void SendAnalyticsEventForAmazon(int eventName) override;

  // Every event recorded, in order.
  const std::vector<RecordedEvent>& events() const { return events_; }
  // The events of one name, in order.
  std::vector<RecordedEvent> EventsNamed(int eventName) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<RecordedEvent> events_;
};
