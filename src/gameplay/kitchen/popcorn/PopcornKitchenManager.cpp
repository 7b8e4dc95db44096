// The popcorn kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// per-frame pick-up step, and the links through which the level screen, the
// customers, the trays and the result screen reach the live kitchen.

#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"

#include <memory>
#include <optional>

#include "contracts/kitchens/PopcornKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/popcorn/PopcornStreetRecord.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using streetkitchen::ObjectOf;
using K = PopcornKitchenManager;

// How a picked item changes size on its first frame in the hand, by its
// name: the mixed popcorn, the ice creams and the cola take a set size, the
// pickers, bags, brownies and bowls keep theirs, anything else grows.
using Test = streetkitchen::PickUpByName::Test;
using streetkitchen::PickUpScale;
const streetkitchen::PickUpByName kPickUps[] = {
    {Test::Is, "Slab(CloneStorage)", PickUpScale::Set({0.6f, 0.6f, 1.0f})},
    {Test::Contains, "Slab", PickUpScale::Set({0.9f, 0.9f, 1.0f})},
    {Test::Contains, "MentheIceCreamPicker", PickUpScale::Set({0.6f, 0.6f, 1.0f})},
    {Test::Contains, "CassisIceCreamPicker", PickUpScale::Set({0.6f, 0.6f, 1.0f})},
    {Test::Contains, "SugarSyrupPicker_", PickUpScale::Keep()},
    {Test::Contains, "OreoPicker_", PickUpScale::Keep()},
    {Test::Contains, "PretzelPicker_", PickUpScale::Keep()},
    {Test::Contains, "UmbrellaPicker_", PickUpScale::Keep()},
    {Test::Is, "Item", PickUpScale::Keep()},
    {Test::Is, "Item(Clone)", PickUpScale::Keep()},
    {Test::Contains, "SpecialItem2", PickUpScale::Keep()},
    {Test::Contains, "Main Beverage", PickUpScale::Set({0.6f, 0.6f, 1.0f})},
    {Test::Contains, "PopcornBowl_", PickUpScale::Keep()},
    {Test::Any, "", PickUpScale::Grow(1.75f)}};

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the popcorn maker's start request and the
// result screen's unlock, answered by the live popcorn kitchen. Held weakly:
// once the kitchen is gone every call is skipped.
class PopcornKitchenServices
    : public streetkitchen::DessertStreetAnswers<PopcornKitchenManager, &K::caramelPopcornBrownieTray>,
      public contracts::PopcornKitchen {
 public:
  explicit PopcornKitchenServices(PopcornKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::PopcornKitchenManager) {}

  // --- contracts::PopcornKitchen: the class-wide request
  bool startPopcornMaker() override { return K::startPopcornMaker; }
  void set_startPopcornMaker(bool value) override { K::startPopcornMaker = value; }
};

// --- Construction -----------------------------------------------------------------------------

PopcornKitchenManager::PopcornKitchenManager() {
  scaledObj = ScaledDeliveryItems{};
  itemPos = {0, 0, 0};
  scaleOnDrag = 1.15f;
  platesOrignalScale = 1.0f;
  scaleOffset = 20.0f;
  offsetY = 50.0f;
  merchandiseTipAmount = 10;
  maxScaledSizeOfDeliveryItem = 0.15f;
  doScale = true;
  wrongDelivery = true;
  previousPlateID = -1;
  coinIndex = -1;
  destinationPos = {0, 0};
  SetSpriteNames();
}

// --- Life cycle -------------------------------------------------------------------------------

void PopcornKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::PopcornKitchen>(
      std::make_shared<PopcornKitchenServices>(this));
  Global::isTapped = false;
  // Before any unlocking: only what every level offers shows yet.
  ChangeItemSpriteAccordingToUpgradeLevel();
}

// Only our own entries: a later kitchen may have replaced them already.
void PopcornKitchenManager::OnReleased() { services_.RemoveAll(); }

void PopcornKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void PopcornKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  streetkitchen::StreetLevels::ResetForTests();
  startPopcornMaker = false;
  selectedSlab = -1;
  ingredientSetOnPlate = false;
  Index = 0;
}

// --- Unlocking --------------------------------------------------------------------------------

void PopcornKitchenManager::CheckForItemUnlocking(int levelNo) {
  const bool superChef = Global::isSuperChefGameMode;
  if (superChef) levelNo = Global::referenceLevelForSuperChef;
  streetkitchen::UnlockReachedItems(*this, UpgradeLevels(), popcornstreet::kUnlocks, levelNo, superChef);
}

// --- Start of play ----------------------------------------------------------------------------

void PopcornKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  // The bag places in use.
  const int places = ApplianceCapacity(kBagPlacesEntry);
  for (int i = 0; i < places; ++i) {
    GameObject* place = ObjectOf(At(slab, i));
    Show(place, true);
    if (auto* details = place ? place->GetComponent<PlateDetails>() : nullptr) details->isUnlocked = true;
    Show(At(slabLock, i), false);
  }

  // The cola machine and its dispensers in use.
  const int colaLevel = ApplianceLevel(kColaMachineEntry);
  if (BeverageManager* drinks = BeverageManager::instance()) {
    SetSprite(drinks->gameObject(), SpriteAt(beverageMachineSprite, colaLevel));
    const int dispensers = ApplianceCapacity(kColaMachineEntry);
    const engine::SpritePtr tap = SpriteAt(beverageDispenserSprite, colaLevel);
    for (int i = 0; i < dispensers; ++i) SetSprite(At(drinks->Juicer, i), tap);
    streetkitchen::SetUpMainBeverages(dispensers);
  }

  // The popcorn maker's bowls beyond the first, which is always there.
  const int bowls = ApplianceCapacity(kPopcornMakerEntry);
  PopcornMaker* maker = PopcornMaker::instance();
  if (maker && bowls > 1) {
    for (int i = 1; i < bowls; ++i) {
      GameObject* bowl = At(maker->popcornBowlStack, i);
      Show(bowl, true);
      streetkitchen::SetSpriteOn(bowl, true);
      Show(At(maker->popcornBowlLock, i), false);
    }
  }

  // The bag stack, the always-offered pretzel and lime syrup, then every
  // unlocked topping and syrup without its lock.
  ShowChunk(plateChunk, ApplianceLevel(kPaperBagEntry));
  ShowChunk(pretzelChunk, IngredientLevel(kPretzelEntry));
  ShowChunk(limeSugarChunk, IngredientLevel(kLimeSugarEntry));
  struct Optional {
    int K::*unlocked;
    engine::Ref<GameObject> K::*lock;
    std::vector<IngredientChunk> K::*chunk;
    int entry;
  };
  const Optional optionals[] = {
      {&K::oreoUnlock, &K::oreoLock, &K::oreoChunk, kOreoEntry},
      {&K::strawberrySugarUnlock, &K::strawberrySugarLock, &K::strawberrySugarChunk, kStrawberrySugarEntry},
      {&K::umbrellaUnlock, &K::umbrellaLock, &K::umbrellaChunk, kUmbrellaEntry},
      {&K::pineappleSugarUnlock, &K::pineappleSugarLock, &K::pineappleSugarChunk, kPineappleSugarEntry},
      {&K::chocolateUnlock, &K::chocolateGanacheLock, &K::chocolateChunk, kChocolateEntry},
      {&K::blueberrySugarUnlock, &K::blueberrySugarLock, &K::blueberrySugarChunk, kBlueberrySugarEntry},
  };
  for (const Optional& o : optionals) {
    if (this->*o.unlocked != 1) continue;
    Show((this->*o.lock).get(), false);
    ShowChunk(this->*o.chunk, IngredientLevel(o.entry));
  }

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();

  if (Global::CaramelPopcornBrownieCount() < 1) {
    streetkitchen::ShowDessertRefill(refillSpecialItem.get());
    if (caramelPopcornBrownieTray) caramelPopcornBrownieTray->set_enabled(false);
  }

  // No brownie is sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();
}

// --- Per frame --------------------------------------------------------------------------------

void PopcornKitchenManager::PopcornKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(streetkitchen::PickUpByNames(kPickUps));
}
