// The pizza kitchen's touch down: one ray from the pointer finds the touched
// object, and its name decides. A touch either acts at once (counter coins,
// a base onto the first free plate, the wings fryer, the truffle refill
// popup, a tap-serve) or takes something into the hand: a copy of a topping
// (the bowl stays), of a glass, of the wings or a truffle (their source is
// hidden meanwhile), or of a plate's or an oven's pizza. Most rows act only
// with no lesson playing or at their own lesson steps, and move the pizza
// lessons on. Also here: the two placing steps the release uses to put a
// held topping on a plate's pizza (PutSelectedToTarget, resetSelected).
//
// Names embed the street's current upgrade levels, so a touch on a bowl of
// another level is a touch on nothing.
//
// Main thread only.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/pizza/PizzaTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace pizzatouch;
using Event = contracts::AnalyticsEventName;

namespace pizzatouch {

// Puts the held topping's ID into the record of the pizza lying as the plate's first child. The
// record is returned even when nothing is held or the held object has no IngredientDetails, so a
// non-null result does not mean a topping was added. It is null when the plate is null, has no
// child or the child has no ProductManager, and PutSelectedToTarget checks for that.
ProductManager* AddHeldTopping(PizzaKitchenManager& k, engine::Transform* plate) {
  engine::GameObject* held = k.selectedObject.get();
  engine::GameObject* pizza = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
  auto* record = pizza != nullptr ? pizza->GetComponent<ProductManager>() : nullptr;
  if (record != nullptr && held != nullptr) {
    if (auto* topping = held->GetComponent<IngredientDetails>())
      PlateComposition::SetPlateItemsForPizza(*record, topping->ID);
  }
  return record;
}

// Undoes the prompts that SelectItemFromSlab and SelectItemFromOven moved on when the pizza was
// lifted. Each SwapAt pair runs one of those swaps backwards, so a new lesson swap made on lifting
// needs its reverse here.
void FirstPizzaLessonStepBack() {
  if (!lesson::SwapAt(Step::pizzaInAdvancePlaceItOnTheTableTopMsg, Step::pizzaInAdvanceReadyMsg))
    lesson::SwapAt(Step::roundPizzaReadyToServeMsg, Step::roundPizzaIsDoneBakingMsg);
  // The two pairs are tried independently: the first covers a pizza lifted from an oven, this one
  // a pizza lifted from a plate. Within a pair the second swap is tried only if the first did not
  // apply.
  if (!lesson::SwapAt(Step::roundPizzaPlaceInTheOvenMsg, Step::roundPizzaReadyForBakingMsg))
    lesson::SwapAt(Step::pizzaInAdvanceDragMsg, Step::pizzaInAdvancePlaceInOvenMsg);
}

// The third lesson's way back after a release. The cheese and olive marks say which topping was in
// the hand, while previousBoardingID tells whether a pizza was being dragged to the oven or to the
// customer.
void ThirdPizzaLessonStepBack(PizzaKitchenManager& k) {
  contracts::Tutorial& tutorial = lesson::Tutorial();
  // PutSelectedToTarget clears this mark before it calls resetSelected when the cheese made the
  // expected pizza, so the cheese prompt is not shown again after that success.
  if (k.isCheeseOnboarding3) tutorial.DisplayInGameOnBoarding(Step::tomatoSaucePizzaAddCheeseMsg);
  if (k.isOliveOnboarding) lesson::Swap(Step::putOliveOnPizza, Step::tomatoSaucePizzaAddTomatoSauceToPizzaMsg);
  if (tutorial.previousBoardingID() == Step::tomatoSaucePizzaPizzaInOvenMsg)
    lesson::Swap(Step::tomatoSaucePizzaDragMsg, Step::tomatoSaucePizzaPizzaInOvenMsg);
  if (tutorial.previousBoardingID() == Step::tomatoSaucePizzaPizzaReadyMsg)
    lesson::Swap(Step::tomatoSaucePizzaServeToTheCustomerMsg, Step::tomatoSaucePizzaPizzaReadyMsg);
}

}  // namespace pizzatouch

namespace {

// Counter coins flying to the HUD per collection.
constexpr int kFlyingCoins = 10;
// A held chicken-wings copy is carried at this scale.
constexpr float kWingsCarryScale = 0.8f;
// A pizza taken from an oven grows over its delivery size while carried.
constexpr float kOvenPizzaGrowth = 1.15f;

// The world point of the pressed pointer position.
engine::Vector3 PointerPoint(const PizzaKitchenManager& k, engine::Vector3 fallback) {
  // Without a main camera the caller's fallback is used, which is the copy's own position, so the
  // copy then stays where it was made.
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(k.mousePositionPressed) : fallback;
}

using streetkitchen::RecordTouchPoint;
using streetkitchen::TakeCopy;

void SetLocalScaleXY(engine::GameObject* object, float s) { SetScaleXY(object->transform(), s, s); }

void FirstTime(bool (*done)(), void (*setDone)(const bool&), Event event) { lesson::FirstTime(done, setDone, event); }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<PizzaKitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN()

  // False when the row ends the press without the common tail.
  bool Rows(engine::GameObject* hit, const std::string& name, bool tapOnly);
  void Tail();

  void CollectCoins(engine::GameObject* coin);
  bool PizzaFromPlate(engine::GameObject* plate, bool tapOnly);
  void PlaceBase(engine::GameObject* station, bool round);
  void TakeTopping(engine::GameObject* bowl);
  void CheeseLessonFlags();
  void OliveLessonStep();
  bool IcedTea(engine::GameObject* glass, bool tapOnly);
  bool Wings(engine::GameObject* plate, bool tapOnly);
  void Customer(engine::GameObject* customer);
  void StartFryer();
  bool Truffle(engine::GameObject* touched, bool tapOnly);
  bool PizzaItem(engine::GameObject* item, bool tapOnly);
};

// Filters the touch before a row may act on it. The early returns skip Tail, while a touch on
// nothing, a full hand or another input type still runs it.
void TouchDown::Run() {
  k_.shouldPlaySFX = false;
  if (engine::ShownSelf(k_.resultScreenObject.get())) return;
  // While tap-served dishes are flying, the refill button and a further tap-serve get the first
  // chance at the touch. If neither takes it, an empty hand lets the touch go on through the
  // ordinary path below, and a full one ends it.
  if (k_.tapServeInFlightCount > 0) {
    if (k_.TryHandleTruffleRefillButtonWhileInFlight()) return;
    if (k_.TryHandleParallelTapServeWhileInFlight()) return;
    if (k_.selectedObject) return;
  }
  Global::isTapped = true;
  // A copy in the hand (one flying home) is not what the finger presses.
  engine::GameObject* hit = KitchenPointerRay::HitUnderPointer(k_.selectedObject.get());
  // A touch on nothing still needs the common tail, although no row can match.
  if (hit == nullptr) {
    Tail();
    return;
  }
  const std::string name = hit->name();
  engine::Log::Info("RAYCAST HIT NAME :: " + name);
  if (name == "TruffleRefillButton") {
    // The mark is up only while the popup opens. Lowering it before returning keeps
    // TryCompleteTruffleRefillButtonPress from opening the popup a second time for the same press.
    k_.isRefillButtonPressed = true;
    k_.OpenChocolateTruffleRefillPopup();
    k_.isRefillButtonPressed = false;
    return;
  }
  if (name == "BG Overlay") return;  // a popup's backdrop swallows the touch
  // Before the level begins and once it is over, only the coins still lying
  // on the counter can be picked up.
  if (!GameManager::canGoInside && name != "Coin_Gold") return;
  if (name != "TP_Refill_Popup") contracts::Get<contracts::SuperChef>().DisableVedazaPartyBuyPopUp();
  // One thing in the hand at a time: with a copy still held or flying home, no row may take
  // another.
  if (k_.selectedObject) {
    Tail();
    return;
  }
  // Collecting does not end the touch. "Coin_Gold" matches none of the rows, so Rows returns true
  // and the tail follows as usual.
  if (name == "Coin_Gold" && lesson::StepOrNone({Step::roundPizzacollectMoneyMsg})) CollectCoins(hit);
  if (k_.inputType != InputType::SelectAndPut) {
    Tail();
    return;
  }
  // Asked once per touch: the remote switch may change between two touches.
  const bool tapOnly = k_.IsCity1TapOnlyServingEnabled();
  // Rows returns false when a tap-serve took the touch or tap-only serving has dealt with it, and
  // the tail is then skipped.
  if (Rows(hit, name, tapOnly)) Tail();
}

// The first row whose name matches decides, also when its gate then fails.
bool TouchDown::Rows(engine::GameObject* hit, const std::string& name, bool tapOnly) {
  using lesson::StepOrNone;
  // This is a substring test and comes first, so an object with "Plate" anywhere in its name is
  // decided here and never reaches the rows below.
  if (Contains(name, "Plate")) {
    if (StepOrNone({Step::tomatoSaucePizzaPizzaInOvenMsg, Step::roundPizzaReadyForBakingMsg,
                    Step::pizzaInAdvancePlaceInOvenMsg, Step::pizzaInAdvanceAnotherCustomerMsg}))
      return PizzaFromPlate(hit, tapOnly);
    return true;
  }
  if (name == "Ingredient_PizzaBaseRound_" + L(kRoundBase)) {
    if (StepOrNone({Step::tomatoSaucePizzaBaseSelectMsg, Step::roundPizzatapOnTheBaseMsg, Step::pizzaInAdvanceBakeMsg}))
      PlaceBase(hit, /*round=*/true);
    return true;
  }
  // Both shapes share one row and pass round as false, which places the base but leaves the pizza
  // lessons where they are.
  if (name == "Ingredient_PizzaBaseSqaure_" + L(kSquareBase) ||
      name == "Ingredient_PizzaBaseTriangle_" + L(kTriangleBase)) {
    if (StepOrNone({Step::tapOnPastaMsg})) PlaceBase(hit, /*round=*/false);
    return true;
  }
  if (name == CheeseName()) {
    if (StepOrNone(
            {Step::roundPizzaAddSomeCheeseMsg, Step::pizzaInAdvanceAddCheeseMsg, Step::tomatoSaucePizzaAddCheeseMsg})) {
      // The copy is made from the bowl listed for the current cheese level, not from the hit
      // object itself.
      TakeTopping(At(k_.pizzaCheese, PizzaKitchenManager::IngredientLevel(kCheese)));
      CheeseLessonFlags();
    }
    return true;
  }
  if (name == OliveName()) {
    // The olive bowl answers at the tomato sauce step; OliveLessonStep then replaces that prompt
    // with the one for putting the olive on the pizza.
    if (StepOrNone({Step::tomatoSaucePizzaAddTomatoSauceToPizzaMsg})) {
      TakeTopping(At(k_.pizzaOlive, PizzaKitchenManager::IngredientLevel(kOlive)));
      OliveLessonStep();
    }
    return true;
  }
  if (name == PepperoniName()) {
    // Pepperoni and jalapeno belong to no lesson step, so they can be taken only while no lesson
    // is playing.
    if (!lesson::Playing()) TakeTopping(At(k_.pizzaPepperoni, PizzaKitchenManager::IngredientLevel(kPepperoni)));
    return true;
  }
  if (name == JalapenoName()) {
    if (!lesson::Playing()) TakeTopping(At(k_.pizzaJalapeno, PizzaKitchenManager::IngredientLevel(kJalapeno)));
    return true;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return true;
  }
  if (name == "Main Beverage") {
    if (StepOrNone({Step::lemonTeaReadyToServe, Step::coffeeReadyTapAndHandOverMsg})) return IcedTea(hit, tapOnly);
    return true;
  }
  // "Appetizer_Raw" also contains "Appetizer". Without the "Raw" exclusion this row would catch
  // it, and the row that starts the fryer could never be reached.
  if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (StepOrNone({Step::garlicBreadReadyMsg})) return Wings(hit, tapOnly);
    return true;
  }
  if (Contains(name, "Customer")) {
    Customer(hit);
    return true;
  }
  if (name == "Appetizer_Raw") {
    if (StepOrNone({Step::chickenWingsCookingMsg})) StartFryer();
    return true;
  }
  // Must stay above the "Item" row, since "SpecialItem2" contains "Item" and would otherwise be
  // handled as a pizza.
  if (name == "SpecialItem2") {
    if (!lesson::Playing()) return Truffle(hit, tapOnly);
    return true;
  }
  if (Contains(name, "Item")) return PizzaItem(hit, tapOnly);
  return true;
}

void TouchDown::Tail() {
  // The callback supplies a delivery sprite for the held drink and the held truffle, chosen by
  // their upgrade level. Any other held name gets null from it.
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& held) -> engine::SpritePtr {
    if (held == "Main Beverage")
      return SpriteAt(k_.coffeeDeliverySprite, PizzaKitchenManager::ProductLevel(kIcedTeaEntry));
    if (held == "SpecialItem2")
      return SpriteAt(k_.cheeseCakeDeliverySprite, PizzaKitchenManager::ProductLevel(kTruffleEntry));
    return nullptr;
  });
  k_.DisablePlateParticle();
}

void TouchDown::CollectCoins(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  pickUp.flyingCoins = kFlyingCoins;
  // When nothing was collected the lesson must not move, so the step and its first-time mark are
  // reached only after a successful pick up.
  if (!streetkitchen::CollectCounterCoins(coin, pickUp)) return;
  if (FirstPizzaLesson()) {
    lesson::Swap(Step::roundPizzacollectMoneyMsg, Step::chickenWingsCookingMsg);
    FirstTime(&Global::IsFTUE036_L2_FTUECollectTip_Done, &Global::set_IsFTUE036_L2_FTUECollectTip_Done,
              Event::ftue_l2_collect_tip_done);
  }
}

// Handles a touch on the plate itself, where PizzaItem handles a touch on the pizza. Both end in a
// tap-serve or in SelectItemFromSlab.
bool TouchDown::PizzaFromPlate(engine::GameObject* plate, bool tapOnly) {
  engine::GameObject* pizza = ChildAt(plate, 0);
  auto* record = pizza != nullptr ? pizza->GetComponent<ProductManager>() : nullptr;
  // Both signs must agree before the plate counts as empty: a record with a sprite name but
  // productID -1 can still be lifted.
  if (record == nullptr || (record->spriteName.empty() && record->productID == -1)) return true;  // an empty plate
  // Tap-serve is tried before anything is hidden, so a pizza no customer takes can still be lifted
  // by the lines below.
  if (tapOnly && k_.TryTapServePizzaItem(pizza->transform(), record)) return false;
  SetSpriteOn(plate, false);
  k_.SelectItemFromSlab(pizza->transform());
  return true;
}

// Lays the base on the lowest-numbered plate that is active, empty and unlocked. With three
// plates, the first taken and the second locked, it lands on index 2. When no plate qualifies,
// nothing changes: no sound, no lesson step.
void TouchDown::PlaceBase(engine::GameObject* station, bool round) {
  auto* base = station->GetComponent<IngredientDetails>();
  if (base == nullptr) return;
  const int plates = PlateCapacity(k_);
  bool placed = false;
  for (int i = 0; i < plates && !placed; ++i) {
    engine::Transform* plate = At(k_.slab, i);
    if (plate == nullptr || !plate->gameObject()->activeSelf()) continue;
    auto* details = plate->GetComponent<PlateDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    engine::GameObject* pizza = ChildAt(plate->gameObject(), 0);
    auto* record = pizza != nullptr ? pizza->GetComponent<ProductManager>() : nullptr;
    if (record == nullptr) continue;
    // Marked only after the plate's pizza record is known to exist, so a plate without one is
    // passed over unchanged. From here the next base press skips this plate.
    details->isEmpty = false;
    pizza->SetActive(true);
    PlateComposition::SetPlateItemsForPizza(*record, base->ID);
    PlaySfx(SoundState::SFX_PLATE_ON_WOOD);
    placed = true;
  }
  // Only a round base that found a plate moves a lesson on.
  if (!placed || !round) return;
  if (FirstPizzaLesson()) {
    // The first lesson asks for a base twice. The first time also unlocks the cheese; if that step
    // is not the current one, the second swap handles the pizza baked in advance.
    if (lesson::SwapAt(Step::roundPizzatapOnTheBaseMsg, Step::roundPizzaAddSomeCheeseMsg))
      Global::pizzaUnlockCheese = true;
    else
      lesson::SwapAt(Step::pizzaInAdvanceBakeMsg, Step::pizzaInAdvanceAddCheeseMsg);
  } else if (ThirdPizzaLesson()) {
    if (lesson::SwapAt(Step::tomatoSaucePizzaBaseSelectMsg, Step::tomatoSaucePizzaAddCheeseMsg))
      FirstTime(&Global::IsFTUE049_L2_FTUETapOnPizzaBase3_Done, &Global::set_IsFTUE049_L2_FTUETapOnPizzaBase3_Done,
                Event::ftue_l2_tap_on_pizzaBase3_done);
  }
}

void TouchDown::TakeTopping(engine::GameObject* bowl) {
  if (bowl == nullptr) return;
  // The bowl stays where it is; the drag brings the copy to the finger.
  TakeCopy(k_, bowl);
  PlaySfx(SoundState::SFX_PICK2);
}

// Remembers at which of the three cheese steps the cheese was picked up. PutSelectedToTarget reads
// these marks on release to decide which prompt follows, so they must be set at the pick up, not
// at the drop.
void TouchDown::CheeseLessonFlags() {
  if (FirstPizzaLesson()) {
    if (lesson::At(Step::roundPizzaAddSomeCheeseMsg)) k_.isCheeseOnboarding1 = true;
    if (lesson::At(Step::pizzaInAdvanceAddCheeseMsg)) k_.isCheeseOnboarding2 = true;
  } else if (ThirdPizzaLesson() && lesson::At(Step::tomatoSaucePizzaAddCheeseMsg)) {
    k_.isCheeseOnboarding3 = true;
  }
}

// Moves the prompt on as soon as the olive is in the hand. previousBoardingID is set by hand here
// because the prompt is changed through the tutorial directly and not through lesson::Swap.
void TouchDown::OliveLessonStep() {
  if (!ThirdPizzaLesson()) return;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  k_.isOliveOnboarding = true;
  tutorial.HideInGameOnBoarding(Step::tomatoSaucePizzaAddTomatoSauceToPizzaMsg);
  tutorial.set_previousBoardingID(Step::putOliveOnPizza);
  tutorial.DisplayInGameOnBoarding(Step::putOliveOnPizza);
}

// With tap-only serving the glass never goes into the hand: the touch ends here whether or not a
// customer took the drink, and a record with a negative ID is not offered at all.
bool TouchDown::IcedTea(engine::GameObject* glass, bool tapOnly) {
  if (tapOnly) {
    if (auto* record = glass->GetComponent<ProductDetails>(); record != nullptr && record->ID >= 0)
      k_.TryTapServeProduct(glass->transform(), record->ID);
    return false;
  }
  streetkitchen::HoldDrink(k_, glass, SoundState::SFX_SIDE_BEVERAGE_SELECT);
  return true;
}

bool TouchDown::Wings(engine::GameObject* plate, bool tapOnly) {
  // Unlike the drink, wings that could not be tap-served fall through to the carrying code below,
  // so they can still be dragged.
  if (tapOnly) {
    auto* record = plate->GetComponent<ProductDetails>();
    if (record != nullptr && record->ID >= 0 && k_.TryTapServeProduct(plate->transform(), record->ID)) return false;
  }
  RecordTouchPoint(k_);
  engine::GameObject* copy = engine::Instantiate(plate, plate->transform()->position(), engine::Quaternion::identity());
  // Carried smaller than it lies; letting go puts this carried size back.
  SetLocalScaleXY(copy, kWingsCarryScale);
  streetkitchen::Hand::Of(k_).Pick(copy);
  // The copy gets this fixed name whatever the touched plate was called, because the tail goes by
  // the held object's name.
  copy->set_name("Appetizer");
  copy->transform()->set_position(PointerPoint(k_, copy->transform()->position()));
  // The plate is only hidden, not destroyed. Keeping it as itemSelected is what allows Customer to
  // show it again after a refusal.
  k_.itemSelected = plate;
  SetSpriteOn(plate, false);
  SetSpriteOn(engine::ParentOf(plate), false);
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
  PlaySfx(SoundState::SFX_PLATE_PICK_UP);
  return true;
}

// A press on a customer while a source is still marked as held.
void TouchDown::Customer(engine::GameObject* customer) {
  if (!k_.isItemSelected) return;
  if (k_.canMatchWithCustomers && k_.itemSelected)
    k_.CheckProduct(customer->transform(), k_.itemSelected->transform(), -1);
  // One press gives one attempt: matching stays off until the next pick up turns it on again.
  k_.canMatchWithCustomers = false;
  // No match puts everything back: the source is activated and its sprite shown, since a pick up
  // may have switched off either one, and then the marks and the copy go.
  if (!k_.matched) {
    if (engine::GameObject* source = k_.itemSelected.get()) {
      source->SetActive(true);
      SetSpriteOn(source, true);
    }
    k_.itemSelected = nullptr;
    k_.isItemSelected = false;
    DestroyCopy(k_);
  }
  // Cleared after use, so that an old success cannot be taken for the result of the next press.
  k_.matched = false;
}

// Ends the wings cooking step and opens the pizzaInAdvanceBakeMsg step, at which the round base
// row answers again.
void TouchDown::StartFryer() {
  if (PotatoWedgesManager* fryer = PotatoWedgesManager::instance()) fryer->StartNow();
  PlaySfx(SoundState::SFX_FRYER_ON);
  if (FirstPizzaLesson()) {
    lesson::Swap(Step::chickenWingsCookingMsg, Step::pizzaInAdvanceBakeMsg);
    FirstTime(&Global::IsFTUE037_L2_FTUEStartMakingChickenWings_Done,
              &Global::set_IsFTUE037_L2_FTUEStartMakingChickenWings_Done,
              Event::ftue_l2_start_making_chicken_wings_done);
  }
}

bool TouchDown::Truffle(engine::GameObject* touched, bool tapOnly) {
  // Without stock there is nothing to take, and the tray stays as it is.
  if (k_.selectedObject || Global::ChocolateTruffleCount() == 0) return true;
  // The pieces are used from the front of the tray as the stock goes down,
  // whichever piece the finger is on.
  engine::GameObject* tray = engine::ParentOf(touched);
  if (tray == nullptr) return true;
  // Index of the first piece still in stock. With 6 pieces on the tray and a stock of 4, k is 2,
  // so pieces 0 and 1 count as used. A stock larger than the tray would give a negative index, so
  // it is held at 0.
  const int k = std::max(0, tray->transform()->childCount() - Global::ChocolateTruffleCount());
  engine::GameObject* piece = ChildAt(tray, k);
  if (piece == nullptr) return true;
  SpecialItem2* trayRecord = SpecialItem2::instance();

  if (auto* record = piece->GetComponent<ProductDetails>(); tapOnly && record != nullptr) {
    const int id = record->ID;
    engine::Transform* customer = CustomerHandler::GetFirstCustomerForSpecialItem(id);
    // The customer must be reserved before the flight starts. If none is found or the reservation
    // fails, no mark or shadow is changed and the tap-only return below ends the touch.
    if (customer != nullptr && CustomerHandler::ReserveCustomerSpecialItemForTapServe(customer, id)) {
      k_.itemSelected = piece;
      k_.isItemSelected = true;
      if (trayRecord != nullptr) trayRecord->selectedPeace = piece;
      SetTrayShadow(k, false);
      // The served piece is leaving, so the shadow passes to the next one in the row.
      SetTrayShadow(k + 1, true);
      k_.GetTapServePerCustomerQueue().StartUnqueued(k_.FlyAndServeToCustomer(piece->transform(), customer));
      return false;
    }
  }
  // With tap-only serving a truffle is never carried, also when the piece has no ProductDetails.
  if (tapOnly) return false;

  engine::GameObject* copy = TakeCopy(k_, piece);
  copy->set_name("SpecialItem2");
  if (trayRecord != nullptr) trayRecord->selectedPeace = piece;
  copy->transform()->set_position(PointerPoint(k_, copy->transform()->position()));
  PlaySfx(SoundState::SFX_PICK1);
  SetLocalScaleXY(copy, 1.0f);
  k_.itemSelected = piece;
  // Only the sprite goes off; the piece stays an active child of the tray, so the childCount used
  // for k does not change.
  SetSpriteOn(piece, false);
  SetTrayShadow(k, false);
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
  return true;
}

// Tap-serve comes first when it is switched on. If no customer takes the pizza, one on a plate is
// lifted at once and the tail skipped, while one in an oven goes on to the general choice below.
bool TouchDown::PizzaItem(engine::GameObject* item, bool tapOnly) {
  if (tapOnly) {
    if (auto* record = item->GetComponent<ProductManager>()) {
      if (k_.TryTapServePizzaItem(item->transform(), record)) return false;
      if (ParentComponent<PlateDetails>(item) != nullptr) {
        SetSpriteOn(engine::ParentOf(item), false);
        k_.SelectItemFromSlab(item->transform());
        return false;
      }
    }
  }
  // An item under neither an oven nor a plate is also lifted the oven way; SelectItemFromOven
  // copes with the missing oven by skipping TakeFromOven.
  if (ParentComponent<PizzaOven>(item) != nullptr)
    k_.SelectItemFromOven(item->transform());
  else if (ParentComponent<PlateDetails>(item) != nullptr)
    k_.SelectItemFromSlab(item->transform());
  else
    k_.SelectItemFromOven(item->transform());
  return true;
}

}  // namespace

void PizzaKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

// Returns true only when the touch was on the refill button and has been used up. The ray needs no
// object to ignore here, because the hand has just been checked to be empty.
bool PizzaKitchenManager::TryHandleTruffleRefillButtonWhileInFlight() {
  if (selectedObject || engine::Camera::main() == nullptr) return false;
  engine::GameObject* hit = KitchenPointerRay::HitUnderPointer();
  if (hit == nullptr || hit->name() != "TruffleRefillButton") return false;
  isRefillButtonPressed = true;
  OpenChocolateTruffleRefillPopup();
  isRefillButtonPressed = false;
  return true;
}

void PizzaKitchenManager::OpenChocolateTruffleRefillPopup() {
  streetkitchen::OpenSpecialItemRefillPopup(refillSpecialItem2.get());
}

// Opens the popup only for a press whose mark is still up, and lowers the mark so that a second
// call does nothing and returns false.
bool PizzaKitchenManager::TryCompleteTruffleRefillButtonPress() {
  if (!isRefillButtonPressed) return false;
  OpenChocolateTruffleRefillPopup();
  isRefillButtonPressed = false;
  return true;
}

// Lifts a copy of a plate's pizza and hides the original as a whole object. When LiftDish gives no
// copy, the original stays visible and no lesson moves.
void PizzaKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftDish(*this, item);
  if (copy == nullptr) return;
  item->gameObject()->SetActive(false);
  canMatchWithCustomers = true;

  engine::GameObject* roundBase = ChildAt(copy, 0);
  // The copy's first child is the round base. If it is off, the pizza has another shape, and the
  // drag prompts of the round pizza lessons must not move.
  if (roundBase == nullptr || !roundBase->activeSelf()) return;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  if (FirstPizzaLesson()) {
    // The previous step tells the drags apart: the first pizza to the oven, the second to the
    // oven, or the second to the customer. The last one only records the drag start and leaves the
    // prompt alone.
    const Step previous = tutorial.previousBoardingID();
    if (previous == Step::roundPizzaReadyForBakingMsg) {
      lesson::Swap(Step::roundPizzaReadyForBakingMsg, Step::roundPizzaPlaceInTheOvenMsg);
      FirstTime(&Global::IsFTUE031_L2_FTUEPutItInTheOven_DragStart,
                &Global::set_IsFTUE031_L2_FTUEPutItInTheOven_DragStart, Event::ftue_l2_put_it_in_the_oven_dragStart);
    } else if (previous == Step::pizzaInAdvancePlaceInOvenMsg) {
      lesson::Swap(Step::pizzaInAdvancePlaceInOvenMsg, Step::pizzaInAdvanceDragMsg);
      FirstTime(&Global::IsFTUE040_L2_FTUEPutItInTheOven2_DragStart,
                &Global::set_IsFTUE040_L2_FTUEPutItInTheOven2_DragStart, Event::ftue_l2_put_it_in_the_oven2_dragStart);
    } else if (previous == Step::pizzaInAdvancePlaceItOnTheTableTopMsg) {
      FirstTime(&Global::IsFTUE047_L2_FTUEPizza2ServeToCustomer_DragStart,
                &Global::set_IsFTUE047_L2_FTUEPizza2ServeToCustomer_DragStart,
                Event::ftue_l2_pizza2_serve_to_customer_dragStart);
    }
  } else if (ThirdPizzaLesson()) {
    lesson::Swap(Step::tomatoSaucePizzaPizzaInOvenMsg, Step::tomatoSaucePizzaDragMsg);
    FirstTime(&Global::IsFTUE052_L2_FTUEPutItInTheOven3_DragStart,
              &Global::set_IsFTUE052_L2_FTUEPutItInTheOven3_DragStart, Event::ftue_l2_put_it_in_the_oven3_dragStart);
  }
}

// Lifts a copy of a baked pizza, frees the oven and sizes the copy for delivery. Unlike a plate's
// pizza, the source keeps its object active and loses only its sprite.
void PizzaKitchenManager::SelectItemFromOven(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftDish(*this, item);
  if (copy == nullptr) return;
  engine::GameObject* source = item->gameObject();
  if (auto* oven = ParentComponent<PizzaOven>(source)) streetkitchen::TakeFromOven(*oven, item);
  // Entry 1 of the delivery scales is the pizza's; a stored 0.8 is carried at 0.92. With fewer
  // than two entries the base is 1, which gives 1.15.
  const float carried = kOvenPizzaGrowth * (deliveryItemOrignalScale.size() > 1 ? deliveryItemOrignalScale[1] : 1.0f);
  SetScaleXY(copy->transform(), carried, carried);
  copy->transform()->set_rotation(deliveryRotationForPizza);
  destinationPos = engine::Vector2{item->position().x, item->position().y};
  SetSpriteOn(source, false);
  canMatchWithCustomers = true;
  FirstTime(&Global::IsFTUE034_L2_FTUEPizzaServeToCustomer_DragStart,
            &Global::set_IsFTUE034_L2_FTUEPizzaServeToCustomer_DragStart,
            Event::ftue_l2_pizza_serve_to_customer_dragStart);
  if (FirstPizzaLesson()) {
    lesson::SwapAt(Step::roundPizzaIsDoneBakingMsg, Step::roundPizzaReadyToServeMsg);
    // Lifting the second pizza records both the start and the completion of the move to an empty
    // slot, so the completion does not wait for the pizza to be put down.
    if (lesson::SwapAt(Step::pizzaInAdvanceReadyMsg, Step::pizzaInAdvancePlaceItOnTheTableTopMsg)) {
      FirstTime(&Global::IsFTUE045_L2_FTUEPizza2DragToEmptySLot_DragStart,
                &Global::set_IsFTUE045_L2_FTUEPizza2DragToEmptySLot_DragStart,
                Event::ftue_l2_pizza2_drag_to_empty_slot_dragStart);
      FirstTime(&Global::IsFTUE046_L2_FTUEPizza2DragToEmptySLot_Done,
                &Global::set_IsFTUE046_L2_FTUEPizza2DragToEmptySLot_Done,
                Event::ftue_l2_pizza2_drag_to_empty_slot_done);
    }
  } else if (ThirdPizzaLesson()) {
    lesson::SwapAt(Step::tomatoSaucePizzaPizzaReadyMsg, Step::tomatoSaucePizzaServeToTheCustomerMsg);
  }
}

// Adds the held topping to the plate's pizza and moves the lesson on when the result is the pizza
// that lesson expects. The clean-up at the end runs in every case, also when the plate has no
// record or the topping made no match.
void PizzaKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  ProductManager* record = AddHeldTopping(*this, plate);
  if (record != nullptr && record->matched) {
    contracts::Tutorial& tutorial = lesson::Tutorial();
    constexpr int kRoundCheesePizza = 12;
    constexpr int kRoundCheeseOlivePizza = 13;
    if (record->productID == kRoundCheesePizza) {
      // Either mark is enough to enter, and the first pizza's mark wins when choosing which cheese
      // step to finish.
      if (FirstPizzaLesson() && (isCheeseOnboarding1 || isCheeseOnboarding2)) {
        if (isCheeseOnboarding1) {
          tutorial.HideInGameOnBoarding(Step::roundPizzaAddSomeCheeseMsg);
          tutorial.set_previousBoardingID(Step::roundPizzaReadyForBakingMsg);
          tutorial.DisplayInGameOnBoarding(Step::roundPizzaReadyForBakingMsg);
          FirstTime(&Global::IsFTUE030_L2_FTUEPutSomeCheese_Done, &Global::set_IsFTUE030_L2_FTUEPutSomeCheese_Done,
                    Event::ftue_l2_put_some_cheese_done);
        } else {
          tutorial.HideInGameOnBoarding(Step::pizzaInAdvanceAddCheeseMsg);
          tutorial.set_previousBoardingID(Step::pizzaInAdvancePlaceInOvenMsg);
          tutorial.DisplayInGameOnBoarding(Step::pizzaInAdvancePlaceInOvenMsg);
          FirstTime(&Global::IsFTUE039_L2_FTUEPutSomeCheese2_Done, &Global::set_IsFTUE039_L2_FTUEPutSomeCheese2_Done,
                    Event::ftue_l2_put_some_cheese2_done);
        }
      } else if (!FirstPizzaLesson() && ThirdPizzaLesson() && isCheeseOnboarding3) {
        lesson::Swap(Step::tomatoSaucePizzaAddCheeseMsg, Step::tomatoSaucePizzaAddTomatoSauceToPizzaMsg);
        FirstTime(&Global::IsFTUE050_L2_FTUEPutSomeCheese3_Done, &Global::set_IsFTUE050_L2_FTUEPutSomeCheese3_Done,
                  Event::ftue_l2_put_some_cheese3_done);
      }
      // All three marks go once a round cheese pizza is made, lesson or not. This must come before
      // resetSelected, which would otherwise take a cheese mark still standing as a reason to step
      // the third lesson back.
      isCheeseOnboarding1 = false;
      isCheeseOnboarding2 = false;
      isCheeseOnboarding3 = false;
    } else if (record->productID == kRoundCheeseOlivePizza) {
      if (isOliveOnboarding && ThirdPizzaLesson()) {
        // The olive completes the third lesson's pizza, so the next prompt is the one for the
        // oven, which is also a step at which the plate row lets the pizza be lifted.
        tutorial.HideInGameOnBoarding(Step::putOliveOnPizza);
        tutorial.set_previousBoardingID(Step::tomatoSaucePizzaPizzaInOvenMsg);
        tutorial.DisplayInGameOnBoarding(Step::tomatoSaucePizzaPizzaInOvenMsg);
        FirstTime(&Global::IsFTUE051_L2_FTUEAddSomeTomatoSauce_Done,
                  &Global::set_IsFTUE051_L2_FTUEAddSomeTomatoSauce_Done, Event::ftue_l2_add_some_tomato_sauce_done);
      }
      isOliveOnboarding = false;
    }
  }
  checkWithPlate = true;
  resetSelected();
}

// Also the path for a release that reached no plate. The held topping and the plates are dealt
// with first, then the running lesson steps back to the prompt from before the pick up.
void PizzaKitchenManager::resetSelected() {
  streetkitchen::UseUpToppingOrSendHome(*this);
  ResetPlates(*this);

  if (FirstPizzaLesson()) {
    FirstPizzaLessonStepBack();
    // Clears one cheese mark per call, the first pizza's before the second's, so that a later
    // topping is not taken for the cheese of an earlier pick up.
    if (isCheeseOnboarding1)
      isCheeseOnboarding1 = false;
    else
      isCheeseOnboarding2 = false;
  } else if (ThirdPizzaLesson()) {
    ThirdPizzaLessonStepBack(*this);
  }
}
