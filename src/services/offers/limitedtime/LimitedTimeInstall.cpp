#include "services/offers/limitedtime/LimitedTimeInstall.h"

#include <optional>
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

// The deal's buy buttons name their bundle's product: the store buys it as it is.
void LetTheStoreBuyTheDealsBundles() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  controller->packResolvers.push_back([](const std::string& packId) -> std::optional<std::string> {
    for (const std::string& sku : LTDPurchaseCallbackReceiver::ProductIds())
      if (sku == packId) return packId;
    return std::nullopt;
  });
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
  // Each run starts without a deal until remote configuration delivers one.
  LTDOfferHandler::DestroyInstance();
  LTDOfferHandler::EnsureInstance();
  LTDOfferHandler::isShownOnce = false;
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>(&ProcessDealOnScreenChange));
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>(&ProcessDealOnScreenChange));
  JoinTheDealToThePurchaseChain();
  LetTheStoreBuyTheDealsBundles();
}

}  // namespace offers::limitedtime
