// The breakfast kitchen's life cycle: the single instance, the per-frame
// sizing of a picked item, item unlocking by level, the stations for the
// bought levels (or the super-chef levels'), the plate layers' pictures, the
// egg-pan watch, the main drink's start, the egg's look on the hot plate, the
// source item shown again, the particle switches, the timed mission checks,
// the dish checks, the reset after a level, and the links through which the
// level screen, the result screen, the customers and the trays reach the
// live kitchen.

#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/breakfast/BreakfastItems.h"
#include "gameplay/kitchen/breakfast/BreakfastStreetRecord.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DishChecks.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Ref;
using namespace streetkitchen::stationnames;
using K = BreakfastKitchenManager;

using breakfastitems::kPansPerKind;
// Checks in a row the egg pans must stand wholly empty before the mission's
// flag says so (one check a second): the sixth sets it.
constexpr int kEmptyEggPanChecks = 5;

int DishOn(const Ref<engine::Transform>& place) {
  const ProductManager* record = streetkitchen::DishOf(place.get());
  return record ? record->productID : -1;
}

// The raw look (first stage) of a pan item at `level`.
engine::SpritePtr RawLook(const std::vector<FryingPanIngredientsCombinations>& stages, int level) {
  if (level < 0 || level >= static_cast<int>(stages.size())) return nullptr;
  return SpriteAt(stages[static_cast<size_t>(level)].sprite, 0);
}

// A food warmer catalogue without places shows none rather than reading a
// picture before the first.
void DressFoodWarmer(K& k) {
  const int places = K::ApplianceCapacity(K::kFoodWarmer);
  if (k.foodWarmerSpriteRendrer && places >= 1)
    k.foodWarmerSpriteRendrer->set_sprite(SpriteAt(k.foodWarmerSprites, places - 1));
}

}  // namespace

// --- Construction -----------------------------------------------------------------------------

BreakfastKitchenManager::BreakfastKitchenManager() {
  // The binding fills these entry by entry: twelve pan pictures, four hot
  // plates and four levels of everything else.
  fryingPanSprites.resize(12);
  foodWarmerSprites.resize(4);
  for (auto* table : {&pancakeDelivarySprite, &orangeJuiceDeliverySprite, &danishPastryDeliverySprite, &plateSprites,
                      &breakfastEggSprites, &friedTomatoeskSprites, &toastSprites, &sausageSprites, &baconSprites,
                      &bakedBeansSprites})
    table->resize(4);
}

// --- Life cycle -------------------------------------------------------------------------------

void BreakfastKitchenManager::OnClaimed() {
  streetkitchen::RegisterTimedChecks<BreakfastKitchenManager>(TimedChecks());
  engine::MethodRegistry::Register<BreakfastKitchenManager>(
      "CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds",
      &BreakfastKitchenManager::CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds);
  // "The current street's kitchen" and the result screen's unlock, answered by
  // the live breakfast kitchen. Held weakly: once the kitchen is gone every
  // call is skipped.
  services_.Install<contracts::StreetKitchen>(
      std::make_shared<
          streetkitchen::DessertStreetAnswers<BreakfastKitchenManager, &BreakfastKitchenManager::danishPastryTray>>(
          this, contracts::StreetKitchenId::BreakfastKitchenManager));
  streetkitchen::PlaceCookingStation(*this, Global::isAutoCookerEnabledForBreakfast());
  Global::isTapped = false;
}

// Only our own entries: a later kitchen may have replaced them already.
void BreakfastKitchenManager::OnReleased() { services_.RemoveAll(); }

void BreakfastKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void BreakfastKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void BreakfastKitchenManager::CheckForItemUnlocking(int levelNo) {
  streetkitchen::UnlockFirstReached(UpgradeLevels(), breakfaststreet::kUnlocks, levelNo);

  if (danishPastryTray)
    danishPastryTray->set_enabled(Global::BreakfastDanishPastryUnlock() != 0 &&
                                  Global::BreakfastDanishPastryCount() > 0);

  const int places = ApplianceCapacity(kFoodWarmer);
  for (int i = 0; i < places && i < static_cast<int>(storage.size()); ++i)
    if (engine::Transform* place = At(storage, i)) place->gameObject()->SetActive(true);
  DressFoodWarmer(*this);

  if (Global::PancakeUnlocked() == 0) return;
  Show(stewPot.get(), true);
  Show(At(appetizerRaw, ProductLevel(kPancakeEntry)), true);
  streetkitchen::ShowUsablePlates(appetizerPlates, ApplianceCapacity(kPancakeStation));
}

// --- Start of play ----------------------------------------------------------------------------

void BreakfastKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kPlatePlaces));

  if (Global::isAutoCookerEnabledForBreakfast()) {
    // The auto-cooker's pans keep the levels bought, super-chef level or not.
    if (AutoCookerManager* cooker = AutoCookerManager::instance()) {
      const AutoCookerBreakgast& pans = cooker->autoCookerPanBreakfaast;
      const streetkitchen::StreetLevels& levels = UpgradeLevels();
      SetSprite(ChildAt(pans.eggPan.get(), 0), RawLook(fryingPanEggCombination, levels.BoughtIngredient(kEgg)));
      SetSprite(ChildAt(pans.baconPan.get(), 0), RawLook(fryingPanBaconCombination, levels.BoughtIngredient(kBacon)));
      SetSprite(ChildAt(pans.sausagePan.get(), 0),
                RawLook(fryingPanSausageCombination, levels.BoughtIngredient(kSausage)));
    }
  } else {
    // At most four pans of each kind, whatever the catalogue says.
    auto showPans = [this](int first, int entry) {
      const int usable = std::min(ApplianceCapacity(entry), kPansPerKind);
      const engine::SpritePtr picture = SpriteAt(fryingPanSprites, first + ApplianceLevel(entry));
      for (int i = 0; i < usable; ++i) {
        engine::Transform* pan = At(fryingPan, first + i);
        if (!pan) continue;
        pan->gameObject()->SetActive(true);
        SetSprite(pan->gameObject(), picture);
      }
    };
    showPans(0, kEggPans);
    if (Global::BaconUnlocked() != 0) showPans(kPansPerKind, kBaconPans);
    if (Global::SausageUnlocked() != 0) showPans(2 * kPansPerKind, kSausagePans);
  }

  streetkitchen::SetUpMainBeverages(ApplianceCapacity(kJuiceDispensers));

  ShowChunk(plateChunk, ApplianceLevel(kPlateLook));
  streetkitchen::ShowCounterStock(*this, breakfaststreet::kCounterStock,
                                  [](int entry) { return IngredientLevel(entry); });

  // No pastry is sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();
  DressFoodWarmer(*this);
}

// --- Pictures by level ------------------------------------------------------------------------

void BreakfastKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  streetkitchen::DrawPlateLayers(*this, slab, breakfaststreet::kPlateLayers,
                                 [](int entry) { return IngredientLevel(entry); });
}

// --- Per frame --------------------------------------------------------------------------------

void BreakfastKitchenManager::BreakfastKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame([](const std::string& name) {
    using streetkitchen::PickUpScale;
    // Bacon is carried as it lies, and so is a plate.
    if (Contains(name, "Bacon" + std::to_string(IngredientLevel(kBacon))) || name == "Item" || name == "Item(Clone)")
      return PickUpScale::Keep();
    if (Contains(name, "Appetizer") || Contains(name, "SpecialItem2")) {
      const bool side = Contains(name, "Tomatoes") || Contains(name, "Toast") || Contains(name, "Beans");
      return PickUpScale::Grow(side ? 2.5f : 1.15f);
    }
    if (Contains(name, "Main Beverage")) return PickUpScale::Set({0.9f, 0.9f, 1.0f});
    return PickUpScale::Grow(1.75f);
  });
}

// --- Play start and the egg-pan watch ---------------------------------------------------------

void BreakfastKitchenManager::StartPreparingMainBeverage() {
  streetkitchen::StartMainBeverages();
  Global::isBreakfastEggPanEmptyFor6Sec = false;
  // One watch at a time: a second start replaces the first.
  if (eggPanWatch_) StopCoroutine(eggPanWatch_);
  eggPanWatch_ = StartCoroutine(CheckEmptyEggPan());
}

engine::Routine BreakfastKitchenManager::CheckEmptyEggPan() {
  co_yield engine::WaitForSeconds(1.0f);
  while (!Global::isBreakfastEggPanEmptyFor6Sec) {
    co_yield engine::WaitForSeconds(1.0f);
    CheckItemEggPan();
  }
}

void BreakfastKitchenManager::CheckItemEggPan() {
  const int pans = std::min(ApplianceCapacity(kEggPans), kPansPerKind);
  for (int i = 0; i < pans; ++i) {
    engine::Transform* pan = At(fryingPan, i);
    auto* look = pan ? SpriteOf(ChildAt(pan->gameObject(), 0)) : nullptr;
    if (look && look->sprite()) {
      counterForEmptyGrill = 0;
      Global::isBreakfastEggPanEmptyFor6Sec = false;
      return;
    }
  }
  counterForEmptyGrill += 1;
  if (counterForEmptyGrill > kEmptyEggPanChecks) Global::isBreakfastEggPanEmptyFor6Sec = true;
}

engine::Routine BreakfastKitchenManager::ChangeEggOnHotPlate(GameObject* go) {
  Ref<GameObject> egg = go;
  co_yield engine::WaitForSeconds(0.01f);
  // The egg may have been thrown away meanwhile.
  if (auto* look = SpriteOf(egg.get())) look->set_sprite(storageEggSprites);
}

// --- The source item back on show -------------------------------------------------------------

void BreakfastKitchenManager::EnableItem() {
  streetkitchen::EnableHeldSource(*this, Global::BreakfastDanishPastryCount());
}

// --- The timed checks -------------------------------------------------------------------------

// The coin window counts in coinIndex, which the touch-down raises per coin.
void BreakfastKitchenManager::CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds() {
  if (coinIndex > 3) {
    Global::noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds = coinIndex + 1;
    contracts::Get<contracts::Missions>().CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds();
  } else {
    coinIndex = 0;
  }
}

// --- Dish checks ------------------------------------------------------------------------------

bool BreakfastKitchenManager::CheckTableTopForDifferentDishes() {
  return streetkitchen::DifferentDishOnEveryPlate(slab);
}

bool BreakfastKitchenManager::CheckForAllPastaOnPlates() {
  return std::all_of(slab.begin(), slab.end(), [](const auto& place) { return DishOn(place) != -1; });
}

bool BreakfastKitchenManager::CheckForDishRemainAtLevelEnd() {
  if (std::any_of(slab.begin(), slab.end(), [](const auto& place) { return DishOn(place) != -1; })) return true;
  for (const auto* holders : {&smoothiesForCheckMission, &cornForCheckMission})
    for (const auto& holder : *holders) {
      auto* record = engine::IsAlive(holder.get()) ? holder->GetComponent<ProductDetails>() : nullptr;
      if (record && record->ID != -1) return true;
    }
  for (const auto& pan : fryingPan) {
    GameObject* piece = pan ? ChildAt(pan->gameObject(), 0) : nullptr;
    if (pan && pan->gameObject()->activeSelf() && piece && piece->activeSelf()) return true;
  }
  for (const auto& place : storage) {
    GameObject* piece = place ? ChildAt(place->gameObject(), 0) : nullptr;
    auto* details = piece ? piece->GetComponent<IngredientDetails>() : nullptr;
    if (details && details->ID != -1) return true;
  }
  return false;
}

// --- The reset after a level ------------------------------------------------------------------

void BreakfastKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  streetkitchen::ClearHandAndCounter(*this, slab);
  streetkitchen::HidePanItems(fryingPan);
  DisableAllParticles();

  // The street's own pancake flag: the pancake plates are this street's.
  if (Global::PancakeUnlocked() == 1)
    streetkitchen::ResetAppetizerStation(appetizerRaw, ProductLevel(kPancakeEntry), appetizerPlates,
                                         ApplianceCapacity(kPancakeStation));
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
