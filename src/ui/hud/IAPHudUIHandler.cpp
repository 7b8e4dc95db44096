/*
 * Keeps the store plus buttons, their touch areas and the offer labels in step with two sources
 * while the component is enabled. A screen change sets the pluses and the labels; an
 * UpdateHudButtonSignal sets the pluses and the touch areas. Whichever came last decides the
 * pluses, as neither source remembers the other.
 */
#include "ui/hud/IAPHudUIHandler.h"

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Event.h"

namespace {

using Vessik::Core::SignalSystem::SignalManager;

void SetShown(const engine::Ref<engine::GameObject>& object, bool val) {
  if (engine::GameObject* go = object.get()) go->SetActive(val);
}

}  // namespace

void IAPHudUIHandler::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &IAPHudUIHandler::OnStateChanged));
  SignalManager::Me().SubscribeSignal<UpdateHudButtonSignal>(this, &IAPHudUIHandler::OnUpdateHudButton);
}

// Each removal must name the same object and method as its subscription in OnEnable, or the
// handler would stay subscribed.
void IAPHudUIHandler::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &IAPHudUIHandler::OnStateChanged));
  SignalManager::Me().UnsubscribeSignal<UpdateHudButtonSignal>(this, &IAPHudUIHandler::OnUpdateHudButton);
}

void IAPHudUIHandler::SetHUDButtonState(bool val) {
  SetShown(coinPlusButton, val);
  SetShown(gemPlusButton, val);
}

void IAPHudUIHandler::SetButtonArea(bool val) {
  SetShown(coinBtnArea, val);
  SetShown(gemBtnArea, val);
}

// The offer labels are left alone here; they are worked out again only at a screen change.
void IAPHudUIHandler::OnUpdateHudButton(const UpdateHudButtonSignal& signal) {
  SetButtonArea(signal.btnState);
  SetHUDButtonState(signal.btnState);
}

void IAPHudUIHandler::OnStateChanged(StateID stateID) {
  SetHUDButtonState(stateID != StateID::StoreMenuState);
  ShowOfferLabel(stateID);
}

void IAPHudUIHandler::ShowOfferLabel(StateID stateID) {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The handler's presence is asked first, so IsStarterPackActive is called only when there is
  // one; without a handler the starter pack counts as not running.
  const bool starterPackRuns = offers.HasStarterPackOfferHandler() && offers.IsStarterPackActive();
  const bool show = offers.IsLTDOfferActive() && !starterPackRuns && stateID != StateID::StoreMenuState;
  SetShown(coinsOfferLabel, show);
  SetShown(gemsOfferLabel, show);
}
