#pragma once
// EventAlarm: one countdown of a timed event on the server clock. Starting it
// again replaces the running one, so an event never counts down twice; it
// stops with its owner.
//
//   eventAlarm_.Start(start, end, [this] { eventTimer.Invoke(GetRemainingSeconds()); },
//                     [this] { EventTimerEnded(); });

#include <cstdint>
#include <functional>
#include <memory>

#include "core/timing/Scheduler.h"

namespace events::kit {

class EventAlarm {
 public:
  EventAlarm() = default;
  ~EventAlarm();
  EventAlarm(const EventAlarm&) = delete;
  EventAlarm& operator=(const EventAlarm&) = delete;

  // Counts down from `start` to `end` (Unix seconds): `tick` on every report,
  // then `ended` once. The alarm no longer runs when `ended` is called, so it
  // may start the next countdown.
  void Start(int64_t start, int64_t end, std::function<void()> tick, std::function<void()> ended = {});
  void Stop();
  bool running() const { return alarm_ != nullptr; }

 private:
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> alarm_;
};

}  // namespace events::kit
