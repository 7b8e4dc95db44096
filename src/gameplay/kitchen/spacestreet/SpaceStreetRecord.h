#pragma once
// The space street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level.

#include "gameplay/kitchen/shared/StreetRecord.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "state/global/Global.h"

namespace spacestreet {

using streetkitchen::UnlockTable;
using K = SpaceStreetKitchenManager;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, K::kSpaceKababProductEntry, &Global::SpaceKababUnlocked, &Global::set_SpaceKababUnlocked, 2},
    {UnlockTable::Ingredient, K::kGrilledSpaceCrabEntry, &Global::GrilledSpaceCrabUnlocked,
     &Global::set_GrilledSpaceCrabUnlocked, 2},
    {UnlockTable::Ingredient, K::kAstroBurritoEntry, &Global::AstroBurritoUnlocked, &Global::set_AstroBurritoUnlocked,
     2},
    {UnlockTable::Ingredient, K::kWhiteRiceEntry, &Global::WhiteRiceWithChopStickUnlocked,
     &Global::set_WhiteRiceWithChopStickUnlocked, 1},
    {UnlockTable::Product, K::kChurrosProductEntry, &Global::TessaractChurrosUnlocked,
     &Global::set_TessaractChurrosUnlocked, 1},
};

}  // namespace spacestreet
