// The waffle kitchen's flight home and the landing at its end.

#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

engine::Routine WaffleKitchenManager::TraverseBack() { co_return; }

void WaffleKitchenManager::OnMouseUpCustom1() {}

void WaffleKitchenManager::PutSelectedToTarget1(engine::Transform*) {}

void WaffleKitchenManager::resetSelected1() {}

void WaffleKitchenManager::ResetPlate() {}
