#pragma once
// The store panel's handler: which of its two views shows (the short view on
// every opening, the full view when the player asks for more) and their
// fills from the catalogue for the player's payer type.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace store::screen {

class StoreUIHandler;

class IAPMenuUIHandler : public engine::Behaviour {
  TRV_COMPONENT(IAPMenuUIHandler, "Store.IAPMenuUIHandler")
 public:
  engine::Ref<StoreUIHandler> miniStoreObj;
  engine::Ref<StoreUIHandler> mainStoreObj;
  // The purchase count when the panel opened.
  int prePurchaseCount = 0;

  // Shows the short view and fills it.
  void EnableMiniStore();
  // Shows the full view and fills it (the panel's "more" button).
  void EnableMainStore();
  void InitMiniStore();
  void InitMainStore();
  // The panel's close action: back to the screen the store came from; both
  // views stop their fills and hide.
  void DisableStore();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopFills();
  void OnCloseSignal();

  engine::Coroutine miniFill_;
  engine::Coroutine mainFill_;
};

}  // namespace store::screen
