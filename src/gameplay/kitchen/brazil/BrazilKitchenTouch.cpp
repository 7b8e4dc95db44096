// The Brazil kitchen's drag, release and placing. Dragging keeps the held
// item above the finger, opens the dust bin's lid over the bin, enlarges
// the plate a cooked pot or a topping would still go on, and over a
// customer the order callouts the item would serve grow with the customer.
// The release decides by what lies under the item: a cooked pot or a
// topping goes onto a plate place ("Plate_"), a cooked pot into a free
// food-warmer slot, a finished item to a customer, anything into the dust
// bin; whatever finds no place flies home (BrazilKitchenFlyBack.cpp).
//
// Main thread only.

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/brazil/BrazilTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "state/global/Global.h"

namespace {

using namespace braziltouch;

// A plate that would take the dragged pot or topping grows by this over its rest size.
constexpr float kPlateGrowth = 0.05f;
// Under a topping the plates from this index on shrink back.
constexpr int kFirstFarPlate = 3;
// The warmer slot's lid (shown while it keeps a pot) and the piece that
// shows the kept pot.
constexpr int kWarmerLid = 1;
constexpr int kWarmerPiece = 2;

// --- The drag ---------------------------------------------------------------------------------

// The held item drawn over the counter: a carried source's copy with its
// dish's layers, anything else under it with a pot's stew over the pot.
void DrawDragged(K& k, engine::GameObject* held) {
  auto* sprite = SpriteOf(held);
  if (sprite == nullptr) return;
  if (k.isItemSelected) {
    sprite->set_sortingOrder(kDraggedCopyOrder);
    if (IsDishName(held->name())) DrawDishLayers(held);
  } else {
    sprite->set_sortingOrder(kHeldOrder);
    DrawCarriedStew(held);
  }
}

// A plate complete with every side: its picture's name holds them all.
bool ShowsCompletePlate(const engine::GameObject* dish) {
  auto* sprite = SpriteOf(dish);
  if (sprite == nullptr || sprite->sprite() == nullptr) return false;
  const std::string& name = sprite->sprite()->name();
  return Contains(name, kCookedPot) && Contains(name, "Salsa_") && Contains(name, "Chard_") &&
         Contains(name, "Oranges_");
}

// The plate highlight of one drag frame, for a cooked pot or a topping.
void PlateHighlight(K& k, engine::GameObject* hit, const std::string& heldName) {
  const bool pot = heldName == kCookedPot;
  if (hit == nullptr || (!pot && !IsToppingName(heldName))) return;
  const int places = static_cast<int>(k.slab.size());
  if (!Contains(hit->name(), "Plate")) {
    streetkitchen::RestPlates(k);
    return;
  }
  engine::GameObject* dish = ChildAt(hit, 0);
  if (dish == nullptr) return;
  if (!HasSprite(dish)) {
    // An empty place shows a plate under the item.
    streetkitchen::GiveDishItsPlacePicture(hit, dish);
    return;
  }
  if (ShowsCompletePlate(dish)) {
    if (engine::Transform* grown = k.scaledPlatformPlate.get())
      SetScaleXY(grown, k.platesOrignalScale, k.platesOrignalScale);
    k.scaledPlatformPlate = nullptr;
    return;
  }
  if (pot)
    streetkitchen::RestPlateRange(k, 0, places / 2);
  else
    streetkitchen::RestPlateRange(k, kFirstFarPlate, places);
  const ProductManager* record = dish->GetComponent<ProductManager>();
  if (record == nullptr || !record->Contains(IngredientOf(k.selectedObject.get())))
    SetScaleXY(hit->transform(), k.platesOrignalScale + kPlateGrowth, k.platesOrignalScale + kPlateGrowth);
  k.scaledPlatformPlate = hit->transform();
}

// --- The release ------------------------------------------------------------------------------

// The lesson steps that put items on a plate allow only the first place.
bool PlateOpenInLesson(const engine::GameObject* place) {
  if (!lesson::Playing() || lesson::At(Step::brazilStreetDragVattapaToPlate)) return true;
  return (lesson::At(Step::brazilStreetDragOrangeToPlate) || lesson::At(Step::brazilStreetDragPotToPlate)) &&
         Contains(place->name(), "Plate_1");
}

// One release's decision, with the kitchen it works on: the rows of the
// streets with a food warmer (WarmerDropRows) over the plate places "Plate_".
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "CDPRefillButton") {}
  void Dragged(engine::GameObject* hit) { streetkitchen::WarmerDropRows(k_, *this, hit, "Plate_"); }
  void OnPlate(engine::GameObject* place);
  void OnCustomer(engine::GameObject* customer);
  void OnWarmer(engine::GameObject* slot);
};

// A finished item's copy and a burnt pot fly home; an ingredient the plate
// does not hold yet goes on a plate that takes ingredients (during the
// plate lessons, the first place only); anything else flies home.
void Release::OnPlate(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  if (k_.isItemSelected || Contains(held->name(), kBurntPot)) {
    k_.shouldMove = true;
    return;
  }
  const ProductManager* dish = DishOf(place->transform());
  auto* ingredient = held->GetComponent<IngredientDetails>();
  if (ingredient != nullptr && dish != nullptr && !dish->Contains(ingredient->ID) && dish->canPutIngredients &&
      PlateOpenInLesson(place))
    k_.PutSelectedToTarget(place->transform());
  else
    k_.shouldMove = true;
}

// A plate's dish, a shrimp bowl, a glass or a papaya-cream piece is served;
// a pot or a topping goes on a plate first.
void Release::OnCustomer(engine::GameObject* customer) {
  streetkitchen::DropFinishedItemOnCustomer<MoveCustomer>(k_, customer);
}

// A free warmer slot keeps a cooked pot on its third child, its lid shown,
// the pot's stew over it; the pot's station is freed. Anything else flies
// home.
void Release::OnWarmer(engine::GameObject* slot) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr || Contains(held->name(), "Item") || held->name() != kCookedPot) {
    k_.shouldMove = true;
    return;
  }
  engine::GameObject* stew = StoveSlotOf(held) != nullptr ? ChildAt(held, 3) : ChildAt(held, 0);
  const engine::SpritePtr stewPicture = HasSprite(stew) ? SpriteOf(stew)->sprite() : nullptr;
  FryingPanDetails* stove = StoveSlotOf(held);
  const bool fromWarmer = OnWarmerSlot(held);
  streetkitchen::WarmerKeep how{.street = K::kStreet,
                                .sound = SoundState::SFX_MEX_COSTER,
                                .autoCookerOn = false,
                                .placePiece =
                                    [slot, stewPicture](engine::GameObject* piece) {
                                      engine::SetShown(ChildAt(slot, kWarmerLid), true);
                                      engine::GameObject* look = ChildAt(piece, 0);
                                      streetkitchen::SetSprite(look, stewPicture);
                                      if (auto* sprite = SpriteOf(look)) sprite->set_sortingOrder(kStewOrder);
                                    },
                                .pieceChild = kWarmerPiece};
  if (!streetkitchen::KeepOnWarmer(k_, slot, kPots[0], /*arrival=*/false, how)) {
    k_.shouldMove = true;
    return;
  }
  if (auto* sprite = SpriteOf(ChildAt(slot, kWarmerPiece))) sprite->set_sortingOrder(kPotOrder);
  if (stove != nullptr) {
    held->set_name("Raw_Ingredients");
    SetSpriteOn(stove->gameObject(), false);
    SetSpriteOn(held, false);
  } else if (fromWarmer) {
    held->set_name("Cooked Ingredient");
  }
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void BrazilKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawDragged(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) { PlateHighlight(*this, hit, name); },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}

// --- Release ----------------------------------------------------------------------------------

void BrazilKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
                                   [this] { ShowRefillWhenOut(*this); });
}

// The held ingredient goes onto the plate's dish and is used up there: an
// acaraje with its piece on the fryer plate, a side with the plate's sound,
// a cooked pot freeing its stove or warmer slot. The pot and orange lessons
// move on.
void BrazilKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || plate == nullptr) return;
  ProductManager* dish = DishOf(plate);
  if (dish != nullptr) {
    if (auto* ingredient = held->GetComponent<IngredientDetails>()) ComposeOnPlate(*dish, ingredient->ID);
  }
  lesson::SwapAt(Step::brazilStreetDragPotToPlate, Step::brazilStreetDragOrangeToPlate);
  const std::string name = held->name();
  if (Contains(name, "Acaraje_")) {
    UseUpAcaraje(*this, name);
    DestroySelected();
    if (lesson::At(Step::brazilStreetDragVattapaToPlate)) EndAcarajeLesson();
  } else if (Contains(name, "Chard_") || Contains(name, "Salsa_")) {
    PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
    DestroySelected();
  } else if (Contains(name, "Oranges_")) {
    PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
    lesson::SwapAt(Step::brazilStreetDragOrangeToPlate, Step::brazilStreetDragPlateToCustomer);
    DestroySelected();
  } else if (name == kCookedPot) {
    FreeStationOfPlacedPot(*this, held);
    PlaySfx(SoundState::SFX_POUR_SAUCE);
    StartCoroutine(StopParticle(0));
    ShowAcarajeStepOnPlatedFeijoada();
  }
  if (dish != nullptr) dish->matched = false;
  ProductManager::added = false;
}

// The third level's first order is a feijoada with acaraje: once the
// acaraje is topped (the kitchen then the player's) and a feijoada is
// plated, the lesson shows the step that puts the acaraje on it.
void BrazilKitchenManager::ShowAcarajeStepOnPlatedFeijoada() {
  if (Global::levelNumber != 3 || Global::BrazilStreetLv3OnboardingDone()) return;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  if (!tutorial.Exists() || tutorial.onBoardingPlaying() ||
      tutorial.currentBoardingID() != Step::brazilStreetTapOnVattapa)
    return;
  // An acaraje already used elsewhere leaves the step nothing to drag.
  HandCutChipsFryer* fryer = HandCutChipsFryer::instance();
  if (fryer == nullptr) return;
  const bool topped = std::any_of(fryer->handCutChips.begin(), fryer->handCutChips.end(), [](const auto& acaraje) {
    const auto* record =
        acaraje.get() && acaraje->activeSelf() ? acaraje->template GetComponent<IngredientDetails>() : nullptr;
    return record != nullptr && record->ID == kAcarajeVatapaId;
  });
  if (!topped) return;
  tutorial.set_onBoardingPlaying(true);
  tutorial.DisplayInGameOnBoarding(Step::brazilStreetDragVattapaToPlate);
}

// The acaraje lesson ends with its drag: the clocks run again, the level's
// lesson is marked done and the bin opens.
void BrazilKitchenManager::EndAcarajeLesson() {
  contracts::Tutorial& tutorial = lesson::Tutorial();
  streetkitchen::MoveCustomerClockOn();
  tutorial.set_disableTimer(false);
  tutorial.set_onBoardingPlaying(false);
  Global::set_BrazilStreetLv3OnboardingDone(true);
  EnableDustBinCollider();
  tutorial.HideInGameOnBoarding(Step::brazilStreetDragVattapaToPlate);
}

// A pot flies home to its slot, drawn there again (a warmer slot's lid
// back); anything else flies home and the plates rest.
void BrazilKitchenManager::resetSelected() {
  engine::GameObject* held = selectedObject.get();
  if (held != nullptr && IsPotName(held->name())) {
    engine::GameObject* slot = engine::ParentOf(held);
    if (slot != nullptr && slot->GetComponent<FryingPanDetails>() != nullptr) {
      DrawPotOnSlot(held);
    } else if (slot != nullptr && slot->GetComponent<StorageDetails>() != nullptr) {
      engine::SetShown(ChildAt(slot, kWarmerLid), true);
      DrawPotOnSlot(held);
    }
    shouldMove = true;
    return;
  }
  shouldMove = true;
  streetkitchen::RestPlates(*this);
}

// The held copy's source shown again as it stood: a dish with its plate, a
// glass with its shadow, a papaya-cream piece with its tray's shadow
// (counted by the tray's own pieces, as its taking counted them).
void BrazilKitchenManager::EnableItem() { streetkitchen::EnableHeldSource(*this, Global::BrazilPapayaCreamCount()); }
