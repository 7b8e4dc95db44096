#pragma once
// The store screen, screen state 8 (StoreMenuState): opens the store panel
// over the screen it came from, pauses a running level, and returns to that
// screen (backID). The panel's objects are the scene's (scenes/store); the
// free rewards and offer countdowns that belong to this state live in
// freerewards/.

#include "app/menusystem/MenuState.h"
#include "engine/core/GameObject.h"

namespace store::screen {

class StoreMenuState : public MenuState {
  TRV_COMPONENT(StoreMenuState, "StoreMenuState")
 public:
  // The scene's store state; null when the scene has none.
  static StoreMenuState* instance();

  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  // The store panel's close action: back to backID.
  void OnStoreClose();

  // The store panel and the HUD with the coin and gem counters.
  engine::Ref<engine::GameObject> iapScreen;
  engine::Ref<engine::GameObject> menuHUD;

  // The pause clock of the offer countdowns: while the time scale is 0 and
  // the store is open, tick grows by one each real second.
  int tick = 0;
  int preTick = -1;
  float unscaleTime = 0.0f;
  // The starter offer's countdown runs.
  bool isTimerRunning = false;
};

}  // namespace store::screen
