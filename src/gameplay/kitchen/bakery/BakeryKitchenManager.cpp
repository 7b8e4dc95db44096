// The bakery kitchen's life cycle: the single instance, the per-frame hook,
// item unlocking by level, the stations for the bought levels (or the
// chef-event mode's), the waffle timing, the oven lights, the main drink's
// start, the particle and dust-bin switches, the coin lesson, the timed
// mission checks, the leftover test, the reset after a level, and the links
// through which the level screen, the result screen, the customers, the
// trays and the ovens reach the live kitchen.

#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"

#include <memory>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/BakeryKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/bakery/BakeryEntries.h"
#include "gameplay/kitchen/bakery/BakeryStreetRecord.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/data/LevelData.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Ref;
using namespace streetkitchen::stationnames;
using streetkitchen::SetBoxCollider;

// The street's upgrade entries the kitchen reads.
using namespace bakeryentries;

// The level every entry plays at in the chef-event mode, and the one the
// waffle plates' capacity is read at there.
constexpr int kEventLevel = 3;
// The piece of a butter-cream or glaze record that is its spreading knife.
constexpr int kKnifePiece = 2;
// Seconds in a row a finished waffle may wait before the mission looks.
constexpr int kWaffleWaitSeconds = 15;

const streetkitchen::StreetLevels& Levels() {
  static const streetkitchen::StreetLevels levels{BakeryKitchenManager::kStreet};
  return levels;
}

// The record of `level` in a list of chunk records; null past either end.
template <class Chunk>
const Chunk* ChunkAt(const std::vector<Chunk>& chunks, int level) {
  if (level < 0 || level >= static_cast<int>(chunks.size())) return nullptr;
  return &chunks[static_cast<size_t>(level)];
}

// The spreading knife of a butter-cream or glaze record; null without one.
template <class Chunk>
GameObject* KnifeOf(const std::vector<Chunk>& chunks, int level) {
  const Chunk* chunk = ChunkAt(chunks, level);
  return chunk ? At(chunk->obj, kKnifePiece) : nullptr;
}

// A station's cake record (the ProductManager of its item), emptied: no
// picture name, not prepared, no product, price, experience or layers.
void EmptyCake(GameObject* item) {
  streetkitchen::ClearPlateItem(item);
  if (auto* cake = item ? item->GetComponent<ProductManager>() : nullptr) cake->isItemPrepared = false;
}

bool HoldsItem(const Ref<GameObject>& slot) {
  auto* details = slot ? slot->GetComponent<ProductDetails>() : nullptr;
  return details && details->ID != -1;
}

bool HoldsBakedCake(GameObject* item) {
  auto* cake = item ? item->GetComponent<ProductManager>() : nullptr;
  return cake && cake->isItemPrepared;
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the ovens' view of the bakery and the
// result screen's unlock, answered by the live bakery kitchen. Held weakly:
// once the kitchen is gone every call is skipped.
class BakeryKitchenServices : public streetkitchen::StreetKitchenAnswers<BakeryKitchenManager>,
                              public contracts::BakeryKitchen {
 public:
  explicit BakeryKitchenServices(BakeryKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::BakeryKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  GameObject* refillSpecialItem2() override {
    auto* k = kitchen();
    return k ? k->refillSpecialItem2.get() : nullptr;
  }
  // A refill during the level opens the donut tray again.
  void EnableDessertTrayCollider() override {
    auto* k = kitchen();
    if (k && k->donutTray) k->donutTray->set_enabled(true);
  }
  std::optional<bool> CheckForDishRemainAtLevelEnd() override {
    auto* k = kitchen();
    if (!k) return std::nullopt;
    return k->CheckForDishRemainAtLevelEnd();
  }

  // --- contracts::BakeryKitchen
  const BakeryCakeColors* cakeColors() override { return kitchen(); }
  void SetBakeryOvenOnOffLight() override {
    if (auto* k = kitchen()) k->SetBakeryOvenOnOffLight();
  }
};

// --- Construction -----------------------------------------------------------------------------

namespace {

std::vector<std::string> FourLevels(const std::string& stem, const std::string& after = "") {
  return streetkitchen::LevelNames(stem, after);
}

std::vector<std::string> Same(const std::string& name) { return streetkitchen::SameNames(name); }

}  // namespace

BakeryKitchenManager::BakeryKitchenManager() {
  // The street-kitchen behaviour's values this street starts otherwise.
  maxScaledSizeOfDeliveryItem = 0.5f;
  platesOrignalScale = 1.05f;
  // The names the street's sprite binding fills the pictures from, one per
  // upgrade level where the table has four.
  using S = BakeryKitchenManagerSprites;
  S::donutShadowSpriteName = "DonutShadow";
  S::cupShadowSpriteName = "HotChocalate shadow";
  S::squareCakeBasePlateSpriteName = "SquareCakeBasePlate";
  S::mSquareCakeBasePlateSpriteName = "SquareCakeBasePlate_M";
  S::roundCakeBasePlateSpriteName = "RoundCakeBasePlate";
  S::mRoundCakeBasePlateSpriteName = "RoundCakeBasePlate_M";
  S::hotChocolateDeliverySpriteName = FourLevels("hotchocolateDelivery_");
  S::waffleDeliverySpriteName = FourLevels("Waffle_", "_Delivery");
  S::donutDeliverySpriteName = {"donut_0", "donut_1", "donut_2"};
  S::squareCakeBaseSpriteName = FourLevels("SquareBase_Raw_");
  S::mSquareCakeBaseSpriteName = FourLevels("SquareBase_Raw_M_");
  S::roundCakeBaseSpriteName = FourLevels("roundBase_Raw_");
  S::mRoundCakeBaseSpriteName = FourLevels("roundBase_Raw_M_");
  S::squareCakeBaseCookedSpriteName = Same("SquareCakeBase_Cooked");
  S::mSquareCakeBaseCookedSpriteName = Same("SquareCakeBase_M_Cooked");
  S::roundCakeBaseCookedSpriteName = Same("RoundCakeBase_Cooked");
  S::mRoundCakeBaseCookedSpriteName = Same("RoundCakeBase_M_Cooked");
  S::butterCreamSquareSpriteName = Same("SquareBase_ButterCream");
  S::mButterCreamSquareSpriteName = Same("SquareBase_ButterCream_M");
  S::glazeSquareSpriteName = FourLevels("SqaureGlaze_");
  S::glazeSquareCookedSpriteName = FourLevels("SquareCookedGlaze_");
  S::mGlazeSquareSpriteName = FourLevels("SqaureGlaze_M_");
  S::mGlazeSquareCookedSpriteName = FourLevels("SquareCookedGlaze_M_");
  S::strawberrySquareSpriteName = FourLevels("roundRaspberry");
  S::pineappleSpriteName = Same("RoundOrange");
  S::roundPineappleSpriteName = Same("RoundOrange");
  S::cherrySpriteName = Same("Cherry");
  S::kiwiSpriteName = Same("RoundGems");
  S::roundKiwiSpriteName = Same("RoundGems");
  S::butterCreamRoundSpriteName = Same("RoundBase_ButterCream");
  S::mButterCreamRoundSpriteName = Same("RoundBase_M_ButterCream");
  S::glazeRoundSpriteName = FourLevels("roundGlaze_");
  S::glazeRoundCookedSpriteName = FourLevels("RoundCookedGlaze_");
  S::mGlazeRoundSpriteName = FourLevels("roundGlaze_M_");
  S::mGlazeRoundCookedSpriteName = FourLevels("RoundCookedGlaze_M_");
  S::strawberryRoundSpriteName = FourLevels("roundRaspberry");
  S::squareCakeBurntSpriteName = "Square_BurntCake";
  S::roundCakeBurntSpriteName = "Round_BurntCake";
}

// --- Levels -----------------------------------------------------------------------------------

bool BakeryKitchenManager::IsPelbinEventMode() { return Global::isPelbinEventGameMode; }

int BakeryKitchenManager::IngredientLevel(int entry) {
  return IsPelbinEventMode() ? kEventLevel : Levels().BoughtIngredient(entry);
}

int BakeryKitchenManager::ProductLevel(int entry) {
  if (IsPelbinEventMode()) return kEventLevel;
  const ProductUpgrade* row = Levels().ProductRow(entry);
  return row ? row->upgradeLevel : 0;
}

int BakeryKitchenManager::ApplianceCapacity(int entry) {
  const ApplianceUpgrade* row = Levels().ApplianceRow(entry);
  if (!row) return 0;
  int level = row->upgradeLevel;
  if (IsPelbinEventMode()) level = entry == kWafflePlatesEntry ? kEventLevel : row->maxUpgradeLevel;
  return ValueAtLevel(row->capacity, level);
}

int BakeryKitchenManager::OvensInUse() {
  const ApplianceUpgrade* row = Levels().ApplianceRow(kOvensEntry);
  if (!row) return 1;
  return (IsPelbinEventMode() ? row->maxUpgradeLevel : row->upgradeLevel) + 1;
}

// --- Life cycle -------------------------------------------------------------------------------

void BakeryKitchenManager::OnClaimed() {
  streetkitchen::RegisterTimedChecks<BakeryKitchenManager>(TimedChecks());
  InstallServices();
}

void BakeryKitchenManager::OnReleased() { RemoveServices(); }

void BakeryKitchenManager::OnStarting() {
  SetBakeryOvenOnOffLight();
  deliveryRotationForPizza = engine::Quaternion::Euler(0, 0, 0);
  PlayerExperience::SetHUDValue();
}

void BakeryKitchenManager::OnLevelSetUpStarting() {
  if (Global::DonutCount() < 1 && refillSpecialItem2 && !refillSpecialItem2->activeSelf())
    refillSpecialItem2->SetActive(true);
  for (const auto& worktop : slab) {
    if (!worktop) continue;
    worktop->set_localScale({platesOrignalScale, platesOrignalScale, worktop->localScale().z});
  }
}

void BakeryKitchenManager::OnLevelSetUpDone() { waffleTiming_ = StartCoroutine(CheckTimeForWafflePuttingOnTheTable()); }

void BakeryKitchenManager::InstallServices() {
  services_.Install<contracts::StreetKitchen, contracts::BakeryKitchen>(std::make_shared<BakeryKitchenServices>(this));
}

// Only our own entries: a later kitchen may have replaced them already.
void BakeryKitchenManager::RemoveServices() { services_.RemoveAll(); }

void BakeryKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void BakeryKitchenManager::CheckForItemUnlocking(int levelNo) {
  const bool event = IsPelbinEventMode();
  if (event) levelNo = LevelData::PelbinReferenceLevel();
  const streetkitchen::StreetLevels& levels = Levels();
  streetkitchen::UnlockReachedItems(*this, levels, bakerystreet::kUnlocks, levelNo, event);
  if (!event)
    bakeryWaffleUnlocked = Global::isBakeryWaffleUnlocked();
  else if (streetkitchen::IsReached(levels, bakerystreet::kUnlocks[0], levelNo))
    bakeryWaffleUnlocked = true;

  // Showing only: a second call with a higher level adds, never hides.
  Show(At(squareCakeBase, IngredientLevel(kSquareBase)), true);
  Show(At(butterCream, IngredientLevel(kButterCream)), true);
  if (bakeryRoundCakeBase != 0) Show(At(roundCakeBase, IngredientLevel(kRoundBase)), true);
  // The other dressings' stations come with their bowls once unlocked: the
  // street builds every station hidden, so a locked dressing takes no touch.
  struct Dressing {
    int flag;
    const std::vector<engine::Ref<GameObject>>& stations;
    int entry;
  };
  for (const Dressing& d : {Dressing{bakeryGlaze, glaze, kGlaze}, Dressing{bakeryStrawberry, strawberry, kRaspberry},
                            Dressing{bakeryPineapple, pineapple, kOrange}, Dressing{bakeryCherry, cherry, kCherry},
                            Dressing{bakeryKiwi, kiwi, kGems}})
    if (d.flag != 0) Show(At(d.stations, IngredientLevel(d.entry)), true);

  if (bakeryWaffleUnlocked) {
    Show(At(appetizerRaw, ProductLevel(kWaffleEntry)), true);
    streetkitchen::ShowUsablePlates(appetizerPlates, ApplianceCapacity(kWafflePlatesEntry));
  }

  const int ovens = OvensInUse();
  for (int i = 0; i < ovens && i < static_cast<int>(pizzaOven.size()); ++i) {
    engine::Transform* oven = pizzaOven[static_cast<size_t>(i)].get();
    if (!oven) continue;
    oven->gameObject()->SetActive(true);
    SetBoxCollider(oven->gameObject(), true);
    Show(ChildNamed(oven->gameObject(), "Locked"), false);
    Show(ChildNamed(oven->gameObject(), "CloseDoor"), false);
    Show(ChildNamed(oven->gameObject(), "OpenDoor"), true);
  }

  if (donutTray) donutTray->set_enabled(bakeryDonut != 0 && Global::DonutCount() >= 1 && !event);
}

// --- Start of play ----------------------------------------------------------------------------

void BakeryKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  const int squareWorktops = ApplianceCapacity(kSquareWorktops);
  for (int i = 0; i < squareWorktops && i < static_cast<int>(slabLock.size()); ++i) Show(At(slabLock, i), false);
  if (bakeryRoundCakeBase != 0) {
    const int roundEnd = ApplianceCapacity(kRoundWorktops);
    for (int i = kFirstRoundWorktop; i < roundEnd && i < static_cast<int>(slabLock.size()); ++i)
      Show(At(slabLock, i), false);
  }

  if (BeverageManager* drinks = BeverageManager::instance()) {
    const int dispensers = ApplianceCapacity(kDispensersEntry);
    for (int i = 0; i < dispensers && i < static_cast<int>(drinks->colaDispencer.size()); ++i) drinks->ShowDispenser(i);
  }

  ShowChunk(butterCreamChunk, IngredientLevel(kButterCream));
  if (bakeryGlaze != 0) ShowChunk(glazeChunk, IngredientLevel(kGlaze));

  // Each fruit's bowl is the parent of its level-0 pieces.
  auto fruit = [](int flag, const auto& chunks, int entry) {
    if (flag == 0) return;
    if (const auto* first = ChunkAt(chunks, 0)) {
      GameObject* piece = At(first->obj, 0);
      GameObject* bowl = engine::ParentOf(piece);
      if (auto* r = bowl ? bowl->GetComponent<engine::SpriteRenderer>() : nullptr) r->set_enabled(true);
    }
    ShowChunk(chunks, IngredientLevel(entry));
  };
  fruit(bakeryStrawberry, strawberryChunk, kRaspberry);
  fruit(bakeryPineapple, pineappleChunk, kOrange);
  fruit(bakeryCherry, cherryChunk, kCherry);
  fruit(bakeryKiwi, kiwiChunk, kGems);

  // No donuts are sold in the chef event.
  if (IsPelbinEventMode()) streetkitchen::HideSpecialItemTray();

  // Whole pixels, as the game divides them.
  offsetY = static_cast<float>(engine::Screen::height() * 3 / 100);
}

// --- Per frame --------------------------------------------------------------------------------

void BakeryKitchenManager::BakeryKitchenManagerUpdate() {
  GameObject* held = selectedObject.get();
  if (held && doScale) {
    doScale = false;
    const std::string& name = held->name();
    auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    engine::Transform* t = held->transform();
    // Every rule that applies, in this order; the last one sets the size.
    if (!has("Ingredient") && !has("Main Beverage") && !has("SpecialItem")) {
      const engine::Vector3 s = t->localScale();
      t->set_localScale({s.x * 1.5f, s.y * 1.5f, s.z});
    }
    if (name == "Item" || name == "Item(Clone)") t->set_localScale({1.1f, 1.1f, 1});
    if (has("ButterCream") || has("Glaze")) {
      t->set_localScale({1, 1, 1});
      shouldEnableKnife = true;
      GameObject* knife = has("ButterCream") ? KnifeOf(butterCreamChunk, IngredientLevel(kButterCream))
                                             : KnifeOf(glazeChunk, IngredientLevel(kGlaze));
      if (knife && knife->activeSelf()) knife->SetActive(false);
    }
    if (has("Appetizer")) {
      t->set_localScale({1.25f, 1.25f, 1});
      streetkitchen::SetSprite(held, streetkitchen::SpriteAt(waffleDeliverySprite, ProductLevel(kWaffleEntry)));
    }
    if (has("Main Beverage")) t->set_localScale({1.25f, 1.25f, 1});
    if (has("SpecialItem")) t->set_localScale({1.5f, 1.5f, 1});
    return;
  }
  if (!held && shouldEnableKnife) {
    shouldEnableKnife = false;
    for (GameObject* knife :
         {KnifeOf(glazeChunk, IngredientLevel(kGlaze)), KnifeOf(butterCreamChunk, IngredientLevel(kButterCream))})
      if (knife && !knife->activeSelf()) knife->SetActive(true);
  }
}

// --- The waffle timing ------------------------------------------------------------------------

engine::Routine BakeryKitchenManager::CheckTimeForWafflePuttingOnTheTable() {
  Global::waffleKeepOnTableTimeInSec = 0;
  while (true) {
    co_yield engine::WaitForSeconds(1.0f);
    bool waiting = false;
    for (const auto& waffle : waffleForCheckMission) {
      if (!waffle) continue;
      auto* r = waffle->GetComponent<engine::SpriteRenderer>();
      if (r && r->enabled() && HoldsItem(waffle)) {
        waiting = true;
        break;
      }
    }
    Global::waffleKeepOnTableTimeInSec = waiting ? Global::waffleKeepOnTableTimeInSec + 1 : 0;
    if (Global::waffleKeepOnTableTimeInSec >= kWaffleWaitSeconds) break;
  }
  contracts::Get<contracts::Missions>().CheckMissions();
}

// --- Oven lights ------------------------------------------------------------------------------

void BakeryKitchenManager::SetBakeryOvenOnOffLight() {
  for (int i = 0; i < static_cast<int>(pizzaOven.size()) && i < static_cast<int>(isCakeBaking.size()); ++i) {
    const engine::Transform* slot = pizzaOven[static_cast<size_t>(i)].get();
    auto* oven = slot ? slot->GetComponent<PizzaOven>() : nullptr;
    isCakeBaking[static_cast<size_t>(i)] = oven && oven->isBaking && oven->isUnlocked;
  }
  for (int i = 0; i < static_cast<int>(isCakeBaking.size()); ++i) {
    const bool baking = isCakeBaking[static_cast<size_t>(i)];
    Show(At(ovenRedLight, i), baking);
    Show(At(ovenGreenLight, i), !baking);
  }
}

// --- Particles --------------------------------------------------------------------------------

void BakeryKitchenManager::EnablePlateParticle() {}

void BakeryKitchenManager::DisableAllParticles() {
  for (const auto& glow : plateParticleObject) Show(glow.get(), false);
}

engine::Routine BakeryKitchenManager::StopParticle(int id) {
  return streetkitchen::StopParticleLater(At(pastaReadyParticleObject, id));
}

// --- The end of a level -----------------------------------------------------------------------

bool BakeryKitchenManager::CheckForDishRemainAtLevelEnd() {
  for (const auto& worktop : slab)
    if (worktop && HoldsBakedCake(ChildNamed(worktop->gameObject(), "Item"))) return true;
  for (const auto& cup : hotChocolateForCheckMission)
    if (HoldsItem(cup)) return true;
  for (const auto& waffle : waffleForCheckMission)
    if (HoldsItem(waffle)) return true;
  for (const auto& slot : pizzaOven) {
    if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
    if (HoldsBakedCake(ChildAt(slot->gameObject(), 0))) return true;
  }
  return false;
}

bool BakeryKitchenManager::CheckForAllPastaOnPlates() {
  for (const auto& worktop : slab) {
    auto* cake = worktop ? ChildAt(worktop->gameObject(), 0) : nullptr;
    auto* record = cake ? cake->GetComponent<ProductManager>() : nullptr;
    if (!record || record->productID == -1) return false;
  }
  return true;
}

void BakeryKitchenManager::ResetKitchen() {
  for (const auto& worktop : slab) {
    if (!worktop) continue;
    GameObject* item = ChildAt(worktop->gameObject(), 0);
    if (auto* r = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr) r->set_enabled(false);
    EmptyCake(item);
    streetkitchen::Tint(worktop->gameObject(), engine::Color(1, 1, 1, 0));
  }
  for (const auto& slot : pizzaOven)
    if (slot) EmptyCake(ChildAt(slot->gameObject(), 0));

  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();

  streetkitchen::HideCustomers();
  for (const auto& worktop : slab)
    if (worktop) Show(ChildAt(worktop->gameObject(), 0), false);
  DisableAllParticles();

  if (Global::isBakeryWaffleUnlocked())
    streetkitchen::ResetAppetizerStation(appetizerRaw, ProductLevel(kWaffleEntry), appetizerPlates,
                                         ApplianceCapacity(kWafflePlatesEntry));
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}

// --- The timed checks -------------------------------------------------------------------------
