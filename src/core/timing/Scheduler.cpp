/*
 * Schedule hands its arguments to the base service, which creates the service object if none is
 * registered and appends the entry to a class-level list walked by Update each frame. The entry's
 * scene flag is then set here, and SceneUnloaded later reads it to purge both lists. AlarmNow
 * supplies the clock for the alarm pass.
 */
#include "core/timing/Scheduler.h"

#include "core/timing/ServerDateTimeSource.h"

namespace Utilities {

std::shared_ptr<Scheduler::TimerInstance> Scheduler::Schedule(float length, std::function<void(float)> progress,
                                                              std::function<void()> onDone, bool canPause,
                                                              bool deleteOnSceneChange) {
  auto timer = AddTimer(length, std::move(progress), std::move(onDone), canPause);
  timer->DeleteOnSceneLoad = deleteOnSceneChange;
  return timer;
}

std::shared_ptr<Scheduler::AlarmInstance> Scheduler::Schedule(engine::DateTime startTime, engine::DateTime endTime,
                                                              std::function<void(engine::TimeSpan)> difference,
                                                              std::function<void(float)> progress,
                                                              std::function<void()> onDone, float frequency,
                                                              bool deleteOnSceneChange) {
  // With frequency 1.0 and frames of 0.25 s, five frames gather 1.25 and the sixth reports, even
  // if endTime has already passed.
  auto alarm = AddAlarm(startTime, endTime, std::move(difference), std::move(progress), std::move(onDone), frequency);
  alarm->DeleteOnSceneLoad = deleteOnSceneChange;
  return alarm;
}

void Scheduler::SceneUnloaded(engine::Scene&) {
  // Dropped entries get no onDone call; a handle the caller kept stays valid but no longer counts.
  std::erase_if(TimersList, [](const auto& t) { return t->DeleteOnSceneLoad; });
  std::erase_if(AlarmsList, [](const auto& a) { return a->DeleteOnSceneLoad; });
}

engine::DateTime Scheduler::AlarmNow() { return ServerDateTimeSource::Now(); }

}  // namespace Utilities
