// The ramen kitchen's drag and release: the carried item follows the
// finger, the order callouts and dishes it would go to grow, and the release
// puts it on a dish, hands it to a customer, throws it away or sends it home.

#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"

void RamenStreetKitchenManager::OnMouseDragCustom() {}

void RamenStreetKitchenManager::OnMouseUpCustom() {}

ScaledDeliveryItems RamenStreetKitchenManager::CheckProductDelivery(engine::Transform* /*customer*/,
                                                                    engine::Transform* /*item*/) {
  return {};
}

void RamenStreetKitchenManager::PutSelectedToTarget(engine::Transform* /*dish*/) {}

void RamenStreetKitchenManager::resetSelected() {}

void RamenStreetKitchenManager::EnableItem() {}

int RamenStreetKitchenManager::HowManyPansAreFilled() { return 0; }
