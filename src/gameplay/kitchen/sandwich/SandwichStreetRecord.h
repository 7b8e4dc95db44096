#pragma once
// The sandwich street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the pictures of its plates' layers
// by upgrade level, and the items it unlocks by level.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace sandwichstreet {

using streetkitchen::UnlockTable;
using K = SandwichKitchenManager;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, K::kSoupEntry, &Global::SoupUnlocked, &Global::set_SoupUnlocked, 2},
    {UnlockTable::Ingredient, K::kTomato, &Global::SandwichTomatoUnlocked, &Global::set_SandwichTomatoUnlocked, 2},
    {UnlockTable::Ingredient, K::kLettuce, &Global::SandwichLettuceUnlocked, &Global::set_SandwichLettuceUnlocked, 1},
    {UnlockTable::Ingredient, K::kHam, &Global::SandwichHamUnlocked, &Global::set_SandwichHamUnlocked, 1},
    {UnlockTable::Ingredient, K::kOnion, &Global::SandwichOnionUnlocked, &Global::set_SandwichOnionUnlocked, 1},
    {UnlockTable::Product, K::kCookiesEntry, &Global::CookiesUnlocked, &Global::set_CookiesUnlocked, 1},
};

// The lower slice is bread too.
inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kBreadId, &K::breadSprites, K::kBread},       {K::kCheeseId, &K::cheeseSprites, K::kCheese},
    {K::kAvocadoId, &K::avocadoSprites, K::kAvocado}, {K::kTomatoId, &K::tomatoSprites, K::kTomato},
    {K::kLettuceId, &K::lettuceSprites, K::kLettuce}, {K::kHamId, &K::hamSprites, K::kHam},
    {K::kOnionId, &K::onionSprites, K::kOnion},       {K::kDownBreadId, &K::downBreadSprites, K::kBread},
};

// The ingredient stock on the counter at a level start, by the levels bought.
inline constexpr streetkitchen::CounterStock<K> kCounterStock[] = {
    {&K::breadChunk, K::kBread},
    {&K::cheeseChunk, K::kCheese},
    {&K::avocadoChunk, K::kAvocado, &Global::SandwichAvocadoUnlocked},
    {&K::tomatoChunk, K::kTomato, &Global::SandwichTomatoUnlocked},
    {&K::hamChunk, K::kHam, &Global::SandwichHamUnlocked},
    {&K::onionChunk, K::kOnion, &Global::SandwichOnionUnlocked},
    {&K::lettuceChunk, K::kLettuce, &Global::SandwichLettuceUnlocked},
};

}  // namespace sandwichstreet
