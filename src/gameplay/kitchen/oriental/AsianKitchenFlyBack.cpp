// The oriental kitchen's flight home and its arrival.

#include "gameplay/kitchen/oriental/AsianKitchenManager.h"

engine::Routine AsianKitchenManager::TraverseBack() { co_return; }

void AsianKitchenManager::OnMouseUpCustom1() {}

void AsianKitchenManager::PutSelectedToTarget1(engine::Transform*) {}

void AsianKitchenManager::resetSelected1() {}
