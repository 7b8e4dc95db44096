#include "services/offers/persistentpack/PersistentPackInstall.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/offers/persistentpack/PersistentPackData.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/offers/ServerOffers.h"

namespace offers::persistentpack {

namespace {

constexpr const char* kReceiverName = "persistent starter pack";

// The remote starter packs sell some of the same products: while one of
// their running offers pays the product, the purchase is theirs.
bool RemoteStarterPackPays(const std::string& sku) {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return false;
  for (const store::InAppPurchaseScript::PurchaseReceiver& r : controller->purchaseReceivers)
    if (r.name == "starter pack" && r.pays && r.pays(sku)) return true;
  return false;
}

// The sale is asked first in the store's purchase chain, for its own products only.
void JoinThePurchaseChain() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  auto& receivers = controller->purchaseReceivers;
  if (std::any_of(receivers.begin(), receivers.end(), [](const auto& r) { return r.name == kReceiverName; })) return;
  store::InAppPurchaseScript::PurchaseReceiver receiver;
  receiver.name = kReceiverName;
  receiver.claimedLog = "Persistent starter pack purchase is completed successfully";
  receiver.claim = [](const std::string& sku) {
    PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance();
    return sale && !RemoteStarterPackPays(sku) && sale->ClaimPurchase(sku);
  };
  receiver.pays = [](const std::string& sku) {
    PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance();
    return sale && !RemoteStarterPackPays(sku) && sale->Pays(sku);
  };
  receiver.productIds = [] {
    std::vector<std::string> ids;
    for (std::string_view sku : PersistentStarterPackSkus()) ids.emplace_back(sku);
    return ids;
  };
  receivers.insert(receivers.begin(), std::move(receiver));
}

}  // namespace

void InstallPersistentPackForRun(engine::Engine& engine) {
  auto sale = std::make_shared<PersistentStarterPackSystem>(engine);
  engine.SetService<PersistentStarterPackSystem>(sale);
  // A tile of the store's grid selling one of the sale's products buys it here.
  store::offers::OfferStack::saleRoute = [](const std::string& sku) {
    PersistentStarterPackSystem* s = PersistentStarterPackSystem::Instance();
    if (!s || !IsPersistentStarterPackSku(sku)) return false;
    s->callingFromOfferStack = true;
    s->BuyConsumable(sku);
    return true;
  };
  engine.AddSystem(engine::FramePhase::PreLateUpdate, [] {
    if (PersistentStarterPackSystem* s = PersistentStarterPackSystem::Instance())
      s->Update(engine::Time::unscaledDeltaTime());
  });
  // The store's server offers keep off the grid while a window runs.
  if (store::offers::ServerOffers* serverOffers = store::offers::ServerOffers::Instance())
    serverOffers->saleHoldsGrid = [] {
      PersistentStarterPackSystem* s = PersistentStarterPackSystem::Instance();
      return s && s->isTimerRunning();
    };
  JoinThePurchaseChain();
}

}  // namespace offers::persistentpack
