// The tex-mex kitchen's serve: a carried item meeting a customer, the order
// callouts that grow under it and shrink back, and the reset after a level.

#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"

ScaledDeliveryItems MaxiconKitchenManager::CheckProductDelivery(engine::GameObject*, engine::GameObject*) { return {}; }
void MaxiconKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}
void MaxiconKitchenManager::ResetCustomerOrderScale() {}
void MaxiconKitchenManager::ResetCustomerOrderScale(int) {}
void MaxiconKitchenManager::ResetProgress() {}
