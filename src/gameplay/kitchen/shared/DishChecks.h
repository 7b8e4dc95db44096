#pragma once
// Small checks over a street's counter that feed mission flags: whether
// every plate holds a dish and no two the same one, and how many pans are
// in use at once (nine or more set the nine-pan flag the missions read).
// A plate's dish is the productID of the ProductManager on its child
// "Item"; -1 means empty.
//
//   if (!Global::isdifferentDishesOnTableTop) {
//     Global::isdifferentDishesOnTableTop = streetkitchen::DifferentDishOnEveryPlate(slab);
//     contracts::Get<contracts::Missions>().CheckMissions();
//   }
//   streetkitchen::CheckNinePansInUse(fryingPan);  // at the end of a touch-up
//
// Main thread only.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace streetkitchen {

// Every plate holds a dish and no two hold the same one. `negativeIsEmpty`:
// any id below 0 counts as empty, not only -1.
bool DifferentDishOnEveryPlate(const std::vector<engine::Ref<engine::Transform>>& plates, bool negativeIsEmpty = false);

// The pans that are shown, unlocked and not empty (their FryingPanDetails).
int HowManyPansAreFilled(const std::vector<engine::Ref<engine::Transform>>& pans);

// More than eight pans in use: Global::IsAsianNinePanAreUsedOnce set (saved)
// and the missions re-checked. The flag bears the oriental street's name and
// is set by every street whose touch-up counts its pans.
void CheckNinePansInUse(const std::vector<engine::Ref<engine::Transform>>& pans);

}  // namespace streetkitchen
