// The sandwich kitchen's drag.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"

void SandwichKitchenManager::OnMouseDragCustom() {}
