// The tapas kitchen's drag and release. Dragging keeps the held item above
// the finger, opens the dust bin's lid over the bin, enlarges the plate a
// fried item or a topping would still go on, and over a customer the order
// callouts the item would serve grow with the customer. The release decides
// by what lies under the item: a fried item or a topping goes onto a plate
// (a plate holds one of calamari and chorizo and one of patatas bravas and
// padron peppers), bechamel sauce onto a croquette portion, a fried item
// into a free food-warmer slot, a finished item to a customer, anything
// into the dust bin; whatever finds no place flies home
// (TapasKitchenFlyBack.cpp). Also here: the plate queries the missions read.
//
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DishChecks.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/PlateRelease.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "gameplay/kitchen/tapas/TapasTouch.h"
#include "state/global/Global.h"

namespace {

using namespace tapastouch;

// A plate that would take the dragged item grows by this over its rest size.
constexpr float kPlateGrowth = 0.125f;
// Under a chorizo, patatas bravas or topping the plates from this index on
// shrink back.
constexpr int kFirstFarPlate = 3;
// How far the cake's callout grows above its rest size.
constexpr float kCakeGrowth = 0.05f;
// The callouts' kinds (deliveryItemOrignalScale entries).
enum : size_t { kMainDishKind, kFrescaKind, kCroquetteKind, kCakeKind };
// Croquette plates carry these PlateDetails ids.
constexpr int kFirstCroquettePlate = 6;

// --- The drag ---------------------------------------------------------------------------------

// The held item drawn over the counter; a finished dish's parts each at
// their own height, another finished item's first part over it.
void DrawDragged(K& k, engine::GameObject* held) {
  auto* sprite = SpriteOf(held);
  if (sprite == nullptr) return;
  sprite->set_sortingOrder(kDraggedOrder);
  if (!k.isItemSelected) return;
  if (IsDishName(held->name())) {
    DrawDish(held);
  } else if (auto* first = SpriteOf(ChildAt(held, 0))) {
    first->set_sortingOrder(kFirstPartOrder);
  }
}

// Which plate a dragged fried item or topping would go on, and which of the
// plate's shown parts keep it off.
struct PlateRule {
  bool firstHalf;                     // the plates reset are the first half, else those from index 3
  std::vector<const char*> blockers;  // a plate showing any of these does not grow; none for a topping
};
const PlateRule* RuleFor(const std::string& held) {
  static const PlateRule kCalamari{true, {"Chorizo", "PatatasBravas", "Calamari"}};
  static const PlateRule kPadronPepper{true, {"PadronPepper", "PatatasBravas"}};
  static const PlateRule kChorizo{false, {"PatatasBravas", "Chorizo", "Calamari"}};
  static const PlateRule kPatatasBravas{false, {"PadronPepper", "PatatasBravas"}};
  static const PlateRule kTopping{false, {}};
  if (held == "Calamari") return &kCalamari;
  if (held == "PadronPepper") return &kPadronPepper;
  if (held == "Chorizo") return &kChorizo;
  if (held == "PatatasBravas") return &kPatatasBravas;
  if (Contains(held, "LemonSlice") || Contains(held, "MarinatedOlive") || Contains(held, "ChilliAioli"))
    return &kTopping;
  return nullptr;
}

// A topping grows a plate that does not show it yet.
bool PlateLacksTopping(engine::GameObject* contents, const std::string& held) {
  for (const char* word : {"LemonSlice", "MarinatedOlive", "ChilliAioli"})
    if (Contains(held, word) && !streetkitchen::ShownChild(contents, word)) return true;
  return false;
}

// The plate highlight of one drag frame, for a fried item or a topping.
void PlateHighlight(K& k, engine::GameObject* hit, const std::string& held) {
  const PlateRule* rule = RuleFor(held);
  if (hit == nullptr || rule == nullptr) return;
  const int places = static_cast<int>(k.slab.size());
  if (!IsPlatePlace(hit->name())) {
    streetkitchen::RestPlateRange(k, 0, places);
    return;
  }
  engine::GameObject* contents = ChildAt(hit, 0);
  if (contents == nullptr) return;
  if (!HasSprite(contents)) {
    // An empty slab shows a plate under the item.
    streetkitchen::GiveDishItsPlacePicture(hit, contents);
    return;
  }
  if (rule->firstHalf)
    streetkitchen::RestPlateRange(k, 0, places / 2);
  else
    streetkitchen::RestPlateRange(k, kFirstFarPlate, places);
  bool grows = false;
  if (rule->blockers.empty()) {
    grows = PlateLacksTopping(contents, held);
  } else {
    grows = std::none_of(rule->blockers.begin(), rule->blockers.end(),
                         [&](const char* part) { return streetkitchen::ShownChild(contents, part); });
  }
  if (grows) SetScaleXY(hit->transform(), k.platesOrignalScale + kPlateGrowth, k.platesOrignalScale + kPlateGrowth);
  k.scaledPlatformPlate = hit->transform();
}

// --- The release ------------------------------------------------------------------------------

// One release's decision, with the kitchen it works on: the croquette
// portion's row, then the rows of the streets with a food warmer
// (WarmerDropRows).
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "TresLechesCakeRefillButton") {}
  void Dragged(engine::GameObject* hit) {
    TapHit(hit);
    if (hit->name() == "Appetizer")
      OnCroquette(hit);
    else
      streetkitchen::WarmerDropRows(k_, *this, hit);
  }
  void OnPlate(engine::GameObject* plate);
  void OnCustomer(engine::GameObject* customer);
  void OnWarmer(engine::GameObject* slot);

 private:
  void OnCroquette(engine::GameObject* portion);
};

// A finished item stays with its own station; anything else is offered.
void Release::OnPlate(engine::GameObject* plate) {
  streetkitchen::OfferToPlate(k_, plate, [this] { streetkitchen::NoteMainDishMade(k_); });
}

// Bechamel sauce goes on a croquette portion of a croquette plate; nothing
// else goes there.
void Release::OnCroquette(engine::GameObject* portion) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  engine::GameObject* plate = engine::ParentOf(portion);
  auto* details = plate != nullptr ? plate->GetComponent<PlateDetails>() : nullptr;
  auto* contents = portion->GetComponent<ProductManager>();
  if (!k_.isItemSelected && IngredientOf(held) == K::kBechamelSauceId && details != nullptr &&
      details->ID >= kFirstCroquettePlate && contents != nullptr) {
    contents->canPutIngredients = true;
    k_.PutSelectedToTarget(plate->transform());
  } else {
    k_.shouldMove = true;
  }
}

// Only a finished item is served: a fried item goes on a plate first.
void Release::OnCustomer(engine::GameObject* customer) {
  engine::GameObject* held = k_.selectedObject.get();
  const bool servable = held != nullptr && !IsPanItemName(held->name());
  streetkitchen::DropOnCustomer(k_, customer->GetComponent<MoveCustomer>(), servable,
                                [&] { k_.CheckProduct(customer->transform(), k_.itemSelected->transform()); });
}

// A free warmer slot keeps a fried item; a burnt one or a copy flies home.
void Release::OnWarmer(engine::GameObject* slot) {
  engine::GameObject* held = k_.selectedObject.get();
  const streetkitchen::PanItem* item = held != nullptr ? CookedItem(held->name()) : nullptr;
  if (item == nullptr ||
      !streetkitchen::KeepOnWarmer(
          k_, slot, *item, /*arrival=*/false,
          {.street = K::kStreet, .sound = SoundState::SFX_MEX_COSTER, .autoCookerOn = false, .placePiece = {}}))
    k_.shouldMove = true;
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void TapasKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawDragged(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) { PlateHighlight(*this, hit, name); },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}

// Every shown callout of `customer` the item would serve grows: a plate's
// dish its own dish (a croquette either croquette), a Fresca its Fresca, a
// cake piece the cake.
ScaledDeliveryItems TapasKitchenManager::CheckProductDelivery(engine::Transform* customer, engine::Transform* item) {
  ScaledDeliveryItems record;
  if (customer == nullptr || item == nullptr || !engine::IsAlive(customer->gameObject()) ||
      !engine::IsAlive(item->gameObject()))
    return record;
  const auto* dish = item->GetComponent<ProductManager>();
  const auto* product = dish != nullptr ? nullptr : item->GetComponent<ProductDetails>();
  auto rest = [this](size_t kind) { return streetkitchen::RestScaleAt(deliveryItemOrignalScale, kind); };
  streetkitchen::WalkCallouts(customer, /*shownOnly=*/true, [&](engine::Transform* callout, int id) {
    if (dish != nullptr) {
      record.originalScale = rest(kMainDishKind);
      if (id <= kLastMainDishId && id == dish->productID)
        streetkitchen::GrowCallout(callout, scaleOnDrag, rest(kMainDishKind), scaleOnDrag * rest(kMainDishKind),
                                   record);
      else if (IsCroquette(id) && IsCroquette(dish->productID))
        streetkitchen::GrowCallout(callout, scaleOnDrag, rest(kCroquetteKind),
                                   rest(kCroquetteKind) + maxScaledSizeOfDeliveryItem, record);
    } else if (product != nullptr) {
      if (IsFresca(id) && id == product->ID)
        streetkitchen::GrowCallout(callout, scaleOnDrag, rest(kFrescaKind),
                                   rest(kFrescaKind) + maxScaledSizeOfDeliveryItem, record);
      else if (id == kTresLechesCakeId && product->ID == kTresLechesCakeId)
        streetkitchen::GrowCallout(callout, scaleOnDrag, rest(kCakeKind), rest(kCakeKind) + kCakeGrowth, record);
    }
    return false;
  });
  return record;
}

// --- Release ----------------------------------------------------------------------------------

void TapasKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
                                   [this] { ShowRefillWhenOut(*this); });
}

// The held item offered to the plate's contents. A fried item the plate
// took leaves its pan or warmer slot free; one whose partner is on the plate,
// or that the plate did not take, flies home. A topping the plate took is
// used up; any other flies home.
void TapasKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || plate == nullptr) return;
  const std::string name = held->name();
  const PlateOffer offer = OfferHeld(*this, plate);
  const streetkitchen::PanItem* item = offer.fried;
  ProductManager* contents = offer.contents;
  if (contents == nullptr || (!contents->matched && !ProductManager::added)) {
    if (IsBurntName(name)) {
      shouldMove = true;
    } else {
      checkWithPlate = true;
      resetSelected();
    }
    return;
  }
  if (item != nullptr) {
    if (offer.partnerThere || !offer.taken) {
      shouldMove = true;
    } else {
      FriedPlaced(*this, held, *item);
      PlaySfx(SoundState::SFX_POUR_SAUCE);
      StartCoroutine(StopParticle(0));
    }
  } else if (IsBurntName(name)) {
    shouldMove = true;
  } else {
    checkWithPlate = true;
    resetSelected();
  }
  contents->matched = false;
}

// A fried item flies home as it is; a topping the plate has just taken is
// used up, anything else flies home; the plates rest again.
void TapasKitchenManager::resetSelected() { streetkitchen::LetGoOnRelease(*this, kPanItems); }

// The held copy's source shown again as it stood: a croquette portion with
// its plate and bechamel, a dish with its plate, a Fresca cup with its
// shadow, a cake piece with its tray's shadow (counted by the tray's own
// pieces, as its taking counted them).
void TapasKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get(); source != nullptr && source->name() == "Appetizer") {
    SetSpriteOn(engine::ParentOf(source), true);
    SetSpriteOn(ChildAt(source, 0), true);
  }
  streetkitchen::EnableHeldSource(*this, Global::TapasTresLechesCakeCount());
}

bool TapasKitchenManager::CheckForMainDishMade() {
  return std::any_of(slab.begin(), slab.end(), [](const engine::Ref<engine::Transform>& place) {
    const ProductManager* dish = streetkitchen::DishOf(place.get());
    return dish != nullptr && dish->productID != -1;
  });
}

bool TapasKitchenManager::CheckForAllPastaOnPlates() {
  return std::all_of(slab.begin(), slab.end(), [](const engine::Ref<engine::Transform>& place) {
    const ProductManager* dish = streetkitchen::DishOf(place.get());
    return dish != nullptr && dish->productID != -1;
  });
}

bool TapasKitchenManager::CheckTableTopForDifferentDishes() { return streetkitchen::DifferentDishOnEveryPlate(slab); }
