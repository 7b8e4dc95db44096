#pragma once
// The tex-mex street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the pictures of its plates' layers
// by upgrade level, and the items it unlocks by level.

#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/maxicon/MaxiconEntries.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace maxiconstreet {

using K = MaxiconKitchenManager;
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

inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {Ingredients::Ingredient_Quesadilla, &K::quesadillaSprites, maxiconentries::kQuesadilla},
    {Ingredients::Ingredient_ChickenSteak, &K::chickensteakSprites, maxiconentries::kChickenSteak},
    {Ingredients::Ingredient_Chimichanga, &K::chimichangaSprites, maxiconentries::kChimichanga},
    {Ingredients::Ingredient_SourCream, &K::sourcreamSprites, maxiconentries::kSourCream},
    {Ingredients::Ingredient_Salad, &K::saladSprites, maxiconentries::kSalad},
    {Ingredients::Ingredient_Rice, &K::riceSprites, maxiconentries::kRice},
};

// The ingredient stock on the counter at a level start, by the levels bought.
inline constexpr streetkitchen::CounterStock<K> kCounterStock[] = {
    {&K::quesadillaChunk, maxiconentries::kQuesadilla},
    {&K::saladChunk, maxiconentries::kSalad},
    {&K::sourCreamChunk, maxiconentries::kSourCream},
    {&K::chickenSteakChunk, maxiconentries::kChickenSteak, &Global::ChickenSteakUnlocked},
    {&K::chimichangaChunk, maxiconentries::kChimichanga, &Global::ChimichangaUnlocked},
    {&K::riceChunk, maxiconentries::kRice, &Global::RiceUnlocked},
};

}  // namespace maxiconstreet
