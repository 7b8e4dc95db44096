// The pizza kitchen's drag: the held copy follows the finger, offsetY pixels
// above it (streetkitchen::HeldLift), drawn above every station with its
// toppings in their stacking order; under it the dust bin's lid opens, the
// plate a held topping would go on grows, and over a customer the matching
// order callouts grow with the customer's figure. The release puts back
// whatever was enlarged.
//
// Main thread only.

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/pizza/PizzaTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/level/session/GameManager.h"

using namespace pizzatouch;

namespace {

// Drawing orders of a dragged pizza: its bases over the copy's own picture,
// then each topping kind at its own height.
constexpr int kBaseLayer = 11;
struct ToppingLayer {
  const char* name;
  int order;
};
constexpr ToppingLayer kToppingLayers[] = {{"Cheese", 12}, {"Pepperoni", 13}, {"Jalapeno", 14}, {"Olives", 15}};
// A plate that would take the held topping grows by this over its rest size.
constexpr float kPlateGrowth = 0.125f;

void SetSortingOrder(const engine::GameObject* object, int order) {
  if (auto* sprite = SpriteOf(object)) sprite->set_sortingOrder(order);
}

void DrawAboveStations(PizzaKitchenManager& k, engine::GameObject* held) {
  auto* picture = SpriteOf(held);
  if (picture == nullptr || !picture->sprite()) return;
  if (k.isItemSelected) {
    engine::Transform* t = held->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      engine::GameObject* base = t->GetChild(i)->gameObject();
      if (!base->activeSelf()) continue;
      SetSortingOrder(base, kBaseLayer);
      for (int j = 0; j < base->transform()->childCount(); ++j) {
        engine::GameObject* topping = base->transform()->GetChild(j)->gameObject();
        if (!topping->activeSelf()) continue;
        for (const ToppingLayer& layer : kToppingLayers)
          if (topping->name() == layer.name) SetSortingOrder(topping, layer.order);
      }
    }
  }
  picture->set_sortingOrder(kHeldOrder);
}

// Whether a plate whose pizza shows `spriteName` takes the held copy `name`
// (its row of the plate highlight); false for a copy without a row.
bool HasHighlightRow(const std::string& name) {
  return name == CheeseName() || name == "Ingredient2_" + L(kTriangleBase) + "(Clone)" ||
         name == "Ingredient3_" + L(kCheese) + "(Clone)" || name == "Ingredient6_" + L(kJalapeno) + "(Clone)";
}

bool NoneEquals(const std::string& text, std::initializer_list<const char*> prefixes, const std::string& level) {
  for (const char* prefix : prefixes)
    if (text == prefix + level) return false;
  return true;
}

bool RowTakes(const std::string& name, const std::string& spriteName) {
  if (name == CheeseName()) return true;
  const std::string round = L(kRoundBase);
  if (name == "Ingredient2_" + L(kTriangleBase) + "(Clone)")
    return NoneEquals(spriteName, {"PC_", "PRC_", "PCO_", "PRCO_"}, round) && !Contains(spriteName, "WP");
  if (name == "Ingredient3_" + L(kCheese) + "(Clone)")
    return NoneEquals(spriteName, {"PO_", "PRO_", "PCO_", "PRCO_"}, round) && !Contains(spriteName, "WP");
  return NoneEquals(spriteName, {"WPB_", "WPSB_"}, L(kOlive)) && spriteName != "P_" + round &&
         !Contains(spriteName, "PR") && !Contains(spriteName, "PO") && !Contains(spriteName, "PC");
}

void PlateHighlight(PizzaKitchenManager& k, engine::GameObject* hit, const std::string& heldName) {
  if (hit == nullptr || !HasHighlightRow(heldName)) return;
  auto restAll = [&k] {
    for (const auto& plate : k.slab)
      if (plate) plate->set_localScale({k.platesOrignalScale, k.platesOrignalScale, 1});
  };
  engine::GameObject* pizza = ChildAt(hit, 0);
  auto* picture = SpriteOf(pizza);
  if (!Contains(hit->name(), "Plate") || picture == nullptr || !picture->sprite()) {
    restAll();
    return;
  }
  if (RowTakes(heldName, picture->sprite()->name())) {
    restAll();
    const float grown = k.platesOrignalScale + kPlateGrowth;
    SetScaleXY(hit->transform(), grown, grown);
    k.scaledPlatformPlate = hit->transform();
  } else if (engine::Transform* plate = k.scaledPlatformPlate.get()) {
    SetScaleXY(plate, k.platesOrignalScale, k.platesOrignalScale);
    k.scaledPlatformPlate = nullptr;
  }
}

}  // namespace

void PizzaKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawAboveStations(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) { PlateHighlight(*this, hit, name); }, /*places=*/8);
}
