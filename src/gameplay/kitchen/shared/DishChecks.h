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
//   streetkitchen::CheckNinePansInUse<FryingPanDetails>(fryingPan);  // at the end of a touch-up
//
// Main thread only.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class ProductManager;

namespace streetkitchen {

// The dish record (ProductManager) on a plate's or pan's child "Item"; null
// without either.
ProductManager* DishOf(const engine::Transform* station);

// Every plate holds a dish and no two hold the same one. `negativeIsEmpty`:
// any id below 0 counts as empty, not only -1.
bool DifferentDishOnEveryPlate(const std::vector<engine::Ref<engine::Transform>>& plates, bool negativeIsEmpty = false);

// The pans that are shown, unlocked and not empty, by their pan record
// `Pan` (FryingPanDetails; a template so that only the kitchens with pans
// link them).
template <class Pan>
int HowManyPansAreFilled(const std::vector<engine::Ref<engine::Transform>>& pans) {
  int filled = 0;
  for (const auto& pan : pans) {
    if (!pan || !pan->gameObject()->activeInHierarchy()) continue;
    const Pan* details = pan->template GetComponent<Pan>();
    if (details && !details->isEmpty && details->isUnlocked) ++filled;
  }
  return filled;
}

// The nine-pan flag raised: Global::IsAsianNinePanAreUsedOnce set (saved)
// and the missions re-checked. The flag bears the oriental street's name and
// is set by every street whose touch-up counts its pans.
void RaiseNinePansFlag();

// More than eight pans in use raise the nine-pan flag.
template <class Pan>
void CheckNinePansInUse(const std::vector<engine::Ref<engine::Transform>>& pans) {
  if (HowManyPansAreFilled<Pan>(pans) > 8) RaiseNinePansFlag();
}

}  // namespace streetkitchen
