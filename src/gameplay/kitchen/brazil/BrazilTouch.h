#pragma once
// The steps the Brazil kitchen's touch files (touch down; drag, release and
// placing; the flight home and its landing; the dust bin) share: the
// feijoada pot the player carries itself and the stations it comes from,
// the toppings and the acaraje by the plate digit of their names, the
// drawing orders of a carried item and of a plated dish's layers, and the
// papaya-cream tray's refill. Internal to the kitchen's library.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace braziltouch {

using K = BrazilKitchenManager;
using namespace streetkitchen::touchnames;

// The feijoada pot, carried itself off its stove slot or its food-warmer
// slot; the pan timer names it so once it is cooked, and burnt. A pot on
// the auto-cooker is its second pan.
inline constexpr const char* kCookedPot = "CookedFejioada";
inline constexpr const char* kBurntPot = "BurntFejioada";
inline constexpr streetkitchen::PanItem kPots[] = {
    {kCookedPot, kBurntPot, K::kFejioadaEntry, K::kFejioadaId, 1},
};
inline bool IsPotName(const std::string& name) { return name == kCookedPot || name == kBurntPot; }

// Drawing orders: anything held at the touch down, a carried source's copy
// (a dish, a glass, a bowl, a piece) while dragged, a carried pot's stew, and
// a pot back on its slot with its stew over it.
enum : int { kHeldOrder = 14, kDraggedCopyOrder = 18, kHeldStewOrder = 15, kPotOrder = 4, kStewOrder = 5 };
// A plated dish's layers, by name: the feijoada under the acaraje under the
// sides; a layer of another name keeps the order of the one before it.
inline constexpr int kFirstLayerOrder = 19;
inline constexpr streetkitchen::LayerOrder kDishLayers[] = {
    {"Salsa", 21}, {"Chard", 21}, {"Oranges", 21}, {"Acaraje", 20}, {"Feijoada", 19}};

inline bool IsDishName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }
inline void DrawDishLayers(const engine::GameObject* dish) {
  streetkitchen::DrawLayers(dish, kDishLayers, kFirstLayerOrder);
}

// The toppings a plate takes as copies of their bins' portions.
inline bool IsSideName(const std::string& name) {
  return Contains(name, "Chard_") || Contains(name, "Oranges_") || Contains(name, "Salsa_");
}
inline bool IsToppingName(const std::string& name) { return IsSideName(name) || Contains(name, "Acaraje_"); }

// The fryer plate an acaraje copy came from, by the digit in its name: 0,
// 1 or 2 (tested in that order), 0 for none.
inline int PlateDigit(const std::string& name) {
  if (Contains(name, "0")) return 0;
  if (Contains(name, "1")) return 1;
  if (Contains(name, "2")) return 2;
  return 0;
}
// The fryer's acaraje on plate `plate`; null without the fryer or the plate.
inline engine::GameObject* FryerAcaraje(int plate) {
  HandCutChipsFryer* fryer = HandCutChipsFryer::instance();
  return fryer != nullptr ? At(fryer->handCutChips, plate) : nullptr;
}
// The acaraje a copy named `heldName` stood for is used up: its piece and
// the fryer's slot on its plate hide, and the slot is free for the next.
inline void UseUpAcaraje(const K& k, const std::string& heldName) {
  const int plate = PlateDigit(heldName);
  engine::SetShown(At(k.cookedAcarajeObject, plate), false);
  engine::SetShown(FryerAcaraje(plate), false);
}

// The ingredient a carried item is; -1 for anything else.
using streetkitchen::IngredientOf;
// The dish record of a plate place (its first child); null without one.
inline ProductManager* DishOf(const engine::Transform* place) {
  engine::GameObject* dish = ChildAt(place != nullptr ? place->gameObject() : nullptr, 0);
  return engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
}
inline void ComposeOnPlate(ProductManager& plate, int ingredientId) {
  PlateComposition::SetPlateItemsForBrazilStreet(plate, ingredientId);
}

// The stations a pot is carried from: a stove slot (its FryingPanDetails) or
// a food-warmer slot (a name with "Storage").
inline FryingPanDetails* StoveSlotOf(const engine::GameObject* pot) {
  return streetkitchen::ParentComponent<FryingPanDetails>(pot);
}
inline bool OnWarmerSlot(const engine::GameObject* pot) {
  engine::GameObject* slot = engine::ParentOf(pot);
  return slot != nullptr && slot->GetComponent<FryingPanDetails>() == nullptr && Contains(slot->name(), "Storage");
}
// A pot drawn on its slot: the pot at 4, its stew ("Fejioada") at 5.
inline void DrawPotOnSlot(engine::GameObject* pot) {
  if (auto* sprite = SpriteOf(pot)) sprite->set_sortingOrder(kPotOrder);
  if (auto* stew = SpriteOf(ChildNamed(pot, "Fejioada"))) stew->set_sortingOrder(kStewOrder);
}
// A carried pot's stew drawn over the counter, when the pot sits on a stove
// or warmer slot.
inline void DrawCarriedStew(engine::GameObject* held) {
  engine::GameObject* slot = engine::ParentOf(held);
  if (slot == nullptr ||
      (slot->GetComponent<FryingPanDetails>() == nullptr && slot->GetComponent<StorageDetails>() == nullptr))
    return;
  if (auto* stew = SpriteOf(ChildNamed(held, "Fejioada"))) stew->set_sortingOrder(kHeldStewOrder);
}

// A cooked pot now on a plate frees its station: a stove slot takes the next
// pot (the pot back at its place without its picture, renamed
// "Raw_Ingredients", the slot's picture off); a warmer slot takes touches
// again, its piece emptied and hidden at its place; a pot of the auto-cooker
// makes its pan run again. The pot is let go.
inline void FreeStationOfPlacedPot(K& k, engine::GameObject* pot) {
  if (FryingPanDetails* slot = StoveSlotOf(pot)) {
    slot->ResetAfterPuttingInRightPlace();
    pot->set_name("Raw_Ingredients");
    pot->transform()->set_position(k.itemPos);
    streetkitchen::SetSprite(pot, nullptr);
    SetSpriteOn(slot->gameObject(), false);
  } else if (streetkitchen::OnAutoCooker(pot)) {
    streetkitchen::RestartAutoCookerSlot(kPots[0].autoCookerSlot);
  } else {
    streetkitchen::EmptyWarmerSlot(pot);
    pot->set_name("Cooked Ingredient");
    pot->SetActive(false);
    pot->transform()->set_position(k.itemPos);
    streetkitchen::SetSprite(pot, nullptr);
  }
  streetkitchen::Hand::Of(k).LetGo();
}

// With no papaya cream left the refill button shows (the tray's first shadow
// hides) and the level screen works out its sizes again.
inline void ShowRefillWhenOut(K& k) {
  if (Global::BrazilPapayaCreamCount() < 1) streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

}  // namespace braziltouch
