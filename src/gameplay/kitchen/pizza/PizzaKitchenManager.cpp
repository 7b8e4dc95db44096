// The pizza kitchen's life cycle: the single instance, the per-frame hook,
// item unlocking by level, the layer pictures and the stations for the bought
// levels, the oven lights, the main drink's start, the particle and dust-bin
// switches, the coin lesson, the timed mission checks, and the links through
// which the level screen, the result screen, the customers, the trays, the
// ovens, the plates and the tutorial reach the live kitchen.

#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/pizza/PizzaIds.h"
#include "gameplay/kitchen/pizza/PizzaStreetRecord.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLife.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Ref;
using SpriteTable = std::vector<engine::SpritePtr>;

using namespace pizzakitchen;

const streetkitchen::StreetLevels& Levels() {
  static const streetkitchen::StreetLevels levels{PizzaKitchenManager::kStreet};
  return levels;
}

using namespace streetkitchen::stationnames;
using streetkitchen::SetBoxCollider;

// An oven's light shows `sprite`; nothing for a missing light.
void SetLight(GameObject* light, const engine::SpritePtr& sprite) {
  if (engine::IsAlive(light)) SetSprite(light, sprite);
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen", the pizza kitchen's art and hold, and the
// result screen's unlock, answered by the live pizza kitchen. Held weakly:
// once the kitchen is gone every call is skipped.
class PizzaKitchenServices : public streetkitchen::StreetKitchenAnswers<PizzaKitchenManager>,
                             public contracts::PizzaKitchen {
 public:
  explicit PizzaKitchenServices(PizzaKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::PizzaKitchenManager), kitchen_(kitchen) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  GameObject* itemSelected() override { return StreetKitchenAnswers::itemSelected(); }
  GameObject* refillSpecialItem2() override {
    auto* k = kitchen_.get();
    return k ? k->refillSpecialItem2.get() : nullptr;
  }

  // --- contracts::PizzaKitchen
  const PizzaPlateSprites* plateSprites() override { return kitchen_.get(); }
  const PizzaOvenSprites* ovenSprites() override { return kitchen_.get(); }
  void SetPizzaOvenOnLight(GameObject* ovenLight) override {
    if (auto* k = kitchen_.get()) k->SetPizzaOvenOnLight(ovenLight);
  }
  void SetPizzaOvenOnOffLight_2(GameObject* ovenLight) override {
    if (auto* k = kitchen_.get()) k->SetPizzaOvenOnOffLight(ovenLight);
  }
  GameObject* kitchenObject() override {
    auto* k = kitchen_.get();
    return k ? k->gameObject() : nullptr;
  }
  bool isItemSelected() override {
    auto* k = kitchen_.get();
    return k && k->isItemSelected;
  }
  GameObject* selectedObject() override {
    auto* k = kitchen_.get();
    return k ? k->selectedObject.get() : nullptr;
  }
  std::vector<engine::Transform*> slab() override { return Plain(&PizzaKitchenManager::slab); }
  std::vector<engine::Transform*> pizzaOven() override { return Plain(&PizzaKitchenManager::pizzaOven); }
  std::vector<GameObject*> roundPizzaBase() override { return Plain(&PizzaKitchenManager::roundPizzaBase); }
  std::vector<GameObject*> appetizerPlates() override { return Plain(&PizzaKitchenManager::appetizerPlates); }
  bool isPizzaWithOliveServedToCustomer() override { return PizzaKitchenManager::isPizzaWithOliveServedToCustomer; }
  void set_isPizzaWithOliveServedToCustomer(bool served) override {
    PizzaKitchenManager::isPizzaWithOliveServedToCustomer = served;
  }

 private:
  // `Owner` is the kitchen or the street-kitchen behaviour that declares the list.
  template <class T, class Owner>
  std::vector<T*> Plain(std::vector<Ref<T>> Owner::*list) {
    std::vector<T*> out;
    if (auto* k = kitchen_.get())
      for (const auto& item : k->*list) out.push_back(item.get());
    return out;
  }

  Ref<PizzaKitchenManager> kitchen_;
};

// --- Construction -----------------------------------------------------------------------------

PizzaKitchenManager::PizzaKitchenManager() {
  // The street-kitchen behaviour's values this street starts otherwise.
  maxScaledSizeOfDeliveryItem = 0.5f;
  platesOrignalScale = 1.5f;
  // The plates spell a composition as its ingredient ids, each followed by a
  // comma: the base first, the toppings in rising order.
  static const char* const kToppings[] = {"",          "10,",       "11,",          "12,",      "13,",    "10,11,",
                                          "10,12,",    "10,13,",    "11,12,",       "11,13,",   "12,13,", "10,11,13,",
                                          "10,12,13,", "10,11,12,", "10,11,12,13,", "11,12,13,"};
  static const char* const kWithCheese[] = {"10,",       "10,11,",    "10,12,",    "10,13,",
                                            "10,11,13,", "10,12,13,", "10,11,12,", "10,11,12,13,"};
  int next = 0;
  int nextDelivery = 0;
  for (int base : {kRoundBaseId, kSquareBaseId, kTriangleBaseId}) {
    const std::string prefix = std::to_string(base) + ",";
    for (const char* toppings : kToppings) productIDsDictionary[prefix + toppings] = next++;
    for (const char* toppings : kWithCheese) productIDsDictionaryDelivery[prefix + toppings] = nextDelivery++;
  }
}

// --- Levels -----------------------------------------------------------------------------------

int PizzaKitchenManager::IngredientLevel(int entry) { return Levels().Ingredient(entry); }
int PizzaKitchenManager::ApplianceLevel(int entry) { return Levels().Appliance(entry); }
int PizzaKitchenManager::ProductLevel(int entry) { return Levels().Product(entry); }
int PizzaKitchenManager::ApplianceCapacity(int entry) { return Levels().Capacity(entry); }

// --- Life cycle -------------------------------------------------------------------------------

void PizzaKitchenManager::OnClaimed() {
  ChangeItemSpriteAccordingToUpgradeLevel();
  streetkitchen::RegisterTimedChecks<PizzaKitchenManager>(TimedChecks());
  InstallServices();
}

void PizzaKitchenManager::OnReleased() { RemoveServices(); }

void PizzaKitchenManager::OnStarting() {
  deliveryRotationForPizza = engine::Quaternion::Euler(0, 0, 0);
  PlayerExperience::SetHUDValue();
}

void PizzaKitchenManager::OnStarted() { SetPizzaOvenOnOffLight(); }

void PizzaKitchenManager::InstallServices() {
  services_.Install<contracts::StreetKitchen, contracts::PizzaKitchen>(std::make_shared<PizzaKitchenServices>(this));
}

// Only our own entries: a later kitchen may have replaced them already.
void PizzaKitchenManager::RemoveServices() { services_.RemoveAll(); }

void PizzaKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  selectedSlab = -1;
  isPizzaWithOliveServedToCustomer = false;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Layer pictures ---------------------------------------------------------------------------

void PizzaKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  struct Layer {
    int id;
    int entry;
    // By group: round, square, triangle; null where the id does not belong.
    const SpriteTable* tables[3];
    // The square group's table on plates other than 0 and 3; null: the same.
    const SpriteTable* squareElsewhere;
  };
  const Layer layers[] = {
      {kRoundBaseId, kRoundBase, {&roundPizzaBaseSprites, nullptr, nullptr}, nullptr},
      {kSquareBaseId, kSquareBase, {nullptr, &squarePizzaBaseSprites, nullptr}, &squarePizzaBaseLeftSprites},
      {kTriangleBaseId, kTriangleBase, {nullptr, nullptr, &trianglePizzaBaseSprites}, nullptr},
      {kCheeseId,
       kCheese,
       {&roundPizzaCheeseSprites, &squarePizzaCheeseSprites, &trianglePizzaCheeseSprites},
       &squarePizzaCheeseLeftSprites},
      {kOliveId, kOlive, {&roundPizzaOliveSprites, &squarePizzaOliveSprites, &trianglePizzaOliveSprites}, nullptr},
      {kPepperoniId,
       kPepperoni,
       {&roundPizzaPepperoniSprites, &squarePizzaPepperoniSprites, &trianglePizzaPepperoniSprites},
       nullptr},
      {kJalapenoId,
       kJalapeno,
       {&roundPizzaJalapenoSprites, &squarePizzaJalapenoSprites, &trianglePizzaJalapenoSprites},
       nullptr},
  };
  constexpr int kSquareGroup = 1;

  for (int plate = 0; plate < static_cast<int>(slab.size()); ++plate) {
    engine::Transform* slot = slab[static_cast<size_t>(plate)].get();
    GameObject* item = slot ? ChildNamed(slot->gameObject(), "Item") : nullptr;
    if (!item) continue;
    const bool frontPlate = plate == 0 || plate == 3;
    for (int group = 0; group < 3 && group < item->transform()->childCount(); ++group) {
      engine::Transform* pizza = item->transform()->GetChild(group);
      for (int c = 0; c < pizza->childCount(); ++c) {
        GameObject* piece = pizza->GetChild(c)->gameObject();
        auto* details = piece->GetComponent<IngredientDetails>();
        if (!details) continue;
        for (const Layer& layer : layers) {
          if (layer.id != details->ID) continue;
          const SpriteTable* table = layer.tables[group];
          if (group == kSquareGroup && !frontPlate && layer.squareElsewhere) table = layer.squareElsewhere;
          if (!table) break;
          if (auto* r = piece->GetComponent<engine::SpriteRenderer>())
            r->set_sprite(SpriteAt(*table, IngredientLevel(layer.entry)));
          break;
        }
      }
    }
  }
}

// --- Unlocking --------------------------------------------------------------------------------

void PizzaKitchenManager::CheckForItemUnlocking(int levelNo) {
  const streetkitchen::StreetLevels& levels = Levels();
  auto reached = [&](std::optional<int> unlock) { return streetkitchen::StreetLevels::Reached(levelNo, unlock); };

  streetkitchen::UnlockFirstReached(levels, pizzastreet::kUnlocks, levelNo);
  // The olive lesson holds the level from its first one on.
  MenuSystem* host = MenuSystem::instance();
  const bool inLevel = host && host->currentStateID == StateID::InGameState;
  if (reached(levels.IngredientUnlock(kOlive)) && !Global::isPizzaBakeWithOliveOnBoardingDone() && inLevel)
    contracts::Get<contracts::Tutorial>().set_onBoardingPlaying(true);

  Show(At(roundPizzaBase, IngredientLevel(kRoundBase)), true);
  Show(At(pizzaCheese, IngredientLevel(kCheese)), true);
  if (Global::PizzaBaseTriangleUnlocked() != 0) Show(At(trianglePizzaBase, IngredientLevel(kTriangleBase)), true);
  if (Global::PizzaBaseSquareUnlocked() != 0) Show(At(suqarePizzaBase, IngredientLevel(kSquareBase)), true);

  if (Global::isChickenWingsUnlockedPizzaStreet()) {
    Show(At(appetizerRaw, ProductLevel(kWingsEntry)), true);
    streetkitchen::ShowUsablePlates(appetizerPlates, ApplianceCapacity(kWingsPlatesEntry));
  }

  // Level L of the ovens opens slots 0 to L.
  const int lastOven = ApplianceLevel(kOvensEntry);
  for (int i = 0; i <= lastOven && i < static_cast<int>(pizzaOven.size()); ++i) {
    engine::Transform* oven = pizzaOven[static_cast<size_t>(i)].get();
    if (!oven) continue;
    SetBoxCollider(oven->gameObject(), true);
    Show(ChildNamed(oven->gameObject(), "Locked"), false);
    Show(ChildNamed(oven->gameObject(), "CloseDoor"), false);
    Show(ChildNamed(oven->gameObject(), "OpenDoor"), true);
  }
}

// --- Start of play ----------------------------------------------------------------------------

void PizzaKitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  const int plates = ApplianceCapacity(kPlatesEntry);
  for (int i = 0; i < plates && i < static_cast<int>(slabLock.size()); ++i) Show(At(slabLock, i), false);

  if (BeverageManager* drinks = BeverageManager::instance()) {
    const int dispensers = ApplianceCapacity(kDispensersEntry);
    for (int i = 0; i < dispensers && i < static_cast<int>(drinks->colaDispencer.size()); ++i) drinks->ShowDispenser(i);
  }

  ShowChunk(pizzaCheeseChunk, IngredientLevel(kCheese));
  if (Global::PizzaOliveUnlocked() != 0) ShowChunk(pizzaOliveChunk, IngredientLevel(kOlive));
  if (Global::PizzaJalapenoUnlocked() != 0) ShowChunk(pizzaJalapenoChunk, IngredientLevel(kJalapeno));
  if (Global::PizzaPepperoniUnlocked() != 0) ShowChunk(pizzaPepperoniChunk, IngredientLevel(kPepperoni));

  // No truffles are sold in super-chef levels.
  if (Global::isSuperChefGameMode) {
    if (SpecialItem2* tray = SpecialItem2::instance())
      if (engine::Transform* parent = tray->transform()->parent()) parent->gameObject()->SetActive(false);
  }

  offsetY = streetkitchen::CarriedItemLift();
}

// --- Per frame --------------------------------------------------------------------------------

namespace {

// The pizza street's pick-up rule: a ready item (not an ingredient, not the
// drink) doubles in size with its first active child at three quarters
// unless it is the truffle; the cheese, the wings and the drink take a fixed
// size.
streetkitchen::PickUpScale PizzaPickUpScale(GameObject* held) {
  const std::string& name = held->name();
  auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
  engine::Vector3 scale = held->transform()->localScale();
  bool changed = false;
  if (!has("Ingredient") && !has("Main Beverage")) {
    if (has("Item") && !has("Special")) {
      for (int i = 0; i < held->transform()->childCount(); ++i) {
        engine::Transform* child = held->transform()->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        child->set_localScale({0.75f, 0.75f, 1});
        break;
      }
    }
    scale = {scale.x * 2, scale.y * 2, scale.z};
    changed = true;
  }
  if (has("PizzaCheese") || has("Appetizer") || has("Main Beverage")) {
    scale = {1.5f, 1.5f, 1};
    changed = true;
  }
  return changed ? streetkitchen::PickUpScale::Set(scale) : streetkitchen::PickUpScale::Keep();
}

}  // namespace

void PizzaKitchenManager::PizzaKitchenManagerUpdate() {
  GameObject* held = selectedObject.get();
  if (!held) return;
  streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame([held](const std::string&) {
    return engine::IsAlive(held) ? PizzaPickUpScale(held) : streetkitchen::PickUpScale::Keep();
  });
}

// --- Oven lights ------------------------------------------------------------------------------

void PizzaKitchenManager::SetPizzaOvenOnOffLight() {
  for (const auto& slot : pizzaOven) {
    auto* oven = slot ? slot->GetComponent<PizzaOven>() : nullptr;
    if (!oven || !oven->isBaking || !oven->isUnlocked) continue;
    SetLight(oven->ovenLight.get(), greenlightSprite);
  }
}

void PizzaKitchenManager::SetPizzaOvenOnOffLight(GameObject* ovenLight) { SetLight(ovenLight, redlightSprite); }

void PizzaKitchenManager::SetPizzaOvenOnLight(GameObject* ovenLight) { SetLight(ovenLight, greenlightSprite); }

// --- Particles --------------------------------------------------------------------------------

engine::Routine PizzaKitchenManager::StopParticle(int id) {
  return streetkitchen::StopParticleLater(At(pastaReadyParticleObject, id));
}

void PizzaKitchenManager::DisableAllParticles() {
  for (const auto& glow : plateParticleObject) Show(glow.get(), false);
}

// --- The timed checks -------------------------------------------------------------------------
