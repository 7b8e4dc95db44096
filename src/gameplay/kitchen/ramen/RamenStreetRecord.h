#pragma once
// The ramen street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each with the kitchen's copy of its flag; none counts among the unlocked
// items, and no mochi is sold in super-chef levels; the counter's ingredient
// stock at a level start; and the pictures of the pieces in its bowls and on
// its trays by upgrade level.

#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace ramenstreet {

using K = RamenStreetKitchenManager;
using streetkitchen::UnlockTable;

inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Ingredient, K::kBoiledEggEntry, &Global::RamenBoiledEggUnlock, &Global::set_RamenBoiledEggUnlock,
     streetkitchen::kNotCounted, &K::ramenBoiledEggUnlock, 1},
    {UnlockTable::Ingredient, K::kKombuchaTeaEntry, &Global::RamenKombuchaTeaUnlock,
     &Global::set_RamenKombuchaTeaUnlock, streetkitchen::kNotCounted, &K::ramenKombuchaTeaUnlock, 1},
    {UnlockTable::Ingredient, K::kNoriEntry, &Global::RamenNoriUnlock, &Global::set_RamenNoriUnlock,
     streetkitchen::kNotCounted, &K::ramenNoriUnlock, 1},
    {UnlockTable::Ingredient, K::kGyozaEntry, &Global::RamenGyozaUnlock, &Global::set_RamenGyozaUnlock,
     streetkitchen::kNotCounted, &K::ramenGyozaUnlock, 1},
    {UnlockTable::Ingredient, K::kKatsuEntry, &Global::RamenKatsuUnlock, &Global::set_RamenKatsuUnlock,
     streetkitchen::kNotCounted, &K::ramenKatsuUnlock, 1},
    {UnlockTable::Ingredient, K::kSoySauceEntry, &Global::RamenSoySauceUnlock, &Global::set_RamenSoySauceUnlock,
     streetkitchen::kNotCounted, &K::ramenSoySauceUnlock, 1},
    {UnlockTable::Ingredient, K::kTakoyakiEntry, &Global::RamenTakoyakiUnlock, &Global::set_RamenTakoyakiUnlock,
     streetkitchen::kNotCounted, &K::ramenTakoyakiUnlock, 1},
    {UnlockTable::Product, K::kMochiEntry, &Global::RamenMochiUnlock, &Global::set_RamenMochiUnlock,
     streetkitchen::kNotCounted, &K::ramenMochiUnlock, 0},
    {UnlockTable::Product, K::kChocolateSticksEntry, &Global::RamenChocolatesticksUnlock,
     &Global::set_RamenChocolatesticksUnlock, streetkitchen::kNotCounted, &K::ramenChocolatesticksUnlock, 1},
    {UnlockTable::Product, K::kKitsuneMaskEntry, &Global::RamenKitsuneMaskUnlock, &Global::set_RamenKitsuneMaskUnlock,
     streetkitchen::kNotCounted, &K::ramenKitsuneMaskUnlock, 1},
    {UnlockTable::Product, K::kJapaneseFanEntry, &Global::RamenJapaneseFanUnlock, &Global::set_RamenJapaneseFanUnlock,
     streetkitchen::kNotCounted, &K::ramenJapaneseFanUnlock, 1},
};

// The ingredient stock on the counter at a level start, by the levels bought.
inline constexpr streetkitchen::CounterStock<K> kCounterStock[] = {
    {&K::ramenChunk, K::kNoodlesEntry},
    {&K::onigiriChunk, K::kOnigiriEntry},
    {&K::eggRollsChunk, K::kEggRollsEntry},
    {&K::boiledEggChunk, K::kBoiledEggEntry, nullptr, &K::ramenBoiledEggUnlock},
    {&K::noriChunk, K::kNoriEntry, nullptr, &K::ramenNoriUnlock},
    {&K::katsuChunk, K::kKatsuEntry, nullptr, &K::ramenKatsuUnlock},
    {&K::soySauceChunk, K::kSoySauceEntry, nullptr, &K::ramenSoySauceUnlock},
};

// A bowl's own picture follows the bowls' level.
inline constexpr streetkitchen::LayerPictures<K> kBowlLayers[] = {
    {K::kNoodlesId, &K::noodlesSpritesCooked, K::kNoodlesEntry},
    {K::kBoiledEggId, &K::boiledEggSpritesOnRamen, K::kBoiledEggEntry},
    {K::kNoriId, &K::noriSpritesForRamen, K::kNoriEntry},
    {K::kKatsuId, &K::katsuSpritesOnRamen, K::kKatsuEntry},
    {K::kBowlPictureId, &K::ramenPotSprites, K::kBowlsEntry, nullptr, nullptr, UnlockTable::Appliance},
};

inline constexpr streetkitchen::LayerPictures<K> kTrayLayers[] = {
    {K::kOnigiriId, &K::onigiriSprites, K::kOnigiriEntry},
    {K::kEggRollsId, &K::eggRollsSprites, K::kEggRollsEntry},
    {K::kKatsuId, &K::katsuSpritesOnTray, K::kKatsuEntry},
    {K::kSoySauceId, &K::soySauceSprites, K::kSoySauceEntry},
};

}  // namespace ramenstreet
