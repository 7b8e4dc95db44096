/*
 * Holds constant tables and no logic or state of its own. Each row ties a kitchen id to pointers:
 * an unlock row to the getter and setter of a flag in Global, a picture row to a sprite member of
 * the kitchen. The shared code can therefore walk the rows without naming a barbecue food, and
 * values are read through the pointers at the time of use, not copied here.
 */
#pragma once
// The barbecue street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// none counting among the unlocked items; and the pictures of the foods on
// its plates and trays by upgrade level.

#include "gameplay/kitchen/bbq/BBQKitchenIds.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace bbqstreet {

using streetkitchen::UnlockTable;

// The first field says whether the id is an ingredient's or a product's, so the two must agree.
// Getter and setter must name the same flag: their types are alike in every row, so a mixed pair
// would still compile. Pork chops, mashed potato and hush puppies have no row, so this table gives
// them no unlock flag.
inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Ingredient, bbqkitchen::bbqGrilledCorn, &Global::BBQGrilledCornUnlock,
     &Global::set_BBQGrilledCornUnlock, streetkitchen::kNotCounted},
    {UnlockTable::Ingredient, bbqkitchen::bbqRootBeer, &Global::BBQRootBeerUnlock, &Global::set_BBQRootBeerUnlock,
     streetkitchen::kNotCounted},
    {UnlockTable::Ingredient, bbqkitchen::bbqGrilledZucchhini, &Global::BBQGrilledZucchiniUnlock,
     &Global::set_BBQGrilledZucchiniUnlock, streetkitchen::kNotCounted},
    {UnlockTable::Ingredient, bbqkitchen::bbqMacCheese, &Global::BBQMacCheeseUnlock, &Global::set_BBQMacCheeseUnlock,
     streetkitchen::kNotCounted},
    {UnlockTable::Ingredient, bbqkitchen::bbqArtisanBread, &Global::BBQBreadUnlock, &Global::set_BBQBreadUnlock,
     streetkitchen::kNotCounted},
    {UnlockTable::Ingredient, bbqkitchen::bbqBakedBeans, &Global::BBQBakedBeansUnlock, &Global::set_BBQBakedBeansUnlock,
     streetkitchen::kNotCounted},
    {UnlockTable::Ingredient, bbqkitchen::bbqCornDog, &Global::BBQCornDogUnlock, &Global::set_BBQCornDogUnlock,
     streetkitchen::kNotCounted},
    {UnlockTable::Product, bbqkitchen::MiniKeyLimePie, &Global::BBQKeyLimePieUnlock, &Global::set_BBQKeyLimePieUnlock,
     streetkitchen::kNotCounted},
    {UnlockTable::Product, bbqkitchen::Lollipop, &Global::BBQLollipopUnlock, &Global::set_BBQLollipopUnlock,
     streetkitchen::kNotCounted},
    {UnlockTable::Product, bbqkitchen::Mugs, &Global::BBQMugsUnlock, &Global::set_BBQMugsUnlock,
     streetkitchen::kNotCounted},
    {UnlockTable::Product, bbqkitchen::Caps, &Global::BBQCapsUnlock, &Global::set_BBQCapsUnlock,
     streetkitchen::kNotCounted},
};

using K = BBQKitchenManager;

// Row order is not the stacking order of a held plate: BBQTouch.cpp sets that by name, with Bread
// at 22 and PorkChops at 23, so the bread lies under the chop though its row is last. Bread is
// also in kTrayLayers with the same fields, so a change to its pictures belongs in both.
inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {bbqkitchen::kPorkChops, &K::porkChopsSpritesCooked, bbqkitchen::bbqPorkChops},
    {bbqkitchen::kGrilledCorn, &K::grilledCornSprites, bbqkitchen::bbqGrilledCorn},
    {bbqkitchen::kGrilledZucchini, &K::grilledZucchiniSprites, bbqkitchen::bbqGrilledZucchhini},
    {bbqkitchen::kArtisanBread, &K::breadSprites, bbqkitchen::bbqArtisanBread},
};

// The sides on a tray.
inline constexpr streetkitchen::LayerPictures<K> kTrayLayers[] = {
    {bbqkitchen::kMashedPotato, &K::mashedPotatoSprites, bbqkitchen::bbqMashedPotato},
    {bbqkitchen::kHushPuppies, &K::hushPuppiesSprites, bbqkitchen::bbqHushPuppies},
    {bbqkitchen::kArtisanBread, &K::breadSprites, bbqkitchen::bbqArtisanBread},
    {bbqkitchen::kBakedBeans, &K::bakedBeansSprites, bbqkitchen::bbqBakedBeans},
};

}  // namespace bbqstreet
