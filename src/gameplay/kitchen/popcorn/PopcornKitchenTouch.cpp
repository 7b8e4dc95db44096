// The popcorn kitchen's drag and release.

#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"

void PopcornKitchenManager::OnMouseDragCustom() {}

void PopcornKitchenManager::OnMouseUpCustom() {}

void PopcornKitchenManager::resetSelected() {}

void PopcornKitchenManager::DestroySelected() { DestroySelectedResting(slab); }

void PopcornKitchenManager::DestroySelectedForPopcornSlabIngriedient() {}

void PopcornKitchenManager::ResettItemsSlab() {}

void PopcornKitchenManager::EnableItem() {}
