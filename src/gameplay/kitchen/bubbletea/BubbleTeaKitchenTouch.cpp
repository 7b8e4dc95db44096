// The bubble-tea kitchen's drag, release and flight home. Dragging keeps the
// held item above the finger, opens the dust bin's lid over the bin, grows a
// glass that would take the held juice or topping and enlarges the customer
// and the order callout a finished item would serve. The release decides by
// what lies under the item: a juice, boba, whipped cream or fruit garnish
// goes into a glass that takes it, a finished item to a customer, anything
// to the dust bin. Whatever does not fit where it was dropped flies back to
// where it was taken, and its arrival shows the source again and destroys
// the copy. Lifting the finger off the boba steamer stops the hand steaming.
//
// Main thread only.

#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/ArrivalSoundRows.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace bubbleteatouch {

ProductManager* DrinkOf(engine::GameObject* place) {
  engine::GameObject* drink = ChildAt(place, 0);
  return engine::IsAlive(drink) ? drink->GetComponent<ProductManager>() : nullptr;
}

bool GlassTakes(const K& k, engine::GameObject* place, engine::GameObject* held) {
  if (held == nullptr || place == nullptr) return false;
  if (!lesson::StepOrNone({Step::PlaceLimematchaOnGlass, Step::WhiledragingBoba, Step::PlaceWhippedCream}))
    return false;
  if (Contains(held->name(), "Item") || k.isItemSelected) return false;
  auto* details = place->GetComponent<PlateDetails>();
  ProductManager* drink = DrinkOf(place);
  if (details == nullptr || details->isEmpty || drink == nullptr) return false;
  auto* ingredient = held->GetComponent<IngredientDetails>();
  const int id = ingredient != nullptr ? ingredient->ID : -1;
  if (id < K::kWhippedCreamId || id > K::kBobaId) return false;
  if (K::JuiceOf(id) != nullptr) return !drink->isjuicefilled;
  return !drink->Contains(id);
}

void LessonAfterGlassTook(bool wasJuice) {
  if (wasJuice) {
    lesson::SwapAt(Step::PlaceLimematchaOnGlass, Step::CustomerWantsSomeBoba);
    return;
  }
  if (!lesson::SwapAt(Step::WhiledragingBoba, Step::DragWhippedcream))
    lesson::SwapAt(Step::PlaceWhippedCream, Step::ServerLimeTeaToCustomer);
}

void ShowRefillWhenOut(K& k) {
  if (Global::BubbleTeaFortuneCookiesCount() > 0) return;
  streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

void FreeJuiceMaker(K& k) {
  engine::GameObject* juice = k.ingredientobject.get();
  if (juice == nullptr) return;
  k.ingredientobject = nullptr;
  auto* details = streetkitchen::ParentComponent<JuiceDetails>(juice);
  if (details == nullptr) return;
  details->isItemReady = false;
  JuiceMaker* makers = JuiceMaker::instance();
  if (makers == nullptr || details->ID < 0 || details->ID >= static_cast<int>(makers->juiceMakers.size())) return;
  const auto machine = static_cast<size_t>(details->ID);
  if (machine < makers->isjuiceMakersReady.size()) makers->isjuiceMakersReady[machine] = true;
  streetkitchen::Show(makers->juiceMakers[machine].juiceMakerJuiceEmpty.get(), true);
}

}  // namespace bubbleteatouch

namespace {

using namespace bubbleteatouch;
using namespace streetkitchen::stationnames;

// A glass that would take the held item grows by this over its rest size.
constexpr float kGlassGrowth = 0.125f;
// No object of this street keeps an item that lands on it where it landed.
constexpr const char* kNothingHoldsALanding = "\n";
// A glass place is named with this; the glass stack is not one.
constexpr const char* kGlassPlaceWord = "Glass_";

bool IsGlassPlace(const std::string& name) { return Contains(name, "Glass") && !Contains(name, "GlassChunk"); }

// Every glass place at its rest size with z 1, as a drag leaves them.
void RestGlassesFlat(K& k) {
  for (const auto& place : k.glass)
    if (engine::Transform* t = place.get()) t->set_localScale({k.platesOrignalScale, k.platesOrignalScale, 1});
}

// The glass hint of one drag frame: over a glass place whose glass would
// take the held juice or topping, that glass grows and the others rest; over
// an empty place, or one that already has the juice or topping, all rest.
void GlassHint(K& k, engine::GameObject* hit, const std::string& heldName) {
  const bool juice = JuiceIn(heldName) != nullptr;
  if (hit == nullptr || !(juice || IsToppingName(heldName))) return;
  if (!Contains(hit->name(), kGlassPlaceWord) || Contains(hit->name(), "GlassChunk")) return;
  engine::GameObject* drink = ChildAt(hit, 0);
  const ProductManager* record = DrinkOf(hit);
  if (record == nullptr) return;
  if (juice) {
    if (record->isjuicefilled) {
      RestGlassesFlat(k);
      return;
    }
  } else if (record->Contains(IngredientOf(k.selectedObject.get()))) {
    return;
  }
  RestGlassesFlat(k);
  if (!streetkitchen::HasSprite(drink)) return;
  const float grown = k.platesOrignalScale + kGlassGrowth;
  SetScaleXY(hit->transform(), grown, grown);
  k.scaledPlatformPlate = hit->transform();
}

// The held item drawn while dragged: a finished item over the counter (a
// drink with its layers above it), a juice over its own first child.
void DrawDragged(K& k, engine::GameObject* held) {
  auto* sprite = SpriteOf(held);
  if (k.isItemSelected) {
    if (sprite != nullptr) sprite->set_sortingOrder(kHeldOrder);
    if (IsDrinkName(held->name())) DrawDrinkLayers(held, /*atPickUp=*/false);
    return;
  }
  if (Contains(held->name(), "_Juice")) {
    if (sprite != nullptr) sprite->set_sortingOrder(kHeldJuiceOrder);
    if (auto* below = SpriteOf(ChildAt(held, 0))) below->set_sortingOrder(kHeldOrder);
  } else if (sprite != nullptr) {
    sprite->set_sortingOrder(kHeldOrder);
  }
}

// The finger left the steamer: the hand steaming stops (a part-steamed
// portion is lost) and the hold lesson asks for the hold again.
void ReleaseSteamer() {
  if (BobaSteamer* steamer = BobaSteamer::instance())
    steamer->StopHolding();
  else
    BobaSteamer::istapOnBobaSteamer = false;
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "FortuneCookiesRefillButton") {}
  void Dragged(engine::GameObject* hit);

 private:
  void OnGlass(engine::GameObject* place);
  void OnCustomer(engine::GameObject* customer);
};

void Release::Dragged(engine::GameObject* hit) {
  TapHit(hit);
  const std::string name = hit->name();
  if (IsGlassPlace(name)) {
    OnGlass(hit);
  } else if (Contains(name, "Customer")) {
    OnCustomer(hit);
  } else if (Contains(name, "DustBin")) {
    // A lesson's steps keep the bin closed; what is held goes home, since
    // left hanging over the bin its station would stay empty.
    if (lesson::Playing())
      SendBack();
    else
      k_.HandleDustBin();
  } else {
    SendBack();
  }
}

void Release::OnGlass(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  if (!GlassTakes(k_, place, held)) {
    k_.shouldMove = true;
    return;
  }
  const bool juice = JuiceIn(held->name()) != nullptr;
  k_.shouldMove = false;
  k_.PutSelectedToTarget(place->transform());
  LessonAfterGlassTook(juice);
}

void Release::OnCustomer(engine::GameObject* customerObject) {
  engine::GameObject* held = k_.selectedObject.get();
  // Juices and toppings go into glasses: no customer is served one as it is.
  const bool servable = held != nullptr && !IsIngredientName(held->name());
  streetkitchen::DropOnCustomer(k_, customerObject->GetComponent<MoveCustomer>(), servable,
                                [&] { k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform()); });
}

// The juice whose copy was carried shows in its maker again, which stays
// busy with it; nothing when no juice was carried or it was used.
void JuiceBackInMaker(K& k) {
  engine::GameObject* juice = k.ingredientobject.get();
  if (juice == nullptr) return;
  streetkitchen::SetBoxCollider(juice, true);
  SetSpriteOn(juice, true);
  streetkitchen::Show(ChildAt(juice, 0), true);
  k.ingredientobject = nullptr;
}

// The held source shown again where it was taken: a glass's drink with its
// shadow and its glass's picture, a pretzel in its slot, touchable again.
void ShowSourceAtHome(K& k) {
  engine::GameObject* source = k.itemSelected.get();
  if (source == nullptr) return;
  if (source->name() == "Item") {
    if (auto* details = streetkitchen::ParentComponent<PlateDetails>(source))
      streetkitchen::Show(At(k.glassShadow, details->ID), true);
    source->SetActive(true);
    SetSpriteOn(engine::ParentOf(source), true);
  } else if (k.selectedObject && Contains(k.selectedObject->name(), "Pretzel")) {
    source->SetActive(true);
    SetSpriteOn(source, true);
    streetkitchen::SetBoxCollider(ChildAt(source, 0), true);
  }
}

// What lands home makes a sound by these rows (PlayArrivalRows).
constexpr streetkitchen::ArrivalSoundRow kArrivalSounds[] = {
    {streetkitchen::ArrivalKind::Is::Dish, -1, -1, streetkitchen::SoundDue::PlateSound, SoundState::SFX_PLATE_PUT_DOWN},
    {streetkitchen::ArrivalKind::Is::Product, K::kFortuneCookiesId, K::kFortuneCookiesId,
     streetkitchen::SoundDue::Always, SoundState::SFX_SELECT_APPETIZER},
};

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void BubbleTeaKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawDragged(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) { GlassHint(*this, hit, name); },
      streetkitchen::kCounterPlaces, &streetkitchen::FigureGrowth);
}

// --- Release ----------------------------------------------------------------------------------

void BubbleTeaKitchenManager::OnMouseUpCustom() {
  // The steamer stops with the finger, also once the level's time is over:
  // left running it would steam and sound on after the level.
  ReleaseSteamer();
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::RunRelease(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
      [this] {
        ShowRefillWhenOut(*this);
        RestGlasses(*this);
      },
      [] {});
}

void BubbleTeaKitchenManager::PutSelectedToTarget(engine::Transform* t) {
  shouldMove = false;
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || t == nullptr) return;
  ProductManager* drink = DrinkOf(t->gameObject());
  if (const int id = IngredientOf(held); id != -1) {
    PlaySfx(SoundState::SFX_ON_PLATE);
    if (drink != nullptr) PlateComposition::SetPlateItemsForBubbleTea(*drink, id);
  }
  const std::string name = held->name();
  if (Contains(name, "_Juice")) {
    if (drink != nullptr) {
      streetkitchen::SetSprite(drink->gameObject(),
                               streetkitchen::SpriteAt(glassfilledSprite, ApplianceLevel(kGlassEntry)));
      drink->isjuicefilled = true;
    }
    streetkitchen::SetSprite(held, nullptr);
    FreeJuiceMaker(*this);
    streetkitchen::Hand::Of(*this).Drop();
  } else if (Contains(name, "WhippedCream_") || Contains(name, "Fruit_Garnish_")) {
    streetkitchen::SetSprite(held, nullptr);
    streetkitchen::Hand::Of(*this).Drop();
    streetkitchen::Show(whipperedcreamSpoonOnIcecream.get(), true);
    ProductManager::added = true;
  } else if (Contains(name, "Boba_")) {
    UseBoba(name);
    streetkitchen::SetSprite(held, nullptr);
    streetkitchen::Hand::Of(*this).Drop();
  }
  FreeJuiceMaker(*this);
  if (drink != nullptr) drink->matched = false;
  checkWithPlate = true;
  resetSelected();
}

// Caught on its way home and let go over a glass place: a juice or topping
// the glass takes goes in as on a release, with the lesson moving on; one
// it does not take is let go of. A held source shows again where it was.
void BubbleTeaKitchenManager::PutSelectedToTarget1(engine::Transform* t) {
  if (engine::GameObject* source = itemSelected.get()) {
    streetkitchen::ShowDishSourceAgain(source);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  canMatchWithCustomers = false;
  isItemSelected = false;
  moved = false;
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  if (t != nullptr && GlassTakes(*this, t->gameObject(), held)) {
    const bool juice = JuiceIn(held->name()) != nullptr;
    PutSelectedToTarget(t);
    // The flight that brought it is over: nothing is left to send home.
    shouldMove = false;
    LessonAfterGlassTook(juice);
  } else {
    resetSelected1();
  }
}

void BubbleTeaKitchenManager::resetSelected() {
  streetkitchen::UseUpToppingOrSendHome(*this);
  RestGlasses(*this);
}

void BubbleTeaKitchenManager::resetSelected1() {
  streetkitchen::Hand::Of(*this).Drop();
  RestGlasses(*this);
  // A lesson step that waited for the dropped item asks for it again.
  if (!lesson::SwapAt(Step::PlaceLimematchaOnGlass, Step::DragLimemtchaOnGlass) &&
      !lesson::SwapAt(Step::PlaceWhippedCream, Step::DragWhippedcream))
    lesson::SwapAt(Step::WhiledragingBoba, Step::DragBobaToGlass);
}

void BubbleTeaKitchenManager::EnableItem() {
  streetkitchen::EnableHeldSource(*this, Global::BubbleTeaFortuneCookiesCount());
}

void BubbleTeaKitchenManager::DestroySelectedForWaffleSlabIngriedient() {
  if (engine::GameObject* held = selectedObject.get()) engine::Destroy(held);
  selectedObject = nullptr;
}

// --- The flight home and its arrival ----------------------------------------------------------

engine::Routine BubbleTeaKitchenManager::TraverseBack() {
  streetkitchen::FlyHomeOptions options;
  options.arrivalDistance = kFlyHomeStopDistance;
  return streetkitchen::FlyHome(
      *this, selectedObject, destinationPos, [this] { OnMouseUpCustom1(); }, options);
}

void BubbleTeaKitchenManager::OnMouseUpCustom1() {
  doScale = false;
  ShowSourceAtHome(*this);
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  RestGlasses(*this);
  const std::string heldName = held->name();
  if (Contains(heldName, "WhippedCream_")) streetkitchen::Show(whipperedcreamSpoonOnIcecream.get(), true);
  if (Contains(heldName, "Boba_")) ReturnBoba(heldName);
  const streetkitchen::ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) {
    JuiceBackInMaker(*this);
    return;
  }

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      // Caught and dragged on its way: decided where it landed. A juice it
      // leaves in the hand shows in its maker again only once that is known,
      // so that a juice let go over a glass or the bin is used, not doubled.
      const bool goesOn = streetkitchen::DecideDraggedArrival<MoveCustomer>(
          *this, kNothingHoldsALanding,
          [this] {
            streetkitchen::ShowSourceAgain(*this);
            streetkitchen::Hand::Of(*this).Drop();
          },
          {}, kGlassPlaceWord);
      JuiceBackInMaker(*this);
      if (!goesOn) return;
      // A flight ends near home, which may be off every collider: left
      // hanging there, the item would keep its source hidden. It settles home.
      if (selectedObject) resetSelected1();
      EnableItem();
    } else {
      JuiceBackInMaker(*this);
      streetkitchen::SettleAtHome(*this, Global::BubbleTeaFortuneCookiesCount());
      if (engine::GameObject* source = itemSelected.get()) {
        source->SetActive(true);
        SetSpriteOn(source, true);
        itemSelected = nullptr;
        isItemSelected = false;
      }
      canMatchWithCustomers = false;
    }
  } else {
    JuiceBackInMaker(*this);
  }

  moved = false;
  matched = false;
  ShowRefillWhenOut(*this);
  if (wrongDelivery) streetkitchen::PlayArrivalRows(kind, playPlatePutDownSound, shouldPlaySFX, kArrivalSounds);
  shouldPlaySFX = false;
  wrongDelivery = true;
  playPlatePutDownSound = false;
}
