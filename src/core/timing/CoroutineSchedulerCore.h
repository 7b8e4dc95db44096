#pragma once
// What the game's CoroutineScheduler and the in-house one share: the starting
// calls, the caches of reusable waits and the routines behind the scheduling
// calls. Self supplies the two points where the twins differ:
//   static Self& Required(): the instance the starting calls run on;
//   static void ReportScheduledActionFailure(std::exception_ptr): how a failing
//   scheduled action reaches the log.

#include <exception>
#include <functional>
#include <map>

#include "engine/core/Routine.h"

namespace timingdetail {

template <class Self>
class CoroutineSchedulerCore {
 public:
  // Starts the routine on the scheduler; its first step runs before this returns.
  static engine::Coroutine Schedule(engine::Routine routine) {
    return Self::Required().StartCoroutine(std::move(routine));
  }
  // Runs action after `time` seconds (scaled, or real with isRealTime), and with
  // isLoop every `time` seconds until stopped; time 0 means the next frame (every
  // frame when looping). A throwing action is reported and the schedule carries
  // on. Scaled schedules stand still while the time scale is 0.
  static engine::Coroutine Schedule(std::function<void()> action, float time, bool isRealTime = false,
                                    bool isLoop = false) {
    Self& self = Self::Required();
    return self.StartCoroutine(self.ScheduleRoutine(std::move(action), time, isRealTime, isLoop));
  }
  // Schedule(action, 0): one frame later, never in the calling frame.
  static engine::Coroutine RunInNextFrame(std::function<void()> action) {
    return Schedule(std::move(action), 0.0f, false, false);
  }
  static engine::Coroutine RunAfterEndOfFrame(std::function<void()> action) {
    Self& self = Self::Required();
    return self.StartCoroutine(self.WaitTillEndOfFrame(std::move(action)));
  }
  static engine::Coroutine WaitUntil(std::function<void()> action, std::function<bool()> predicate) {
    Self& self = Self::Required();
    return self.StartCoroutine(self.WaitUntilRoutine(std::move(predicate), std::move(action)));
  }

  // The cached wait of that delay (compared exactly), made on first use. The
  // deadline of a wait is fixed when a routine yields it, so one value serves
  // every routine that waits the same delay.
  const engine::WaitForSeconds& GetWaitForSeconds(float time) {
    auto it = waitForSeconds.find(time);
    if (it == waitForSeconds.end()) it = waitForSeconds.emplace(time, engine::WaitForSeconds(time)).first;
    return it->second;
  }
  const engine::WaitForSecondsRealtime& GetWaitForSecondsRealtime(float time) {
    auto it = waitForSecondsRealtime.find(time);
    if (it == waitForSecondsRealtime.end())
      it = waitForSecondsRealtime.emplace(time, engine::WaitForSecondsRealtime(time)).first;
    return it->second;
  }

  // Waits (one frame for time 0, else the cached wait of its clock), runs the
  // action, and with isLoop does so again until stopped. The action never runs
  // in the calling frame; its exceptions are reported and do not end the loop.
  engine::Routine ScheduleRoutine(std::function<void()> action, float time, bool isRealTime, bool isLoop) {
    const engine::WaitForSecondsRealtime* realtimeWait = nullptr;
    const engine::WaitForSeconds* scaledWait = nullptr;
    if (time != 0) {
      if (isRealTime)
        realtimeWait = &GetWaitForSecondsRealtime(time);
      else
        scaledWait = &GetWaitForSeconds(time);
    }
    do {
      if (realtimeWait)
        co_yield *realtimeWait;
      else if (scaledWait)
        co_yield *scaledWait;
      else
        co_yield nullptr;
      if (action) {
        try {
          action();
        } catch (...) {
          Self::ReportScheduledActionFailure(std::current_exception());
        }
      }
    } while (isLoop);
  }

  // After the frame has been drawn, once. An exception ends the routine and
  // reaches the engine's log.
  engine::Routine WaitTillEndOfFrame(std::function<void()> action) {
    co_yield engine::WaitForEndOfFrame{};
    if (action) action();
  }

  // Once, in the first frame where predicate holds (tested once a frame). An
  // exception ends the routine and reaches the engine's log.
  engine::Routine WaitUntilRoutine(std::function<bool()> predicate, std::function<void()> action) {
    co_yield engine::WaitUntil(std::move(predicate));
    if (action) action();
  }

  size_t cachedWaitCount() const { return waitForSeconds.size() + waitForSecondsRealtime.size(); }

 protected:
  // Entries are never removed: the caches grow with the distinct delays used.
  std::map<float, engine::WaitForSeconds> waitForSeconds;
  std::map<float, engine::WaitForSecondsRealtime> waitForSecondsRealtime;
};

}  // namespace timingdetail
