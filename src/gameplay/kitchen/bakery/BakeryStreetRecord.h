#pragma once
// The bakery street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each with the kitchen's copy of its flag but the waffle, whose copy is a
// flag of its own. An event level offers what its reference level reaches
// and saves nothing, as a super-chef level does elsewhere.

#include "gameplay/kitchen/bakery/BakeryEntries.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace bakerystreet {

using K = BakeryKitchenManager;
using streetkitchen::UnlockTable;

inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Product, bakeryentries::kWaffleEntry, &streetkitchen::BoolFlag<&Global::isBakeryWaffleUnlocked>,
     &streetkitchen::SetBoolFlag<&Global::set_isBakeryWaffleUnlocked>, 2},
    {UnlockTable::Ingredient, bakeryentries::kRoundBase, &Global::BakeryRoundCakeBaseUnlocked,
     &Global::set_BakeryRoundCakeBaseUnlocked, 1, &K::bakeryRoundCakeBase},
    {UnlockTable::Ingredient, bakeryentries::kGlaze, &Global::BakeryGlazeUnlocked, &Global::set_BakeryGlazeUnlocked, 1,
     &K::bakeryGlaze},
    {UnlockTable::Ingredient, bakeryentries::kRaspberry, &Global::BakeryStrawberryUnlocked,
     &Global::set_BakeryStrawberryUnlocked, 1, &K::bakeryStrawberry},
    {UnlockTable::Ingredient, bakeryentries::kOrange, &Global::BakeryPineappleUnlocked,
     &Global::set_BakeryPineappleUnlocked, 1, &K::bakeryPineapple},
    {UnlockTable::Ingredient, bakeryentries::kCherry, &Global::BakeryCherryUnlocked, &Global::set_BakeryCherryUnlocked,
     1, &K::bakeryCherry},
    {UnlockTable::Ingredient, bakeryentries::kGems, &Global::BakeryKiwiUnlocked, &Global::set_BakeryKiwiUnlocked, 1,
     &K::bakeryKiwi},
    {UnlockTable::Product, bakeryentries::kDonutEntry, &Global::DonutUnlocked, &Global::set_DonutUnlocked, 1,
     &K::bakeryDonut},
};

}  // namespace bakerystreet
