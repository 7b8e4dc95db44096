#pragma once
// The in-house library's coroutine scheduler, twin of the game's: the same
// scheduling calls on an auto-created singleton that survives scene loads.
// Differences: a throwing scheduled action is logged as an exception (not a
// warning); and once the application has begun to quit there is no instance,
// so Stop does nothing and the starting calls throw std::logic_error with
// kNoInstanceError.

#include <exception>
#include <functional>

#include "core/singletons/SceneSingleton.h"
#include "core/timing/CoroutineSchedulerCore.h"
#include "engine/core/Routine.h"

namespace Corvane::Engine::CoroutineSystem {

class CoroutineScheduler : public Vessik::Engine::Singleton::SingletonAuto<CoroutineScheduler>,
                           public timingdetail::CoroutineSchedulerCore<CoroutineScheduler> {
  TRV_COMPONENT(CoroutineScheduler, "Corvane.Engine.CoroutineSystem.CoroutineScheduler")
  TRV_SINGLETON_SETTINGS(CoroutineScheduler, PersistentSingletonSettings(true, false))
 public:
  static constexpr const char* kNoInstanceError =
      "Corvane.Engine.CoroutineSystem.CoroutineScheduler has no instance once the application is quitting; the "
      "routine was not started.";

  // The starting calls come from the core.

  // Only when the handle is set and the instance exists.
  static void Stop(const engine::Coroutine& handle);

  static void ReportScheduledActionFailure(std::exception_ptr error);

 private:
  friend class timingdetail::CoroutineSchedulerCore<CoroutineScheduler>;
  // The instance, or std::logic_error with kNoInstanceError.
  static CoroutineScheduler& Required();
};

}  // namespace Corvane::Engine::CoroutineSystem
