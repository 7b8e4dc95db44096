#include "core/timing/CoroutineSystemScheduler.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Corvane::Engine::CoroutineSystem {

CoroutineScheduler& CoroutineScheduler::Required() {
  CoroutineScheduler* me = Me();
  if (!me) throw std::logic_error(kNoInstanceError);
  return *me;
}

engine::Coroutine CoroutineScheduler::Schedule(engine::Routine routine) {
  return Required().StartCoroutine(std::move(routine));
}

engine::Coroutine CoroutineScheduler::Schedule(std::function<void()> action, float time, bool isRealTime, bool isLoop) {
  CoroutineScheduler& self = Required();
  return self.StartCoroutine(self.ScheduleRoutine(std::move(action), time, isRealTime, isLoop));
}

engine::Coroutine CoroutineScheduler::RunInNextFrame(std::function<void()> action) {
  return Schedule(std::move(action), 0.0f, false, false);
}

engine::Coroutine CoroutineScheduler::RunAfterEndOfFrame(std::function<void()> action) {
  CoroutineScheduler& self = Required();
  return self.StartCoroutine(self.WaitTillEndOfFrame(std::move(action)));
}

engine::Coroutine CoroutineScheduler::WaitUntil(std::function<void()> action, std::function<bool()> predicate) {
  CoroutineScheduler& self = Required();
  return self.StartCoroutine(self.WaitUntilRoutine(std::move(predicate), std::move(action)));
}

void CoroutineScheduler::Stop(const engine::Coroutine& handle) {
  if (!handle) return;
  if (CoroutineScheduler* me = Me()) me->StopCoroutine(handle);
}

void CoroutineScheduler::ReportScheduledActionFailure(std::exception_ptr error) { engine::Log::Exception(error); }

}  // namespace Corvane::Engine::CoroutineSystem
