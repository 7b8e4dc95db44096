#pragma once
// The alpine street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level.

#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace alpinestreet {

using streetkitchen::UnlockTable;
using K = AlpineKitchenManager;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, K::kSchorleEntry, &Global::AlpineShorleUnlock, &Global::set_AlpineShorleUnlock, 2},
    {UnlockTable::Product, K::kFondueEntry, &Global::AlpineFondueUnlock, &Global::set_AlpineFondueUnlock, 2},
    {UnlockTable::Product, K::kBlackForestEntry, &Global::AlpineBlackForestCakeUnlocked,
     &Global::set_AlpineBlackForestCakeUnlocked, 2},
    {UnlockTable::Ingredient, K::kMustardEntry, &Global::AlpineMustardSauceUnlock,
     &Global::set_AlpineMustardSauceUnlock, 2},
    {UnlockTable::Ingredient, K::kSauerkrautEntry, &Global::AlpineSauerkrautUnlock, &Global::set_AlpineSauerkrautUnlock,
     2},
    {UnlockTable::Ingredient, K::kRostiEntry, &Global::AlpineRostiUnlock, &Global::set_AlpineRostiUnlock, 2},
    {UnlockTable::Ingredient, K::kCheeseEntry, &Global::AlpineCheeseUnlock, &Global::set_AlpineCheeseUnlock, 2},
    {UnlockTable::Ingredient, K::kCurryEntry, &Global::AlpineCurrySauceUnlock, &Global::set_AlpineCurrySauceUnlock, 2},
};

}  // namespace alpinestreet
