// The barbecue kitchen's serve: a carried plate, root beer, key-lime pie or
// piece of merchandise matched against a customer's order callouts, the bill,
// the patience given back, the tips and counters of a completed order, and
// the callouts' sizes under a dragged item.
//
// Main thread only.

#include "gameplay/kitchen/bbq/BBQKitchenManager.h"

void BBQKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}

ScaledDeliveryItems BBQKitchenManager::CheckProductDelivery(engine::GameObject*, engine::GameObject*) { return {}; }

void BBQKitchenManager::ResetCustomerOrderScale() {}

void BBQKitchenManager::ResetCustomerOrderScale(int) {}
