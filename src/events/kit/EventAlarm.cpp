/*
 * Wraps one scheduler alarm whose handle doubles as the running flag: Start fills it, and Stop or
 * the alarm's own end empties it.
 */
#include "events/kit/EventAlarm.h"

#include <utility>

#include "engine/text/DateTime.h"

namespace events::kit {

EventAlarm::~EventAlarm() { Stop(); }

void EventAlarm::Stop() {
  if (!alarm_) return;
  alarm_->DeleteAlarm();
  alarm_.reset();
}

void EventAlarm::Start(int64_t start, int64_t end, std::function<void()> tick, std::function<void()> ended) {
  Stop();
  alarm_ = Utilities::Scheduler::Schedule(
      engine::DateTime::FromUnixTimeSeconds(start), engine::DateTime::FromUnixTimeSeconds(end),
      [tick = std::move(tick)](engine::TimeSpan) {
        if (tick) tick();
      },
      {},
      [this, ended = std::move(ended)] {
        // A copy: the owner may start the next countdown from it.
        const std::function<void()> then = ended;
        // Emptied before the call: afterwards, it would drop the alarm that the callback may just
        // have started.
        alarm_.reset();
        if (then) then();
      },
      0.01f, true);
}

}  // namespace events::kit
