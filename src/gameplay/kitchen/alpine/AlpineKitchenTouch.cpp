// The alpine kitchen's drag, release, flight home and dust bin.

#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"

void AlpineKitchenManager::OnMouseDragCustom() {}

void AlpineKitchenManager::OnMouseUpCustom() {}

engine::Routine AlpineKitchenManager::TraverseBack() { co_return; }

void AlpineKitchenManager::OnMouseUpCustom1() {}

void AlpineKitchenManager::PutSelectedToTarget(engine::Transform*) {}

void AlpineKitchenManager::PutSelectedToTarget1(engine::Transform*) {}

void AlpineKitchenManager::HandleDustBin() {}

void AlpineKitchenManager::resetSelected() {}

void AlpineKitchenManager::resetSelected1() {}

void AlpineKitchenManager::EnableItem() {}
