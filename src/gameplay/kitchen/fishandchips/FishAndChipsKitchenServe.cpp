// The fish-and-chips kitchen's serve. Not built yet: nothing is served.

#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"

void FishAndChipsKitchenManager::CheckProduct(engine::Transform*, engine::Transform*) {}
ScaledDeliveryItems FishAndChipsKitchenManager::CheckProductDelivery(engine::Transform*, engine::Transform*) {
  return {};
}
void FishAndChipsKitchenManager::ResetCustomerOrderScale() {}
void FishAndChipsKitchenManager::ResetCustomerOrderScale(int) {}
void FishAndChipsKitchenManager::CheckServe3CodIn5Seconds() {}
void FishAndChipsKitchenManager::ServeDish(engine::Transform*, engine::Transform*, engine::Transform*) {}
void FishAndChipsKitchenManager::ServeCrumpet(engine::Transform*, engine::Transform*, engine::Transform*) {}
void FishAndChipsKitchenManager::ServeCider(engine::Transform*, engine::Transform*, engine::Transform*) {}
void FishAndChipsKitchenManager::ServeCherryTart(engine::Transform*, engine::Transform*) {}
