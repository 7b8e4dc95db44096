// The waffle kitchen's serve: a held item matched against a customer's order
// callouts, the bill, the tip and the counters; the callouts' sizes under a
// dragged item; the coin lesson.

#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

void WaffleKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}

ScaledDeliveryItems WaffleKitchenManager::CheckProductDelivery(engine::Transform*, engine::Transform*) { return {}; }

void WaffleKitchenManager::ResetCustomerOrderScale() {}

void WaffleKitchenManager::ResetCustomerOrderScale(int) {}

void WaffleKitchenManager::CheckAllCoinsCollected() {}
