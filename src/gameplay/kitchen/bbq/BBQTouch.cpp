// The steps the barbecue kitchen's touch files share (BBQTouch.h).

#include "gameplay/kitchen/bbq/BBQTouch.h"

#include "engine/core/Engine.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace bbqtouch {

namespace {

// Drawing orders of a held tray's sides and a held plate's foods, by name.
constexpr streetkitchen::LayerOrder kTrayLayers[] = {
    {"MashedPotato", 25}, {"HushPuppies", 23}, {"BakedBeans", 22}, {"Bread", 24}};
constexpr streetkitchen::LayerOrder kPlateLayers[] = {
    {"Bread", 22}, {"PorkChops", 23}, {"GrilledZucchini", 24}, {"GrilledCorn", 24}};
// What a food of another name is drawn at when it comes first.
constexpr int kFirstUnknownLayer = 21;
// The chop's own first child is drawn under it.
constexpr int kUnderChop = 21;

}  // namespace

int HolderPlateId(const engine::GameObject* item) {
  auto* details = ParentComponent<PlateDetails>(item);
  return details != nullptr ? details->ID : -1;
}

void DrawHeldFood(const engine::GameObject* held, bool onTray) {
  if (!engine::IsAlive(held) || (held->name() != "Item" && held->name() != "Item(Clone)")) return;
  if (onTray) {
    streetkitchen::DrawLayers(held, kTrayLayers, kFirstUnknownLayer);
    return;
  }
  streetkitchen::DrawLayers(held, kPlateLayers, kFirstUnknownLayer);
  engine::GameObject* chop = ChildNamed(const_cast<engine::GameObject*>(held), "PorkChops");
  if (chop != nullptr && chop->activeSelf()) {
    if (auto* under = SpriteOf(ChildAt(chop, 0))) under->set_sortingOrder(kUnderChop);
  }
}

void RestAllPlates(K& k) {
  for (const auto* list : {&k.macCheesePlate, &k.slab, &k.tray})
    for (const auto& plate : *list)
      if (engine::Transform* t = plate.get()) t->set_localScale({k.platesOrignalScale, k.platesOrignalScale, 1});
}

void Advance(Step from, Step to, bool withPrevious) {
  if (!lesson::At(from)) return;
  if (withPrevious) lesson::Tutorial().set_previousBoardingID(from);
  lesson::Swap(from, to);
}

engine::GameObject* PieTray() {
  SpecialItem2* tray = SpecialItem2::instance();
  return tray != nullptr ? tray->gameObject() : nullptr;
}

void ShowRefillWhenOut(K& k) {
  if (Global::BBQKeyLimePieCount() >= 1) return;
  engine::SetShown(k.refillSpecialItem.get(), true);
  streetkitchen::SetDessertShadow(0, false);
}

}  // namespace bbqtouch
