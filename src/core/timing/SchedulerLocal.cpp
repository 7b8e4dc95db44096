#include "core/timing/SchedulerLocal.h"

#include "core/timing/ServerDateTimeSource.h"

namespace Utilities {

std::shared_ptr<SchedulerLocal::TimerInstance> SchedulerLocal::Schedule(float length,
                                                                        std::function<void(float)> progress,
                                                                        std::function<void()> onDone, bool canPause) {
  CreateInstance();
  auto timer = std::make_shared<TimerInstance>();
  timer->Length = length;
  timer->Progress = std::move(progress);
  timer->OnDone = std::move(onDone);
  timer->CanPause = canPause;
  TimersList.push_back(timer);
  return timer;
}

std::shared_ptr<SchedulerLocal::AlarmInstance> SchedulerLocal::Schedule(
    engine::DateTime startTime, engine::DateTime endTime, std::function<void(engine::TimeSpan)> difference,
    std::function<void(float)> progress, std::function<void()> onDone, float frequency) {
  CreateInstance();
  auto alarm = std::make_shared<AlarmInstance>();
  alarm->StartTime = startTime;
  alarm->EndTime = endTime;
  alarm->Difference = std::move(difference);
  alarm->Progress = std::move(progress);
  alarm->OnDone = std::move(onDone);
  alarm->Frequency = frequency;
  AlarmsList.push_back(alarm);
  return alarm;
}

void SchedulerLocal::SceneUnloaded(engine::Scene&) {
  TimersList.clear();
  AlarmsList.clear();
}

engine::DateTime SchedulerLocal::AlarmNow() { return ServerDateTimeSource::Now().ToLocalTime(); }

}  // namespace Utilities
