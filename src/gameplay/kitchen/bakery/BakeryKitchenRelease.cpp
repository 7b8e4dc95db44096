// The bakery kitchen: releasing a held item on a target.

#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"

void BakeryKitchenManager::OnMouseUpCustom() {}

bool BakeryKitchenManager::CheckTableTopForDifferentDishes() { return false; }
