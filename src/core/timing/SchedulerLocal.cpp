/*
 * Schedule forwards unchanged to the base service, which creates the object if none is registered
 * and appends the entry to this class's own lists. The base's Update walks those lists each frame
 * and reads AlarmNow for the alarm reports. The base also hooks up SceneUnloaded during a Schedule
 * call, once per engine.
 */
#include "core/timing/SchedulerLocal.h"

#include "core/timing/ServerDateTimeSource.h"

namespace Utilities {

std::shared_ptr<SchedulerLocal::TimerInstance> SchedulerLocal::Schedule(float length,
                                                                        std::function<void(float)> progress,
                                                                        std::function<void()> onDone, bool canPause) {
  return AddTimer(length, std::move(progress), std::move(onDone), canPause);
}

std::shared_ptr<SchedulerLocal::AlarmInstance> SchedulerLocal::Schedule(
    engine::DateTime startTime, engine::DateTime endTime, std::function<void(engine::TimeSpan)> difference,
    std::function<void(float)> progress, std::function<void()> onDone, float frequency) {
  return AddAlarm(startTime, endTime, std::move(difference), std::move(progress), std::move(onDone), frequency);
}

void SchedulerLocal::SceneUnloaded(engine::Scene&) {
  // ChainSchedulers is left alone: the chain pass notices that a chain's current timer is gone
  // from this list and cancels it there.
  TimersList.clear();
  AlarmsList.clear();
}

engine::DateTime SchedulerLocal::AlarmNow() { return ServerDateTimeSource::Now().ToLocalTime(); }

}  // namespace Utilities
