#pragma once
// The oriental street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level.

#include "gameplay/kitchen/oriental/AsianEntries.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace asianstreet {

using streetkitchen::UnlockTable;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, asianentries::kDumplingEntry, &Global::DumplingUnlocked, &Global::set_DumplingUnlocked, 2},
    {UnlockTable::Ingredient, asianentries::kFish, &Global::FishUnlocked, &Global::set_FishUnlocked, 2},
    {UnlockTable::Ingredient, asianentries::kSteak, &Global::SteakUnlocked, &Global::set_SteakUnlocked, 2},
    {UnlockTable::Ingredient, asianentries::kSoyGravy, &Global::SoyGravy, &Global::set_SoyGravy, 1},
    {UnlockTable::Product, asianentries::kPuddingEntry, &Global::AsianPuddingUnlocked,
     &Global::set_AsianPuddingUnlocked, 1},
};

}  // namespace asianstreet
