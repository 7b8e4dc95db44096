// The pasta kitchen's release: when a touch ends, the name of what lies under
// the dropped item decides what becomes of the item in the hand. A sauce is
// poured onto a plate of its line or parked in the food warmer, a topping
// joins a plate that takes it (a tapped topping the plate a drag could take it
// to), a ready product goes to a customer (the
// serve), anything goes into the dust bin, and whatever finds no place (also
// where nothing lies under it) flies back home (KitchenFlyBack.cpp). Also here: the plate checks the missions
// read, the ready particles, and the customers' order callouts put back to
// their normal size.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/pasta/KitchenBits.h"
#include "gameplay/kitchen/pasta/KitchenDropShared.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PlateRelease.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

using namespace pastakitchendrop;

namespace {

// Catalogue entries of the pasta street read here.
using pastakitchen::kRedSauce;
using pastakitchen::kWhitePans;
using pastakitchen::kWhiteSauce;
// Plates with PlateDetails.ID up to this one are the red line; the rest white.
constexpr int kLastRedPlate = 2;
// Drawing orders of a pan's content and of the sauce layer in it, and of a
// parked item and its sauce layer in the food warmer.
using pastakitchen::kPanContentOrder;
using pastakitchen::kPanSauceOrder;
constexpr int kParkedOrder = 8;
constexpr int kParkedSauceOrder = 9;
// Callout scales of the drinks that have no entry of their own in
// deliveryItemOrignalScale.
constexpr float kCoffeeCalloutScale = 0.6f;
constexpr float kSideDrinkCalloutScale = 0.75f;
constexpr int kMainBeverage = 4;  // Products::MainBeverage
// A slot item taken out of the food warmer is renamed to this.
constexpr const char* kEmptiedSlotItem = "Cooked Ingredients";

using pastakitchen::Num;
using streetkitchen::ChildAt;
using streetkitchen::ChildNamed;

void SetSortingOrder(const engine::GameObject* object, int order) {
  if (auto* sprite = SpriteOf(object)) sprite->set_sortingOrder(order);
}
void SetColliderOn(const engine::GameObject* object, bool on) {
  if (object == nullptr) return;
  if (auto* collider = object->GetComponent<engine::Collider>()) collider->set_enabled(on);
}
bool ColliderOn(const engine::GameObject* object) {
  auto* collider = object != nullptr ? object->GetComponent<engine::Collider>() : nullptr;
  return collider != nullptr && collider->enabled();
}

using pastakitchen::TutorialPlaying;
void ToggleDragHint() { contracts::Get<contracts::Tutorial>().ToggleDragAnimation(); }

// price[upgradeLevel] of an ingredient entry at its stored level (the warmer
// books a parked sauce at the level bought, also in super-chef mode).
int StoredIngredientPrice(int entry) {
  const IngredientUpgrade* record =
      contracts::Get<contracts::UpgradeCatalogue>().ingredientUpgrade(Global::cityID, entry);
  return record != nullptr ? ValueAtLevel(record->price, record->upgradeLevel) : 0;
}

bool HasAutoCookerGrandparent(const engine::GameObject* item) {
  engine::GameObject* grandparent = ParentOf(ParentOf(item));
  return grandparent != nullptr && grandparent->GetComponent<AutoCookerManager>() != nullptr;
}
void RestartAutoCookerPan(int pan) {
  if (AutoCookerManager* cooker = AutoCookerManager::instance()) cooker->ResetAfterPuttingOnRightPlace(pan);
}

// The local scale of one order callout by the product it shows; the special
// items' callouts ("10", "11") keep theirs.
void ResetCallout(engine::Transform* callout, const std::vector<float>& normal) {
  const std::string& name = callout->gameObject()->name();
  auto set = [callout](float s) { callout->set_localScale({s, s, 1}); };
  if (name == "0" || name == "1" || name == "2" || name == "3" || name == "5" || name == "6") {
    if (!normal.empty()) set(normal[0]);
  } else if (name == "4") {
    set(kCoffeeCalloutScale);
  } else if (name == "7") {
    if (normal.size() > 2) set(normal[2]);
  } else if (name == "8" || name == "9") {
    set(kSideDrinkCalloutScale);
  }
}

}  // namespace

// ------------------------------------------------------------------ names and small steps

std::string KitchenManager::ReleaseRedSauceName() { return "Ingredient1_Cooked" + Num(IngredientLevel(kRedSauce)); }
std::string KitchenManager::ReleaseBurntRedSauceName() { return "Ingredient1_Burn" + Num(IngredientLevel(kRedSauce)); }
std::string KitchenManager::ReleaseWhiteSauceName() {
  return "Ingredient5_Cooked" + Num(IngredientLevel(kWhiteSauce)) + "_" + Num(ApplianceLevel(kWhitePans));
}
std::string KitchenManager::ReleaseBurntWhiteSauceName() {
  return "Ingredient5_Burn" + Num(IngredientLevel(kWhiteSauce)) + "_" + Num(ApplianceLevel(kWhitePans));
}
bool KitchenManager::IsReleaseCookedSauce(const std::string& name) {
  return name == ReleaseRedSauceName() || name == ReleaseWhiteSauceName();
}
bool KitchenManager::IsReleaseBurntSauce(const std::string& name) {
  return name == ReleaseBurntRedSauceName() || name == ReleaseBurntWhiteSauceName();
}
bool KitchenManager::IsReleaseSauce(const std::string& name) {
  return IsReleaseCookedSauce(name) || IsReleaseBurntSauce(name);
}

engine::GameObject* KitchenManager::ReleaseDropTarget() {
  // The target is what lies under the dropped item, not under the finger.
  return KitchenPointerRay::HitUnderItem(selectedObject.get(), hit1, streetkitchen::kReleaseRayLength);
}

void KitchenManager::ReleaseLetGo() { streetkitchen::Hand::Of(*this).LetGo(); }

void KitchenManager::ReleaseRestoreSource() {
  engine::GameObject* source = itemSelected.get();
  if (source == nullptr) return;
  source->SetActive(true);
  engine::GameObject* owner = source->name() == "Item" ? ParentOf(source) : source;
  if (auto* sprite = SpriteOf(owner)) sprite->set_enabled(true);
  // Lifting a garlic bread also hides the plate it lies on; given back
  // without it, the bread would come home to no plate.
  if (owner == source && Contains(source->name(), "Appetizer")) {
    if (auto* plate = SpriteOf(ParentOf(source))) plate->set_enabled(true);
  }
}

void KitchenManager::ReleaseRestorePlateScales() {
  for (auto& plate : slab) SetScaleXY(plate.get(), platesOrignalScale, platesOrignalScale);
}

void KitchenManager::ReleaseReadyItemTutorial(bool coffeeFirst) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) return;
  contracts::Tutorial& lemonTeaLink = contracts::Get<contracts::Tutorial>();
  auto swap = [](bool flag, Step hide, Step show) {
    if (!flag) return;
    Hide(hide);
    Show(show);
  };
  auto coffee = [&] {
    swap(tutorial.orderedCoffeeFirstTime(), Step::dropCoffeeHereMsg, Step::coffeeReadyTapAndHandOverMsg);
  };
  auto lemonTea = [&] {
    swap(lemonTeaLink.orderedLemonTeaFirstTime(), Step::dropLemonTeaHere, Step::lemonTeaReadyToServe);
  };
  swap(tutorial.orderedPastaFirstTime(), Step::dropPastaHereMsg, Step::pastaReadyToServeMsg);
  if (coffeeFirst) {
    coffee();
    lemonTea();
  } else {
    lemonTea();
    coffee();
  }
  swap(tutorial.orderedGarlicBreadFirstTime(), Step::dropGarlicBreadMsg, Step::garlicBreadReadyMsg);
}

void KitchenManager::ReleaseFreeWarmerSlot(engine::GameObject* slotItem) {
  SetColliderOn(ParentOf(slotItem), true);
  if (auto* details = slotItem->GetComponent<IngredientDetails>()) {
    details->ID = -1;
    details->price = 0;
  }
  slotItem->set_name(kEmptiedSlotItem);
}

void KitchenManager::ReleaseStartFlyBack() { streetkitchen::StartFlightHome(*this, flyBackRoutine_, TraverseBack()); }

// ------------------------------------------------------------------ the release

void KitchenManager::OnMouseUpCustom() {
  // A tap-serve flight owns the kitchen until it lands.
  if (tapServeInFlightCount > 0) return;

  if (streetkitchen::SendHomeWhenTimeIsUp(*this, flyBackRoutine_)) return;

  if (engine::GameObject* bin = dustbin.get()) {
    SetShown(ChildNamed(bin, "open"), false);
    SetShown(ChildNamed(bin, "close"), true);
  }
  Global::isTapped = false;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      if (!ReleaseDragged()) return;
    } else {
      ReleaseTapped();
    }
  }
  ReleaseTail();
}

// False when the release ends without its tail (nothing was held).
bool KitchenManager::ReleaseDragged() {
  if (!selectedObject) {
    moved = false;
    return false;
  }
  engine::GameObject* target = ReleaseDropTarget();
  if (target == nullptr) {
    // Over no station at all the item goes home as from any wrong place. Left
    // where it was let go it would hang there, still held, and the kitchen
    // takes nothing new while something is held.
    checkWithPlate = false;
    resetSelected();
    return true;
  }
  const std::string name = target->name();
  ReleaseRefillPopup(name);

  if (Contains(name, "Plate")) {
    if (!selectedObject) return true;
    if (isItemSelected) {
      // A finished dish, drink or piece is not put on a plate.
      shouldMove = true;
      ReleaseReadyItemTutorial(/*coffeeFirst=*/true);
      return true;
    }
    ReleaseOnPlate(target->transform());
  } else if (Contains(name, "Customer")) {
    auto* customer = target->GetComponent<MoveCustomer>();
    // Sauces are never served.
    ReleaseOfferToCustomer(target, /*sauceToo=*/false);
    if (matched) {
      EnableItem();
      ResetCustomerOrderScale();
    } else if (selectedObject) {
      checkWithPlate = false;
      resetSelected();
      if (customer != nullptr) customer->ShowWiggleEffectOnWrongOrder();
    }
    matched = false;
  } else if (Contains(name, "Storage")) {
    ReleaseParkInFoodWarmer(target);
  } else if (Contains(name, "DustBin")) {
    HandleDustBin();
  } else if (selectedObject) {
    checkWithPlate = false;
    resetSelected();
  }
  return true;
}

void KitchenManager::ReleaseOnPlate(engine::Transform* plate) {
  PutSelectedToTarget(plate);
  streetkitchen::NoteMainDishMade(*this);
  if (Global::cityID == kStreet) {
    Global::isPastasInAllPlates = CheckForAllPastaOnPlates();
    contracts::Get<contracts::Missions>().CheckMissions();
  }
}

void KitchenManager::ReleaseTapped() {
  EnableItem();
  // Only the refill popup cares about a tap's target; the held item would
  // hide it from the ray.
  if (engine::GameObject* hit = KitchenPointerRay::HitUnderPointer(selectedObject.get()))
    ReleaseRefillPopup(hit->name());
  if (!selectedObject) return;
  // A tapped topping goes straight onto the plate that takes it.
  if (engine::Transform* plate = PlateForTappedTopping()) {
    ReleaseOnPlate(plate);
    return;
  }
  checkWithPlate = false;
  resetSelected();
}

void KitchenManager::ReleaseRefillPopup(const std::string& hitName) {
  InGameState* screen = InGameState::instance();
  if (screen == nullptr) return;
  engine::GameObject* popup = screen->refillPopup.get();
  if (hitName != "Refill_Popup" && ShownSelf(popup)) screen->DisableRefillPopupNotPurchased();
  if (!isRefillButtonPressed || hitName != "CheeseCakeRefillButton" || popup == nullptr) return;

  streetkitchen::OpenSpecialItemRefillPopup(refillSpecialItem2.get());
}

void KitchenManager::ReleaseTail() {
  moved = false;
  matched = false;
  isRefillButtonPressed = false;

  if (Global::SI_2_Count() < 1) {
    if (engine::GameObject* refill = refillSpecialItem2.get(); refill != nullptr && !refill->activeSelf()) {
      refill->SetActive(true);
      if (InGameState* screen = InGameState::instance()) screen->ComputeSize();
    }
    if (SpecialItem2* tray = SpecialItem2::instance(); tray != nullptr && !tray->shadowObj.empty())
      SetShown(tray->shadowObj[0].get(), false);
    // The lesson pauses the game until the tutorial ends it, so it only
    // starts where a tutorial is there to end it.
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    if (tutorial.Exists() && !Global::isRanOutOfCheeseOnBoardingDone() && !tutorial.onBoardingPlaying() &&
        !Global::isRanOutOfBruschettaOnBoardingDone()) {
      tutorial.set_onBoardingPlaying(true);
      tutorial.set_disableTimer(true);
      tutorial.set_timeBeforeOnBoarding(engine::Time::time());
      engine::Time::set_timeScale(0);
      tutorial.DisplayInGameOnBoarding(Step::ranOutOfCheeseCakes);
    }
  }

  ReleaseRestorePlateScales();
  contracts::Get<contracts::Achievements>().CheckGPAchievement(contracts::GPAchievementID::playFor1HourStraight);

  if (shouldMove) {
    shouldMove = false;
    ReleaseStartFlyBack();
  } else {
    EnablePlateParticle();
  }
}

// ------------------------------------------------------------------ onto a plate

void KitchenManager::PutSelectedToTarget(engine::Transform* t) {
  engine::GameObject* held = selectedObject.get();
  ProductManager* plate = PlateRecord(t);
  if (held == nullptr || plate == nullptr) return;
  const std::string name = held->name();

  if (auto* ingredient = held->GetComponent<IngredientDetails>()) plate->SetPlateItems(ingredient->ID);

  if (!plate->matched) {
    if (IsReleaseBurntSauce(name)) {
      shouldMove = true;
      BurntSauceHint(moved);
    } else {
      checkWithPlate = true;
      resetSelected();
    }
    return;
  }

  if (IsReleaseCookedSauce(name)) {
    const bool red = name == ReleaseRedSauceName();
    int p = 0;
    if (ReleaseOnOtherLine(t, red, p)) {
      shouldMove = true;  // the other line's plate
    } else {
      engine::GameObject* source = ParentOf(held);
      auto* pan = source != nullptr ? source->GetComponent<FryingPanDetails>() : nullptr;
      ReleasePourSauce(held, red);

      if (p >= 0 && p < static_cast<int>(pastaReadyParticleObject.size())) {
        if (engine::ParticleSystem* effect = pastaReadyParticleObject[static_cast<size_t>(p)].get()) {
          effect->gameObject()->SetActive(true);
          effect->Play();
        }
      }
      PlaySfx(SoundState::SFX_POUR_SAUCE);
      StartCoroutine(StopParticle(p));

      if (pan != nullptr) ReleasePouredSauceTutorial(red, /*countFirstMix=*/true);
    }
  } else if (IsReleaseBurntSauce(name)) {
    shouldMove = true;
  } else {
    checkWithPlate = true;  // a topping the plate has taken or refused
    resetSelected();
  }
  plate->matched = false;
}

bool KitchenManager::ReleaseOnOtherLine(engine::Transform* plate, bool red, int& slotId) {
  auto* slot = plate->GetComponent<PlateDetails>();
  slotId = slot != nullptr ? slot->ID : 0;
  return (red && slotId > kLastRedPlate) || (!red && slotId <= kLastRedPlate);
}

void KitchenManager::ReleasePourSauce(engine::GameObject* held, bool red) {
  engine::GameObject* source = ParentOf(held);
  auto* pan = source != nullptr ? source->GetComponent<FryingPanDetails>() : nullptr;
  if (pan != nullptr) {
    pan->ResetAfterPuttingInRightPlace();
    held->transform()->set_position(itemPos);
  } else if (HasAutoCookerGrandparent(held)) {
    // The restart has put the item back on its pan, which now travels to
    // its entry point; moved to the serve spot it left, the item would
    // ride ahead of its pan from then on.
    RestartAutoCookerPan(red ? 0 : 1);
  } else {
    ReleaseFreeWarmerSlot(held);
    held->SetActive(false);
    held->transform()->set_position(itemPos);
  }
  if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
  ReleaseLetGo();
}

void KitchenManager::ReleasePouredSauceTutorial(bool red, bool countFirstMix) {
  if (red) {
    if (countFirstMix && !Global::IsFTUECustomer01SauceDragSuccessEventRegistered())
      Global::set_IsFTUECustomer01SauceDragSuccessEventRegistered(true);
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    if (TutorialPlaying() && tutorial.orderedPastaFirstTime()) {
      if (countFirstMix) {
        contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::ftue_l1_mix_done);
      }
      Hide(Step::pourRedSauceHereMsg);
      ToggleDragHint();
      Show(Step::pastaReadyToServeMsg);
    }
  } else if (TutorialPlaying() &&
             contracts::Get<contracts::Tutorial>().currentBoardingID() == Step::pourWhiteSauceHere) {
    Hide(Step::pourWhiteSauceHere);
    ToggleDragHint();
    if (Global::isFoodWarmerUnlocked()) {
      isWhiteSauceOnBoardingPart1Done = true;
      Show(Step::tapOnWhiteSauceAgain);
    } else {
      OnFinishWhitePastaOnBoarding();
    }
  }
}

void KitchenManager::ReleaseOfferToCustomer(engine::GameObject* target, bool sauceToo) {
  auto* customer = target->GetComponent<MoveCustomer>();
  const std::string held = selectedObject ? selectedObject->name() : std::string();
  // A serve needs the source the copy was made of.
  if (customer != nullptr && !customer->isComing && !customer->isGoing && canMatchWithCustomers &&
      (sauceToo || !IsReleaseSauce(held)) && itemSelected)
    CheckProduct(target->transform(), itemSelected->transform(), -1);
  canMatchWithCustomers = false;
}

// ------------------------------------------------------------------ the food warmer

void KitchenManager::ReleaseParkInFoodWarmer(engine::GameObject* slot) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || Contains(held->name(), "Item")) {
    shouldMove = true;
    return;
  }
  const std::string name = held->name();
  if (!IsReleaseCookedSauce(name)) {
    shouldMove = true;
    return;
  }
  const bool red = name == ReleaseRedSauceName();
  engine::GameObject* source = ParentOf(held);
  auto* pan = source != nullptr ? source->GetComponent<FryingPanDetails>() : nullptr;
  const bool fromOtherSlot = pan == nullptr && source != nullptr && Contains(source->name(), "Storage");

  ReleaseFillWarmerSlot(slot, held, name, red, fromOtherSlot, /*dressed=*/true);
  PlaySfx(SoundState::SFX_HOT_PLATE);

  if (!red) {
    if (!Global::IsFTUE028_WhiteSaucePastaFTUEDone()) {
      Global::set_IsFTUE028_WhiteSaucePastaFTUEDone(true);
      if (Global::ftue_temp_container.size() > 1) Global::ftue_temp_container[1] = true;
    }
    if (TutorialPlaying() && contracts::Get<contracts::Tutorial>().currentBoardingID() == Step::foodWarmerIntro) {
      Hide(Step::foodWarmerIntro);
      ToggleDragHint();
      OnFinishWhitePastaOnBoarding();
    }
  }

  ReleaseStowParkedSauce(held, pan, fromOtherSlot, name, /*homeAutoCookerItem=*/true);
}

void KitchenManager::ReleaseFillWarmerSlot(engine::GameObject* slot, engine::GameObject* held, const std::string& name,
                                           bool red, bool fromOtherSlot, bool dressed) {
  engine::GameObject* source = ParentOf(held);
  SetColliderOn(slot, false);
  engine::GameObject* parked = ChildAt(slot, 0);
  if (parked == nullptr) return;
  parked->SetActive(true);
  parked->set_name(name);
  if (auto* details = parked->GetComponent<IngredientDetails>()) {
    const int entry = red ? kRedSauce : kWhiteSauce;
    details->ID = entry;
    details->price = StoredIngredientPrice(entry);
    details->XP = Ingredients::XPFor(entry);
  }
  if (auto* sprite = SpriteOf(parked)) {
    auto* heldSprite = SpriteOf(held);
    sprite->set_sprite(heldSprite ? heldSprite->sprite() : nullptr);
    if (dressed) sprite->set_sortingOrder(kParkedOrder);
  }
  if (!dressed) return;
  if (source != nullptr) {
    engine::GameObject* heldSauce = ChildNamed(held, fromOtherSlot ? "Sauce" : red ? "RedSauce" : "WhiteSauce");
    if (auto* layer = SpriteOf(ChildAt(parked, 0))) {
      auto* sauceSprite = SpriteOf(heldSauce);
      layer->set_sprite(sauceSprite ? sauceSprite->sprite() : nullptr);
      layer->set_sortingOrder(kParkedSauceOrder);
    }
  }
  if (engine::GameObject* anchor = ChildNamed(slot, red ? "RedSauce" : "WhiteSauce")) {
    parked->transform()->set_localPosition(anchor->transform()->localPosition());
    engine::GameObject* layer = ChildAt(parked, 0);
    engine::GameObject* layerAnchor = ChildAt(anchor, 0);
    if (layer != nullptr && layerAnchor != nullptr)
      layer->transform()->set_localPosition(layerAnchor->transform()->localPosition());
  }
}

void KitchenManager::ReleaseStowParkedSauce(engine::GameObject* held, FryingPanDetails* pan, bool fromOtherSlot,
                                            const std::string& name, bool homeAutoCookerItem) {
  if (pan != nullptr)
    pan->ResetAfterPuttingInRightPlace();
  else if (fromOtherSlot)
    // The slot the sauce came from is empty now. Leaving it marked as taken
    // would lose that slot for the rest of the level (collider off, its item
    // hidden, still named as a sauce).
    ReleaseFreeWarmerSlot(held);

  const bool fromAutoCooker = HasAutoCookerGrandparent(held);
  if (homeAutoCookerItem || !fromAutoCooker) held->transform()->set_position(itemPos);
  if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
  SetScaleXY(held->transform(), scaleX, scaleY);
  held->SetActive(false);
  doScale = true;
  scaleX = 0;
  scaleY = 0;

  if (Global::isAutoCookerEnabledForPasta() && fromAutoCooker) {
    if (Contains(name, "Ingredient1_Cooked"))
      RestartAutoCookerPan(0);
    else if (Contains(name, "Ingredient5_Cooked"))
      RestartAutoCookerPan(1);
  }
  selectedObject = nullptr;
}

// ------------------------------------------------------------------ the hand

void KitchenManager::resetSelected() {
  engine::GameObject* held = selectedObject.get();
  const std::string name = held != nullptr ? held->name() : std::string();
  if (held != nullptr && IsReleaseSauce(name)) {
    ReleaseSauceGiveBack(held, /*resetPanNow=*/false);
    shouldMove = true;
    BurntSauceHint(moved);
    return;
  }

  streetkitchen::UseUpToppingOrSendHome(*this);
  ReleaseRestorePlateScales();
  ReleaseReadyItemTutorial(/*coffeeFirst=*/false);
}

void KitchenManager::ReleaseSauceGiveBack(engine::GameObject* held, bool resetPanNow) {
  engine::GameObject* parent = ParentOf(held);
  auto restoreOrders = [held] {
    SetSortingOrder(held, kPanContentOrder);
    engine::GameObject* layer = ChildNamed(held, "RedSauce");
    SetSortingOrder(layer != nullptr ? layer : ChildNamed(held, "WhiteSauce"), kPanSauceOrder);
  };
  if (auto* pan = parent != nullptr ? parent->GetComponent<FryingPanDetails>() : nullptr) {
    if (resetPanNow)
      pan->ResetAfterPuttingInWrongPlace();
    else
      shouldMove = true;
    restoreOrders();
    if (TutorialPlaying()) {
      contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
      const Step step = tutorial.currentBoardingID();
      if (step == Step::pourRedSauceHereMsg && tutorial.orderedPastaFirstTime()) {
        Show(Step::tapNPourRedSauceMsg);
        Hide(Step::pourRedSauceHereMsg);
      } else if (step == Step::pourWhiteSauceHere) {
        Show(Step::whiteSauceIsReady);
        Hide(Step::pourWhiteSauceHere);
      } else if (step == Step::foodWarmerIntro) {
        Show(Step::savedByFoodWarmer);
        Hide(Step::foodWarmerIntro);
      }
    }
  } else if (engine::GameObject* grandparent = ParentOf(parent);
             grandparent != nullptr && grandparent->name() == "AutoCooker") {
    restoreOrders();
  }
}

void KitchenManager::DestroySelected() {
  if (!selectedObject) return;
  streetkitchen::Hand::Of(*this).Drop();
  ReleaseRestorePlateScales();
}

void KitchenManager::EnableItem() {
  if (itemSelected) {
    ReleaseRestoreSource();
    itemSelected = nullptr;
  }
  isItemSelected = false;
}

// ------------------------------------------------------------------ plate checks and particles

bool KitchenManager::CheckForMainDishMade() {
  for (auto& plate : slab) {
    ProductManager* record = PlateRecord(plate.get());
    if (record != nullptr && record->productID != -1) return true;
  }
  return false;
}

bool KitchenManager::CheckForAllPastaOnPlates() {
  for (auto& plate : slab) {
    ProductManager* record = PlateRecord(plate.get());
    // A plate that cannot hold a dish holds none.
    if (record == nullptr || record->productID == -1) return false;
  }
  return true;
}

void KitchenManager::EnablePlateParticle() {
  for (size_t i = 0; i < slab.size() && i < plateParticleObject.size(); ++i) {
    ProductManager* record = PlateRecord(slab[i].get());
    const bool ready = record != nullptr && !record->spriteName.empty() &&
                       (Contains(record->spriteName, "0") || Contains(record->spriteName, "4")) &&
                       record->productID != -1;
    SetShown(plateParticleObject[i].get(), ready);
  }

  for (size_t i = 0; i < storage.size(); ++i) {
    engine::GameObject* slot = storage[i] ? storage[i]->gameObject() : nullptr;
    engine::GameObject* parked = ChildAt(slot, 0);
    // "Cooked Ingredient" is the name the game tests for; an emptied slot's
    // item is called "Cooked Ingredients", so the slot's collider is what
    // really tells a taken slot.
    if (slot == nullptr || ColliderOn(slot) || parked == nullptr || parked->name() == "Cooked Ingredient") continue;
    SetSortingOrder(parked, kParkedOrder);
    SetSortingOrder(ChildNamed(parked, "Sauce"), kParkedSauceOrder);
    if (i < storageParticle.size()) SetShown(storageParticle[i].get(), true);
  }

  BeverageManager* drinks = BeverageManager::instance();
  if (drinks == nullptr) return;
  for (size_t i = 0; i < drinks->colaDispencer.size() && i < drinks->steamParticle.size(); ++i) {
    BeverageDispenser* cup = drinks->colaDispencer[i].get();
    if (cup == nullptr) continue;
    auto* product = cup->GetComponent<ProductDetails>();
    auto* sprite = cup->GetComponent<engine::SpriteRenderer>();
    if (product == nullptr || product->ID != kMainBeverage || sprite == nullptr || !sprite->enabled()) continue;
    if (engine::ParticleSystem* steam = drinks->steamParticle[i].get()) steam->gameObject()->SetActive(true);
  }
}

// ------------------------------------------------------------------ order callouts

void KitchenManager::ResetCustomerOrderScale() {
  streetkitchen::ResetOrderCallouts([this](engine::Transform* c) { ResetCallout(c, deliveryItemOrignalScale); });
}

void KitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::ResetOrderCallouts(customerID,
                                    [this](engine::Transform* c) { ResetCallout(c, deliveryItemOrignalScale); });
}
