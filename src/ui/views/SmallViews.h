#pragma once
// A counting number label and the effect that flies to a customer before the
// special chef modes' blast plays there.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Corvane::Tarvello::Utilities {

// Counts a displayed number from one value to another over `duration`
// seconds of game time.
class NumberAnimator : public engine::Behaviour {
  TRV_COMPONENT(NumberAnimator, "Corvane.Tarvello.Utilities.NumberAnimator")
 public:
  static constexpr const char* kActivationTrigger = "Activation";

  float duration = 1.0f;
  engine::Ease ease = engine::Ease::OutQuad;
  uint64_t fromVal = 0;
  uint64_t toVal = 100;

  // Tweens a value from startValue to endValue and hands every step's value
  // to onUpdate. The tween belongs to this object and dies with it.
  engine::Tween AnimateCount(uint64_t startValue, uint64_t endValue, std::function<void(uint64_t)> onUpdate);
  // Fires "Activation" on the animator of this object or a parent, and counts
  // the label on this object from fromVal to toVal in decimal digits.
  void Animate();
};

}  // namespace Corvane::Tarvello::Utilities

// Flies its object to targetTransform, 1.5 units a frame, then plays the
// customer blast there (of the ticketed chef event while one is played, else
// of the special chef mode) and removes itself half a second later.
class TrailMovement : public engine::Behaviour {
  TRV_COMPONENT(TrailMovement, "TrailMovement")
 public:
  static constexpr float kStepPerFrame = 1.5f;
  static constexpr float kRemoveDelaySeconds = 0.5f;

  engine::Ref<engine::Transform> targetTransform;
  // Not read by the movement; scene data.
  float speed = 0.0f;
  float lerpTime = 0.0f;
  engine::Ref<engine::Rigidbody2D> rb;

  void Start() override;

 private:
  engine::Routine Move();
  void PlayBlast();
};
