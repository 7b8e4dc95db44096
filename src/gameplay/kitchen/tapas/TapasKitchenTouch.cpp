// The tapas kitchen's drag with its delivery highlight, and the release with
// the placement on plates.

#include "gameplay/kitchen/tapas/TapasKitchenManager.h"

void TapasKitchenManager::OnMouseDragCustom() {}

ScaledDeliveryItems TapasKitchenManager::CheckProductDelivery(engine::Transform* /*customer*/,
                                                              engine::Transform* /*item*/) {
  return {};
}

void TapasKitchenManager::OnMouseUpCustom() {}

void TapasKitchenManager::PutSelectedToTarget(engine::Transform* /*plate*/) {}

void TapasKitchenManager::resetSelected() {}

void TapasKitchenManager::DestroySelected() { DestroySelectedResting(slab); }

void TapasKitchenManager::EnableItem() {}

bool TapasKitchenManager::CheckForMainDishMade() { return false; }

bool TapasKitchenManager::CheckForAllPastaOnPlates() { return true; }

bool TapasKitchenManager::CheckTableTopForDifferentDishes() { return false; }
