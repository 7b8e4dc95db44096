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
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/PanTouch.h"

using namespace maxicontouch;

namespace {

// A plate that would take the held item grows by this over its rest size.
constexpr float kPlateGrowth = 0.125f;
// A customer figure under a matching item grows by this.
constexpr float kFigureGrowth = 0.035f;
// The plates from this index on shrink back under a chicken steak,
// chimichanga or topping.
constexpr int kFirstFarPlate = 3;
// Counter places named "Customer1" to "Customer9".
constexpr int kCustomerPlaces = 9;

float FigureGrowth(int) { return kFigureGrowth; }

bool ActiveChild(engine::GameObject* holder, const char* name) { return streetkitchen::ShownChild(holder, name); }

void RestPlates(MaxiconKitchenManager& k, int from, int to) { streetkitchen::RestPlateRange(k, from, to); }

// The plate highlight of one drag frame: a main item over a plate without
// one, or a topping over a plate that lacks it.
void PlateHighlight(MaxiconKitchenManager& k, engine::GameObject* hit, const std::string& heldName) {
  const bool quesadilla = heldName == "Quesadilla";
  const bool otherMain = heldName == "Chimichanga" || heldName == "ChickenSteak";
  const bool topping = Contains(heldName, "SourCream") || Contains(heldName, "Salad") || Contains(heldName, "Rice");
  if (hit == nullptr || !(quesadilla || otherMain || topping)) return;
  const int plates = static_cast<int>(k.slab.size());
  const std::string& name = hit->name();
  if (!Contains(name, "Plate") || Contains(name, "PlateChunk")) {
    RestPlates(k, 0, plates);
    return;
  }
  engine::GameObject* holder = streetkitchen::ChildAt(hit, 0);
  if (!HasSprite(holder)) {
    // An empty plate's dish holder takes the plate's picture.
    streetkitchen::GiveDishItsPlacePicture(hit, holder);
    return;
  }
  RestPlates(k, quesadilla ? 0 : kFirstFarPlate, quesadilla ? plates / 2 : plates);
  bool grows = false;
  if (topping) {
    grows = (Contains(heldName, "Rice") && !ActiveChild(holder, "R")) ||
            (Contains(heldName, "Salad") && !ActiveChild(holder, "S")) ||
            (Contains(heldName, "SourCream") && !ActiveChild(holder, "Sc"));
  } else {
    grows = !ActiveChild(holder, "Cc") && !ActiveChild(holder, "Cs") && !ActiveChild(holder, "Q");
  }
  const float grown = k.platesOrignalScale + kPlateGrowth;
  if (grows) SetScaleXY(hit->transform(), grown, grown);
  k.scaledPlatformPlate = hit->transform();
}

}  // namespace

void MaxiconKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawHeld(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) { PlateHighlight(*this, hit, name); }, kCustomerPlaces,
      &FigureGrowth);
}
