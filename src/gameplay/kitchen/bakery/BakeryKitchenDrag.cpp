// The bakery kitchen: dragging a held item.

#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"

void BakeryKitchenManager::OnMouseDragCustom() {}
