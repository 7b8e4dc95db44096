// The donut kitchen's life cycle.

#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"

DonutStreetKitchenManager::DonutStreetKitchenManager() { platesOrignalScale = 0.6f; }

void DonutStreetKitchenManager::OnClaimed() {}
void DonutStreetKitchenManager::OnReleased() {}
void DonutStreetKitchenManager::OnDisabled() {}
void DonutStreetKitchenManager::OnStarting() {}
void DonutStreetKitchenManager::ResetForTests() {}
void DonutStreetKitchenManager::CheckForItemUnlocking(int) {}
void DonutStreetKitchenManager::StartGameplay() {}
void DonutStreetKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}
void DonutStreetKitchenManager::DisableCurrentOnBoarding() {}
void DonutStreetKitchenManager::SetFTUEAsCompleted() {}
void DonutStreetKitchenManager::DonutStreetKitchenManagerUpdate() {}
void DonutStreetKitchenManager::ResetProgress() {}
void DonutStreetKitchenManager::EnablePlateParticle() {}
void DonutStreetKitchenManager::DisableAllParticles() {}
engine::Routine DonutStreetKitchenManager::StopParticle(int) { co_yield engine::WaitForSeconds(1.0f); }
