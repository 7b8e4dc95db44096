#pragma once
// A small street for the order tests: a customer handler with customer
// characters (their own default children, the callout anchor "ItemPlace" and
// the slot anchors under "Item Pos"), a template list the tests fill, the
// order builder, and a settable upgrade catalogue.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/bundles/Game.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/customers/StillCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace orders_test {

// The customer character, standing still for the test.
using TestMoveCustomer = StillCustomer;

// The upgrade catalogue: every record at `level` unless set one by one.
struct FakeUpgrades : contracts::UpgradeCatalogue {
  using Key = std::tuple<callouts::Record, int>;
  int level = 0;
  std::optional<int> maxLevel;
  std::map<Key, int> levels;
  std::vector<int> streetsAsked;

  void Set(callouts::Record record, int index, int value) { levels[{record, index}] = value; }
  std::optional<int> Find(int street, callouts::Record record, int index) {
    streetsAsked.push_back(street);
    auto found = levels.find({record, index});
    return found == levels.end() ? level : found->second;
  }
  std::optional<int> ingredientUpgradeLevel(int street, int index) override {
    return Find(street, callouts::Record::Ingredient, index);
  }
  std::optional<int> applianceUpgradeLevel(int street, int index) override {
    return Find(street, callouts::Record::Appliance, index);
  }
  std::optional<int> productUpgradeLevel(int street, int index) override {
    return Find(street, callouts::Record::Product, index);
  }
  std::optional<int> productMaxUpgradeLevel(int, int) override { return maxLevel; }
};

struct FakeFestival : contracts::Festival {
  int phase = 0;
  int CurrentSeletedPhase() override { return phase; }
};

// A part of a template: its ingredient id (none when absent), name, and
// whether it has a child of its own.
struct Part {
  std::optional<int> ingredient;
  std::string name = "part";
  bool withChild = false;
};

class OrdersTest : public testing_support::EngineTest {
 protected:
  // Where the characters stand, and their callout anchor and slot anchors.
  static constexpr engine::Vector3 kCharacterAt{2.0f, 1.0f, 0.0f};
  static constexpr engine::Vector3 kItemPlaceLocal{-1.5f, 1.25f, 0.0f};
  static engine::Vector3 SlotAnchor(int n) { return {-1.6f - 0.125f * n, 1.5f - 0.75f * n, 0.0f}; }
  static engine::Vector3 MainSlotAnchor(int n) { return {-1.7f, 1.25f - 0.5f * n, 0.0f}; }

  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    upgrades = std::make_shared<FakeUpgrades>();
    engine().SetService<contracts::UpgradeCatalogue>(upgrades);
  }
  void TearDown() override {
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    CustomerHandler::ResetForTests();
    CustomerOrderBuilder::ResetForTests();
    Global::ResetForTests();
    Game::ResetForTests();
    KitchenArt::ResetForTests();
  }

  // The street's handler, `characters` characters and the order builder.
  void BuildStreet(int street, int characters = 1) {
    Global::cityID = street;
    {
      engine::ConstructionScope scope;
      handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
      for (int c = 0; c < characters; ++c) handler->Customers.push_back(MakeCharacter(c, street));
    }
    builder = handler->gameObject()->AddComponent<CustomerOrderBuilder>();
  }

  engine::GameObject* MakeCharacter(int c, int street) {
    auto* figure = engine::GameObject::Create("Customer" + std::to_string(c));
    figure->transform()->set_position(kCharacterAt);
    figure->AddComponent<TestMoveCustomer>();
    figure->AddComponent<CustomerID>();
    const int own = CustomerHandler::DefaultChildCountForStreet(street);
    auto* itemPlace = engine::GameObject::Create(CustomerOrderBuilder::kItemPlaceName, figure->transform());
    itemPlace->transform()->set_localPosition(kItemPlaceLocal);
    auto* slots = engine::GameObject::Create(CustomerOrderBuilder::kItemPosName, figure->transform());
    slots->transform()->set_localPosition({0.3f, -0.2f, 0.0f});  // the anchors count relative to it
    for (int n = 0; n < 3; ++n) {
      engine::GameObject::Create("Item pos" + std::to_string(n + 1), slots->transform())
          ->transform()
          ->set_localPosition(SlotAnchor(n));
      engine::GameObject::Create("Main Item pos" + std::to_string(n + 1), slots->transform())
          ->transform()
          ->set_localPosition(MainSlotAnchor(n));
    }
    for (int part = 2; part < own; ++part)
      engine::GameObject::Create("own" + std::to_string(part), figure->transform());
    figure->SetActive(false);
    return figure;
  }

  // A template at index `index` of CustomerHandler::item, carrying productId
  // (none when negative), its own ingredient id if given, and the parts.
  engine::GameObject* Template(int index, int productId, std::vector<Part> parts = {},
                               std::optional<int> ownIngredient = std::nullopt,
                               engine::Vector3 at = {10.0f, 10.0f, 0.0f}) {
    auto* t = engine::GameObject::Create("Template" + std::to_string(index));
    t->transform()->set_position(at);
    t->AddComponent<engine::SpriteRenderer>()->set_sprite(engine::Sprites::Get("TemplateArt"));
    if (productId >= 0) t->AddComponent<ProductDetails>()->ID = productId;
    if (ownIngredient) t->AddComponent<IngredientDetails>()->ID = *ownIngredient;
    for (const Part& part : parts) {
      auto* child = engine::GameObject::Create(part.name, t->transform());
      child->AddComponent<engine::SpriteRenderer>()->set_sprite(engine::Sprites::Get("TemplatePartArt"));
      if (part.ingredient) child->AddComponent<IngredientDetails>()->ID = *part.ingredient;
      if (part.withChild)
        engine::GameObject::Create("inner", child->transform())
            ->AddComponent<engine::SpriteRenderer>()
            ->set_sprite(engine::Sprites::Get("TemplatePartArt"));
    }
    if (handler) {
      if (static_cast<int>(handler->item.size()) <= index) handler->item.resize(static_cast<size_t>(index) + 1);
      handler->item[static_cast<size_t>(index)] = t;
    }
    return t;
  }

  // Appends a row ordering `items` to both tables; returns its id.
  int AddRow(std::vector<int> items, bool dessert = false, int dessertId = 0) {
    const int id = static_cast<int>(handler->customerDetails.size());
    for (CustomerTable* table : {&handler->customerDetails, &handler->customerDetailsForTotal})
      table->push_back(std::make_shared<CustomerDetail>(id, static_cast<int>(items.size()), items, true, false, false,
                                                        false, 40.0f, 0.0f, 0, 0, false, 0, 0, dessert, false,
                                                        dessertId, false));
    return id;
  }

  engine::GameObject* Figure(int c = 0) const { return handler->Customers[static_cast<size_t>(c)].get(); }
  TestMoveCustomer* Move(int c = 0) const { return Figure(c)->GetComponent<TestMoveCustomer>(); }

  // The callout items over character c, in child order.
  std::vector<engine::Transform*> Callouts(int c = 0) const {
    std::vector<engine::Transform*> out;
    engine::Transform* t = Figure(c)->transform();
    for (int i = CustomerHandler::customerDefaultChildCount; i < t->childCount(); ++i) out.push_back(t->GetChild(i));
    return out;
  }

  // Builds the order of a fresh row on character 0 and returns its callout items.
  std::vector<engine::Transform*> Order(std::vector<int> items) {
    const int row = AddRow(std::move(items));
    builder->GetOrder(row, 0, 0);
    return Callouts();
  }

  static std::string SpriteName(const engine::Transform* t) {
    auto* renderer = t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string("<none>");
  }
  static int SortingOrder(const engine::Transform* t) {
    auto* renderer = t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sortingOrder() : -999;
  }
  // The name a street's table gives field at a level (or record part).
  static std::string ArtName(int street, std::string_view field, int level = 0, int part = 0) {
    return KitchenArt::ForStreet(street).Name(field, level, part).value_or("<not in the table>");
  }
  engine::Vector3 ItemPlaceWorld() const { return kCharacterAt + kItemPlaceLocal; }

  std::shared_ptr<FakeUpgrades> upgrades;
  CustomerHandler* handler = nullptr;
  CustomerOrderBuilder* builder = nullptr;
};

// Compares vectors component-wise within a small tolerance.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " y";
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " z";
}

}  // namespace orders_test
