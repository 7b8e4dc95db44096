// The tandoor kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// pictures by level, the per-frame step, the reset after a level, and the
// links through which the level screen, the naan slicers and the result
// screen reach the live kitchen.

#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"

#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"

TandoorKitchenManager::TandoorKitchenManager() {
  platesOrignalScale = 1.5f;
  maxScaledSizeOfDeliveryItem = 1.0f;
}

void TandoorKitchenManager::OnClaimed() {}
void TandoorKitchenManager::OnStarting() {}
void TandoorKitchenManager::OnLevelSetUpDone() {}
void TandoorKitchenManager::OnReleased() {}
void TandoorKitchenManager::OnDisabled() {}

void TandoorKitchenManager::ResetForTests() { ForgetLiveKitchen(); }

void TandoorKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}
void TandoorKitchenManager::CheckForItemUnlocking(int /*levelNo*/) {}
void TandoorKitchenManager::StartGameplay() {}
void TandoorKitchenManager::ResetProgress() {}
void TandoorKitchenManager::TandoorKitchenManagerUpdate() {}
