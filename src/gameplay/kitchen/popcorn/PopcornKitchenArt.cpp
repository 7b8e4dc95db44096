// The popcorn kitchen's pictures by level: the stands and the freezer, the
// mixing slab's and the stored bags' layers, every bag's layers; the
// street's sprite-name tables; the main drinks' start and the reset after a
// level.

#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"

void PopcornKitchenManager::SetSpriteNames() {}

void PopcornKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}

void PopcornKitchenManager::UpdatePopcornSlabAccordingtoUpgrade() {}

void PopcornKitchenManager::UpdateStorageItemAccordingtoUpgrade() {}

void PopcornKitchenManager::DisableAllParticles() { streetkitchen::HideMainBeverageSteam(); }

void PopcornKitchenManager::ResetProgress() {}
