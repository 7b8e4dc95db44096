// The fish-and-chips kitchen's life cycle: the single instance, the per-frame
// sizing of a picked item, item unlocking by level, the stations for the
// bought levels (or the super-chef levels'), the pictures by level, the
// dispensers' steam, the reset after a level, and the links through which
// the level screen, the result screen, the customers, the trays and the
// street's makers reach the live kitchen.

#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/kitchens/FishAndChipsKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsStreetRecord.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/level/data/LevelData.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using K = FishAndChipsKitchenManager;

// The per-level tables of the kitchen have an entry for levels 0 to 3.
constexpr int kLevels = 4;
// The carried tart's art has three levels.
constexpr int kTartLevels = 3;

// A level read from the saved upgrades as an index into a table of `count`
// entries: a level past the table reads its last entry, one below 0 its
// first, and the fall-back is logged. -1 for an empty table.
int LevelIn(int level, int count, const char* table) {
  if (count <= 0) return -1;
  const int clamped = std::clamp(level, 0, count - 1);
  if (clamped != level)
    engine::Log::Warning(std::string("FishAndChipsKitchenManager: level ") + std::to_string(level) + " is outside " +
                         table + " (" + std::to_string(count) + " entries); level " + std::to_string(clamped) +
                         " is used");
  return clamped;
}
template <class T>
int LevelIn(int level, const std::vector<T>& table, const char* name) {
  return LevelIn(level, static_cast<int>(table.size()), name);
}
template <class T>
const T* EntryAt(const std::vector<T>& table, int level, const char* name) {
  const int i = LevelIn(level, table, name);
  return i < 0 ? nullptr : &table[static_cast<size_t>(i)];
}

// Child `level` of a shadow holder shown (one child per level).
void ShowShadowOfLevel(GameObject* shadows, int level, const char* name) {
  if (!shadows) return;
  const int i = LevelIn(level, shadows->transform()->childCount(), name);
  if (i >= 0) Show(ChildAt(shadows, i), true);
}

// The box collider of `go` and its sprite renderer on or off together.
void SetStationOn(GameObject* go, bool on) {
  streetkitchen::SetSpriteOn(go, on);
  streetkitchen::SetBoxCollider(go, on);
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the deep fryer's and cider taps' questions
// and the result screen's unlock, answered by the live fish-and-chips
// kitchen. Held weakly: once the kitchen is gone every call is skipped.
class FishAndChipsKitchenServices
    : public streetkitchen::DessertStreetAnswers<FishAndChipsKitchenManager, &K::cherryTratTray>,
      public contracts::FishAndChipsKitchen {
 public:
  explicit FishAndChipsKitchenServices(FishAndChipsKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::FishAndChipsKitchenManager) {}

  // --- contracts::FishAndChipsKitchen
  engine::GameObject* handCutChipsTissue(int index) override {
    return Ask([index](K& k) { return streetkitchen::At(k.handCutChipsTissue, index); }, nullptr);
  }
  engine::SpriteRenderer* nobOffBeverage(int dispenserID) override {
    return Ask([dispenserID](K& k) { return streetkitchen::At(k.nobOffBeverage, dispenserID); }, nullptr);
  }
  engine::SpriteRenderer* nobOnBeverage(int dispenserID) override {
    return Ask([dispenserID](K& k) { return streetkitchen::At(k.nobOnBeverage, dispenserID); }, nullptr);
  }
};

// --- Construction -----------------------------------------------------------------------------

FishAndChipsKitchenManager::FishAndChipsKitchenManager() {
  scaleOnDrag = 1.07f;
  platesOrignalScale = 0.86f;
  deliveryItemOrignalScale.assign(4, 1.0f);

  // The names the street's sprite binding fills the pictures from, one per
  // upgrade level (the sauces on a plate look the same at every level).
  using S = FishAndChipsKitchenManagerSprites;
  S::fryingPanSpritesName = LevelNames("Skillet_");
  S::plateSpritesName = LevelNames("FishAndChipsPlate_");
  S::codCookedSpritesName = LevelNames("CODFish_Cooked_");
  // The sauces and beans on a plate and the served cider: the names the
  // street's scene gave from its art table, else that table's own.
  for (auto [names, stem] : {std::pair{&S::ketchupDeliverySpriteName, "Ketchup_OnPlate_"},
                             std::pair{&S::mustaredDeliverySpritesName, "Mustard_OnPlate_"},
                             std::pair{&S::mushyBeansDeliverySpritesName, "MushyBeans_OnPlate_"},
                             std::pair{&S::ciderDeliverySpritesName, "Cider_Delivery_"}})
    if (names->empty()) *names = LevelNames(stem);
  S::ketchupSpriteName = LevelNames("Ketchup_");
  S::mustaredSpritesName = LevelNames("MustardSauce_");
  S::cherryTratDeliverySpriteName = {"CherryTart_0", "CherryTart_1", "CherryTart_2"};
  S::crumpetShadowName = "Empty_Plate";
  S::cherryTartShadowName = "Tart_Shadow";
  S::ciderShadowName = "GlassShadow";
  S::ciderShadowNameCallout = "CallOutGlassShadow";
  S::codOnPlateShadowName = "CODOnPlate_Shadow";

  // The binding fills these entry by entry.
  for (auto* table :
       {&fryingPanSprites, &ketchupDeliverySprite, &codCookedSprites, &plateSprites, &mustaredDeliverySprites,
        &mushyBeansDeliverySprites, &ciderDeliverySprites, &ketchupSprite, &mustaredSprites})
    table->resize(kLevels);
  cherryTratDeliverySprite.resize(kTartLevels);
}

// --- Life cycle -------------------------------------------------------------------------------

void FishAndChipsKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::FishAndChipsKitchen>(
      std::make_shared<FishAndChipsKitchenServices>(this));
  if (fryingPanParentObj) fryingPanParentObj->gameObject()->SetActive(true);
  Global::isTapped = false;
}

// Only our own entries: a later kitchen may have replaced them already.
void FishAndChipsKitchenManager::OnReleased() { services_.RemoveAll(); }

void FishAndChipsKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void FishAndChipsKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  FishAndChipsKitchenManagerSprites::ResetForTests();
  streetkitchen::StreetLevels::ResetForTests();
}

engine::SpritePtr FishAndChipsKitchenManager::CherryTartDeliverySprite(int level) const {
  const engine::SpritePtr* sprite = EntryAt(cherryTratDeliverySprite, level, "cherryTratDeliverySprite");
  return sprite ? *sprite : nullptr;
}

// --- Unlocking --------------------------------------------------------------------------------

void FishAndChipsKitchenManager::CheckForItemUnlocking(int levelNo) {
  const bool superChef = Global::isSuperChefGameMode;
  if (superChef) levelNo = LevelData::SuperChefReferenceLevel();
  // A challenge level offers only what its reference level reaches.
  if (superChef)
    for (const auto& item : fishandchipsstreet::kUnlocks) this->*item.copy = 0;
  streetkitchen::UnlockReachedItems(*this, UpgradeLevels(), fishandchipsstreet::kUnlocks, levelNo, superChef);
  if (!superChef) {
    if (cherryTratTray)
      cherryTratTray->set_enabled(fishNchipsCherryTratUnlocked == 1 && Global::FishAndChipsCherryTratCount() >= 1);
  }

  if (fishNchipsFoodWarmerUnlocked == 1) ShowFoodWarmer();

  const bool chips = fishNchipsHandCutChipsUnlocked == 1;
  Show(deepFryer.get(), true);
  SetStationOn(deepFryer.get(), chips);

  const bool crumpet = fishNchipsCrumpetUnlocked == 1;
  Show(crumpetPan.get(), true);
  streetkitchen::SetSpriteOn(crumpetPan.get(), crumpet);
  streetkitchen::SetBoxCollider(ChildNamed(crumpetPan.get(), "Crumpetpan"), crumpet);
  if (auto* maker = crumpetPan ? crumpetPan->GetComponent<CrumpetPanmaker>() : nullptr)
    maker->SetFryerOnOffLight(false);
}

void FishAndChipsKitchenManager::ShowFoodWarmer() {
  const int places = ApplianceCapacity(kFoodWarmerEntry);
  for (int i = 0; i < places; ++i)
    if (engine::Transform* place = At(storage, i)) place->gameObject()->SetActive(true);
  ShowFoodWarmerBody();
}

void FishAndChipsKitchenManager::ShowFoodWarmerBody() {
  // The body for that many places; a capacity past the bodies shows the largest.
  const int places = ApplianceCapacity(kFoodWarmerEntry);
  if (places >= 1) Show(At(foodWarmerSprites, LevelIn(places - 1, foodWarmerSprites, "foodWarmerSprites")), true);
}

// --- Start of play ----------------------------------------------------------------------------

void FishAndChipsKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, ApplianceCapacity(kPlatePlacesEntry));

  const int fryers = ApplianceCapacity(kCodFryersEntry);
  const int fryerLevel = ApplianceLevel(kCodFryersEntry);
  for (int i = 0; i < fryers; ++i) {
    engine::Transform* fryer = At(fryingPan, i);
    if (!fryer) continue;
    fryer->gameObject()->SetActive(true);
    if (auto* details = fryer->GetComponent<FryingPanDetails>()) details->isUnlocked = true;
    SetSprite(fryer->gameObject(),
              SpriteAt(fryingPanSprites, LevelIn(fryerLevel, fryingPanSprites, "fryingPanSprites")));
  }

  streetkitchen::SetUpMainBeverages(ApplianceCapacity(kCiderEntry));

  const int plateLevel = ApplianceLevel(kPlatesEntry);
  ShowChunk(plateChunk, LevelIn(plateLevel, plateChunk, "plateChunk"));
  ShowChunk(codChunk, LevelIn(IngredientLevel(kCodEntry), codChunk, "codChunk"));
  const int ketchup = IngredientLevel(kKetchupEntry);
  ShowChunk(ketchupChunk, LevelIn(ketchup, ketchupChunk, "ketchupChunk"));
  ShowShadowOfLevel(kechupChunkShadow.get(), ketchup, "kechupChunkShadow");

  if (fishNchipsMustardUnlocked == 1) {
    const int mustard = IngredientLevel(kMustardEntry);
    ShowChunk(mustardChunk, LevelIn(mustard, mustardChunk, "mustardChunk"));
    ShowShadowOfLevel(mustardChunkShadow.get(), mustard, "mustardChunkShadow");
  }

  const bool beans = fishNchipsMushyBeansUnlocked == 1;
  if (beans) ShowChunk(mushyBeansChunk, LevelIn(IngredientLevel(kMushyBeansEntry), mushyBeansChunk, "mushyBeansChunk"));
  Show(mushybeansOnBowlSpoon.get(), beans);
  Show(mushybeansShadow.get(), beans);

  // Bowl 0 is always there; the bought bowls beyond it lose their locks.
  const int bowls = ApplianceCapacity(kBeerBatterEntry);
  for (int i = 1; i < bowls; ++i) {
    Show(At(beerBatterlock, i), false);
    Show(At(beerBatter, i), true);
  }
  if (const Beerbatter* look = EntryAt(beerbatter, ApplianceLevel(kBeerBatterEntry), "beerbatter")) {
    for (int j = 0; j < static_cast<int>(look->beerbatterSprite.size()); ++j)
      SetSprite(At(beerBatter, j), look->beerbatterSprite[static_cast<size_t>(j)]);
    for (int j = 0; j < static_cast<int>(look->beerbatterSpriteWithCod.size()); ++j)
      SetSprite(At(beerBatterCodRaw, j), look->beerbatterSpriteWithCod[static_cast<size_t>(j)]);
  }

  // No cherry tarts are sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();

  if (fishNchipsFoodWarmerUnlocked == 1) ShowFoodWarmerBody();
}

// --- Pictures by level ------------------------------------------------------------------------

void FishAndChipsKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  HandCutChipsFryer* chipsFryer = HandCutChipsFryer::instance();
  // A level past a table draws its last picture (LevelIn).
  auto pictureAt = [](const std::vector<engine::SpritePtr>& table, int level) {
    return SpriteAt(table, LevelIn(level, table, "a plate layer's pictures"));
  };
  streetkitchen::DrawPlateLayers(
      *this, slab, fishandchipsstreet::kPlateLayers, [](int entry) { return IngredientLevel(entry); },
      [&](GameObject* layer, int id) {
        if (id == kHandCutChipsId && chipsFryer)
          SetSprite(layer, pictureAt(chipsFryer->handCutChipsSprite, IngredientLevel(kHandCutChipsEntry)));
      },
      pictureAt);
}

// --- Per frame --------------------------------------------------------------------------------

namespace {

// A crumpet is carried at half size, a cider glass at its own; a fried cod,
// a plate's dish, a tart and everything else keep the size they had.
streetkitchen::PickUpScale FishAndChipsPickUpScale(const std::string& name) {
  using streetkitchen::Contains;
  using streetkitchen::PickUpScale;
  if (Contains(name, "CodCooked") || name == "Item" || name == "Item(Clone)") return PickUpScale::Keep();
  if (Contains(name, "Crumpet")) return PickUpScale::Set({0.5f, 0.5f, 0.5f});
  if (Contains(name, "SpecialItem2")) return PickUpScale::Keep();
  if (Contains(name, "Main Beverage")) return PickUpScale::Set({1, 1, 1});
  return PickUpScale::Keep();
}

}  // namespace

void FishAndChipsKitchenManager::FishAndChipsKitchenManagerUpdate() {
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(&FishAndChipsPickUpScale);
}

// --- The hand ---------------------------------------------------------------------------------

void FishAndChipsKitchenManager::DropSelection() { streetkitchen::Hand::Of(*this).Drop(); }

// --- The end of a level -----------------------------------------------------------------------

void FishAndChipsKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  const int rawCods = ApplianceLevel(kBeerBatterEntry);
  for (int i = 0; i <= rawCods; ++i) Show(At(beerBatterCodRaw, i), false);

  isItemSelected = false;
  itemSelected = nullptr;
  DropSelection();
  streetkitchen::Hand::Of(*this).LetGo();

  streetkitchen::HideCustomers();
  for (const auto& place : slab)
    if (place) Show(ChildAt(place->gameObject(), 0), false);
  streetkitchen::LockPans(fryingPan);
  DisableAllParticles();

  if (fishNchipsCrumpetUnlocked == 1)
    if (CrumpetPanmaker* pan = CrumpetPanmaker::instance()) {
      const int crumpets = ApplianceCapacity(kCrumpetPanEntry);
      for (int i = 0; i < crumpets; ++i) Show(At(pan->crumpet, i), false);
    }
  if (HandCutChipsFryer* chipsFryer = HandCutChipsFryer::instance())
    for (int i = 0; i < static_cast<int>(chipsFryer->handCutChips.size()); ++i) {
      Show(At(chipsFryer->handCutChips, i), false);
      Show(At(handCutChipsTissue, i), false);
    }
  streetkitchen::HideDispensers();
  if (BeverageManager* drinks = BeverageManager::instance())
    for (const auto& shadow : drinks->shadow) Show(shadow.get(), false);
  streetkitchen::ForgetOrders();
}
