// The oriental kitchen's serve and the callout sizes.

#include "gameplay/kitchen/oriental/AsianKitchenManager.h"

void AsianKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}

ScaledDeliveryItems AsianKitchenManager::CheckProductDelivery(engine::GameObject*, engine::GameObject*) { return {}; }

void AsianKitchenManager::ResetCustomerOrderScale() {}

void AsianKitchenManager::ResetCustomerOrderScale(int) {}

void AsianKitchenManager::ServePlate(engine::Transform*, engine::Transform*, engine::Transform*) {}
void AsianKitchenManager::ServeGreenTea(engine::Transform*, engine::Transform*, engine::Transform*) {}
void AsianKitchenManager::ServeDumpling(engine::Transform*, engine::Transform*, engine::Transform*) {}
void AsianKitchenManager::ServePudding(engine::Transform*, engine::Transform*) {}
void AsianKitchenManager::CompleteCustomer(engine::Transform*, int, ServedKind, int) {}
void AsianKitchenManager::ReleaseServedCopy() {}
