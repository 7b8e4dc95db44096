// The waffle kitchen's drag and release. Dragging keeps the held item above
// the finger and shows what it would land on: the open dust bin, a dome
// plate's lid raised for a dressed dish, a plate that can take a topping or
// the dish, a customer whose order it is. The release decides by what lies
// under the item: a waffle or an ice cream goes onto the waffle slab and a
// syrup over it, a topping or the dressed dish onto a plate, the dressed
// dish under a dome plate, a finished item to a customer, anything to the
// dust bin; whatever does not belong where it is dropped flies home.
//
// Main thread only.

#include <string>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "gameplay/kitchen/waffle/WaffleTouch.h"
#include "state/global/Global.h"

namespace {

using K = WaffleKitchenManager;
using namespace streetkitchen::touchnames;
using wafflekitchen::HeldIngredient;
using wafflekitchen::Lid;
using wafflekitchen::ListsSyrup;

// The held item is drawn above the counter while dragged: a finished item
// (a dish, a drink) at 18, an ingredient above it at 19.
constexpr int kDraggedItemOrder = 18;
constexpr int kDraggedIngredientOrder = 19;
// A plate that would take the held item grows by this over its rest size.
constexpr float kPlateGrowth = 0.125f;
// Dome lids: raised under a dressed dish with syrup, the dish shrinking to
// fit under it; shut again when the dish leaves; the lid of a filled dome
// settles at its stored height.
constexpr float kLidRaiseSeconds = 0.4f;
constexpr float kHeldUnderLidScale = 0.7f;
constexpr float kHeldUnderLidSeconds = 0.3f;
constexpr float kLidShutSeconds = 0.2f;
constexpr float kOtherLidShutSeconds = 0.05f;
constexpr float kFilledLidY = 0.36f;
constexpr float kFilledLidSeconds = 0.2f;

bool IsPlatePlace(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }
bool IsFruitName(const std::string& name) {
  return Contains(name, "StrawBerry_") || Contains(name, "Banana_") || Contains(name, "Blackberry_");
}

ProductManager* DishOf(engine::GameObject* holder) {
  engine::GameObject* dish = ChildAt(holder, 0);
  return engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
}

bool DomeTakesTouches(engine::GameObject* dome) {
  const auto* box = dome->GetComponent<engine::BoxCollider>();
  return box != nullptr && box->enabled();
}

// The dome-plate lids of one drag frame, for a dressed dish held with no
// lesson playing: over an empty dome plate its lid rises (when the dish has
// syrup and the dome takes touches) and the dish shrinks to fit under it;
// anywhere else every raised lid shuts and the dish grows back.
void LidsUnderDrag(K& k, engine::GameObject* hit, engine::GameObject* held) {
  if (hit == nullptr || !Contains(held->name(), "Slab") || lesson::Playing()) return;
  engine::GameObject* stored = ChildAt(hit, 0);
  if (!Contains(hit->name(), "Storage") || (stored != nullptr && stored->activeSelf())) {
    wafflekitchen::ShutRaisedLids(k, kLidShutSeconds, -1, /*heldBack=*/true);
    return;
  }
  const auto* dome = hit->GetComponent<StorageDetails>();
  const int index = dome != nullptr ? dome->ID : -1;
  wafflekitchen::ShutRaisedLids(k, kOtherLidShutSeconds, index);
  engine::GameObject* lid = Lid(k, index);
  if (lid == nullptr || !ListsSyrup(held->GetComponent<ProductManager>()) || !DomeTakesTouches(hit)) return;
  wafflekitchen::MoveLid(lid, k.storageContainerTopYTargetPos, kLidRaiseSeconds);
  wafflekitchen::ScaleHeld(held, kHeldUnderLidScale, kHeldUnderLidSeconds);
  wafflekitchen::SetLidOrder(lid, wafflekitchen::kLidRaisedOrder);
}

// The plate highlight of one drag frame, for a fruit topping or the dressed
// dish: a plate with a plate set out that would take it grows.
void PlateHighlight(K& k, engine::GameObject* hit, const std::string& heldName) {
  const bool slabDish = Contains(heldName, "Slab");
  if (hit == nullptr || !(IsFruitName(heldName) || slabDish)) return;
  if (!IsPlatePlace(hit->name())) {
    streetkitchen::RestPlateRange(k, 0, static_cast<int>(k.slab.size()));
    return;
  }
  engine::GameObject* holder = ChildAt(hit, 0);
  const ProductManager* dish = DishOf(hit);
  if (dish == nullptr) return;
  bool takes = false;
  if (Contains(heldName, "StrawBerry_"))
    takes = !dish->Contains(K::kStrawberryId);
  else if (Contains(heldName, "Banana_"))
    takes = !dish->Contains(K::kBananaId);
  else if (Contains(heldName, "Blackberry_"))
    takes = !dish->Contains(K::kBlackberryId);
  else
    takes = !streetkitchen::ShownChild(holder, "W");
  if (!takes) return;
  streetkitchen::RestPlateRange(k, 0, static_cast<int>(k.slab.size()));
  if (!HasSprite(holder)) return;
  const float grown = k.platesOrignalScale + kPlateGrowth;
  SetScaleXY(hit->transform(), grown, grown);
  k.scaledPlatformPlate = hit->transform();
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "CupCakeRefillButton") {}
  void Dragged(engine::GameObject* hit);

 private:
  void OnPlate(engine::GameObject* place);
  void OnDome(engine::GameObject* dome);
  void OnSlab(engine::GameObject* table);
  void OnSlabLayer(engine::GameObject* table, int id);
};

void Release::Dragged(engine::GameObject* hit) {
  TapHit(hit);
  const std::string name = hit->name();
  engine::GameObject* held = k_.selectedObject.get();
  if (IsPlatePlace(name)) {
    if (held == nullptr) return;
    // A bare waffle is dressed on the slab first.
    if (Contains(held->name(), "Waffle"))
      k_.shouldMove = true;
    else
      OnPlate(hit);
  } else if (Contains(name, "Slab")) {
    if (held == nullptr) return;
    if (IsFruitName(held->name()) || k_.isItemSelected)
      k_.shouldMove = true;
    else
      OnSlab(hit);
  } else if (Contains(name, "Customer")) {
    auto* customer = hit->GetComponent<MoveCustomer>();
    streetkitchen::DropOnCustomer(k_, customer, /*servable=*/true,
                                  [&] { k_.CheckProduct(hit->transform(), k_.itemSelected->transform()); });
  } else if (Contains(name, "Storage")) {
    OnDome(hit);
  } else if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
  } else {
    SendBack();
  }
}

void Release::OnPlate(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  const ProductManager* dish = DishOf(place);
  // The dressed dish goes onto a plate that has no waffle and no ice cream yet.
  if (Contains(held->name(), "Slab") && dish != nullptr && !dish->Contains(K::kWaffleId) &&
      !dish->Contains(K::kIceCreamId))
    k_.isItemSelected = false;
  const auto* details = place->GetComponent<PlateDetails>();
  if (k_.isItemSelected || details == nullptr || details->isEmpty) {
    k_.shouldMove = true;
    return;
  }
  const int ingredient = HeldIngredient(held);
  const bool newTopping = ingredient != -1 && dish != nullptr && !dish->Contains(ingredient);
  if (newTopping || held->GetComponent<ProductManager>() != nullptr)
    k_.PutSelectedToTarget(place->transform());
  else
    k_.shouldMove = true;
  if (!lesson::SwapAt(Step::PlaceWaffleOnPlate, Step::ServeWaffleToCustomer))
    lesson::SwapAt(Step::PlaceWaffleOnPlate_level15, Step::ServeWaffleToCustomer_level15);
}

void Release::OnDome(engine::GameObject* dome) {
  if (lesson::Playing()) {
    k_.shouldMove = true;
    return;
  }
  const auto* details = dome->GetComponent<StorageDetails>();
  engine::GameObject* lid = Lid(k_, details != nullptr ? details->ID : -1);
  wafflekitchen::SetLidOrder(lid, wafflekitchen::kLidShutOrder);
  engine::GameObject* held = k_.selectedObject.get();
  const ProductManager* stored = DishOf(dome);
  if (held == nullptr || Contains(held->name(), "Item") || !Contains(held->name(), "Slab") ||
      !ListsSyrup(held->GetComponent<ProductManager>()) || stored == nullptr || !stored->ingredientIDs.empty()) {
    k_.shouldMove = true;
    return;
  }
  // Only this lid's own moves make way for its settling; every other tween
  // of the game runs on.
  if (lid != nullptr) wafflekitchen::MoveLid(lid, kFilledLidY, kFilledLidSeconds);
  wafflekitchen::StoreUnderDome(k_, dome);
  if (streetkitchen::EveryStoragePlaceHolds(k_.StorageItems, K::kWaffleId)) {
    Global::isAlldoomFilled = true;
    k_.CheckAllDoomplateFilld();
  }
  wafflekitchen::SetLidOrder(lid, wafflekitchen::kLidShutOrder);
}

void Release::OnSlab(engine::GameObject* table) {
  const int id = HeldIngredient(k_.selectedObject.get());
  if (id == -1) {
    k_.shouldMove = true;
    return;
  }
  OnSlabLayer(table, id);
}

// A waffle or an ice cream fills the first hidden layer of its kind; a syrup
// runs over a dish that has none yet.
void Release::OnSlabLayer(engine::GameObject* table, int id) {
  engine::Transform* layers = table->transform();
  const bool base = id == K::kWaffleId || id == K::kIceCreamId;
  if (!base) {
    const auto* dish = table->GetComponent<ProductManager>();
    bool syrupShown = false;
    for (int i = 0; i < layers->childCount(); ++i) {
      engine::GameObject* layer = layers->GetChild(i)->gameObject();
      const auto* record = layer->GetComponent<IngredientDetails>();
      if (record != nullptr && K::IsSyrup(record->ID) && layer->activeSelf()) syrupShown = true;
    }
    if (syrupShown || dish == nullptr || dish->ingredientIDs.empty()) {
      k_.shouldMove = true;
      return;
    }
  }
  for (int i = 0; i < layers->childCount(); ++i) {
    engine::GameObject* layer = layers->GetChild(i)->gameObject();
    const auto* record = layer->GetComponent<IngredientDetails>();
    if (record == nullptr || record->ID != id || (base && layer->activeSelf())) continue;
    k_.PutSelectedToTarget(table->transform());
    k_.shouldMove = false;
    if (base) {
      lesson::SwapAt(Step::PlaceWaffleOnTable, Step::DragChocolateSyrup);
      lesson::SwapAt(Step::PlaceWaffleToTable_Level15, Step::DragStrawberySyrupOnTable_Level15);
    } else if (!lesson::SwapAt(Step::DragChocolateSyrupOnWaffle, Step::WaffleIsReady) &&
               !lesson::SwapAt(Step::DragBlueberrySyrupOnTable, Step::DragIceCreamDishToCustomer)) {
      lesson::SwapAt(Step::PlaceStrawberySyrupOnTable_Level15, Step::DishReady_level15);
    }
    return;
  }
  k_.shouldMove = true;
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void WaffleKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this,
      [this](engine::GameObject* held) {
        if (auto* sprite = SpriteOf(held))
          sprite->set_sortingOrder(isItemSelected ? kDraggedItemOrder : kDraggedIngredientOrder);
        if (isItemSelected && wafflekitchen::IsDishName(held->name()))
          streetkitchen::DrawLayers(held, wafflekitchen::kDishLayers, wafflekitchen::kFirstLayerOrder,
                                    wafflekitchen::kSyrupRunOrder);
      },
      [this](engine::GameObject* hit, const std::string& name) {
        if (engine::GameObject* held = selectedObject.get()) LidsUnderDrag(*this, hit, held);
        PlateHighlight(*this, hit, name);
      },
      streetkitchen::kCounterPlaces, &streetkitchen::FigureGrowth);
}

// --- Release ----------------------------------------------------------------------------------

void WaffleKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
                                   [this] { wafflekitchen::ShowRefillWhenOut(*this); });
}

void WaffleKitchenManager::PutSelectedToTarget(engine::Transform* target) {
  ProductManager* dish = wafflekitchen::OfferHeldTo(*this, target);
  if (!selectedObject || (dish == nullptr && wafflekitchen::HeldIngredient(selectedObject.get()) == -1 &&
                          !Contains(selectedObject->name(), "Slab")))
    return;
  if (dish == nullptr || !dish->matched) {
    shouldMove = true;
    checkWithPlate = true;
    resetSelected();
    return;
  }
  wafflekitchen::UseUpHeld(*this);
  dish->matched = false;
}

void WaffleKitchenManager::resetSelected() {
  if (ProductManager::added && checkWithPlate) {
    ProductManager::added = false;
    checkWithPlate = false;
    ResettItemsSlab();
    DestroySelected();
  } else {
    shouldMove = true;
  }
  if (Index == 0) streetkitchen::RestPlates(*this);
  wafflekitchen::TakeLessonBack();
}

// The copy is used up where it went: no size to give back. The next taking
// is sized afresh on its first frame, as after any other use.
void WaffleKitchenManager::DestroySelectedForWaffleSlabIngriedient() {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  engine::Destroy(held);
  selectedObject = nullptr;
  doScale = true;
  scaleX = 0;
  scaleY = 0;
}

void WaffleKitchenManager::CheckAllDoomplateFilld() { contracts::Get<contracts::Missions>().CheckMissions(); }
