#pragma once
// What the breakfast kitchen's files share (not part of the folder's
// interface): its main items, its pans and the drawing order of a held item.

#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/shared/PanItems.h"

namespace breakfastitems {

// The three main items: cooked name, burnt name, ingredient entry, id and
// auto-cooker pan.
inline constexpr streetkitchen::PanItem kMainItems[] = {
    {"Eggs", "Egg_Burnt", BreakfastKitchenManager::kEgg, BreakfastKitchenManager::kEggId, 0},
    {"Bacon", "Bacon_Burnt", BreakfastKitchenManager::kBacon, BreakfastKitchenManager::kBaconId, 1},
    {"Sausage", "Sausage_Burnt", BreakfastKitchenManager::kSausage, BreakfastKitchenManager::kSausageId, 2},
};

// Pans per kind: 0 to 3 eggs, 4 to 7 bacon, 8 to 11 sausages.
inline constexpr int kPansPerKind = 4;

// Drawing order of anything held.
inline constexpr int kHeldOrder = 14;

}  // namespace breakfastitems
