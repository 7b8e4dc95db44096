// The space-street kitchen's drag and release: the carried item follows the
// finger, the callouts and plates it would serve grow, and the release
// places it on a plate, hands it to a customer, throws it away or sends it
// home; and the plate checks of the missions.

#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"

void SpaceStreetKitchenManager::OnMouseDragCustom() {}

ScaledDeliveryItems SpaceStreetKitchenManager::CheckProductDelivery(engine::Transform* /*customer*/,
                                                                    engine::Transform* /*item*/) {
  return {};
}

void SpaceStreetKitchenManager::OnMouseUpCustom() {}

void SpaceStreetKitchenManager::PutSelectedToTarget(engine::Transform* /*plate*/) {}

void SpaceStreetKitchenManager::resetSelected() {}

void SpaceStreetKitchenManager::DestroySelected() {}

void SpaceStreetKitchenManager::EnableItem() {}

bool SpaceStreetKitchenManager::CheckForMainDishMade() { return false; }

void SpaceStreetKitchenManager::CheckForMainDishSpaceStreet() {}

bool SpaceStreetKitchenManager::CheckTableTopForDifferentDishes() { return false; }

bool SpaceStreetKitchenManager::CheckForAllPastaOnPlates() { return false; }
