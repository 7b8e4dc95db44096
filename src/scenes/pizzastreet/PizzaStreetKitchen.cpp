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
#include "gameplay/appliances/items/IngredientDetails.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/pizzastreet/PizzaStreetBuild.h"
#include "scenes/street/StreetParts.h"

namespace pizzastreet {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using namespace street::parts;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held pizza's
// parts take 10 to 15 (the kitchen sets them); the rest fit below.
constexpr int kFloorOrder = -10;
constexpr int kCounterOrder = -5;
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
// A pizza's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kPizzaCalloutScale = 0.7f;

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

engine::ParticleSystem* Effect(const std::string& name, Transform* parent, Vector3 local, float radius) {
  GameObject* go = Local(name, parent, local);
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  effect->main().playOnAwake = false;
  effect->main().startLifetime = 0.6f;
  effect->main().startSpeed = 1.2f;
  effect->main().startSize = 0.12f;
  effect->shape().radius = radius;
  go->AddComponent<engine::ParticleSystemRenderer>();
  go->SetActive(false);
  return effect;
}

// The scene hand a tutorial step shows over a station, hidden.
GameObject* SceneHand(const char* name, Transform* parent, Vector3 local) {
  GameObject* hand = Local(name, parent, local);
  GameObject* palm = Local("Corrected Tapping Palm", hand->transform());
  Draw(palm, Art("Tutorial_Hand", {0.45f, 0.55f}), kHandOrder + 1);
  GameObject* ripple = Local("Tap With Ripple", palm->transform(), {-0.08f, 0.2f, 0});
  Draw(ripple, Art("Tutorial_TapRipple", {0.35f, 0.35f}), kHandOrder);
  hand->SetActive(false);
  return hand;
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
  GameObject* streetBack = Place("Street", root_->transform(), L_.World("street"));
  Backdrop(streetBack, "PizzaStreet_Street", L_.WorldSize("street"), kStreetColor, -20, kBackgroundLayer);
  GameObject* counter = Place("Counter", root_->transform(), L_.World("counter"));
  Backdrop(counter, "PizzaStreet_Counter", L_.WorldSize("counter"), kCounterColor, kCounterOrder);
  GameObject* floor = Place("KitchenFloor", root_->transform(), L_.World("kitchenFloor"));
  out_.kitchenFloor = Backdrop(floor, "PizzaStreet_Floor", L_.WorldSize("kitchenFloor"), kFloorColor, kFloorOrder);
}

void KitchenBuilder::SpriteTables() {
  const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
  const Vector2 base = Scaled(plate, 0.8f);
  const Vector2 topping = Scaled(plate, 0.7f);
  PizzaPlateSprites& raw = out_.plateSprites;
  raw.roundPizzaBaseSprites = LevelTable("roundPizzaBaseSprites", "RoundPizzaBase_", base);
  raw.squarePizzaBaseSprites = LevelTable("squarePizzaBaseSprites", "SquarePizzaBase_", base);
  raw.squarePizzaBaseLeftSprites = LevelTable("squarePizzaBaseLeftSprites", "SquarePizzaBaseLeft_", base);
  raw.trianglePizzaBaseSprites = LevelTable("trianglePizzaBaseSprites", "TrianglePizzaBase_", base);
  raw.roundPizzaCheeseSprites = LevelTable("roundPizzaCheeseSprites", "RoundPizzaCheese_", topping);
  raw.squarePizzaCheeseSprites = LevelTable("squarePizzaCheeseSprites", "SquarePizzaCheese_", topping);
  raw.squarePizzaCheeseLeftSprites = LevelTable("squarePizzaCheeseLeftSprites", "SquarePizzaCheeseLeft_", topping);
  raw.trianglePizzaCheeseSprites = LevelTable("trianglePizzaCheeseSprites", "TrianglePizzaCheese_", topping);
  raw.roundPizzaOliveSprites = LevelTable("roundPizzaOliveSprites", "RoundPizzaOlive_", topping);
  raw.squarePizzaOliveSprites = LevelTable("squarePizzaOliveSprites", "SquarePizzaOlive_", topping);
  raw.trianglePizzaOliveSprites = LevelTable("trianglePizzaOliveSprites", "TrianglePizzaOlive_", topping);
  raw.roundPizzaPepperoniSprites = LevelTable("roundPizzaPepperoniSprites", "RoundPizzaPepperoni_", topping);
  raw.squarePizzaPepperoniSprites = LevelTable("squarePizzaPepperoniSprites", "SquarePizzaPepperoni_", topping);
  raw.trianglePizzaPepperoniSprites = LevelTable("trianglePizzaPepperoniSprites", "TrianglePizzaPepperoni_", topping);
  raw.roundPizzaJalapenoSprites = LevelTable("roundPizzaJalapenoSprites", "RoundPizzaJalapeno_", topping);
  raw.squarePizzaJalapenoSprites = LevelTable("squarePizzaJalapenoSprites", "SquarePizzaJalapeno_", topping);
  raw.trianglePizzaJalapenoSprites = LevelTable("trianglePizzaJalapenoSprites", "TrianglePizzaJalapeno_", topping);

  // Cooked and burnt: named "<Shape>Pizza<Part>_Cooked_<L>" and "..._Burnt_<L>"
  // where the art table has no name of its own.
  PizzaOvenSprites& oven = out_.ovenSprites;
  auto cooked = [&](const std::string& field, const std::string& word, Vector2 size) {
    return LevelTable(field, word + "_Cooked_", size);
  };
  auto burnt = [&](const std::string& field, const std::string& word, Vector2 size) {
    return LevelTable(field, word + "_Burnt_", size);
  };
  oven.roundPizzaBaseCookedSprites = cooked("roundPizzaBaseCookedSprites", "RoundPizzaBase", base);
  oven.squarePizzaBaseCookedLeftSprites = cooked("squarePizzaBaseCookedLeftSprites", "SquarePizzaBaseLeft", base);
  oven.trianglePizzaBaseCookedSprites = cooked("trianglePizzaBaseCookedSprites", "TrianglePizzaBase", base);
  oven.roundPizzaCheeseCookedSprites = cooked("roundPizzaCheeseCookedSprites", "RoundPizzaCheese", topping);
  oven.squarePizzaCheeseCookedLeftSprites =
      cooked("squarePizzaCheeseCookedLeftSprites", "SquarePizzaCheeseLeft", topping);
  oven.trianglePizzaCheeseCookedSprites = cooked("trianglePizzaCheeseCookedSprites", "TrianglePizzaCheese", topping);
  oven.roundPizzaOliveCookedSprites = cooked("roundPizzaOliveCookedSprites", "RoundPizzaOlive", topping);
  oven.squarePizzaOliveCookedSprites = cooked("squarePizzaOliveCookedSprites", "SquarePizzaOlive", topping);
  oven.trianglePizzaOliveCookedSprites = cooked("trianglePizzaOliveCookedSprites", "TrianglePizzaOlive", topping);
  oven.roundPizzaPepperoniCookedSprites = cooked("roundPizzaPepperoniCookedSprites", "RoundPizzaPepperoni", topping);
  oven.squarePizzaPepperoniCookedSprites = cooked("squarePizzaPepperoniCookedSprites", "SquarePizzaPepperoni", topping);
  oven.trianglePizzaPepperoniCookedSprites =
      cooked("trianglePizzaPepperoniCookedSprites", "TrianglePizzaPepperoni", topping);
  oven.roundPizzaJalapenoCookedSprites = cooked("roundPizzaJalapenoCookedSprites", "RoundPizzaJalapeno", topping);
  oven.squarePizzaJalapenoCookedSprites = cooked("squarePizzaJalapenoCookedSprites", "SquarePizzaJalapeno", topping);
  oven.trianglePizzaJalapenoCookedSprites =
      cooked("trianglePizzaJalapenoCookedSprites", "TrianglePizzaJalapeno", topping);
  oven.roundPizzaBaseBurntSprites = burnt("roundPizzaBaseBurntSprites", "RoundPizzaBase", base);
  oven.squarePizzaBaseBurntSprites = burnt("squarePizzaBaseBurntSprites", "SquarePizzaBase", base);
  oven.trianglePizzaBaseBurntSprites = burnt("trianglePizzaBaseBurntSprites", "TrianglePizzaBase", base);
  oven.roundPizzaCheeseBurntSprites = burnt("roundPizzaCheeseBurntSprites", "RoundPizzaCheese", topping);
  oven.squarePizzaCheeseBurntSprites = burnt("squarePizzaCheeseBurntSprites", "SquarePizzaCheese", topping);
  oven.trianglePizzaCheeseBurntSprites = burnt("trianglePizzaCheeseBurntSprites", "TrianglePizzaCheese", topping);
  oven.roundPizzaOliveBurntSprites = burnt("roundPizzaOliveBurntSprites", "RoundPizzaOlive", topping);
  oven.squarePizzaOliveBurntSprites = burnt("squarePizzaOliveBurntSprites", "SquarePizzaOlive", topping);
  oven.trianglePizzaOliveBurntSprites = burnt("trianglePizzaOliveBurntSprites", "TrianglePizzaOlive", topping);
  oven.roundPizzaPepperoniBurntSprites = burnt("roundPizzaPepperoniBurntSprites", "RoundPizzaPepperoni", topping);
  oven.squarePizzaPepperoniBurntSprites = burnt("squarePizzaPepperoniBurntSprites", "SquarePizzaPepperoni", topping);
  oven.trianglePizzaPepperoniBurntSprites =
      burnt("trianglePizzaPepperoniBurntSprites", "TrianglePizzaPepperoni", topping);
  oven.roundPizzaJalapenoBurntSprites = burnt("roundPizzaJalapenoBurntSprites", "RoundPizzaJalapeno", topping);
  oven.squarePizzaJalapenoBurntSprites = burnt("squarePizzaJalapenoBurntSprites", "SquarePizzaJalapeno", topping);
  oven.trianglePizzaJalapenoBurntSprites = burnt("trianglePizzaJalapenoBurntSprites", "TrianglePizzaJalapeno", topping);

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
  GameObject* plates = Place("Plates", root_->transform(), {});
  const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
  for (int i = 0; i < L_.Count("plates"); ++i) {
    // Named from 1, so the left-hand plates (slab 1 and 3) carry a "2" or a "4".
    GameObject* go = Place(Level("Plate", i + 1), plates->transform(), L_.World("plates", i));
    go->transform()->set_localScale({kPlateScale, kPlateScale, 1});
    Draw(go, Art("PizzaPlate", plate), kPlateOrder - 1)->set_color(kLockedTint);
    Touchable(go, plate, nullptr);
    go->AddComponent<PlateDetails>()->ID = i;

    // 0: the pizza, 1: the lock, 2: the ready sparkle, 3: its particle.
    GameObject* item = PizzaItem(go->transform(), plate, true);
    GameObject* lock = Local("Lock", go->transform(), {0, 0, kOnStation});
    Draw(lock, Art("Plate_Lock", Scaled(plate, 0.45f)), kLockOrder);
    GameObject* sparkle = Local("ReadySparkle", go->transform());
    Draw(sparkle, Art("Plate_ReadyGlow", Scaled(plate, 1.25f)), kGlowOrder);
    sparkle->SetActive(false);
    engine::ParticleSystem* particle = Effect("ReadyParticle", go->transform(), {0, 0.1f, 0}, 0.3f);

    out_.slab.push_back(go->transform());
    out_.plateItems.push_back(item->GetComponent<ProductManager>());
    out_.slabLock.push_back(lock);
    out_.plateParticleObject.push_back(sparkle);
    out_.pastaReadyParticleObject.push_back(particle);
  }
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
      // The bowl's pieces at this level, shown with the bowl.
      GameObject* pieces = Local(Level(std::string(spec.art) + "Chunks_", l), station->transform());
      std::vector<engine::GameObject*> obj;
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
    GameObject* go = Place(Level("Slot", i), oven->transform(), L_.World("ovenSlots", i));
    Touchable(go, slot, nullptr);
    // Enabled by the kitchen for the slots the bought level opens.
    go->GetComponent<engine::BoxCollider>()->set_enabled(false);
    auto* slotOven = go->AddComponent<PizzaOven>();
    slotOven->ID = i;
    slotOven->slotCollider = go->GetComponent<engine::BoxCollider>();

    // 0: the pizza in the slot, as on a plate; hidden and untouchable while
    // the slot is empty, as the slot leaves it after each pizza.
    GameObject* item = PizzaItem(go->transform(), plate, true);
    item->GetComponent<engine::BoxCollider>()->set_enabled(false);
    slotOven->item = item->transform();
    slotOven->itemRenderer = item->GetComponent<engine::SpriteRenderer>();
    slotOven->rTransform = item->transform()->GetChild(0);
    slotOven->sTransform = item->transform()->GetChild(1);
    slotOven->tTransform = item->transform()->GetChild(2);

    GameObject* locked = Local("Locked", go->transform(), {0, 0, kOnStation});
    Draw(locked, Art("Oven_Lock", Scaled(slot, 0.4f)), kLockOrder);
    GameObject* closed = Local("CloseDoor", go->transform());
    Draw(closed, Art("PizzaOven_DoorClosed", slot), kStationOrder);
    GameObject* open = Local("OpenDoor", go->transform());
    Draw(open, Art("PizzaOven_DoorOpen", slot), kStationOrder - 1);
    open->SetActive(false);
    GameObject* light = Local("OvenLight", go->transform(), {0.38f * slot.x, 0.4f * slot.y, kOnStation});
    Draw(light, out_.redlightSprite, kLockOrder);
    GameObject* glow = Local("OvenGlow", go->transform());
    auto* glowRenderer = Draw(glow, Art("PizzaOven_Glow", Scaled(slot, 1.1f)), kGlowOrder);
    glowRenderer->set_color({1, 1, 1, 0});
    slotOven->friedParticle = Effect("BakingParticle", go->transform(), {0, 0.3f * slot.y, 0}, 0.3f);
    slotOven->burntParticle = Effect("BurntParticle", go->transform(), {0, 0.3f * slot.y, 0}, 0.3f);
    slotOven->doorOpenParticle = Effect("DoorOpenParticle", go->transform(), {0, 0, 0}, 0.3f);
    SceneHand("Tapping_Hand", go->transform(), {0.3f * slot.x, -0.3f * slot.y, kOnStation});
    SceneHand("Tapping_Hand2", go->transform(), {-0.3f * slot.x, -0.3f * slot.y, kOnStation});
    slotOven->locked = locked;
    slotOven->closedDoor = closed;
    slotOven->openedDoor = open;
    slotOven->ovenLight = light;
    slotOven->glowRender = glowRenderer;
    // Woken by the kitchen when a pizza goes in.
    slotOven->set_enabled(false);

    out_.pizzaOven.push_back(go->transform());
    out_.ovenSlots.push_back(slotOven);
  }
}

void KitchenBuilder::IcedTea() {
  GameObject* managerObject = Place("BeverageManager", root_->transform(), {});
  auto* drinks = managerObject->AddComponent<BeverageManager>();
  out_.beverages = drinks;
  const Vector2 machine = L_.WorldSize("teaMachines");
  const Vector2 glass = L_.WorldSize("teaGlasses");
  const KitchenArt& art = KitchenArt::ForStreet(kStreet);
  for (int l = 0; l < kLevels; ++l) {
    ColaSprites looks;
    looks.spriteName = {art.Name("BeverageManager.colaSprites", l, 0).value_or(Level("PeachIcedTea_Empty_", l)),
                        art.Name("BeverageManager.colaSprites", l, 1).value_or(Level("PeachIcedTea_Filled_", l))};
    for (const std::string& name : looks.spriteName) looks.sprites.push_back(Art(name, glass));
    drinks->colaSprites.push_back(looks);
  }
  for (int i = 0; i < L_.Count("teaMachines"); ++i) {
    GameObject* body = Place(Level("IcedTeaMachine", i), managerObject->transform(), L_.World("teaMachines", i));
    Draw(body, Art("IcedTeaMachine", machine), kStationOrder - 1);

    // 0: the glass, named after its picture until it is ready ("Main Beverage").
    GameObject* go = Place(drinks->colaSprites[0].spriteName[0], body->transform(), L_.World("teaGlasses", i));
    auto* picture = Draw(go, drinks->colaSprites[0].sprites[0], kPieceOrder);
    picture->set_enabled(false);
    Touchable(go, glass, nullptr);
    go->GetComponent<engine::BoxCollider>()->set_enabled(false);
    auto* dispenser = go->AddComponent<BeverageDispenser>();
    dispenser->ID = i;
    auto* product = go->AddComponent<ProductDetails>();
    product->ID = -1;

    // 1: the pouring stream, 2: the drops over a ready glass, 3: the glass's shadow.
    engine::ParticleSystem* drop = Effect("IcedTeaDrop", body->transform(), {0, glass.y * 0.9f, 0}, 0.05f);
    Draw(drop->gameObject(), Art("IcedTeaDrop", Scaled(glass, 0.3f)), kPieceOrder + 1);
    engine::ParticleSystem* steam = Effect("IcedTeaCold", body->transform(), {0, glass.y * 1.1f, 0}, 0.15f);
    Draw(steam->gameObject(), Art("IcedTeaCold", Scaled(glass, 0.7f)), kPieceOrder + 1);
    GameObject* shadow = Local("Shadow", body->transform(), {0, -glass.y * 0.45f, 0});
    Draw(shadow, Art("CupShadow", {glass.x, glass.y * 0.25f}), kPieceOrder - 1);

    drinks->colaDispencer.emplace_back(dispenser);
    drinks->productDetails.emplace_back(product);
    drinks->spriteRanderer.emplace_back(picture);
    drinks->pos.push_back(go->transform()->position());
    drinks->colaDrop.emplace_back(drop);
    drinks->steamParticle.emplace_back(steam);
    drinks->colaTransform.emplace_back(go);
    drinks->shadow.emplace_back(shadow);
    // Shown by the kitchen for the dispensers the bought capacity allows.
    body->SetActive(false);
    out_.teaGlasses.push_back(go);
  }
  const Vector2 light = L_.WorldSize("teaLights");
  GameObject* red = Place("IcedTeaLightRed", root_->transform(), L_.World("teaLights", 0));
  Draw(red, Art("Light_Red", light), kPieceOrder);
  GameObject* green = Place("IcedTeaLightGreen", root_->transform(), L_.World("teaLights", 1));
  Draw(green, Art("Light_Green", light), kPieceOrder);
  drinks->redLight = red;
  drinks->greenLight = green;
}

void KitchenBuilder::ChickenWings() {
  const Vector2 fryerSize = L_.WorldSize("wingsFryer");
  GameObject* station = Place("ChickenWingsFryer", root_->transform(), L_.World("wingsFryer"));
  auto* fryerPicture = Draw(station, Art("ChickenWingsFryer", fryerSize), kStationOrder - 1);
  auto* fryer = station->AddComponent<PotatoWedgesManager>();
  out_.wingsFryer = fryer;
  fryer->fryer = fryerPicture;
  for (int l = 0; l < kLevels; ++l) {
    GameObject* raw = Place("Appetizer_Raw", station->transform(), L_.World("wingsFryer", 0, kOnStation));
    auto* picture = Draw(raw, Art(Level("ChickenWings_Raw_", l), Scaled(fryerSize, 0.7f)), kStationOrder);
    Touchable(raw, fryerSize, nullptr);
    raw->SetActive(false);
    out_.appetizerRaw.push_back(raw);
    fryer->raw.emplace_back(picture);
  }
  SceneHand("Tapping_Hand", station->transform(), {0.3f * fryerSize.x, -0.3f * fryerSize.y, kOnStation});
  fryer->fryerParticle = Effect("FryingParticle", station->transform(), {0, 0.3f * fryerSize.y, 0}, 0.3f);
  const Vector2 lamp{fryerSize.y * 0.16f, fryerSize.y * 0.16f};
  GameObject* red =
      Local("FryerLightRed", station->transform(), {-0.4f * fryerSize.x, 0.42f * fryerSize.y, kOnStation});
  Draw(red, Art("Fryer_LightRed", lamp), kLockOrder);
  GameObject* green =
      Local("FryerLightGreen", station->transform(), {0.4f * fryerSize.x, 0.42f * fryerSize.y, kOnStation});
  Draw(green, Art("Fryer_LightGreen", lamp), kLockOrder);
  red->SetActive(false);
  green->SetActive(false);
  fryer->fryerRedLight = red;
  fryer->fryerGreenLight = green;

  const Vector2 plate = L_.WorldSize("wingsPlates");
  const Vector2 portion = Scaled(plate, 0.8f);
  for (int l = 0; l < kLevels; ++l) {
    AppetizerUpgrade looks;
    looks.spriteName = ArtName("PotatoWedgesManager.appetizerUpgrade", l, Level("ChickenWings_Delivery_", l));
    for (int i = 0; i < L_.Count("wingsPlates"); ++i) looks.sprite.push_back(Art(looks.spriteName, portion));
    fryer->appetizerUpgrade.push_back(looks);
  }
  for (int i = 0; i < L_.Count("wingsPlates"); ++i) {
    GameObject* go = Place(Level("ChickenWingsPlate", i), station->transform(), L_.World("wingsPlates", i));
    Draw(go, Art("ChickenWingsPlate", plate), kStationOrder)->set_color(kLockedTint);
    // 0: the lock, 1: the portion the fryer fills.
    GameObject* lock = Local("Lock", go->transform(), {0, 0, kOnStation});
    Draw(lock, Art("Tray_Lock", Scaled(plate, 0.5f)), kLockOrder);
    GameObject* piece = Local(Level("AppetizerPiece", i), go->transform(), {0, 0.05f, kOnStation});
    Draw(piece, fryer->appetizerUpgrade[0].sprite[static_cast<size_t>(i)], kPieceOrder);
    Touchable(piece, portion, nullptr);
    piece->AddComponent<ProductDetails>()->ID = -1;
    piece->SetActive(false);
    // Shown by the kitchen once the wings are unlocked.
    go->SetActive(false);
    out_.appetizerPlates.push_back(go);
    out_.wingsPieces.push_back(piece);
    fryer->potatoWedges.emplace_back(piece);
  }
}

void KitchenBuilder::Truffles() {
  // The tray (SpecialItem2) with its pieces as children and the refill
  // button beside it; the station is the tray's parent, which super-chef
  // levels hide.
  GameObject* station = Place("TruffleStation", root_->transform(), {});
  GameObject* trayObject = Place("TruffleTray", station->transform(), L_.World("truffleTray"));
  Draw(trayObject, Art("TruffleTray", L_.WorldSize("truffleTray")), kStationOrder - 1);
  auto* tray = trayObject->AddComponent<SpecialItem2>();
  out_.specialItem2 = tray;
  const Vector2 piece = L_.WorldSize("trufflePieces");
  const int pieces = L_.Count("trufflePieces");
  for (int l = 0; l < kLevels; ++l) {
    SpecialItem2Upgrade looks;
    looks.spriteName = Level("ChocolateTruffle_", l);
    for (int j = 0; j < pieces; ++j) looks.sprites.push_back(Art(looks.spriteName, piece));
    tray->specialItem2UpgradeSprites.specialItem2Upgrade.push_back(looks);
  }
  for (int j = 0; j < pieces; ++j) {
    GameObject* go = Place("SpecialItem2", trayObject->transform(), L_.World("trufflePieces", j));
    auto* art =
        Draw(go, tray->specialItem2UpgradeSprites.specialItem2Upgrade[0].sprites[static_cast<size_t>(j)], kPieceOrder);
    Touchable(go, piece, nullptr);
    go->AddComponent<ProductDetails>()->ID = Products::ChocolateTruffle;
    go->SetActive(false);
    tray->specialItem2SpriteRenderer.emplace_back(art);
    out_.trufflePieces.push_back(go);

    GameObject* shadow = Place(Level("TruffleShadow", j), station->transform(), L_.World("truffleShadows", j));
    Draw(shadow, Art("SliceShadow", L_.WorldSize("truffleShadows")), kStationOrder);
    shadow->SetActive(false);
    tray->shadowObj.emplace_back(shadow);
  }
  GameObject* lock = Place("TruffleLock", station->transform(), L_.World("truffleTray"));
  Draw(lock, Art("Tray_Lock", Scaled(L_.WorldSize("truffleTray"), 0.3f)), kLockOrder);
  lock->SetActive(false);
  tray->specialItemLock = lock;

  GameObject* refill = Place("TruffleRefillButton", station->transform(), L_.World("truffleRefill"));
  Draw(refill, Art("Refill_Plus", L_.WorldSize("truffleRefill")), kLockOrder + 1);
  Touchable(refill, L_.WorldSize("truffleRefill"), nullptr);
  refill->SetActive(false);
  out_.refillSpecialItem2 = refill;
}

void KitchenBuilder::DustBin() {
  const Vector2 size = L_.WorldSize("dustBin");
  GameObject* bin = Place("DustBin", root_->transform(), L_.World("dustBin"));
  Touchable(bin, size, nullptr);
  GameObject* open = Local("open", bin->transform());
  Draw(open, Art("DustBin_Open", size), kStationOrder);
  open->SetActive(false);
  GameObject* close = Local("close", bin->transform());
  Draw(close, Art("DustBin_Closed", size), kStationOrder);
  out_.dustbin = bin;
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
      Draw(go, Art(std::string(Products::NameOf(t.productId)) + "_Delivery", plate), 3);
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
