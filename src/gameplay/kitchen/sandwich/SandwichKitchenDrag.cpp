// The sandwich kitchen's drag: the held copy follows the finger, offsetY
// pixels above it (streetkitchen::HeldLift), drawn above every station with a
// sandwich's layers in their stacking order; under it the dust bin's lid
// opens, and over a customer the matching order callouts grow with the
// customer's figure. The release puts back whatever was enlarged.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/sandwich/SandwichTouch.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"

using namespace sandwichtouch;

namespace {

// Every customer figure grows alike under a matching item.
float FigureGrowth(int /*place*/) { return 0.035f; }

}  // namespace

void SandwichKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this,
      [this](engine::GameObject* held) {
        if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldOrder);
        if (isItemSelected) ChangeSortingOrder();
      },
      // No plate grows under a dragged item on this street.
      [](engine::GameObject*, const std::string&) {}, streetkitchen::kCounterPlaces, &FigureGrowth);
}
