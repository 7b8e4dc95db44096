#include "services/store/screen/StoreScreen.h"

#include <string>

#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"

namespace store::screen {

// Until the store screen is in, the store button buys the catalogue's first
// coin pack through the older store's entry point.
void OnClickStoreState() {
  InAppPurchaseScript* c = InAppPurchaseScript::Instance();
  if (!c) return;
  c->pendingIapPurchaseSource = IapPurchaseSource::MainStore;
  c->PurchaseItem(std::string("com.corvane.tarvello.coin_pack_1"));
}

void OnClickChooseInApp(int /*buttonIndex*/) {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::screen
