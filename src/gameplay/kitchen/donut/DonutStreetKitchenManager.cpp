// The donut kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// donut layers' pictures by level, the lesson steps a tap ends, the
// per-frame pick-up step, the drinks' steam, the reset after a level, and
// the links through which the level screen, the customers, the trays and
// the result screen reach the live kitchen.

#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/donut/DonutStreetRecord.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using K = DonutStreetKitchenManager;
using Step = InGameBoardingIDs;

constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};

GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }
GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

void SetCollider(engine::BoxCollider* box, bool on) {
  if (box) box->set_enabled(on);
}

// How a picked item changes size on its first frame in the hand, by its
// name: a donut and a plated dish keep theirs, the drinks, mugs and donut
// holes shrink to half, the scoops to a third, a cheesecake bar less.
using Test = streetkitchen::PickUpByName::Test;
using streetkitchen::PickUpScale;
constexpr engine::Vector3 kHalf{0.5f, 0.5f, 0.5f};
constexpr engine::Vector3 kScoop{0.35f, 0.35f, 0.35f};
const streetkitchen::PickUpByName kPickUps[] = {
    {Test::Contains, K::DONUT_BATTER, PickUpScale::Keep()},
    {Test::Is, "Item", PickUpScale::Keep()},
    {Test::Is, "Item(Clone)", PickUpScale::Keep()},
    {Test::Contains, "Main Beverage", PickUpScale::Set(kHalf)},
    {Test::Contains, "HotChocolateMugs_", PickUpScale::Set(kHalf)},
    {Test::Contains, K::DONUT_MARSHMALLOW, PickUpScale::Set(kScoop)},
    {Test::Contains, K::DONUT_SPRINKLES, PickUpScale::Set(kScoop)},
    {Test::Contains, K::DONUT_HOLES_COOKED, PickUpScale::Set(kHalf)},
    {Test::Contains, "SpecialItem2", PickUpScale::Set({0.65f, 0.65f, 0.65f})}};

}  // namespace

// --- Construction -----------------------------------------------------------------------------

DonutStreetKitchenManager::DonutStreetKitchenManager() {
  scaleOnDrag = 1.07f;
  platesOrignalScale = 0.6f;
  maxScaledSizeOfDeliveryItem = 0.15f;
  coinIndex = -1;
  onboardingIdsToDisableOnTap = {
      {Step::donutCanAddHotChocolate, 3}, {Step::donutCanAddMarshmallow, 6}, {Step::donutCanAddMacaron, 9}};

  // The street's picture names, by level; the level's sprite binding fills
  // the pictures from them.
  using S = DonutStreetKitchenManagerSprites;
  const auto names = [](std::vector<std::string>& table, const char* stem) {
    if (table.empty()) table = streetkitchen::LevelNames(stem);
  };
  names(S::fryingPanSpritesName, "DonutMaker_");
  names(S::fryingPanOpenLidSpritesName, "DonutMakerOpenLid_");
  names(S::fryingPanCloseLidSpritesName, "DonutMakerClosedLid_");
  names(S::plateSpritesName, "Plate_");
  names(S::sprinklesDeliverySpriteName, "SprinklePicker_");
  names(S::donutBatterCookedSpritesName, "OnPlateDonut_");
  names(S::marshmallowDeliverySpritesName, "MarshmallowPicker_");
  names(S::macaronDeliverySpritesName, "MacaronsPicker_");
  names(S::strawberrySmoothieDeliverySpritesName, "SmoothieFillState_");
  names(S::sprinklesSpriteName, "OnPlateSprinkle_");
  names(S::marshmallowSpritesName, "OnPlateMarshmallow_");
  names(S::macaronSpritesName, "MacaronsPicker_");
  names(S::cheesecakeBarsDeliverySpriteName, "CheeseCake_");
  for (auto* list :
       {&fryingPanSprites, &fryingPanOpenLidSprites, &fryingPanCloseLidSprites, &plateSprites, &sprinklesDeliverySprite,
        &donutBatterCookedSprites, &marshmallowDeliverySprites, &macaronDeliverySprites,
        &strawberrySmoothieDeliverySprites, &sprinklesSprite, &marshmallowSprites, &macaronSprites})
    list->resize(4);
}

// --- Life cycle -------------------------------------------------------------------------------

void DonutStreetKitchenManager::OnClaimed() {
  // "The current street's kitchen" (with the cheesecake tray's refill button)
  // and the result screen's unlock, answered by the live donut kitchen. Held
  // weakly: once the kitchen is gone every call is skipped.
  services_.Install<contracts::StreetKitchen>(
      std::make_shared<streetkitchen::DessertStreetAnswers<DonutStreetKitchenManager,
                                                           &DonutStreetKitchenManager::cheesecakeBarsTray>>(
          this, contracts::StreetKitchenId::DonutStreetKitchenManager));
  Show(fryingPanParentObj.get(), true);
  Global::isTapped = false;
}

// Only our own entries: a later kitchen may have replaced them already.
void DonutStreetKitchenManager::OnReleased() { services_.RemoveAll(); }

void DonutStreetKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void DonutStreetKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  streetkitchen::StreetLevels::ResetForTests();
  selectedSlab = -1;
}

// --- Unlocking --------------------------------------------------------------------------------

void DonutStreetKitchenManager::CheckForItemUnlocking(int levelNo) {
  const bool superChef = Global::isSuperChefGameMode;
  if (superChef) levelNo = Global::referenceLevelForSuperChef;
  streetkitchen::UnlockReachedItems(*this, UpgradeLevels(), donutstreet::kUnlocks, levelNo, superChef);
  // A challenge level leaves the cheesecake tray's touch area as it is.
  if (!superChef)
    SetCollider(cheesecakeBarsTray.get(), cheesecakeBarsUnlocked != 0 && Global::DonutStCheesecakeBarsCount() > 0);

  // The fridge places in use take touches; the others show their covers.
  if (donutFridgeUnlocked != 0) {
    const int level = ApplianceLevel(kDonutFridgeEntry);
    const int places = ApplianceCapacity(kDonutFridgeEntry);
    for (size_t i = 0; i < storage.size(); ++i) {
      SetCollider(storage[i].get(), false);
      Show(ObjectOf(storage[i].get()), true);
      Show(At(storageLock, static_cast<int>(i)), true);
    }
    for (int i = 0; i < places; ++i) {
      SetCollider(At(storage, i), true);
      Show(At(storageLock, i), false);
    }
    if (level < static_cast<int>(donutFridgeObjs.size()))
      Show(donutFridgeObjs[static_cast<size_t>(level)].mainObject.get(), true);
  }

  Show(deepFryer.get(), hotChocolateUnlocked != 0);
  streetkitchen::SetBoxCollider(deepFryer.get(), hotChocolateUnlocked != 0);

  Show(donutHolesPan.get(), donutHolesUnlocked != 0);
  streetkitchen::SetBoxCollider(ChildNamed(donutHolesPan.get(), "DonutHolesFryer"), donutHolesUnlocked != 0);
}

// --- Start of play ----------------------------------------------------------------------------

void DonutStreetKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();
  const bool superChef = Global::isSuperChefGameMode;

  // The plate places in use.
  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kTabletopEntry));

  // The donut maker's pans in use, at the maker's level.
  const int maker = ApplianceLevel(kDonutMakerEntry);
  for (const auto& lock : fryingPanLock) Show(lock.get(), true);
  const int pans = ApplianceCapacity(kDonutMakerEntry);
  for (int i = 0; i < pans; ++i) {
    GameObject* pan = ObjectOf(At(fryingPan, i));
    Show(At(fryingPanLock, i), false);
    Show(pan, true);
    if (auto* timer = pan ? pan->GetComponent<FryingPanDetails>() : nullptr) timer->isUnlocked = true;
    SetSprite(pan, SpriteAt(fryingPanSprites, maker));
    SetSprite(At(fryingPanOpenLid, i), SpriteAt(fryingPanOpenLidSprites, maker));
    SetSprite(At(fryingPanCloseLid, i), SpriteAt(fryingPanCloseLidSprites, maker));
  }

  // The smoothie machine of its level and the dispensers in use.
  if (BeverageManager* drinks = BeverageManager::instance())
    Show(At(drinks->StrawberrySmoothieUpgrades, ApplianceLevel(kSmoothieDispenserEntry)), true);
  streetkitchen::SetUpMainBeverages(ApplianceCapacity(kSmoothieDispenserEntry));

  // The stocks on the counter.
  streetkitchen::ShowChunk(plateChunk, ApplianceLevel(kPlatesEntry));
  streetkitchen::ShowChunk(donutBatterChunk, IngredientLevel(kDonutBatterEntry));
  streetkitchen::ShowChunk(sprinklesChunk, IngredientLevel(kSprinklesEntry));
  if (marshmallowUnlocked != 0) streetkitchen::ShowChunk(marshmallowChunk, IngredientLevel(kMarshmallowEntry));
  if (macaronUnlocked != 0) streetkitchen::ShowChunk(macaronChunk, IngredientLevel(kMacaronEntry));
  Show(macaronShadow.get(), macaronUnlocked != 0);

  // The cutters in use (the first as the scene has it), drawn at the
  // cutter's level; the raw batter in them at the batter's level bought.
  const int cutterLevel = ApplianceLevel(kDonutCutterEntry);
  const int cutters = ApplianceCapacity(kDonutCutterEntry);
  for (int i = 1; i < cutters; ++i) {
    Show(At(donutCutterLock, i), false);
    Show(At(donutCutterObj, i), true);
  }
  const int batterBought = GetIngredientsUpgradeLevel(kDonutBatterEntry);
  const DonutCutter* cutter =
      cutterLevel < static_cast<int>(donutCutter.size()) ? &donutCutter[static_cast<size_t>(cutterLevel)] : nullptr;
  const DonutCutter* raw =
      batterBought < static_cast<int>(donutCutter.size()) ? &donutCutter[static_cast<size_t>(batterBought)] : nullptr;
  if (cutter) {
    for (const auto& obj : donutCutterObj) SetSprite(obj.get(), cutter->donutCutterBottomSprite);
    for (const auto& lock : donutCutterLock) SetSprite(lock.get(), cutter->donutCutterLidSprite);
  }
  if (raw)
    for (const auto& batter : donutCutterBatterRaw) SetSprite(batter.get(), raw->donutCutterSpriteWithRawDonut);

  // No cheesecake bars are sold in super-chef levels.
  if (superChef) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();

  if (donutFridgeUnlocked != 0) {
    const int level = ApplianceLevel(kDonutFridgeEntry);
    if (level < static_cast<int>(donutFridgeObjs.size()))
      Show(donutFridgeObjs[static_cast<size_t>(level)].mainObject.get(), true);
  }
}

// --- Pictures by level ------------------------------------------------------------------------

void DonutStreetKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  HotChocolateDispenser* chocolate = HotChocolateDispenser::instance();
  streetkitchen::DrawPlateLayers(
      *this, slab, donutstreet::kPlateLayers, [](int entry) { return IngredientLevel(entry); },
      [chocolate](GameObject* layer, int id) {
        if (id == kHotChocolateId && chocolate)
          SetSprite(layer, SpriteAt(chocolate->hotChocolateMugDeliverySprite, IngredientLevel(kHotChocolateEntry)));
      });
}

// --- The lesson steps a tap ends --------------------------------------------------------------

void DonutStreetKitchenManager::DisableCurrentOnBoarding() {
  if (!streetkitchen::lesson::Playing()) return;
  contracts::Tutorial& tutorial = streetkitchen::lesson::Tutorial();
  const InGameBoardingIDs current = tutorial.currentBoardingID();
  if (!onboardingIdsToDisableOnTap.contains(current)) return;
  // The hot chocolate step is passed by its drag (EndLessonStep), not a tap.
  if (current == Step::donutCanAddHotChocolate) return;
  EndLessonStep();
}

void DonutStreetKitchenManager::EndLessonStep() {
  contracts::Tutorial& tutorial = streetkitchen::lesson::Tutorial();
  const InGameBoardingIDs current = tutorial.currentBoardingID();
  // The lesson's time does not count against the customers.
  streetkitchen::MoveCustomerClockOn();
  tutorial.set_disableTimer(false);
  tutorial.set_onBoardingPlaying(false);
  SetFTUEAsCompleted();
  EnableDustBinCollider();
  tutorial.HideInGameOnBoarding(current);
}

void DonutStreetKitchenManager::SetFTUEAsCompleted() {
  const auto step = onboardingIdsToDisableOnTap.find(streetkitchen::lesson::Tutorial().currentBoardingID());
  if (step == onboardingIdsToDisableOnTap.end()) return;
  switch (step->second) {
    case 9:
      Global::set_Islevel_9_DonutOnboardingDone(true);
      break;
    case 6:
      Global::set_Islevel_6_DonutOnboardingDone(true);
      break;
    case 3:
      Global::set_Islevel_3_DonutOnboardingDone(true);
      break;
    default:
      break;
  }
}

// --- Per frame --------------------------------------------------------------------------------

// The third level's first order is a donut with hot chocolate: once the mugs
// are poured (the kitchen then the player's) and a donut is plated, the
// lesson shows the step that puts a mug on it.
void DonutStreetKitchenManager::ShowHotChocolateStepOnPlatedDonut() {
  if (Global::levelNumber != 3 || Global::Islevel_3_DonutOnboardingDone()) return;
  contracts::Tutorial& tutorial = streetkitchen::lesson::Tutorial();
  if (!tutorial.Exists() || tutorial.onBoardingPlaying() ||
      tutorial.currentBoardingID() != Step::donutTapOnHotChocolateMachine)
    return;
  HotChocolateDispenser* chocolate = HotChocolateDispenser::instance();
  if (chocolate == nullptr) return;
  const bool poured = std::any_of(chocolate->hotChocolateMugs.begin(), chocolate->hotChocolateMugs.end(),
                                  [](const auto& mug) { return mug.get() && mug->activeSelf(); });
  if (!poured) return;
  tutorial.set_onBoardingPlaying(true);
  tutorial.DisplayInGameOnBoarding(Step::donutCanAddHotChocolate);
}

void DonutStreetKitchenManager::DonutStreetKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(streetkitchen::PickUpByNames(kPickUps));
}

// --- The end of a level -----------------------------------------------------------------------

void DonutStreetKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, kOpaqueWhite);
  const int cutterLevel = ApplianceLevel(kDonutCutterEntry);
  for (int i = 0; i <= cutterLevel; ++i) {
    GameObject* batter = At(donutCutterBatterRaw, i);
    if (batter && batter->activeSelf()) batter->SetActive(false);
  }
  streetkitchen::ClearHandAndCounter(*this, slab);
  streetkitchen::LockPans(fryingPan);
  DisableAllParticles();
  if (donutHolesUnlocked == 1) {
    if (DonutHoleFryer* fryer = DonutHoleFryer::instance()) {
      const int bowls = ApplianceCapacity(kDonutHoleFryerEntry);
      for (int i = 0; i < bowls; ++i) Show(At(fryer->donutHoles, i), false);
    }
  }
  if (HotChocolateDispenser* chocolate = HotChocolateDispenser::instance()) {
    for (size_t i = 0; i < chocolate->hotChocolateMugs.size(); ++i) {
      Show(chocolate->hotChocolateMugs[i].get(), false);
      Show(At(hotChocolate, static_cast<int>(i)), false);
    }
  }
  streetkitchen::HideDispensers();
  if (BeverageManager* drinks = BeverageManager::instance())
    for (const auto& shadow : drinks->shadow) Show(shadow.get(), false);
  streetkitchen::ForgetOrders();
}
