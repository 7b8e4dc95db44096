#pragma once
// The tandoor street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level,
// each counted as one item. The lassi and its maker share one flag, as do
// the clay oven and the tabletop; the naan slicer opens the naan too, and
// the kitchen reads whether it was the slicer that did (its second slicer
// then starts locked). And the pictures of the food pieces on its plates by
// upgrade level.

#include "gameplay/kitchen/shared/StreetRecord.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "state/global/Global.h"

namespace tandoorstreet {

using K = TandoorKitchenManager;
using streetkitchen::BoolFlag;
using streetkitchen::SetBoolFlag;
using streetkitchen::UnlockTable;

inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, K::kLassiEntry, &BoolFlag<&Global::tandoorLassiMakerUnlocked>,
     &SetBoolFlag<&Global::set_tandoorLassiMakerUnlocked>},
    {UnlockTable::Product, K::kHalwaEntry, &BoolFlag<&Global::tandoorHalwaUnlocked>,
     &SetBoolFlag<&Global::set_tandoorHalwaUnlocked>},
    {UnlockTable::Ingredient, K::kChickenEntry, &BoolFlag<&Global::tandoorChickenUnlocked>,
     &SetBoolFlag<&Global::set_tandoorChickenUnlocked>},
    {UnlockTable::Ingredient, K::kNaanEntry, &BoolFlag<&Global::tandoorNanUnlocked>,
     &SetBoolFlag<&Global::set_tandoorNanUnlocked>},
    {UnlockTable::Ingredient, K::kBiriyaniEntry, &BoolFlag<&Global::tandoorBiriyaniUnlocked>,
     &SetBoolFlag<&Global::set_tandoorBiriyaniUnlocked>},
    {UnlockTable::Ingredient, K::kRaitaEntry, &BoolFlag<&Global::tandoorRaitaUnlocked>,
     &SetBoolFlag<&Global::set_tandoorRaitaUnlocked>},
    {UnlockTable::Ingredient, K::kButterChickenEntry, &BoolFlag<&Global::tandoorButterChickenUnlocked>,
     &SetBoolFlag<&Global::set_tandoorButterChickenUnlocked>},
    {UnlockTable::Appliance, K::kLassiMakerEntry, &BoolFlag<&Global::tandoorLassiMakerUnlocked>,
     &SetBoolFlag<&Global::set_tandoorLassiMakerUnlocked>},
    {UnlockTable::Appliance, K::kClayOvenEntry, &BoolFlag<&Global::tandoorClayOvenUnlocked>,
     &SetBoolFlag<&Global::set_tandoorClayOvenUnlocked>},
    {UnlockTable::Appliance, K::kTabletopEntry, &BoolFlag<&Global::tandoorClayOvenUnlocked>,
     &SetBoolFlag<&Global::set_tandoorClayOvenUnlocked>},
};

inline constexpr streetkitchen::UnlockItem<> kNaanSlicer = {UnlockTable::Appliance, K::kNaanSlicerEntry,
                                                            &BoolFlag<&Global::tandoorNanUnlocked>,
                                                            &SetBoolFlag<&Global::set_tandoorNanUnlocked>};

// A piece on a plate, and each piece it holds (a naan's topping), is
// drawn from these.
inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kNaanId, &K::nanBaseSprite, K::kNaanEntry},
    {K::kChickenId, &K::chickenBaseSprite, K::kChickenEntry},
    {K::kButterChickenId, &K::tandoorButterChickenSprite, K::kButterChickenEntry},
    {K::kRaitaId, &K::tandoorRaitaSprite, K::kRaitaEntry},
    {K::kBiriyaniId, &K::tandoorBiriyaniSprites, K::kBiriyaniEntry},
};

}  // namespace tandoorstreet
