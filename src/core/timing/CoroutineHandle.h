#pragma once
// Library content of the in-house coroutine system that nothing in the game
// uses yet: a handle that keeps a routine with its owner and the wait it is on,
// and waits with a target time fixed when they are made (polled once a frame).

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Corvane::Engine::CoroutineSystem {

class CoroutineHandle {
 public:
  explicit CoroutineHandle(engine::Routine routine);
  CoroutineHandle(engine::Routine routine, engine::GameObject* debugObject);
  // These two record that the routine had an owner, so it counts as finished
  // once that owner is destroyed.
  CoroutineHandle(engine::Routine routine, engine::Object* caller);
  CoroutineHandle(engine::Routine routine, engine::Object* caller, engine::GameObject* debugObject);

  bool HadCaller() const { return hadCaller_; }
  bool IsKilled() const { return isKilled_; }
  void Kill() { isKilled_ = true; }
  // The keep-waiting test of the wait it is on; false when there is none.
  bool IsWaiting() const;
  bool IsCompleteOrKilled() const;
  bool CanContinueWithoutCaller() const;
  // Drops the routine.
  void Dispose();

  engine::Routine coroutine;
  std::shared_ptr<engine::CustomYieldInstruction> customYielder;
  engine::Ref<engine::GameObject> debugObject;
  engine::Ref<engine::Object> caller;
  // Real seconds since start-up when the handle was made.
  float creationTime = 0;
  bool IsComplete = false;

 private:
  bool hadCaller_ = false;
  bool isKilled_ = false;
};

// Keeps waiting while scaled game time is before the target.
class WaitForSeconds_Custom : public engine::CustomYieldInstruction {
 public:
  explicit WaitForSeconds_Custom(float seconds);
  bool keepWaiting() override;

 private:
  float m_targetTime = 0;
};

// The same, and reusable: Reuse sets a new target from now.
class WaitForSecondsReuseable : public engine::CustomYieldInstruction {
 public:
  explicit WaitForSecondsReuseable(float seconds);
  WaitForSecondsReuseable& Reuse(float seconds);
  bool keepWaiting() override;

 private:
  float m_targetTime = 0;
};

// Keeps waiting while unscaled time is before the target.
class WaitForSecondsRealtime_Custom : public engine::CustomYieldInstruction {
 public:
  explicit WaitForSecondsRealtime_Custom(float seconds);
  bool keepWaiting() override;

 private:
  float m_targetTime = 0;
};

// Ends at its first test.
class WaitForEndOfFrame_Custom : public engine::CustomYieldInstruction {
 public:
  bool keepWaiting() override { return false; }
};

}  // namespace Corvane::Engine::CoroutineSystem
