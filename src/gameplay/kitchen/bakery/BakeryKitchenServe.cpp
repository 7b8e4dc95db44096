// The bakery kitchen: serving a customer and the order callouts' sizes.

#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"

void BakeryKitchenManager::CheckProduct(engine::Transform* /*customer*/, engine::Transform* /*item*/) {}

ScaledDeliveryItems BakeryKitchenManager::CheckProductDelivery(engine::GameObject* /*customer*/,
                                                               engine::GameObject* /*item*/) {
  return {};
}

void BakeryKitchenManager::ResetCustomerOrderScale() {}

void BakeryKitchenManager::ResetCustomerOrderScale(int /*customerID*/) {}
