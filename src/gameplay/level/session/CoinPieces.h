#pragma once
// The small pieces of the counter's coins: the value a coin stack is worth,
// the "+N" popup shown when the player taps a stack, the coin particles that
// follow it, and the per-character list of sprite renderers that the session
// fills at level start.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

// One coin stack of the counter, one per counter place. Written when a served
// customer walks off, cleared when the coins are booked.
class CoinValue : public engine::Behaviour {
  TRV_COMPONENT(CoinValue, "CoinValue")
 public:
  int amount = 0;    // coins: the bill plus the tip (and the upgrade tip bonus when tipped)
  int placeID = -1;  // the counter place it lies on; -1 when cleared
  int XP = 0;        // experience the stack gives when collected

  // A debug line each time the stack is shown or hidden.
  void OnEnable() override;
  void OnDisable() override;
};

// The "+N" popup near a counter place.
class CounterCoinsDisplay : public engine::Behaviour {
  TRV_COMPONENT(CounterCoinsDisplay, "CounterCoinsDisplay")
 public:
  static constexpr float kPopupSeconds = 2.0f;
  static constexpr float kParticlesDelaySeconds = 0.5f;

  engine::Ref<engine::ui::Canvas> animParent;
  engine::Ref<engine::Animator> coinTextAnimator;  // plays the popup's own clips; not driven here
  engine::Ref<engine::ui::Text> txtCoinCount;

  // Shows "+coinsCollected" facing the main camera; hides it 2 s later and
  // plays the coin particles after 0.5 s (timers that ignore pauses and end
  // with the scene).
  void ShowCoinCount(int coinsCollected);
};

// The coin particles of the level, one per scene.
class InGameCoinHitAnimation : public engine::Behaviour {
  TRV_COMPONENT(InGameCoinHitAnimation, "InGameCoinHitAnimation")
 public:
  static constexpr float kParticlesSeconds = 1.0f;

  engine::Ref<engine::ParticleSystem> coinParticles;

  // Shows the particles' object and hides it 1 s later; every call schedules
  // its own hide.
  void ShowCoinParticles();
};

// The sprite renderers of one customer character, in the order of the
// street's characters; the leaving customer's sprites go back to their
// character's default sorting layer through it.
struct CustomerSpriteHandler {
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
};
