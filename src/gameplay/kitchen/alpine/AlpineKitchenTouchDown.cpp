// The alpine kitchen's touch down: picking a dish up from its plate and the
// potato oven's start.

#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"

void AlpineKitchenManager::OnMouseDownCustom() {}

void AlpineKitchenManager::SelectItemFromSlab(engine::Transform*) {}

void AlpineKitchenManager::StartPotatoOven() {}
