#pragma once
// What the festival truck's touch files (touch down, drag and release, the
// flight home, the dust bin) read alike: the oxtail as the pan item, the
// pickers' names, the drawing order of a held item and its dish's layers.
// Only those files include this.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace rvftouch {

using K = RVFCaribbeanKitchenManager;
using engine::GameObject;
using namespace streetkitchen::touchnames;
using streetkitchen::Show;

// The oxtail on its pan: cooked name, burnt name, ingredient entry and id.
inline constexpr streetkitchen::PanItem kOxtail[] = {
    {"CookedOxtail", "BurntOxtail", K::Caribbean_Oxtail, K::Caribbean_Oxtail, 0},
};

// Anything held draws at this order, an appetizer plate's topping above it.
inline constexpr int kHeldOrder = 18;

// The pickers of a plate's or bowl's ingredients (their copies keep the name).
inline constexpr const char* kIngredientPickers[] = {"AddOnDishPicker_0_", "AddOnDishPicker_1_", "AddOnDishPicker_2_",
                                                     "SideDishPicker_0_",  "SideDishPicker_1_",  "SideDishPicker_2_"};
// The ingredient each picker's copy carries, in kIngredientPickers' order.
inline constexpr int kPickerIngredient[] = {K::Caribbean_JerkSauce, K::Caribbean_ButterBean, K::Caribbean_Rice,
                                            K::Caribbean_FishTea,   K::Caribbean_Calloloo,   K::Caribbean_MannishWater};

// The picked ingredient a copy's name shows; -1 for none.
inline int PickedIngredient(const std::string& name) {
  for (size_t i = 0; i < std::size(kIngredientPickers); ++i)
    if (Contains(name, kIngredientPickers[i])) return kPickerIngredient[i];
  return -1;
}

inline bool IsDishName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }
inline bool IsOxtail(const std::string& name) { return name == "CookedOxtail" || name == "BurntOxtail"; }

// A plate's or bowl's dish holds a dish: a product's picture name, or a
// picture while shown.
inline bool HoldsDish(GameObject* item) {
  if (!engine::IsAlive(item)) return false;
  auto* record = item->GetComponent<ProductManager>();
  if (record != nullptr && !record->spriteName.empty()) return true;
  return HasSprite(item) && item->activeSelf();
}

// The held item drawn above every station: an appetizer plate's topping
// above its plate, a dish's layers in their order (the oxtail under the
// sides on a plate; on a bowl the soups under the rice).
inline void DrawHeld(GameObject* held, bool bowl = false) {
  if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldOrder);
  const std::string& name = held->name();
  if (Contains(name, "AppetizerPlate_0_") || Contains(name, "AppetizerPlate_1_"))
    if (auto* top = SpriteOf(ChildAt(held, 0))) top->set_sortingOrder(kHeldOrder + 1);
  if (!IsDishName(name)) return;
  int order = kHeldOrder + 1;
  engine::Transform* t = held->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* part = t->GetChild(i)->gameObject();
    if (!part->activeSelf()) continue;
    const std::string& partName = part->name();
    if (!bowl) {
      if (Contains(partName, "MainDish"))
        order = kHeldOrder + 2;
      else if (Contains(partName, "AddOnDish_2"))
        order = kHeldOrder + 3;
      else if (Contains(partName, "AddOnDish_0") || Contains(partName, "AddOnDish_1"))
        order = kHeldOrder + 4;
    } else {
      if (Contains(partName, "CookedOxtail"))
        order = kHeldOrder + 2;
      else if (Contains(partName, "AddOnDishPicker_"))
        order = kHeldOrder + 3;
    }
    if (auto* sprite = SpriteOf(part)) sprite->set_sortingOrder(order);
  }
}

}  // namespace rvftouch
