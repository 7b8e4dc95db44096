// The Brazil kitchen's serve.
//
// Main thread only.

#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"

void BrazilKitchenManager::CheckProduct(engine::Transform* /*customer*/, engine::Transform* /*item*/) {}

ScaledDeliveryItems BrazilKitchenManager::CheckProductDelivery(engine::Transform* /*customer*/,
                                                               engine::Transform* /*item*/) {
  return {};
}

void BrazilKitchenManager::ResetCustomerOrderScale() {}

void BrazilKitchenManager::ResetCustomerOrderScale(int /*customerID*/) {}

void BrazilKitchenManager::CheckNoOfCustomerServedIn2Secs() {}

void BrazilKitchenManager::CheckServe3PorkIn5Seconds() {}

void BrazilKitchenManager::CloseUnfinishedWindows() {}

void BrazilKitchenManager::CompleteCustomer(engine::Transform*, int, int) {}
void BrazilKitchenManager::BookDelivery(engine::Transform*, int, int, int) {}
void BrazilKitchenManager::ServePlate(engine::Transform*, engine::Transform*, engine::Transform*) {}
bool BrazilKitchenManager::ServeShrimp(engine::Transform*, engine::Transform*, engine::Transform*) { return false; }
void BrazilKitchenManager::ServeLemonade(engine::Transform*, engine::Transform*, engine::Transform*) {}
void BrazilKitchenManager::ServePapayaCream(engine::Transform*, engine::Transform*) {}
