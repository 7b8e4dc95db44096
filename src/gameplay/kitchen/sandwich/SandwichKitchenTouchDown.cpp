// The sandwich kitchen's touch down: taking from the plates and the grill.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"

void SandwichKitchenManager::OnMouseDownCustom() {}

void SandwichKitchenManager::SelectItemFromSlab(engine::Transform*) {}

void SandwichKitchenManager::SelectItemFromGrill(engine::Transform*) {}

void SandwichKitchenManager::ChangeSortingOrder() {}
