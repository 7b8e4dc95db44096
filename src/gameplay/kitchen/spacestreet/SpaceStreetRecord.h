#pragma once
// The space street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the pictures of its plates' layers
// by upgrade level, and the items it unlocks by level.

#include "gameplay/kitchen/shared/KitchenLifecycle.h"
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

inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kStarSteakId, &K::starSteakSprites, K::kStarSteakEntry},
    {K::kGrilledSpaceCrabId, &K::GrilledSpaceCrabSprites, K::kGrilledSpaceCrabEntry},
    {K::kAstroBurritoId, &K::astroBurritoSprites, K::kAstroBurritoEntry},
    {K::kRanceSauceId, &K::ranceSauceSprites, K::kRanceSauceEntry},
    {K::kSpaceSaladId, &K::spaceSaladSprites, K::kSpaceSaladEntry},
    {K::kWhiteRiceId, &K::whiteRiceWithChopStickSprites, K::kWhiteRiceEntry},
};

// The ingredient stock on the counter at a level start, by the levels bought.
inline constexpr streetkitchen::CounterStock<K, IngredientChunk1> kCounterStock[] = {
    {&K::starSteakChunk, K::kStarSteakEntry},
    {&K::spaceSaladChunk, K::kSpaceSaladEntry},
    {&K::ranceSauceChunk, K::kRanceSauceEntry},
};

}  // namespace spacestreet
