#pragma once
// The pasta street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level.

#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace pastastreet {

using streetkitchen::BoolFlag;
using streetkitchen::SetBoolFlag;
using streetkitchen::UnlockTable;

// The upgrade entries whose unlock levels open an item.
inline constexpr int kGarlicBreadEntry = 1;  // product
inline constexpr int kCheesecakeEntry = 5;   // product
inline constexpr int kCheeseEntry = 2;       // ingredient
inline constexpr int kLettuceEntry = 3;      // ingredient
inline constexpr int kWhitePastaEntry = 4;   // ingredient
inline constexpr int kBasilEntry = 6;        // ingredient
inline constexpr int kFoodWarmerEntry = 6;   // appliance

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, kGarlicBreadEntry, &BoolFlag<&Global::isAppetizerUnlocked>,
     &SetBoolFlag<&Global::set_isAppetizerUnlocked>, 2},
    {UnlockTable::Ingredient, kWhitePastaEntry, &Global::WhiteSaucePastaUnlocked, &Global::set_WhiteSaucePastaUnlocked,
     2},
    {UnlockTable::Ingredient, kBasilEntry, &BoolFlag<&Global::isBasilUnlocked>,
     &SetBoolFlag<&Global::set_isBasilUnlocked>, 1},
    {UnlockTable::Appliance, kFoodWarmerEntry, &BoolFlag<&Global::isFoodWarmerUnlocked>,
     &SetBoolFlag<&Global::set_isFoodWarmerUnlocked>, 1},
    {UnlockTable::Ingredient, kCheeseEntry, &Global::Ingredient2Unlocked, &Global::set_Ingredient2Unlocked, 1},
    {UnlockTable::Ingredient, kLettuceEntry, &Global::Ingredient3Unlocked, &Global::set_Ingredient3Unlocked, 1},
    {UnlockTable::Product, kCheesecakeEntry, &Global::IsSpecialItem_2_Unlocked, &Global::set_IsSpecialItem_2_Unlocked,
     1},
};

}  // namespace pastastreet
