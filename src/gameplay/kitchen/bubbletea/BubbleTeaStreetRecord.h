/*
 * Ties the kitchen's entry numbers and layer ids to the accessors and picture fields that go with
 * them, as two compile-time tables with no logic of their own. The rows hold pointers to functions
 * and members, so no unlock value or picture is read until a reader follows one. Unlock rows reach
 * `Global` through a getter and a setter, while layer rows point at a picture member of the
 * manager and name the entry whose level applies. Tea rows name the appliance table because the
 * glass is an appliance; topping rows leave the trailing fields at their defaults.
 */
#pragma once
// The bubble-tea street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// and the pictures of the layers in its glasses by upgrade level.

#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace bubbleteastreet {

using streetkitchen::UnlockTable;
using K = BubbleTeaKitchenManager;

// A row's getter and setter must belong to the same item as its entry. All rows share one type, so
// an accessor copied from a neighbouring row would still compile and then read or write another
// item's unlock. The first field tells which table the entry number counts in: the popcorn row,
// for example, joins `K::kPopcornEntry` of the product table to `BubbleTeaPopcornUnlock` and its
// setter. Whipped cream and lime and matcha have layers below but no row here.
inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Ingredient, K::kStrawberryAndRaspberryEntry, &Global::BubbleTeaStrawberryAndRaspberryUnlock,
     &Global::set_BubbleTeaStrawberryAndRaspberryUnlock, 1},
    {UnlockTable::Ingredient, K::kBlackberryAndBlueberryEntry, &Global::BubbleTeaBlackberryAndBlueberryUnlock,
     &Global::set_BubbleTeaBlackberryAndBlueberryUnlock, 1},
    {UnlockTable::Ingredient, K::kMangoAndPassionFruitEntry, &Global::BubbleTeaMangoAndPassionFruitUnlock,
     &Global::set_BubbleTeaMangoAndPassionFruitUnlock, 1},
    {UnlockTable::Ingredient, K::kCoconutAndVanillaEntry, &Global::BubbleTeaCoconutAndVanillaUnlock,
     &Global::set_BubbleTeaCoconutAndVanillaUnlock, 1},
    {UnlockTable::Ingredient, K::kFruitGarnishEntry, &Global::BubbleTeaFruitGarnishUnlock,
     &Global::set_BubbleTeaFruitGarnishUnlock, 1},
    {UnlockTable::Product, K::kFortuneCookiesEntry, &Global::BubbleTeaFortuneCookiesUnlock,
     &Global::set_BubbleTeaFortuneCookiesUnlock, 1},
    {UnlockTable::Product, K::kCupsEntry, &Global::BubbleTeaCupsUnlock, &Global::set_BubbleTeaCupsUnlock, 1},
    {UnlockTable::Product, K::kLollipopEntry, &Global::BubbleTeaLollipopUnlock, &Global::set_BubbleTeaLollipopUnlock,
     1},
    {UnlockTable::Product, K::kBalloonEntry, &Global::BubbleTeaBalloonUnlock, &Global::set_BubbleTeaBalloonUnlock, 1},
    {UnlockTable::Product, K::kPopcornEntry, &Global::BubbleTeaPopcornUnlock, &Global::set_BubbleTeaPopcornUnlock, 1},
    {UnlockTable::Product, K::kPretzelEntry, &Global::BubbleTeaPretzelUnlock, &Global::set_BubbleTeaPretzelUnlock, 1},
};

// A tea's flavour is drawn at the glasses' level, its toppings at their
// own; boba follows the coconut-and-vanilla entry's level.
inline constexpr streetkitchen::LayerPictures<K> kGlassLayers[] = {
    {K::kWhippedCreamId, &K::whippedCreamWithTeaSprite, K::kWhippedCreamEntry},
    {K::kLimeMatchaId, &K::lime_MatchaSpriteTeaSprite, K::kGlassEntry, nullptr, nullptr, UnlockTable::Appliance},
    {K::kTaroLavenderId, &K::taro_LavenderSpriteTeaSprite, K::kGlassEntry, nullptr, nullptr, UnlockTable::Appliance},
    {K::kCoconutVanillaId, &K::coconut_VanilaSpriteTeaSprite, K::kGlassEntry, nullptr, nullptr, UnlockTable::Appliance},
    {K::kMangoPassionFruitId, &K::mango_PassionFruitSpriteTeaSprite, K::kGlassEntry, nullptr, nullptr,
     UnlockTable::Appliance},
    {K::kFruitGarnishId, &K::fruitgarnishWithTeaSprite, K::kFruitGarnishEntry},
    {K::kBlueberryBlackberryId, &K::blueberry_BlackberryTeaSprite, K::kGlassEntry, nullptr, nullptr,
     UnlockTable::Appliance},
    {K::kStrawberryRaspberryId, &K::strawberry_RaspberrySpriteTeaSprite, K::kGlassEntry, nullptr, nullptr,
     UnlockTable::Appliance},
    {K::kBobaId, &K::bobaWithTeaSprite, K::kCoconutAndVanillaEntry},
};

}  // namespace bubbleteastreet
