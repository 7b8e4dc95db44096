#pragma once
// The game's coroutine scheduler: one long-lived scene object on which any code
// (also code that is not a live scene object, or may be disabled before its wait
// ends) runs routines and delayed, repeating, next-frame, end-of-frame and
// conditional actions. Found in the loaded scenes or created on first use; it
// survives scene loads. Main thread only.
//
//   CoroutineScheduler::Schedule([this] { HidePopup(); }, 0.5f);
//   engine::Coroutine poll = CoroutineScheduler::Schedule([] { CheckOnline(); }, 5.0f, true, true);
//   CoroutineScheduler::Stop(poll);

#include <exception>
#include <functional>

#include "core/singletons/GameSingleton.h"
#include "core/timing/CoroutineSchedulerCore.h"
#include "engine/core/Routine.h"

class CoroutineScheduler : public Singleton<CoroutineScheduler>,
                           public timingdetail::CoroutineSchedulerCore<CoroutineScheduler> {
  TRV_COMPONENT(CoroutineScheduler, "CoroutineScheduler")
 public:
  // The starting calls (Schedule, RunInNextFrame, RunAfterEndOfFrame,
  // WaitUntil) come from the core; they find or make the instance.

  // An empty or finished handle does nothing.
  static void Stop(const engine::Coroutine& handle);

  // Becomes the instance and survives scene loads.
  void Awake() override;

  // A throwing scheduled action is logged as a warning.
  static void ReportScheduledActionFailure(std::exception_ptr error);

 private:
  friend class timingdetail::CoroutineSchedulerCore<CoroutineScheduler>;
  static CoroutineScheduler& Required() { return *Instance(); }
};
