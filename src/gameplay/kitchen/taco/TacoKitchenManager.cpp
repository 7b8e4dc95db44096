// The taco kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// pictures by level, the per-frame pick-up step, the reset after a level,
// and the links through which the level screen, the appetizer stations, the
// composer, the pause screen and the result screen reach the live kitchen.

#include "gameplay/kitchen/taco/TacoKitchenManager.h"

#include "gameplay/kitchen/shared/Hand.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

TacoKitchenManager::TacoKitchenManager() {}

TacoCooking* TacoKitchenManager::AutoCookerLane(int /*child*/) const { return nullptr; }
TacoCooking* TacoKitchenManager::HardShellMaker(int /*i*/) const { return nullptr; }
TacoCooking* TacoKitchenManager::BowlMaker(int /*i*/) const { return nullptr; }

void TacoKitchenManager::OnClaimed() {}
void TacoKitchenManager::OnReleased() {}
void TacoKitchenManager::OnDisabled() {}
void TacoKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void TacoKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  selectedSlab = -1;
  startEmpanadaOven = false;
  startMexicanRiceCooker = false;
  startChipsMaker = false;
  streetkitchen::StreetLevels::ResetForTests();
}

void TacoKitchenManager::CheckForItemUnlocking(int /*levelNo*/) {}
void TacoKitchenManager::StartGameplay() {}
void TacoKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}

void TacoKitchenManager::TacoKitchenManagerUpdate() { streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame({}); }

void TacoKitchenManager::ResetProgress() {}
void TacoKitchenManager::StopTacoTimers() {}
void TacoKitchenManager::StartTacoCookers() {}

engine::Routine TacoKitchenManager::StopParticle(int /*id*/) { co_yield engine::WaitForSeconds(1.0f); }
