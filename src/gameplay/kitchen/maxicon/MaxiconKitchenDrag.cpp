// The tex-mex kitchen's drag: the held item follows the finger, offsetY
// pixels above it (streetkitchen::HeldLift), drawn above every station with
// a plate dish's toppings in their stacking order; under it the dust bin's
// lid opens, the plate a held main item or topping would go on grows, and
// over a customer the matching order callouts grow with the customer's
// figure. The release puts back whatever was enlarged.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/maxicon/MaxiconTouch.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/PanTouch.h"

using namespace maxicontouch;

namespace {

// The plate highlight of one drag frame: a main item over a plate without
// one, or a topping over a plate that lacks it.
constexpr const char* kMainLayers[] = {"Cc", "Cs", "Q"};
constexpr streetkitchen::ToppingLayer kToppingLayers[] = {{"SourCream", "Sc"}, {"Salad", "S"}, {"Rice", "R"}};

}  // namespace

void MaxiconKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawHeld(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) {
        streetkitchen::HighlightPlateUnderPanItem(*this, hit, name, kMainItems, kMainLayers, kToppingLayers);
      },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}
