// The oriental kitchen's drag.

#include "gameplay/kitchen/oriental/AsianKitchenManager.h"

void AsianKitchenManager::OnMouseDragCustom() {}
