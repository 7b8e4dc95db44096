// The web shop's orders: the Store contract's members it answers.
#include "services/store/StoreService.h"

namespace store {

bool StoreService::IsGetPurchaseDataApiInitiated() { return contracts::Store::IsGetPurchaseDataApiInitiated(); }
void StoreService::set_IsGetPurchaseDataApiInitiated(bool value) {
  contracts::Store::set_IsGetPurchaseDataApiInitiated(value);
}
void StoreService::InvokeGetPurchaseAPI() { contracts::Store::InvokeGetPurchaseAPI(); }
void StoreService::set_isHudIntroDone(bool value) { contracts::Store::set_isHudIntroDone(value); }
void StoreService::set_isPackIntroDone(bool value) { contracts::Store::set_isPackIntroDone(value); }
void StoreService::InvokeGetTokenAPIOnce() { contracts::Store::InvokeGetTokenAPIOnce(); }

}  // namespace store
