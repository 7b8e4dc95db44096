// The fish-and-chips kitchen's touch down. Not built yet: a touch changes
// nothing.

#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"

void FishAndChipsKitchenManager::OnMouseDownCustom() {}

void FishAndChipsKitchenManager::SelectItemFromSlab(engine::Transform*) {}
