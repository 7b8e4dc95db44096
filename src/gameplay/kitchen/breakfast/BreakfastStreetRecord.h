#pragma once
// The breakfast street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the pictures of its plates' layers
// by upgrade level, and the items it unlocks by level.

#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace breakfaststreet {

using streetkitchen::UnlockTable;
using K = BreakfastKitchenManager;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, K::kPancakeEntry, &Global::PancakeUnlocked, &Global::set_PancakeUnlocked, 2},
    {UnlockTable::Ingredient, K::kSausage, &Global::SausageUnlocked, &Global::set_SausageUnlocked, 1},
    {UnlockTable::Ingredient, K::kBacon, &Global::BaconUnlocked, &Global::set_BaconUnlocked, 1},
    {UnlockTable::Ingredient, K::kBakedBeans, &Global::BakedBeanUnlocked, &Global::set_BakedBeanUnlocked, 1},
    {UnlockTable::Product, K::kDanishPastryEntry, &Global::BreakfastDanishPastryUnlock,
     &Global::set_BreakfastDanishPastryUnlock, 1},
};

inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kEggId, &K::breakfastEggSprites, K::kEgg},
    {K::kFriedTomatoesId, &K::friedTomatoeskSprites, K::kFriedTomatoes},
    {K::kToastId, &K::toastSprites, K::kToast},
    {K::kBaconId, &K::baconSprites, K::kBacon},
    {K::kSausageId, &K::sausageSprites, K::kSausage},
    {K::kBakedBeansId, &K::bakedBeansSprites, K::kBakedBeans},
};

// The ingredient stock on the counter at a level start, by the levels bought.
inline constexpr streetkitchen::CounterStock<K> kCounterStock[] = {
    {&K::eggChunk, K::kEgg},
    {&K::friedTomatoesChunk, K::kFriedTomatoes},
    {&K::toastChunk, K::kToast},
    {&K::baconChunk, K::kBacon, &Global::BaconUnlocked},
    {&K::bakedbeanChunk, K::kBakedBeans, &Global::BakedBeanUnlocked},
    {&K::sausageChunk, K::kSausage, &Global::SausageUnlocked},
};

}  // namespace breakfaststreet
