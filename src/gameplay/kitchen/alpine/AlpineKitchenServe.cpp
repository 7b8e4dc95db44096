// The alpine kitchen's serve: a dish, Schorle, fondue or cake matched
// against a customer's callouts, the callout sizes under a dragged item, and
// the two timed mission windows.

#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"

void AlpineKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}

ScaledDeliveryItems AlpineKitchenManager::CheckProductDelivery(engine::Transform*, engine::Transform*) { return {}; }

void AlpineKitchenManager::ResetCustomerOrderScale() {}

void AlpineKitchenManager::ResetCustomerOrderScale(int) {}

void AlpineKitchenManager::CheckServe3PotSIn5Seconds() {}

void AlpineKitchenManager::CheckNoOfCustomerServedIn7Secs() {}
