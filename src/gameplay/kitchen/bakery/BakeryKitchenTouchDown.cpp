// The bakery kitchen's touch down: one ray from the pointer finds the touched
// object, and its name decides. A touch either acts at once (counter coins,
// a cake base onto the first free worktop of its shape, the waffle maker,
// the dust bin) or takes something into the hand: a copy of a topping (the
// bowl stays), of a cup, a waffle or a donut (their source is hidden
// meanwhile), or of a worktop's or an oven's cake. Most rows act only with no
// lesson playing or at their own lesson steps, and move the two cake lessons
// on. Also here: offering a held topping to a worktop's cake, the drawing
// order of a held cake's layers and the worktops' baked markers.
//
// Names embed the street's current upgrade levels, so a touch on a bowl of
// another level is a touch on nothing.
//
// Main thread only.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/events/PelbinEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/bakery/BakeryTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace bakerytouch;

namespace {

// Counter coins flying to the HUD per collection.
constexpr int kFlyingCoins = 10;
// A held waffle is carried at this scale.
constexpr float kWaffleCarryScale = 0.8f;
// No right-to-left coin run under way.
constexpr int kNoCoinRun = 4;

// The world point of a screen point on the main camera; `fallback` without one.
engine::Vector3 WorldPoint(engine::Vector3 screen, engine::Vector3 fallback) {
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(screen) : fallback;
}

using streetkitchen::RecordTouchPoint;
using streetkitchen::TakeCopy;

// The scene's "Platform" collider, which the refill popup switches off.
void SetPlatformCollider(bool on) { streetkitchen::SetBoxCollider(engine::GameObject::Find("Platform"), on); }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<BakeryKitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail();

  void CollectCoins(engine::GameObject* coin);
  void CakeFromWorktop(engine::GameObject* worktop);
  void PlaceBase(engine::GameObject* station, bool round);
  void TakeTopping(const std::vector<engine::Ref<engine::GameObject>>& stations, int entry, SoundState sound);
  void Drink(engine::GameObject* cup);
  void Waffle(engine::GameObject* waffle);
  void StartWaffleMaker();
  void Donut(engine::GameObject* tray);
  void EndFirstOrderLesson();
};

void TouchDown::Run() {
  if (Global::disableTapForPelbin) return;
  k_.shouldPlaySFX = false;
  if (engine::ShownSelf(k_.resultScreenObject.get())) return;
  lesson::MoveHourGlassToFinger();
  Global::isTapped = true;
  // A copy in the hand (one flying home) is not what the finger presses.
  engine::GameObject* hit = KitchenPointerRay::HitUnderPointer(k_.selectedObject.get());
  if (hit == nullptr) {
    Tail();
    return;
  }
  const std::string name = hit->name();
  if (name == "RefillDonutButton") k_.isRefillButtonPressed = true;
  if (name == "BG Overlay") return;  // a popup's backdrop swallows the touch
  InGameState* screen = InGameState::instance();
  if (name != "Refill_Popup" && screen != nullptr && engine::ShownSelf(screen->refillPopup.get())) {
    SetPlatformCollider(true);
    screen->DisableRefillPopupNotPurchased();
  }
  if (name != "TP_Refill_Popup") contracts::Get<contracts::PelbinEvent>().DisableVedazaPartyBuyPopUp();
  // Before the level begins and once it is over, only the coins still lying
  // on the counter can be picked up.
  if (!GameManager::canGoInside && name != "Coin_Gold") return;
  if (k_.selectedObject) {
    Tail();
    return;
  }
  if (name == "Coin_Gold" && lesson::StepOrNone({Step::roundPizzacollectMoneyMsg})) CollectCoins(hit);
  if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  using lesson::StepOrNone;
  const bool noLesson = !lesson::Playing();
  if (Contains(name, "Plate")) {
    if (StepOrNone({Step::SelectTheButterCreamCake, Step::SelectTheGlazedButterCreamCake})) CakeFromWorktop(hit);
  } else if (name == "Ingredient_CakeBaseRound_" + L(kRoundBase)) {
    if (noLesson) PlaceBase(hit, /*round=*/true);
  } else if (name == "Ingredient_CakeBaseSquare_" + L(kSquareBase)) {
    if (StepOrNone({Step::TapOnSquareBaseCake, Step::TapOnSquareBaseCakeAgain})) PlaceBase(hit, /*round=*/false);
  } else if (name == ToppingWord(kButterCream) + L(kButterCream)) {
    if (StepOrNone({Step::TapOnButterCream, Step::TapOnButterCreamAgain})) {
      TakeTopping(k_.butterCream, kButterCream, SoundState::SFX_CREAM_PICK);
      if (SquareCakeLesson()) lesson::SwapAt(Step::TapOnButterCream, Step::DragOnButterCream);
      if (GlazedCakeLesson()) lesson::SwapAt(Step::TapOnButterCreamAgain, Step::DragOnButterCreamAgain);
    }
  } else if (name == ToppingWord(kGlaze) + L(kGlaze)) {
    if (StepOrNone({Step::TapOnGlaze})) {
      TakeTopping(k_.glaze, kGlaze, SoundState::SFX_CREAM_PICK);
      if (GlazedCakeLesson()) lesson::SwapAt(Step::TapOnGlaze, Step::DragGlazeOnCake);
    }
  } else if (name == ToppingWord(kRaspberry) + L(kRaspberry)) {
    if (StepOrNone({Step::WeCanAddMeringue})) {
      TakeTopping(k_.strawberry, kRaspberry, SoundState::SFX_PICK2);
      if (GlazedCakeLesson() && BakeryKitchenManager::IsPelbinEventMode() && lesson::At(Step::WeCanAddMeringue)) {
        engine::Log::Info("enabling we can add mirrange");
        k_.EnableDustBinCollider();
      }
    }
  } else if (name == ToppingWord(kCherry) + L(kCherry)) {
    if (noLesson) TakeTopping(k_.cherry, kCherry, SoundState::SFX_PICK2);
  } else if (name == ToppingWord(kGems) + L(kGems)) {
    if (noLesson) TakeTopping(k_.kiwi, kGems, SoundState::SFX_PICK2);
  } else if (name == ToppingWord(kOrange) + L(kOrange)) {
    if (noLesson) TakeTopping(k_.pineapple, kOrange, SoundState::SFX_PICK2);
  } else if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
  } else if (name == "Main Beverage") {
    if (noLesson) Drink(hit);
  } else if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (noLesson) Waffle(hit);
  } else if (Contains(name, "Customer")) {
    // A held item is served by dropping it on the customer.
  } else if (name == "Appetizer_Raw") {
    if (StepOrNone({Step::TapHereToMakeWaffels})) StartWaffleMaker();
  } else if (name == "Donut Parent") {
    if (noLesson && Global::DonutCount() != 0) Donut(hit);
  } else if (Contains(name, "Item")) {
    k_.SelectItemFromOven(hit->transform());
  }
}

void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& held) -> engine::SpritePtr {
    if (held == "Main Beverage")
      return SpriteAt(k_.hotChocolateDeliverySprite, BakeryKitchenManager::ProductLevel(kHotChocolateEntry));
    if (held == "SpecialItem2")
      return SpriteAt(k_.donutDeliverySprite, BakeryKitchenManager::ProductLevel(kDonutEntry));
    return nullptr;
  });
}

void TouchDown::CollectCoins(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  pickUp.flyingCoins = kFlyingCoins;
  // Coins taken from place 3 down to place 0 in a row count once.
  const int placeID = coin->GetComponent<CoinValue>() != nullptr ? coin->GetComponent<CoinValue>()->placeID : -1;
  pickUp.onBooked = [this, placeID](const streetkitchen::CollectedCoins&) {
    if (placeID != k_.coinIndex - 1) {
      k_.coinIndex = kNoCoinRun;
      return;
    }
    k_.coinIndex = placeID;
    if (placeID != 0) return;
    Global::TotalNoOfCoinsCollectedFromRTtoLT += 1;
    contracts::Get<contracts::Missions>().CheckMissions();
  };
  if (!streetkitchen::CollectCounterCoins(coin, pickUp)) return;
  if (lesson::PlayingWith(&contracts::Tutorial::pizzaOrderedFirstTime))
    lesson::Swap(Step::roundPizzacollectMoneyMsg, Step::chickenWingsCookingMsg);
}

void TouchDown::CakeFromWorktop(engine::GameObject* worktop) {
  engine::GameObject* item = ChildAt(worktop, 0);
  auto* record = ComponentOf<ProductManager>(item);
  if (record == nullptr || (record->spriteName.empty() && record->productID == -1)) return;  // an empty worktop
  if (auto* picture = SpriteOf(item); picture != nullptr && picture->sprite()) SetSpriteOn(worktop, false);
  k_.SelectItemFromSlab(item->transform());
}

void TouchDown::PlaceBase(engine::GameObject* station, bool round) {
  auto* base = station->GetComponent<IngredientDetails>();
  if (base == nullptr) return;
  // The round worktops' capacity counts from the first square worktop.
  const int capacity = BakeryKitchenManager::ApplianceCapacity(round ? kRoundWorktops : kSquareWorktops);
  const int first = round ? kFirstRoundWorktop : 0;
  if (capacity < first + 1) return;
  bool placed = false;
  for (int i = first; i < capacity && !placed; ++i) {
    engine::Transform* worktop = At(k_.slab, i);
    if (worktop == nullptr || !worktop->gameObject()->activeSelf()) continue;
    auto* details = worktop->GetComponent<PlateDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    engine::GameObject* item = ChildAt(worktop->gameObject(), 0);
    auto* record = ComponentOf<ProductManager>(item);
    if (record == nullptr) continue;
    details->isEmpty = false;
    item->SetActive(true);
    record->canPutIngredients = true;
    PlateComposition::SetPlateItemsForBakery(*record, base->ID);
    PlaySfx(SoundState::SFX_PLATE_ON_WOOD);
    placed = true;
  }
  if (!placed || round) return;
  if (SquareCakeLesson()) lesson::SwapAt(Step::TapOnSquareBaseCake, Step::TapOnButterCream);
  if (GlazedCakeLesson()) lesson::SwapAt(Step::TapOnSquareBaseCakeAgain, Step::TapOnButterCreamAgain);
}

void TouchDown::TakeTopping(const std::vector<engine::Ref<engine::GameObject>>& stations, int entry, SoundState sound) {
  engine::GameObject* bowl = At(stations, BakeryKitchenManager::IngredientLevel(entry));
  if (bowl == nullptr) return;
  // The bowl stays where it is; the drag brings the copy to the finger.
  TakeCopy(k_, bowl);
  PlaySfx(sound);
}

void TouchDown::Drink(engine::GameObject* cup) {
  streetkitchen::HoldDrink(k_, cup, SoundState::SFX_MAIN_BEVERAGE_SELECT);
}

void TouchDown::Waffle(engine::GameObject* waffle) {
  RecordTouchPoint(k_);
  engine::GameObject* copy =
      engine::Instantiate(waffle, waffle->transform()->position(), engine::Quaternion::identity());
  // Carried smaller than it lies; letting go puts this carried size back.
  SetScaleXY(copy->transform(), kWaffleCarryScale, kWaffleCarryScale);
  streetkitchen::Hand::Of(k_).Pick(copy);
  copy->set_name("Appetizer");
  copy->transform()->set_position(WorldPoint(k_.mousePositionPressed, copy->transform()->position()));
  k_.itemSelected = waffle;
  SetSpriteOn(waffle, false);
  SetSpriteOn(engine::ParentOf(waffle), false);
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
  PlaySfx(SoundState::SFX_PLATE_PICK_UP);
}

void TouchDown::StartWaffleMaker() {
  if (PotatoWedgesManager* maker = PotatoWedgesManager::instance()) maker->StartNow();
  if (SquareCakeLesson() && lesson::At(Step::TapHereToMakeWaffels)) EndFirstOrderLesson();
}

// The first cake order's lesson is over once the waffle maker runs: the
// level clock goes on as if the lesson had taken two seconds.
void TouchDown::EndFirstOrderLesson() {
  contracts::Tutorial& tutorial = lesson::Tutorial();
  tutorial.HideInGameOnBoarding(Step::TapHereToMakeWaffels);
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime = engine::Time::time() - tutorial.timeBeforeOnBoarding() - 2.0f;
  tutorial.set_disableTimer(false);
  tutorial.set_onBoardingPlaying(false);
  tutorial.set_orderedSquareCake(false);
  if (BakeryKitchenManager::IsPelbinEventMode())
    Global::set_isPelbinFirstOrderOnBoardingDone(true);
  else
    Global::set_isBakerFirstOrderOnBoardingDone(true);
  k_.EnableDustBinCollider();
}

void TouchDown::Donut(engine::GameObject* tray) {
  // The pieces are used from the front of the tray as the stock goes down,
  // whichever piece the finger is on.
  const int index = std::max(0, tray->transform()->childCount() - Global::DonutCount());
  engine::GameObject* piece = ChildAt(tray, index);
  if (piece == nullptr) return;
  engine::GameObject* copy = TakeCopy(k_, piece);
  copy->set_name("SpecialItem2");
  SpecialItem2* trayRecord = SpecialItem2::instance();
  if (trayRecord != nullptr) {
    trayRecord->selectedPeace = piece;
    streetkitchen::Show(At(trayRecord->shadowObj, index), false);
  }
  copy->transform()->set_position(WorldPoint(k_.mousePositionPressed, copy->transform()->position()));
  SetScaleXY(copy->transform(), 1.0f, 1.0f);
  k_.itemSelected = piece;
  SetSpriteOn(piece, false);
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
  PlaySfx(SoundState::SFX_PICK2);
}

// The active child (a cake layer group) of a held cake drawn over the copy,
// each dressing at its own height; an unknown dressing keeps the height of
// the one before it.
struct DressingLayer {
  const char* name;
  int order;
};
constexpr DressingLayer kDressingLayers[] = {{"ButterCream", 22}, {"Glaze", 23}, {"Raspberry", 24},
                                             {"Orange", 25},      {"Gems", 26},  {"Cherry", 27}};
constexpr int kBakedMarkerOrder = 20;
constexpr int kCakeHolderOrder = 21;

void OrderCakeLayers(engine::GameObject* holder, bool baked) {
  if (baked) {
    engine::GameObject* marker = ChildAt(holder, kBakedMarker);
    streetkitchen::Show(marker, true);
    SetOrder(marker, kBakedMarkerOrder);
  }
  SetOrder(holder, kCakeHolderOrder);
  int previous = kBakedMarkerOrder;
  // The holder's last child is drawn as it is.
  for (int j = 0; j + 1 < holder->transform()->childCount(); ++j) {
    engine::GameObject* layer = holder->transform()->GetChild(j)->gameObject();
    if (!layer->activeSelf()) continue;
    for (const DressingLayer& dressing : kDressingLayers)
      if (layer->name() == dressing.name) previous = dressing.order;
    SetOrder(layer, previous);
  }
}

}  // namespace

void BakeryKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

namespace {

// The held cake copy drawn above the stations, its own picture hidden (its
// layers show it).
void DrawHeldCake(BakeryKitchenManager& k, engine::GameObject* copy) {
  k.canMatchWithCustomers = true;
  if (auto* picture = SpriteOf(copy)) {
    picture->set_enabled(false);
    picture->set_sortingOrder(kHeldOrder);
    k.ChangeSortingOrder();
  }
}

}  // namespace

void BakeryKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftDish(*this, item);
  if (copy == nullptr) return;
  item->gameObject()->SetActive(false);
  DrawHeldCake(*this, copy);
  if (SquareCakeLesson()) lesson::SwapAt(Step::SelectTheButterCreamCake, Step::DragOnBakersOven);
  if (GlazedCakeLesson() && lesson::At(Step::SelectTheGlazedButterCreamCake)) {
    lesson::Tutorial().HideInGameOnBoarding(Step::SelectTheGlazedButterCreamCake);
    if (!IsPelbinEventMode()) lesson::Tutorial().DisplayInGameOnBoarding(Step::DragOnBakersOvenAgain);
  }
}

void BakeryKitchenManager::SelectItemFromOven(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftDish(*this, item);
  if (copy == nullptr) return;
  if (auto* oven = ParentComponent<PizzaOven>(item->gameObject())) streetkitchen::TakeFromOven(*oven, item);
  copy->transform()->set_localRotation(deliveryRotationForPizza);
  DrawHeldCake(*this, copy);
  if (SquareCakeLesson()) lesson::SwapAt(Step::SelectCakeFromOven, Step::DragCakeToCustomer);
  if (GlazedCakeLesson()) lesson::SwapAt(Step::SelectCakeFromOvenAgain, Step::DragCakeToCustomerAgain);
}

void BakeryKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (auto* topping = ComponentOf<IngredientDetails>(held)) {
    PlaySfx(SoundState::SFX_ON_PLATE);
    if (auto* record = ComponentOf<ProductManager>(ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0)))
      PlateComposition::SetPlateItemsForBakery(*record, topping->ID);
  }
  checkWithPlate = true;
  resetSelected();
}

void BakeryKitchenManager::resetSelected() {
  streetkitchen::UseUpToppingOrSendHome(*this);
  ResetWorktops(*this);
}

void BakeryKitchenManager::ChangeSortingOrder() {
  engine::GameObject* held = selectedObject.get();
  if (!engine::IsAlive(held) || (held->name() != "Item" && held->name() != "Item(Clone)")) return;
  auto* record = held->GetComponent<ProductManager>();
  const bool baked = record != nullptr && record->isItemPrepared;
  for (int i = 0; i < held->transform()->childCount(); ++i) {
    engine::GameObject* holder = held->transform()->GetChild(i)->gameObject();
    if (holder->activeSelf()) OrderCakeLayers(holder, baked);
  }
}

void BakeryKitchenManager::SetCakeBasePlate() {
  for (const auto& worktop : slab) {
    engine::GameObject* item = ChildNamed(worktop ? worktop->gameObject() : nullptr, "Item");
    auto* record = ComponentOf<ProductManager>(item);
    if (record == nullptr) continue;
    streetkitchen::Show(ChildAt(ChildAt(item, 0), kBakedMarker), record->isItemPrepared);
  }
}
