// The bakery kitchen: the flight home of a held item and its arrival.

#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"

engine::Routine BakeryKitchenManager::TraverseBack() { co_return; }

void BakeryKitchenManager::OnMouseUpCustom1() {}

void BakeryKitchenManager::PutSelectedToTarget1(engine::Transform* /*plate*/) {}

void BakeryKitchenManager::resetSelected1() {}

void BakeryKitchenManager::EnableItem() {}
