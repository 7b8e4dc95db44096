// The web shop's orders: the Store contract's members it answers, through the
// run's XsollaManager.
#include "services/store/StoreService.h"
#include "services/store/webshop/XsollaManager.h"

namespace store {

namespace {
// Looked up afresh at each call rather than kept, so it can be null each time and each member
// below tests it: without a manager the getter answers false and the other members do nothing.
std::shared_ptr<webshop::XsollaManager> WebShopManager() { return webshop::XsollaManager::Resolve(); }
}  // namespace

bool StoreService::IsGetPurchaseDataApiInitiated() {
  auto manager = WebShopManager();
  return manager && manager->IsGetPurchaseDataApiInitiated();
}
// A value set while no manager resolves is dropped: nothing is stored here to be handed over once
// one exists.
void StoreService::set_IsGetPurchaseDataApiInitiated(bool value) {
  if (auto manager = WebShopManager()) manager->set_IsGetPurchaseDataApiInitiated(value);
}
void StoreService::InvokeGetPurchaseAPI() {
  if (auto manager = WebShopManager()) manager->InvokeGetPurchaseAPI();
}
void StoreService::set_isHudIntroDone(bool value) {
  if (auto manager = WebShopManager()) manager->set_isHudIntroDone(value);
}
void StoreService::set_isPackIntroDone(bool value) {
  if (auto manager = WebShopManager()) manager->set_isPackIntroDone(value);
}
void StoreService::InvokeGetTokenAPIOnce() {
  if (auto manager = WebShopManager()) manager->InvokeGetTokenAPIOnce();
}

}  // namespace store
