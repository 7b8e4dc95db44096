/*
 * Flies a pooled glow from a screen rectangle to the streak's HUD icon and reports back to both
 * the streak manager and the caller. PlayTrailEffect starts the Trail routine, which waits, looks
 * for the icon, then tweens the glow on a canvas layer of its own. On both the flown and the
 * skipped path the manager's waitTillTrailPlayed is cleared and its update event fired. The
 * remaining steps are scheduled outside the handler, through references that may have gone null by
 * then.
 */
#include "events/streak/ui/StreakEventWinTrail.h"

#include <optional>
#include <utility>

#include "contracts/Contract.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRect.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventIcon.h"
#include "events/streak/ui/StreakUiParts.h"
#include "services/store/trails/RewardTrails.h"

namespace events::streak::ui {

namespace {

// A landed glow stays this long before it goes back to the pool, and the
// caller hears of the landing this much later (real seconds).
constexpr float kPutBackAfter = 2.0f;
constexpr float kAnswerAfter = 1.0f;

// An icon that is inactive, or under an inactive parent, counts as no icon.
engine::GameObject* HudIcon() {
  StreakEventIconHandler* handler = StreakEventIconHandler::Instance();
  engine::GameObject* icon = handler ? handler->streakIcon.get() : nullptr;
  return icon && icon->activeInHierarchy() ? icon : nullptr;
}

}  // namespace

StreakEventWinTrailEffectHandler& StreakEventWinTrailEffectHandler::Instance() {
  auto* handler = engine::FindObjectOfType<StreakEventWinTrailEffectHandler>(true);
  if (!handler)
    handler = engine::GameObject::Create("StreakEventWinTrailEffectHandler")
                  ->AddComponent<StreakEventWinTrailEffectHandler>();
  return *handler;
}

engine::Transform* StreakEventWinTrailEffectHandler::Layer() {
  if (!trailLayer) {
    engine::GameObject* layer = engine::GameObject::Create("StreakWinTrails");
    layer->transform()->SetParent(transform(), false);
    layer->AddComponent<engine::ui::Canvas>()->set_sortingOrder(kTrailLayerSortingOrder);
    trailLayer = layer;
  }
  return trailLayer->transform();
}

// A landed glow stays active until it is put back, so a trail started in that time gets another
// glow and the pool grows. The glow is returned inactive.
engine::GameObject* StreakEventWinTrailEffectHandler::TakeTrail() {
  for (const auto& trail : trailEffectPool)
    if (engine::GameObject* go = trail.get(); go && !go->activeSelf()) return go;
  engine::GameObject* made = engine::Instantiate(kTrailTemplate, Layer());
  if (!made) return nullptr;
  made->SetActive(false);
  trailEffectPool.emplace_back(made);
  return made;
}

int StreakEventWinTrailEffectHandler::ActiveTrails() const {
  int n = 0;
  for (const auto& trail : trailEffectPool)
    if (const engine::GameObject* go = trail.get(); go && go->activeSelf()) ++n;
  return n;
}

void StreakEventWinTrailEffectHandler::PlayTrailEffect(const engine::Rect& from, std::function<void()> onDone) {
  StartCoroutine(Trail(from, std::move(onDone)));
}

// The rectangle is taken by value because the routine outlives the call that passed it by
// reference.
engine::Routine StreakEventWinTrailEffectHandler::Trail(engine::Rect from, std::function<void()> onDone) {
  co_yield engine::WaitForSecondsRealtime(trailStartDelay);
  engine::GameObject* icon = HudIcon();
  const std::optional<engine::Rect> target = icon ? engine::ui::ScreenRectOf(icon) : std::nullopt;
  // The icon is looked up after the delay, and a glow is taken only once there is a target.
  engine::GameObject* trail = target ? TakeTrail() : nullptr;
  if (!trail) {
    // Nothing to fly to: the screen waiting on the trail goes on.
    engine::Log::Warning("[Streak Event] no HUD icon or glow for the win trail; it is skipped");
    if (StreakManager* manager = ServingManager()) {
      // The flag is cleared before the event, so listeners that read it see the trail as finished.
      manager->waitTillTrailPlayed = false;
      manager->updateMileStoneNum.Invoke();
    }
    if (onDone) onDone();
    co_return;
  }
  trail->SetActive(true);
  engine::Transform* t = trail->transform();
  // Ends any tween left on a reused glow, which would otherwise pull it away from its new start.
  engine::DOKill(t, false);
  const engine::Vector3 start = store::trails::IAPAnimationHandler::GetWorldPosition(from.center(), nullptr);
  const engine::Vector3 end = store::trails::IAPAnimationHandler::GetWorldPosition(target->center(), nullptr);
  // Only x and y come from the screen points; the glow keeps its own depth here and at the
  // landing.
  t->set_position({start.x, start.y, t->position().z});
  const engine::Ref<engine::GameObject> flying = trail;
  const engine::Ref<StreakEventWinTrailEffectHandler> self = this;
  const engine::Vector3 landing{end.x, end.y, t->position().z};
  // SetUpdate(true) makes the tween ignore the time scale. With the default values the glow lands
  // 1.0 s after the call, the hit hides at 1.4 s, onDone runs at 2.0 s and the glow is put back at
  // 3.0 s.
  engine::DOMove(t, landing, duration, false).SetUpdate(true).OnComplete([flying, self, landing, onDone] {
    if (StreakManager* manager = ServingManager()) {
      manager->waitTillTrailPlayed = false;
      manager->updateMileStoneNum.Invoke();
    }
    CoroutineScheduler::Schedule(
        [flying] {
          if (engine::GameObject* go = flying.get()) go->SetActive(false);
        },
        kPutBackAfter, true, false);
    CoroutineScheduler::Schedule(
        [onDone] {
          if (onDone) onDone();
        },
        kAnswerAfter, true, false);
    // Checked only after the two schedules above, so the caller is still answered when the handler
    // is gone; only the hit is left out.
    StreakEventWinTrailEffectHandler* handler = self.get();
    if (!handler) return;
    if (!handler->hitEffect) {
      engine::GameObject* hit = engine::Instantiate(kHitTemplate, handler->Layer());
      handler->hitEffect = hit;
    }
    if (engine::GameObject* hit = handler->hitEffect.get()) {
      hit->transform()->set_position(landing);
      // Switching off first enables the hit afresh even if it is still on from an earlier landing.
      hit->SetActive(false);
      hit->SetActive(true);
      CoroutineScheduler::Schedule(
          [hitRef = handler->hitEffect] {
            if (engine::GameObject* go = hitRef.get()) go->SetActive(false);
          },
          0.4f, true, false);
    }
  });
}

}  // namespace events::streak::ui
