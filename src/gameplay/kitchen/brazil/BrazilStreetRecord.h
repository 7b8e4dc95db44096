#pragma once
// The Brazil street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each with the kitchen's copy of its flag, and the pictures of its plates'
// layers by upgrade level (the feijoada's, at the pot's own level, are the
// kitchen's).

#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace brazilstreet {

using K = BrazilKitchenManager;
using streetkitchen::UnlockTable;

// In the order the unlocks are told in.
inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Product, K::kOnePotShrimpEntry, &Global::BrazilOnePotShrimpUnlocked,
     &Global::set_BrazilOnePotShrimpUnlocked, 2, &K::brazilOnePotShrimpUnlocked, 1},
    {UnlockTable::Product, K::kPapayaCreamEntry, &Global::BrazilPapyaCreamUnlocked,
     &Global::set_BrazilPapyaCreamUnlocked, 2, &K::brazilPapyaCreamUnlocked, 1},
    {UnlockTable::Ingredient, K::kOrangesEntry, &Global::BrazilOrangeUnlocked, &Global::set_BrazilOrangeUnlocked, 2,
     &K::brazilOrangeUnlocked, 1},
    {UnlockTable::Ingredient, K::kSalsaEntry, &Global::BrazilSalsaUnlocked, &Global::set_BrazilSalsaUnlocked, 2,
     &K::brazilSalsaUnlocked, 1},
    {UnlockTable::Ingredient, K::kChardEntry, &Global::BrazilChardUnlocked, &Global::set_BrazilChardUnlocked, 2,
     &K::brazilChardUnlocked, 1},
    {UnlockTable::Ingredient, K::kAcarajeEntry, &Global::BrazilAcarajeUnlocked, &Global::set_BrazilAcarajeUnlocked, 2,
     &K::brazilAcarajeUnlocked, 1},
    {UnlockTable::Appliance, K::kFoodWarmerEntry, &Global::BrazilFoodWarmerUnlocked,
     &Global::set_BrazilFoodWarmerUnlocked, 2, &K::brazilFoodWarmerUnlocked, 1},
};

inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kOrangeSliceId, &K::orangesDeliverySprites, K::kOrangesEntry},
    {K::kSalsaId, &K::salsaDeliverySprite, K::kSalsaEntry},
    {K::kChardId, &K::chardDeliverySprites, K::kChardEntry},
    {K::kAcarajeVatapaId, &K::AcarajeCooked, K::kVatapaEntry},
};

}  // namespace brazilstreet
