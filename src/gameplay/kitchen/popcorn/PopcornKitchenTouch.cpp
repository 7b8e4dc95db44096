// The popcorn kitchen's drag and release. Dragging keeps the copy above the
// finger, opens the dust bin's lid over the bin and the freezer's panel
// over a free freezer place under a bag, enlarges the bag place a topping
// or the mixed popcorn would still go on, and over a customer the order
// callouts the item would serve grow with the customer. The release decides
// by what lies under the copy: popcorn and syrups go into the mixing slab,
// the mixed popcorn and toppings into a bag, a stored bag onto a free bag
// place, a bag with popcorn into a free freezer place, a finished item to a
// customer, anything into the dust bin; whatever finds no place flies home
// (PopcornKitchenFlyBack.cpp).
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/popcorn/PopcornTouch.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "state/global/Global.h"

namespace popcorntouch {

bool StoreBag(K& k, engine::GameObject* place) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr || lesson::Playing() || k.PopcornFreezerUnlock == 0 || !IsBagCopy(held->name())) return false;
  ProductManager* bag = RecordOf(held);
  engine::GameObject* stored = ChildAt(place, 0);
  ProductManager* slot = RecordOf(stored);
  SetFreezerPanel(k, false);
  if (!HoldsPopcornOrSyrup(bag) || slot == nullptr || !slot->ingredientIDs.empty()) return false;
  const int productID = bag->productID;
  const int productPrice = bag->productPrice;
  const int xp = bag->XP;
  k.previousSelectedObject = held;
  stored->SetActive(true);
  k.PutSelectedToTarget(place->transform());
  slot->productID = productID;
  slot->productPrice = productPrice;
  slot->XP = xp;
  if (streetkitchen::EveryStoragePlaceHolds(k.StorageItems, K::kPopcornId)) Global::isAlldoomFilled = true;
  if (ProductManager* copy = RecordOf(k.previousSelectedObject.get())) copy->ingredientIDs.clear();
  return true;
}

}  // namespace popcorntouch

namespace {

using namespace popcorntouch;

// A bag place that would take the dragged topping or popcorn grows by this.
constexpr float kPlateGrowth = 0.125f;

bool IsPlaceName(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }

// --- The drag ---------------------------------------------------------------------------------

// The copy drawn over the counter: a lifted source's copy with a bag's
// layers, anything else under it with a bowl's popcorn over the bowl.
void DrawDragged(K& k, engine::GameObject* held) {
  auto* sprite = SpriteOf(held);
  if (k.isItemSelected) {
    if (sprite != nullptr) sprite->set_sortingOrder(kDraggedSourceOrder);
    if (IsBagName(held->name())) DrawBagLayers(held);
    return;
  }
  if (sprite != nullptr) sprite->set_sortingOrder(kDraggedCopyOrder);
  if (Contains(held->name(), "PopcornBowl_")) {
    if (auto* popcorn = SpriteOf(ChildAt(held, 0))) popcorn->set_sortingOrder(kDraggedBowlPopcornOrder);
  }
}

// A bag dragged over a free freezer place opens the freezer's panel, outside
// the lessons.
void FreezerHighlight(K& k, engine::GameObject* hit, const std::string& heldName) {
  if (hit == nullptr || !IsBagCopy(heldName) || lesson::Playing() || k.PopcornFreezerUnlock == 0) return;
  if (!Contains(hit->name(), "Storage")) return;
  engine::GameObject* stored = ChildAt(hit, 0);
  if (stored != nullptr && !stored->activeSelf()) SetFreezerPanel(k, true);
}

// A bag whose picture shows every topping takes no more.
bool ShowsEveryTopping(const engine::GameObject* bag) {
  auto* sprite = SpriteOf(bag);
  if (sprite == nullptr || sprite->sprite() == nullptr) return false;
  const std::string& name = sprite->sprite()->name();
  return Contains(name, "Pretzel") && Contains(name, "Oreo") && Contains(name, "Umbrella");
}

// The bag-place highlight of one drag frame, for a topping or the mixed
// popcorn: the place whose bag lacks it grows.
void PlaceHighlight(K& k, engine::GameObject* hit, const std::string& heldName) {
  const Picker* topping = ToppingWordIn(heldName);
  const bool mixed = Contains(heldName, "Slab");
  if (hit == nullptr || (topping == nullptr && !mixed)) return;
  if (!IsPlaceName(hit->name())) {
    streetkitchen::RestPlates(k);
    return;
  }
  engine::GameObject* bag = ChildAt(hit, 0);
  const ProductManager* record = RecordOf(bag);
  const bool lacks = topping != nullptr ? record == nullptr || !record->Contains(topping->id)
                                        : !streetkitchen::ShownChild(bag, "PlainPopcorn");
  if (!lacks) return;
  if (!HasSprite(bag)) {
    streetkitchen::RestPlates(k);
  } else if (ShowsEveryTopping(bag)) {
    if (engine::Transform* grown = k.scaledPlatformPlate.get())
      SetScaleXY(grown, k.platesOrignalScale, k.platesOrignalScale);
    k.scaledPlatformPlate = nullptr;
  } else {
    streetkitchen::RestPlates(k);
    SetScaleXY(hit->transform(), k.platesOrignalScale + kPlateGrowth, k.platesOrignalScale + kPlateGrowth);
    k.scaledPlatformPlate = hit->transform();
  }
}

// --- The release ------------------------------------------------------------------------------

// The ingredient layers of the mixing slab that already show a syrup or the
// chocolate.
bool ShowsSyrupOrChocolate(engine::GameObject* slab) {
  for (int i = 0; i < slab->transform()->childCount(); ++i) {
    engine::GameObject* layer = slab->transform()->GetChild(i)->gameObject();
    const int id = IngredientOf(layer);
    if (layer->activeSelf() && (K::IsSyrup(id) || id == K::kChocolateId)) return true;
  }
  return false;
}
// The slab's layer of `id`: the first one hidden (`hiddenOnly`), or any.
engine::GameObject* LayerFor(engine::GameObject* slab, int id, bool hiddenOnly) {
  for (int i = 0; i < slab->transform()->childCount(); ++i) {
    engine::GameObject* layer = slab->transform()->GetChild(i)->gameObject();
    if (IngredientOf(layer) == id && (!hiddenOnly || !layer->activeSelf())) return layer;
  }
  return nullptr;
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "CupCakeRefillButton") {}
  void Dragged(engine::GameObject* hit);

 private:
  void OnPlace(engine::GameObject* place);
  void OnSlab(engine::GameObject* slab);
  void OnCustomer(engine::GameObject* customer);
  void OnFreezer(engine::GameObject* place);
};

void Release::Dragged(engine::GameObject* hit) {
  TapHit(hit);
  const std::string name = hit->name();
  if (IsPlaceName(name)) {
    OnPlace(hit);
  } else if (Contains(name, "Slab")) {
    OnSlab(hit);
  } else if (Contains(name, "Customer")) {
    OnCustomer(hit);
  } else if (Contains(name, "Storage")) {
    OnFreezer(hit);
  } else if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
  } else {
    SendBack();
  }
}

// A bag place takes a topping or the mixed popcorn into a bag with
// popcorn, a stored bag onto a free place; a popcorn bowl, a lifted bag and
// anything the bag holds already fly home. The bag lessons move on once
// the place could take the copy.
void Release::OnPlace(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  if (Contains(name, "Popcorn")) {
    k_.shouldMove = true;
    return;
  }
  engine::GameObject* bag = ChildAt(place, 0);
  ProductManager* record = RecordOf(bag);
  auto* details = place->GetComponent<PlateDetails>();
  bool storedFits = true;
  if (name == "Slab(CloneStorage)") {
    storedFits = bag != nullptr && !HasSprite(bag) && details != nullptr && details->isUnlocked;
    if (storedFits) {
      SetFreezerPanel(k_, false);
      SetOutBag(place, bag);
    }
  }
  const bool mixed = Contains(name, "Slab");
  if (mixed && record != nullptr && !record->Contains(K::kPopcornId)) k_.isItemSelected = false;
  const bool fits = !k_.isItemSelected && details != nullptr && !details->isEmpty && record != nullptr &&
                    (record->Contains(K::kPopcornId) || mixed) && storedFits;
  if (!fits) {
    k_.shouldMove = true;
    return;
  }
  const int id = IngredientOf(held);
  if ((id != -1 && !record->Contains(id)) || held->GetComponent<ProductManager>() != nullptr)
    k_.PutSelectedToTarget(place->transform());
  else
    k_.shouldMove = true;
  if (lesson::At(Step::popcornDragPopcornToBucket)) {
    lesson::Swap(Step::popcornDragPopcornToBucket,
                 Global::levelNumber == 1 ? Step::popcornAddToppingOnPopcorn : Step::popcornServerToCustomer);
  } else {
    lesson::SwapAt(Step::popcornDragPretzelToBucket, Step::popcornServerToCustomer);
  }
}

// The mixing slab takes popcorn into its first free popcorn layer, then one
// syrup or the chocolate (the chocolate also after a syrup, once); toppings
// and lifted sources fly home.
void Release::OnSlab(engine::GameObject* slab) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  if (ToppingWordIn(held->name()) != nullptr || k_.isItemSelected) {
    k_.shouldMove = true;
    return;
  }
  const int id = IngredientOf(held);
  if (id == K::kPopcornId) {
    if (LayerFor(slab, id, /*hiddenOnly=*/true) == nullptr) {
      k_.shouldMove = true;
      return;
    }
    k_.PutSelectedToTarget(slab->transform());
    if (lesson::At(Step::popcornDragPopcornToBowl))
      lesson::Swap(Step::popcornDragPopcornToBowl,
                   Global::levelNumber == 1 ? Step::popcornDragLimeSugarSyrup : Step::popcornDragStrawberrySyrupToBowl);
    return;
  }
  const ProductManager* mixed = RecordOf(slab);
  const bool poured = K::IsSyrup(id) || id == K::kChocolateId;
  const bool refused = !poured || mixed == nullptr || mixed->ingredientIDs.empty() ||
                       (id == K::kChocolateId ? mixed->Contains(K::kChocolateId) : ShowsSyrupOrChocolate(slab));
  if (refused || LayerFor(slab, id, /*hiddenOnly=*/false) == nullptr) {
    k_.shouldMove = true;
    return;
  }
  k_.PutSelectedToTarget(slab->transform());
  if (!lesson::SwapAt(Step::popcornDragLimeSugarSyrup, Step::popcornTapOnPopcornPlate) &&
      !lesson::SwapAt(Step::popcornDragChocolateGanacheToBowl, Step::popcornTapOnPopcornPlate))
    lesson::SwapAt(Step::popcornDragStrawberrySyrupToBowl, Step::popcornDragChocolateGanacheToBowl);
}

// A finished item is served; refused, it flies home and the customer shakes.
void Release::OnCustomer(engine::GameObject* customer) {
  streetkitchen::DropOnCustomer(k_, customer->GetComponent<MoveCustomer>(), /*servable=*/true,
                                [&] { k_.CheckProduct(customer->transform(), k_.itemSelected->transform()); });
}

// Outside the lessons, a free place of the unlocked freezer keeps a bag
// with popcorn or a syrup; anything else flies home.
void Release::OnFreezer(engine::GameObject* place) {
  if (k_.selectedObject && !StoreBag(k_, place)) k_.shouldMove = true;
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void PopcornKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawDragged(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) {
        FreezerHighlight(*this, hit, name);
        PlaceHighlight(*this, hit, name);
      },
      streetkitchen::kCounterPlaces);
}

// --- Release ----------------------------------------------------------------------------------

void PopcornKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
                                   [this] { ShowRefillWhenOut(*this); });
}

// A topping or the mixed popcorn a bag has just taken is used up there (the
// mixed popcorn's slab emptied); anything else flies home. The bag places
// rest unless the slab took the last ingredient.
void PopcornKitchenManager::resetSelected() {
  if (ProductManager::added && checkWithPlate) {
    ProductManager::added = false;
    checkWithPlate = false;
    ResettItemsSlab();
    DestroySelected();
  } else {
    shouldMove = true;
  }
  if (Index == 0) streetkitchen::RestPlates(*this);
}

// The copy destroyed as it is; the next pick is enlarged again.
void PopcornKitchenManager::DestroySelectedForPopcornSlabIngriedient() {
  if (engine::GameObject* held = selectedObject.get()) engine::Destroy(held);
  selectedObject = nullptr;
  doScale = true;
}

// The mixed popcorn's copy used up: its source emptied and the mixing slab
// drawn again.
void PopcornKitchenManager::ResettItemsSlab() {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || !Contains(held->name(), "Slab")) return;
  if (ProductManager* source = RecordOf(itemSelected.get())) source->Reset();
  itemSelected = nullptr;
  isItemSelected = false;
  shouldMove = false;
  engine::SetShown(popcornMixSlab.get(), true);
  SetSpriteOn(popcornMixSlab.get(), true);
}

// The held copy's source shown again as it stood: a bag with its place, a
// cola with its shadow, a brownie with its tray's shadow (counted by the
// tray's own pieces, as its taking counted them).
void PopcornKitchenManager::EnableItem() {
  streetkitchen::EnableHeldSource(*this, Global::CaramelPopcornBrownieCount());
}
