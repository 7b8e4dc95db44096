#include "core/timing/CoroutineScheduler.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

engine::Coroutine CoroutineScheduler::Schedule(engine::Routine routine) {
  return Instance()->StartCoroutine(std::move(routine));
}

engine::Coroutine CoroutineScheduler::Schedule(std::function<void()> action, float time, bool isRealTime, bool isLoop) {
  CoroutineScheduler* self = Instance();
  return self->StartCoroutine(self->ScheduleRoutine(std::move(action), time, isRealTime, isLoop));
}

engine::Coroutine CoroutineScheduler::RunInNextFrame(std::function<void()> action) {
  return Schedule(std::move(action), 0.0f, false, false);
}

engine::Coroutine CoroutineScheduler::RunAfterEndOfFrame(std::function<void()> action) {
  CoroutineScheduler* self = Instance();
  return self->StartCoroutine(self->WaitTillEndOfFrame(std::move(action)));
}

engine::Coroutine CoroutineScheduler::WaitUntil(std::function<void()> action, std::function<bool()> predicate) {
  CoroutineScheduler* self = Instance();
  return self->StartCoroutine(self->WaitUntilRoutine(std::move(predicate), std::move(action)));
}

void CoroutineScheduler::Stop(const engine::Coroutine& handle) {
  if (handle) Instance()->StopCoroutine(handle);
}

void CoroutineScheduler::Awake() {
  Singleton<CoroutineScheduler>::Awake();
  engine::DontDestroyOnLoad(gameObject());
}

void CoroutineScheduler::ReportScheduledActionFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    engine::Log::Warning(e.what());
  } catch (...) {
    engine::Log::Warning("Unknown exception");
  }
}
