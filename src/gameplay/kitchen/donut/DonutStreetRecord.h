#pragma once
// The donut street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each with the kitchen's copy of its flag, and the pictures of its plates'
// layers by upgrade level (the hot chocolate's, which its dispenser holds,
// are the kitchen's).

#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace donutstreet {

using K = DonutStreetKitchenManager;
using streetkitchen::UnlockTable;

// In the order the unlocks are told in.
inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Product, K::kDonutHolesEntry, &Global::DonutStDonutHolesUnlocked,
     &Global::set_DonutStDonutHolesUnlocked, 2, &K::donutHolesUnlocked, 1},
    {UnlockTable::Product, K::kCheesecakeBarsEntry, &Global::DonutStCheesecakeBarsUnlock,
     &Global::set_DonutStCheesecakeBarsUnlock, 2, &K::cheesecakeBarsUnlocked, 1},
    {UnlockTable::Ingredient, K::kMarshmallowEntry, &Global::DonutStMarshmallowUnlocked,
     &Global::set_DonutStMarshmallowUnlocked, 2, &K::marshmallowUnlocked, 1},
    {UnlockTable::Ingredient, K::kMacaronEntry, &Global::DonutStMacaronUnlocked, &Global::set_DonutStMacaronUnlocked, 2,
     &K::macaronUnlocked, 1},
    {UnlockTable::Ingredient, K::kHotChocolateEntry, &Global::DonutStHotChocolateUnlocked,
     &Global::set_DonutStHotChocolateUnlocked, 2, &K::hotChocolateUnlocked, 1},
    {UnlockTable::Appliance, K::kDonutFridgeEntry, &Global::DonutStDonutFridgeUnlocked,
     &Global::set_DonutStDonutFridgeUnlocked, 2, &K::donutFridgeUnlocked, 1},
};

// A cooked donut lies on the plate over its shadow.
inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kSprinklesId, &K::sprinklesSprite, K::kSprinklesEntry},
    {K::kDonutBatterId, &K::donutBatterCookedSprites, K::kDonutBatterEntry, &K::donutBatterOnPlateShadow},
    {K::kMarshmallowId, &K::marshmallowSprites, K::kMarshmallowEntry},
    {K::kMacaronId, &K::macaronSprites, K::kMacaronEntry},
};

}  // namespace donutstreet
