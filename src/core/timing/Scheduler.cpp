#include "core/timing/Scheduler.h"

#include "core/timing/ServerDateTimeSource.h"

namespace Utilities {

std::shared_ptr<Scheduler::TimerInstance> Scheduler::Schedule(float length, std::function<void(float)> progress,
                                                              std::function<void()> onDone, bool canPause,
                                                              bool deleteOnSceneChange) {
  CreateInstance();
  auto timer = std::make_shared<TimerInstance>();
  timer->Length = length;
  timer->Progress = std::move(progress);
  timer->OnDone = std::move(onDone);
  timer->CanPause = canPause;
  timer->DeleteOnSceneLoad = deleteOnSceneChange;
  TimersList.push_back(timer);
  return timer;
}

std::shared_ptr<Scheduler::AlarmInstance> Scheduler::Schedule(engine::DateTime startTime, engine::DateTime endTime,
                                                              std::function<void(engine::TimeSpan)> difference,
                                                              std::function<void(float)> progress,
                                                              std::function<void()> onDone, float frequency,
                                                              bool deleteOnSceneChange) {
  CreateInstance();
  auto alarm = std::make_shared<AlarmInstance>();
  alarm->StartTime = startTime;
  alarm->EndTime = endTime;
  alarm->Difference = std::move(difference);
  alarm->Progress = std::move(progress);
  alarm->OnDone = std::move(onDone);
  alarm->Frequency = frequency;
  alarm->DeleteOnSceneLoad = deleteOnSceneChange;
  AlarmsList.push_back(alarm);
  return alarm;
}

void Scheduler::SceneUnloaded(engine::Scene&) {
  std::erase_if(TimersList, [](const auto& t) { return t->DeleteOnSceneLoad; });
  std::erase_if(AlarmsList, [](const auto& a) { return a->DeleteOnSceneLoad; });
}

engine::DateTime Scheduler::AlarmNow() { return ServerDateTimeSource::Now(); }

}  // namespace Utilities
