// The oriental kitchen's life cycle: the single instance, the per-frame hook,
// item unlocking by level, the stations for the bought levels (or the
// super-chef levels'), the plate layers' pictures, the held item's first-frame
// enlargement, the particle switches, the timed mission checks, the dish
// checks the placing runs, the reset after a level, and the links through
// which the level screen, the result screen, the customers and the trays
// reach the live kitchen.

#include "gameplay/kitchen/oriental/AsianKitchenManager.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/oriental/AsianEntries.h"
#include "gameplay/kitchen/oriental/AsianStreetRecord.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DishChecks.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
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

// The street's upgrade entries the kitchen reads.
using asianentries::kBokChoy;
using asianentries::kFish;
using asianentries::kNoodles;
using asianentries::kSoyGravy;
using asianentries::kSteak;
using asianentries::kTofu;
enum ApplianceEntry {
  kTeaDispensers = 0,
  kPlatePlaces = 1,
  kPlates = 2,
  kTofuPans = 3,
  kFishPans = 4,  // also the food warmer's places
  kStewPot = 5,
  kSteakPans = 6
};
using asianentries::kDumplingEntry;
using asianentries::kGreenTeaEntry;
using asianentries::kPuddingEntry;

using asianentries::kPansPerKind;
// The saved list of dishes ever laid on a plate.

const streetkitchen::StreetLevels& Levels() {
  static const streetkitchen::StreetLevels levels{AsianKitchenManager::kStreet};
  return levels;
}

// The dish on a plate place: the product of its item's record; -1 for an
// empty plate or a place without a record.
int DishOn(const Ref<engine::Transform>& place) {
  const ProductManager* record = streetkitchen::DishOf(place.get());
  return record ? record->productID : -1;
}

// The saved list split at "," with empty entries dropped.
std::vector<std::string> DishEntries(const std::string& list) {
  std::vector<std::string> entries;
  std::stringstream in(list);
  std::string entry;
  while (std::getline(in, entry, ','))
    if (!entry.empty()) entries.push_back(entry);
  return entries;
}

std::vector<std::string> FourLevels(const std::string& stem) {
  std::vector<std::string> names;
  for (int level = 0; level < 4; ++level) names.push_back(stem + std::to_string(level));
  return names;
}

}  // namespace

// --- Construction -----------------------------------------------------------------------------

AsianKitchenManager::AsianKitchenManager() {
  // The names the street's sprite binding fills the pictures from, one per
  // upgrade level (the pans: four levels of each kind, tofu, fish, steak).
  using S = AsianKitchenManagerSprites;
  S::fryingPanSpritesName.clear();
  for (const char* kind : {"TofuPan_", "FishPan_", "SteakPan_"})
    for (const std::string& name : FourLevels(kind)) S::fryingPanSpritesName.push_back(name);
  S::teaPotSpritesName = FourLevels("TeaPot_");
  // Levels 0 and 1 share a picture.
  S::dumplingDelivarySpriteName = {"Dumpling_0", "Dumpling_0", "Dumpling_1", "Dumpling_2"};
  S::greenTeaDeliverySpriteName = FourLevels("TeaGlassFillUpgrade_");
  S::puddingDeliverySpriteName = {"PuddingUpgrade_0", "PuddingUpgrade_1", "PuddingUpgrade_2"};
  S::puddingSpriteName = {"Pudding_0", "Pudding_1", "Pudding_2"};
  S::plateSpritesName = FourLevels("Plates_");
  S::tofuSpritesName = FourLevels("CookedTofu_");
  S::fishSpritesName = FourLevels("CookedFish_");
  S::steakSpritesName = FourLevels("CookedSteak_");
  S::bokchoySpritesName = FourLevels("BokChoy_");
  S::soygravySpritesName = FourLevels("SoyGravy_");
  S::noodlesSpritesName = FourLevels("Noodles_");
  S::shadowName = "PuddingShadow";
  selectedSlab = -1;

  // The binding fills these entry by entry: twelve pan pictures, three
  // puddings and four levels of everything else.
  fryingPanSprites.resize(S::fryingPanSpritesName.size());
  puddingDeliverySprite.resize(S::puddingDeliverySpriteName.size());
  for (auto* table : {&dumplingDelivarySprite, &greenTeaDeliverySprite, &plateSprites, &tofuSprites, &fishSprites,
                      &steakSprites, &teaPotSprites, &bokchoySprites, &soygravySprites, &noodlesSprites})
    table->resize(4);
}

// --- The saved dish list ----------------------------------------------------------------------

std::string AsianKitchenManager::itemIDAsiaStreat() { return Global::itemIDAsiaStreat(); }

void AsianKitchenManager::set_itemIDAsiaStreat(const std::string& value) { Global::set_itemIDAsiaStreat(value); }

// --- Life cycle -------------------------------------------------------------------------------

void AsianKitchenManager::OnClaimed() {
  streetkitchen::RegisterTimedChecks<AsianKitchenManager>(TimedChecks());
  InstallServices();
  streetkitchen::PlaceCookingStation(*this, Global::isAutoCookerEnabledForAsian());
}

void AsianKitchenManager::OnReleased() { RemoveServices(); }

void AsianKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void AsianKitchenManager::InstallServices() {
  // "The current street's kitchen" and the result screen's unlock, answered by
  // the live oriental kitchen. Held weakly: once the kitchen is gone every
  // call is skipped.
  services_.Install<contracts::StreetKitchen>(
      std::make_shared<streetkitchen::DessertStreetAnswers<AsianKitchenManager, &AsianKitchenManager::puddingTray>>(
          this, contracts::StreetKitchenId::AsianKitchenManager));
}

// Only our own entries: a later kitchen may have replaced them already.
void AsianKitchenManager::RemoveServices() { services_.RemoveAll(); }

void AsianKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  selectedSlab = -1;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void AsianKitchenManager::CheckForItemUnlocking(int levelNo) {
  streetkitchen::UnlockFirstReached(Levels(), asianstreet::kUnlocks, levelNo);

  if (puddingTray) puddingTray->set_enabled(Global::AsianPuddingUnlocked() != 0 && Global::AsianPuddingCount() > 0);

  // The food warmer, whatever is unlocked: its places and the picture of as
  // many. A catalogue without places shows none rather than reading a
  // picture before the first.
  const int places = ApplianceCapacity(kFishPans);
  for (int i = 0; i < places && i < static_cast<int>(storage.size()); ++i)
    if (engine::Transform* place = At(storage, i)) place->gameObject()->SetActive(true);
  if (foodWarmerSpriteRendrer && places >= 1)
    foodWarmerSpriteRendrer->set_sprite(SpriteAt(foodWarmerSprites, places - 1));

  if (Global::DumplingUnlocked() != 0) {
    Show(stewPot.get(), true);
    Show(At(appetizerRaw, ProductLevel(kDumplingEntry)), true);
    streetkitchen::ShowUsablePlates(appetizerPlates, ApplianceCapacity(kStewPot));
  }
}

// --- Start of play ----------------------------------------------------------------------------

void AsianKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kPlatePlaces));

  if (Global::isAutoCookerEnabledForAsian()) {
    // The conveyor's pans keep the levels bought, super-chef level or not.
    if (AutoCookerManager* cooker = AutoCookerManager::instance()) {
      const AutoCookerPanAsian& pans = cooker->autoCookerPanAsian;
      auto raw = [](const std::vector<FryingPanIngredientsCombinations>& stages, int level) -> engine::SpritePtr {
        if (level < 0 || level >= static_cast<int>(stages.size())) return nullptr;
        return SpriteAt(stages[static_cast<size_t>(level)].sprite, 0);
      };
      SetSprite(ChildAt(pans.tofuPan.get(), 0), raw(fryingPanTofuCombination, Levels().BoughtIngredient(kTofu)));
      SetSprite(ChildAt(pans.fishPan.get(), 0), raw(fryingPanFishCombination, Levels().BoughtIngredient(kFish)));
      SetSprite(ChildAt(pans.steakPan.get(), 0), raw(fryingPanSteakCombination, Levels().BoughtIngredient(kSteak)));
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
    showPans(0, kTofuPans);
    if (Global::FishUnlocked() != 0) showPans(kPansPerKind, kFishPans);
    if (Global::SteakUnlocked() != 0) showPans(2 * kPansPerKind, kSteakPans);
  }

  if (BeverageManager* drinks = BeverageManager::instance()) {
    const int dispensers = ApplianceCapacity(kTeaDispensers);
    const engine::SpritePtr teaPot = SpriteAt(teaPotSprites, ApplianceLevel(kTeaDispensers));
    for (int i = 0; i < dispensers && i < static_cast<int>(drinks->colaDispencer.size()); ++i) {
      if (BeverageDispenser* cup = drinks->colaDispencer[static_cast<size_t>(i)].get())
        if (engine::Transform* machine = cup->transform()->parent()) machine->gameObject()->SetActive(true);
      if (GameObject* pot = At(teaPotObj, i); streetkitchen::SpriteOf(pot)) SetSprite(pot, teaPot);
      drinks->SetMainBeverageDispenser(i);
    }
  }

  ShowChunk(plateChunk, ApplianceLevel(kPlates));
  streetkitchen::ShowCounterStock(*this, asianstreet::kCounterStock, [](int entry) { return IngredientLevel(entry); });

  // No pudding is sold in super-chef levels.
  if (Global::isSuperChefGameMode) {
    if (SpecialItem2* tray = SpecialItem2::instance())
      if (engine::Transform* parent = tray->transform()->parent()) parent->gameObject()->SetActive(false);
  }

  offsetY = streetkitchen::CarriedItemLift();
}

// --- Pictures by level ------------------------------------------------------------------------

void AsianKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  streetkitchen::DrawPlateLayers(*this, slab, asianstreet::kPlateLayers,
                                 [](int entry) { return IngredientLevel(entry); });
}

// --- Per frame --------------------------------------------------------------------------------

void AsianKitchenManager::AsianKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame([this](const std::string& name) {
    using streetkitchen::PickUpScale;
    if (Contains(name, "SpecialItem2")) return PickUpScale::Grow(1.2f);
    if (Contains(name, "Appetizer")) {
      // A portion tilts as it is lifted.
      if (GameObject* held = selectedObject.get()) {
        const engine::Quaternion r = held->transform()->rotation();
        held->transform()->set_rotation(engine::Quaternion::Euler(r.x, r.y, -25.0f));
      }
      return PickUpScale::Grow(1.2f);
    }
    for (const char* side : {"BokChoy", "SoyGravy", "Noodles", "Beverage"})
      if (Contains(name, side)) return PickUpScale::Grow(1.8f);
    // A plate or a protein grows by a fixed step.
    if (GameObject* held = selectedObject.get()) {
      const engine::Vector3 s = held->transform()->localScale();
      return PickUpScale::Set({s.x + 0.3f, s.y + 0.3f, s.z});
    }
    return PickUpScale::Keep();
  });
}

// --- The timed checks -------------------------------------------------------------------------

// --- Dish checks ------------------------------------------------------------------------------

bool AsianKitchenManager::CheckForMainDishMade() {
  return std::any_of(slab.begin(), slab.end(), [](const auto& place) { return DishOn(place) != -1; });
}

bool AsianKitchenManager::CheckTableTopForDifferentDishes() {
  // Any id below 0 is no dish on this street.
  return streetkitchen::DifferentDishOnEveryPlate(slab, true);
}

void AsianKitchenManager::CheckForMainDishAsiaStreat() {
  std::string list = itemIDAsiaStreat();
  std::vector<std::string> entries = DishEntries(list);
  for (const auto& place : slab) {
    const int dish = DishOn(place);
    if (dish == -1) continue;
    const std::string id = std::to_string(dish);
    if (std::find(entries.begin(), entries.end(), id) != entries.end()) continue;
    // A list that lost its last comma keeps its entries apart.
    if (!list.empty() && list.back() != ',') list += ',';
    list += id + ",";
    entries.push_back(id);
  }
  if (list != itemIDAsiaStreat()) set_itemIDAsiaStreat(list);
  // The first dish counts 0; an empty list counts 0 as well, never below.
  Global::set_MakeEverySingleAsianDish(std::max(0, static_cast<int>(entries.size()) - 1));
  contracts::Get<contracts::Missions>().CheckMissions();
}

int AsianKitchenManager::HowManyPansAreFilled() {
  return streetkitchen::HowManyPansAreFilled<FryingPanDetails>(fryingPan);
}

// --- The reset after a level ------------------------------------------------------------------

void AsianKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  streetkitchen::ClearHandAndCounter(*this, slab);
  streetkitchen::HidePanItems(fryingPan);
  DisableAllParticles();

  if (Global::DumplingUnlocked() == 1)
    streetkitchen::ResetAppetizerStation(appetizerRaw, ProductLevel(kDumplingEntry), appetizerPlates,
                                         ApplianceCapacity(kStewPot));
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
