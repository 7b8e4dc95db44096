/*
 * Answers mission questions by scanning a street's plates and pans through their components. The
 * nine-pan check stores its flag itself, while the plate check only returns its answer and leaves
 * the storing to the caller.
 */
#include "gameplay/kitchen/shared/DishChecks.h"

#include <algorithm>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "state/global/Global.h"

namespace streetkitchen {

namespace {

// The nine-pan flag is raised above this many pans in use.
constexpr int kMostPansWithoutFlag = 8;

}  // namespace

bool DifferentDishOnEveryPlate(const std::vector<engine::Ref<engine::Transform>>& plates, bool negativeIsEmpty) {
  std::vector<int> dishes;
  for (const auto& plate : plates) {
    engine::GameObject* item = plate ? ChildNamed(plate->gameObject(), "Item") : nullptr;
    auto* record = item ? item->GetComponent<ProductManager>() : nullptr;
    if (!record) continue;
    const int id = record->productID;
    // Without negativeIsEmpty an id such as -2 counts as a dish.
    if (id == -1 || (negativeIsEmpty && id < 0)) continue;
    if (std::find(dishes.begin(), dishes.end(), id) == dishes.end()) dishes.push_back(id);
  }
  // Empty plates and repeats add nothing, so either leaves the list short: ids 4, 7, 4 give two
  // dishes for three plates, hence false. An empty plate list gives true.
  return dishes.size() == plates.size();
}

int HowManyPansAreFilled(const std::vector<engine::Ref<engine::Transform>>& pans) {
  int filled = 0;
  for (const auto& pan : pans) {
    if (!pan || !pan->gameObject()->activeInHierarchy()) continue;
    auto* details = pan->GetComponent<FryingPanDetails>();
    if (details && !details->isEmpty && details->isUnlocked) ++filled;
  }
  return filled;
}

void CheckNinePansInUse(const std::vector<engine::Ref<engine::Transform>>& pans) {
  if (HowManyPansAreFilled(pans) <= kMostPansWithoutFlag) return;
  // Set before the check, so that the missions see the new value.
  Global::set_IsAsianNinePanAreUsedOnce(true);
  contracts::Get<contracts::Missions>().CheckMissions();
}

}  // namespace streetkitchen
