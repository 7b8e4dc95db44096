#pragma once
// The oriental street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the pictures of its plates' layers
// by upgrade level, and the items it unlocks by level.

#include "gameplay/kitchen/oriental/AsianEntries.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace asianstreet {

using K = AsianKitchenManager;
using streetkitchen::UnlockTable;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, asianentries::kDumplingEntry, &Global::DumplingUnlocked, &Global::set_DumplingUnlocked, 2},
    {UnlockTable::Ingredient, asianentries::kFish, &Global::FishUnlocked, &Global::set_FishUnlocked, 2},
    {UnlockTable::Ingredient, asianentries::kSteak, &Global::SteakUnlocked, &Global::set_SteakUnlocked, 2},
    {UnlockTable::Ingredient, asianentries::kSoyGravy, &Global::SoyGravy, &Global::set_SoyGravy, 1},
    {UnlockTable::Product, asianentries::kPuddingEntry, &Global::AsianPuddingUnlocked,
     &Global::set_AsianPuddingUnlocked, 1},
};

inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {asianentries::kFirstIngredientId + asianentries::kTofu, &K::tofuSprites, asianentries::kTofu},
    {asianentries::kFirstIngredientId + asianentries::kFish, &K::fishSprites, asianentries::kFish},
    {asianentries::kFirstIngredientId + asianentries::kSteak, &K::steakSprites, asianentries::kSteak},
    {asianentries::kFirstIngredientId + asianentries::kBokChoy, &K::bokchoySprites, asianentries::kBokChoy},
    {asianentries::kFirstIngredientId + asianentries::kSoyGravy, &K::soygravySprites, asianentries::kSoyGravy},
    {asianentries::kFirstIngredientId + asianentries::kNoodles, &K::noodlesSprites, asianentries::kNoodles},
};

// The ingredient stock on the counter at a level start, by the levels bought.
inline constexpr streetkitchen::CounterStock<K> kCounterStock[] = {
    {&K::tofuChunk, asianentries::kTofu},
    {&K::noodlesChunk, asianentries::kNoodles},
    {&K::bokChoyChunk, asianentries::kBokChoy},
    {&K::fishChunk, asianentries::kFish, &Global::FishUnlocked},
    {&K::steakChunk, asianentries::kSteak, &Global::SteakUnlocked},
    {&K::soyGravyChunk, asianentries::kSoyGravy, &Global::SoyGravy},
};

}  // namespace asianstreet
