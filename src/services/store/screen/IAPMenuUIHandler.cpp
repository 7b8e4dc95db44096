/*
 * Switches the store panel between two views and fills the visible one from the catalogue through
 * a coroutine. Enabling the panel subscribes to the close signal and opens the mini view; the
 * signal and a direct close both go through DisableStore. Every new fill first stops the earlier
 * ones, so the two views are not filled side by side.
 */
#include "services/store/screen/IAPMenuUIHandler.h"

#include <memory>

#include "contracts/Contract.h"
#include "contracts/Sound.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/screen/StoreMenuState.h"
#include "services/store/screen/StoreUIHandler.h"
#include "state/global/Global.h"
#include "ui/views/AnimationViews.h"

namespace store::screen {

using Vessik::Core::SignalSystem::SignalManager;

namespace {

// Null when there is no data handler; the Init methods then start no fill.
std::shared_ptr<const catalogue::IapBundleData> Catalogue() {
  std::shared_ptr<catalogue::IAPDataHandler> data = catalogue::IAPDependency::IAPDataHandler();
  return data ? data->bundleData() : nullptr;
}

void SetShown(StoreUIHandler* view, bool on) {
  if (view) view->gameObject()->SetActive(on);
}

}  // namespace

void IAPMenuUIHandler::OnEnable() {
  SignalManager::Me().SubscribeSignal<catalogue::OnCloseIAPStoreSignal>(this, &IAPMenuUIHandler::OnCloseSignal);
  prePurchaseCount = Global::noOfPurchasesDone();
  EnableMiniStore();
}

// Unsubscribing matches OnEnable, so a disabled panel no longer answers the close signal and a
// later enable does not subscribe twice.
void IAPMenuUIHandler::OnDisable() {
  SignalManager::Me().UnsubscribeSignal<catalogue::OnCloseIAPStoreSignal>(this, &IAPMenuUIHandler::OnCloseSignal);
  StopFills();
}

void IAPMenuUIHandler::OnCloseSignal() { DisableStore(); }

// The handles are cleared after stopping, so a repeated call, as when DisableStore is followed by
// OnDisable, finds nothing left to stop.
void IAPMenuUIHandler::StopFills() {
  if (miniFill_) StopCoroutine(miniFill_);
  if (mainFill_) StopCoroutine(mainFill_);
  miniFill_ = {};
  mainFill_ = {};
}

void IAPMenuUIHandler::EnableMiniStore() {
  SetShown(miniStoreObj.get(), true);
  SetShown(mainStoreObj.get(), false);
  InitMiniStore();
}

void IAPMenuUIHandler::EnableMainStore() {
  contracts::Get<contracts::Sound>().PlaySFX(contracts::Sound::SFX_BUTTON_TAP, false);
  SetShown(miniStoreObj.get(), false);
  SetShown(mainStoreObj.get(), true);
  InitMainStore();
}

void IAPMenuUIHandler::InitMiniStore() {
  StopFills();
  StoreUIHandler* view = miniStoreObj.get();
  std::shared_ptr<const catalogue::IapBundleData> data = Catalogue();
  // The fill runs as this object's coroutine, so it is not started while the object is inactive.
  // StopFills has already run by then, so an early return also leaves no old fill going.
  if (!view || !data || !gameObject()->activeInHierarchy()) return;
  miniFill_ = StartCoroutine(
      view->EnableStore(data->GetMiniStoreBundleBasedOnType(), data->GetComboStoreBundleBasedOnType(), true));
}

void IAPMenuUIHandler::InitMainStore() {
  StopFills();
  StoreUIHandler* view = mainStoreObj.get();
  std::shared_ptr<const catalogue::IapBundleData> data = Catalogue();
  if (!view || !data || !gameObject()->activeInHierarchy()) return;
  mainFill_ =
      StartCoroutine(view->EnableStore(data->GetIAPBundleBasedOnType(), data->GetComboStoreBundleBasedOnType(), false));
}

void IAPMenuUIHandler::DisableStore() {
  // A missing menu state does not block the close: the fills still stop and both views still hide.
  if (StoreMenuState* state = StoreMenuState::instance()) state->OnStoreClose();
  StopFills();
  SetShown(miniStoreObj.get(), false);
  SetShown(mainStoreObj.get(), false);
  // The closed store's packs leave the reveal; a scene that never revealed
  // anything gets no cascade for it.
  if (auto* cascade = engine::FindObjectOfType<AnimatorsCascadeManager>()) cascade->animatorsList.ClearList();
}

}  // namespace store::screen
