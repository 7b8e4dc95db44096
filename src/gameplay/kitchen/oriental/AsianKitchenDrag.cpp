// The oriental kitchen's drag: the held item follows the finger, offsetY
// pixels above it (streetkitchen::HeldLift), drawn above every station with
// a held plate's layers in their stacking order; under it the dust bin's lid
// opens, the plate a held protein or side would go on grows, and over a
// customer the matching order callouts grow with the customer's figure. The
// release puts back whatever was enlarged.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/oriental/AsianTouch.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/PanTouch.h"

using namespace asiantouch;

namespace {

// A plate that would take the held item grows by this over its rest size.
constexpr float kPlateGrowth = 0.125f;
// The plates from this index on shrink back under a fish, a steak or a side.
constexpr int kFirstFarPlate = 3;

// Whether the plate `holder` ("Item") would take the held item: a protein
// when it holds none yet, a side when it lacks that side.
bool PlateTakes(engine::GameObject* holder, const std::string& heldName) {
  if (Contains(heldName, "BokChoy")) return !streetkitchen::ShownChild(holder, "B");
  if (Contains(heldName, "SoyGravy")) return !streetkitchen::ShownChild(holder, "Sg");
  if (Contains(heldName, "Noodles")) return !streetkitchen::ShownChild(holder, "N");
  return !streetkitchen::ShownChild(holder, "T") && !streetkitchen::ShownChild(holder, "F") &&
         !streetkitchen::ShownChild(holder, "S");
}

// The plate highlight of one drag frame, for a cooked protein or a side.
void PlateHighlight(AsianKitchenManager& k, engine::GameObject* hit, const std::string& heldName) {
  const bool tofu = heldName == "Tofu";
  const bool protein = tofu || heldName == "Fish" || heldName == "Steak";
  const bool side = Contains(heldName, "BokChoy") || Contains(heldName, "SoyGravy") || Contains(heldName, "Noodles");
  if (hit == nullptr || !(protein || side)) return;
  const int plates = static_cast<int>(k.slab.size());
  if (!IsPlatePlace(hit->name())) {
    streetkitchen::RestPlateRange(k, 0, plates);
    return;
  }
  engine::GameObject* holder = streetkitchen::ChildAt(hit, 0);
  if (!HasSprite(holder)) {
    // An empty place's plate takes the place's picture.
    streetkitchen::GiveDishItsPlacePicture(hit, holder);
    return;
  }
  if (!PlateTakes(holder, heldName)) {
    if (engine::Transform* grown = k.scaledPlatformPlate.get())
      SetScaleXY(grown, k.platesOrignalScale, k.platesOrignalScale);
    k.scaledPlatformPlate = nullptr;
    return;
  }
  if (tofu)
    streetkitchen::RestPlateRange(k, 0, plates / 2);
  else
    streetkitchen::RestPlateRange(k, kFirstFarPlate, plates);
  const float grown = k.platesOrignalScale + kPlateGrowth;
  SetScaleXY(hit->transform(), grown, grown);
  k.scaledPlatformPlate = hit->transform();
}

}  // namespace

void AsianKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this,
      [this](engine::GameObject* held) {
        if (auto* sprite = SpriteOf(held)) {
          sprite->set_sortingOrder(kHeldOrder);
          if (isItemSelected) DrawHeldPlate(held);
        }
      },
      [this](engine::GameObject* hit, const std::string& name) { PlateHighlight(*this, hit, name); },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}
