// The pasta kitchen's touch down: one ray from the pointer finds the touched
// object, and its name decides. A touch either acts at once (a raw sauce into
// a free pan, a pasta base onto a free plate, counter coins, the appetizer
// machine, the dust bin), lifts something into the hand (a cooked or burnt
// sauce itself; a copy of a topping, drink, appetizer, cheesecake piece or
// plate dish, whose source is hidden meanwhile), or hands a ready product to
// tap-to-serve. Many branches run only at their own tutorial step and move the
// tutorial on.
//
// Names embed the street's current upgrade levels (IngredientLevel and the
// like), so a touch on a tray of another level is a touch on nothing.

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/pasta/KitchenBits.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using Step = InGameBoardingIDs;

// Drawing orders of a lifted item: above every station and plate; a held
// dish's layers above its own plate picture, in the order base, sauce,
// first topping, second topping.
enum : int { kHeldOrder = 10, kHeldBaseLayer, kHeldSauceLayer, kHeldToppingLayer, kHeldSecondToppingLayer };
// A held sauce's own layer, over the sauce's pan picture.
constexpr int kHeldSauceChild = 11;
// Drawing orders of a pan's content and of the raw sauce in it.
using pastakitchen::kPanContentOrder;
using pastakitchen::kPanSauceOrder;
// Counter coins flying to the HUD per collection.
constexpr int kFlyingCoins = 10;

// Catalogue entries of the pasta street read here.
using pastakitchen::kBasil;
using pastakitchen::kCheese;
using pastakitchen::kOlive;
using pastakitchen::kRedPans;
using pastakitchen::kRedPastaBase;
using pastakitchen::kRedPlates;
using pastakitchen::kRedSauce;
using pastakitchen::kWhitePans;
using pastakitchen::kWhitePastaBase;
using pastakitchen::kWhitePlates;
using pastakitchen::kWhiteSauce;
constexpr int kCoffeeEntry = 0;
constexpr int kCheesecake = 5;
// First index of the white line in `fryingPan` and in `slab`.
constexpr int kFirstWhitePan = 4;
constexpr int kFirstWhitePlate = 3;

using pastakitchen::Num;
using streetkitchen::At;
using streetkitchen::ChildAt;
using streetkitchen::Contains;
using streetkitchen::PlaySfx;
using streetkitchen::SpriteAt;

void SetPictureOn(engine::GameObject* object, bool on) {
  if (object == nullptr) return;
  if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->set_enabled(on);
}

// capacity[level] of an appliance entry of the pasta street, at the level
// the kitchen reads (3 in super-chef mode); 0 without a record.
int Capacity(int entry) {
  const ApplianceUpgrade* record =
      contracts::Get<contracts::UpgradeCatalogue>().applianceUpgrade(KitchenManager::kStreet, entry);
  if (record == nullptr) return 0;
  return ValueAtLevel(record->capacity, KitchenManager::ApplianceLevel(entry));
}

// --- The tutorial as the touch down sees it ---------------------------------

// The lesson gates and step swaps every street kitchen's touch down reads.
using pastakitchen::TutorialPlaying;
constexpr auto AtStep = &streetkitchen::lesson::At;
constexpr auto StepOrNoTutorial = &streetkitchen::lesson::StepOrNone;
constexpr auto HideThenShow = &streetkitchen::lesson::Swap;
constexpr auto PlayingWith = &streetkitchen::lesson::PlayingWith;

enum class Line { Red, White };

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<KitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN()

  // The item names of the street's current upgrade levels.
  static std::string L(int entry) { return Num(KitchenManager::IngredientLevel(entry)); }
  static std::string A(int entry) { return Num(KitchenManager::ApplianceLevel(entry)); }
  static std::string RedRaw() { return "Ingredient1_Raw" + L(kRedSauce); }
  static std::string WhiteRaw() { return "Ingredient5_Raw" + L(kWhiteSauce); }
  static std::string RedCooked() { return "Ingredient1_Cooked" + L(kRedSauce); }
  static std::string WhiteCooked() { return "Ingredient5_Cooked" + L(kWhiteSauce) + "_" + A(kWhitePans); }
  static std::string RedBurnt() { return "Ingredient1_Burn" + L(kRedSauce); }
  static std::string WhiteBurnt() { return "Ingredient5_Burn" + L(kWhiteSauce) + "_" + A(kWhitePans); }

  void StationTests(engine::GameObject* hit, const std::string& name);
  // False when the branch says the handler stops without its closing steps.
  bool HandTests(engine::GameObject* hit, const std::string& name, bool tapOnly);
  void Close();

  void SauceIntoPan(Line line);
  void CollectCoins(engine::GameObject* coin);
  void DemoCheck();
  bool PlateDish(engine::GameObject* plate, bool tapOnly);
  void PastaOntoPlate(engine::GameObject* tray, Line line);
  void LiftCookedSauce(engine::GameObject* sauce, Line line);
  void ToppingCopy(engine::GameObject* source);
  void LiftBurntSauce(engine::GameObject* sauce);
  bool Coffee(engine::GameObject* cup, bool tapOnly);
  bool Appetizer(engine::GameObject* piece, bool tapOnly);
  void ServeHeldSource(engine::GameObject* customer);
  void StartAppetizerMachine();
  bool Cheesecake(engine::GameObject* touched, bool tapOnly);

  // A copy of `source` at its position, without rotation, taken into the
  // hand; liftScale is its local scale from before the hand takes it.
  engine::GameObject* PickCopy(engine::GameObject* source, std::optional<float> liftScale = std::nullopt);
  // The same copy named and lifted at the pointer point.
  engine::GameObject* LiftCopyToPointer(engine::GameObject* source, const std::string& name,
                                        std::optional<float> liftScale = std::nullopt);
  // A tap on a product of the given catalogue entry serves it at once; the
  // handler stops there.
  bool TapServeProduct(engine::GameObject* item, int productId);
};

// A tip marker lies on its counter place's coin stack and is collected with
// it: a touch on it is a touch on the stack while the stack is there.
engine::GameObject* CoinsOfTip(engine::GameObject* hit) {
  if (hit == nullptr || hit->name().rfind("TipMarker", 0) != 0) return hit;
  engine::Transform* place = hit->transform()->parent();
  engine::Transform* coins = place != nullptr ? place->Find("Coin_Gold") : nullptr;
  return coins != nullptr && coins->gameObject()->activeSelf() ? coins->gameObject() : hit;
}

// Starts a lift: the pointer position of the touch, at the kitchen's depth.
void StartLift(KitchenManager& k) {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  k.mousePositionPressed = engine::Vector3{pointer.x, pointer.y, k.scaleOffset};
  k.moved = false;
}

// The world point of the pressed pointer position.
engine::Vector3 PointerPoint(const KitchenManager& k, engine::Vector3 fallback) {
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(k.mousePositionPressed) : fallback;
}

void TouchDown::Run() {
  if (engine::ShownSelf(k_.resultScreenObject.get())) return;
  if (k_.tapServeInFlightCount > 0) {
    // While a product flies to a customer only a second coffee may follow it.
    k_.TryHandleParallelCoffeeTapServeWhileInFlight();
    return;
  }
  streetkitchen::lesson::MoveHourGlassToFinger();
  Global::isTapped = true;

  engine::GameObject* hit = CoinsOfTip(KitchenPointerRay::HitUnderPointer());
  if (hit == nullptr) {
    Close();
    return;
  }
  const std::string name = hit->name();
  if (name == "CheeseCakeRefillButton") k_.isRefillButtonPressed = true;
  if (name == "BG Overlay") return;  // a popup's backdrop swallows the touch
  if (name != "TP_Refill_Popup") {
    contracts::Get<contracts::SuperChef>().DisableVedazaPartyBuyPopUp();
  }
  // Before the level begins and once it is over, only the coins still lying
  // on the counter can be picked up.
  if (!GameManager::canGoInside && name != "Coin_Gold") return;
  if (k_.selectedObject) {
    Close();
    return;
  }
  StationTests(hit, name);
  if (k_.inputType != InputType::SelectAndPut) {
    Close();
    return;
  }
  // Asked once per touch: the remote switch may change between two touches.
  const bool tapOnly = k_.IsCity0TapOnlyServingEnabled();
  if (!HandTests(hit, name, tapOnly)) return;
  Close();
}

void TouchDown::StationTests(engine::GameObject* hit, const std::string& name) {
  if (name == RedRaw()) {
    if (StepOrNoTutorial({Step::tapOnRedSauceMsg})) SauceIntoPan(Line::Red);
    return;
  }
  if (name == WhiteRaw()) {
    if (StepOrNoTutorial({Step::tapOnWhiteSauce, Step::tapOnWhiteSauceAgain})) SauceIntoPan(Line::White);
    return;
  }
  if (name == "Coin_Gold") {
    if (StepOrNoTutorial({Step::firstEarningMsg})) CollectCoins(hit);
    DemoCheck();
  }
}

// The first test whose name matches decides, also when its gate then fails.
bool TouchDown::HandTests(engine::GameObject* hit, const std::string& name, bool tapOnly) {
  if (Contains(name, "Plate")) {
    if (StepOrNoTutorial({Step::pastaReadyToServeMsg})) return PlateDish(hit, tapOnly);
    return true;
  }
  if (name == "Ingredient0_" + L(kRedPastaBase)) {
    if (StepOrNoTutorial({Step::tapOnPastaMsg})) PastaOntoPlate(hit, Line::Red);
    return true;
  }
  if (name == "Ingredient4_" + L(kWhitePastaBase)) {
    if (StepOrNoTutorial({Step::youCanServeWhiteSaucePasta})) PastaOntoPlate(hit, Line::White);
    return true;
  }
  if (name == RedCooked()) {
    if (StepOrNoTutorial({Step::tapNPourRedSauceMsg})) LiftCookedSauce(hit, Line::Red);
    return true;
  }
  if (name == WhiteCooked()) {
    if (StepOrNoTutorial({Step::whiteSauceIsReady, Step::savedByFoodWarmer})) LiftCookedSauce(hit, Line::White);
    return true;
  }
  if (name == "Ingredient2_" + L(kCheese)) {
    if (!TutorialPlaying()) ToppingCopy(At(k_.sandwichCheese, KitchenManager::IngredientLevel(kCheese)));
    return true;
  }
  if (name == "Ingredient3_" + L(kOlive)) {
    if (!TutorialPlaying()) ToppingCopy(At(k_.sandwichLettuce, KitchenManager::IngredientLevel(kOlive)));
    return true;
  }
  if (name == "Ingredient6_" + L(kBasil)) {
    if (!TutorialPlaying()) ToppingCopy(At(k_.whitePastaBasil, KitchenManager::IngredientLevel(kBasil)));
    return true;
  }
  if (Contains(name, RedBurnt()) || Contains(name, WhiteBurnt())) {
    // Also once a tap has taken the lesson on to its drag to the bin.
    if (StepOrNoTutorial({Step::sauceBurnedMsg, Step::dropSauceInDustbinMsg})) LiftBurntSauce(hit);
    return true;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return true;
  }
  if (name == "Main Beverage") {
    if (StepOrNoTutorial({Step::coffeeReadyTapAndHandOverMsg})) return Coffee(hit, tapOnly);
    return true;
  }
  if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (StepOrNoTutorial({Step::garlicBreadReadyMsg})) return Appetizer(hit, tapOnly);
    return true;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) ServeHeldSource(hit);
    return true;
  }
  if (name == "Appetizer_Raw") {
    if (StepOrNoTutorial({Step::makeGarlicBreadMsg})) StartAppetizerMachine();
    return true;
  }
  if (name == "SpecialItem2") {
    if (!TutorialPlaying() && Global::SI_2_Count() != 0) return Cheesecake(hit, tapOnly);
    return true;
  }
  return true;
}

void TouchDown::Close() {
  if (engine::GameObject* held = k_.selectedObject.get()) {
    // A drink or dessert copy shows its carried look, at the product's level.
    if (held->GetComponent<ProductManager>() == nullptr) {
      auto* sprite = held->GetComponent<engine::SpriteRenderer>();
      if (sprite != nullptr && held->name() == "Main Beverage")
        sprite->set_sprite(SpriteAt(k_.coffeeDeliverySprite, KitchenManager::ProductLevel(kCoffeeEntry)));
      if (sprite != nullptr && held->name() == "SpecialItem2")
        sprite->set_sprite(SpriteAt(k_.cheeseCakeDeliverySprite, KitchenManager::ProductLevel(kCheesecake)));
    }
    k_.ChangeSortingOrder();
  }
  k_.wrongDelivery = true;
  if (engine::GameObject* held = k_.selectedObject.get()) {
    const engine::Vector3 at = held->transform()->position();
    k_.destinationPos = engine::Vector2{at.x, at.y};
  }
  k_.DisablePlateParticle();
}

// --- Station tests --------------------------------------------------------------

void TouchDown::SauceIntoPan(Line line) {
  k_.wrongDelivery = false;
  const bool red = line == Line::Red;
  const int first = red ? 0 : kFirstWhitePan;
  const int end = std::min(Capacity(red ? kRedPans : kWhitePans), static_cast<int>(k_.fryingPan.size()));
  for (int i = first; i < end; ++i) {
    engine::Transform* pan = At(k_.fryingPan, i);
    if (pan == nullptr || !pan->gameObject()->activeSelf()) continue;
    auto* details = pan->GetComponent<FryingPanDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;

    details->isEmpty = false;
    details->set_enabled(true);
    if (engine::GameObject* content = ChildAt(pan->gameObject(), 0)) {
      content->SetActive(true);
      const int sauceLevel = KitchenManager::IngredientLevel(red ? kRedSauce : kWhiteSauce);
      const int panLevel = KitchenManager::ApplianceLevel(red ? kRedPans : kWhitePans);
      content->set_name(red ? RedRaw() + "Cooking" : WhiteRaw() + "_0Cooking");
      if (auto* sprite = content->GetComponent<engine::SpriteRenderer>()) {
        sprite->set_sprite(SpriteAt(red ? k_.redSaucePan : k_.whiteSaucePan, panLevel));
        sprite->set_sortingOrder(kPanContentOrder);
      }
      if (engine::Transform* layer = content->transform()->Find(red ? "RedSauce" : "WhiteSauce")) {
        layer->gameObject()->SetActive(true);
        if (auto* sprite = layer->GetComponent<engine::SpriteRenderer>()) {
          sprite->set_sprite(SpriteAt(red ? k_.redSauceRaw : k_.whiteSauceRaw, sauceLevel));
          sprite->set_sortingOrder(kPanSauceOrder);
        }
      }
    }
    if (red) {
      if (PlayingWith(&contracts::Tutorial::orderedPastaFirstTime))
        HideThenShow(Step::tapOnRedSauceMsg, Step::sauceWillNeedSomeTimeMsg);
    } else if (AtStep(Step::tapOnWhiteSauce)) {
      HideThenShow(Step::tapOnWhiteSauce, Step::whiteSauceIsCooking);
    } else if (AtStep(Step::tapOnWhiteSauceAgain)) {
      HideThenShow(Step::tapOnWhiteSauceAgain, Step::extraWhiteSauce);
    }
    details->startNow();
    return;  // one pan per touch
  }
}

void TouchDown::CollectCoins(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  pickUp.flyingCoins = kFlyingCoins;
  pickUp.awardExperience = !ServerDataHandler::OpenDemoLevel();
  if (!streetkitchen::CollectCounterCoins(coin, pickUp)) return;

  if (contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>(); tutorial.onBoardingPlaying()) {
    tutorial.HideInGameOnBoarding(Step::firstEarningMsg);
    tutorial.set_disableTimer(false);
    // The lesson goes on with the second customer, whose coffee it teaches.
    tutorial.set_spawnSecondCustomerForOnBoarding(true);
    k_.EnableDustBinCollider();
    // The lesson held the level clock; its time does not count.
    if (CustomerHandler* customers = CustomerHandler::instance())
      customers->startTime = engine::Time::time() - tutorial.timeBeforeOnBoarding() - 2.0f;
  }
}

void TouchDown::DemoCheck() {
  GameManager* session = GameManager::instance();
  if (!ServerDataHandler::OpenDemoLevel() || session == nullptr || !session->allCustDone) return;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.DisplayInGameOnBoarding(GameManager::DemoEndStep());
  tutorial.set_onBoardingPlaying(true);
}

// --- Hand tests -------------------------------------------------------------------

bool TouchDown::PlateDish(engine::GameObject* plate, bool tapOnly) {
  engine::GameObject* dish = ChildAt(plate, 0);
  auto* record = dish != nullptr ? dish->GetComponent<ProductManager>() : nullptr;
  if (record == nullptr) return true;
  if (record->spriteName.empty() && record->productID == -1) return true;  // an empty plate
  auto* picture = dish->GetComponent<engine::SpriteRenderer>();
  if (picture == nullptr || !picture->sprite()) return true;
  if (tapOnly) {
    if (record->productID >= 0) k_.TryTapServeProduct(dish, record->productID);
    return false;
  }
  SetPictureOn(plate, false);
  k_.SelectItemFromSlab(dish);
  return true;
}

void TouchDown::PastaOntoPlate(engine::GameObject* tray, Line line) {
  const bool red = line == Line::Red;
  auto* ingredient = tray->GetComponent<IngredientDetails>();
  if (ingredient == nullptr) return;
  const int first = red ? 0 : kFirstWhitePlate;
  const int end = std::min(Capacity(red ? kRedPlates : kWhitePlates), static_cast<int>(k_.slab.size()));
  for (int i = first; i < end; ++i) {
    engine::Transform* plate = At(k_.slab, i);
    if (plate == nullptr || !plate->gameObject()->activeSelf()) continue;
    auto* details = plate->GetComponent<PlateDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    engine::GameObject* dish = ChildAt(plate->gameObject(), 0);
    auto* record = dish != nullptr ? dish->GetComponent<ProductManager>() : nullptr;
    if (record == nullptr) continue;

    details->isEmpty = false;
    record->SetPlateItems(ingredient->ID);
    if (red) {
      if (PlayingWith(&contracts::Tutorial::orderedPastaFirstTime)) {
        contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
        tutorial.HideInGameOnBoarding(Step::tapOnPastaMsg);
        k_.StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(Step::tapOnRedSauceMsg, 1.0f));
      }
    } else if (AtStep(Step::youCanServeWhiteSaucePasta)) {
      HideThenShow(Step::youCanServeWhiteSaucePasta, Step::tapOnWhiteSauce);
    }
    return;
  }
}

void TouchDown::LiftCookedSauce(engine::GameObject* sauce, Line line) {
  StartLift(k_);
  engine::Transform* t = sauce->transform();
  k_.itemPos = t->position();
  streetkitchen::Hand::Of(k_).Pick(sauce);
  t->set_position(PointerPoint(k_, t->position()));
  if (engine::GameObject* parent = engine::ParentOf(sauce)) {
    if (auto* pan = parent->GetComponent<FryingPanDetails>()) {
      pan->isIngredientInHand = true;
    } else if (Contains(parent->name(), "Storage")) {
      // A food-warmer slot: its second child marks the parked sauce.
      if (engine::GameObject* marker = ChildAt(parent, 1)) marker->SetActive(false);
    }
  }
  if (line == Line::Red) {
    if (PlayingWith(&contracts::Tutorial::orderedPastaFirstTime))
      HideThenShow(Step::tapNPourRedSauceMsg, Step::pourRedSauceHereMsg);
  } else if (TutorialPlaying()) {
    if (k_.isWhiteSauceOnBoardingPart1Done)
      HideThenShow(Step::savedByFoodWarmer, Step::foodWarmerIntro);
    else
      HideThenShow(Step::whiteSauceIsReady, Step::pourWhiteSauceHere);
  }
  PlaySfx(SoundState::SFX_PICK_PAN);
}

void TouchDown::ToppingCopy(engine::GameObject* source) {
  if (source == nullptr) return;
  // The copy stays where its template is; the drag brings it to the finger.
  PickCopy(source);
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::LiftBurntSauce(engine::GameObject* sauce) {
  // Not a full lift: the burnt sauce keeps `moved` and stays in its pan
  // until the drag moves it, and makes no sound.
  const engine::Vector3 pointer = engine::Input::mousePosition();
  k_.mousePositionPressed = engine::Vector3{pointer.x, pointer.y, k_.scaleOffset};
  engine::Transform* t = sauce->transform();
  streetkitchen::Hand::Of(k_).Pick(sauce);
  k_.itemPos = t->position();
  if (engine::GameObject* parent = engine::ParentOf(sauce)) {
    if (auto* pan = parent->GetComponent<FryingPanDetails>()) pan->isIngredientInHand = true;
  }
  if (PlayingWith(&contracts::Tutorial::burnedPastaFirstTime) && AtStep(Step::sauceBurnedMsg))
    HideThenShow(Step::sauceBurnedMsg, Step::dropSauceInDustbinMsg);
}

engine::GameObject* TouchDown::PickCopy(engine::GameObject* source, std::optional<float> liftScale) {
  StartLift(k_);
  engine::GameObject* copy =
      engine::Instantiate(source, source->transform()->position(), engine::Quaternion::identity());
  if (liftScale) {
    engine::Transform* t = copy->transform();
    t->set_localScale(engine::Vector3{*liftScale, *liftScale, t->localScale().z});
  }
  streetkitchen::Hand::Of(k_).Pick(copy);
  return copy;
}

engine::GameObject* TouchDown::LiftCopyToPointer(engine::GameObject* source, const std::string& name,
                                                 std::optional<float> liftScale) {
  engine::GameObject* copy = PickCopy(source, liftScale);
  copy->set_name(name);
  copy->transform()->set_position(PointerPoint(k_, copy->transform()->position()));
  return copy;
}

bool TouchDown::TapServeProduct(engine::GameObject* item, int productId) {
  auto* record = item->GetComponent<ProductDetails>();
  if (record != nullptr && record->ID == productId) {
    k_.itemSelected = item;
    k_.isItemSelected = true;
    k_.TryTapServeProduct(item, productId);
  }
  return false;
}

bool TouchDown::Coffee(engine::GameObject* cup, bool tapOnly) {
  if (tapOnly) return TapServeProduct(cup, Products::MainBeverage);
  LiftCopyToPointer(cup, "Main Beverage");
  k_.isItemSelected = true;
  k_.itemSelected = cup;
  SetPictureOn(cup, false);
  if (engine::GameObject* marker = ChildAt(engine::ParentOf(cup), 2)) marker->SetActive(false);
  k_.canMatchWithCustomers = true;
  if (PlayingWith(&contracts::Tutorial::orderedCoffeeFirstTime))
    HideThenShow(Step::coffeeReadyTapAndHandOverMsg, Step::dropCoffeeHereMsg);
  PlaySfx(SoundState::SFX_MAIN_BEVERAGE_SELECT);
  return true;
}

bool TouchDown::Appetizer(engine::GameObject* piece, bool tapOnly) {
  if (tapOnly) return TapServeProduct(piece, Products::Appetizer);
  LiftCopyToPointer(piece, "Appetizer", /*liftScale=*/0.8f);
  k_.isItemSelected = true;
  k_.itemSelected = piece;
  SetPictureOn(piece, false);
  SetPictureOn(engine::ParentOf(piece), false);  // the appetizer's plate
  k_.canMatchWithCustomers = true;
  PlaySfx(SoundState::SFX_PICK3);
  if (PlayingWith(&contracts::Tutorial::orderedGarlicBreadFirstTime))
    HideThenShow(Step::garlicBreadReadyMsg, Step::dropGarlicBreadMsg);
  return true;
}

// The touch finds a source still marked as held from an earlier touch.
void TouchDown::ServeHeldSource(engine::GameObject* customer) {
  if (k_.canMatchWithCustomers && k_.itemSelected)
    k_.CheckProduct(customer->transform(), k_.itemSelected->transform(), -1);
  k_.canMatchWithCustomers = false;
  if (!k_.matched) {
    if (k_.isItemSelected) {
      if (engine::GameObject* source = k_.itemSelected.get()) {
        source->SetActive(true);
        SetPictureOn(source->name() == "Item" ? engine::ParentOf(source) : source, true);
      }
      k_.itemSelected = nullptr;
    }
    k_.isItemSelected = false;
  }
  k_.matched = false;
}

void TouchDown::StartAppetizerMachine() {
  contracts::Get<contracts::AppetizerMachines>().StartNow();
  if (PlayingWith(&contracts::Tutorial::orderedGarlicBreadFirstTime))
    HideThenShow(Step::makeGarlicBreadMsg, Step::waitTillGarlicBreaReadyMsg);
}

bool TouchDown::Cheesecake(engine::GameObject* touched, bool tapOnly) {
  // The pieces are used from the front of the tray as the stock goes down,
  // whichever piece the finger is on.
  engine::GameObject* tray = engine::ParentOf(touched);
  if (tray == nullptr) return true;
  const int index = std::max(0, tray->transform()->childCount() - Global::SI_2_Count());
  engine::GameObject* piece = ChildAt(tray, index);
  if (piece == nullptr) return true;
  SpecialItem2* trayRecord = SpecialItem2::instance();
  auto shadow = [trayRecord](int i) { return trayRecord != nullptr ? At(trayRecord->shadowObj, i) : nullptr; };

  if (auto* record = piece->GetComponent<ProductDetails>()) {
    const int id = record->ID;
    engine::Transform* customer = tapOnly ? CustomerHandler::GetFirstCustomerForSpecialItem(id) : nullptr;
    if (customer != nullptr && CustomerHandler::ReserveCustomerSpecialItemForTapServe(customer, id)) {
      k_.itemSelected = piece;
      k_.isItemSelected = true;
      if (trayRecord != nullptr) trayRecord->selectedPeace = piece;
      if (engine::GameObject* s = shadow(index)) s->SetActive(false);
      if (engine::GameObject* s = shadow(index + 1)) s->SetActive(true);
      k_.GetTapServePerCustomerQueue().StartUnqueued(k_.FlyAndServeToCustomer(piece, customer->gameObject()));
      return false;
    }
  }
  if (tapOnly) return false;

  engine::GameObject* copy = LiftCopyToPointer(piece, "SpecialItem2");
  if (trayRecord != nullptr) trayRecord->selectedPeace = piece;
  PlaySfx(SoundState::SFX_PICK2);
  engine::Transform* t = copy->transform();
  t->set_localScale(engine::Vector3{1.0f, 1.0f, t->localScale().z});
  k_.isItemSelected = true;
  k_.itemSelected = piece;
  SetPictureOn(piece, false);
  if (engine::GameObject* s = shadow(index)) s->SetActive(false);
  const int shadows = trayRecord != nullptr ? static_cast<int>(trayRecord->shadowObj.size()) : 0;
  if (index < shadows - 1) {
    if (engine::GameObject* s = shadow(index + 1)) s->SetActive(true);
  }
  k_.canMatchWithCustomers = true;
  return true;
}

}  // namespace

void KitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void KitchenManager::SelectItemFromSlab(engine::GameObject* item) {
  if (selectedObject || item == nullptr) return;
  StartLift(*this);
  engine::GameObject* copy = engine::Instantiate(item);
  copy->transform()->set_position(item->transform()->position());
  selectedObject = copy;
  streetkitchen::Hand::Of(*this).RememberScale(item->transform());
  itemSelected = item;
  item->SetActive(false);
  isItemSelected = true;
  auto* picture = copy->GetComponent<engine::SpriteRenderer>();
  if (picture != nullptr) picture->set_enabled(true);
  canMatchWithCustomers = true;
  if (picture != nullptr && picture->sprite()) {
    PlaySfx(SoundState::SFX_PLATE_PICK_UP);
    if (PlayingWith(&contracts::Tutorial::orderedPastaFirstTime))
      HideThenShow(Step::pastaReadyToServeMsg, Step::dropPastaHereMsg);
  }
}

void KitchenManager::ChangeSortingOrder() {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  auto* picture = held->GetComponent<engine::SpriteRenderer>();
  if (picture == nullptr) return;
  picture->set_sortingOrder(kHeldOrder);
  engine::Transform* t = held->transform();
  if (held->GetComponent<ProductManager>() != nullptr) {
    for (int i = 0; i < t->childCount(); ++i) {
      engine::GameObject* layer = t->GetChild(i)->gameObject();
      auto* ingredient = layer->GetComponent<IngredientDetails>();
      auto* layerPicture = layer->GetComponent<engine::SpriteRenderer>();
      if (ingredient == nullptr || layerPicture == nullptr) continue;
      switch (ingredient->ID) {
        case 0:
        case 4:
          layerPicture->set_sortingOrder(kHeldBaseLayer);
          break;
        case 1:
        case 5:
          layerPicture->set_sortingOrder(kHeldSauceLayer);
          break;
        case 2:
        case 6:
          layerPicture->set_sortingOrder(kHeldToppingLayer);
          break;
        case 3:
          layerPicture->set_sortingOrder(kHeldSecondToppingLayer);
          break;
        default:
          break;
      }
    }
    return;
  }
  for (const char* layerName : {"RedSauce", "WhiteSauce", "Sauce"}) {
    if (engine::Transform* layer = t->Find(layerName)) {
      if (auto* layerPicture = layer->GetComponent<engine::SpriteRenderer>())
        layerPicture->set_sortingOrder(kHeldSauceChild);
      break;
    }
  }
}

void KitchenManager::DisablePlateParticle() {
  for (int i = 0; i < static_cast<int>(slab.size()); ++i) {
    engine::Transform* plate = At(slab, i);
    engine::GameObject* dish = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
    if (dish == nullptr || dish->activeSelf()) continue;
    if (engine::GameObject* particle = At(plateParticleObject, i)) particle->SetActive(false);
  }
}
