// The tex-mex street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   slab            4 plates (appliance 0)
//   fryingPan       12 pans (appliances 1, 5, 6 count from the list's start)
//   storage         4 food-warmer slots (appliance 4)
//   dispensers      3 (appliance 2)
//   corn plates     4 (appliance 7)
//   churros         8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3

#include "scenes/maxiconstreet/MaxiconStreet.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/items/IngredientDetails.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace maxiconstreet {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using namespace street::parts;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held dish's
// parts take 14 and up (the kitchen sets them); the rest fit below.
constexpr int kFloorOrder = -10;
constexpr int kCounterOrder = -5;
constexpr int kPlateOrder = 1;
constexpr int kDishOrder = 2;
constexpr int kToppingOrder = 3;
constexpr int kStationOrder = 5;
constexpr int kPieceOrder = 6;
constexpr int kLockOrder = 7;

constexpr engine::Color kStreetColor{0.96f, 0.80f, 0.55f, 1.0f};
constexpr engine::Color kCounterColor{0.55f, 0.30f, 0.12f, 1.0f};
constexpr engine::Color kFloorColor{0.92f, 0.84f, 0.70f, 1.0f};
// A station not in use at the bought level: the kitchen tints it opaque white
// when it sets the station up.
constexpr engine::Color kLockedTint{1.0f, 1.0f, 1.0f, 100.0f / 255.0f};

// What sits on a station lies a little nearer to the rays than the station.
constexpr float kOnStation = -0.2f;
// The plates' normal scale (platesOrignalScale).
constexpr float kPlateScale = 0.9f;
// A dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.7f;

// The dish's pieces under a plate's "Item", in the order the kitchen sorts them.
struct PieceSpec {
  int id;
  const char* name;
  const char* art;  // the art table's field and the placeholder's word
};
const PieceSpec kPieces[] = {
    {Ingredients::Ingredient_Quesadilla, "Q", "Quesadilla_OnPlate_"},
    {Ingredients::Ingredient_ChickenSteak, "Cs", "ChickenSteak_OnPlate_"},
    {Ingredients::Ingredient_Chimichanga, "Cc", "Chimichanga_OnPlate_"},
    {Ingredients::Ingredient_SourCream, "Sc", "SourCream_OnPlate_"},
    {Ingredients::Ingredient_Salad, "S", "Salad_OnPlate_"},
    {Ingredients::Ingredient_Rice, "R", "Rice_OnPlate_"},
};

// The three main items: their raw source, the cooked item's word and the pans.
struct MainSpec {
  int id;
  const char* raw;   // followed by the level
  const char* word;  // the cooked item, as the kitchen compares it
  int firstPan;
};
const MainSpec kMains[] = {
    {Ingredients::Ingredient_Quesadilla, "Ingredient_Quesadilla_Raw_", "Quesadilla", 0},
    {Ingredients::Ingredient_ChickenSteak, "Ingredient_ChickenSteak_Raw_", "ChickenSteak", 4},
    {Ingredients::Ingredient_Chimichanga, "Ingredient_Chimichanga_Raw_", "Chimichanga", 8},
};
constexpr int kPansPerGroup = 4;

struct ToppingSpec {
  int id;
  const char* station;  // followed by the level
  const char* word;
};
const ToppingSpec kToppings[] = {
    {Ingredients::Ingredient_SourCream, "SourCream_", "SourCream"},
    {Ingredients::Ingredient_Salad, "Salad_", "Salad"},
    {Ingredients::Ingredient_Rice, "Rice_", "Rice"},
};

Vector2 Scaled(Vector2 v, float f) { return {v.x * f, v.y * f}; }

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

std::string ArtName(const char* field, int level, const std::string& fallback) {
  const KitchenArt& table = KitchenArt::ForStreet(kStreet);
  if (std::optional<std::string> name = table.Name(field, level)) return *name;
  return fallback;
}

// A table by level: the art table's names for `field`, else prefix + level.
std::vector<engine::SpritePtr> LevelTable(const char* field, const std::string& prefix, Vector2 size,
                                          int levels = kLevels) {
  std::vector<engine::SpritePtr> table;
  for (int l = 0; l < levels; ++l) table.push_back(A(ArtName(field, l, Level(prefix, l)), size));
  return table;
}

class KitchenBuilder {
 public:
  KitchenBuilder(const MaxiconStreetLayout& layout, MaxiconStreet& out) : L_(layout), out_(out) {}

  void Build() {
    root_ = Place("Kitchen", nullptr, {});
    out_.kitchenObject = Place("MaxiconKitchenManager", root_->transform(), {});
    out_.deliveryItemOrignalScale = {kDishCalloutScale, 0.6f, 0.5f, 0.75f};
    out_.platesOrignalScale = kPlateScale;
    Backdrops();
    SpriteTables();
    Plates();
    Toppings();
    Pans();
    AutoCooker();
    FoodWarmer();
    Smoothies();
    Corn();
    Churros();
    out_.dustbin = street::stations::DustBin(root_->transform(), L_, nullptr, kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    GameObject* parent = Place("ItemTemplates", root_->transform(), {0, 0, 0});
    const Vector2 plate = PlateSize();
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet)) {
      GameObject* go = DishTemplates::CreateTemplateObject(t.productId, parent->transform());
      // Callout pieces draw over the callout's bubble (order 2).
      if (!t.ingredients.empty()) {
        go->transform()->set_localScale({kDishCalloutScale, kDishCalloutScale, 1});
        Draw(go, A(std::string(Products::NameOf(t.productId)) + "_Delivery", plate), 3);
      } else if (t.productId == Products::strawberrySmoothie) {
        Draw(go, out_.smoothieDeliverySprite[0], 9);
      } else if (t.productId == Products::churros) {
        Draw(go, out_.churrosDeliverySprite[0], 9);
      } else {
        Draw(go, out_.cornDelivarySprite[0], 9);
      }
      go->SetActive(false);
      handler.item.emplace_back(go);
      out_.itemTemplates.push_back(go);
    }
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  void Backdrops() {
    GameObject* streetBack = Place("Street", root_->transform(), L_.World("street"));
    Backdrop(streetBack, "MaxiconStreet_Street", L_.WorldSize("street"), kStreetColor, -20, kBackgroundLayer);
    GameObject* counter = Place("Counter", root_->transform(), L_.World("counter"));
    Backdrop(counter, "MaxiconStreet_Counter", L_.WorldSize("counter"), kCounterColor, kCounterOrder);
    GameObject* floor = Place("KitchenFloor", root_->transform(), L_.World("kitchenFloor"));
    out_.kitchenFloor = Backdrop(floor, "MaxiconStreet_Floor", L_.WorldSize("kitchenFloor"), kFloorColor, kFloorOrder);
  }

  void SpriteTables() {
    const Vector2 plate = PlateSize();
    const Vector2 piece = Scaled(plate, 0.7f);
    out_.plateSprites = LevelTable("plateSprites", "MexicanPlate_", plate);
    std::vector<engine::SpritePtr>* pieces[] = {&out_.quesadillaSprites,  &out_.chickensteakSprites,
                                                &out_.chimichangaSprites, &out_.sourcreamSprites,
                                                &out_.saladSprites,       &out_.riceSprites};
    const char* fields[] = {"quesadillaSprites", "chickensteakSprites", "chimichangaSprites",
                            "sourcreamSprites",  "saladSprites",        "riceSprites"};
    for (int i = 0; i < 6; ++i) *pieces[i] = LevelTable(fields[i], kPieces[i].art, piece);
    const Vector2 glass = L_.WorldSize("smoothieGlasses");
    out_.smoothieDeliverySprite =
        LevelTable("smoothieDeliverySprite", "StrawberrySmoothie_Delivery_", Scaled(glass, 1.1f));
    out_.cornDelivarySprite =
        LevelTable("cornDelivarySprite", "Corn_Delivery_", Scaled(L_.WorldSize("cornPlates"), 0.8f));
    // The churros come in three looks.
    out_.churrosDeliverySprite =
        LevelTable("churrosDeliverySprite", "Churros_Delivery_", Scaled(L_.WorldSize("churrosPieces"), 1.4f), 3);
    for (int l = 0; l < 3; ++l)
      out_.churrosDeliverySpriteNames.push_back(ArtName("churrosDeliverySprite", l, Level("Churros_Delivery_", l)));
    out_.shadowGlassSpritesName = "GlassShadow";
    out_.churrosShadowSpritesName = "ChurrosShadow";
    out_.shadowGlassSprites = A(out_.shadowGlassSpritesName, {glass.x, glass.y * 0.25f});
    out_.churrosShadowSprites = A(out_.churrosShadowSpritesName, L_.WorldSize("churrosShadows"));
    for (int n = 1; n <= L_.Count("storage"); ++n)
      out_.foodWarmerSprites.push_back(A(Level("FoodWarmer_", n), L_.WorldSize("foodWarmer")));
    const Vector2 pan = L_.WorldSize("pans");
    for (const MainSpec& m : kMains)
      for (int l = 0; l < kLevels; ++l) out_.fryingPanSprites.push_back(A(Level(std::string(m.word) + "Pan_", l), pan));
    std::vector<FryingPanIngredientsCombinations>* combinations[] = {&out_.fryingPanQuesadillaCombination,
                                                                     &out_.fryingPanChickenSteakCombination,
                                                                     &out_.fryingPanChickenChimichangaCombination};
    for (int m = 0; m < 3; ++m) {
      const std::string word = kMains[m].word;
      for (int l = 0; l < kLevels; ++l) {
        FryingPanIngredientsCombinations steps;
        steps.spriteName = {Level(word + "_Cooking_", l), Level(word + "_OnPlate_", l), Level(word + "_Burnt_", l)};
        for (const std::string& name : steps.spriteName) steps.sprite.push_back(A(name, Scaled(pan, 0.8f)));
        combinations[m]->push_back(steps);
      }
    }
  }

  // The plates: each with its dish "Item" and the dish's pieces, hidden.
  void Plates() {
    GameObject* plates = Place("Plates", root_->transform(), {});
    const Vector2 plate = PlateSize();
    for (int i = 0; i < L_.Count("plates"); ++i) {
      GameObject* go = Place(Level("Plate", i + 1), plates->transform(), L_.World("plates", i));
      go->transform()->set_localScale({kPlateScale, kPlateScale, 1});
      Draw(go, out_.plateSprites[0], kPlateOrder - 1)->set_color(kLockedTint);
      Touchable(go, plate, nullptr);
      go->AddComponent<PlateDetails>()->ID = i;

      // 0: the dish, 1: the lock. The dish takes no touch of its own: what
      // is let go over it, and a touch that picks it up, finds the plate.
      // It stays shown with no picture: laying a plate out only switches
      // its picture on, and a plate with a picture counts as laid.
      GameObject* item = Local("Item", go->transform(), {0, 0, kOnStation});
      Draw(item, nullptr, kPlateOrder)->set_enabled(false);
      auto* record = item->AddComponent<ProductManager>();
      record->item = item;
      for (int p = 0; p < 6; ++p) {
        const PieceSpec& spec = kPieces[p];
        GameObject* layer = Local(spec.name, item->transform(), {0, 0.02f * static_cast<float>(p), 0});
        Draw(layer, (*PieceTable(p))[0], p < 3 ? kDishOrder : kToppingOrder);
        layer->AddComponent<IngredientDetails>()->ID = spec.id;
        layer->SetActive(false);
      }
      GameObject* lock = Local("Lock", go->transform(), {0, 0, kOnStation});
      Draw(lock, Art("Plate_Lock", Scaled(plate, 0.45f)), kLockOrder);

      out_.slab.push_back(go->transform());
      out_.plateItems.push_back(record);
      out_.slabLock.push_back(lock);
    }
  }

  const std::vector<engine::SpritePtr>* PieceTable(int p) const {
    const std::vector<engine::SpritePtr>* tables[] = {&out_.quesadillaSprites,  &out_.chickensteakSprites,
                                                      &out_.chimichangaSprites, &out_.sourcreamSprites,
                                                      &out_.saladSprites,       &out_.riceSprites};
    return tables[p];
  }

  // The pieces of a tray at each level, shown by the kitchen for the bought level.
  static std::vector<std::vector<GameObject*>> LevelPieces(Transform* station, const std::string& word, Vector2 tray,
                                                           int perLevel) {
    std::vector<std::vector<GameObject*>> levels;
    for (int l = 0; l < kLevels; ++l) {
      GameObject* group = Local(Level(word + "Chunks_", l), station);
      std::vector<GameObject*> obj;
      for (int c = 0; c < perLevel; ++c) {
        const float x = (-0.25f + 0.25f * static_cast<float>(c)) * tray.x;
        GameObject* chunk = Local(Level("Chunk", c), group->transform(), {x, 0.2f * tray.y, kOnStation});
        Draw(chunk, A(Level(word + "_Chunk_", l), Scaled(tray, 0.22f)), kPieceOrder);
        chunk->SetActive(false);
        obj.push_back(chunk);
      }
      levels.push_back(obj);
    }
    return levels;
  }

  void Toppings() {
    const Vector2 tray = L_.WorldSize("toppingTrays");
    std::vector<GameObject*>* lists[] = {&out_.sourCream, &out_.salad, &out_.rice};
    std::vector<std::vector<GameObject*>>* chunks[] = {&out_.sourCreamChunk, &out_.saladChunk, &out_.riceChunk};
    for (int t = 0; t < 3; ++t) {
      const ToppingSpec& spec = kToppings[t];
      const Vector3 at = L_.World("toppingTrays", t);
      GameObject* station = Place(std::string(spec.word) + "Tray", root_->transform(), at);
      Draw(station, Art("ToppingTray", tray), kStationOrder - 1);
      for (int l = 0; l < kLevels; ++l) {
        // The topping itself: what a touch takes a copy of.
        GameObject* go = Place(Level(spec.station, l), station->transform(), {at.x, at.y, kOnStation});
        Draw(go, A(Level(std::string(spec.word) + "_OnPlate_", l), Scaled(tray, 0.6f)), kStationOrder);
        Touchable(go, Scaled(tray, 0.8f), nullptr);
        go->AddComponent<IngredientDetails>()->ID = spec.id;
        // Rice is shown once unlocked, all of them at the bought level.
        go->SetActive(false);
        lists[t]->push_back(go);
      }
      // The kitchen shows a tray's decorations of the bought level, and the
      // topping of that level with them: the one whose name it answers to.
      *chunks[t] = LevelPieces(station->transform(), spec.word, tray, 3);
      for (int l = 0; l < kLevels; ++l)
        (*chunks[t])[static_cast<size_t>(l)].push_back((*lists[t])[static_cast<size_t>(l)]);
    }
    // The plate stack: a touch on the bought level's stack lays a new plate out.
    const Vector2 stack = L_.WorldSize("plateStack");
    GameObject* stackStation = Place("PlateStack", root_->transform(), L_.World("plateStack"));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* go = Place(Level("PlateChunk_", l), stackStation->transform(), L_.World("plateStack", 0, kOnStation));
      Draw(go, out_.plateSprites[static_cast<size_t>(l)], kStationOrder);
      Touchable(go, stack, nullptr);
      go->SetActive(false);
      out_.plateChunk.push_back({go});
    }
  }

  void Pans() {
    GameObject* group = Place("FryingPans", root_->transform(), {});
    out_.fryingPanParentObj = group->transform();
    const Vector2 size = L_.WorldSize("pans");
    for (int i = 0; i < L_.Count("pans"); ++i) {
      const MainSpec& main = kMains[i / kPansPerGroup];
      GameObject* go = Place(Level("Pan", i), group->transform(), L_.World("pans", i));
      auto* body = Draw(go, out_.fryingPanSprites[static_cast<size_t>(main.firstPan)], kStationOrder - 1);
      auto* collider = go->AddComponent<engine::BoxCollider>();
      collider->set_size({size.x, size.y, 1.0f});
      // 0: the item on the pan, named and drawn by the kitchen and the pan.
      GameObject* item = Local(main.word, go->transform(), {0, 0, kOnStation});
      Draw(item, A(Level(std::string(main.word) + "_OnPlate_", 0), Scaled(size, 0.8f)), kStationOrder);
      item->AddComponent<IngredientDetails>()->ID = main.id;
      Touchable(item, size, nullptr);
      item->SetActive(false);

      auto* pan = go->AddComponent<FryingPanDetails>();
      pan->ID = i;
      pan->isEmpty = true;
      pan->isUnlocked = true;
      pan->panCollider = collider;
      pan->fryingPanRenderer = body;
      pan->fryingParticle = Effect("FryingEffect", go->transform(), {0, 0.2f, 0}, 0.25f);
      pan->friedParticle = Effect("FriedEffect", go->transform(), {0, 0.25f, 0}, 0.25f);
      pan->burntParticle = Effect("BurntSmoke", go->transform(), {0, 0.3f, 0}, 0.25f);
      // The pan runs only while it holds something; the kitchen enables it.
      pan->set_enabled(false);
      // Shown by the kitchen for the bought capacities.
      go->SetActive(false);
      out_.fryingPan.push_back(go->transform());
      out_.panDetails.push_back(pan);
    }
    // The raw main items: a touch starts one on a free pan of its group.
    // Each level's is its main item's decoration of that level, which the
    // kitchen shows for the level bought once the item is unlocked.
    const Vector2 raw = L_.WorldSize("rawSources");
    std::vector<std::vector<GameObject*>>* chunks[] = {&out_.quesadillaChunk, &out_.chickenSteakChunk,
                                                       &out_.chimichangaChunk};
    for (int m = 0; m < 3; ++m) {
      const MainSpec& main = kMains[m];
      const Vector3 at = L_.World("rawSources", m);
      GameObject* station = Place(std::string(main.word) + "RawStation", group->transform(), at);
      Draw(station, Art("RawTray", raw), kStationOrder - 1);
      for (int l = 0; l < kLevels; ++l) {
        GameObject* go = Place(Level(main.raw, l), station->transform(), {at.x, at.y, kOnStation});
        Draw(go, A(Level(std::string(main.word) + "_Raw_", l), Scaled(raw, 0.8f)), kStationOrder);
        Touchable(go, raw, nullptr);
        go->AddComponent<IngredientDetails>()->ID = main.id;
        go->SetActive(false);
        out_.ingredientCookable.push_back(go);
        chunks[m]->push_back({go});
      }
    }
  }

  void AutoCooker() {
    // Shown instead of the pans once bought and switched on. Each travelling
    // pan is a direct child of "AutoCooker" and carries its item as child 0
    // (an item's grandparent is thus the auto-cooker).
    GameObject* cookerObject = Place("AutoCooker", root_->transform(), L_.World("autoCooker"));
    Draw(cookerObject, Art("AutoCooker", L_.WorldSize("autoCooker")), kStationOrder - 3);
    auto* cooker = cookerObject->AddComponent<AutoCookerManager>();
    AutoCookerPanTexMex& pans = cooker->autoCookerPanTexMex;
    const Vector2 pan = L_.WorldSize("autoCookerPans");
    const float half = L_.WorldSize("autoCooker").x / 2.0f;
    for (int m = 0; m < 3; ++m) {
      const MainSpec& main = kMains[m];
      const Vector3 serve = L_.World("autoCookerPans", m);
      GameObject* go = Place(std::string("AutoCooker") + main.word + "Pan", cookerObject->transform(), serve);
      Draw(go, out_.fryingPanSprites[static_cast<size_t>(main.firstPan)], kStationOrder - 1);
      GameObject* item = Local(main.word, go->transform(), {0, 0, kOnStation});
      Draw(item, A(Level(std::string(main.word) + "_OnPlate_", 0), Scaled(pan, 0.8f)), kStationOrder);
      item->AddComponent<IngredientDetails>()->ID = main.id;
      Touchable(item, pan, nullptr);
      item->GetComponent<engine::BoxCollider>()->set_enabled(false);
      GameObject* idle = Local("Idle", go->transform());
      GameObject* cooking = Local("Cooking", go->transform());
      cooking->SetActive(false);
      engine::ParticleSystem* fried = Effect("FriedEffect", go->transform(), {0, 0.25f, 0}, 0.25f);
      engine::ParticleSystem* frying = Effect("FryingEffect", go->transform(), {0, 0.2f, 0}, 0.25f);
      const Vector3 centre = cookerObject->transform()->position();
      const Vector3 entry{centre.x - half, serve.y, 0};
      const Vector3 cook{(entry.x + serve.x) / 2.0f, serve.y, 0};
      std::vector<engine::Ref<GameObject>> targets;
      const char* names[] = {"Entry", "Cook", "Serve"};
      const Vector3 points[] = {entry, cook, serve};
      for (int t = 0; t < 3; ++t)
        targets.emplace_back(Place(std::string(main.word) + names[t], cookerObject->transform(), points[t]));
      std::vector<engine::Ref<GameObject>> raw;
      for (int l = 0; l < kLevels; ++l) {
        GameObject* r = Local(Level(std::string(main.word) + "AutoRaw_", l), go->transform(), {0, 0, kOnStation});
        r->SetActive(false);
        raw.emplace_back(r);
      }
      if (m == 0) {
        pans.quesadillaPan = go;
        pans.quesadillaAutoCookerIdle = idle;
        pans.quesadillaAutoCookerCooking = cooking;
        pans.friedParticleQuesadilla = fried;
        pans.fryingParticleQuesadilla = frying;
        pans.quesadillaPanTarget = targets;
        pans.quesadillaRaw = raw;
      } else if (m == 1) {
        pans.chickenSteakPan = go;
        pans.chickenSteakAutoCookerIdle = idle;
        pans.chickenSteakAutoCookerCooking = cooking;
        pans.friedParticleChickenSteak = fried;
        pans.fryingParticleChickenSteak = frying;
        pans.chickenSteakPanTarget = targets;
        pans.chickenSteakRaw = raw;
      } else {
        pans.chimichangaPan = go;
        pans.chimichangaAutoCookerIdle = idle;
        pans.chimichangaAutoCookerCooking = cooking;
        pans.friedParticleChimichanga = fried;
        pans.fryingParticleChimichanga = frying;
        pans.chimichangaPanTarget = targets;
        pans.chimichangaRaw = raw;
      }
    }
    cookerObject->SetActive(false);
    out_.autoCookerObject = cookerObject;
    out_.autoCooker = cooker;
  }

  void FoodWarmer() {
    GameObject* warmer = Place("FoodWarmer", root_->transform(), L_.World("foodWarmer"));
    out_.foodWarmerSpriteRendrer = Draw(warmer, out_.foodWarmerSprites[0], kStationOrder - 2);
    const Vector2 slot = L_.WorldSize("storage");
    for (int i = 0; i < L_.Count("storage"); ++i) {
      GameObject* go = Place(Level("Storage", i), warmer->transform(), L_.World("storage", i));
      Touchable(go, slot, nullptr);
      // 0: the stored item, 1: its glow while it waits.
      GameObject* item = Local("Cooked Ingredients", go->transform(), {0, 0, kOnStation});
      Draw(item, A("Quesadilla_OnPlate_0", Scaled(slot, 0.85f)), kPieceOrder)->set_enabled(false);
      item->AddComponent<IngredientDetails>()->ID = -1;
      Touchable(item, slot, nullptr);
      item->SetActive(false);
      GameObject* glow = Local("Glow", go->transform());
      Draw(glow, Art("FoodWarmer_Glow", Scaled(slot, 1.1f)), kPieceOrder - 1);
      glow->SetActive(false);
      // Shown by the kitchen for the bought capacity.
      go->SetActive(false);
      out_.storage.push_back(go->transform());
    }
  }

  void Smoothies() {
    GameObject* managerObject = Place("BeverageManager", root_->transform(), {});
    auto* drinks = managerObject->AddComponent<BeverageManager>();
    out_.beverages = drinks;
    const Vector2 glass = L_.WorldSize("smoothieGlasses");
    const KitchenArt& art = KitchenArt::ForStreet(kStreet);
    for (int l = 0; l < kLevels; ++l) {
      ColaSprites looks;
      looks.spriteName = {
          art.Name("BeverageManager.colaSprites", l, 0).value_or(Level("ChocolateSmoothie_Empty_", l)),
          art.Name("BeverageManager.colaSprites", l, 1).value_or(Level("ChocolateSmoothie_Filled_", l))};
      for (const std::string& name : looks.spriteName) looks.sprites.push_back(A(name, glass));
      drinks->colaSprites.push_back(looks);
    }
    // The glass's shadow is "Shadow": the kitchen hides it with the glass.
    out_.smoothieGlasses = street::stations::Dispensers(
        *drinks, managerObject->transform(), root_->transform(), L_,
        {"Smoothie", "smoothieMachines", "smoothieGlasses", "smoothieLights", "SmoothieCold", "Shadow"}, nullptr);
  }

  void Corn() {
    street::stations::AppetizerNames names;
    names.station = "StewPot";
    names.at = "stewPot";
    names.plates = "cornPlates";
    names.picture = "StewPot";
    names.rawPrefix = "Corn_Raw_";
    names.effect = "BoilingParticle";
    names.lamp = "Pot";
    names.plate = "CornPlate";
    for (int l = 0; l < kLevels; ++l)
      names.portionNames.push_back(ArtName("cornDelivarySprite", l, Level("Corn_Delivery_", l)));
    names.street = kStreet;
    const street::stations::AppetizerStation corn = street::stations::Appetizer(root_->transform(), L_, names, nullptr);
    out_.cornPot = corn.cooker;
    out_.stewPot = corn.station;
    out_.appetizerRaw = corn.raw;
    out_.appetizerPlates = corn.plates;
    out_.cornPieces = corn.portions;
    // Hidden until corn is unlocked.
    corn.station->SetActive(false);
  }

  void Churros() {
    const street::stations::SpecialTray churros = street::stations::SpecialItemTray(
        root_->transform(), L_, {"Churros", "churros", "Churros_", Products::churros}, nullptr, "SpecialItem Parent");
    out_.specialItem2 = churros.tray;
    out_.churrosPieces = churros.pieces;
    out_.refillSpecialItem = churros.refill;
    out_.churrosTray = churros.tray->GetComponent<engine::BoxCollider>();
    // The kitchen switches the tray's collider on once churros are unlocked and stocked.
    if (out_.churrosTray) out_.churrosTray->set_enabled(false);
  }

  const MaxiconStreetLayout& L_;
  MaxiconStreet& out_;
  GameObject* root_ = nullptr;
};

}  // namespace

MaxiconStreet BuildMaxiconStreet(const Options& options) {
  // Touches on the counter's coins reach the street's kitchen through the router.
  return street::BuildRoutedStreet<KitchenBuilder, MaxiconStreet>(
      options, kStreet, "[MaxiconStreet] ", "Churros_Delivery_0", &MaxiconStreet::refillSpecialItem,
      &AttachMaxiconKitchen);
}

void RegisterMaxiconStreetScene() {
  RegisterCustomerCharacterPrefabs();
  // What the pans run by name after a delay.
  RegisterFryingPanMethods();
  engine::SceneManager::RegisterScene(kSceneName, [] { BuildMaxiconStreet(); });
}

}  // namespace maxiconstreet
