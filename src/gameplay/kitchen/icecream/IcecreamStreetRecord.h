#pragma once
// The ice-cream street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// in the order the unlocks are told in; the fridge is no item of its own.

#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace icecreamstreet {

using streetkitchen::UnlockTable;
using K = IcecreamKitchenManager;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Ingredient, K::kToffeePopcornEntry, &Global::ToffeePopcornUnlock, &Global::set_ToffeePopcornUnlock,
     1},
    {UnlockTable::Appliance, K::kFridgeEntry, &Global::fridgeUnlockedForIceCream,
     &Global::set_fridgeUnlockedForIceCream, streetkitchen::kNotCounted},
    {UnlockTable::Ingredient, K::kCaramelEntry, &Global::CaramalIcecreamUnlock, &Global::set_CaramalIcecreamUnlock, 1},
    {UnlockTable::Ingredient, K::kMatchaEntry, &Global::MatchaIcecreamUnlock, &Global::set_MatchaIcecreamUnlock, 1},
    {UnlockTable::Ingredient, K::kWaferCigarEntry, &Global::WaferCigarUnlock, &Global::set_WaferCigarUnlock, 1},
    {UnlockTable::Product, K::kRoseEntry, &Global::RoseSmoothieUnlock, &Global::set_RoseSmoothieUnlock, 1},
    {UnlockTable::Product, K::kForestBerryEntry, &Global::ForestBerrySmoothieUnlock,
     &Global::set_ForestBerrySmoothieUnlock, 1},
    {UnlockTable::Product, K::kSpearmintEntry, &Global::SpearmintSmoothieUnlock, &Global::set_SpearmintSmoothieUnlock,
     1},
    {UnlockTable::Ingredient, K::kChocolateCandyEntry, &Global::ChocolateCandyUnlock, &Global::set_ChocolateCandyUnlock,
     1},
    {UnlockTable::Ingredient, K::kCrystalizedFlowerEntry, &Global::CrystalizedFlowerUnlock,
     &Global::set_CrystalizedFlowerUnlock, 1},
    {UnlockTable::Product, K::kCakePopEntry, &Global::CakePopUnlock, &Global::set_CakePopUnlock, 1},
};

}  // namespace icecreamstreet
