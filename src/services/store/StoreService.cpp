#include "services/store/StoreService.h"

#include <memory>
#include <string>

#include "app/storesheet/StoreSheet.h"
#include "engine/core/Engine.h"
#include "services/liveops/skuids/SkuIDMapper.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"

namespace store {

namespace {

// The catalogue's first coin pack of the main store.
constexpr std::string_view kFirstCoinPack = "com.corvane.tarvello.coin_pack_1";

InAppPurchaseScript* Controller() { return InAppPurchaseScript::Instance(); }

}  // namespace

bool StoreService::isInApp() { return Controller() && Controller()->isInApp; }
bool StoreService::isGoldHUDAnim() { return Controller() && Controller()->isGoldHUDAnim; }
bool StoreService::isCoinHUDAnim() { return Controller() && Controller()->isCoinHUDAnim; }

void StoreService::UpdateCoinsAndGoldAfterAnim() {
  if (InAppPurchaseScript* c = Controller()) c->UpdateCoinsAndGoldAfterAnim(c->packRequested);
}

void StoreService::set_operationTimeOutValue(int value) {
  if (InAppPurchaseScript* c = Controller()) c->set_operationTimeOutValue(value);
}

void StoreService::SetTypeOfPayer() {
  if (InAppPurchaseScript* c = Controller()) c->SetTypeOfPayer();
}

contracts::TypeOfPayer StoreService::typeOfPayer() {
  return Controller() ? Controller()->typeOfPayer : contracts::TypeOfPayer::NonPayer;
}

void StoreService::set_typeOfPayer(contracts::TypeOfPayer type) {
  if (InAppPurchaseScript* c = Controller()) c->typeOfPayer = type;
}

std::optional<engine::Vector3> StoreService::coinTargetPos() {
  return Controller() ? Controller()->coinTargetPos() : std::nullopt;
}

engine::GameObject* StoreService::thanksGivingLoadingScreen() {
  return Controller() ? Controller()->loadingScreen() : nullptr;
}

void StoreService::set_isOperationTimerStart(bool value) {
  if (InAppPurchaseScript* c = Controller()) c->set_isOperationTimerStart(value);
}

// The store screen takes this over; until then the plus buys the store's
// first coin pack (the catalogue's first coin pack, through the older store's
// entry point) with the main store as its source.
void StoreService::OnClickStoreState() {
  InAppPurchaseScript* c = Controller();
  if (!c) return;
  c->pendingIapPurchaseSource = IapPurchaseSource::MainStore;
  c->PurchaseItem(std::string(kFirstCoinPack));
}

bool StoreService::HasValidatedPurchase(const std::string& productId) {
  Purchaser* p = Purchaser::Instance();
  return p && p->HasValidatedPurchase(productId);
}

const IapData* StoreService::PurchaserIapData() {
  Purchaser* p = Purchaser::Instance();
  return p ? &p->iapData() : nullptr;
}

void StoreService::set_PurchaserIapData(const IapData& data) {
  if (Purchaser* p = Purchaser::Instance()) p->set_iapData(data);
}

// The analytics player properties' copy: kept by the analytics when it has
// one; until then there is none.
const IapData* StoreService::SwrveIapData() { return nullptr; }
void StoreService::set_SwrveIapData(const IapData& /*data*/) {}

void StoreService::InitializeDependencies() { catalogue::IAPDependency::Initialize(); }
void StoreService::LoadData() { catalogue::IAPDependency::LoadData(); }

// The session loads the product table last of the store's data; the store
// client starts then, so a purchase the store still holds unconfirmed (a kill
// before its confirmation, a receipt check that did not answer) is delivered
// again and granted once, whether or not the player opens a store this run.
void StoreService::LoadSkuIDMapperData() {
  if (auto handler = liveops::skuids::SkuIdDependencies::SkuIDMapperDataHandler()) handler->LoadData();
  if (Purchaser* purchaser = Purchaser::Instance()) purchaser->InitializePurchasing();
}

void InstallStoreForRun(engine::Engine& engine) {
  Purchaser::InstallForRun(engine);
  InAppPurchaseScript::InstallForRun(engine);
  storesheet::InstallForRun(engine);
  InAppPurchaseScript::InstallEntryForRun(engine);
  catalogue::InstallCatalogueForRun(engine);
  engine.SetService<contracts::Store>(std::make_shared<StoreService>());
}

}  // namespace store
