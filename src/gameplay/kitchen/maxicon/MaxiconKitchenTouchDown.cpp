// The tex-mex kitchen's touch down: what a touch on each station does,
// picking up and placing, and the dust bin.

#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"

void MaxiconKitchenManager::OnMouseDownCustom() {}
void MaxiconKitchenManager::SelectItemFromSlab(engine::Transform*) {}
void MaxiconKitchenManager::PutSelectedToTarget(engine::Transform*) {}
void MaxiconKitchenManager::resetSelected() {}
void MaxiconKitchenManager::DestroySelected() {}
void MaxiconKitchenManager::HandleDustBin() {}
