#pragma once
// The store panel's pack lists and tags (IAPMenuUIElements) and the pack slot
// views that the store screen's sections pool (IAPSlotData and its combo and
// special kinds).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Engine;
}

namespace store::slots {

// The store panel's special-offer tiles; empty while there is no panel.
std::vector<engine::Ref<engine::GameObject>>& offerStackList();
bool hasIAPMenuUIElements();
void SetGrid();
void ReArrangeIAPStack(int iapType);

// The special-offer grid of the store panel, whose children are the tile
// slots; null while there is no panel. Declared for the server offers
// (offers/); the stub in offers/StoreListsPending.cpp answers until the
// panel does.
engine::GameObject* gridSpecialOfferPack();

void InstallForRun(engine::Engine& engine);

}  // namespace store::slots
