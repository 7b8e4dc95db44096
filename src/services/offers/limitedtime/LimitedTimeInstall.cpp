#include "services/offers/limitedtime/LimitedTimeInstall.h"

#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "services/offers/limitedtime/LTDOfferHandler.h"
#include "services/offers/limitedtime/LTDScreens.h"
#include "services/store/controller/InAppPurchaseScript.h"

namespace offers::limitedtime {

namespace {

// The deal's place in the store's purchase chain: right after the starter
// pack. Its products are paid only with their rewards resolved.
void JoinTheDealToThePurchaseChain() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  for (store::InAppPurchaseScript::PurchaseReceiver& receiver : controller->purchaseReceivers) {
    if (receiver.name != "limited-time deal") continue;
    receiver.claim = &LTDPurchaseCallbackReceiver::OnProcessIAPPurchase;
    receiver.pays = &LTDPurchaseCallbackReceiver::PaysFor;
    receiver.productIds = &LTDPurchaseCallbackReceiver::ProductIds;
  }
}

// Every screen change gives the deal its chance to start.
void ProcessDealOnScreenChange(StateID) {
  if (LTDOfferHandler* handler = LTDOfferHandler::Instance()) handler->ProcessData();
}

}  // namespace

bool IsLTDPopupShown() {
  // The popup is made at its first opening; before that it is not shown.
  LTDPopupHandler* popup = LTDPopupHandler::instanceIfMade();
  return popup && popup->IsShown();
}

void InitializeLTDDependencies() {
  if (!LTDFirebaseDataHandler::Resolve()) LTDFirebaseDataHandler::Register();
  JoinTheDealToThePurchaseChain();
}

void InstallLimitedTimeForRun(engine::Engine& engine) {
  (void)engine;
  LTDFirebaseDataHandler::Register();
  LTDOfferHandler::EnsureInstance();
  LTDOfferHandler::isShownOnce = false;
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>(&ProcessDealOnScreenChange));
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>(&ProcessDealOnScreenChange));
  JoinTheDealToThePurchaseChain();
}

}  // namespace offers::limitedtime
