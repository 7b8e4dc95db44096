// The bakery street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   slab            6 worktops (appliance 0: 0-2 square, appliance 1: 3-5 round)
//   pizzaOven       4 slots (appliance 2: level L opens L + 1)
//   waffle plates   4 (appliance 3)
//   dispensers      3 (appliance 4)
//   donuts          8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3

#include "scenes/bakerystreet/BakeryStreet.h"

#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace bakerystreet {

using namespace street::kit;
using engine::Transform;

namespace {

enum : int { kPlateOrder = 1, kCakeOrder = 2, kToppingOrder = 3, kStationOrder = 5, kPieceOrder = 6, kLockOrder = 7 };

constexpr BackdropColors kColors{{0.98f, 0.86f, 0.88f, 1.0f}, {0.48f, 0.28f, 0.22f, 1.0f}, {0.95f, 0.90f, 0.82f, 1.0f}};

// The worktops' normal scale (platesOrignalScale).
constexpr float kPlateScale = 1.05f;
constexpr float kCakeCalloutScale = 0.7f;
// Worktops 0 to 2 take square bases.
constexpr int kSquareWorktops = 3;
// The donut is bought up to level 2: its pictures are "donut_0" to "donut_2".
constexpr int kDonutLevels = 3;

// A cake holder's toppings in their child order; the baked mark follows them.
struct ToppingSpec {
  int id;
  const char* layer;    // the topping on a cake
  const char* station;  // the dressing's bowl, followed by the level
};
const ToppingSpec kToppings[] = {
    {Ingredients::Ingredient_ButterCream, "ButterCream", "ButterCream_"},
    {Ingredients::Ingredient_Glaze, "Glaze", "Glaze_"},
    {Ingredients::Ingredient_Raspberry, "Raspberry", "Raspberry_"},
    {Ingredients::Ingredient_Orange, "Orange", "Orange_"},
    {Ingredients::Ingredient_Gems, "Gems", "Gems_"},
    {Ingredients::Ingredient_Cherry, "Cherry", "Cherry_"},
};
constexpr int kToppingCount = 6;

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

class KitchenBuilder : public street::KitchenBuilderBase<BakeryStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("BakeryKitchenManager", "BakeryStreet", kColors,
                {kCakeCalloutScale, 0.6f, 0.5f, 0.75f, 1.0f, kCakeCalloutScale}, kPlateScale);
    Worktops();
    Bases();
    Dressings();
    Ovens();
    // The cup's shadow is "Shadow": the kitchen hides it with the cup.
    out_.hotChocolateCups = Drinks(kStreet, "chocolateCups");
    Waffles();
    Donuts();
    PlaceDustBin(kStationOrder);
  }

  void ItemTemplates(CustomerHandler& handler) {
    const Vector2 plate = PlateSize();
    street::stations::ItemTemplates(
        root_->transform(), kStreet, handler, out_.itemTemplates, [&](GameObject* go, int productId, bool dish) {
          if (dish) {
            go->transform()->set_localScale({kCakeCalloutScale, kCakeCalloutScale, 1});
            CakeCallout(go, productId);
          } else {
            Draw(go, A(std::string(Products::NameOf(productId)) + "_Delivery", Scaled(plate, 0.6f)), 9);
          }
        });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  // A cake as its order callout paints it: the template is the baked base
  // (its ingredient record names the shape), one layer per dressing in the
  // recipe, and its plate last. The callout gives each layer its art for the
  // dressing's level; the butter cream of a square cake keeps the picture it
  // gets here, a round cake's is drawn by its base.
  void CakeCallout(GameObject* go, int productId) {
    const std::span<const int> recipe = DishTemplates::IngredientsOf(productId);
    if (recipe.empty()) return;
    const bool square = recipe.front() == Ingredients::Ingredient_SquareCakeBase;
    // At the size the kitchen's worktops bind the same pictures.
    const Vector2 cake = L_.WorldSize("plates");
    Draw(go, A(square ? "SquareCakeBase_Cooked_M" : "RoundCakeBase_Cooked_M", cake), kCakeOrder);
    go->AddComponent<IngredientDetails>()->ID = recipe.front();
    int order = kToppingOrder;
    for (int ingredient : recipe.subspan(1)) {
      GameObject* layer = Local(std::string("Ingredient_") + std::to_string(ingredient), go->transform());
      engine::SpritePtr art;
      if (ingredient == Ingredients::Ingredient_ButterCream)
        art = A(square ? "SquareBase_ButterCream_M" : "RoundBase_M_ButterCream", cake);
      Draw(layer, art, order++);
      layer->AddComponent<IngredientDetails>()->ID = ingredient;
    }
    GameObject* plate = Local(square ? "SquareCakeBasePlate_M" : "RoundCakeBasePlate_M", go->transform());
    Draw(plate, A(square ? "SquareCakeBasePlate" : "RoundCakeBasePlate", PlateSize()), kPlateOrder);
  }

  // A cake "Item" under `holder`: the square and round cake holders, each
  // with its toppings and the baked mark, all hidden.
  GameObject* CakeItem(Transform* holder, Vector2 plate, bool square, bool touchable) {
    GameObject* item = Local("Item", holder, {0, 0, kOnStation});
    Draw(item, A(square ? "SquareCakeBasePlate" : "RoundCakeBasePlate", plate), kPlateOrder)->set_enabled(false);
    if (touchable) Touchable(item, plate, nullptr);
    auto* record = item->AddComponent<ProductManager>();
    record->item = item;
    const Vector2 cake = Scaled(plate, 0.8f);
    const Vector2 topping = Scaled(plate, 0.7f);
    for (int b = 0; b < 2; ++b) {
      const bool squareBase = b == 0;
      GameObject* group = Local(squareBase ? "SquareCakeBase" : "RoundCakeBase", item->transform());
      Draw(group, A(squareBase ? "SquareBase_Raw_0" : "roundBase_Raw_0", cake), kCakeOrder);
      group->AddComponent<IngredientDetails>()->ID =
          squareBase ? Ingredients::Ingredient_SquareCakeBase : Ingredients::Ingredient_RoundCakeBase;
      for (int t = 0; t < kToppingCount; ++t) {
        const ToppingSpec& spec = kToppings[t];
        GameObject* layer = Local(spec.layer, group->transform(), {0, 0.02f * static_cast<float>(t), 0});
        Draw(layer, A(std::string(squareBase ? "Square" : "Round") + spec.layer + "_0", topping), kToppingOrder + t);
        layer->AddComponent<IngredientDetails>()->ID = spec.id;
        layer->SetActive(false);
      }
      GameObject* baked = Local("Baked", group->transform());
      Draw(baked, A(squareBase ? "SquareCakeBase_Cooked" : "RoundCakeBase_Cooked", cake), kCakeOrder);
      baked->SetActive(false);
      group->SetActive(false);
    }
    item->SetActive(false);
    return item;
  }

  void Worktops() {
    out_.platform = Place("Platform", root_->transform(), L_.World("platform", 0, 0.5f));
    Touchable(out_.platform, L_.WorldSize("platform"), nullptr);
    out_.platform->GetComponent<engine::BoxCollider>()->set_enabled(false);
    const Vector2 plate = PlateSize();
    street::stations::HandReadyPlates(
        out_, street::stations::ReadyPlates(
                  root_->transform(), L_, kPlateScale, plate,
                  [&](int i) { return A(i < kSquareWorktops ? "SquareCakeBasePlate" : "RoundCakeBasePlate", plate); },
                  [&](engine::Transform* place, int i) { return CakeItem(place, plate, i < kSquareWorktops, false); }));
  }

  void Bases() {
    const Vector2 tray = L_.WorldSize("baseTrays");
    const char* stations[] = {"Ingredient_CakeBaseSquare_", "Ingredient_CakeBaseRound_"};
    const char* art[] = {"SquareBase_Raw_", "roundBase_Raw_"};
    const int ids[] = {Ingredients::Ingredient_SquareCakeBase, Ingredients::Ingredient_RoundCakeBase};
    std::vector<GameObject*>* lists[] = {&out_.squareCakeBase, &out_.roundCakeBase};
    for (int b = 0; b < 2; ++b) {
      const Vector3 at = L_.World("baseTrays", b);
      GameObject* station = Place(b == 0 ? "SquareBaseStation" : "RoundBaseStation", root_->transform(), at);
      Draw(station, Art("CakeBaseTray", tray), kStationOrder - 1);
      for (int l = 0; l < kLevels; ++l) {
        GameObject* go = Place(Level(stations[b], l), station->transform(), {at.x, at.y, kOnStation});
        Draw(go, A(Level(art[b], l), Scaled(tray, 0.85f)), kStationOrder);
        Touchable(go, Scaled(tray, 0.85f), nullptr);
        go->AddComponent<IngredientDetails>()->ID = ids[b];
        go->SetActive(false);
        lists[b]->push_back(go);
      }
    }
  }

  void Dressings() {
    const Vector2 bowl = L_.WorldSize("toppingBowls");
    std::vector<GameObject*>* lists[] = {&out_.butterCream, &out_.glaze, &out_.strawberry,
                                         &out_.pineapple,   &out_.kiwi,  &out_.cherry};
    std::vector<std::vector<GameObject*>>* chunks[] = {&out_.butterCreamChunk, &out_.glazeChunk, &out_.strawberryChunk,
                                                       &out_.pineappleChunk,   &out_.kiwiChunk,  &out_.cherryChunk};
    // Three pieces per bowl and level; piece 2 of butter cream and glaze is
    // the knife the kitchen hides while the dressing is held.
    constexpr int kChunks = 3;
    for (int t = 0; t < kToppingCount; ++t) {
      const ToppingSpec& spec = kToppings[t];
      const Vector3 at = L_.World("toppingBowls", t);
      GameObject* station = Place(std::string(spec.layer) + "Bowl", root_->transform(), at);
      auto* bowlPicture = Draw(station, Art("DressingBowl", bowl), kStationOrder - 1);
      // The fruit bowls show once their fruit is unlocked.
      if (t >= 2) bowlPicture->set_enabled(false);
      for (int l = 0; l < kLevels; ++l) {
        GameObject* go = Place(Level(spec.station, l), station->transform(), {at.x, at.y, kOnStation});
        Draw(go, A(Level(std::string(spec.layer) + "_", l), Scaled(bowl, 0.6f)), kStationOrder);
        Touchable(go, Scaled(bowl, 0.8f), nullptr);
        go->AddComponent<IngredientDetails>()->ID = spec.id;
        go->SetActive(false);
        lists[t]->push_back(go);
      }
      // The first level's pieces lie directly under the bowl, so the bowl is
      // the parent of the first piece the kitchen looks at.
      for (int l = 0; l < kLevels; ++l) {
        std::vector<GameObject*> obj;
        for (int c = 0; c < kChunks; ++c) {
          const float x = (-0.25f + 0.25f * static_cast<float>(c)) * bowl.x;
          GameObject* chunk = Local(Level(std::string(spec.layer) + "Chunk" + std::to_string(l) + "_", c),
                                    station->transform(), {x, 0.18f * bowl.y, kOnStation});
          Draw(chunk, A(Level(std::string(spec.layer) + "_Chunk_", l), Scaled(bowl, 0.22f)), kPieceOrder);
          chunk->SetActive(false);
          obj.push_back(chunk);
        }
        chunks[t]->push_back(obj);
      }
    }
  }

  void Ovens() {
    GameObject* oven = Place("BakeryOven", root_->transform(), L_.World("oven"));
    Draw(oven, Art("BakeryOven", L_.WorldSize("oven")), kStationOrder - 2);
    const Vector2 plate = PlateSize();
    const Vector2 lamp = L_.WorldSize("ovenLights");
    for (int i = 0; i < L_.Count("ovenSlots"); ++i) {
      // 0: the cake in the slot, as on a worktop.
      PizzaOven* slotOven =
          street::stations::OvenSlot(oven->transform(), L_, i, "BakeryOven",
                                     [&](engine::Transform* at) { return CakeItem(at, plate, true, true); });
      street::stations::OvenSlotEffects(slotOven, L_);
      GameObject* go = slotOven->gameObject();

      // The busy and free lights over the slot; the kitchen shows one of them.
      GameObject* red = Place(Level("OvenLightRed", i), oven->transform(), L_.World("ovenLights", i, kOnStation));
      Draw(red, Art("Light_Red", lamp), kLockOrder);
      red->SetActive(false);
      GameObject* green = Place(Level("OvenLightGreen", i), oven->transform(), L_.World("ovenLights", i, kOnStation));
      Draw(green, Art("Light_Green", lamp), kLockOrder);
      out_.pizzaOven.push_back(go->transform());
      out_.ovenSlots.push_back(slotOven);
      out_.ovenRedLight.push_back(red);
      out_.ovenGreenLight.push_back(green);
    }
  }

  void Waffles() {
    street::stations::AppetizerNames names;
    names.station = "WaffleMaker";
    names.at = "waffleMaker";
    names.plates = "wafflePlates";
    names.picture = "WaffleMaker";
    names.rawPrefix = "Waffle_Raw_";
    names.effect = "BakingParticle";
    names.lamp = "Maker";
    names.plate = "WafflePlate";
    for (int l = 0; l < kLevels; ++l) names.portionNames.push_back("Waffle_" + std::to_string(l) + "_Delivery");
    names.street = kStreet;
    const street::stations::AppetizerStation waffles =
        street::stations::Appetizer(root_->transform(), L_, names, nullptr);
    out_.waffleMaker = waffles.cooker;
    out_.appetizerRaw = waffles.raw;
    out_.appetizerPlates = waffles.plates;
    out_.wafflePieces = waffles.portions;
  }

  void Donuts() {
    const street::stations::SpecialTray donuts =
        stations::SpecialItemTray(root_->transform(), L_, "donut", Products::Donut, kDonutLevels);
    out_.specialItem2 = donuts.tray;
    out_.donutPieces = donuts.pieces;
    out_.donutDeliverySprite =
        LevelTable(kStreet, "donutDeliverySprite", "donut_", L_.WorldSize("donutPieces"), kDonutLevels);
    out_.refillSpecialItem2 = donuts.refill;
    out_.donutTray = donuts.tray->GetComponent<engine::BoxCollider>();
    // The kitchen switches the tray's collider on once donuts are unlocked and stocked.
    if (out_.donutTray) out_.donutTray->set_enabled(false);
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<BakeryStreet> kScene(kStreet, kSceneName, "donut_0", &BakeryStreet::refillSpecialItem2,
                                                   &AttachBakeryKitchen, &RegisterPizzaOvenMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(BakeryStreet, BuildBakeryStreet, RegisterBakeryStreetScene, kScene)

}  // namespace bakerystreet
