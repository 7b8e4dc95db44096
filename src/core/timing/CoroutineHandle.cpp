/*
 * Ties a routine to an optional owner and works out from both whether it is finished; also
 * implements waits polled against a clock. The timed waits store clock plus delay as their target,
 * and keepWaiting compares the clock with it.
 */
#include "core/timing/CoroutineHandle.h"

#include "engine/core/Time.h"

namespace Corvane::Engine::CoroutineSystem {

CoroutineHandle::CoroutineHandle(engine::Routine routine)
    : coroutine(std::move(routine)), creationTime(engine::Time::realtimeSinceStartup()) {}

CoroutineHandle::CoroutineHandle(engine::Routine routine, engine::GameObject* debugObject_)
    : CoroutineHandle(std::move(routine)) {
  debugObject = debugObject_;
}

CoroutineHandle::CoroutineHandle(engine::Routine routine, engine::Object* caller_)
    : CoroutineHandle(std::move(routine)) {
  caller = caller_;
  // Set even for a null caller_, in which case IsCompleteOrKilled is true from the start.
  hadCaller_ = true;
}

CoroutineHandle::CoroutineHandle(engine::Routine routine, engine::Object* caller_, engine::GameObject* debugObject_)
    : CoroutineHandle(std::move(routine), caller_) {
  debugObject = debugObject_;
}

bool CoroutineHandle::IsWaiting() const { return customYielder && customYielder->keepWaiting(); }

// An empty caller alone could mean that there never was an owner; hadCaller_ tells that apart from
// an owner that was destroyed.
bool CoroutineHandle::IsCompleteOrKilled() const { return IsComplete || isKilled_ || (hadCaller_ && !caller); }

bool CoroutineHandle::CanContinueWithoutCaller() const { return !hadCaller_ && !caller; }

void CoroutineHandle::Dispose() { coroutine.reset(); }

WaitForSeconds_Custom::WaitForSeconds_Custom(float seconds) : m_targetTime(engine::Time::time() + seconds) {}
bool WaitForSeconds_Custom::keepWaiting() { return engine::Time::time() < m_targetTime; }

WaitForSecondsReuseable::WaitForSecondsReuseable(float seconds) : m_targetTime(engine::Time::time() + seconds) {}
// Counts from now, not from the old target: reused at time 15 with 2 seconds, it ends at 17.
WaitForSecondsReuseable& WaitForSecondsReuseable::Reuse(float seconds) {
  m_targetTime = engine::Time::time() + seconds;
  return *this;
}
bool WaitForSecondsReuseable::keepWaiting() { return engine::Time::time() < m_targetTime; }

WaitForSecondsRealtime_Custom::WaitForSecondsRealtime_Custom(float seconds)
    : m_targetTime(engine::Time::unscaledTime() + seconds) {}
// The unscaled clock keeps this wait moving at time scale 0.
bool WaitForSecondsRealtime_Custom::keepWaiting() { return engine::Time::unscaledTime() < m_targetTime; }

}  // namespace Corvane::Engine::CoroutineSystem
