// The bakery kitchen: touch down, picking up and placing.

#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"

void BakeryKitchenManager::OnMouseDownCustom() {}

void BakeryKitchenManager::SelectItemFromSlab(engine::Transform* /*item*/) {}

void BakeryKitchenManager::SelectItemFromOven(engine::Transform* /*item*/) {}

void BakeryKitchenManager::PutSelectedToTarget(engine::Transform* /*plate*/) {}

void BakeryKitchenManager::resetSelected() {}

void BakeryKitchenManager::ChangeSortingOrder() {}

void BakeryKitchenManager::SetCakeBasePlate() {}
