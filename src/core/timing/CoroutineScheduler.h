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
  // Starts the routine on the scheduler; its first step runs before this returns.
  static engine::Coroutine Schedule(engine::Routine routine);
  // Runs action after `time` seconds (scaled, or real with isRealTime), and with
  // isLoop every `time` seconds until stopped; time 0 means the next frame (every
  // frame when looping). A throwing action is logged as a warning and the
  // schedule carries on. Scaled schedules stand still while the time scale is 0.
  static engine::Coroutine Schedule(std::function<void()> action, float time, bool isRealTime = false,
                                    bool isLoop = false);
  // Schedule(action, 0): one frame later, never in the calling frame.
  static engine::Coroutine RunInNextFrame(std::function<void()> action);
  static engine::Coroutine RunAfterEndOfFrame(std::function<void()> action);
  static engine::Coroutine WaitUntil(std::function<void()> action, std::function<bool()> predicate);
  // An empty or finished handle does nothing.
  static void Stop(const engine::Coroutine& handle);

  // Becomes the instance and survives scene loads.
  void Awake() override;

  static void ReportScheduledActionFailure(std::exception_ptr error);
};
