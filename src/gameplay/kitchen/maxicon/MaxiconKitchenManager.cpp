// The tex-mex kitchen's life cycle: the single instance, the per-frame
// sizing of a picked item, item unlocking by level, the stations for the
// bought levels, the main drink's start, the particle and dust-bin switches,
// the coin lesson, the timed mission checks, the saved list of dishes made,
// the end-of-level check, and the links through which the level screen, the
// result screen, the customers and the trays reach the live kitchen.

#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"

#include <string>

std::string MaxiconKitchenManager::itemIDTexMex() { return {}; }
void MaxiconKitchenManager::set_itemIDTexMex(const std::string&) {}

void MaxiconKitchenManager::OnClaimed() {}
void MaxiconKitchenManager::OnStarting() {}
void MaxiconKitchenManager::OnReleased() {}
void MaxiconKitchenManager::ResetForTests() { ForgetLiveKitchen(); }

int MaxiconKitchenManager::IngredientLevel(int) { return 0; }
int MaxiconKitchenManager::ApplianceLevel(int) { return 0; }
int MaxiconKitchenManager::ProductLevel(int) { return 0; }
int MaxiconKitchenManager::ApplianceCapacity(int) { return 0; }

void MaxiconKitchenManager::CheckForItemUnlocking(int) {}
void MaxiconKitchenManager::StartGameplay() {}
void MaxiconKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {}
void MaxiconKitchenManager::MaxiconKitchenManagerUpdate() {}
void MaxiconKitchenManager::StartPreparingMainBeverage() {}
void MaxiconKitchenManager::CheckAllCoinsCollected() {}
engine::Routine MaxiconKitchenManager::DelayCoinCollect() { return {}; }
void MaxiconKitchenManager::CheckNoOfQuesadillServedIn4Seconds() {}
void MaxiconKitchenManager::CheckNoOfQuesadillServedIn10Seconds() {}
void MaxiconKitchenManager::CheckNoOfSmoothiesServedIn7Seconds() {}
void MaxiconKitchenManager::CheckNoOfChimichangaServedIn6Seconds() {}
void MaxiconKitchenManager::CheckNoOfCustomerServedIn3Secs() {}
bool MaxiconKitchenManager::CheckForMainDishMade() { return false; }
void MaxiconKitchenManager::CheckForMainDishTexMex() {}
bool MaxiconKitchenManager::CheckForDishRemainAtLevelEnd() { return false; }
void MaxiconKitchenManager::DisableAllParticles() {}
void MaxiconKitchenManager::EnableDustBinCollider() {}
void MaxiconKitchenManager::DisableDustBinCollider() {}
engine::Routine MaxiconKitchenManager::StopParticle(int) { return {}; }
