#pragma once
// The pizza kitchen's test fixture.
//
//   class SetUpTest : public pizzatest::PizzaKitchenTest {};
//   TEST_F(SetUpTest, ...) {
//     BuildKitchen();       // the small pizza kitchen from the kit's builder
//     Step();               // Start: unlocking and station set-up
//   }
//
// Every test starts with fresh statics, street 1, the screen host on the
// level screen, the upgrade tables (`upgrades`: every pizza entry at level 0
// and unlock level 0, capacities from the layout) serving contracts::UpgradeCatalogue
// and contracts::UpgradeCatalogue, a recording tutorial (`onBoarding`, no lesson
// playing) and the recording missions, quests, achievements and analytics
// (`sinks`, writing to `calls`). Tests change rows and flags before
// BuildKitchen() / the first Step().
//
// The small kitchen, in world units (the camera sees x -8.9..8.9 by y -5..5):
//   plates "Plate0".."Plate<n-1>" at y -3.5, x -4 + 1.6 i: collider,
//     ProductMover, PlateDetails{ID i}, a sprite; child "Item" (ProductManager,
//     a sprite) whose children 0, 1, 2 are the groups "Round", "Square" and
//     "Triangle", each with the layers "Layer<id>" (IngredientDetails{ID}, a
//     sprite): the group's base (7, 8 or 9) and the toppings 10 to 13.
//   oven slots "Oven0".."Oven3" at y -1.5, x -4 + 1.8 i: PizzaOven{ID i}, a
//     box collider (off), children "OvenItem" (child 0, its item:
//     ProductManager, a sprite), "Locked", "CloseDoor" (shown), "OpenDoor"
//     (hidden) and "Light" (a sprite, the slot's ovenLight).
//   chicken-wings plates "WingsPlate0".."WingsPlate2" at y 0.3 (a sprite,
//     children "Lock" and "Portion" with a sprite).
//   sources by level, hidden, all levels of one source on one spot of the
//     column x -7.5: "RoundBase_<L>" (y 4.5), "SquareBase_<L>" (3.4),
//     "TriangleBase_<L>" (2.3), "PizzaCheese_<L>" (1.2), "PizzaOlive_<L>"
//     (0.1), "PizzaJalapeno_<L>" (-1.0), "PizzaPepperoni_<L>" (-2.1), and
//     "ChickenWings_Raw<L>" at x -6.2, y 4.5.
//   topping pieces (the chunk records, hidden, two each) "CheeseChunk<L>",
//     "OliveChunk<L>", "JalapenoChunk<L>", "PepperoniChunk<L>".
//   the dust bin "DustBin" at (7.5, 3): collider, children "open" (hidden)
//     and "close"; the truffle refill button (hidden); "ResultScreen" (hidden).
//   sprite tables of four placeholders named "<table>_<level>".
// Customers come with Seat(): "Customer<place + 1>" at x -3 + 2 place, y 3.5,
// with MoveCustomer, CustomerID, CustomerCharacterstics, both order records
// and one callout per ordered product named by its id.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Tutorial.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace pizzatest {

// The street's products the tests serve.
inline constexpr int kRoundCheese = 12;   // RC
inline constexpr int kRoundOlive = 13;    // RCO
inline constexpr int kSquareCheese = 17;  // SC
inline constexpr int kPeachIcedTea = 23;
inline constexpr int kChickenWings = 24;
inline constexpr int kChocolateTruffle = 25;

// Sizes of the small kitchen; the default catalogue's capacities follow them
// at every level, so by default every station is in use.
struct PizzaKitchenLayout {
  int plates = 4;
  int ovens = 4;
  int wingsPlates = 3;
  int dispensers = 0;
};

// Rest scales of the order callouts by kind: 0 pizza, 1 iced tea, 2 wings, 5 truffle.
inline const std::vector<float> kCalloutScales{0.5f, 0.6f, 0.45f, 0.75f, 0.3f, 0.35f};

using kitchenkit::Guest;

class PizzaKitchenTest : public kitchenkit::StreetKitchenTest<PizzaKitchenManager> {
 protected:
  void SetUp() override {
    StreetKitchenTest::SetUp();
    DefaultCatalogue(layout);
  }

 public:
  // --- The catalogue -------------------------------------------------------------------

  // Every pizza entry at level 0: ingredients 0 to 6, products 0 to 2,
  // appliances 0 (plates), 1 (wings plates), 2 (dispensers) and 3 (ovens;
  // level L opens L + 1 slots). The round base, the cheese, the iced tea and
  // the appliances unlock at level 0; the other items at kLater, so a test
  // unlocks only what it names.
  static constexpr int kLater = 100;
  void DefaultCatalogue(const PizzaKitchenLayout& l) {
    const int street = PizzaKitchenManager::kStreet;
    for (int entry = 0; entry <= 6; ++entry)
      upgrades->Ingredient(street, entry, 0, entry == 0 || entry == 3 ? 0 : kLater);
    for (int entry = 0; entry <= 2; ++entry) upgrades->Product(street, entry, 0, entry == 0 ? 0 : kLater);
    auto all = [](int n) { return std::vector<int>{n, n, n, n}; };
    upgrades->Appliance(street, 0, 0, all(l.plates));
    upgrades->Appliance(street, 1, 0, all(l.wingsPlates));
    upgrades->Appliance(street, 2, 0, all(l.dispensers));
    upgrades->Appliance(street, 3, 0, {1, 2, 3, 4});
  }

  // --- Building ------------------------------------------------------------------------

  // Builds the small kitchen inside one construction scope, so the kitchen's
  // creation sees its scene data; `beforeCreation` runs inside the scope.
  PizzaKitchenManager* BuildKitchen(const PizzaKitchenLayout& l = {},
                                    const std::function<void(PizzaKitchenManager&)>& beforeCreation = {}) {
    layout = l;
    engine::ConstructionScope scope;
    PizzaKitchenManager& k = *CreateKitchen("PizzaKitchenManager");

    for (int i = 0; i < l.plates; ++i) {
      auto* plate = PlateSlot(i, {-4.0f + 1.6f * i, -3.5f, 0});
      auto* item = plate->transform()->GetChild(0)->gameObject();
      Drawn(item, "pizza");
      const char* groups[] = {"Round", "Square", "Triangle"};
      for (int g = 0; g < 3; ++g) {
        auto* group = scene.Object(groups[g], plate->transform()->position(), item);
        for (int id : {7 + g, 10, 11, 12, 13}) {
          auto* layer = scene.Object("Layer" + std::to_string(id), plate->transform()->position(), group);
          layer->AddComponent<IngredientDetails>()->ID = id;
          Drawn(layer, "layer");
        }
      }
      k.slab.push_back(plate->transform());
      k.slabLock.push_back(scene.Object("SlabLock" + std::to_string(i), {}, plate));
      k.plateParticleObject.push_back(Hidden(scene.Object("PlateGlow" + std::to_string(i), {}, plate)));
      k.pastaReadyParticleObject.push_back(
          scene.Object("Ready" + std::to_string(i), {}, plate)->AddComponent<engine::ParticleSystem>());
    }

    for (int i = 0; i < l.ovens; ++i) {
      auto* slot = scene.Object("Oven" + std::to_string(i), {-4.0f + 1.8f * i, -1.5f, 0});
      slot->AddComponent<engine::BoxCollider>()->set_enabled(false);
      auto* oven = slot->AddComponent<PizzaOven>();
      oven->ID = i;
      auto* ovenItem = scene.Object("OvenItem", {}, slot);
      ovenItem->AddComponent<ProductManager>()->item = ovenItem;
      oven->itemRenderer = Drawn(ovenItem, "ovenPizza");
      oven->item = ovenItem->transform();
      scene.Object("Locked", {}, slot);
      oven->closedDoor = scene.Object("CloseDoor", {}, slot);
      oven->openedDoor = Hidden(scene.Object("OpenDoor", {}, slot));
      auto* light = scene.Object("Light", {}, slot);
      Drawn(light, "light");
      oven->ovenLight = light;
      k.pizzaOven.push_back(slot->transform());
    }

    for (int i = 0; i < l.wingsPlates; ++i) {
      auto* plate = Hidden(scene.Object("WingsPlate" + std::to_string(i), {-4.0f + 1.2f * i, 0.3f, 0}));
      Drawn(plate, "wingsPlate");
      scene.Object("Lock", {}, plate);
      Drawn(scene.Object("Portion", {}, plate), "wingsPortion");
      k.appetizerPlates.push_back(plate);
    }

    auto sources = [&](const std::string& prefix, float x, float y,
                       std::vector<engine::Ref<engine::GameObject>>& into) {
      for (int level = 0; level < 4; ++level)
        into.push_back(
            Hidden(scene.Touchable(prefix + std::to_string(level), {x, y, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f})));
    };
    sources("RoundBase_", -7.5f, 4.5f, k.roundPizzaBase);
    sources("SquareBase_", -7.5f, 3.4f, k.suqarePizzaBase);
    sources("TriangleBase_", -7.5f, 2.3f, k.trianglePizzaBase);
    sources("PizzaCheese_", -7.5f, 1.2f, k.pizzaCheese);
    sources("PizzaOlive_", -7.5f, 0.1f, k.pizzaOlive);
    sources("PizzaJalapeno_", -7.5f, -1.0f, k.pizzaJalapeno);
    sources("PizzaPepperoni_", -7.5f, -2.1f, k.pizzaPepperoni);
    sources("ChickenWings_Raw", -6.2f, 4.5f, k.appetizerRaw);
    auto chunks = [&](const std::string& prefix, auto& into) {
      for (int level = 0; level < 4; ++level) {
        typename std::decay_t<decltype(into)>::value_type record;
        for (int p = 0; p < 2; ++p)
          record.obj.push_back(Hidden(scene.Object(prefix + std::to_string(level), {-6.2f + 0.5f * p, 1.2f, 0})));
        into.push_back(record);
      }
    };
    chunks("CheeseChunk", k.pizzaCheeseChunk);
    chunks("OliveChunk", k.pizzaOliveChunk);
    chunks("JalapenoChunk", k.pizzaJalapenoChunk);
    chunks("PepperoniChunk", k.pizzaPepperoniChunk);

    CounterPieces();
    k.refillSpecialItem2 = Hidden(scene.Object("TruffleRefillButton", {7.5f, 1.8f, 0}));

    k.roundPizzaBaseSprites = SpriteTable("roundBase");
    k.squarePizzaBaseSprites = SpriteTable("squareBase");
    k.squarePizzaBaseLeftSprites = SpriteTable("squareBaseLeft");
    k.trianglePizzaBaseSprites = SpriteTable("triangleBase");
    k.roundPizzaCheeseSprites = SpriteTable("roundCheese");
    k.squarePizzaCheeseSprites = SpriteTable("squareCheese");
    k.squarePizzaCheeseLeftSprites = SpriteTable("squareCheeseLeft");
    k.trianglePizzaCheeseSprites = SpriteTable("triangleCheese");
    k.roundPizzaOliveSprites = SpriteTable("roundOlive");
    k.squarePizzaOliveSprites = SpriteTable("squareOlive");
    k.trianglePizzaOliveSprites = SpriteTable("triangleOlive");
    k.roundPizzaPepperoniSprites = SpriteTable("roundPepperoni");
    k.squarePizzaPepperoniSprites = SpriteTable("squarePepperoni");
    k.trianglePizzaPepperoniSprites = SpriteTable("trianglePepperoni");
    k.roundPizzaJalapenoSprites = SpriteTable("roundJalapeno");
    k.squarePizzaJalapenoSprites = SpriteTable("squareJalapeno");
    k.trianglePizzaJalapenoSprites = SpriteTable("triangleJalapeno");
    k.coffeeDeliverySprite = SpriteTable("icedTeaDelivery");
    k.cheeseCakeDeliverySprite = SpriteTable("truffleDelivery");
    k.redlightSprite = Sprite("redLight");
    k.greenlightSprite = Sprite("greenLight");
    k.deliveryItemOrignalScale = kCalloutScales;

    if (beforeCreation) beforeCreation(k);
    return kitchen;
  }

  // The small kitchen with a customer table, started.
  void Open(const PizzaKitchenLayout& l = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    BuildKitchen(l);
    Step();
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* PlateObject(int plate) const {
    return kitchen->slab.at(static_cast<size_t>(plate))->gameObject();
  }
  engine::GameObject* PlateItem(int plate) const { return PlateObject(plate)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateRecord(int plate) const { return PlateItem(plate)->GetComponent<ProductManager>(); }
  // A layer of plate `plate`'s pizza group (0 round, 1 square, 2 triangle).
  engine::GameObject* Layer(int plate, int group, int ingredientId) const {
    engine::Transform* g = PlateItem(plate)->transform()->GetChild(group);
    for (int i = 0; i < g->childCount(); ++i)
      if (g->GetChild(i)->GetComponent<IngredientDetails>()->ID == ingredientId) return g->GetChild(i)->gameObject();
    return nullptr;
  }
  engine::GameObject* OvenObject(int slot) const {
    return kitchen->pizzaOven.at(static_cast<size_t>(slot))->gameObject();
  }
  PizzaOven* Oven(int slot) const { return OvenObject(slot)->GetComponent<PizzaOven>(); }
  static engine::GameObject* Child(engine::GameObject* go, const std::string& name) {
    engine::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }

  // A baked pizza `productId` on plate `plate`, worth price and xp.
  void Pizza(int plate, int productId, int price, int xp, const std::string& key = "7,10,") {
    ProductManager* record = PlateRecord(plate);
    record->productID = productId;
    record->isItemPrepared = true;
    record->productPrice = price;
    record->XP = xp;
    record->spriteName = key;
    PlateObject(plate)->GetComponent<PlateDetails>()->isEmpty = false;
  }

  // A drink, wings portion or truffle item carrying ProductDetails.
  engine::GameObject* Item(const std::string& name, int productId, int price, int xp,
                           engine::GameObject* parent = nullptr) {
    return kitchenkit::ProductItem(scene, name, {5.0f, -2.0f, 0}, productId, price, xp, parent);
  }

  // A customer at counter place `place` (record id = place) wanting `order`,
  // with `left` of `full` seconds of patience.
  Guest Seat(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    return kitchenkit::SeatGuest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                                 [this](engine::GameObject* figure, int id) { AddCallout(figure, id); });
  }
  engine::GameObject* AddCallout(engine::GameObject* figure, int id) {
    auto* callout = scene.Object(std::to_string(id), figure->transform()->position(), figure);
    callout->AddComponent<ProductDetails>()->ID = id;
    Drawn(callout, "callout");
    const float s = kCalloutScales[static_cast<size_t>(CalloutKind(id))];
    callout->transform()->set_localScale({s, s, 1});
    return callout;
  }
  static int CalloutKind(int productId) {
    switch (productId) {
      case kPeachIcedTea:
        return 1;
      case kChickenWings:
        return 2;
      case kChocolateTruffle:
        return 5;
      default:
        return 0;
    }
  }
  static engine::GameObject* Callout(engine::GameObject* customer, int n) {
    return customer->transform()->GetChild(CustomerHandler::customerDefaultChildCount + n)->gameObject();
  }
  static void Put(CustomerTable& table, int index, const CustomerDetailPtr& record) {
    kitchenkit::PutRecord(table, index, record);
  }

  // A truffle order on the customer (a callout "SpecialItem2" for product 25).
  void OrderTruffle(Guest& g, bool isOrdered = true, bool isTimeOver = false) {
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{SpecialItemDetail(
        g.move->customerID, kChocolateTruffle, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false, isTimeOver)};
    auto* callout = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    callout->AddComponent<ProductDetails>()->ID = kChocolateTruffle;
  }

  // The truffle tray with `pieces` pieces, `stock` of them in stock, on its
  // stand "TruffleStand" (returned).
  engine::GameObject* TruffleTray(int pieces, int stock) {
    Global::set_ChocolateTruffleUnlocked(1);
    Global::set_ChocolateTruffleCount(stock);
    engine::ConstructionScope scope;
    auto* stand = scene.Object("TruffleStand", {3.4f, 0.2f, 0});
    auto* trayObject = scene.Object("TruffleTray", {3.4f, 0.2f, 0}, stand);
    for (int i = 0; i < pieces; ++i) {
      auto* piece = scene.Touchable("SpecialItem2", {3.4f, 0.2f, 0}, trayObject, nullptr, {0.8f, 0.6f, 1.0f});
      auto* record = piece->AddComponent<ProductDetails>();
      record->ID = kChocolateTruffle;
      record->price = 9;
      record->XP = 2;
      Drawn(piece, "truffle");
    }
    tray = trayObject->AddComponent<SpecialItem2>();
    return stand;
  }

  SpecialItem2* tray = nullptr;
  PizzaKitchenLayout layout;
};

}  // namespace pizzatest
