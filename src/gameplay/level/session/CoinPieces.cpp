/*
 * Shows a coin popup or the coin particles by switching an object on at once and leaving a timer
 * to switch it off. ShowCoinCount also starts a second, shorter timer that reaches the particles
 * through the GameManager, so the burst begins while the popup is still up.
 */
#include "gameplay/level/session/CoinPieces.h"

#include <string>

#include "core/timing/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/level/session/GameManager.h"

void CoinValue::OnEnable() { engine::Log::Info("+++++++++++ CoinValue: coin stack shown +++++++++++"); }

void CoinValue::OnDisable() { engine::Log::Info("+++++++++++ CoinValue: coin stack hidden +++++++++++"); }

void CounterCoinsDisplay::ShowCoinCount(int coinsCollected) {
  if (txtCoinCount) txtCoinCount->set_text("+" + std::to_string(coinsCollected));
  if (animParent) {
    animParent->set_worldCamera(engine::Camera::main());
    animParent->gameObject()->SetActive(true);
  }
  // The timer captures its own reference to the canvas instead of this component, and tests it on
  // firing because the canvas may be gone by then.
  engine::Ref<engine::ui::Canvas> popup = animParent;
  Utilities::Scheduler::Schedule(
      kPopupSeconds, {},
      [popup] {
        if (popup) popup->gameObject()->SetActive(false);
      },
      false, true);
  Utilities::Scheduler::Schedule(
      kParticlesDelaySeconds, {},
      [] {
        // Looked up when the timer fires, so the manager used is the one present at that moment.
        GameManager* manager = GameManager::instance();
        if (manager && manager->inGameCoinHitAnimation) manager->inGameCoinHitAnimation->ShowCoinParticles();
      },
      false, true);
}

void InGameCoinHitAnimation::ShowCoinParticles() {
  if (!coinParticles) return;
  engine::Ref<engine::GameObject> particles = coinParticles->gameObject();
  particles->SetActive(true);
  Utilities::Scheduler::Schedule(
      kParticlesSeconds, {},
      [particles] {
        if (particles) particles->SetActive(false);
      },
      false, true);
}
