#pragma once
// The tapas street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the pictures of its plates' layers
// by upgrade level, and the items it unlocks by level,
// each with the kitchen's copy of its flag; no tres leches cake is sold in
// super-chef levels.

#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "state/global/Global.h"

namespace tapasstreet {

using K = TapasKitchenManager;
using streetkitchen::UnlockTable;

// In the order the unlocks are told in.
inline constexpr streetkitchen::UnlockItem<K> kUnlocks[] = {
    {UnlockTable::Ingredient, K::kLemonSliceEntry, &Global::IsTapasLemonSliceUnlock,
     &Global::set_IsTapasLemonSliceUnlock, 1, &K::isTapasLemonSliceUnlock, 1},
    {UnlockTable::Product, K::kPineappleFrescaEntry, &Global::IsTapasPineappleFrescaUnlock,
     &Global::set_IsTapasPineappleFrescaUnlock, 1, &K::isTapasPineappleFrescaUnlock, 1},
    {UnlockTable::Ingredient, K::kChorizoEntry, &Global::IsTapasChorizoUnlock, &Global::set_IsTapasChorizoUnlock, 2,
     &K::isTapasChorizoUnlock, 1},
    {UnlockTable::Product, K::kTamarindFrescaEntry, &Global::IsTapasTamarindFrescaUnlock,
     &Global::set_IsTapasTamarindFrescaUnlock, 1, &K::isTapasTamarindFrescaUnlock, 1},
    {UnlockTable::Product, K::kWatermelonFrescaEntry, &Global::IsTapasWatermelonFrescaUnlock,
     &Global::set_IsTapasWatermelonFrescaUnlock, 1, &K::isTapasWatermelonFrescaUnlock, 1},
    {UnlockTable::Ingredient, K::kPadronPepperEntry, &Global::IsTapasPadronPepperUnlock,
     &Global::set_IsTapasPadronPepperUnlock, 1, &K::isTapasPadronPepperUnlock, 1},
    {UnlockTable::Ingredient, K::kChilliAioliEntry, &Global::IsTapasChilliAioliUnlock,
     &Global::set_IsTapasChilliAioliUnlock, 1, &K::isTapasChilliAioliUnlock, 1},
    {UnlockTable::Ingredient, K::kCroquetteEntry, &Global::IsTapasCroquetteUnlock, &Global::set_IsTapasCroquetteUnlock,
     2, &K::isTapasCroquetteUnlock, 1},
    {UnlockTable::Ingredient, K::kBechamelSauceEntry, &Global::IsTapasBechamelSauceUnlock,
     &Global::set_IsTapasBechamelSauceUnlock, 2, &K::isTapasBechamelSauceUnlock, 1},
    {UnlockTable::Product, K::kTresLechesCakeEntry, &Global::IsTapasTresLechesCakeUnlock,
     &Global::set_IsTapasTresLechesCakeUnlock, 1, &K::isTapasTresLechesCakeUnlock, 0},
    // The food warmer adds nothing to the unlocked items, and its copy is the
    // kitchen's own flag.
    {UnlockTable::Appliance, K::kFoodWarmerEntry, &streetkitchen::BoolFlag<&Global::isTapasFoodWormerUnlocked>,
     &streetkitchen::SetBoolFlag<&Global::set_isTapasFoodWormerUnlocked>, streetkitchen::kNotCounted},
};

inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {
    {K::kCalamariId, &K::calamariSprites, K::kCalamariEntry},
    {K::kPatatasBravasId, &K::patatasBravasSprites, K::kPatatasBravasEntry},
    {K::kMarinatedOliveId, &K::marinatedOliveSprites, K::kMarinatedOliveEntry},
    {K::kLemonSliceId, &K::lemonSliceSprites, K::kLemonSliceEntry},
    {K::kChorizoId, &K::chorizoSprites, K::kChorizoEntry},
    {K::kPadronPepperId, &K::padronPepperSprites, K::kPadronPepperEntry},
    {K::kChilliAioliId, &K::chilliAioliSprites, K::kChilliAioliEntry},
};

// The ingredient stock on the counter at a level start, by the levels bought.
inline constexpr streetkitchen::CounterStock<K> kCounterStock[] = {
    {&K::calamariChunk, K::kCalamariEntry},
    {&K::marinatedOliveChunk, K::kMarinatedOliveEntry},
    {&K::patatasBravasChunk, K::kPatatasBravasEntry},
    {&K::padronPepperChunk, K::kPadronPepperEntry, nullptr, &K::isTapasPadronPepperUnlock},
    {&K::lemonSliceChunk, K::kLemonSliceEntry, nullptr, &K::isTapasLemonSliceUnlock},
    {&K::bechamelSauceChunk, K::kBechamelSauceEntry, nullptr, &K::isTapasBechamelSauceUnlock},
    {&K::chorizoChunk, K::kChorizoEntry, nullptr, &K::isTapasChorizoUnlock},
    {&K::chilliAioliChunk, K::kChilliAioliEntry, nullptr, &K::isTapasChilliAioliUnlock},
};

}  // namespace tapasstreet
