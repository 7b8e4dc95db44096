/*
 * Runs two effects that go on over many frames after the call that starts them. NumberAnimator
 * hands a tween a shared counter and writes each value to a label; TrailMovement steps towards its
 * target in a coroutine, then asks the current event mode for the blast and schedules its own
 * removal.
 */
#include "ui/views/SmallViews.h"

#include <memory>
#include <string>

#include "contracts/Contract.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::Utilities {

engine::Tween NumberAnimator::AnimateCount(uint64_t startValue, uint64_t endValue,
                                           std::function<void(uint64_t)> onUpdate) {
  // Held by shared_ptr because the tween's getter, setter and update callback all use this one
  // value after AnimateCount has returned; a plain local would be gone by then.
  auto value = std::make_shared<uint64_t>(startValue);
  return engine::DOTween::To<uint64_t>([value] { return *value; }, [value](uint64_t v) { *value = v; }, endValue,
                                       duration)
      .SetEase(ease)
      .SetTarget(this)
      .OnUpdate([value, onUpdate = std::move(onUpdate)] {
        if (onUpdate) onUpdate(*value);
      });
}

void NumberAnimator::Animate() {
  if (auto* animator = GetComponentInParent<engine::Animator>()) animator->SetTrigger(kActivationTrigger);
  engine::Ref<engine::ui::Text> label = GetComponent<engine::ui::Text>();
  AnimateCount(fromVal, toVal, [label](uint64_t v) {
    if (label) label->set_text(std::to_string(v));
  });
}

}  // namespace Corvane::Tarvello::Utilities

void TrailMovement::Start() {
  StartCoroutine(Move());
  rb = GetComponent<engine::Rigidbody2D>();
  if (rb) rb->set_isKinematic(true);
}

engine::Routine TrailMovement::Move() {
  while (true) {
    // Looked up again on each pass, so a moving target is followed; one that is gone ends the
    // routine without a blast.
    engine::Transform* target = targetTransform.get();
    if (!target) co_return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 there = target->position();
    const float planar = engine::Vector2::Distance({here.x, here.y}, {there.x, there.y});
    // MoveTowards lands exactly on the target once it is within a step, so zero is reached: a
    // distance of 4 takes steps of 1.5, 1.5 and 1, and the fourth pass leaves the loop.
    if (planar <= 0.0f) break;
    // The world position: a flight under a moved parent still lands.
    transform()->set_position(engine::Vector3::MoveTowards(here, there, kStepPerFrame));
    co_yield engine::WaitForEndOfFrame();
  }
  PlayBlast();
  engine::Destroy(gameObject(), kRemoveDelaySeconds);
}

void TrailMovement::PlayBlast() {
  engine::Transform* target = targetTransform.get();
  if (Global::isPelbinEventGameMode)
    contracts::Get<contracts::PelbinEvent>().PlayCustomerBlastParticle(target);
  else
    contracts::Get<contracts::SuperChef>().PlayCustomerBlastParticle(target);
}
