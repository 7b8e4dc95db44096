#pragma once
// The bubble-tea street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level.

#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace bubbleteastreet {

using streetkitchen::UnlockTable;
using K = BubbleTeaKitchenManager;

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

}  // namespace bubbleteastreet
