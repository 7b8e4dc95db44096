#pragma once
// A countdown (or count-up) that tells its observers the remaining (or elapsed)
// time once per interval of scaled time, running on the game's
// CoroutineScheduler. The download time-outs use it as a countdown of the
// time-out with an interval of 1 second.
//
// A countdown of N intervals reports N at once, then N-1, ..., 1, 0 one interval
// apart, and 0 a second time when the value passes below zero; then it ends. A
// count-up runs until stopped. An observer that throws ends the timer (the
// exception reaches the engine's log). Observers are not owned: one removes
// itself before it dies, and the list must not change during a report.

#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/text/TimeSpan.h"

class ITimeable {
 public:
  virtual ~ITimeable() = default;
  virtual void OnElapsed(engine::TimeSpan timeSpan) = 0;
};

enum class TimerOptions { Increment = 0, Decrement = 1 };

class AutoTimer {
 public:
  AutoTimer() = default;
  // Stops a running timer: its routine refers to this object.
  ~AutoTimer();
  AutoTimer(const AutoTimer&) = delete;
  AutoTimer& operator=(const AutoTimer&) = delete;

  bool Enabled() const { return enabled_; }
  // Nothing clears it in the game; while it is false each cycle waits one extra
  // frame before the interval (the count does not pause).
  void set_Enabled(bool on) { enabled_ = on; }

  // Reports timeSpan at once, then counts by `interval` seconds. Throws
  // std::logic_error (kDisposedError) after Dispose.
  void Start(engine::TimeSpan timeSpan, float interval = 1.0f, TimerOptions timerOptions = TimerOptions::Decrement);
  void AddObserver(ITimeable* timeable);
  void RemoveObserver(ITimeable* timeable);
  // Calls every observer, in the order they were added.
  void OnElapsed(engine::TimeSpan timeSpan);
  // Stops the count; Enabled and the values stay as they are.
  void Stop();
  // Stops, goes back to the starting value and starts again (reporting it at
  // once). Throws std::logic_error (kDisposedError) after Dispose.
  void Reset();
  // Stops and drops the observers, the wait and the handle for good.
  void Dispose();

  engine::TimeSpan currentTimeSpan() const { return currentTimeSpan_; }
  engine::TimeSpan originalTimeSpan() const { return originalTimeSpan_; }
  engine::TimeSpan intervalTimeSpan() const { return intervalTimeSpan_; }
  TimerOptions timerOptions() const { return timerOptions_; }
  bool IsRunning() const { return timerRoutine_.IsRunning(); }

  static constexpr const char* kDisposedError = "The AutoTimer has been disposed and cannot be started again.";

 private:
  engine::Routine TimerRoutine();
  void StartRoutine();

  bool enabled_ = false;
  std::vector<ITimeable*> timeables_;
  engine::TimeSpan currentTimeSpan_;
  engine::TimeSpan originalTimeSpan_;
  engine::TimeSpan intervalTimeSpan_;
  TimerOptions timerOptions_ = TimerOptions::Decrement;
  // Made once by Start and reused for every tick.
  std::optional<engine::WaitForSeconds> waitForInterval_;
  engine::Coroutine timerRoutine_;
  bool disposed_ = false;
};
