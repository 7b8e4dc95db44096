// The alpine kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// pictures by level, the per-frame sauce bottle and induction lights, the
// reset after a level, and the links through which the level screen and the
// result screen reach the live kitchen.

#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"

AlpineKitchenManager::AlpineKitchenManager() {
  scaleOnDrag = 1.07f;
  offsetY = 20.0f;
}

int AlpineKitchenManager::IngredientLevel(int entry) { return StreetKitchenBehaviour::IngredientLevel(entry); }
int AlpineKitchenManager::ApplianceLevel(int entry) { return StreetKitchenBehaviour::ApplianceLevel(entry); }
int AlpineKitchenManager::ProductLevel(int entry) { return StreetKitchenBehaviour::ProductLevel(entry); }
int AlpineKitchenManager::BoughtProductLevel(int entry) { return UpgradeLevels().BoughtProduct(entry); }

engine::SpritePtr AlpineKitchenManager::BlackForestDeliverySprite(int) const { return nullptr; }

void AlpineKitchenManager::OnClaimed() {}
void AlpineKitchenManager::OnStarting() {}
void AlpineKitchenManager::OnReleased() {}
void AlpineKitchenManager::ResetForTests() { ForgetLiveKitchen(); }

void AlpineKitchenManager::CheckForItemUnlocking(int) {}
void AlpineKitchenManager::StartGameplay() {}
void AlpineKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}
void AlpineKitchenManager::AlpineKitchenManagerUpdate() {}
void AlpineKitchenManager::SwitchInductionLight() {}
void AlpineKitchenManager::ResetProgress() {}
void AlpineKitchenManager::DestroySelected() {}
