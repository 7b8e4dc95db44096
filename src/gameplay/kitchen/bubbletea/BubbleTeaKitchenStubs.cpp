// Operations of the bubble-tea kitchen still to come: each does nothing yet.
// Whoever builds one in its own file removes it from here.

#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"

// --- Touch down
void BubbleTeaKitchenManager::OnMouseDownCustom() {}
void BubbleTeaKitchenManager::SelectItemFromSlab(engine::Transform*) {}
void BubbleTeaKitchenManager::StartBlender(int) {}
void BubbleTeaKitchenManager::StartPretzelOven() {}

// --- Drag, release, fly-back and the dust bin
void BubbleTeaKitchenManager::OnMouseDragCustom() {}
void BubbleTeaKitchenManager::OnMouseUpCustom() {}
engine::Routine BubbleTeaKitchenManager::TraverseBack() { return {}; }
void BubbleTeaKitchenManager::OnMouseUpCustom1() {}
void BubbleTeaKitchenManager::PutSelectedToTarget(engine::Transform*) {}
void BubbleTeaKitchenManager::PutSelectedToTarget1(engine::Transform*) {}
void BubbleTeaKitchenManager::HandleDustBin() {}
void BubbleTeaKitchenManager::resetSelected() {}
void BubbleTeaKitchenManager::resetSelected1() {}
void BubbleTeaKitchenManager::EnableItem() {}
void BubbleTeaKitchenManager::DestroySelectedForWaffleSlabIngriedient() {}
