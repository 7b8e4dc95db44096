// The barbecue kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either acts at once (a raw
// pork chop onto the first free grill, the mac-and-cheese oven or the
// corn-dog fryer started, a counter coin collected, an empty plate laid on a
// free slot) or takes something into the hand: a cooked or burnt pork chop
// itself, or a copy of a side dish, a piece of merchandise, the food of a
// plate or tray, the root beer, a finished mac-and-cheese or corn-dog plate
// or a key-lime-pie piece, whose source is hidden or left in place
// meanwhile. A touch on a customer while a finished item is taken serves it.
//
// Names embed the street's current upgrade levels, so a touch on a supply of
// another level is a touch on nothing. During a lesson each row acts only at
// its own step.
//
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/bbq/BBQTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/PlaceLift.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

using namespace bbqtouch;

namespace {

// Coin pictures flying to the HUD per collected stack.
constexpr int kFlyingCoins = 10;

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Stations(engine::GameObject* hit, const std::string& name);
  void PickUps(engine::GameObject* hit, const std::string& name);
  void Tail();

  void StartStation(bool& request, Step at, Step next);
  void ChopOntoGrill();
  void CollectCoin(engine::GameObject* coin);
  void LayPlate();
  bool TakeSide(const std::string& name);
  bool TakeMerchandise(const std::string& name);
  void TakeChop(engine::GameObject* chop, bool toFinger);
  void TakeRootBeer(engine::GameObject* glass);
  void TakeFinishedPlate(engine::GameObject* plate, bool macNCheese);
  void HandOver(engine::GameObject* customer);
};

void TouchDown::Run() {
  // A press on the pie's refill button counts only outside a lesson.
  streetkitchen::RunTouchDownHearing(
      k_, "RefillKeyLimePieButton",
      [](engine::GameObject*, const std::string& name) {
        // A finished plate answers the finger, with something in the hand too.
        if (name == "MacNCheesePlate" || name == "CornDogPlate") PlaySfx(SoundState::SFX_ASIAN_PLATE_PICK);
      },
      [this](engine::GameObject* hit, const std::string& name) {
        Stations(hit, name);
        if (k_.inputType == InputType::SelectAndPut) PickUps(hit, name);
      },
      [this] { Tail(); });
}

// The stations and the counter coins act whatever the touch mode.
void TouchDown::Stations(engine::GameObject* hit, const std::string& name) {
  if (name == "Mac n cheese oven") {
    if (lesson::StepOrNone({Step::tapOnOven}))
      StartStation(K::startMacNCheeseOven, Step::tapOnOven, Step::waitForMacNCheeseCooking);
  } else if (name == "Corn Dog Fryer") {
    if (lesson::StepOrNone({Step::tapOnCornDogFryer}))
      StartStation(K::startCornDogFryer, Step::tapOnCornDogFryer, Step::waitForCornDogCooking);
  } else if (name == "PorkChopsRaw_" + IngredientDigit(kPorkChopEntry)) {
    if (lesson::StepOrNone({Step::tapOnPorkChop})) ChopOntoGrill();
  } else if (name == "Coin_Gold") {
    if (lesson::StepOrNone({Step::defaultID})) CollectCoin(hit);
  }
}

// The oven and the fryer are both started through the appetizer stations'
// start, which reads the request of each and clears the one it acts on.
void TouchDown::StartStation(bool& request, Step at, Step next) {
  request = true;
  Advance(at, next, /*withPrevious=*/false);
  if (PotatoWedgesManager* stations = PotatoWedgesManager::instance()) stations->StartNow();
}

void TouchDown::ChopOntoGrill() {
  SoundManager::sound_ID = 0;
  PlaySfx(SoundState::SFX_MEX_COSTER);
  const int grills = std::min(K::ApplianceCapacity(kGrillsEntry), static_cast<int>(k_.fryingPan.size()));
  for (int i = 0; i < grills; ++i) {
    engine::Transform* grill = At(k_.fryingPan, i);
    if (grill == nullptr || !grill->gameObject()->activeSelf()) continue;
    auto* details = grill->GetComponent<FryingPanDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    details->isEmpty = false;
    details->set_enabled(true);
    if (engine::GameObject* chop = ChildAt(grill->gameObject(), 0)) {
      chop->SetActive(true);
      chop->set_name("PorkChops_Cooking");
      streetkitchen::SetSprite(chop, SpriteAt(k_.porkChopsSpritesRaw, K::IngredientLevel(kPorkChopEntry)));
    }
    Advance(Step::tapOnPorkChop, Step::porkChopCooking, /*withPrevious=*/false);
    details->startNow();
    return;
  }
}

void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  pickUp.flyingCoins = kFlyingCoins;
  pickUp.flyingPlaces = {"C1", "C2", "C3"};
  streetkitchen::CollectCounterCoins(coin, pickUp);
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::PickUps(engine::GameObject* hit, const std::string& name) {
  const bool noLesson = !lesson::Playing();
  if ((Contains(name, "Tray") || Contains(name, "plate")) && !Contains(name, "PorkChopsPlatesChunk") &&
      !Contains(name, "MacNCheese") && !Contains(name, "CornDog")) {
    if (!lesson::StepOrNone({Step::serveMashPotatoToCustomer, Step::servePorkChopToCustomer})) return;
    if (engine::GameObject* food = ChildAt(hit, 0)) k_.SelectItemFromSlab(food->transform());
    PlaySfx(SoundState::SFX_ASIAN_PLATE_PICK);
    return;
  }
  if (name == "PorkChopsPlatesChunk") {
    if (lesson::StepOrNone({Step::tapOnPlate})) LayPlate();
    return;
  }
  if (TakeSide(name)) return;
  if (TakeMerchandise(name)) return;
  if (name == "PorkChops_Cooked") {
    if (lesson::StepOrNone({Step::dragPorkChopOnPlate})) TakeChop(hit, /*toFinger=*/true);
    return;
  }
  if (Contains(name, "PorkChops_Burnt")) {
    if (noLesson) TakeChop(hit, /*toFinger=*/false);
    return;
  }
  // During a lesson the bin is no row of its own: the later rows are tried.
  if (Contains(name, "DustBin") && noLesson) {
    // Nothing is held: the bin only checks its achievements.
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (lesson::StepOrNone({Step::tapOnRootBeer})) TakeRootBeer(hit);
    return;
  }
  if (Contains(name, "CornDogPlate")) {
    if (lesson::StepOrNone({Step::serveCornDogToCustomer})) TakeFinishedPlate(hit, /*macNCheese=*/false);
    return;
  }
  if (Contains(name, "MacNCheesePlate")) {
    if (lesson::StepOrNone({Step::serveRootBeerToCustomer})) TakeFinishedPlate(hit, /*macNCheese=*/true);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) HandOver(hit);
    return;
  }
  if (name == "SpecialItem Parent" && noLesson && Global::BBQKeyLimePieCount() != 0)
    streetkitchen::TakeTrayPiece(k_, hit, Global::BBQKeyLimePieCount());
}

void TouchDown::LayPlate() {
  const int slots = std::min(K::ApplianceCapacity(kSlotsEntry), static_cast<int>(k_.slab.size()));
  for (int i = 0; i < slots; ++i) {
    engine::Transform* slot = At(k_.slab, i);
    if (slot == nullptr || !slot->gameObject()->activeSelf()) continue;
    auto* details = slot->GetComponent<PlateDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    details->isEmpty = false;
    engine::GameObject* plate = ChildNamed(slot->gameObject(), "Item");
    if (plate != nullptr) {
      plate->SetActive(true);
      SetSpriteOn(plate, true);
      const int level = K::ApplianceLevel(kPlatesEntry);
      const bool facesRight = details->ID == 0 || details->ID == 2;
      streetkitchen::SetSprite(plate, SpriteAt(facesRight ? k_.plateSprites : k_.plateLeftSprites, level));
      if (auto* record = plate->GetComponent<ProductManager>()) {
        record->canPutIngredients = true;
        // A bare plate's price, at the plates' level bought (also in super-chef mode).
        record->productPrice += ProductManager::AppliancePreparationTime(kPlatesEntry);
      }
    }
    PlaySfx(SoundState::SFX_ASIAN_PLATE_PICK);
    Advance(Step::tapOnPlate, Step::dragPorkChopOnPlate, /*withPrevious=*/true);
    return;
  }
}

bool TouchDown::TakeSide(const std::string& name) {
  for (const Side& side : kSides) {
    if (name != SupplyName(side)) continue;
    const bool mash = side.entry == kMashedPotatoEntry;
    const bool zucchini = side.entry == kGrilledZucchiniEntry;
    const bool allowed = mash       ? lesson::StepOrNone({Step::tapOnMashPotato})
                         : zucchini ? lesson::StepOrNone({Step::tapOnGrilledPotatos})
                                    : !lesson::Playing();
    if (!allowed) return true;
    engine::GameObject* supply = At(k_.*side.supplies, K::IngredientLevel(side.entry));
    if (supply == nullptr) return true;
    // The copy starts where the supply stands; the drag brings it to the finger.
    streetkitchen::TakeCopy(k_, supply);
    if (mash) Advance(Step::tapOnMashPotato, Step::dragMashPotatoToPlate, /*withPrevious=*/true);
    if (zucchini) Advance(Step::tapOnGrilledPotatos, Step::dragGrilledPotatoOnCornDogPlate, /*withPrevious=*/true);
    PlaySfx(side.entry == kHushPuppiesEntry ? SoundState::SFX_PICK1 : SoundState::SFX_ASIAN_ADD_ON);
    return true;
  }
  return false;
}

bool TouchDown::TakeMerchandise(const std::string& name) {
  const struct {
    const char* stem;
    int entry;
    std::vector<engine::Ref<engine::GameObject>> K::*supplies;
    SoundState sound;
  } shelves[] = {{"CottonCandy_", kCottonCandyEntry, &K::cottonCandy, SoundState::SFX_ASIAN_ADD_ON},
                 {"Lollipop_", kLollipopEntry, &K::lollipop, SoundState::SFX_ASIAN_ADD_ON},
                 {"Mug_", kMugsEntry, &K::mugs, SoundState::SFX_MUG_PICK},
                 {"Cap_", kCapsEntry, &K::caps, SoundState::SFX_ASIAN_ADD_ON}};
  for (const auto& shelf : shelves) {
    if (name != shelf.stem + ProductDigit(shelf.entry)) continue;
    if (lesson::Playing()) return true;
    engine::GameObject* supply = At(k_.*shelf.supplies, K::ProductLevel(shelf.entry));
    if (supply == nullptr) return true;
    streetkitchen::TakeCopy(k_, supply);
    k_.canMatchWithCustomers = true;
    k_.isItemSelected = true;
    k_.itemSelected = supply;  // the shelf keeps showing it
    PlaySfx(shelf.sound);
    return true;
  }
  return false;
}

void TouchDown::TakeChop(engine::GameObject* chop, bool toFinger) {
  streetkitchen::TakePanItem(k_, chop, toFinger);
  PlaySfx(SoundState::SFX_ASIAN_ADD_ON);
}

void TouchDown::TakeRootBeer(engine::GameObject* glass) {
  streetkitchen::HoldDrink(k_, glass, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  Advance(Step::tapOnRootBeer, Step::rootBeerOnThePlate, /*withPrevious=*/true);
}

void TouchDown::TakeFinishedPlate(engine::GameObject* plate, bool macNCheese) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, plate);
  copy->transform()->set_localRotation(plate->transform()->localRotation());
  if (macNCheese) {
    if (auto* sprite = SpriteOf(copy)) {
      engine::Color c = sprite->color();
      c.a = 1.0f;
      sprite->set_color(c);
    }
    if (engine::GameObject* side = ChildAt(copy, 0)) {
      engine::Transform* t = side->transform();
      const engine::Quaternion q = t->localRotation();
      t->set_localRotation(engine::Quaternion::Euler(q.x, q.y, 0.47f));
      t->set_localPosition({-0.55f, 0.23f, t->localPosition().z});
    }
  }
  copy->set_name(macNCheese ? "MacNCheesePlate" : "CornDogPlate");
  streetkitchen::HeldToFinger(k_, copy);
  k_.itemSelected = plate;
  SetSpriteOn(plate, false);
  SetSpriteOn(engine::ParentOf(plate), false);
  SetSpriteOn(ChildAt(plate, 0), false);
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
}

// A press on a customer while a finished item is taken: the item is offered
// to that customer; not served, it shows again where it was.
void TouchDown::HandOver(engine::GameObject* customer) {
  streetkitchen::OfferSourceOnPress(k_, customer, [this] { streetkitchen::ForgetShownSource(k_); });
}

void TouchDown::Tail() {
  engine::GameObject* held = k_.selectedObject.get();
  // A plate's food keeps its own picture.
  const bool food = held != nullptr && held->GetComponent<ProductManager>() != nullptr;
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this, food](const std::string& name) -> engine::SpritePtr {
    if (food) return nullptr;
    if (name == "Main Beverage") return SpriteAt(k_.rootBeerDeliverySprite, K::IngredientLevel(kRootBeerEntry));
    // The pie's picture follows the level bought, also in super-chef mode.
    if (name == "SpecialItem2")
      return SpriteAt(k_.keyLimePieDeliverySprite,
                      streetkitchen::StreetLevels(K::kStreet).BoughtProduct(kKeyLimePieEntry));
    return nullptr;
  });
  if (held == nullptr || SpriteOf(held) == nullptr) return;
  const std::string& name = held->name();
  if (Contains(name, "BakedBeans_")) {
    engine::GameObject* beans = ChildAt(held, 0);
    if (auto* sprite = SpriteOf(beans)) sprite->set_sortingOrder(21);
    if (auto* sprite = SpriteOf(ChildAt(beans, 0))) sprite->set_sortingOrder(22);
  } else if (Contains(name, "CornDogPlate") || Contains(name, "MacNCheesePlate")) {
    if (auto* sprite = SpriteOf(ChildAt(held, 0))) sprite->set_sortingOrder(21);
  }
  DrawHeldFood(held, FromTray(k_));
}

}  // namespace

void BBQKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

// Plates 0 to 3 and the two trays; no sound at the lift.
void BBQKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  const bool onTray = item != nullptr && IsTrayId(HolderPlateId(item->gameObject()));
  engine::GameObject* copy = streetkitchen::LiftFromPlace(*this, item, {0, 3}, {4, 5}, std::nullopt);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kHeldOrder);
  DrawHeldFood(copy, onTray);
}

void BBQKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get()) {
    engine::GameObject* holder = engine::ParentOf(source);
    const std::string& name = source->name();
    if (name == "Item") SetSpriteOn(holder, true);
    bool restoredPlate = false;
    if (!dontCheckForAppetizer && (name == "MacNCheesePlate" || name == "CornDogPlate") && holder != nullptr) {
      SetSpriteOn(holder, true);
      source->SetActive(true);
      SetSpriteOn(source, true);
      SetSpriteOn(ChildAt(source, 0), true);
      restoredPlate = true;
    }
    if (name == "Main Beverage") engine::SetShown(ChildNamed(holder, "Shadow"), true);
    const int id = HolderPlateId(source);
    // A plate slot's food that went elsewhere leaves the slot bare; a tray
    // keeps showing its food's place.
    const bool leftBare = moved && id >= 0 && !restoredPlate && !IsTrayId(id);
    source->SetActive(!leftBare);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  dontCheckForAppetizer = false;
  isItemSelected = false;
}
