#pragma once
// The steps the tapas kitchen's touch files (touch down; drag and release;
// flight home and landing; dust bin) share: the four fried items the player
// carries themselves and their exclusive partners, the four toppings by the
// level their names carry, the drawing order of a dish's parts, what a plate
// took of an offer, and the cake tray's refill. Internal to the kitchen's
// library.
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "state/global/Global.h"

namespace tapastouch {

using K = TapasKitchenManager;
using namespace streetkitchen::touchnames;

// The four fried items, carried themselves off their pan or warmer slot;
// none comes off an auto-cooker on this street.
inline constexpr streetkitchen::PanItem kPanItems[] = {
    {"Calamari", "Calamari_Burnt", K::kCalamariEntry, K::kCalamariId, -1},
    {"PadronPepper", "PadronPepper_Burnt", K::kPadronPepperEntry, K::kPadronPepperId, -1},
    {"PatatasBravas", "PatatasBravas_Burnt", K::kPatatasBravasEntry, K::kPatatasBravasId, -1},
    {"Chorizo", "Chorizo_Burnt", K::kChorizoEntry, K::kChorizoId, -1},
};
inline bool IsPanItemName(const std::string& name) { return streetkitchen::IsPanItemName(kPanItems, name); }
inline const streetkitchen::PanItem* CookedItem(const std::string& name) {
  return streetkitchen::CookedItem(kPanItems, name);
}
inline bool IsBurntName(const std::string& name) { return streetkitchen::BurntItem(kPanItems, name) != nullptr; }
// The first fried item whose word the name holds (a burnt one's too).
inline const streetkitchen::PanItem* PanItemWordIn(const std::string& name) {
  return streetkitchen::ItemWordIn(kPanItems, name);
}

// A plate holds one of calamari and chorizo, and one of patatas bravas and
// padron peppers: the item a fried item cannot share a plate with.
inline int ExclusivePartner(int id) {
  switch (id) {
    case K::kCalamariId:
      return K::kChorizoId;
    case K::kChorizoId:
      return K::kCalamariId;
    case K::kPatatasBravasId:
      return K::kPadronPepperId;
    case K::kPadronPepperId:
      return K::kPatatasBravasId;
    default:
      return -1;
  }
}

// The four toppings: the stem their bowls' and copies' names carry before
// the level digit, their entry and id, and their bowls by level.
struct Topping {
  const char* stem;
  int entry;
  int id;
  std::vector<engine::Ref<engine::GameObject>> K::*bowls;
};
inline const Topping kToppings[] = {
    {"LemonSlice_", K::kLemonSliceEntry, K::kLemonSliceId, &K::lemonSlice},
    {"BechamelSauce_", K::kBechamelSauceEntry, K::kBechamelSauceId, &K::bechamelSauce},
    {"MarinatedOlive_", K::kMarinatedOliveEntry, K::kMarinatedOliveId, &K::marinatedOlive},
    {"ChilliAioli_", K::kChilliAioliEntry, K::kChilliAioliId, &K::chilliAioli},
};
// The stem and the topping's current level: the name of its bowl.
inline std::string ToppingName(const Topping& topping) {
  return topping.stem + std::to_string(K::IngredientLevel(topping.entry));
}
// The topping a copy's name holds at its current level, in the order above;
// null for none.
inline const Topping* ToppingIn(const std::string& name) {
  for (const Topping& topping : kToppings)
    if (Contains(name, ToppingName(topping))) return &topping;
  return nullptr;
}

// Drawing orders: anything held, while dragged, the part of a dragged item.
enum : int { kHeldOrder = 14, kDraggedOrder = 24, kFirstPartOrder = 25 };
// A dish's parts, by name: the fried mains under the sides and toppings; a
// part of another name keeps the order of the part before it.
inline constexpr streetkitchen::LayerOrder kDishParts[] = {
    {"Calamari", 26},   {"Chorizo", 26},        {"PatatasBravas", 27}, {"PadronPepper", 27},
    {"LemonSlice", 27}, {"MarinatedOlive", 27}, {"ChilliAioli", 27},
};
inline bool IsDishName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }
inline void DrawDish(engine::GameObject* dish) {
  if (engine::IsAlive(dish) && IsDishName(dish->name())) streetkitchen::DrawLayers(dish, kDishParts, kFirstPartOrder);
}

inline bool IsPlatePlace(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }

using streetkitchen::IngredientOf;

// The contents record ("Item", the first child) of a plate; null without.
inline ProductManager* ContentsOf(const engine::Transform* plate) {
  engine::GameObject* contents = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
  return engine::IsAlive(contents) ? contents->GetComponent<ProductManager>() : nullptr;
}

inline void ComposeOnPlate(ProductManager& plate, int ingredientId) {
  PlateComposition::SetPlateItemsForTapasStreet(plate, ingredientId);
}

// The held item offered to a plate, and what became of it.
struct PlateOffer {
  ProductManager* contents = nullptr;             // the plate's contents; null for none
  const streetkitchen::PanItem* fried = nullptr;  // the fried item held, if one is
  bool partnerThere = false;                      // a fried item's exclusive partner is on the plate
  bool taken = false;                             // the plate holds the fried item now and did not before
};
// Offers k's held item (when it is an ingredient) to `plate`. Only a plate
// that took a fried item on this offer may free the item's station: a plate
// that refused it (already holding it, a croquette plate) leaves it the
// player's.
inline PlateOffer OfferHeld(K& k, engine::Transform* plate) {
  PlateOffer offer;
  engine::GameObject* held = k.selectedObject.get();
  offer.fried = held != nullptr ? CookedItem(held->name()) : nullptr;
  const ProductManager* before = ContentsOf(plate);
  const bool had = offer.fried != nullptr && before != nullptr && before->Contains(offer.fried->id);
  offer.contents = streetkitchen::OfferHeldToPlate(k, plate, &ComposeOnPlate);
  if (offer.contents == nullptr || offer.fried == nullptr) return offer;
  offer.partnerThere = offer.contents->Contains(ExclusivePartner(offer.fried->id));
  offer.taken = !had && offer.contents->Contains(offer.fried->id);
  return offer;
}

// A fried item now on a plate: its pan or warmer slot freed, the piece back
// where it was taken without its picture, out of the hand.
inline void FriedPlaced(K& k, engine::GameObject* held, const streetkitchen::PanItem& item) {
  if (streetkitchen::ParentComponent<FryingPanDetails>(held) != nullptr) ProductManager::added = false;
  streetkitchen::FreeStationOfPlaced(k, held, item);
  streetkitchen::Hand::Of(k).LetGo();
}

// With no cake left, the refill button shows and the tray's first shadow hides.
inline void ShowRefillWhenOut(K& k) {
  if (Global::TapasTresLechesCakeCount() <= 0) streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

}  // namespace tapastouch
