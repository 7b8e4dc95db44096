/*
 * Shows, hides and animates scene objects over time, mostly from enable and disable callbacks. The
 * timed parts run as coroutines whose handle is kept in a member, so that a restart can stop the
 * running sequence before it starts another. The reveal sequences hide their objects first and
 * switch them on step by step; the milestone one ends by firing a signal. The claim trail is
 * driven by a tween instead, with a flag that blocks a second flight until the completion callback
 * clears it.
 */
#include "ui/views/AnimationViews.h"

#include <cmath>

#include "core/signals/SignalManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "state/global/Global.h"

namespace {

// Does nothing when the reference yields no object, so a sequence carries on past an entry that
// has gone.
void ShowObject(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

// --- AnimatorsList and the cascade ------------------------------------------------------------------

void AnimatorsList::AddFirstChildToList(engine::GameObject* go) {
  // The liveness test has to come first, since transform() is called on go right after it.
  if (!engine::IsAlive(go) || go->transform()->childCount() == 0) return;
  engine::GameObject* child = go->transform()->GetChild(0)->gameObject();
  child->SetActive(false);
  objects_.emplace_back(child);
}

// The waits are built here from the public delays, so a delay changed while the component is
// enabled takes effect at the next enable.
void AnimatorsCascadeManager::OnEnable() {
  waitBeforeTriggering_ = engine::WaitForSecondsRealtime(delayBeforeTriggering);
  waitBetweenTriggers_ = engine::WaitForSecondsRealtime(delayBetweenTriggers);
}

void AnimatorsCascadeManager::TriggerCascade(bool canAnimate) {
  if (cascade_) StopCoroutine(cascade_);
  // Dropping the handle matters on the path without animation, which starts no new coroutine and
  // would otherwise keep a stopped one.
  cascade_ = {};
  if (canAnimate) {
    cascade_ = StartCoroutine(Cascade(animatorsList.GetObjects()));
    return;
  }
  for (const auto& go : animatorsList.GetObjects()) ShowObject(go, true);
}

// Takes the list by value: the copy lives in the coroutine frame, so clearing or refilling
// animatorsList does not disturb a cascade under way. With both delays at 0.02, three objects
// appear about 0.02, 0.04 and 0.06 seconds after the start.
engine::Routine AnimatorsCascadeManager::Cascade(std::vector<engine::Ref<engine::GameObject>> objects) {
  co_yield waitBeforeTriggering_;
  for (const auto& go : objects) {
    ShowObject(go, true);
    co_yield waitBetweenTriggers_;
  }
}

// --- LoopAnimators ----------------------------------------------------------------------------------

void LoopAnimators::OnEnable() { loop_ = StartCoroutine(Loop()); }

void LoopAnimators::OnDisable() {
  if (loop_) StopCoroutine(loop_);
  loop_ = {};
}

engine::Routine LoopAnimators::Loop() {
  // Hashed once, before the endless loop, rather than on every trigger.
  const int trigger = engine::Animator::StringToHash(kTrigger);
  while (true) {
    // The step delay also follows the last entry, so it adds to the pause between rounds. With
    // three animators and delays of 0.1 and 0.2, triggers come at 0, 0.1 and 0.2 seconds and the
    // next round begins at 0.5. An empty slot still uses up its step.
    for (size_t i = 0; i < _animators.size(); ++i) {
      if (engine::Animator* animator = _animators[i].get()) animator->SetTrigger(trigger);
      co_yield engine::WaitForSeconds(_loopDelay);
    }
    // This yield also keeps an empty list from looping forever inside a single frame.
    co_yield engine::WaitForSeconds(_interLoopDelay);
  }
}

// --- TriggerLights ----------------------------------------------------------------------------------

void TriggerLights::Awake() { ShowObject(_lightsParent, isActiveAndEnabled()); }
// Awake has already set the lights from the component's current state, which covers one that
// starts out disabled; from then on this pair follows the changes.
void TriggerLights::OnEnable() { ShowObject(_lightsParent, true); }
void TriggerLights::OnDisable() { ShowObject(_lightsParent, false); }

// --- RewardsParentAnimator ----------------------------------------------------------------------------

void RewardsParentAnimator::Awake() { wait_ = engine::WaitForSeconds(_waitFor); }

// Rebuilds _rewards from the current children on each enable, so children added or removed since
// the last time are picked up and whatever the list held before is discarded.
void RewardsParentAnimator::OnEnable() {
  _rewards.clear();
  for (const auto& child : transform()->childObjects()) {
    if (!child->alive()) continue;
    child->SetActive(false);
    _rewards.emplace_back(child.get());
  }
  // Enabled again before the last one showed: start over rather than run two.
  if (showing_) StopCoroutine(showing_);
  showing_ = StartCoroutine(ShowRewards());
}

// The signal goes out one wait after the last reward appears, not together with it. Without
// rewards it still fires, after the first frame.
engine::Routine RewardsParentAnimator::ShowRewards() {
  co_yield nullptr;
  for (size_t i = 0; i < _rewards.size(); ++i) {
    ShowObject(_rewards[i], true);
    co_yield wait_;
  }
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(MilestoneRewardsSpawned{});
}

// --- RotateScript -----------------------------------------------------------------------------------

void RotateScript::Awake() { t = transform(); }

// The step is scaled by the fixed time step: at speed 90 and a step of 0.02 seconds, each call
// turns the target by 1.8 degrees.
void RotateScript::FixedUpdate() {
  if (engine::Transform* target = t.get()) target->Rotate({0.0f, 0.0f, speed * engine::Time::fixedDeltaTime()});
}

// --- TrailCurve -------------------------------------------------------------------------------------

void TrailCurve::Awake() {
  if (!camcam) camcam = engine::Camera::main();
  wayPoint.clear();
  for (const auto& point : {startPoint, endPoint}) {
    // A missing point counts as the zero vector and still goes through the camera conversion, so
    // wayPoint ends up with two entries either way.
    engine::Vector3 p = point ? point->position() : engine::Vector3{};
    if (engine::Camera* cam = camcam.get()) p = cam->ScreenToWorldPoint(p);
    wayPoint.push_back({p.x, p.y});
  }
}

void TrailCurve::OnClickClaim() {
  // Ignores clicks during a flight. The flag is set only once the body is known to exist, because
  // without a body no tween would run to clear it again.
  if (isTweening) return;
  engine::Rigidbody2D* body = KCashTrail.get();
  if (!body) return;
  isTweening = true;
  if (auto* trail = body->GetComponentInChildren<engine::ParticleSystem>()) trail->Play();
  std::vector<engine::Vector3> path;
  for (const engine::Vector2& p : wayPoint) path.push_back({p.x, p.y, 0.0f});
  engine::DOPath(body->transform(), std::move(path), duration, engine::PathType::CatmullRom,
                 engine::PathMode::Sidescroller2D, kPathResolution)
      .SetEase(easeType)
      .OnComplete([self = engine::Ref<TrailCurve>(this)] {
        if (TrailCurve* trail = self.get()) trail->OnTrailArrived();
      });
}

void TrailCurve::OnTrailArrived() {
  engine::Log::Info("Movement completed!");
  if (hitFx) hitFx->Emit(1);
  engine::Rigidbody2D* body = KCashTrail.get();
  if (body) {
    if (auto* trail = body->GetComponentInChildren<engine::ParticleSystem>()) trail->Stop();
    if (startPoint) body->transform()->set_position(startPoint->position());
  }
  // Cleared even when the body has vanished during the flight, so the next click is not blocked by
  // this one.
  isTweening = false;
}

// --- GirlAnimatorForceAssignment ----------------------------------------------------------------------

engine::Animator* GirlAnimatorForceAssignment::FirstChildAnimator() const {
  if (transform()->childCount() == 0) return nullptr;
  return transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
}

// Leaves the current controller alone unless the flag is set; OnDisable is what puts the normal
// one back.
void GirlAnimatorForceAssignment::OnEnable() {
  if (!Global::playSuperChefGirlAnimator) return;
  if (engine::Animator* animator = FirstChildAnimator()) animator->set_runtimeAnimatorController(superChefGirlAnimator);
}

void GirlAnimatorForceAssignment::OnDisable() {
  if (engine::Animator* animator = FirstChildAnimator()) animator->set_runtimeAnimatorController(normalGirlAnimator);
  // Clearing the flag makes the request last for one showing: the next enable keeps the normal
  // controller unless the flag is set again.
  Global::playSuperChefGirlAnimator = false;
}

// --- ObjectRemover ----------------------------------------------------------------------------------

void ObjectRemover::OnEnable() { gameObject()->SetActive(false); }
