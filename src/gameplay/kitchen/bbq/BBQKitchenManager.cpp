// The barbecue kitchen's life cycle: the single instance, the per-frame hook,
// item unlocking by level, the stations for the bought levels (or the
// super-chef levels'), the foods' pictures by level, the timed mission
// checks, the reset after a level, and the contracts through which the level
// screen, the result screen, the customers, the trays, the appetizer
// stations and the plates reach the live kitchen.

#include "gameplay/kitchen/bbq/BBQKitchenManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/bbq/BBQStreetRecord.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DishChecks.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using bbqkitchen::ApplianceEntry;
using bbqkitchen::IngredientEntry;
using bbqkitchen::ProductEntry;
using engine::GameObject;
using engine::Ref;
using namespace streetkitchen::stationnames;

const streetkitchen::StreetLevels& Levels() {
  static const streetkitchen::StreetLevels levels{BBQKitchenManager::kStreet};
  return levels;
}

int L(IngredientEntry e) { return BBQKitchenManager::IngredientLevel(e); }
int L(ApplianceEntry e) { return BBQKitchenManager::ApplianceLevel(static_cast<int>(e)); }
int L(ProductEntry e) { return BBQKitchenManager::ProductLevel(e); }

// An appliance's per-level table entry at `level`; 0 without a record or
// an entry for that level.
int TableAt(const std::vector<int>& table, int level) {
  if (level < 0 || level >= static_cast<int>(table.size())) return 0;
  return table[static_cast<size_t>(level)];
}

int PreparationTimeAt(ApplianceEntry e, int level) {
  const ApplianceUpgrade* row = Levels().ApplianceRow(static_cast<int>(e));
  return row ? TableAt(row->preprationTime, level) : 0;
}

int CapacityAt(ApplianceEntry e) {
  const ApplianceUpgrade* row = Levels().ApplianceRow(static_cast<int>(e));
  return row ? TableAt(row->capacity, L(e)) : 0;
}

GameObject* ItemOf(const Ref<engine::Transform>& station) {
  return station ? ChildAt(station->gameObject(), 0) : nullptr;
}

// A plate's or tray's foods drawn at their levels (the street record's rows).
template <class Rows>
void PaintFoods(const BBQKitchenManager& k, GameObject* item, const Rows& rows) {
  streetkitchen::DrawLayerPictures(k, item, rows, [](int entry) { return BBQKitchenManager::IngredientLevel(entry); });
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the barbecue kitchen's own contract and the
// result screen's unlock, answered by the live barbecue kitchen. Held weakly:
// once the kitchen is gone every call is skipped (the flags of the class
// stay the class's).
class BBQKitchenServices
    : public streetkitchen::DessertStreetAnswers<BBQKitchenManager, &BBQKitchenManager::KeyLimePieTray>,
      public contracts::BBQKitchen {
 public:
  explicit BBQKitchenServices(BBQKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::BBQKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  // The bought auto oven's run, started by the level screen.
  engine::Routine PrepareAppetizerAuto() override {
    auto* k = kitchen();
    if (!k || !engine::IsAlive(k->MacNCheeseManager.get())) return {};
    return k->MacNCheeseManager->PrepareMacNCheeseAuto();
  }

  // --- contracts::BBQKitchen
  PotatoWedgesManager* MacNCheeseManager() override {
    return Ask([](BBQKitchenManager& k) { return k.MacNCheeseManager.get(); }, nullptr);
  }
  PotatoWedgesManager* cornDogManager() override {
    return Ask([](BBQKitchenManager& k) { return k.cornDogManager.get(); }, nullptr);
  }
  GameObject* cornDogFryerIdle(int slot) override {
    return Ask([slot](BBQKitchenManager& k) { return At(k.cornDogFryerIdle, slot); }, nullptr);
  }
  bool startMacNCheeseOven() override { return BBQKitchenManager::startMacNCheeseOven; }
  void set_startMacNCheeseOven(bool value) override { BBQKitchenManager::startMacNCheeseOven = value; }
  bool startCornDogFryer() override { return BBQKitchenManager::startCornDogFryer; }
  void set_startCornDogFryer(bool value) override { BBQKitchenManager::startCornDogFryer = value; }
  void set_dontCheckForAppetizer(bool value) override {
    if (auto* k = kitchen()) k->dontCheckForAppetizer = value;
  }
  void set_ingredientSetOnPlate(bool value) override { BBQKitchenManager::ingredientSetOnPlate = value; }
};

// --- Construction -----------------------------------------------------------------------------

BBQKitchenManager::BBQKitchenManager() = default;

// --- Life cycle -------------------------------------------------------------------------------

void BBQKitchenManager::OnClaimed() {
  streetkitchen::RegisterTimedChecks<BBQKitchenManager>(TimedChecks());
  InstallServices();
  ChangeItemSpriteAccordingToUpgradeLevel();
}

void BBQKitchenManager::OnReleased() { RemoveServices(); }

void BBQKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void BBQKitchenManager::InstallServices() {
  services_.Install<contracts::StreetKitchen, contracts::BBQKitchen>(std::make_shared<BBQKitchenServices>(this));
}

// Only our own entries: a later kitchen may have replaced them already.
void BBQKitchenManager::RemoveServices() { services_.RemoveAll(); }

void BBQKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  ingredientSetOnPlate = false;
  startMacNCheeseOven = false;
  startCornDogFryer = false;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Pictures by level ------------------------------------------------------------------------

void BBQKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  for (const auto& place : slab) PaintFoods(*this, ItemOf(place), bbqstreet::kPlateLayers);
  for (const auto& side : tray) PaintFoods(*this, ItemOf(side), bbqstreet::kTrayLayers);
}

// --- Unlocking --------------------------------------------------------------------------------

void BBQKitchenManager::CheckForItemUnlocking(int levelNo) {
  using namespace bbqkitchen;
  // The spare plates follow the plates bought, also in super-chef levels.
  if (mainPlate) {
    const engine::SpritePtr stacked =
        SpriteAt(plateStackSprites, Levels().BoughtAppliance(static_cast<int>(ApplianceEntry::platesPorkChops)));
    engine::Transform* t = mainPlate->transform();
    for (int i = 0; i < t->childCount(); ++i) SetSprite(t->GetChild(i)->gameObject(), stacked);
  }

  // The side trays: their looks, their empty price, and as many usable as
  // the trays' capacity.
  const int trayLevel = L(ApplianceEntry::tray);
  const int trays = CapacityAt(ApplianceEntry::tray);
  const int emptyTrayPrice = PreparationTimeAt(ApplianceEntry::tray, trayLevel);
  const engine::SpritePtr traySprite = SpriteAt(traySprites, trayLevel);
  for (size_t k = 0; k < tray.size(); ++k) {
    engine::Transform* side = tray[k].get();
    if (!side) continue;
    GameObject* go = side->gameObject();
    // With one tray the scene's own touch areas stay as they are.
    if (trays >= 2) streetkitchen::SetBoxCollider(go, true);
    SetSprite(go, traySprite);
    GameObject* item = ChildNamed(go, "Item");
    GameObject* base = ChildNamed(go, "base");
    SetSprite(item, traySprite);
    SetSprite(base, traySprite);
    SetSprite(ChildAt(base, 0), traySprite);
    if (item) {
      if (auto* record = item->GetComponent<ProductManager>()) record->productPrice = emptyTrayPrice;
      if (static_cast<int>(k) + 1 > trays) item->SetActive(false);
    }
    PaintFoods(*this, item, bbqstreet::kTrayLayers);
  }

  // The plate slots: even slots the plate, odd ones the left-hand plate.
  const int plateLevel = L(ApplianceEntry::platesPorkChops);
  for (const auto& place : slab) {
    if (!place) continue;
    const auto* details = place->GetComponent<PlateDetails>();
    const bool rightHand = details && (details->ID == 0 || details->ID == 2);
    GameObject* item = ChildNamed(place->gameObject(), "Item");
    SetSprite(item, SpriteAt(rightHand ? plateSprites : plateLeftSprites, plateLevel));
  }
  ChangeItemSpriteAccordingToUpgradeLevel();

  // The saved unlock flags.
  streetkitchen::UnlockFirstReached(Levels(), bbqstreet::kUnlocks, levelNo);

  if (KeyLimePieTray)
    KeyLimePieTray->set_enabled(Global::BBQKeyLimePieUnlock() != 0 && Global::BBQKeyLimePieCount() > 0);

  if (Global::BBQMacCheeseUnlock() != 0) {
    if (Global::isAutoOvenEnabledForBBQ()) {
      Show(macNCheeseAutoOven.get(), true);
    } else {
      Show(macNCheeseOven.get(), true);
      // The oven's slots by its level; a level outside 0 to 3 shows none.
      const int oven = L(ApplianceEntry::macNCheeseOven);
      const int firstSlot = oven == 0 || oven == 1 ? 2 : oven == 2 ? 1 : oven == 3 ? 0 : 3;
      for (int slot = firstSlot; slot < 3; ++slot)
        Show(ChildNamed(macNCheeseOven.get(), ("Greel_" + std::to_string(slot)).c_str()), true);
    }
    // Mac-and-cheese plates a little see-through, as the oven fills them.
    const engine::SpritePtr dish = SpriteAt(macNCheeseSprites, L(bbqMacCheese));
    const engine::SpritePtr side = SpriteAt(rootBeerDeliverySprite, L(bbqRootBeer));
    for (const auto& plate : macCheesePlate)
      HideFinishedPlate(plate.get(), engine::Color(1.0f, 1.0f, 1.0f, 225.0f / 255.0f), dish, side);
  }

  if (Global::BBQCornDogUnlock() != 0) {
    Show(cornDogFryer.get(), true);
    const int places = CapacityAt(ApplianceEntry::cornDogFryer);
    for (int i = 0; i < places && i < static_cast<int>(cornDogFryerIdle.size()); ++i)
      Show(cornDogFryerIdle[static_cast<size_t>(i)].get(), true);
    const engine::SpritePtr dish = SpriteAt(cornDogSprites, L(bbqCornDog));
    const engine::SpritePtr side = SpriteAt(grilledZucchiniSpritesForCornDog, L(bbqGrilledZucchhini));
    for (const auto& plate : cornDogPlate) HideFinishedPlate(plate.get(), engine::Color::white(), dish, side);
  }
}

// A finished plate put away for the station to fill: its parent, itself, its
// sprite and its side hidden, with the pictures it will show.
void BBQKitchenManager::HideFinishedPlate(engine::Transform* plate, engine::Color tint, const engine::SpritePtr& dish,
                                          const engine::SpritePtr& side) {
  if (!plate) return;
  if (engine::Transform* parent = plate->parent()) parent->gameObject()->SetActive(false);
  GameObject* go = plate->gameObject();
  go->SetActive(false);
  streetkitchen::SetSpriteOn(go, false);
  Tint(go, tint);
  SetSprite(go, dish);
  GameObject* sideObject = ChildAt(go, 0);
  Show(sideObject, false);
  SetSprite(sideObject, side);
}

// --- Start of play ----------------------------------------------------------------------------

void BBQKitchenManager::StartGameplay() {
  using namespace bbqkitchen;
  PlayerExperience::CalculatePlayerExperience();

  streetkitchen::ShowUsableSlabs(slab, slabLock, CapacityAt(ApplianceEntry::tableTopPorkChops));
  streetkitchen::ShowUsableSlabs(tray, trayLock, CapacityAt(ApplianceEntry::tray));
  const int grills = CapacityAt(ApplianceEntry::bbqGrill);
  for (int k = 0; k < grills; ++k) {
    Show(At(fryingPan, k) ? At(fryingPan, k)->gameObject() : nullptr, true);
    Show(At(fryingPanLock, k), false);
  }

  if (Global::BBQRootBeerUnlock() != 0) {
    if (BeverageManager* drinks = BeverageManager::instance()) {
      const int dispensers = CapacityAt(ApplianceEntry::rootBeerDispenser);
      for (int k = 0; k < dispensers && k < static_cast<int>(drinks->colaDispencer.size()); ++k) {
        if (BeverageDispenser* cup = drinks->colaDispencer[static_cast<size_t>(k)].get())
          if (engine::Transform* machine = cup->transform()->parent()) machine->gameObject()->SetActive(true);
        drinks->SetMainBeverageDispenser(k);
      }
    }
  }

  ShowChunk(plateChunk, L(ApplianceEntry::platesPorkChops));
  ShowChunk(trayChunk, CapacityAt(ApplianceEntry::tray) - 1);
  ShowChunk(porkChopChunk, L(bbqPorkChops));
  ShowChunk(mashedPotatoChunk, L(bbqMashedPotato));
  ShowChunk(hushPuppiesChunk, L(bbqHushPuppies));
  if (Global::BBQGrilledCornUnlock() != 0) ShowChunk(GrilledCornChunk, L(bbqGrilledCorn));
  if (Global::BBQGrilledZucchiniUnlock() != 0) ShowChunk(grilledZucchiniChunk, L(bbqGrilledZucchhini));
  if (Global::BBQBreadUnlock() != 0) ShowChunk(breadChunk, L(bbqArtisanBread));
  if (Global::BBQBakedBeansUnlock() != 0) ShowChunk(bakedBeansChunk, L(bbqBakedBeans));
  ShowChunk(cottonCandyChunk, L(CottonCandy));
  PriceMerchandise(cottonCandy, CottonCandy, Products::bbqcottonCandyXP);
  if (Global::BBQLollipopUnlock() != 0) {
    ShowChunk(lollipopChunk, L(Lollipop));
    PriceMerchandise(lollipop, Lollipop, Products::bbqLollipopXP);
  }
  if (Global::BBQMugsUnlock() != 0) {
    ShowChunk(mugsChunk, L(Mugs));
    PriceMerchandise(mugs, Mugs, Products::bbqMugXP);
  }
  if (Global::BBQCapsUnlock() != 0) {
    ShowChunk(capsChunk, L(Caps));
    PriceMerchandise(caps, Caps, Products::bbqcapXP);
  }

  // No key-lime pie is sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();
}

// The shelf of the level bought (also in super-chef levels) is worth the
// entry's price at that level and the street's fixed experience.
void BBQKitchenManager::PriceMerchandise(const std::vector<engine::Ref<engine::GameObject>>& shelves,
                                         bbqkitchen::ProductEntry entry, int xp) {
  const int bought = Levels().BoughtProduct(entry);
  GameObject* shelf = At(shelves, bought);
  auto* details = shelf ? shelf->GetComponent<ProductDetails>() : nullptr;
  if (!details) return;
  const ProductUpgrade* row = Levels().ProductRow(entry);
  details->price = row ? TableAt(row->price, bought) : 0;
  details->XP = xp;
}

// --- Per frame --------------------------------------------------------------------------------

void BBQKitchenManager::BBQKitchenManagerUpdate() {
  if (selectedObject && doScale) doScale = false;
}

int BBQKitchenManager::HowManyPansAreFilled() {
  return streetkitchen::HowManyPansAreFilled<FryingPanDetails>(fryingPan);
}

// --- The timed checks -------------------------------------------------------------------------

// --- The reset after a level ------------------------------------------------------------------

void BBQKitchenManager::ResetKitchen() {
  Global::noOfCustomersGaveTipInALevel = 0;
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  streetkitchen::ClearPlatePlaces(tray, engine::Color::white());

  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();
  streetkitchen::Hand::Of(*this).LetGo();

  streetkitchen::HideCustomers();
  for (const auto* stations : {&slab, &tray, &fryingPan})
    for (const auto& place : *stations) Show(ItemOf(place), false);

  auto hidePlates = [](const std::vector<engine::Ref<engine::Transform>>& plates, int usable) {
    for (int k = 0; k < usable && k < static_cast<int>(plates.size()); ++k) {
      engine::Transform* plate = plates[static_cast<size_t>(k)].get();
      if (!plate) continue;
      plate->gameObject()->SetActive(false);
      Show(ChildAt(plate->gameObject(), 0), false);
    }
  };
  if (Global::BBQMacCheeseUnlock() != 0)
    hidePlates(macCheesePlate, CapacityAt(bbqkitchen::ApplianceEntry::macNCheeseOven));
  if (Global::BBQCornDogUnlock() != 0) hidePlates(cornDogPlate, CapacityAt(bbqkitchen::ApplianceEntry::cornDogFryer));
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
