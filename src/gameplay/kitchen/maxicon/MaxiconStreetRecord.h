#pragma once
// The tex-mex street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level.

#include "gameplay/kitchen/maxicon/MaxiconEntries.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace maxiconstreet {

using streetkitchen::UnlockTable;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, maxiconentries::kCornEntry, &Global::CornUnlocked, &Global::set_CornUnlocked, 2},
    {UnlockTable::Ingredient, maxiconentries::kChickenSteak, &Global::ChickenSteakUnlocked,
     &Global::set_ChickenSteakUnlocked, 2},
    {UnlockTable::Ingredient, maxiconentries::kChimichanga, &Global::ChimichangaUnlocked,
     &Global::set_ChimichangaUnlocked, 2},
    {UnlockTable::Ingredient, maxiconentries::kRice, &Global::RiceUnlocked, &Global::set_RiceUnlocked, 1},
    {UnlockTable::Product, maxiconentries::kChurrosEntry, &Global::ChurrosUnlocked, &Global::set_ChurrosUnlocked, 1},
};

}  // namespace maxiconstreet
