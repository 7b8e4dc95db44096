/*
 * Counts a time span up or down in interval steps and passes each value to the registered
 * observers. Start stores the value, the interval and the direction, then hands TimerRoutine to
 * CoroutineScheduler. Reset runs the same routine again from the stored start, and after Dispose
 * both throw.
 */
#include "core/timing/AutoTimer.h"

#include <algorithm>
#include <stdexcept>

#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"

AutoTimer::~AutoTimer() {
  // Directly through the engine: a timer that dies after the engine must not
  // make a scheduler to stop a routine that is already gone.
  if (timerRoutine_.IsRunning() && engine::Engine::TryCurrent()) engine::Engine::Current().StopRoutine(timerRoutine_);
}

void AutoTimer::Start(engine::TimeSpan timeSpan, float interval, TimerOptions timerOptions) {
  if (disposed_) throw std::logic_error(kDisposedError);
  currentTimeSpan_ = originalTimeSpan_ = timeSpan;
  waitForInterval_.emplace(interval);
  intervalTimeSpan_ = engine::TimeSpan::FromSeconds(interval);
  timerOptions_ = timerOptions;
  enabled_ = true;
  StartRoutine();
}

void AutoTimer::AddObserver(ITimeable* timeable) { timeables_.push_back(timeable); }

// Takes out the first match only, so an observer added twice stays registered once. An unknown
// pointer is ignored.
void AutoTimer::RemoveObserver(ITimeable* timeable) {
  auto it = std::find(timeables_.begin(), timeables_.end(), timeable);
  if (it != timeables_.end()) timeables_.erase(it);
}

void AutoTimer::OnElapsed(engine::TimeSpan timeSpan) {
  for (ITimeable* timeable : timeables_)
    if (timeable) timeable->OnElapsed(timeSpan);
}

void AutoTimer::Stop() { CoroutineScheduler::Stop(timerRoutine_); }

void AutoTimer::Reset() {
  if (disposed_) throw std::logic_error(kDisposedError);
  Stop();
  // Must precede StartRoutine: the routine's first step runs inside that call and reports this
  // value.
  currentTimeSpan_ = originalTimeSpan_;
  StartRoutine();
}

void AutoTimer::Dispose() {
  Stop();
  timeables_.clear();
  timeables_.shrink_to_fit();
  waitForInterval_.reset();
  // Stop has to come before this, since it needs the handle that is cleared here.
  timerRoutine_ = engine::Coroutine();
  disposed_ = true;
}

void AutoTimer::StartRoutine() { timerRoutine_ = CoroutineScheduler::Schedule(TimerRoutine()); }

engine::Routine AutoTimer::TimerRoutine() {
  OnElapsed(currentTimeSpan_);
  co_yield nullptr;
  while (true) {
    if (!enabled_) co_yield nullptr;
    if (waitForInterval_)
      co_yield *waitForInterval_;
    else
      co_yield nullptr;  // Reset before any Start: no interval to wait
    if (timerOptions_ == TimerOptions::Decrement)
      currentTimeSpan_ -= intervalTimeSpan_;
    else
      currentTimeSpan_ += intervalTimeSpan_;
    // Strictly below, so an exact zero is an ordinary tick. From 2.5 s down by 1 s the reports are
    // 2.5, 1.5, 0.5 and 0, while currentTimeSpan_ ends at -0.5 s.
    if (currentTimeSpan_ < engine::TimeSpan::Zero) {
      // The final report is zero, not the negative value.
      OnElapsed(engine::TimeSpan::Zero);
      co_return;
    }
    OnElapsed(currentTimeSpan_);
  }
}
