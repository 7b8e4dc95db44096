#pragma once
// The delivery event's analytics reporter: it fills its metrics and texts
// and then names "vored_order"; the dispatcher reads the slots back (through
// the contract's AnalyticsReporter). The slots keep the last order event's
// values until the next one. The tap on the event's HUD icon goes out as
// "ui_btn_click" with the game's shared analytics values.

#include <string>

#include "contracts/events/EventAnalytics.h"

namespace events::vored {

inline constexpr const char* kOrderReceived = "order_received";
inline constexpr const char* kOrderPreparing = "order_preparing";
inline constexpr const char* kOrderDelivered = "order_delivered";
inline constexpr const char* kOrderFailed = "order_failed";

class VoredAnalytics {
 public:
  // One step of an order: metric 1 the time taken in seconds, metric 2 the
  // smileys, text 1 "ord_<n>", text 3 the order's status.
  void TrackVoredOrder(int timeTaken, int smily, int orderId, const std::string& orderStatus);
  // The game's own "vored_order" event of a finished order ("success" or
  // "failure").
  static void TrackFinishedOrder(const std::string& outcome, int orderId, int smileys);
  // The HUD icon's tap: the shared values cleared, text 1 "vored", text 2
  // where the player tapped it.
  void TrackVoredBtnClick();
  void ResetAttributeAndMetrics() { slots_ = {}; }
  // "home screen" on the city map's scene (its name holds "MainMenu"),
  // "level screen" in any other.
  static std::string GetScreenLocation();

  const contracts::EventAnalyticsSlots& slots() const { return slots_; }

 private:
  contracts::EventAnalyticsSlots slots_;
};

}  // namespace events::vored
