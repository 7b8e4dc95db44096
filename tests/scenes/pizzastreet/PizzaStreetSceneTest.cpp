// The pizza street as its kitchen and appliances will find it: every list the
// kitchen indexes has the length its largest capacity and level 3 need, under
// the names the kitchen compares; the hierarchy it walks (a plate's pizza and
// its bases and toppings, an oven slot's item, doors and lights, a wings
// plate's lock and portion, the truffle tray's pieces, the scene hands) is
// there; every touchable station reaches the touch router through its
// collider and a touch on it finds it; the layout data is the built-in table;
// "City2" is registered with its host and screens; and a headless screenshot
// of the empty kitchen.

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PizzaStreetTestSupport.h"
#include "app/pause/PauseMenuState.h"
#include "app/settings/IdfaSettingsPopup.h"
#include "app/settings/SettingScript.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/level/session/CoinPieces.h"
#include "progression/results/LevelResultState.h"
#include "support/HudButtons.h"
#include "support/SceneTree.h"

namespace pizzastreettest {
namespace {

using engine::Transform;

using scenetree::Child;
using scenetree::IdOf;
using scenetree::Objects;
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
bool HasDescendant(GameObject* root, const std::string& name) {
  for (Transform* t : root->GetComponentsInChildren<Transform>(true))
    if (t->gameObject()->name() == name && t->gameObject() != root) return true;
  return false;
}

class PizzaStreetSceneTest : public PizzaStreetTest {};

TEST_F(PizzaStreetSceneTest, EveryListTheKitchenIndexesHasItsRangeUnderTheNamesItCompares) {
  engine::LogCapture log;
  Build({.withScreenHost = false});
  const pizzastreet::PizzaStreet& s = street;
  auto fixed = [](const char* name) { return [name](int) { return std::string(name); }; };
  auto indexed = [](const char* prefix, int from = 0) {
    return [prefix, from](int i) { return std::string(prefix) + std::to_string(i + from); };
  };
  struct Row {
    const char* list;
    std::vector<GameObject*> objects;
    size_t count;
    std::function<std::string(int)> name;
  };
  const std::vector<Row> rows = {
      // Four plates (appliance entry 0 up to 4), named from 1.
      {"slab", Objects(s.slab), 4, indexed("Plate", 1)},
      {"slabLock", s.slabLock, 4, fixed("Lock")},
      {"plateParticleObject", s.plateParticleObject, 4, fixed("ReadySparkle")},
      // Level L of appliance entry 3 opens slots 0 to L: four at level 3.
      {"pizzaOven", Objects(s.pizzaOven), 4, indexed("Slot")},
      // One source per upgrade level, named with the level.
      {"roundPizzaBase", s.roundPizzaBase, 4, indexed("Ingredient_PizzaBaseRound_")},
      {"suqarePizzaBase", s.suqarePizzaBase, 4, indexed("Ingredient_PizzaBaseSqaure_")},
      {"trianglePizzaBase", s.trianglePizzaBase, 4, indexed("Ingredient_PizzaBaseTriangle_")},
      {"pizzaCheese", s.pizzaCheese, 4, indexed("PizzaCheese_")},
      {"pizzaOlive", s.pizzaOlive, 4, indexed("Olive_")},
      {"pizzaPepperoni", s.pizzaPepperoni, 4, indexed("Pepperoni_")},
      {"pizzaJalapeno", s.pizzaJalapeno, 4, indexed("Jalapeno_")},
      {"appetizerRaw", s.appetizerRaw, 4, fixed("Appetizer_Raw")},
      {"appetizerPlates", s.appetizerPlates, 4, indexed("ChickenWingsPlate")},
      {"wingsPieces", s.wingsPieces, 4, indexed("AppetizerPiece")},
      {"teaGlasses", s.teaGlasses, 3, fixed("PeachIcedTea_Empty_0")},
      // The refill fills the tray to eight.
      {"trufflePieces", s.trufflePieces, 8, fixed("SpecialItem2")},
      // The kitchen enlarges "Customer1" to "Customer8" by name.
      {"customers", s.customers, 8, indexed("Customer", 1)},
      {"coins", s.coins, 4, fixed("Coin_Gold")},
  };
  for (const Row& row : rows) {
    ASSERT_EQ(row.objects.size(), row.count) << row.list;
    for (size_t i = 0; i < row.count; ++i) {
      ASSERT_NE(row.objects[i], nullptr) << row.list << " " << i;
      EXPECT_EQ(row.objects[i]->name(), row.name(static_cast<int>(i))) << row.list << " " << i;
    }
  }
  for (size_t i = 0; i < s.places.size(); ++i)
    EXPECT_EQ(s.places[i]->gameObject()->name(), "C" + std::to_string(i + 1));
  // Each level's record of a bowl holds the topping to take with its pieces:
  // the kitchen shows nothing else of the olive, pepperoni and jalapeno.
  const std::pair<const std::vector<std::vector<GameObject*>>*, const std::vector<GameObject*>*> bowls[] = {
      {&s.pizzaCheeseChunk, &s.pizzaCheese},
      {&s.pizzaOliveChunk, &s.pizzaOlive},
      {&s.pizzaPepperoniChunk, &s.pizzaPepperoni},
      {&s.pizzaJalapenoChunk, &s.pizzaJalapeno}};
  for (const auto& [chunks, toppings] : bowls) {
    ASSERT_EQ(chunks->size(), 4u);
    ASSERT_EQ(toppings->size(), 4u);
    for (size_t level = 0; level < 4; ++level) {
      const std::vector<GameObject*>& record = (*chunks)[level];
      EXPECT_GT(record.size(), 1u);
      EXPECT_NE(std::find(record.begin(), record.end(), (*toppings)[level]), record.end())
          << (*toppings)[level]->name();
    }
  }
  // The callout scales the kitchen reads by element: 0 pizza, 1 iced tea, 2 wings, 5 truffle.
  EXPECT_GE(s.deliveryItemOrignalScale.size(), 6u);
  EXPECT_EQ(s.pastaReadyParticleObject.size(), 4u);
  EXPECT_EQ(s.ovenSlots.size(), 4u);
  ASSERT_NE(s.dustbin, nullptr);
  EXPECT_EQ(s.dustbin->name(), "DustBin");
  ASSERT_NE(s.refillSpecialItem2, nullptr);
  EXPECT_EQ(s.refillSpecialItem2->name(), "TruffleRefillButton");
  EXPECT_NE(s.kitchenObject, nullptr);
  // One template per item of the street, in item order (index = id - 12).
  const auto templates = DishTemplates::ForStreet(pizzastreet::kStreet);
  ASSERT_EQ(s.itemTemplates.size(), templates.size());
  ASSERT_EQ(s.customerHandler->item.size(), templates.size());
  for (size_t i = 0; i < templates.size(); ++i)
    EXPECT_EQ(s.itemTemplates[i]->GetComponent<ProductDetails>()->ID, templates[i].productId);
  EXPECT_EQ(ProductManager::TemplateCountFor(pizzastreet::kStreet), static_cast<int>(templates.size()));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(PizzaStreetSceneTest, EverySpriteTableHasAPictureForEachUpgradeLevel) {
  Build({.withScreenHost = false});
  const PizzaPlateSprites& raw = street.plateSprites;
  const PizzaOvenSprites& oven = street.ovenSprites;
  const std::vector<std::pair<const char*, const std::vector<engine::SpritePtr>*>> tables = {
      {"roundPizzaBaseSprites", &raw.roundPizzaBaseSprites},
      {"squarePizzaBaseSprites", &raw.squarePizzaBaseSprites},
      {"squarePizzaBaseLeftSprites", &raw.squarePizzaBaseLeftSprites},
      {"trianglePizzaBaseSprites", &raw.trianglePizzaBaseSprites},
      {"roundPizzaCheeseSprites", &raw.roundPizzaCheeseSprites},
      {"squarePizzaCheeseLeftSprites", &raw.squarePizzaCheeseLeftSprites},
      {"trianglePizzaJalapenoSprites", &raw.trianglePizzaJalapenoSprites},
      {"roundPizzaBaseCookedSprites", &oven.roundPizzaBaseCookedSprites},
      {"squarePizzaBaseCookedLeftSprites", &oven.squarePizzaBaseCookedLeftSprites},
      {"squarePizzaBaseCookedSprites", &street.squarePizzaBaseCookedSprites},
      {"squarePizzaCheeseCookedSprites", &street.squarePizzaCheeseCookedSprites},
      {"squarePizzaCheeseCookedLeftSprites", &oven.squarePizzaCheeseCookedLeftSprites},
      {"trianglePizzaJalapenoCookedSprites", &oven.trianglePizzaJalapenoCookedSprites},
      {"roundPizzaBaseBurntSprites", &oven.roundPizzaBaseBurntSprites},
      {"trianglePizzaJalapenoBurntSprites", &oven.trianglePizzaJalapenoBurntSprites},
      {"coffeeDeliverySprite", &street.coffeeDeliverySprite},
      {"cheeseCakeDeliverySprite", &street.cheeseCakeDeliverySprite},
  };
  for (const auto& [name, table] : tables) {
    ASSERT_EQ(table->size(), 4u) << name;
    for (const auto& sprite : *table) EXPECT_NE(sprite, nullptr) << name;
  }
  // The art table's names where it has them.
  EXPECT_EQ(street.coffeeDeliverySprite[2]->name(), "PeachIcedTea_Delivery_2");
  EXPECT_EQ(oven.roundPizzaCheeseCookedSprites[1]->name(), "RoundPizzaCheese_Cooked_1");
  EXPECT_EQ(street.squarePizzaCheeseCookedSprites[3]->name(), "SquarePizzaCheese_Cooked_3");
  EXPECT_NE(street.redlightSprite, nullptr);
  EXPECT_NE(street.greenlightSprite, nullptr);
}

// Every picture a pizza can wear, on a plate, in an oven slot, baked or burnt,
// at each upgrade level of its base and toppings (what the kitchen indexes by
// the bought level), is shipped art, as is every picture the scene draws: a
// missing one shows as the engine's labelled box in the middle of the kitchen.
TEST_F(PizzaStreetSceneTest, EveryPizzaPictureAtEveryUpgradeLevelRawBakedAndBurntIsShippedArt) {
  Build({.withScreenHost = false});
  using Plate = std::vector<engine::SpritePtr> PizzaPlateSprites::*;
  using Oven = std::vector<engine::SpritePtr> PizzaOvenSprites::*;
  const std::vector<std::pair<const char*, Plate>> raw = {
      {"roundPizzaBaseSprites", &PizzaPlateSprites::roundPizzaBaseSprites},
      {"squarePizzaBaseSprites", &PizzaPlateSprites::squarePizzaBaseSprites},
      {"squarePizzaBaseLeftSprites", &PizzaPlateSprites::squarePizzaBaseLeftSprites},
      {"trianglePizzaBaseSprites", &PizzaPlateSprites::trianglePizzaBaseSprites},
      {"roundPizzaCheeseSprites", &PizzaPlateSprites::roundPizzaCheeseSprites},
      {"squarePizzaCheeseSprites", &PizzaPlateSprites::squarePizzaCheeseSprites},
      {"squarePizzaCheeseLeftSprites", &PizzaPlateSprites::squarePizzaCheeseLeftSprites},
      {"trianglePizzaCheeseSprites", &PizzaPlateSprites::trianglePizzaCheeseSprites},
      {"roundPizzaOliveSprites", &PizzaPlateSprites::roundPizzaOliveSprites},
      {"squarePizzaOliveSprites", &PizzaPlateSprites::squarePizzaOliveSprites},
      {"trianglePizzaOliveSprites", &PizzaPlateSprites::trianglePizzaOliveSprites},
      {"roundPizzaPepperoniSprites", &PizzaPlateSprites::roundPizzaPepperoniSprites},
      {"squarePizzaPepperoniSprites", &PizzaPlateSprites::squarePizzaPepperoniSprites},
      {"trianglePizzaPepperoniSprites", &PizzaPlateSprites::trianglePizzaPepperoniSprites},
      {"roundPizzaJalapenoSprites", &PizzaPlateSprites::roundPizzaJalapenoSprites},
      {"squarePizzaJalapenoSprites", &PizzaPlateSprites::squarePizzaJalapenoSprites},
      {"trianglePizzaJalapenoSprites", &PizzaPlateSprites::trianglePizzaJalapenoSprites},
  };
  const std::vector<std::pair<const char*, Oven>> oven = {
      {"roundPizzaBaseCookedSprites", &PizzaOvenSprites::roundPizzaBaseCookedSprites},
      {"squarePizzaBaseCookedLeftSprites", &PizzaOvenSprites::squarePizzaBaseCookedLeftSprites},
      {"trianglePizzaBaseCookedSprites", &PizzaOvenSprites::trianglePizzaBaseCookedSprites},
      {"roundPizzaCheeseCookedSprites", &PizzaOvenSprites::roundPizzaCheeseCookedSprites},
      {"squarePizzaCheeseCookedLeftSprites", &PizzaOvenSprites::squarePizzaCheeseCookedLeftSprites},
      {"trianglePizzaCheeseCookedSprites", &PizzaOvenSprites::trianglePizzaCheeseCookedSprites},
      {"roundPizzaOliveCookedSprites", &PizzaOvenSprites::roundPizzaOliveCookedSprites},
      {"squarePizzaOliveCookedSprites", &PizzaOvenSprites::squarePizzaOliveCookedSprites},
      {"trianglePizzaOliveCookedSprites", &PizzaOvenSprites::trianglePizzaOliveCookedSprites},
      {"roundPizzaPepperoniCookedSprites", &PizzaOvenSprites::roundPizzaPepperoniCookedSprites},
      {"squarePizzaPepperoniCookedSprites", &PizzaOvenSprites::squarePizzaPepperoniCookedSprites},
      {"trianglePizzaPepperoniCookedSprites", &PizzaOvenSprites::trianglePizzaPepperoniCookedSprites},
      {"roundPizzaJalapenoCookedSprites", &PizzaOvenSprites::roundPizzaJalapenoCookedSprites},
      {"squarePizzaJalapenoCookedSprites", &PizzaOvenSprites::squarePizzaJalapenoCookedSprites},
      {"trianglePizzaJalapenoCookedSprites", &PizzaOvenSprites::trianglePizzaJalapenoCookedSprites},
      {"roundPizzaBaseBurntSprites", &PizzaOvenSprites::roundPizzaBaseBurntSprites},
      {"squarePizzaBaseBurntSprites", &PizzaOvenSprites::squarePizzaBaseBurntSprites},
      {"trianglePizzaBaseBurntSprites", &PizzaOvenSprites::trianglePizzaBaseBurntSprites},
      {"roundPizzaCheeseBurntSprites", &PizzaOvenSprites::roundPizzaCheeseBurntSprites},
      {"squarePizzaCheeseBurntSprites", &PizzaOvenSprites::squarePizzaCheeseBurntSprites},
      {"trianglePizzaCheeseBurntSprites", &PizzaOvenSprites::trianglePizzaCheeseBurntSprites},
      {"roundPizzaOliveBurntSprites", &PizzaOvenSprites::roundPizzaOliveBurntSprites},
      {"squarePizzaOliveBurntSprites", &PizzaOvenSprites::squarePizzaOliveBurntSprites},
      {"trianglePizzaOliveBurntSprites", &PizzaOvenSprites::trianglePizzaOliveBurntSprites},
      {"roundPizzaPepperoniBurntSprites", &PizzaOvenSprites::roundPizzaPepperoniBurntSprites},
      {"squarePizzaPepperoniBurntSprites", &PizzaOvenSprites::squarePizzaPepperoniBurntSprites},
      {"trianglePizzaPepperoniBurntSprites", &PizzaOvenSprites::trianglePizzaPepperoniBurntSprites},
      {"roundPizzaJalapenoBurntSprites", &PizzaOvenSprites::roundPizzaJalapenoBurntSprites},
      {"squarePizzaJalapenoBurntSprites", &PizzaOvenSprites::squarePizzaJalapenoBurntSprites},
      {"trianglePizzaJalapenoBurntSprites", &PizzaOvenSprites::trianglePizzaJalapenoBurntSprites},
  };
  std::vector<std::pair<std::string, const std::vector<engine::SpritePtr>*>> tables;
  for (const auto& [name, member] : raw) tables.emplace_back(name, &(street.plateSprites.*member));
  for (const auto& [name, member] : oven) tables.emplace_back(name, &(street.ovenSprites.*member));
  tables.emplace_back("squarePizzaBaseCookedSprites", &street.squarePizzaBaseCookedSprites);
  tables.emplace_back("squarePizzaCheeseCookedSprites", &street.squarePizzaCheeseCookedSprites);

  std::vector<std::string> missing;
  for (const auto& [name, table] : tables) {
    ASSERT_EQ(table->size(), 4u) << name;
    for (size_t level = 0; level < table->size(); ++level) {
      const engine::SpritePtr& sprite = (*table)[level];
      if (!sprite || sprite->isPlaceholder())
        missing.push_back(name + "[" + std::to_string(level) + "] " + (sprite ? sprite->name() : "none"));
    }
  }
  // The oven's lights: red while a pizza bakes, green once it is done.
  for (const engine::SpritePtr& light : {street.redlightSprite, street.greenlightSprite})
    if (!light || light->isPlaceholder()) missing.push_back("oven light " + (light ? light->name() : "none"));
  for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (r->sprite() && r->sprite()->isPlaceholder())
        missing.push_back(r->gameObject()->name() + " " + r->sprite()->name());
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(PizzaStreetSceneTest, TheHierarchyTheKitchenWalksIsThere) {
  Build({.withScreenHost = false});
  const pizzastreet::PizzaStreet& s = street;
  const std::vector<std::pair<int, std::string>> toppings = {
      {10, "Cheese"}, {11, "Olives"}, {12, "Pepperoni"}, {13, "Jalapeno"}};
  // A pizza "Item": children 0, 1, 2 the round, square and triangle bases,
  // each holding the four toppings.
  auto checkPizza = [&](GameObject* item, const std::string& where) {
    ASSERT_NE(item, nullptr) << where;
    EXPECT_EQ(item->name(), "Item") << where;
    auto* record = item->GetComponent<ProductManager>();
    ASSERT_NE(record, nullptr) << where;
    EXPECT_EQ(record->item.get(), item) << where;
    EXPECT_NE(item->GetComponent<engine::SpriteRenderer>(), nullptr) << where;
    for (int b = 0; b < 3; ++b) {
      GameObject* base = Child(item, b);
      ASSERT_NE(base, nullptr) << where << " base " << b;
      EXPECT_EQ(IdOf(base), 7 + b) << where << " base " << b;
      EXPECT_NE(base->GetComponent<engine::SpriteRenderer>(), nullptr);
      ASSERT_EQ(base->transform()->childCount(), 4) << where << " base " << b;
      for (int t = 0; t < 4; ++t) {
        GameObject* layer = Child(base, t);
        EXPECT_EQ(IdOf(layer), toppings[t].first) << where;
        EXPECT_EQ(layer->name(), toppings[t].second) << where;
        EXPECT_FALSE(layer->activeSelf()) << where;
      }
    }
  };
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.slab[i]->gameObject();
    const std::string where = plate->name();
    auto* details = plate->GetComponent<PlateDetails>();
    ASSERT_NE(details, nullptr) << where;
    EXPECT_EQ(details->ID, i);
    EXPECT_NE(plate->GetComponent<engine::SpriteRenderer>(), nullptr) << where;
    checkPizza(Child(plate, 0), where);
    EXPECT_FALSE(Child(plate, 0)->activeSelf()) << "an empty plate shows no pizza";
    EXPECT_EQ(s.plateItems[i]->gameObject(), Child(plate, 0));
    EXPECT_EQ(Child(plate, 1), s.slabLock[i]);
    EXPECT_EQ(s.pastaReadyParticleObject[i]->gameObject()->transform()->parent(), s.slab[i]);
    // The plates' composition lays square pizzas the other way on slots 1
    // and 3; the release of a baked pizza tells them by a "2" or a "4".
    const bool left = i == 1 || i == 3;
    EXPECT_EQ(Contains(where, "2") || Contains(where, "4"), left) << where;
  }
  for (int i = 0; i < 4; ++i) {
    GameObject* slot = s.pizzaOven[i]->gameObject();
    const std::string where = slot->name();
    EXPECT_TRUE(Contains(where, "Slot"));
    PizzaOven* oven = slot->GetComponent<PizzaOven>();
    ASSERT_EQ(oven, s.ovenSlots[i]) << where;
    EXPECT_EQ(oven->ID, i);
    checkPizza(Child(slot, 0), where);
    EXPECT_EQ(oven->item.get(), Child(slot, 0)->transform());
    EXPECT_EQ(oven->rTransform.get(), Child(Child(slot, 0), 0)->transform());
    EXPECT_EQ(oven->sTransform.get(), Child(Child(slot, 0), 1)->transform());
    EXPECT_EQ(oven->tTransform.get(), Child(Child(slot, 0), 2)->transform());
    for (const char* part : {"Locked", "CloseDoor", "OpenDoor"}) {
      Transform* found = slot->transform()->Find(part);
      ASSERT_NE(found, nullptr) << where << " " << part;
    }
    EXPECT_EQ(oven->locked.get(), slot->transform()->Find("Locked")->gameObject());
    EXPECT_EQ(oven->closedDoor.get(), slot->transform()->Find("CloseDoor")->gameObject());
    EXPECT_EQ(oven->openedDoor.get(), slot->transform()->Find("OpenDoor")->gameObject());
    ASSERT_NE(oven->ovenLight.get(), nullptr);
    EXPECT_NE(oven->ovenLight->GetComponent<engine::SpriteRenderer>(), nullptr) << "the oven lights need a picture";
    EXPECT_FALSE(Child(slot, 0)->activeSelf()) << where << ": an empty slot shows no pizza";
    EXPECT_FALSE(Child(slot, 0)->GetComponent<engine::BoxCollider>()->enabled())
        << where << ": an empty slot's item takes no touch from the slot";
    EXPECT_EQ(oven->slotCollider.get(), slot->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(oven->slotCollider->enabled()) << "the kitchen opens the slots of the bought level";
    EXPECT_TRUE(HasDescendant(slot, "Tapping_Hand")) << where;
    EXPECT_TRUE(HasDescendant(slot, "Tapping_Hand2")) << where;
  }
  // Sources: the bases and toppings carry their ingredient ids.
  const std::vector<std::pair<const std::vector<GameObject*>*, int>> sources = {
      {&s.roundPizzaBase, 7}, {&s.suqarePizzaBase, 8}, {&s.trianglePizzaBase, 9}, {&s.pizzaCheese, 10},
      {&s.pizzaOlive, 11},    {&s.pizzaPepperoni, 12}, {&s.pizzaJalapeno, 13}};
  for (const auto& [list, id] : sources)
    for (GameObject* go : *list) {
      EXPECT_EQ(IdOf(go), id) << go->name();
      EXPECT_FALSE(go->activeSelf()) << go->name() << ": the kitchen shows the bought level's";
    }
  // Wings plates: child 0 the lock, child 1 the portion the touch row
  // recognises ("Appetizer", not "Raw") with its record; the fryer fills them.
  for (int i = 0; i < 4; ++i) {
    GameObject* plate = s.appetizerPlates[i];
    EXPECT_NE(plate->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(Child(plate, 0)->name(), "Lock");
    GameObject* portion = Child(plate, 1);
    ASSERT_EQ(portion, s.wingsPieces[i]);
    EXPECT_TRUE(Contains(portion->name(), "Appetizer") && !Contains(portion->name(), "Raw"));
    EXPECT_NE(portion->GetComponent<ProductDetails>(), nullptr);
    EXPECT_EQ(s.wingsFryer->potatoWedges[i].get(), portion);
  }
  ASSERT_NE(s.wingsFryer->fryer.get(), nullptr);
  EXPECT_TRUE(HasDescendant(s.wingsFryer->fryer->gameObject(), "Tapping_Hand"))
      << "the wings lesson's hand stands under the fryer's picture";
  ASSERT_EQ(s.wingsFryer->raw.size(), 4u);
  // Truffles: the touched piece's parent holds every piece, the tray's own.
  GameObject* tray = s.trufflePieces[0]->transform()->parent()->gameObject();
  EXPECT_EQ(tray->GetComponent<SpecialItem2>(), s.specialItem2);
  EXPECT_EQ(tray->transform()->childCount(), 8);
  for (GameObject* piece : s.trufflePieces) {
    EXPECT_EQ(piece->transform()->parent()->gameObject(), tray);
    EXPECT_EQ(piece->GetComponent<ProductDetails>()->ID, Products::ChocolateTruffle);
  }
  EXPECT_EQ(s.specialItem2->shadowObj.size(), 8u);
  // Iced tea: each glass two levels below "BeverageManager", a dispenser of it.
  for (size_t i = 0; i < s.teaGlasses.size(); ++i) {
    Transform* manager = s.teaGlasses[i]->transform()->parent()->parent();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "BeverageManager");
    EXPECT_EQ(s.beverages->colaDispencer[i]->gameObject(), s.teaGlasses[i]);
  }
  EXPECT_EQ(s.beverages->colaSprites.size(), 4u);
  // The dust bin's lid states; the coins under their counter places.
  EXPECT_NE(s.dustbin->transform()->Find("open"), nullptr);
  EXPECT_NE(s.dustbin->transform()->Find("close"), nullptr);
  for (size_t i = 0; i < s.coins.size(); ++i) {
    EXPECT_EQ(s.coins[i]->transform()->parent(), s.places[i]);
    EXPECT_NE(s.coins[i]->GetComponent<CoinValue>(), nullptr);
  }
}

TEST_F(PizzaStreetSceneTest, ATouchOnEveryStationFindsThatStationThroughTheRouter) {
  Build({.withScreenHost = false});
  const pizzastreet::PizzaStreet& s = street;
  // What the kitchen shows at level 0 with every station bought.
  std::vector<GameObject*> shown = {
      s.roundPizzaBase[0], s.suqarePizzaBase[0], s.trianglePizzaBase[0], s.pizzaCheese[0], s.pizzaOlive[0],
      s.pizzaPepperoni[0], s.pizzaJalapeno[0],   s.appetizerRaw[0],      s.dustbin,        s.refillSpecialItem2};
  for (GameObject* p : s.appetizerPlates) p->SetActive(true);
  shown.push_back(s.wingsPieces[0]);
  shown.push_back(s.trufflePieces[3]);
  for (GameObject* glass : s.teaGlasses) {
    glass->transform()->parent()->gameObject()->SetActive(true);
    glass->GetComponent<engine::BoxCollider>()->set_enabled(true);
    shown.push_back(glass);
  }
  for (Transform* slot : s.pizzaOven) {
    slot->GetComponent<engine::BoxCollider>()->set_enabled(true);
    shown.push_back(slot->gameObject());
  }
  for (Transform* plate : s.slab) shown.push_back(plate->gameObject());
  // A pizza on plate 2 takes no touch of its own: a touch on it, and a
  // topping let go over it, find the plate beneath (the kitchen picks the
  // pizza up, or tops it, from the plate).
  GameObject* pizza = Child(s.slab[2]->gameObject(), 0);
  pizza->SetActive(true);
  for (GameObject* go : shown) go->SetActive(true);
  Step(1, kFrame);

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (GameObject* go : shown) {
    EXPECT_NE(go->GetComponent<ProductMover>(), nullptr) << go->name();
    const engine::Vector3 screen = camera->WorldToScreenPoint(go->transform()->position());
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) << go->name();
    EXPECT_EQ(hit.collider()->gameObject(), go)
        << go->name() << " is covered by " << hit.collider()->gameObject()->name();
  }
}

// A pizza's order callout, painted as an order paints it: the template itself
// draws the pizza's cooked base and each of its toppings draws its own cooked
// picture over the base (the template carried no base and no toppings, so the
// callout showed the template's plain picture, a green blob).
TEST_F(PizzaStreetSceneTest, EveryPizzasCalloutDrawsItsCookedBaseAndEachToppingOverIt) {
  Build();
  ASSERT_NE(street.customerHandler, nullptr);
  constexpr int kRound = 7, kTriangle = 9, kCheese = 10, kJalapeno = 13;
  int pizzas = 0;
  std::vector<std::string> faults;
  for (const auto& original : street.customerHandler->item) {
    auto* product = original ? original->GetComponent<ProductDetails>() : nullptr;
    if (!product || product->ingredientsContains.empty()) continue;
    const std::vector<int>& parts = product->ingredientsContains;
    if (std::none_of(parts.begin(), parts.end(), [&](int id) { return id >= kRound && id <= kTriangle; })) continue;
    ++pizzas;
    const std::optional<callouts::Block> block = callouts::BlockFor(product->ID, *street.customerHandler);
    ASSERT_TRUE(block) << product->ID;
    GameObject* clone = engine::Instantiate(original.get());
    clone->SetActive(true);
    if (block->paint) block->paint(*clone->transform());
    const std::string pizza = std::to_string(product->ID) + " " + original->name();
    auto* base = clone->GetComponent<engine::SpriteRenderer>();
    if (!base || !base->sprite() || !Contains(base->sprite()->name(), "PizzaBase_Cooked"))
      faults.push_back(pizza + ": base drawn as " + (base && base->sprite() ? base->sprite()->name() : "nothing"));
    for (int id : parts) {
      if (id < kCheese || id > kJalapeno) continue;
      engine::SpriteRenderer* drawn = nullptr;
      for (Transform* t : clone->GetComponentsInChildren<Transform>(true))
        if (auto* part = t->gameObject()->GetComponent<IngredientDetails>();
            part && part->ID == id && t != clone->transform())
          drawn = t->gameObject()->GetComponent<engine::SpriteRenderer>();
      if (!drawn || !drawn->sprite() || !Contains(drawn->sprite()->name(), "_Cooked"))
        faults.push_back(pizza + ": topping " + std::to_string(id) + " not drawn cooked");
      else if (base && drawn->sortingOrder() <= base->sortingOrder())
        faults.push_back(pizza + ": topping " + std::to_string(id) + " under the base");
    }
    engine::Destroy(clone);
  }
  EXPECT_GT(pizzas, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(PizzaStreetSceneTest, TheShippedLayoutFileIsTheBuiltInTable) {
  engine::LogCapture log;
  const pizzastreet::PizzaStreetLayout layout = pizzastreet::PizzaStreetLayout::Load();
  EXPECT_TRUE(layout.refused().empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  const pizzastreet::PizzaStreetLayout defaults = pizzastreet::PizzaStreetLayout::Defaults();
  ASSERT_EQ(layout.Stations(), defaults.Stations());
  for (const std::string& name : defaults.Stations()) {
    ASSERT_EQ(layout.Count(name), defaults.Count(name)) << name;
    for (int i = 0; i < defaults.Count(name); ++i) {
      EXPECT_EQ(layout.Get(name).at[i].x, defaults.Get(name).at[i].x) << name << " " << i;
      EXPECT_EQ(layout.Get(name).at[i].y, defaults.Get(name).at[i].y) << name << " " << i;
    }
    EXPECT_EQ(layout.Get(name).size.x, defaults.Get(name).size.x) << name;
    EXPECT_EQ(layout.Get(name).size.y, defaults.Get(name).size.y) << name;
  }
}

TEST_F(PizzaStreetSceneTest, ABrokenLayoutFileStillBuildsTheWholeStreet) {
  engine::LogCapture log;
  Build({.layoutResource = "Scenes/NoSuchPizzaLayout", .withScreenHost = false});
  EXPECT_EQ(street.layout.refused(), std::vector<std::string>{"*"});
  EXPECT_EQ(street.slab.size(), 4u);
  EXPECT_EQ(street.pizzaOven.size(), 4u);
  EXPECT_GE(log.Count(engine::LogType::Warning), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(PizzaStreetSceneTest, City2IsRegisteredWithItsHostAndScreens) {
  EXPECT_FALSE(engine::SceneManager::HasScene(pizzastreet::kSceneName));
  pizzastreet::RegisterPizzaStreetScene();
  ASSERT_TRUE(engine::SceneManager::HasScene("City2"));
  engine::LogCapture log;
  Global::isGamePlayState = true;
  engine::SceneManager::LoadScene("City2");
  Step(1, kFrame);
  ASSERT_NE(MenuSystem::instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);

  // Built directly: the host's screens and what the shared part wired.
  Build({.withTutorial = false});
  ASSERT_NE(street.host, nullptr);
  ASSERT_NE(street.levelResult, nullptr);
  ASSERT_NE(street.pause, nullptr);
  ASSERT_NE(street.settings, nullptr);
  // The level's settings screen (made when it first opens) keeps its
  // tracking and Facebook buttons hidden too.
  street.settings->BuildIfStillToBuild();
  ASSERT_TRUE(street.settings->settingScreen);
  const auto* idfa = street.settings->settingScreen->GetComponent<IdfaSettingsPopup>();
  ASSERT_NE(idfa, nullptr);
  EXPECT_TRUE(idfa->FBButton_parent);
  EXPECT_TRUE(idfa->idfaButtonParent);
  auto holds = [&](MenuState* state) {
    return std::any_of(street.host->states.begin(), street.host->states.end(),
                       [state](const engine::Ref<MenuState>& r) { return r.get() == state; });
  };
  EXPECT_TRUE(holds(street.inGameState));
  EXPECT_TRUE(holds(street.levelResult));
  EXPECT_TRUE(holds(street.pause));
  // The level screen's refill button is the kitchen's truffle button, so a
  // touch on it reaches the kitchen; the result panel is the result screen's.
  EXPECT_EQ(street.inGameState->refillSpecialItem2.get(), street.refillSpecialItem2);
  EXPECT_EQ(street.levelView.refillSpecialItem2, street.refillSpecialItem2);
  EXPECT_EQ(street.resultScreen, street.resultView.resultScreen);
  EXPECT_EQ(street.inGameState->KitchenImage.get(), street.kitchenFloor);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The level's HUD buttons take the touches on them before the kitchen does:
// the wings fryer used to lie under the mission button, and a tap meant to
// start the wings opened the missions instead.
TEST_F(PizzaStreetSceneTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  Build();
  Step(2, kFrame);
  EXPECT_EQ(hudbuttons::StationsUnderHudButtons(street, street.layout, pizzastreet::PizzaStreetLayout::PlayStations()),
            std::vector<std::string>{});
}

TEST_F(PizzaStreetSceneTest, AScreenshotOfTheEmptyKitchen) {
  engine::LogCapture log;
  Build({.withTutorial = false});
  Step(4, kFrame);
  const engine::Image shot = Shoot("pizza_street_empty_kitchen");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  // The stations stand out from the floor behind them.
  const engine::Rgba floor = PixelAt(shot, pizzastreet::PizzaStreetLayout::ToWorld({1110, 560}));
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(Distance(PixelAt(shot, street.slab[i]->position()), floor), 60) << "plate " << i;
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(Distance(PixelAt(shot, street.pizzaOven[i]->position()), floor), 60) << "oven slot " << i;
  for (const char* station : {"baseTrays", "toppingBowls", "truffleTray", "wingsFryer", "dustBin"})
    EXPECT_GT(Distance(PixelAt(shot, street.layout.World(station)), floor), 60) << station;
}

// The names and pictures the parts of an oven slot's pizza wear, base first.
std::vector<engine::SpritePtr> PizzaInSlot(PizzaOven& oven) {
  std::vector<engine::SpritePtr> parts;
  for (engine::SpriteRenderer* r : oven.item->GetComponentsInChildren<engine::SpriteRenderer>(false))
    if (r->gameObject()->GetComponent<IngredientDetails>() && r->enabled() && r->sprite()) parts.push_back(r->sprite());
  return parts;
}

// Every ingredient and appliance of the street bought up to its last level.
struct FullyUpgraded : contracts::UpgradeCatalogue {
  IngredientUpgrade ingredient;
  ApplianceUpgrade appliance;
  FullyUpgraded() {
    ingredient.upgradeLevel = ingredient.maxUpgradeLevel = 3;
    appliance.upgradeLevel = appliance.maxUpgradeLevel = 3;
    appliance.capacity = {1, 2, 3, 4};
    appliance.preprationTime = {4, 3, 2, 1};
  }
  const IngredientUpgrade* ingredientUpgrade(int, int) override { return &ingredient; }
  const ApplianceUpgrade* applianceUpgrade(int, int) override { return &appliance; }
};

// Pizzas of fully upgraded ingredients: one baked in the first oven slot, one
// left in the second until it burnt, each part drawn with its own art at the
// bought level (no labelled box), and shot for a look.
TEST_F(PizzaStreetSceneTest, AScreenshotOfAnUpgradedPizzaBakedAndABurntOne) {
  engine().SetService<contracts::UpgradeCatalogue>(std::make_shared<FullyUpgraded>());
  Build({.withTutorial = false});
  Step(4, kFrame);
  ASSERT_GE(street.pizzaOven.size(), 2u);
  auto* baked = street.pizzaOven[0]->GetComponent<PizzaOven>();
  auto* burnt = street.pizzaOven[1]->GetComponent<PizzaOven>();
  ASSERT_NE(baked, nullptr);
  ASSERT_NE(burnt, nullptr);
  // As a pizza let go over a slot puts it in: the slot taken, its oven on.
  const auto putIn = [](PizzaOven* oven, const char* key) {
    oven->isEmpty = false;
    oven->set_enabled(true);
    oven->startNow(nullptr, key);
  };
  putIn(burnt, "9,10,12,13,0");
  Step(8 * 40, kFrame);
  putIn(baked, "7,10,11,12,0");
  for (int i = 0; i < 8 * 40 && !(baked->item && PizzaInSlot(*baked).size() == 4 &&
                                  PizzaInSlot(*baked)[0]->name().find("Cooked") != std::string::npos);
       ++i)
    Step(1, kFrame);

  const auto names = [](const std::vector<engine::SpritePtr>& parts) {
    std::vector<std::string> out;
    for (const engine::SpritePtr& p : parts) out.push_back(p->name() + (p->isPlaceholder() ? " (no art)" : ""));
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(PizzaInSlot(*baked)),
            (std::vector<std::string>{"RoundPizzaBase_Cooked", "RoundPizzaCheese_Cooked_3", "RoundPizzaOlive_Cooked_3",
                                      "RoundPizzaPepperoni_Cooked_3"}));
  EXPECT_EQ(names(PizzaInSlot(*burnt)),
            (std::vector<std::string>{"TrianglePizzaBase_Burnt_0", "TrianglePizzaCheese_Burnt_3",
                                      "TrianglePizzaJalapeno_Burnt_3", "TrianglePizzaPepperoni_Burnt_3"}));
  const engine::Image shot = Shoot("pizza_street_upgraded_and_burnt_pizza");
  ASSERT_EQ(shot.width(), 1280);
  // The burnt pizza reads darker than the baked one beside it.
  const auto lightness = [&](engine::Transform* slot) {
    const engine::Rgba p = PixelAt(shot, slot->position());
    return p.r + p.g + p.b;
  };
  EXPECT_LT(lightness(burnt->item.get()), lightness(baked->item.get()));
  // Nor does any station of the upgraded kitchen show a labelled box.
  std::set<std::string> boxes;
  for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(false))
      if (r->enabled() && r->sprite() && r->sprite()->isPlaceholder()) boxes.insert(r->sprite()->name());
  EXPECT_EQ(boxes, std::set<std::string>{});
}

}  // namespace
}  // namespace pizzastreettest
