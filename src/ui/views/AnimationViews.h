#pragma once
// Sequenced activation of animated objects: the cascade the store and the
// limited-time deal reveal their packs with, looping triggers, lights that
// follow their component, the milestone rewards shown one by one, a spinning
// rectangle, the claim trail, the chef girl's animation switch and an object
// that never shows.

#include <string_view>
#include <vector>

#include "core/singletons/GameSingleton.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

// Published when every milestone reward object of a RewardsParentAnimator has
// been shown; the delivery event's milestone reward screen listens. No fields.
struct MilestoneRewardsSpawned {
  static constexpr std::string_view StaticTypeName = "MilestoneRewardsSpawned";
};

// The objects a cascade reveals, in order.
class AnimatorsList {
 public:
  void ClearList() { objects_.clear(); }
  // Hides the first child of go and appends it; nothing when go has no child.
  void AddFirstChildToList(engine::GameObject* go);
  // A new list with the same objects in the same order.
  std::vector<engine::Ref<engine::GameObject>> GetObjects() const { return objects_; }

 private:
  std::vector<engine::Ref<engine::GameObject>> objects_;
};

// Reveals the registered objects one after another, in real time so that it
// also runs while the game is paused. At most one cascade runs at a time.
class AnimatorsCascadeManager : public Singleton<AnimatorsCascadeManager> {
  TRV_COMPONENT(AnimatorsCascadeManager, "AnimatorsCascadeManager")
 public:
  AnimatorsList animatorsList;
  float delayBeforeTriggering = 0.02f;
  float delayBetweenTriggers = 0.02f;

  // With canAnimate, shows the objects one by one after delayBeforeTriggering,
  // delayBetweenTriggers apart; without, all of them at once. A cascade still
  // running is stopped first.
  void TriggerCascade(bool canAnimate);

  void OnEnable() override;
  void OnDisable() override { animatorsList.ClearList(); }

 private:
  engine::Routine Cascade(std::vector<engine::Ref<engine::GameObject>> objects);
  engine::WaitForSecondsRealtime waitBeforeTriggering_{0.02f};
  engine::WaitForSecondsRealtime waitBetweenTriggers_{0.02f};
  engine::Coroutine cascade_;
};

// Fires "Trigger" on each animation in turn, _loopDelay apart, then waits
// _interLoopDelay and starts over, for as long as it is enabled (game time).
class LoopAnimators : public engine::Behaviour {
  TRV_COMPONENT(LoopAnimators, "LoopAnimators")
 public:
  static constexpr std::string_view kTrigger = "Trigger";

  std::vector<engine::Ref<engine::Animator>> _animators;
  float _loopDelay = 0.1f;
  float _interLoopDelay = 0.2f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Loop();
  engine::Coroutine loop_;
};

// _lightsParent shows exactly while this component is active and enabled.
class TriggerLights : public engine::Behaviour {
  TRV_COMPONENT(TriggerLights, "TriggerLights")
 public:
  engine::Ref<engine::GameObject> _lightsParent;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Shows its direct children one by one (game time), starting one frame after
// it is enabled, and then publishes MilestoneRewardsSpawned.
class RewardsParentAnimator : public engine::Behaviour {
  TRV_COMPONENT(RewardsParentAnimator, "RewardsParentAnimator")
 public:
  float _waitFor = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> _rewards;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine ShowRewards();
  engine::WaitForSeconds wait_{0.0f};
  engine::Coroutine showing_;
};

// Turns t about its own z axis, speed degrees per second of physics time.
class RotateScript : public engine::Behaviour {
  TRV_COMPONENT(RotateScript, "RotateScript")
 public:
  engine::Ref<engine::Transform> t;
  float speed = 0.0f;

  void Awake() override;
  void FixedUpdate() override;
};

// The claim button's trail: flies KCashTrail along a curve from startPoint to
// endPoint (both read as screen points) and bursts hitFx at the end.
class TrailCurve : public engine::Behaviour {
  TRV_COMPONENT(TrailCurve, "TrailCurve")
 public:
  // Catmull-Rom samples per segment.
  static constexpr int kPathResolution = 5;

  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> endPoint;
  float duration = 2.0f;
  engine::Ease easeType = engine::Ease::OutQuad;
  engine::Ref<engine::ParticleSystem> hitFx;
  engine::Ref<engine::Rigidbody2D> KCashTrail;
  engine::Ref<engine::Camera> camcam;
  bool isTweening = false;
  std::vector<engine::Vector2> wayPoint;

  void Awake() override;
  void OnClickClaim();

 private:
  void OnTrailArrived();
};

// The chef girl plays the super-chef animations while the game asks for them
// (Global::playSuperChefGirlAnimator), the normal ones after.
class GirlAnimatorForceAssignment : public engine::Behaviour {
  TRV_COMPONENT(GirlAnimatorForceAssignment, "GirlAnimatorForceAssignment")
 public:
  engine::AnimatorControllerPtr normalGirlAnimator;
  engine::AnimatorControllerPtr superChefGirlAnimator;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Animator* FirstChildAnimator() const;
};

// Hides its own object as soon as it is enabled, so it never shows.
class ObjectRemover : public engine::Behaviour {
  TRV_COMPONENT(ObjectRemover, "ObjectRemover")
 public:
  void OnEnable() override;
};
