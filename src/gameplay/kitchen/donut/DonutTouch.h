#pragma once
// The steps the donut kitchen's touch files (touch down; drag, release and
// placing; the flight home and its landing; the dust bin) share: the donut
// the player carries itself and the stations it comes from (a pan of the
// donut maker or a fridge place), the scoops and mugs by their names, what
// a plate takes, the drawing orders of a plated dish's layers, and the
// cheesecake tray's refill. Internal to the kitchen's library.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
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

namespace donuttouch {

using K = DonutStreetKitchenManager;
using namespace streetkitchen::touchnames;

// The cooked donut, carried itself out of its pan or its fridge place; the
// pan's timer names it so once it is cooked, and burnt. A donut on the
// auto-cooker is its second pan.
inline constexpr streetkitchen::PanItem kDonuts[] = {
    {K::DONUT_BATTER, K::DONUT_BATTER_BURNT, K::kDonutBatterEntry, K::kDonutBatterId, 1},
};
inline bool IsCookedDonut(const std::string& name) { return name == K::DONUT_BATTER; }
inline bool IsDonutName(const std::string& name) { return name == K::DONUT_BATTER || name == K::DONUT_BATTER_BURNT; }

// Drawing order of anything held, and of a plated dish's layers by name; a
// layer of another name keeps the order of the one before it.
enum : int { kHeldOrder = 18, kFirstLayerOrder = 19, kFirstLiftedLayerOrder = 16 };
inline constexpr streetkitchen::LayerOrder kDishLayers[] = {
    {"Sprinkles", 20}, {"Donut", 19}, {"HotChocolate", 19}, {"Marshmallow", 21}, {"Macarons", 19}};

inline bool IsDishName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }
inline void DrawDishLayers(const engine::GameObject* dish, int firstUnknown = kFirstLayerOrder) {
  streetkitchen::DrawLayers(dish, kDishLayers, firstUnknown);
}

// The copies of the topping scoops and the mugs, by their names.
inline bool IsScoopName(const std::string& name) {
  return Contains(name, "SprinklePicker_") || Contains(name, "MarshmallowPicker_") || Contains(name, "MacaronsPicker_");
}
inline bool IsMugName(const std::string& name) { return Contains(name, "HotChocolateMugs_"); }

// The mug a copy stands for, by the digit in its name: 0, 1 or 2 (tested in
// that order), 0 for none.
inline int MugDigit(const std::string& name) {
  if (Contains(name, "0")) return 0;
  if (Contains(name, "1")) return 1;
  if (Contains(name, "2")) return 2;
  return 0;
}
// The marshmallow bowl a scoop came from, by the first of the digits 0 to 3
// its name holds; 0 for none.
inline int ChunkDigit(const std::string& name) {
  for (int level = 0; level < 4; ++level)
    if (Contains(name, std::to_string(level))) return level;
  return 0;
}
// The dispenser's mug slot `i`; null without the dispenser or the slot.
inline engine::GameObject* DispenserMug(int i) {
  HotChocolateDispenser* dispenser = HotChocolateDispenser::instance();
  return dispenser != nullptr ? At(dispenser->hotChocolateMugs, i) : nullptr;
}

// The ingredient a carried item is; -1 for anything else.
using streetkitchen::IngredientOf;
// The dish record of a plate place (its first child); null without one.
inline ProductManager* DishOf(const engine::Transform* place) {
  engine::GameObject* dish = ChildAt(place != nullptr ? place->gameObject() : nullptr, 0);
  return engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
}
inline void ComposeOnPlate(ProductManager& plate, int ingredientId) {
  PlateComposition::SetPlateItemsForDonutStreet(plate, ingredientId);
}

// Whether the plate's dish `dish` takes the held ingredient `held`: a plate
// stands there, it does not hold that ingredient yet, and sprinkles and
// marshmallow go only onto a donut (a macaron, a mug or a donut goes on any
// plate). A burnt donut is no ingredient. The release and the landing of a
// flight read this one rule, so a plate never shows what it could not have
// been given.
inline bool PlateTakes(const ProductManager* dish, const engine::GameObject* held) {
  if (dish == nullptr || !engine::IsAlive(held) || held->name() == K::DONUT_BATTER_BURNT) return false;
  auto* ingredient = held->GetComponent<IngredientDetails>();
  if (ingredient == nullptr || dish->Contains(ingredient->ID) || !dish->canPutIngredients) return false;
  const bool needsDonut = ingredient->ID == K::kSprinklesId || ingredient->ID == K::kMarshmallowId;
  return !needsDonut || dish->Contains(K::kDonutBatterId);
}

// A donut on a fridge place rather than in a pan.
inline bool InFridge(const engine::GameObject* donut) {
  engine::GameObject* place = engine::ParentOf(donut);
  return place != nullptr && place->GetComponent<FryingPanDetails>() == nullptr && Contains(place->name(), "Storage");
}
inline void DrawAt(const engine::GameObject* go, int order) {
  if (auto* sprite = SpriteOf(go)) sprite->set_sortingOrder(order);
}

// The fridge of the fridge's level, its lid open or closed; nothing while
// the fridge is locked.
inline void SetFridgeLid(const K& k, bool open) {
  if (k.donutFridgeUnlocked == 0) return;
  const int level = K::ApplianceLevel(K::kDonutFridgeEntry);
  if (level < 0 || level >= static_cast<int>(k.donutFridgeObjs.size())) return;
  const DonutFridge& fridge = k.donutFridgeObjs[static_cast<size_t>(level)];
  engine::SetShown(fridge.openLid.get(), open);
  engine::SetShown(fridge.closeLid.get(), !open);
}

// A topping copy used up on a plate, by its name: a mug's mug gone from the
// counter and the dispenser, a marshmallow scoop's bowl drawn again, the
// sprinkles moving the first lesson on to serving; the copy destroyed.
// Nothing for another name.
inline bool UseUpToppingCopy(K& k, const std::string& name) {
  if (IsMugName(name)) {
    const int mug = MugDigit(name);
    engine::SetShown(At(k.hotChocolate, mug), false);
    engine::SetShown(DispenserMug(mug), false);
  } else if (Contains(name, "SprinklePicker_")) {
    lesson::SwapAt(Step::donutDragSprinkles, Step::donutServeToCustomer);
  } else if (Contains(name, "MarshmallowPicker_")) {
    const int bowl = ChunkDigit(name);
    if (bowl < static_cast<int>(k.marshmallowChunk.size()))
      SetSpriteOn(At(k.marshmallowChunk[static_cast<size_t>(bowl)].obj, 0), true);
  } else if (!Contains(name, "MacaronsPicker_")) {
    return false;
  }
  k.DestroySelected();
  return true;
}

// With the cheesecake bars sold on this street and none left, the refill
// button shows (the tray's first shadow hides) and the level screen works
// out its sizes again.
inline void ShowRefillWhenOut(K& k) {
  if (Global::DonutStCheesecakeBarsUnlock() != 0 && Global::DonutStCheesecakeBarsCount() < 1)
    streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

}  // namespace donuttouch
