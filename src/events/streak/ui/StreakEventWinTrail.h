#pragma once
// The streak's win trail: after a counted win, a glow flies from a point of
// the main screen (the played level's second star) to the streak's HUD icon,
// a hit flashes there and the icon counts the step up. The flight and its
// waits run in real time, so a paused game does not hold the trail.
//
// The handler is made on first use in the scene. Without the HUD icon no
// trail flies, and the caller is answered at once, so the screen waiting on
// the trail is never left stuck.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace events::streak::ui {

class StreakEventWinTrailEffectHandler : public engine::Behaviour {
  TRV_COMPONENT(StreakEventWinTrailEffectHandler, "Corvane.Tarvello.StreakEvent.StreakEventWinTrailEffectHandler")

 public:
  // The templates of the glow and of the hit.
  static constexpr const char* kTrailTemplate = "StreakEvent/StreakEventIconVfx";
  static constexpr const char* kHitTemplate = "StreakEvent/StreakEventIconHitvfx";
  static constexpr int kTrailLayerSortingOrder = 260;

  float duration = 0.5f;
  float trailStartDelay = 0.5f;
  std::vector<engine::Ref<engine::GameObject>> trailEffectPool;
  engine::Ref<engine::GameObject> hitEffect;
  engine::Ref<engine::GameObject> trailLayer;

  // Flies a trail from the screen rectangle `from` (pixels, origin bottom
  // left); onDone (may be empty) runs a second after it landed.
  void PlayTrailEffect(const engine::Rect& from, std::function<void()> onDone);
  // The trails flying or waiting to be put back.
  int ActiveTrails() const;

  // The scene's handler, made on first use.
  static StreakEventWinTrailEffectHandler& Instance();

 private:
  engine::Routine Trail(engine::Rect from, std::function<void()> onDone);
  engine::GameObject* TakeTrail();
  engine::Transform* Layer();
};

}  // namespace events::streak::ui
