// The ramen kitchen's life cycle: the single instance, item unlocking by
// level, the stations for the bought levels (or the super-chef levels'), the
// pictures and prices by level, the per-frame pick-up step, the reset after a
// level, and the links through which the level screen, the appetizer
// stations, the plates and the result screen reach the live kitchen.

#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/kitchens/RamenKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenStreetRecord.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/level/data/LevelData.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using K = RamenStreetKitchenManager;

constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};
// The gyoza plates stand slightly see-through until gyoza are on them.
constexpr engine::Color kGyozaPlateTint{1, 1, 1, 225.0f / 255.0f};
// Takoyaki and gyoza plates the level start always dresses.
constexpr int kAppetizerPlates = 3;
// Every picture table holds one entry per upgrade level 0 to 3.
constexpr size_t kLevels = 4;

GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }

// A bowl's pieces, and a tray's side pieces, drawn at their levels.
void PaintBowl(K& k, GameObject* contents) {
  streetkitchen::DrawLayerPictures(k, contents, ramenstreet::kBowlLayers, streetkitchen::KitchenLevels<K>{});
}
void PaintTray(K& k, GameObject* contents) {
  streetkitchen::DrawLayerPictures(k, contents, ramenstreet::kTrayLayers, streetkitchen::KitchenLevels<K>{});
}

// A piece of merchandise on display: its level's pictures shown, and the
// picker of the level bought priced at that level with the item's XP.
void SetOutMerchandise(const std::vector<IngredientChunk>& chunk, const std::vector<engine::Ref<GameObject>>& picker,
                       int entry, int xp) {
  ShowChunk(chunk, K::ProductLevel(entry));
  const int bought = K::BoughtProductLevel(entry);
  GameObject* item = At(picker, bought);
  auto* record = item ? item->GetComponent<ProductDetails>() : nullptr;
  if (!record) return;
  const ProductUpgrade* row = K::UpgradeLevels().ProductRow(entry);
  record->price = row ? ValueAtLevel(row->price, bought) : 0;
  record->XP = xp;
}

// The appetizer plates of a station: hidden, drawing off, tinted and drawn
// with `plateSprite`; their topping (child 0) hidden and drawn with `topping`.
void DressAppetizerPlates(const std::vector<engine::Ref<engine::Transform>>& plates, engine::Color tint,
                          const engine::SpritePtr& plateSprite, const engine::SpritePtr& topping) {
  for (const auto& plate : plates) {
    GameObject* p = ObjectOf(plate.get());
    if (!engine::IsAlive(p)) continue;
    Show(engine::ParentOf(p), false);
    Show(p, false);
    SetSpriteOn(p, false);
    streetkitchen::Tint(p, tint);
    SetSprite(p, plateSprite);
    GameObject* top = ChildAt(p, 0);
    Show(top, false);
    SetSprite(top, topping);
  }
}

// The first `count` plates of an appetizer station, and their toppings, hidden.
void HideAppetizerPlates(const std::vector<engine::Ref<engine::Transform>>& plates, int count) {
  for (int i = 0; i < count && i < static_cast<int>(plates.size()); ++i) {
    GameObject* p = ObjectOf(plates[static_cast<size_t>(i)].get());
    Show(p, false);
    Show(ChildAt(p, 0), false);
  }
}

// The effect object shown and its particles played.
void PlayEffect(GameObject* effect) {
  if (!engine::IsAlive(effect)) return;
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the appetizer stations', plates' and
// composer's questions and the result screen's unlock, answered by the live
// ramen kitchen. Held weakly: once the kitchen is gone every call is skipped.
class RamenKitchenServices : public streetkitchen::DessertStreetAnswers<RamenStreetKitchenManager, &K::mochiTray>,
                             public contracts::RamenKitchen {
 public:
  explicit RamenKitchenServices(RamenStreetKitchenManager* kitchen)
      : DessertStreetAnswers(kitchen, contracts::StreetKitchenId::RamenStreetKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  // The bought auto oven's run, started by the level screen.
  engine::Routine PrepareAppetizerAuto() override {
    PotatoWedgesManager* oven = Ask([](K& k) { return k.GyozaManager(); }, nullptr);
    if (!oven) return {};
    return oven->PrepareGyozaAuto();
  }
  void PlayAutoCookerFryParticle() override {
    if (auto* k = kitchen()) PlayEffect(k->GyozaAutoCookerFryParticle.get());
  }
  std::optional<bool> CheckForDishRemainAtLevelEnd() override {
    if (auto* k = kitchen()) return k->CheckForDishRemainAtLevelEnd();
    return std::nullopt;
  }

  // --- contracts::RamenKitchen
  PotatoWedgesManager* gyozaManager() override {
    return Ask([](K& k) { return k.GyozaManager(); }, nullptr);
  }
  PotatoWedgesManager* takoyakiManager() override {
    return Ask([](K& k) { return k.TakoyakiManager(); }, nullptr);
  }
  engine::GameObject* gyozaPan(int level) override {
    return Ask([level](K& k) { return At(k.gyozaPan, level); }, nullptr);
  }
  engine::GameObject* takoyakiPan(int level) override {
    return Ask([level](K& k) { return At(k.takoyakiPan, level); }, nullptr);
  }
  engine::GameObject* gyozaAutoOven() override {
    return Ask([](K& k) { return k.gyozaAutoOven.get(); }, nullptr);
  }
  engine::GameObject* GyozaAutoCookerFryParticle() override {
    return Ask([](K& k) { return k.GyozaAutoCookerFryParticle.get(); }, nullptr);
  }
  bool startGyozaOven() override { return K::startGyozaOven; }
  void set_startGyozaOven(bool value) override { K::startGyozaOven = value; }
  bool startTakoyakiFryer() override { return K::startTakoyakiFryer; }
  void set_startTakoyakiFryer(bool value) override { K::startTakoyakiFryer = value; }
  void set_dontCheckForAppetizer(bool value) override {
    if (auto* k = kitchen()) k->dontCheckForAppetizer = value;
  }
  std::vector<engine::GameObject*> tray() override {
    std::vector<engine::GameObject*> trays;
    if (auto* k = kitchen())
      for (const auto& t : k->tray) trays.push_back(ObjectOf(t.get()));
    return trays;
  }
  void set_ingredientSetOnPlate(bool value) override { K::ingredientSetOnPlate = value; }
};

// --- Construction -----------------------------------------------------------------------------

RamenStreetKitchenManager::RamenStreetKitchenManager() {
  platesOrignalScale = 0.78f;
  // The binding fills these entry by entry: four levels of each.
  for (auto* table : {&kombuchaTeaDeliverySprite,
                      &chocolateSticksDeliverySprite,
                      &kawaiiPlushiesDeliverySprite,
                      &japaneseFanDeliverySprite,
                      &kitsuneMaskDeliverySprite,
                      &ramenPotSprites,
                      &ramenPotLeftSprites,
                      &brothPotStackSprites,
                      &plateSprites,
                      &noodlesSpritesRaw,
                      &noodlesSpritesCooked,
                      &noodlesSpritesBurnt,
                      &onigiriSprites,
                      &eggRollsSprites,
                      &boiledEggSprites,
                      &noriSprites,
                      &noriSpritesFortakoyaki,
                      &gyozaSprites,
                      &katsuSprites,
                      &katsuSpritesOnRamen,
                      &katsuSpritesOnTray,
                      &soySauceSprites,
                      &takoyakiSprites,
                      &ramenBowlSoupSprites,
                      &TraySprite,
                      &TraySpriteRight,
                      &noriSpritesForRamen,
                      &boiledEggSpritesOnRamen,
                      &TakoyakiPlateSprite,
                      &kombuchaTeaDispenserSprite})
    table->resize(kLevels);
}

PotatoWedgesManager* RamenStreetKitchenManager::GyozaManager() const {
  return dynamic_cast<PotatoWedgesManager*>(gyozaManager.get());
}

PotatoWedgesManager* RamenStreetKitchenManager::TakoyakiManager() const {
  return dynamic_cast<PotatoWedgesManager*>(takoyakiManager.get());
}

std::string RamenStreetKitchenManager::itemIDAsiaStreat() { return Global::itemIDAsiaStreat(); }

void RamenStreetKitchenManager::set_itemIDAsiaStreat(const std::string& value) { Global::set_itemIDAsiaStreat(value); }

// --- Life cycle -------------------------------------------------------------------------------

void RamenStreetKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen, contracts::RamenKitchen>(std::make_shared<RamenKitchenServices>(this));
  Global::isTapped = false;
  ChangeItemSpriteAccordingToUpgradeLevel();
}

// Only our own entries: a later kitchen may have replaced them already.
void RamenStreetKitchenManager::OnReleased() { services_.RemoveAll(); }

void RamenStreetKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void RamenStreetKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  startGyozaOven = false;
  startTakoyakiFryer = false;
  ingredientSetOnPlate = false;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void RamenStreetKitchenManager::CheckForItemUnlocking(int levelNo) {
  const bool superChef = Global::isSuperChefGameMode;
  if (superChef) levelNo = LevelData::SuperChefReferenceLevel();
  streetkitchen::UnlockReachedItems(*this, UpgradeLevels(), ramenstreet::kUnlocks, levelNo, superChef);
  if (mochiTray) mochiTray->set_enabled(!superChef && ramenMochiUnlock != 0 && Global::RamenMochiCount() > 0);
}

// --- Start of play ----------------------------------------------------------------------------

void RamenStreetKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  // The takoyaki fryer's lamps where its level's markers stand.
  const int fryerLevel = ApplianceLevel(kTakoyakiFryerEntry);
  if (PotatoWedgesManager* fryer = TakoyakiManager()) {
    if (fryerLevel < static_cast<int>(fryer->appetizerApplianceLightPos.size())) {
      const AppetizerApplianceLightPos& marks = fryer->appetizerApplianceLightPos[static_cast<size_t>(fryerLevel)];
      if (fryer->redLight && marks.redLight) fryer->redLight->transform()->set_position(marks.redLight->position());
      if (fryer->greenLight && marks.greenLight)
        fryer->greenLight->transform()->set_position(marks.greenLight->position());
    }
  }

  // The bowls in use.
  const engine::SpritePtr bowlPicture = SpriteAt(ramenPotSprites, ApplianceLevel(kBowlsEntry));
  const int bowls = ApplianceCapacity(kBowlsEntry);
  for (int i = 0; i < bowls; ++i) {
    GameObject* bowl = ObjectOf(At(slab, i));
    Show(bowl, true);
    streetkitchen::Tint(bowl, kOpaqueWhite);
    Show(At(slabLock, i), false);
    SetSprite(bowl, bowlPicture);
    SetSpriteOn(bowl, true);
  }

  // The three takoyaki and gyoza plates' pictures.
  for (int i = 0; i < kAppetizerPlates; ++i) {
    GameObject* takoyaki = ObjectOf(At(takoyakiPlate, i));
    SetSprite(takoyaki, SpriteAt(TakoyakiPlateSprite, IngredientLevel(kTakoyakiEntry)));
    SetSprite(ChildAt(takoyaki, 0), SpriteAt(noriSpritesFortakoyaki, IngredientLevel(kNoriEntry)));
    GameObject* gyoza = ObjectOf(At(gyozaPlate, i));
    SetSprite(gyoza, SpriteAt(gyozaSprites, IngredientLevel(kGyozaEntry)));
    SetSprite(ChildAt(gyoza, 0), SpriteAt(kombuchaTeaDeliverySprite, IngredientLevel(kKombuchaTeaEntry)));
  }

  // The trays in use.
  const int trayLevel = ApplianceLevel(kTraysEntry);
  const int trays = ApplianceCapacity(kTraysEntry);
  for (int i = 0; i < trays; ++i) {
    GameObject* t = ObjectOf(At(tray, i));
    Show(t, true);
    streetkitchen::Tint(t, kOpaqueWhite);
    Show(At(trayLock, i), false);
  }
  SetSprite(ObjectOf(At(tray, 0)), SpriteAt(TraySprite, trayLevel));
  SetSprite(ObjectOf(At(tray, 1)), SpriteAt(TraySpriteRight, trayLevel));

  // The noodle pans in use.
  const int pans = ApplianceCapacity(kNoodlePansEntry);
  for (int i = 0; i < pans; ++i) {
    Show(ObjectOf(At(fryingPan, i)), true);
    Show(At(fryingPanLock, i), false);
  }

  // The kombucha tea dispensers in use.
  if (ramenKombuchaTeaUnlock != 0) {
    const int dispensers = ApplianceCapacity(kKombuchaEntry);
    streetkitchen::SetUpMainBeverages(dispensers);
    if (BeverageManager* drinks = BeverageManager::instance()) {
      const engine::SpritePtr machine = SpriteAt(kombuchaTeaDispenserSprite, ApplianceLevel(kKombuchaEntry));
      for (int i = 0; i < dispensers; ++i) {
        BeverageDispenser* cup = At(drinks->colaDispencer, i);
        SetSprite(cup ? engine::ParentOf(cup->gameObject()) : nullptr, machine);
      }
    }
  }

  const engine::SpritePtr brothPot = SpriteAt(brothPotStackSprites, ApplianceLevel(kBrothPotEntry));
  SetSprite(BrothPotSprite.get(), brothPot);

  // The serving plates for the trays in use.
  ShowChunk(platesChunk, trays - 1);

  // The stocks.
  streetkitchen::ShowCounterStock(*this, ramenstreet::kCounterStock, [](int entry) { return IngredientLevel(entry); });

  // The merchandise: plushies always, the rest once unlocked.
  SetOutMerchandise(kawaiiPlushiesChunk, kawaiiPlushiesPicker, kKawaiiPlushiesEntry, Products::Ramen_KawaiiPlushies_XP);
  if (ramenChocolatesticksUnlock != 0)
    SetOutMerchandise(chocolateSticksChunk, chocolateSticksPicker, kChocolateSticksEntry,
                      Products::Ramen_ChocolateStick_XP);
  if (ramenKitsuneMaskUnlock != 0)
    SetOutMerchandise(kitsuneMaskChunk, kitsuneMaskPicker, kKitsuneMaskEntry, Products::Ramen_KitsuneMask_XP);
  if (ramenJapaneseFanUnlock != 0)
    SetOutMerchandise(japaneseFanChunk, japaneseFanPicker, kJapaneseFanEntry, Products::Ramen_JapaneseFan_XP);

  SetSprite(ChildAt(mainPlate.get(), 0), brothPot);

  // The trays' pictures, empty price and pieces.
  const ApplianceUpgrade* trayRow = UpgradeLevels().ApplianceRow(kTraysEntry);
  const int emptyTrayPrice = trayRow ? ValueAtLevel(trayRow->preprationTime, trayLevel) : 0;
  for (int i = 0; i < static_cast<int>(tray.size()); ++i) {
    GameObject* t = ObjectOf(tray[static_cast<size_t>(i)].get());
    if (!engine::IsAlive(t)) continue;
    if (trays >= 2) streetkitchen::SetBoxCollider(t, true);
    const engine::SpritePtr picture = SpriteAt(i == 0 ? TraySprite : TraySpriteRight, trayLevel);
    SetSprite(t, picture);
    GameObject* contents = ChildNamed(t, "Item");
    SetSprite(contents, picture);
    if (auto* dish = contents ? contents->GetComponent<ProductManager>() : nullptr) dish->productPrice = emptyTrayPrice;
    GameObject* base = ChildNamed(t, "base");
    SetSprite(base, picture);
    SetSprite(ChildAt(base, 0), picture);
    if (i + 1 > trays) Show(contents, false);
    PaintTray(*this, contents);
  }

  // The bowls' pieces.
  for (const auto& bowl : slab) PaintBowl(*this, ChildAt(ObjectOf(bowl.get()), 0));

  // The gyoza oven: the manual one at its level, or the bought auto oven.
  if (ramenGyozaUnlock != 0) {
    if (!Global::isAutoOvenEnabledForRamen() || Global::isSuperChefGameMode) {
      Show(gyozaOven.get(), true);
      Show(At(gyozaPan, ApplianceLevel(kGyozaOvenEntry)), true);
    } else {
      Show(gyozaAutoOven.get(), true);
    }
    DressAppetizerPlates(gyozaPlate, kGyozaPlateTint, SpriteAt(gyozaSprites, IngredientLevel(kGyozaEntry)),
                         SpriteAt(kombuchaTeaDeliverySprite, IngredientLevel(kKombuchaTeaEntry)));
  }

  // The takoyaki fryer at its level.
  if (ramenTakoyakiUnlock != 0) {
    Show(takoyakiFryer.get(), true);
    Show(At(takoyakiMakerObject, fryerLevel), true);
    Show(At(takoyakiPan, fryerLevel), true);
    DressAppetizerPlates(takoyakiPlate, kOpaqueWhite, SpriteAt(takoyakiSprites, IngredientLevel(kTakoyakiEntry)),
                         SpriteAt(noriSpritesFortakoyaki, IngredientLevel(kNoriEntry)));
  }

  // No mochi is sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  offsetY = streetkitchen::CarriedItemLift();

  ChangeItemSpriteAccordingToUpgradeLevel();
}

// --- Pictures by level ------------------------------------------------------------------------

void RamenStreetKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  for (const auto& bowl : slab) PaintBowl(*this, ChildAt(ObjectOf(bowl.get()), 0));
  for (const auto& t : tray) PaintTray(*this, ChildAt(ObjectOf(t.get()), 0));
}

// --- Per frame --------------------------------------------------------------------------------

void RamenStreetKitchenManager::RamenStreetKitchenManagerUpdate() {
  if (engine::IsAlive(selectedObject.get()) && doScale) doScale = false;
}

// --- Particles and the auto oven --------------------------------------------------------------

void RamenStreetKitchenManager::RestartAutoOven() {
  if (PotatoWedgesManager* oven = GyozaManager()) StartCoroutine(oven->PrepareGyozaAuto());
  PlayEffect(GyozaAutoCookerFryParticle.get());
}

// --- The end of a level -----------------------------------------------------------------------

bool RamenStreetKitchenManager::CheckForDishRemainAtLevelEnd() {
  for (const auto& bowl : slab) {
    GameObject* contents = ChildNamed(ObjectOf(bowl.get()), "Item");
    auto* dish = contents ? contents->GetComponent<ProductManager>() : nullptr;
    if (dish && dish->productID != -1) return true;
  }
  for (const auto& pan : fryingPan) {
    GameObject* p = ObjectOf(pan.get());
    if (!engine::IsAlive(p) || !p->activeSelf()) continue;
    GameObject* noodles = ChildAt(p, 0);
    if (noodles && noodles->activeSelf()) return true;
  }
  return false;
}

void RamenStreetKitchenManager::ResetKitchen() {
  Global::noOfCustomersGaveTipInALevel = 0;
  streetkitchen::ClearPlatePlaces(slab, kOpaqueWhite);
  streetkitchen::ClearPlatePlaces(tray, kOpaqueWhite);
  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();
  streetkitchen::HideCustomers();
  for (const auto* places : {&slab, &tray, &fryingPan})
    for (const auto& place : *places) Show(ChildAt(ObjectOf(place.get()), 0), false);
  if (ramenGyozaUnlock == 1) HideAppetizerPlates(gyozaPlate, ApplianceCapacity(kGyozaOvenEntry));
  if (ramenTakoyakiUnlock == 1) HideAppetizerPlates(takoyakiPlate, ApplianceCapacity(kTakoyakiFryerEntry));
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
