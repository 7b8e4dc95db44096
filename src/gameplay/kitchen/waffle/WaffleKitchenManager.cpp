// The waffle kitchen's life cycle.

#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

bool WaffleKitchenManager::IsPlatedDish(int) { return false; }
bool WaffleKitchenManager::IsWaffleDish(int) { return false; }

WaffleKitchenManager::WaffleKitchenManager() = default;

void WaffleKitchenManager::OnClaimed() {}
void WaffleKitchenManager::OnStarting() {}
void WaffleKitchenManager::OnReleased() {}
void WaffleKitchenManager::ResetForTests() { ForgetLiveKitchen(); }

void WaffleKitchenManager::CheckForItemUnlocking(int) {}
void WaffleKitchenManager::StartGameplay() {}
void WaffleKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}
void WaffleKitchenManager::UpdateWaffleSlabAccordingtoUpgrade() {}
void WaffleKitchenManager::UpdateStorageItemAccordingtoUpgrade() {}
void WaffleKitchenManager::WaffleKitchenManagerUpdate() {}
void WaffleKitchenManager::EnableItem() {}
void WaffleKitchenManager::RestIngridientChunkAfterUsed(int) {}
void WaffleKitchenManager::EnablePlateParticle() {}
void WaffleKitchenManager::DisableAllParticles() {}
void WaffleKitchenManager::ResetProgress() {}
void WaffleKitchenManager::CheckServe3WafflesIn3Seconds() {}
void WaffleKitchenManager::CheckServe3RedVelvetHotChocolateIn3Seconds() {}
