#pragma once
// The waffle street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each with the kitchen's copy of its flag; no cupcakes are sold in
// super-chef levels.

#include "gameplay/kitchen/shared/StreetRecord.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "state/global/Global.h"

namespace wafflestreet {

using K = WaffleKitchenManager;
using streetkitchen::UnlockTable;

// In the order they are unlocked.
inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Ingredient, K::kStrawberry, &Global::StrawberryUnlock, &Global::set_StrawberryUnlock, 1,
     &K::strawberryUnlock, 1},
    {UnlockTable::Ingredient, K::kBlackberry, &Global::BlackberryUnlock, &Global::set_BlackberryUnlock, 1,
     &K::blackberryUnlock, 1},
    {UnlockTable::Product, K::kVanillaShakeEntry, &Global::VanilaMilkShakeUnlock, &Global::set_VanilaMilkShakeUnlock, 1,
     &K::vanilaMilkShakeUnlock, 1},
    {UnlockTable::Product, K::kChocolateShakeEntry, &Global::ChocolateMilkShakeUnlock,
     &Global::set_ChocolateMilkShakeUnlock, 1, &K::chocolateMilkShakeUnlock, 1},
    {UnlockTable::Product, K::kCupCakeEntry, &Global::CupCakeUnlocked, &Global::set_CupCakeUnlocked, 1,
     &K::cupCakeUnlocked, 0},
    {UnlockTable::Ingredient, K::kIceCream, &Global::IceCreanUnlock, &Global::set_IceCreanUnlock, 1, &K::iceCreanUnlock,
     1},
    {UnlockTable::Ingredient, K::kStrawberrySyrup, &Global::WaffleStrawberrySyrupUnlock,
     &Global::set_WaffleStrawberrySyrupUnlock, 1, &K::waffleStrawberrySyrupUnlock, 1},
    {UnlockTable::Ingredient, K::kMapleSyrup, &Global::WaffleMapleSyrupUnlock, &Global::set_WaffleMapleSyrupUnlock, 1,
     &K::waffleMapleSyrupUnlock, 1},
    {UnlockTable::Ingredient, K::kBlueberrySyrup, &Global::WaffleBlueBerrySyrupUnlock,
     &Global::set_WaffleBlueBerrySyrupUnlock, 1, &K::waffleBlueBerrySyrupUnlock, 1},
    {UnlockTable::Appliance, K::kDomePlates, &Global::WaffleDomePlateUnlocked, &Global::set_WaffleDomePlateUnlocked, 1,
     &K::waffleDomePlateUnlocked, 1},
};

}  // namespace wafflestreet
