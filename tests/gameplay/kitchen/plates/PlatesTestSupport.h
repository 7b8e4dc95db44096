#pragma once
// A street for the plate tests: a customer handler holding the street's item
// templates (built from the dish templates, in template order), plate slots
// with a plate record on their holder and one piece per ingredient, a sound
// manager over a silent audio back end, and upgrade tables the test fills.
//
// The composition routines of the other streets reuse it: BuildStreet(s)
// gives street s its templates, Plate(...) a slot with its pieces, and
// Upgrades() the ingredient and appliance entries their tails read.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace plates_test {

// Upgrade tables keyed by (street, entry); entries the test did not set are
// missing records. The festival truck's appliances are the festival's own
// tables (contracts::Festival), served by the same object.
struct FakeUpgrades : contracts::UpgradeCatalogue, contracts::Festival {
  std::map<std::pair<int, int>, IngredientUpgrade> ingredients;
  std::map<std::pair<int, int>, ApplianceUpgrade> appliances;
  std::map<int, ApplianceUpgrade> festival;

  const IngredientUpgrade* ingredientUpgrade(int street, int entry) override {
    auto it = ingredients.find({street, entry});
    return it == ingredients.end() ? nullptr : &it->second;
  }
  const ApplianceUpgrade* applianceUpgrade(int street, int entry) override {
    auto it = appliances.find({street, entry});
    return it == appliances.end() ? nullptr : &it->second;
  }
  const ApplianceUpgrade* festivalApplianceUpgrade(int entry) override {
    auto it = festival.find(entry);
    return it == festival.end() ? nullptr : &it->second;
  }
  // Ingredient entry `entry` of `street` at `level`, priced by `prices`.
  void Ingredient(int street, int entry, std::vector<int> prices, int level = 0) {
    IngredientUpgrade& row = ingredients[{street, entry}];
    row.ingredientID = entry;
    row.price = std::move(prices);
    row.upgradeLevel = level;
  }
  ApplianceUpgrade& Appliance(int street, int entry, std::vector<int> capacity, std::vector<int> times, int level = 0) {
    ApplianceUpgrade& row = appliances[{street, entry}];
    row.applianceID = entry;
    row.capacity = std::move(capacity);
    row.preprationTime = std::move(times);
    row.upgradeLevel = level;
    return row;
  }
};

// A plate slot: the slot object (PlateDetails, its own sprite), its holder
// "Item" (the plate record and its sprite) and the pieces under the holder.
struct PlateParts {
  engine::GameObject* slot = nullptr;
  engine::GameObject* holder = nullptr;
  ProductManager* plate = nullptr;
  std::vector<engine::GameObject*> pieces;  // in child order

  engine::GameObject* Piece(int ingredientId) const {
    for (auto* p : pieces)
      if (p->GetComponent<IngredientDetails>()->ID == ingredientId) return p;
    return nullptr;
  }
  // Ids of the pieces shown, in child order.
  std::vector<int> ShownPieces() const {
    std::vector<int> shown;
    for (auto* p : pieces)
      if (p->activeSelf()) shown.push_back(p->GetComponent<IngredientDetails>()->ID);
    return shown;
  }
};

class PlatesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    Ingredients::ResetForTests();
    Products::ResetForTests();
    ProductManager::ResetForTests();
    CustomerHandler::ResetForTests();
    SoundManager::ResetForTests();
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    auto* soundObject = engine::GameObject::Create("SoundManager");
    sound = soundObject->AddComponent<SoundManager>();
    sound->SetUpDefaults();
    upgrades = std::make_shared<FakeUpgrades>();
    engine().SetService<contracts::UpgradeCatalogue>(upgrades);
    engine().SetService<contracts::Festival>(upgrades);
  }
  void TearDown() override {
    engine_.reset();
    CustomerHandler::ResetForTests();
    SoundManager::ResetForTests();
    ProductManager::ResetForTests();
    Ingredients::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // The street's customer handler with its item templates, in template order.
  CustomerHandler* BuildStreet(int street) {
    Global::cityID = street;
    auto* handlerObject = engine::GameObject::Create("CustomerHandler");
    handler = handlerObject->AddComponent<CustomerHandler>();
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(street))
      handler->item.emplace_back(DishTemplates::CreateTemplateObject(t.productId, handlerObject->transform()));
    return handler;
  }

  // A plate slot with one hidden piece per id, the record's first frame run.
  PlateParts Plate(const std::vector<int>& pieceIds, int slotId = 0, std::string holderName = "Item",
                   std::string slotName = "Plate") {
    PlateParts parts;
    parts.slot = engine::GameObject::Create(std::move(slotName));
    parts.slot->AddComponent<PlateDetails>()->ID = slotId;
    parts.slot->AddComponent<engine::SpriteRenderer>();
    parts.holder = engine::GameObject::Create(std::move(holderName), parts.slot->transform());
    parts.holder->AddComponent<engine::SpriteRenderer>();
    for (const int id : pieceIds) {
      auto* piece = engine::GameObject::Create("Piece" + std::to_string(id), parts.holder->transform());
      piece->AddComponent<IngredientDetails>()->ID = id;
      piece->AddComponent<engine::SpriteRenderer>();
      piece->SetActive(false);
      parts.pieces.push_back(piece);
    }
    parts.plate = parts.holder->AddComponent<ProductManager>();
    parts.plate->item = parts.holder;
    Step();
    return parts;
  }

  // Effects the sound manager started since the last call, by clip slot.
  std::vector<engine::AudioClipPtr> TakeSounds() {
    std::vector<engine::AudioClipPtr> played;
    const auto sources = sound->GetSFXAudioSources();
    for (size_t s = kDedicatedSources; s < sources.size(); ++s)
      if (seen_.insert(sources[s]->GetInstanceID()).second) played.push_back(sources[s]->clip());
    return played;
  }
  engine::AudioClipPtr OnPlateClip() const { return sound->ClipAt(kOnPlateSlot); }

  static constexpr size_t kDedicatedSources = 7;
  static constexpr int kOnPlateSlot = 14;  // SFX_ON_PLATE's clip

  SoundManager* sound = nullptr;
  CustomerHandler* handler = nullptr;
  std::shared_ptr<FakeUpgrades> upgrades;

 private:
  std::set<int> seen_;
};

}  // namespace plates_test
