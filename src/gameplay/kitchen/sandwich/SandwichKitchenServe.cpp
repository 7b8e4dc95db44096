// The sandwich kitchen's serve: a held sandwich, cola, soup or cookie matched
// against a customer's order callouts, the callouts' sizes under a dragged
// item, and the plates' rest sizes.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"

void SandwichKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}

ScaledDeliveryItems SandwichKitchenManager::CheckProductDelivery(engine::GameObject*, engine::GameObject*) {
  return {};
}

void SandwichKitchenManager::ResetCustomerOrderScale() {}

void SandwichKitchenManager::ResetCustomerOrderScale(int) {}

void SandwichKitchenManager::ResetPlateScale() {}
