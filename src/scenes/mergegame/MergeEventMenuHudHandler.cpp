/*
 * Keeps the coin and gem counters in step with the wallet while the merge event runs. Awake
 * subscribes to the HUD signals and the store's purchase callback, and OnDestroy undoes both.
 * Showing, a treasury update and a purchase all end in SetHudData, which reads the wallet afresh,
 * so no handler carries figures of its own.
 */
#include "scenes/mergegame/MergeEventMenuHudHandler.h"

#include "core/signals/SignalManager.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "state/wallet/GameManagerWallet.h"

namespace mergegame {

namespace {
namespace signals = Corvane::Modules::MergeEvent::View::Signals;
using PurchaseCallback = engine::Delegate<std::string>;

Vessik::Core::SignalSystem::SignalManager& SignalHub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}
}  // namespace

// listening_ keeps the pair balanced: a second Awake adds no double subscription, and OnDestroy
// without an Awake removes nothing.
void MergeEventMenuHudHandler::Awake() {
  if (listening_) return;
  listening_ = true;
  SignalHub().SubscribeSignal(this, &MergeEventMenuHudHandler::OnEnableHud);
  SignalHub().SubscribeSignal(this, &MergeEventMenuHudHandler::OnDisableHud);
  SignalHub().SubscribeSignal(this, &MergeEventMenuHudHandler::OnTreasuryUpdated);
  store::catalogue::IAPCallBackManager::onPurchaseCallback.Add(
      PurchaseCallback::Bind(this, &MergeEventMenuHudHandler::OnPurchase));
}

void MergeEventMenuHudHandler::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  SignalHub().UnsubscribeSignal(this, &MergeEventMenuHudHandler::OnEnableHud);
  SignalHub().UnsubscribeSignal(this, &MergeEventMenuHudHandler::OnDisableHud);
  SignalHub().UnsubscribeSignal(this, &MergeEventMenuHudHandler::OnTreasuryUpdated);
  // The callback list is static and outlives this object, so the entry must go. The delegate is
  // bound anew, so removal relies on the same object and method comparing equal.
  store::catalogue::IAPCallBackManager::onPurchaseCallback.Remove(
      PurchaseCallback::Bind(this, &MergeEventMenuHudHandler::OnPurchase));
}

// Reads the holder's own flag, not its parents'; false without a holder.
bool MergeEventMenuHudHandler::Shown() const { return hudHolder && hudHolder->activeSelf(); }

void MergeEventMenuHudHandler::SetHudData() {
  const std::string coins = std::to_string(GameManagerWallet::TC());
  const std::string gems = std::to_string(GameManagerWallet::TG());
  // Compared first, so an unchanged figure doesn't touch the text.
  if (coinText && coinText->text() != coins) coinText->set_text(coins);
  if (gemText && gemText->text() != gems) gemText->set_text(gems);
}

void MergeEventMenuHudHandler::OnEnableHud(const signals::EnableHudSignal&) {
  if (hudHolder && !hudHolder->activeSelf()) hudHolder->SetActive(true);
  SetHudData();
}

void MergeEventMenuHudHandler::OnDisableHud(const signals::DisableHudSignal&) {
  if (hudHolder && hudHolder->activeSelf()) hudHolder->SetActive(false);
}

void MergeEventMenuHudHandler::OnTreasuryUpdated(const signals::TreasuryUpdated&) { SetHudData(); }

void MergeEventMenuHudHandler::OnPurchase(std::string /*sku*/) { SetHudData(); }

}  // namespace mergegame
