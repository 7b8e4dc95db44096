// The sandwich kitchen's life cycle: the single instance, the per-frame
// sizing of a picked item, item unlocking by level, the stations for the
// bought levels, the empty-grill watch, the main drink's start, the
// particle and dust-bin switches, the coin lesson, the timed mission checks,
// the table-top check, the reset after a level, and the links through which
// the level screen, the result screen, the customers, the trays, the grill
// and the plate composer reach the live kitchen.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"

#include <memory>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/sandwich/SandwichStreetRecord.h"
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
using K = SandwichKitchenManager;

// Checks in a row the grill must stand wholly empty before the mission's
// flag says so (one check a second).
constexpr int kEmptyGrillChecks = 5;

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the grill's and the plate composer's view
// of the sandwich layout and the result screen's unlock, answered by the live
// sandwich kitchen. Held weakly: once the kitchen is gone every call is
// answered as if there were no kitchen.
class SandwichKitchenServices
    : public streetkitchen::DessertStreetAnswers<SandwichKitchenManager, &SandwichKitchenManager::cookiesTray>,
      public contracts::SandwichKitchen {
 public:
  explicit SandwichKitchenServices(SandwichKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::SandwichKitchenManager) {}

  // --- contracts::SandwichKitchen: the layout the grill and the plate composer read
  bool Present() override { return kitchen() != nullptr; }
  engine::Color normalColor() override {
    return Ask([](K& k) { return k.normalColor; }, engine::Color::white());
  }
  const std::vector<float>& sandwich_Item_OffsetForX() override {
    return *Ask([](K& k) -> const std::vector<float>* { return &k.sandwich_Item_OffsetForX; }, &kNone);
  }
  const std::vector<float>& sandwich_Item_OffsetForY() override {
    return *Ask([](K& k) -> const std::vector<float>* { return &k.sandwich_Item_OffsetForY; }, &kNone);
  }
  engine::Transform* itemPositionLayer1(int index) override {
    return Ask([index](K& k) { return k.ItemPositionLayer1(index); }, nullptr);
  }

 private:
  static inline const std::vector<float> kNone;
};

// --- Construction -----------------------------------------------------------------------------

SandwichKitchenManager::SandwichKitchenManager() {
  // The street-kitchen behaviour's values this street starts otherwise.
  coinIndex = 0;
  // The names the street's sprite binding fills the pictures from; only
  // bread, the down bread, the grill, soup, cola and cookies change with the
  // upgrade level.
  using S = SandwichKitchenManagerSprites;
  S::basePlateSpriteName = "EmptyPlate";
  S::colaCupShadowname = "Shadow_CallOut";
  S::soupDeliverySpriteName = streetkitchen::LevelNames("Soup_");
  S::colaDeliverySpriteName = streetkitchen::LevelNames("ColaGlasses_");
  S::cookiesDeliverySpriteName = {"Cookie_0", "Cookie_1", "Cookie_2"};
  S::grillSpritesName = streetkitchen::LevelNames("Grill_");
  S::breadSpritesName = streetkitchen::LevelNames("RawBread_");
  S::breadSpritesCookedName = streetkitchen::LevelNames("GrilledBread_");
  S::breadSpritesBurntName = streetkitchen::SameNames("BurnedBread");
  S::downBreadSpritesName = streetkitchen::LevelNames("RawBread_Down_");
  S::downBreadSpritesCookedName = streetkitchen::LevelNames("GrilledBread_Down_");
  S::downBreadSpritesBurntName = streetkitchen::SameNames("BurnedBread_Down");
  S::cheeseSpritesName = streetkitchen::SameNames("CheeseSlice");
  S::cheeseSpritesCookedName = streetkitchen::SameNames("CheeseSlice_Cooked");
  S::cheeseSpritesBurntName = streetkitchen::SameNames("CheeseSlice_burnt");
  S::avocadoSpritesName = streetkitchen::SameNames("AvocadoSlice");
  S::avocadoSpritesCookedName = streetkitchen::SameNames("AvocadoSlice_Cooked");
  S::avocadoSpritesBurntName = streetkitchen::SameNames("AvocadoSlice_Burnt");
  S::tomatoSpritesName = streetkitchen::SameNames("TomatoSlice");
  S::tomatoSpritesCookedName = streetkitchen::SameNames("TomatoSlice_Cooked");
  S::tomatoSpritesBurntName = streetkitchen::SameNames("TomatoSlice_Burnt");
  S::lettuceSpritesName = streetkitchen::SameNames("LettuceSlice");
  S::lettuceSpritesCookedName = streetkitchen::SameNames("LettuceSlice_Cooked");
  S::lettuceSpritesBurntName = streetkitchen::SameNames("LettuceSlice_Burnt");
  S::hamSpritesName = streetkitchen::SameNames("HamSlice");
  S::hamSpritesCookedName = streetkitchen::SameNames("HamSlice_Cooked");
  S::hamSpritesBurntName = streetkitchen::SameNames("HamSlice_Burnt");
  S::onionSpritesName = streetkitchen::SameNames("OnionSlice");
  S::onionSpritesCookedName = streetkitchen::SameNames("OnionSlice_Cooked");
  S::onionSpritesBurntName = streetkitchen::SameNames("OnionSlice_Burnt");
  selectedSlab = -1;
}

engine::Transform* SandwichKitchenManager::ItemPositionLayer1(int index) const {
  return At(itemPosition.layer1, index);
}

// --- Life cycle -------------------------------------------------------------------------------

void SandwichKitchenManager::OnClaimed() {
  Show(fryingPanParentObj.get(), true);
  streetkitchen::RegisterTimedChecks<SandwichKitchenManager>(TimedChecks());
  services_.Install<contracts::StreetKitchen, contracts::SandwichKitchen>(
      std::make_shared<SandwichKitchenServices>(this));
}

// Only our own entries: a later kitchen may have replaced them already.
void SandwichKitchenManager::OnReleased() { services_.RemoveAll(); }

void SandwichKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void SandwichKitchenManager::OnLevelSetUpStarting() {
  if (Global::CookiesCount() <= 0 && refillSpecialItem && !refillSpecialItem->activeSelf())
    refillSpecialItem->SetActive(true);
}

// On the level map too: the coin streak counts from the scene's start.
void SandwichKitchenManager::OnStarted() { coinPickStartTime = engine::Time::time(); }

void SandwichKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  selectedSlab = -1;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void SandwichKitchenManager::CheckForItemUnlocking(int levelNo) {
  ResetPlateScale();
  streetkitchen::UnlockFirstReached(UpgradeLevels(), sandwichstreet::kUnlocks, levelNo);
  // Avocado is on the street from its first level, and counts for nothing.
  Global::set_SandwichAvocadoUnlocked(1);

  if (cookiesTray) cookiesTray->set_enabled(Global::CookiesUnlocked() != 0 && Global::CookiesCount() >= 1);

  if (Global::SoupUnlocked() == 0) return;
  Show(soupPot.get(), true);
  Show(At(appetizerRaw, ProductLevel(kSoupEntry)), true);
  streetkitchen::ShowUsablePlates(appetizerPlates, ApplianceCapacity(kSoupBowls));
}

// --- Start of play ----------------------------------------------------------------------------

void SandwichKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kPlates));

  SetSprite(fryingPanParentObj.get(), SpriteAt(grillSprites, ApplianceLevel(kGrill)));
  const int grillSlots = ApplianceCapacity(kGrill);
  for (int i = 0; i < grillSlots && i < static_cast<int>(fryingPan.size()); ++i) {
    if (engine::Transform* slot = At(fryingPan, i)) slot->gameObject()->SetActive(true);
    Show(At(fryingPanLock, i), false);
  }

  streetkitchen::SetUpMainBeverages(ApplianceCapacity(kColaDispensers));

  streetkitchen::ShowCounterStock(*this, sandwichstreet::kCounterStock,
                                  [](int entry) { return IngredientLevel(entry); });

  // No cookies are sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();
}

void SandwichKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  streetkitchen::DrawPlateLayers(*this, slab, sandwichstreet::kPlateLayers,
                                 [](int entry) { return IngredientLevel(entry); });
}

// --- Per frame --------------------------------------------------------------------------------

void SandwichKitchenManager::SandwichKitchenManagerUpdate() {
  GameObject* held = selectedObject.get();
  if (!held || !doScale) return;
  doScale = false;
  const std::string& name = held->name();
  engine::Transform* t = held->transform();
  const engine::Vector3 s = t->localScale();
  if (name == "Item" || name == "Item(Clone)")
    t->set_localScale({1.3f, 1.3f, 1});
  else if (streetkitchen::Contains(name, "Main Beverage"))
    t->set_localScale({1.2f, 1.2f, s.z});
  else if (streetkitchen::Contains(name, "Appetizer") || streetkitchen::Contains(name, "SpecialItem2"))
    t->set_localScale({s.x * 1.15f, s.y * 1.15f, s.z});
  else
    t->set_localScale({s.x * 1.75f, s.y * 1.75f, s.z});
}

// --- The empty-grill watch --------------------------------------------------------------------

void SandwichKitchenManager::StartPreparingMainBeverage() {
  streetkitchen::StartMainBeverages();
  if (emptyGrillWatch_) StopCoroutine(emptyGrillWatch_);
  emptyGrillWatch_ = StartCoroutine(CheckEmptyGrill());
}

engine::Routine SandwichKitchenManager::CheckEmptyGrill() {
  while (!Global::isGrillEmptyFor5Sec) {
    co_yield engine::WaitForSeconds(1.0f);
    CheckItemGrill();
  }
}

void SandwichKitchenManager::CheckItemGrill() {
  for (const auto& slot : fryingPan) {
    const ProductManager* sandwich = streetkitchen::DishOf(slot.get());
    if (sandwich && sandwich->productID != -1) {
      counterForEmptyGrill = 0;
      return;
    }
  }
  counterForEmptyGrill += 1;
  if (counterForEmptyGrill >= kEmptyGrillChecks) Global::isGrillEmptyFor5Sec = true;
}

// --- The table top ----------------------------------------------------------------------------

bool SandwichKitchenManager::CheckTableTopForDifferentDishes() {
  return streetkitchen::DifferentDishOnEveryPlate(slab);
}

// --- The end of a level -----------------------------------------------------------------------

void SandwichKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  streetkitchen::ClearHandAndCounter(*this, slab, /*letGo=*/false);
  streetkitchen::HidePanItems(fryingPan);
  DisableAllParticles();

  if (Global::SoupUnlocked() == 1)
    streetkitchen::ResetAppetizerStation(appetizerRaw, ProductLevel(kSoupEntry), appetizerPlates,
                                         ApplianceCapacity(kSoupBowls));
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}

// --- The timed checks -------------------------------------------------------------------------
