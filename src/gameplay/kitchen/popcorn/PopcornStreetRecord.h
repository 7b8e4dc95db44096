#pragma once
// The popcorn street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each with the kitchen's copy of its flag; none counts among the unlocked
// items, and no brownie is sold in super-chef levels.

#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace popcornstreet {

using K = PopcornKitchenManager;
using streetkitchen::UnlockTable;

// In the order the unlocks are told in.
inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Ingredient, K::kOreoEntry, &Global::PopcornOreoUnlocked, &Global::set_PopcornOreoUnlocked, 0,
     &K::oreoUnlock, 1},
    {UnlockTable::Ingredient, K::kStrawberrySugarEntry, &Global::PopcornStrawberrySugarUnlocked,
     &Global::set_PopcornStrawberrySugarUnlocked, 0, &K::strawberrySugarUnlock, 1},
    {UnlockTable::Ingredient, K::kUmbrellaEntry, &Global::PopcornUmbrellaUnlock, &Global::set_PopcornUmbrellaUnlock, 0,
     &K::umbrellaUnlock, 1},
    {UnlockTable::Ingredient, K::kPineappleSugarEntry, &Global::PopcornPineappleSugarUnlocked,
     &Global::set_PopcornPineappleSugarUnlocked, 0, &K::pineappleSugarUnlock, 1},
    {UnlockTable::Ingredient, K::kChocolateEntry, &Global::PopcornChocolateUnlocked,
     &Global::set_PopcornChocolateUnlocked, 0, &K::chocolateUnlock, 1},
    {UnlockTable::Ingredient, K::kBlueberrySugarEntry, &Global::PopcornBlueberrySugarUnlocked,
     &Global::set_PopcornBlueberrySugarUnlocked, 0, &K::blueberrySugarUnlock, 1},
    {UnlockTable::Product, K::kMentheIceCreamEntry, &Global::PopcornMentheIceCreamUnlocked,
     &Global::set_PopcornMentheIceCreamUnlocked, 0, &K::mentheIceCreamUnlock, 1},
    {UnlockTable::Product, K::kCassisIceCreamEntry, &Global::PopcornCassisIceCreamUnlocked,
     &Global::set_PopcornCassisIceCreamUnlocked, 0, &K::cassisIceCreamUnlock, 1},
    {UnlockTable::Product, K::kBrownieEntry, &Global::CaramelPopcornBrownieUnlocked,
     &Global::set_CaramelPopcornBrownieUnlocked, 0, &K::caramelPopcornBrownieUnlock, 0},
    {UnlockTable::Appliance, K::kFoodFreezerEntry, &Global::PopcornFoodFreezerUnlocked,
     &Global::set_PopcornFoodFreezerUnlocked, 0, &K::PopcornFreezerUnlock, 1},
};

}  // namespace popcornstreet
