/*
 * Sets up the feature at program start and again at a session's wake-up: the live-ops handler goes
 * into the registry, the manager is installed and the store's purchase chain gets this feature's
 * callbacks.
 */
#include "services/offers/rollingoffers/RollingOffersInstall.h"

#include <memory>

#include "engine/core/Engine.h"
#include "services/offers/rollingoffers/RollingOffersLiveOps.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"
#include "services/store/controller/InAppPurchaseScript.h"

namespace offers::rollingoffers {

namespace {

// The rolling offers' place in the store's purchase chain: after the store
// catalogue, before the no-ads offer.
void JoinThePurchaseChain() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  for (store::InAppPurchaseScript::PurchaseReceiver& receiver : controller->purchaseReceivers) {
    // Only an entry already in the chain is filled, so its place in the order stays as the store
    // set it.
    if (receiver.name != "rolling offers") continue;
    receiver.claim = &RollingOffersPurchaseCallbackReceiver::OnProcessIAPPurchase;
    receiver.pays = &RollingOffersPurchaseCallbackReceiver::PaysFor;
    receiver.productIds = &RollingOffersPurchaseCallbackReceiver::ProductIds;
  }
}

}  // namespace

void InitializeRollingOffersDependencies() {
  // A registration already in place is left alone. The callback looks the manager up at each call
  // and is assigned, not added, so running this again does no doubling.
  if (!RollingOffersLiveOpsHandler::Resolve()) RollingOffersLiveOpsHandler::Register();
  if (std::shared_ptr<RollingOffersLiveOpsHandler> handler = RollingOffersLiveOpsHandler::Resolve()) {
    handler->onRecordTaken = [] {
      if (RollingOffersManager* m = RollingOffersManager::Instance()) m->TakeRecord();
    };
  }
  JoinThePurchaseChain();
}

void InstallRollingOffersForRun(engine::Engine& engine) {
  RollingOffersLiveOpsHandler::Register();
  RollingOffersManager::InstallForRun(engine);
  InitializeRollingOffersDependencies();
}

}  // namespace offers::rollingoffers
