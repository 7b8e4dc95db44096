// The Brazil kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// toppings' pictures by level, the per-frame pick-up step, the drinks'
// steam, the reset after a level, and the links through which the level
// screen, the customers, the pans, the trays and the result screen reach
// the live kitchen.

#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "contracts/kitchens/BrazilKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/brazil/BrazilStreetRecord.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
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
using K = BrazilKitchenManager;

constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};

GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }

// A bin shown with its picture of `level`; its first child, the portion a
// touch copies, drawn as it lies on a plate.
void ShowBin(GameObject* bin, const std::vector<engine::SpritePtr>& binPictures,
             const std::vector<engine::SpritePtr>& onPlate, int level) {
  Show(bin, true);
  SetSprite(bin, SpriteAt(binPictures, level));
  SetSprite(ChildAt(bin, 0), SpriteAt(onPlate, level));
}

// The object shown with its picture drawn, or hidden with it off, and its
// touch area the same.
void Offer(GameObject* station, bool offered) {
  Show(station, offered);
  SetSpriteOn(station, offered);
  streetkitchen::SetBoxCollider(station, offered);
}

// How a picked item changes size on its first frame in the hand, by its
// name: a shrimp bowl grows, a lemonade glass takes its full size, the rest
// keep theirs.
using Test = streetkitchen::PickUpByName::Test;
using streetkitchen::PickUpScale;
const streetkitchen::PickUpByName kPickUps[] = {
    {Test::Contains, "CookedFejioada", PickUpScale::Keep()},
    {Test::Is, "Item", PickUpScale::Keep()},
    {Test::Is, "Item(Clone)", PickUpScale::Keep()},
    {Test::Contains, "Crumpet", PickUpScale::Set({1.15f, 1.15f, 1.0f})},
    {Test::Contains, "SpecialItem2", PickUpScale::Keep()},
    {Test::Contains, "Main Beverage", PickUpScale::Set({1.0f, 1.0f, 1.0f})}};

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the callouts' and pans' feijoada level and
// the result screen's unlock, answered by the live Brazil kitchen. Held
// weakly: once the kitchen is gone every call is skipped.
class BrazilKitchenServices : public streetkitchen::DessertStreetAnswers<BrazilKitchenManager, &K::papyaCreamTray>,
                              public contracts::BrazilKitchen {
 public:
  explicit BrazilKitchenServices(BrazilKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::BrazilKitchenManager) {}

  // --- contracts::BrazilKitchen
  int fejioadaLevel() override {
    return Ask([](K& k) { return k.fejioadaLevel; }, 0);
  }
};

// --- Construction -----------------------------------------------------------------------------

BrazilKitchenManager::BrazilKitchenManager() {
  scaleOnDrag = 1.07f;
  platesOrignalScale = 0.86f;
  maxScaledSizeOfDeliveryItem = 0.15f;
  coinIndex = -1;
}

// --- Life cycle -------------------------------------------------------------------------------

void BrazilKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::BrazilKitchen>(std::make_shared<BrazilKitchenServices>(this));
  Show(fryingPanParentObj.get(), true);
  Global::isTapped = false;
}

// Only our own entries: a later kitchen may have replaced them already.
void BrazilKitchenManager::OnReleased() { services_.RemoveAll(); }

void BrazilKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void BrazilKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  streetkitchen::StreetLevels::ResetForTests();
  selectedSlab = -1;
}

// --- Unlocking --------------------------------------------------------------------------------

void BrazilKitchenManager::CheckForItemUnlocking(int levelNo) {
  const bool superChef = Global::isSuperChefGameMode;
  if (superChef) levelNo = Global::referenceLevelForSuperChef;
  // A challenge level offers what its reference level reaches and saves nothing.
  streetkitchen::UnlockReachedItems(*this, UpgradeLevels(), brazilstreet::kUnlocks, levelNo, superChef);
  if (!superChef && papyaCreamTray)
    papyaCreamTray->set_enabled(brazilPapyaCreamUnlocked == 1 && Global::BrazilPapayaCreamCount() > 0);

  if (brazilFoodWarmerUnlocked == 1) {
    const int slots = ApplianceCapacity(kFoodWarmerEntry);
    const engine::SpritePtr warmer = SpriteAt(storageSprite, ApplianceLevel(kFoodWarmerEntry));
    for (int i = 0; i < slots; ++i) {
      GameObject* slot = ObjectOf(At(storage, i));
      Show(slot, true);
      SetSprite(slot, warmer);
    }
  }

  Offer(deepFryer.get(), brazilAcarajeUnlocked == 1);
  Show(onePotShrimpPan.get(), brazilOnePotShrimpUnlocked == 1);
  SetSpriteOn(onePotShrimpPan.get(), brazilOnePotShrimpUnlocked == 1);
}

// --- Start of play ----------------------------------------------------------------------------

int BrazilKitchenManager::GetMaxValue(int a, int b, int c) { return std::max({a, b, c}); }

void BrazilKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();
  const bool superChef = Global::isSuperChefGameMode;

  if (Global::BrazilPapayaCreamCount() < 1 && refillSpecialItem && !refillSpecialItem->activeSelf())
    refillSpecialItem->SetActive(true);

  // The lemonade dispensers in use.
  streetkitchen::SetUpMainBeverages(ApplianceCapacity(kLemonadeDispenserEntry));

  // The plate places in use, each plate at its base price.
  const engine::SpritePtr plate = SpriteAt(plateSprites, ApplianceLevel(kPlatesEntry));
  const int basePrice = UpgradeLevels().BoughtCapacity(kPlatesEntry);
  const int places = ApplianceCapacity(kTabletopEntry);
  for (int i = 0; i < places; ++i) {
    GameObject* item = ChildAt(ObjectOf(At(slab, i)), 0);
    Show(item, true);
    SetSprite(item, plate);
    if (auto* dish = item ? item->GetComponent<ProductManager>() : nullptr) {
      dish->canPutIngredients = true;
      dish->productPrice = basePrice;
    }
    Show(At(slabLock, i), false);
  }

  // The prep slots open by the prep table bought, the stove and its pots.
  const int prepSlots = UpgradeLevels().BoughtCapacity(kPrepTableEntry);
  for (int i = 0; i < prepSlots; ++i) Show(At(prepPanLock, i), false);
  if (stove) stove->set_sprite(SpriteAt(stoveSprite, ApplianceLevel(kStoveEntry)));
  const engine::SpritePtr pot = SpriteAt(prepPanSprites, ApplianceLevel(kPrepTableEntry));
  const int pots = ApplianceCapacity(kStoveEntry);
  for (int i = 0; i < pots; ++i) {
    GameObject* slot = ObjectOf(At(fryingPan, i));
    if (auto* timer = slot ? slot->GetComponent<FryingPanDetails>() : nullptr) timer->isUnlocked = true;
    SetSprite(slot, pot);
    SetSprite(ChildAt(slot, 0), pot);
    if (i > 0) Show(ChildAt(slot, 1), false);
  }

  // The bins always offered, at the levels bought.
  const int broth = BoughtIngredientLevel(kBrothEntry);
  const int beans = BoughtIngredientLevel(kBeansEntry);
  const int pork = BoughtIngredientLevel(kPorkEntry);
  Show(brothChunk.get(), true);
  SetSprite(brothChunk.get(), SpriteAt(brothChunkSprite, broth));
  Show(beansChunk.get(), true);
  SetSprite(beansChunk.get(), SpriteAt(beansChunkSprite, beans));
  Show(porkChunk.get(), true);
  SetSprite(porkChunk.get(), SpriteAt(porkChunkSprite, pork));

  // The acaraje's vatapa bowl and the fryer's plates.
  if (brazilAcarajeUnlocked == 1) {
    Show(At(vatapaChunk, IngredientLevel(kVatapaEntry)), true);
    const int plates = ApplianceCapacity(kVattapaFryerEntry);
    for (int i = 0; i < plates; ++i) {
      Show(At(AcarajePlates, i), true);
      Show(At(AcarajePlatesLock, i), false);
    }
  }

  // The toppings unlocked, at the levels bought.
  if (brazilChardUnlocked == 1)
    ShowBin(chardChunk.get(), chardChunkSprite, chardDeliverySprites, BoughtIngredientLevel(kChardEntry));
  if (brazilOrangeUnlocked == 1)
    ShowBin(orangesChunk.get(), orangesChunkSprite, orangesDeliverySprites, BoughtIngredientLevel(kOrangesEntry));
  if (brazilSalsaUnlocked == 1)
    ShowBin(salsaChunk.get(), salsaChunkSprite, salsaDeliverySprite, BoughtIngredientLevel(kSalsaEntry));

  fejioadaLevel = superChef ? streetkitchen::kSuperChefLevel : Kept(GetMaxValue(broth, beans, pork));

  // No papaya cream is sold in super-chef levels.
  if (superChef) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();
}

// --- Pictures by level ------------------------------------------------------------------------

void BrazilKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  // The feijoada is drawn at its pot's level, which the kitchen keeps.
  streetkitchen::DrawPlateLayers(
      *this, slab, brazilstreet::kPlateLayers, [](int entry) { return IngredientLevel(entry); },
      [this](GameObject* layer, int id) {
        if (id == kFejioadaId) SetSprite(layer, SpriteAt(porkDishSprite.fejioadaServing, fejioadaLevel));
      });
}

// --- Per frame --------------------------------------------------------------------------------

void BrazilKitchenManager::BrazilKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(streetkitchen::PickUpByNames(kPickUps));
}

// --- The end of a level -----------------------------------------------------------------------

void BrazilKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, kOpaqueWhite);
  streetkitchen::ClearHandAndCounter(*this, slab);
  streetkitchen::LockPans(fryingPan);
  if (brazilOnePotShrimpUnlocked == 1) {
    if (CrumpetPanmaker* cooker = CrumpetPanmaker::instance()) {
      const int bowls = ApplianceCapacity(kInductionCookerEntry);
      for (int i = 0; i < bowls; ++i) Show(At(cooker->crumpet, i), false);
    }
  }
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
