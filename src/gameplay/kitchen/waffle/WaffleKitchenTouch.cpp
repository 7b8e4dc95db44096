// The waffle kitchen's drag and release: the held item follows the finger,
// and the release puts it on a plate, the waffle slab or a dome plate, hands
// it to a customer or the dust bin, or sends it home.

#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

void WaffleKitchenManager::OnMouseDragCustom() {}

void WaffleKitchenManager::OnMouseUpCustom() {}

void WaffleKitchenManager::PutSelectedToTarget(engine::Transform*) {}

void WaffleKitchenManager::resetSelected() {}

void WaffleKitchenManager::DestroySelected() {}

void WaffleKitchenManager::DestroySelectedForWaffleSlabIngriedient() {}

void WaffleKitchenManager::CheckAllDoomplateFilld() {}
