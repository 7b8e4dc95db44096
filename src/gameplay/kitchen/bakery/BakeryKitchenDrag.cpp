// The bakery kitchen's drag: the held copy follows the finger, offsetY pixels
// above it (streetkitchen::HeldLift), drawn above every station with a
// cake's layers in their stacking order; under it the dust bin's lid opens,
// the worktop a held butter cream or glaze would dress grows, and over a
// customer the matching order callouts grow with the customer's figure. The
// release puts back whatever was enlarged.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/bakery/BakeryTouch.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/level/session/GameManager.h"

using namespace bakerytouch;

namespace {

// A worktop that a held cream would dress grows by this over its rest size.
constexpr float kWorktopGrowth = 0.125f;

// A held butter cream or glaze: the creams spread on a cake on a worktop.
bool IsHeldCream(const std::string& name) {
  return name == ToppingWord(kButterCream) + L(kButterCream) + "(Clone)" ||
         name == ToppingWord(kGlaze) + L(kGlaze) + "(Clone)";
}

void WorktopHighlight(BakeryKitchenManager& k, engine::GameObject* hit, const std::string& heldName) {
  if (hit == nullptr || !IsHeldCream(heldName)) return;
  for (const auto& worktop : k.slab)
    if (worktop) worktop->set_localScale({k.platesOrignalScale, k.platesOrignalScale, 1});
  auto* cake = SpriteOf(ChildAt(hit, 0));
  if (!Contains(hit->name(), "Plate") || cake == nullptr || !cake->enabled() || !cake->sprite()) return;
  const float grown = k.platesOrignalScale + kWorktopGrowth;
  SetScaleXY(hit->transform(), grown, grown);
  k.scaledPlatformPlate = hit->transform();
}

}  // namespace

void BakeryKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this,
      [this](engine::GameObject* held) {
        SetOrder(held, kHeldOrder);
        if (isItemSelected) ChangeSortingOrder();
      },
      [this](engine::GameObject* hit, const std::string& name) { WorktopHighlight(*this, hit, name); },
      streetkitchen::kCounterPlaces);
}
