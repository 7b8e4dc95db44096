#include "services/offers/piggybank/PiggyBankInstall.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "services/offers/piggybank/PiggyBank.h"
#include "services/store/controller/InAppPurchaseScript.h"

namespace offers::piggybank {

namespace {

// The bank's place in the store's purchase chain. It pays from the saved
// gems and the record's products, so a purchase the store hands back before
// any screen shows the bank (after a restart, a pending one) is paid.
void JoinThePurchaseChain() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  for (store::InAppPurchaseScript::PurchaseReceiver& receiver : controller->purchaseReceivers) {
    if (receiver.name != "piggy bank") continue;
    receiver.claim = [](const std::string& sku) { return PiggyBankMaster::Run().OnProcessIAPPurchase(sku); };
    receiver.pays = [](const std::string& sku) { return PiggyBankMaster::Run().IsPiggyBankProduct(sku); };
    receiver.productIds = [] { return PiggyBankMaster::Run().ProductIds(); };
  }
}

}  // namespace

void InstallPiggyBankForRun(engine::Engine& /*engine*/) {
  PiggyBankMaster::ResetForRun();
  JoinThePurchaseChain();
}

}  // namespace offers::piggybank
