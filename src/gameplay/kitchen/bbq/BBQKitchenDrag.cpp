// The barbecue kitchen's drag: the held item follows the finger, offsetY
// pixels above it (streetkitchen::HeldLift), drawn above every station with
// a held plate's or tray's food in its stacking order; under it the dust
// bin's lid opens, the plate slot, tray or mac-and-cheese plate the item
// would go on grows, and over a customer the matching order callouts grow
// with the customer's figure. The release puts back whatever was enlarged.
//
// Only copies taken from the supplies of level 0 look for a plate to grow:
// the names are matched whole.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/bbq/BBQTouch.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/PanTouch.h"

using namespace bbqtouch;

namespace {

// A plate slot or tray that would take the held item grows by this over its
// rest size; a mac-and-cheese plate under the root beer by kDrinkGrowth.
constexpr float kPlateGrowth = 0.125f;
constexpr float kDrinkGrowth = 0.15f;

using PlateList = std::vector<engine::Ref<engine::Transform>>;

void Rest(const K& k, const PlateList& plates, size_t count) {
  for (size_t i = 0; i < count && i < plates.size(); ++i)
    if (engine::Transform* plate = plates[i].get())
      plate->set_localScale({k.platesOrignalScale, k.platesOrignalScale, 1});
}

bool IsSlotName(const std::string& name) {
  return Contains(name, "plate") && !Contains(name, "PorkChopsPlatesChunk") && !Contains(name, "MacNCheesePlate") &&
         !Contains(name, "CornDogPlate");
}

bool Hidden(engine::GameObject* holder, const char* food) { return !streetkitchen::ShownChild(holder, food); }

// One row of the plate highlight: which plates the held item looks for,
// which it shrinks back when it is over none, which it shrinks before it
// grows one, whether the target has room for it and by how much it grows.
struct Highlight {
  bool (*target)(const std::string& hitName);
  // The miss lists, in the order they shrink back.
  std::vector<const PlateList*> misses;
  const PlateList* half;
  size_t halfCount;
  // The first food of the target's plate must show a picture too.
  bool needsFood;
  bool (*room)(engine::GameObject* hit, engine::GameObject* holder, const std::string& heldName);
  float growth;
};

bool RoomForChop(engine::GameObject*, engine::GameObject* holder, const std::string&) {
  return Hidden(holder, "PorkChops");
}
bool RoomForGreens(engine::GameObject*, engine::GameObject* holder, const std::string&) {
  return Hidden(holder, "GrilledZucchini") && Hidden(holder, "GrilledCorn");
}
bool RoomForDrink(engine::GameObject* hit, engine::GameObject*, const std::string&) { return hit->activeSelf(); }
bool RoomForBread(engine::GameObject*, engine::GameObject* holder, const std::string&) {
  return Hidden(holder, "Bread");
}
bool RoomForSide(engine::GameObject*, engine::GameObject* holder, const std::string& heldName) {
  for (const char* side : {"MashedPotato", "BakedBeans", "HushPuppies"})
    if (Contains(heldName, side)) return Hidden(holder, side);
  return false;
}

bool OverMacNCheese(const std::string& name) { return Contains(name, "MacNCheesePlate"); }
bool OverTray(const std::string& name) { return Contains(name, "Tray"); }
bool OverTrayOrSlot(const std::string& name) {
  return Contains(name, "Tray") ||
         (Contains(name, "plate") && !Contains(name, "PorkChopsPlatesChunk") && !Contains(name, "MacNCheesePlate"));
}

// The row of the held item's exact name; false when it looks for no plate.
bool RowFor(const K& k, const std::string& held, const std::string& hitName, Highlight& row) {
  if (held == "PorkChops_Cooked") {
    row = {&IsSlotName, {&k.slab}, &k.slab, k.slab.size(), false, &RoomForChop, kPlateGrowth};
  } else if (held == "GrilledCorn_0(Clone)" || held == "GrilledZucchini_0(Clone)") {
    row = {&IsSlotName, {&k.slab}, &k.slab, k.slab.size(), true, &RoomForGreens, kPlateGrowth};
  } else if (held == "Main Beverage") {
    row = {&OverMacNCheese, {&k.macCheesePlate}, &k.macCheesePlate, k.macCheesePlate.size(),
           false,           &RoomForDrink,       kDrinkGrowth};
  } else if (held == "Bread_0(Clone)") {
    // The half list is the target's kind, counted by the plate slots.
    row = {&OverTrayOrSlot, {&k.tray, &k.slab}, OverTray(hitName) ? &k.tray : &k.slab, k.slab.size(), true,
           &RoomForBread,   kPlateGrowth};
  } else if (held == "MashedPotato_0(Clone)" || held == "BakedBeans_0(Clone)" || held == "HushPuppies_0(Clone)") {
    row = {&OverTray, {&k.tray}, &k.tray, k.tray.size(), false, &RoomForSide, kPlateGrowth};
  } else {
    return false;
  }
  return true;
}

void PlateHighlight(K& k, engine::GameObject* hit, const std::string& heldName) {
  if (hit == nullptr) return;
  Highlight row;
  if (!RowFor(k, heldName, hit->name(), row)) return;
  if (!row.target(hit->name())) {
    for (const PlateList* list : row.misses) Rest(k, *list, list->size());
    return;
  }
  engine::GameObject* holder = ChildAt(hit, 0);
  if (holder == nullptr) return;
  if (!HasSprite(holder)) {
    // An empty place's plate takes the place's picture.
    streetkitchen::GiveDishItsPlacePicture(hit, holder);
    return;
  }
  if (row.needsFood && !HasSprite(ChildAt(holder, 0))) return;
  Rest(k, *row.half, row.halfCount / 2);
  if (row.room(hit, holder, heldName)) {
    const float grown = k.platesOrignalScale + row.growth;
    SetScaleXY(hit->transform(), grown, grown);
  }
  k.scaledPlatformPlate = hit->transform();
}

void DrawAbove(K& k, engine::GameObject* held) {
  if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldOrder);
  if (k.isItemSelected) DrawHeldFood(held, FromTray(k));
}

}  // namespace

void BBQKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawAbove(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) { PlateHighlight(*this, hit, name); },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}
