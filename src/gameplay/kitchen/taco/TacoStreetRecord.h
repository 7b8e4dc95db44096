/*
 * Holds constant tables only, which shared kitchen code walks row by row. Rows reach the kitchen
 * through pointers to its members, so they store no kitchen state, and a reader has to supply a
 * live TacoKitchenManager to get at a flag copy or a picture list. A picture row ties a food id to
 * its picture list and to the ingredient entry whose level applies, which need not be the food's
 * own. Guacamole, salsa and refried beans have a row in both picture tables with the same list and
 * entry, so a change to one row must be made in the other to keep both dishes alike.
 */
#pragma once
// The taco street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each with the kitchen's copy of its flag; no flan is sold in super-chef
// levels. And the pictures of the layers on its plates and chips plates by
// upgrade level, kept as the street's picture records.

#include <vector>

#include "gameplay/kitchen/shared/StreetRecord.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "state/global/Global.h"

namespace tacostreet {

using K = TacoKitchenManager;
using streetkitchen::UnlockTable;

// Each row must name one item throughout: its table and entry, the getter and setter of its saved
// flag, and the kitchen's copy of that flag. The flags share one type, so a row that reads one
// item's flag and sets another's still compiles. Rice and the empanada each have two rows, one for
// the food and one for its maker or oven, with separate flags, so one can be unlocked without the
// other. The hard shell, the bowl and the chips have no ingredient row here, only their makers'
// rows. The flan is the only Product row, and the only one ending in 0.
inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Product, K::kFlanEntry, &Global::TacoFlanUnlocked, &Global::set_TacoFlanUnlocked, 1,
     &K::tacoFlanUnlocked, 0},
    {UnlockTable::Ingredient, K::kPlainTortillaEntry, &Global::TacoPlainTortillaUnlocked,
     &Global::set_TacoPlainTortillaUnlocked, 1, &K::tacoPlainTortillaUnlocked, 1},
    {UnlockTable::Ingredient, K::kGuacamoleEntry, &Global::TacoGuacamoleUnlocked, &Global::set_TacoGuacamoleUnlocked, 1,
     &K::tacoGuacamoleUnlocked, 1},
    {UnlockTable::Ingredient, K::kCheeseEntry, &Global::TacoCheeseUnlocked, &Global::set_TacoCheeseUnlocked, 1,
     &K::tacoCheeseUnlocked, 1},
    {UnlockTable::Ingredient, K::kSalsaEntry, &Global::TacoSalsaUnlocked, &Global::set_TacoSalsaUnlocked, 1,
     &K::tacoSalsaUnlocked, 1},
    {UnlockTable::Ingredient, K::kMexicanRiceEntry, &Global::TacoMexicanRiceUnlocked,
     &Global::set_TacoMexicanRiceUnlocked, 1, &K::tacoMexicanRiceUnlocked, 1},
    {UnlockTable::Ingredient, K::kEmpanadaEntry, &Global::TacoEmpanadaUnlocked, &Global::set_TacoEmpanadaUnlocked, 1,
     &K::tacoEmpanadaUnlocked, 1},
    {UnlockTable::Ingredient, K::kRefriedBeansEntry, &Global::TacoRefriedBeansUnlocked,
     &Global::set_TacoRefriedBeansUnlocked, 1, &K::tacoRefriedBeansUnlocked, 1},
    {UnlockTable::Appliance, K::kHardShellTacoMakerEntry, &Global::TacoHardShellTacoMakerUnlocked,
     &Global::set_TacoHardShellTacoMakerUnlocked, 1, &K::tacoHardShellTacoMakerUnlocked, 1},
    {UnlockTable::Appliance, K::kTortillaChipMakerEntry, &Global::TacoChipsMakerUnlocked,
     &Global::set_TacoChipsMakerUnlocked, 1, &K::tacoChipsMakerUnlocked, 1},
    {UnlockTable::Appliance, K::kBowlTacoMakerEntry, &Global::TacoBowlMakerUnlocked, &Global::set_TacoBowlMakerUnlocked,
     1, &K::tacoBowlMakerUnlocked, 1},
    {UnlockTable::Appliance, K::kMexicanRiceMakerEntry, &Global::TacoMexicanaRiceMakerUnlocked,
     &Global::set_TacoMexicanaRiceMakerUnlocked, 1, &K::tacoMexicanaRiceMakerUnlocked, 1},
    {UnlockTable::Appliance, K::kEmpanadaOvenEntry, &Global::TacoEmpanadaOvenUnlocked,
     &Global::set_TacoEmpanadaOvenUnlocked, 1, &K::tacoEmpanadaOvenUnlocked, 1},
    {UnlockTable::Appliance, K::kPlatesEntry, &Global::TacoTableTopPlatesUnlocked,
     &Global::set_TacoTableTopPlatesUnlocked, 1, &K::tacoTableTopPlatesUnlocked, 1},
};

using PictureRows = streetkitchen::LayerPictures<K, std::vector<SpriteDetails>>;

// Both taco shells follow the plain tortilla's level.
inline constexpr PictureRows kPlateLayers[] = {
    {K::kGuacamoleId, &K::customer_Guacamole_SpriteDetails, K::kGuacamoleEntry},
    {K::kCheeseId, &K::customer_Cheese_SpriteDetails, K::kCheeseEntry},
    {K::kSalsaId, &K::customer_Salsa_SpriteDetails, K::kSalsaEntry},
    {K::kMexicanRiceId, &K::customer_MexicanRice_SpriteDetails, K::kMexicanRiceEntry},
    {K::kRefriedBeansId, &K::customer_RefriedBeans_SpriteDetails, K::kRefriedBeansEntry},
    {K::kHardShellTacoId, &K::ingredient_HardShellTaco_SpriteDetails, K::kPlainTortillaEntry},
    {K::kBowlTacoId, &K::ingredient_BowlTaco_SpriteDetails, K::kPlainTortillaEntry},
};

// The chips follow the guacamole's level.
inline constexpr PictureRows kChipsPlateLayers[] = {
    {K::kGuacamoleId, &K::customer_Guacamole_SpriteDetails, K::kGuacamoleEntry},
    {K::kSalsaId, &K::customer_Salsa_SpriteDetails, K::kSalsaEntry},
    {K::kRefriedBeansId, &K::customer_RefriedBeans_SpriteDetails, K::kRefriedBeansEntry},
    {K::kChipsId, &K::ingredient_Chips_SpriteDetails, K::kGuacamoleEntry},
};

}  // namespace tacostreet
