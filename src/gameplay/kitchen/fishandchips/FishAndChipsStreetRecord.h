#pragma once
// The fish-and-chips street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each with the kitchen's copy of its flag, and the pictures of its plates'
// layers by upgrade level (the hand-cut chips', which their fryer holds, are
// the kitchen's).

#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace fishandchipsstreet {

using K = FishAndChipsKitchenManager;
using streetkitchen::UnlockTable;

// In the order the unlocks are told in.
inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Product, K::kCrumpetProductEntry, &Global::FishAndChipsCrumpetUnlock,
     &Global::set_FishAndChipsCrumpetUnlock, 2, &K::fishNchipsCrumpetUnlocked, 1},
    {UnlockTable::Product, K::kCherryTartProductEntry, &Global::FishAndChipsCherryTratUnlock,
     &Global::set_FishAndChipsCherryTratUnlock, 2, &K::fishNchipsCherryTratUnlocked, 1},
    {UnlockTable::Ingredient, K::kMustardEntry, &Global::FishAndChipsMustardUnlock,
     &Global::set_FishAndChipsMustardUnlock, 2, &K::fishNchipsMustardUnlocked, 1},
    {UnlockTable::Ingredient, K::kMushyBeansEntry, &Global::FishAndChipsMushyBeansUnlock,
     &Global::set_FishAndChipsMushyBeansUnlock, 2, &K::fishNchipsMushyBeansUnlocked, 1},
    {UnlockTable::Ingredient, K::kHandCutChipsEntry, &Global::FishAndChipsHandCutChipsUnlock,
     &Global::set_FishAndChipsHandCutChipsUnlock, 2, &K::fishNchipsHandCutChipsUnlocked, 1},
    {UnlockTable::Appliance, K::kFoodWarmerEntry, &Global::FishAndChipsFoodWarmerUnlock,
     &Global::set_FishAndChipsFoodWarmerUnlock, 2, &K::fishNchipsFoodWarmerUnlocked, 1},
};

// A cod lies on the plate over its shadow.
inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kKetchupId, &K::ketchupDeliverySprite, K::kKetchupEntry},
    {K::kCodId, &K::codCookedSprites, K::kCodEntry, &K::CodOnPlateShadow},
    {K::kMustardId, &K::mustaredDeliverySprites, K::kMustardEntry},
    {K::kMushyBeansId, &K::mushyBeansDeliverySprites, K::kMushyBeansEntry},
};

}  // namespace fishandchipsstreet
