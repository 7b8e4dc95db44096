// The fish-and-chips kitchen's drag, release, flight home and dust bin. Not
// built yet: a drag or release changes nothing.

#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"

void FishAndChipsKitchenManager::OnMouseDragCustom() {}
void FishAndChipsKitchenManager::OnMouseUpCustom() {}
engine::Routine FishAndChipsKitchenManager::TraverseBack() { return {}; }
void FishAndChipsKitchenManager::OnMouseUpCustom1() {}
void FishAndChipsKitchenManager::PutSelectedToTarget(engine::Transform*) {}
void FishAndChipsKitchenManager::PutSelectedToTarget1(engine::Transform*) {}
void FishAndChipsKitchenManager::HandleDustBin() {}
void FishAndChipsKitchenManager::resetSelected() {}
void FishAndChipsKitchenManager::resetSelected1() {}
void FishAndChipsKitchenManager::EnableItem() {}
void FishAndChipsKitchenManager::DestroySelected() {}
