#pragma once
// The alpine street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// and the pictures of the layers on its plates and its potato plates by
// upgrade level.

#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace alpinestreet {

using streetkitchen::UnlockTable;
using K = AlpineKitchenManager;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, K::kSchorleEntry, &Global::AlpineShorleUnlock, &Global::set_AlpineShorleUnlock, 2},
    {UnlockTable::Product, K::kFondueEntry, &Global::AlpineFondueUnlock, &Global::set_AlpineFondueUnlock, 2},
    {UnlockTable::Product, K::kBlackForestEntry, &Global::AlpineBlackForestCakeUnlocked,
     &Global::set_AlpineBlackForestCakeUnlocked, 2},
    {UnlockTable::Ingredient, K::kMustardEntry, &Global::AlpineMustardSauceUnlock,
     &Global::set_AlpineMustardSauceUnlock, 2},
    {UnlockTable::Ingredient, K::kSauerkrautEntry, &Global::AlpineSauerkrautUnlock, &Global::set_AlpineSauerkrautUnlock,
     2},
    {UnlockTable::Ingredient, K::kRostiEntry, &Global::AlpineRostiUnlock, &Global::set_AlpineRostiUnlock, 2},
    {UnlockTable::Ingredient, K::kCheeseEntry, &Global::AlpineCheeseUnlock, &Global::set_AlpineCheeseUnlock, 2},
    {UnlockTable::Ingredient, K::kCurryEntry, &Global::AlpineCurrySauceUnlock, &Global::set_AlpineCurrySauceUnlock, 2},
};

// A pretzel bun is its bottom, with its top as its first child.
inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kSausageId, &K::susageDeliverySprite, K::kSausageEntry},
    {K::kPretzelBunId, &K::pretzelBunBottomDeliverySprite, K::kPretzelBunEntry, nullptr,
     &K::pretzelBunTopDeliverySprite},
    {K::kKetchupId, &K::ketchupDeliverySprite, K::kKetchupEntry},
    {K::kMustardId, &K::mustardSauceDeliverySprite, K::kMustardEntry},
    {K::kSauerkrautId, &K::sauerkrautDeliverySprite, K::kSauerkrautEntry},
    {K::kRostiId, &K::rostiDeliverySprite, K::kRostiEntry},
    {K::kCurryId, &K::currySauceDeliverySprite, K::kCurryEntry},
};

// The potato skins and the sauces over them, as they lie on a potato plate.
inline constexpr streetkitchen::LayerPictures<K> kPotatoPlateLayers[] = {
    {K::kPotatoSkinsId, &K::potatoDeliverySprites, K::kPotatoSkinsEntry},
    {K::kKetchupId, &K::ketchupOnTraySprite, K::kKetchupEntry},
    {K::kMustardId, &K::mustardSauceOnTraySprite, K::kMustardEntry},
    {K::kCurryId, &K::currySauceOnTraySprite, K::kCurryEntry},
};

}  // namespace alpinestreet
