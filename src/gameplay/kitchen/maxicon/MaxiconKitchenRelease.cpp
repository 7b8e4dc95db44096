// The tex-mex kitchen's drag and release, and the flight home of an item
// that found no place.

#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"

void MaxiconKitchenManager::OnMouseDragCustom() {}
void MaxiconKitchenManager::OnMouseUpCustom() {}
engine::Routine MaxiconKitchenManager::TraverseBack() { return {}; }
void MaxiconKitchenManager::OnMouseUpCustom1() {}
void MaxiconKitchenManager::PutSelectedToTarget1(engine::Transform*) {}
void MaxiconKitchenManager::resetSelected1() {}
void MaxiconKitchenManager::EnableItem() {}
bool MaxiconKitchenManager::CheckTableTopForDifferentDishesl() { return false; }
void MaxiconKitchenManager::EnablePlateParticle() {}
void MaxiconKitchenManager::DisablePlateParticle() {}
