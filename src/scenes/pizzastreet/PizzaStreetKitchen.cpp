// The pizza street's kitchen stations, built in world units from the layout:
// the plates and their pizzas, the pizza bases and topping bowls by upgrade
// level, the oven slots, the iced-tea dispensers, the chicken-wings fryer and
// plates, the truffle tray and the dust bin, with the sprite tables the
// kitchen and its appliances read.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   slab            4 plates (appliance 0)
//   pizzaOven       4 slots (appliance 3: level L opens L + 1)
//   dispensers      3 (appliance 2)
//   wings plates    4 (appliance 1)
//   truffles        8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/pizzastreet/PizzaStreetBuild.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace pizzastreet {

using namespace street::kit;
using engine::Transform;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held pizza's
// parts take 10 to 15 (the kitchen sets them); the rest fit below.
constexpr int kGlowOrder = 0;
constexpr int kPlateOrder = 1;
constexpr int kBaseOrder = 2;
constexpr int kToppingOrder = 3;
constexpr int kStationOrder = 5;
constexpr int kPieceOrder = 6;
constexpr int kLockOrder = 7;
constexpr int kHandOrder = 8;

constexpr engine::Color kStreetColor{0.93f, 0.84f, 0.72f, 1.0f};
constexpr engine::Color kCounterColor{0.62f, 0.22f, 0.16f, 1.0f};
constexpr engine::Color kFloorColor{0.90f, 0.86f, 0.78f, 1.0f};

// What sits on a station lies a little nearer to the rays than the station.
constexpr float kOnStation = -0.2f;
// The plates' normal scale (platesOrignalScale).
constexpr float kPlateScale = 1.25f;
// A pizza's scale in an order callout (deliveryItemOrignalScale[0]): the
// pizza takes most of its slot, as a plated dish does.
constexpr float kPizzaCalloutScale = 1.1f;

// The pizza street's ingredient ids.
constexpr int kRound = 7, kSquare = 8, kTriangle = 9, kCheese = 10, kOlive = 11, kPepperoni = 12, kJalapeno = 13;

struct BaseSpec {
  int id;
  const char* group;    // the base's object under a pizza "Item"
  const char* station;  // the base's source, followed by the level
  const char* art;      // the placeholder art's word
};
const BaseSpec kBases[] = {
    {kRound, "Round", "Ingredient_PizzaBaseRound_", "RoundPizzaBase"},
    {kSquare, "Square", "Ingredient_PizzaBaseSqaure_", "SquarePizzaBase"},
    {kTriangle, "Triangle", "Ingredient_PizzaBaseTriangle_", "TrianglePizzaBase"},
};

struct ToppingSpec {
  int id;
  const char* layer;    // the topping's object on a pizza base
  const char* station;  // the topping's bowl, followed by the level
  const char* art;
  int order;  // under the held pizza's own orders: cheese lowest
};
const ToppingSpec kToppings[] = {
    {kCheese, "Cheese", "PizzaCheese_", "Cheese", kToppingOrder},
    {kOlive, "Olives", "Olive_", "Olive", kToppingOrder + 3},
    {kPepperoni, "Pepperoni", "Pepperoni_", "Pepperoni", kToppingOrder + 1},
    {kJalapeno, "Jalapeno", "Jalapeno_", "Jalapeno", kToppingOrder + 2},
};

std::string ArtName(const char* field, int level, const std::string& fallback) {
  const KitchenArt& table = KitchenArt::ForStreet(kStreet);
  if (std::optional<std::string> name = table.Name(field, level)) return *name;
  return fallback;
}

Vector2 Scaled(Vector2 v, float f) { return {v.x * f, v.y * f}; }

// A table by level: the art table's names for `field`, else prefix + level.
std::vector<engine::SpritePtr> LevelTable(const std::string& field, const std::string& prefix, Vector2 size) {
  std::vector<engine::SpritePtr> table;
  for (int l = 0; l < kLevels; ++l) table.push_back(Art(ArtName(field.c_str(), l, Level(prefix, l)), size));
  return table;
}

}  // namespace

void KitchenBuilder::Build() {
  root_ = Place("Kitchen", nullptr, {});
  out_.kitchenObject = Place("PizzaKitchenManager", root_->transform(), {});
  out_.deliveryItemOrignalScale = {kPizzaCalloutScale, 0.6f, 0.45f, 0.75f, 1.0f, 0.9f};
  out_.platesOrignalScale = kPlateScale;

  Backdrops();
  SpriteTables();
  Plates();
  Bases();
  Toppings();
  Ovens();
  IcedTea();
  ChickenWings();
  Truffles();
  DustBin();
}

void KitchenBuilder::Backdrops() {
  out_.kitchenFloor =
      street::parts::Backdrops(root_->transform(), L_, "PizzaStreet", {kStreetColor, kCounterColor, kFloorColor});
}

void KitchenBuilder::SpriteTables() {
  const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
  const Vector2 base = Scaled(plate, 0.8f);
  const Vector2 topping = Scaled(plate, 0.7f);
  // Every table by level: the art table's names for the field, else the
  // placeholder's, the word followed by the level.
  struct Table {
    std::vector<engine::SpritePtr>* table;
    const char* field;
    const char* word;
    bool base;
  };
  PizzaPlateSprites& raw = out_.plateSprites;
  PizzaOvenSprites& oven = out_.ovenSprites;
#define RAW(member, word, isBase) \
  Table { &raw.member, #member, word, isBase }
#define OVEN(member, word, isBase) \
  Table { &oven.member, #member, word, isBase }
#define OWN(member, word, isBase) \
  Table { &out_.member, #member, word, isBase }
  const Table tables[] = {
      RAW(roundPizzaBaseSprites, "RoundPizzaBase_", true),
      RAW(squarePizzaBaseSprites, "SquarePizzaBase_", true),
      RAW(squarePizzaBaseLeftSprites, "SquarePizzaBaseLeft_", true),
      RAW(trianglePizzaBaseSprites, "TrianglePizzaBase_", true),
      RAW(roundPizzaCheeseSprites, "RoundPizzaCheese_", false),
      RAW(squarePizzaCheeseSprites, "SquarePizzaCheese_", false),
      RAW(squarePizzaCheeseLeftSprites, "SquarePizzaCheeseLeft_", false),
      RAW(trianglePizzaCheeseSprites, "TrianglePizzaCheese_", false),
      RAW(roundPizzaOliveSprites, "RoundPizzaOlive_", false),
      RAW(squarePizzaOliveSprites, "SquarePizzaOlive_", false),
      RAW(trianglePizzaOliveSprites, "TrianglePizzaOlive_", false),
      RAW(roundPizzaPepperoniSprites, "RoundPizzaPepperoni_", false),
      RAW(squarePizzaPepperoniSprites, "SquarePizzaPepperoni_", false),
      RAW(trianglePizzaPepperoniSprites, "TrianglePizzaPepperoni_", false),
      RAW(roundPizzaJalapenoSprites, "RoundPizzaJalapeno_", false),
      RAW(squarePizzaJalapenoSprites, "SquarePizzaJalapeno_", false),
      RAW(trianglePizzaJalapenoSprites, "TrianglePizzaJalapeno_", false),
      OVEN(roundPizzaBaseCookedSprites, "RoundPizzaBase_Cooked_", true),
      OWN(squarePizzaBaseCookedSprites, "SquarePizzaBase_Cooked_", true),
      OWN(squarePizzaCheeseCookedSprites, "SquarePizzaCheese_Cooked_", false),
      OVEN(squarePizzaBaseCookedLeftSprites, "SquarePizzaBaseLeft_Cooked_", true),
      OVEN(trianglePizzaBaseCookedSprites, "TrianglePizzaBase_Cooked_", true),
      OVEN(roundPizzaCheeseCookedSprites, "RoundPizzaCheese_Cooked_", false),
      OVEN(squarePizzaCheeseCookedLeftSprites, "SquarePizzaCheeseLeft_Cooked_", false),
      OVEN(trianglePizzaCheeseCookedSprites, "TrianglePizzaCheese_Cooked_", false),
      OVEN(roundPizzaOliveCookedSprites, "RoundPizzaOlive_Cooked_", false),
      OVEN(squarePizzaOliveCookedSprites, "SquarePizzaOlive_Cooked_", false),
      OVEN(trianglePizzaOliveCookedSprites, "TrianglePizzaOlive_Cooked_", false),
      OVEN(roundPizzaPepperoniCookedSprites, "RoundPizzaPepperoni_Cooked_", false),
      OVEN(squarePizzaPepperoniCookedSprites, "SquarePizzaPepperoni_Cooked_", false),
      OVEN(trianglePizzaPepperoniCookedSprites, "TrianglePizzaPepperoni_Cooked_", false),
      OVEN(roundPizzaJalapenoCookedSprites, "RoundPizzaJalapeno_Cooked_", false),
      OVEN(squarePizzaJalapenoCookedSprites, "SquarePizzaJalapeno_Cooked_", false),
      OVEN(trianglePizzaJalapenoCookedSprites, "TrianglePizzaJalapeno_Cooked_", false),
      OVEN(roundPizzaBaseBurntSprites, "RoundPizzaBase_Burnt_", true),
      OVEN(squarePizzaBaseBurntSprites, "SquarePizzaBase_Burnt_", true),
      OVEN(trianglePizzaBaseBurntSprites, "TrianglePizzaBase_Burnt_", true),
      OVEN(roundPizzaCheeseBurntSprites, "RoundPizzaCheese_Burnt_", false),
      OVEN(squarePizzaCheeseBurntSprites, "SquarePizzaCheese_Burnt_", false),
      OVEN(trianglePizzaCheeseBurntSprites, "TrianglePizzaCheese_Burnt_", false),
      OVEN(roundPizzaOliveBurntSprites, "RoundPizzaOlive_Burnt_", false),
      OVEN(squarePizzaOliveBurntSprites, "SquarePizzaOlive_Burnt_", false),
      OVEN(trianglePizzaOliveBurntSprites, "TrianglePizzaOlive_Burnt_", false),
      OVEN(roundPizzaPepperoniBurntSprites, "RoundPizzaPepperoni_Burnt_", false),
      OVEN(squarePizzaPepperoniBurntSprites, "SquarePizzaPepperoni_Burnt_", false),
      OVEN(trianglePizzaPepperoniBurntSprites, "TrianglePizzaPepperoni_Burnt_", false),
      OVEN(roundPizzaJalapenoBurntSprites, "RoundPizzaJalapeno_Burnt_", false),
      OVEN(squarePizzaJalapenoBurntSprites, "SquarePizzaJalapeno_Burnt_", false),
      OVEN(trianglePizzaJalapenoBurntSprites, "TrianglePizzaJalapeno_Burnt_", false),
  };
#undef RAW
#undef OVEN
#undef OWN
  for (const Table& t : tables) *t.table = LevelTable(t.field, t.word, t.base ? base : topping);

  const Vector2 glass = L_.WorldSize("teaGlasses");
  out_.coffeeDeliverySprite = LevelTable("coffeeDeliverySprite", "PeachIcedTea_Delivery_", Scaled(glass, 1.1f));
  out_.cheeseCakeDeliverySprite =
      LevelTable("cheeseCakeDeliverySprite", "ChocolateTruffle_Delivery_", Scaled(L_.WorldSize("trufflePieces"), 1.4f));
  const Vector2 light = Scaled(L_.WorldSize("ovenSlots"), 0.16f);
  out_.redlightSprite = Art("PizzaOven_LightRed", light);
  out_.greenlightSprite = Art("PizzaOven_LightGreen", light);
}

// A pizza "Item" under `holder`: the three bases, each with its toppings,
// all hidden (the kitchen and the plates' composition show what is on it).
GameObject* KitchenBuilder::PizzaItem(Transform* holder, Vector2 plate, bool touchable) {
  GameObject* item = Local("Item", holder, {0, 0, kOnStation});
  Draw(item, Art("PizzaItem_Empty", plate), kPlateOrder)->set_enabled(false);
  if (touchable) Touchable(item, plate, nullptr);
  auto* record = item->AddComponent<ProductManager>();
  record->item = item;
  const Vector2 base = Scaled(plate, 0.8f);
  const Vector2 topping = Scaled(plate, 0.7f);
  for (const BaseSpec& b : kBases) {
    GameObject* group = Local(b.group, item->transform());
    Draw(group, Art(Level(std::string(b.art) + "_", 0), base), kBaseOrder);
    group->AddComponent<IngredientDetails>()->ID = b.id;
    for (const ToppingSpec& t : kToppings) {
      GameObject* layer = Local(t.layer, group->transform());
      Draw(layer, Art(Level(std::string(b.group) + "Pizza" + t.art + "_", 0), topping), t.order);
      layer->AddComponent<IngredientDetails>()->ID = t.id;
      layer->SetActive(false);
    }
    group->SetActive(false);
  }
  item->SetActive(false);
  return item;
}

void KitchenBuilder::Plates() {
  // Named from 1, so the left-hand plates (slab 1 and 3) carry a "2" or a "4".
  const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
  // The pizza takes no touch of its own: a topping let go over it, and a
  // touch that picks it up, must find the plate beneath.
  street::stations::HandReadyPlates(
      out_, street::stations::ReadyPlates(
                root_->transform(), L_, kPlateScale, plate, [&](int) { return Art("PizzaPlate", plate); },
                [&](engine::Transform* place, int) { return PizzaItem(place, plate, false); }));
}

void KitchenBuilder::Bases() {
  const Vector2 tray = L_.WorldSize("baseTrays");
  std::vector<engine::GameObject*>* lists[] = {&out_.roundPizzaBase, &out_.suqarePizzaBase, &out_.trianglePizzaBase};
  for (int b = 0; b < 3; ++b) {
    const BaseSpec& spec = kBases[b];
    const Vector3 at = L_.World("baseTrays", b);
    GameObject* station = Place(std::string(spec.group) + "BaseStation", root_->transform(), at);
    Draw(station, Art("PizzaBaseTray", tray), kStationOrder - 1);
    for (int l = 0; l < kLevels; ++l) {
      GameObject* go = Place(Level(spec.station, l), station->transform(), {at.x, at.y, kOnStation});
      Draw(go, Art(Level(std::string(spec.art) + "_Stack_", l), Scaled(tray, 0.85f)), kStationOrder);
      Touchable(go, Scaled(tray, 0.85f), nullptr);
      go->AddComponent<IngredientDetails>()->ID = spec.id;
      // Shown by the kitchen at the bought level once the base is unlocked.
      go->SetActive(false);
      lists[b]->push_back(go);
    }
  }
}

void KitchenBuilder::Toppings() {
  const Vector2 bowl = L_.WorldSize("toppingBowls");
  std::vector<engine::GameObject*>* lists[] = {&out_.pizzaCheese, &out_.pizzaOlive, &out_.pizzaPepperoni,
                                               &out_.pizzaJalapeno};
  std::vector<std::vector<engine::GameObject*>>* chunks[] = {&out_.pizzaCheeseChunk, &out_.pizzaOliveChunk,
                                                             &out_.pizzaPepperoniChunk, &out_.pizzaJalapenoChunk};
  constexpr int kChunks = 3;
  for (int t = 0; t < 4; ++t) {
    const ToppingSpec& spec = kToppings[t];
    const Vector3 at = L_.World("toppingBowls", t);
    GameObject* station = Place(std::string(spec.art) + "Bowl", root_->transform(), at);
    Draw(station, Art("ToppingBowl", bowl), kStationOrder - 1);
    for (int l = 0; l < kLevels; ++l) {
      // The topping itself: what a touch takes a copy of.
      GameObject* go = Place(Level(spec.station, l), station->transform(), {at.x, at.y, kOnStation});
      Draw(go, Art(Level(std::string(spec.art) + "_Topping_", l), Scaled(bowl, 0.6f)), kStationOrder);
      Touchable(go, Scaled(bowl, 0.8f), nullptr);
      go->AddComponent<IngredientDetails>()->ID = spec.id;
      go->SetActive(false);
      lists[t]->push_back(go);
      // The bowl's pieces at this level, shown with the bowl. The level's
      // record holds the topping too: the kitchen shows the record of the
      // bought level once the topping is unlocked, and nothing else shows
      // the olive, pepperoni and jalapeno to take.
      GameObject* pieces = Local(Level(std::string(spec.art) + "Chunks_", l), station->transform());
      std::vector<engine::GameObject*> obj{go};
      for (int c = 0; c < kChunks; ++c) {
        const float x = (-0.25f + 0.25f * static_cast<float>(c)) * bowl.x;
        GameObject* chunk = Local(Level("Chunk", c), pieces->transform(), {x, 0.18f * bowl.y, kOnStation});
        Draw(chunk, Art(Level(std::string(spec.art) + "_Chunk_", l), Scaled(bowl, 0.22f)), kPieceOrder);
        chunk->SetActive(false);
        obj.push_back(chunk);
      }
      chunks[t]->push_back(obj);
    }
  }
}

void KitchenBuilder::Ovens() {
  GameObject* oven = Place("PizzaOven", root_->transform(), L_.World("oven"));
  Draw(oven, Art("PizzaOven", L_.WorldSize("oven")), kStationOrder - 2);
  const Vector2 slot = L_.WorldSize("ovenSlots");
  const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
  for (int i = 0; i < L_.Count("ovenSlots"); ++i) {
    // 0: the pizza in the slot, as on a plate; hidden and untouchable while
    // the slot is empty, as the slot leaves it after each pizza.
    PizzaOven* slotOven = street::stations::OvenSlot(oven->transform(), L_, i, "PizzaOven",
                                                     [&](engine::Transform* at) { return PizzaItem(at, plate, true); });
    GameObject* go = slotOven->gameObject();
    slotOven->rTransform = slotOven->item->GetChild(0);
    slotOven->sTransform = slotOven->item->GetChild(1);
    slotOven->tTransform = slotOven->item->GetChild(2);
    GameObject* light = Local("OvenLight", go->transform(), {0.38f * slot.x, 0.4f * slot.y, kOnStation});
    Draw(light, out_.redlightSprite, kLockOrder);
    GameObject* glow = Local("OvenGlow", go->transform());
    auto* glowRenderer = Draw(glow, Art("PizzaOven_Glow", Scaled(slot, 1.1f)), kGlowOrder);
    glowRenderer->set_color({1, 1, 1, 0});
    street::stations::OvenSlotEffects(slotOven, L_);
    slotOven->doorOpenParticle = Effect("DoorOpenParticle", go->transform(), {0, 0, 0}, 0.3f);
    TapHand("Tapping_Hand", go->transform(), {0.3f * slot.x, -0.3f * slot.y, kOnStation}, kHandOrder);
    TapHand("Tapping_Hand2", go->transform(), {-0.3f * slot.x, -0.3f * slot.y, kOnStation}, kHandOrder);
    slotOven->ovenLight = light;
    slotOven->glowRender = glowRenderer;

    out_.pizzaOven.push_back(go->transform());
    out_.ovenSlots.push_back(slotOven);
  }
}

void KitchenBuilder::IcedTea() {
  // The glass's shadow is "Shadow": the kitchen hides it with the glass.
  const street::stations::MainDrinks drinks = street::stations::Drinks(root_->transform(), L_, kStreet, "teaGlasses");
  out_.beverages = drinks.manager;
  out_.teaGlasses = drinks.cups;
  // Each tea machine carries its dispenser record (numbered as its
  // BeverageDispenser), each glass the iced tea's marker.
  for (size_t i = 0; i < drinks.cups.size(); ++i) {
    engine::GameObject* glass = drinks.cups[i];
    glass->AddComponent<::IcedTea>();
    if (engine::Transform* machine = glass->transform()->parent())
      machine->gameObject()->AddComponent<IcedTeaDispencer>()->ID = static_cast<int>(i);
  }
}

void KitchenBuilder::ChickenWings() {
  street::stations::AppetizerNames names;
  names.station = "ChickenWingsFryer";
  names.at = "wingsFryer";
  names.plates = "wingsPlates";
  names.picture = "ChickenWingsFryer";
  names.rawPrefix = "ChickenWings_Raw_";
  names.effect = "FryingParticle";
  names.lamp = "Fryer";
  names.plate = "ChickenWingsPlate";
  for (int l = 0; l < kLevels; ++l)
    names.portionNames.push_back(
        ArtName("PotatoWedgesManager.appetizerUpgrade", l, Level("ChickenWings_Delivery_", l)));
  const street::stations::AppetizerStation wings = street::stations::Appetizer(root_->transform(), L_, names, nullptr);
  out_.wingsFryer = wings.cooker;
  out_.appetizerRaw = wings.raw;
  out_.appetizerPlates = wings.plates;
  out_.wingsPieces = wings.portions;
  const Vector2 fryerSize = L_.WorldSize("wingsFryer");
  TapHand("Tapping_Hand", wings.station->transform(), {0.3f * fryerSize.x, -0.3f * fryerSize.y, kOnStation},
          kHandOrder);
}

void KitchenBuilder::Truffles() {
  // The tray (SpecialItem2) with its pieces, the shadows and the refill
  // button beside it; the station is the tray's parent, which super-chef
  // levels hide.
  const street::stations::SpecialTray truffles = street::stations::SpecialItemTray(
      root_->transform(), L_, {"Truffle", "truffle", "ChocolateTruffle_", Products::ChocolateTruffle}, nullptr);
  out_.specialItem2 = truffles.tray;
  out_.trufflePieces = truffles.pieces;
  out_.refillSpecialItem2 = truffles.refill;
}

void KitchenBuilder::DustBin() {
  out_.dustbin = street::stations::DustBin(root_->transform(), L_, nullptr, kStationOrder);
}

void KitchenBuilder::ItemTemplates(CustomerHandler& handler) {
  // One template per item of the street, in the street's item order (the
  // template index is the product id minus the first item's), hidden; the
  // order callouts are copies of them.
  GameObject* parent = Place("ItemTemplates", root_->transform(), {0, 0, 0});
  const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
  for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet)) {
    GameObject* go = DishTemplates::CreateTemplateObject(t.productId, parent->transform());
    // Callout pieces draw over the callout's bubble (order 2).
    if (!t.ingredients.empty()) {
      go->transform()->set_localScale({kPizzaCalloutScale, kPizzaCalloutScale, 1});
      const engine::SpritePtr delivery = Art(std::string(Products::NameOf(t.productId)) + "_Delivery", plate);
      Draw(go, delivery, 3);
      // Built as the callout reads a pizza: the base on the template itself
      // and a child per topping, each painted with its cooked picture when
      // the order is shown. With no base named the callout kept the
      // template's plain picture (a bare green blob).
      for (int id : t.ingredients) {
        if (id == kRound || id == kSquare || id == kTriangle) {
          go->AddComponent<IngredientDetails>()->ID = id;
          continue;
        }
        GameObject* topping = Place("Topping" + std::to_string(id), go->transform(), {0, 0, 0});
        topping->AddComponent<IngredientDetails>()->ID = id;
        Draw(topping, delivery, kToppingOrder);
      }
    } else if (t.productId == Products::PeachIcedTea) {
      Draw(go, out_.coffeeDeliverySprite[0], 9);
    } else if (t.productId == Products::ChocolateTruffle) {
      Draw(go, out_.cheeseCakeDeliverySprite[0], 9);
    } else {
      Draw(go,
           Art(ArtName("PotatoWedgesManager.appetizerUpgrade", 0, "ChickenWings_Delivery_0"),
               Scaled(L_.WorldSize("wingsPlates"), 0.8f)),
           9);
    }
    go->SetActive(false);
    handler.item.emplace_back(go);
    out_.itemTemplates.push_back(go);
  }
}

}  // namespace pizzastreet
