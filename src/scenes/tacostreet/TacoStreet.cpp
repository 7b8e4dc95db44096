// The taco street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen, the taco makers and the appetizer machines rely on,
// sized for the largest capacity and level 3:
//   plate places    4 (appliance 3), taco makers 3 of each kind (0 and 5)
//   chips plates    3 (appliance 1), rice bowls 3 (appliance 6), empanadas 3 (appliance 7)
//   flan            6 pieces (the refill's stock), 3 levels
//   level tables    4 entries, levels 0 to 3

#include "scenes/tacostreet/TacoStreet.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace tacostreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A carried plate
// takes 21 to 27 (the kitchen sets them); the rest fit below.
constexpr int kPlateOrder = 1;
constexpr int kFoodOrder = 3;
// A maker's taco lies over the maker's looks, its front layer over the taco.
constexpr int kTacoOrder = stations::kPieceOrder + 1;
constexpr int kFrontOrder = stations::kPieceOrder + 2;

constexpr BackdropColors kColors{{0.96f, 0.86f, 0.62f, 1.0f}, {0.55f, 0.24f, 0.12f, 1.0f}, {0.88f, 0.74f, 0.56f, 1.0f}};
// A plated dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.7f;
// Seconds a lane's taco travels from the cooker to its pick-up point.
constexpr float kLaneSeconds = 0.8f;

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }
engine::SpritePtr First(std::string_view field, const std::string& prefix, Vector2 size) {
  return FirstPicture(kStreet, field, prefix, size);
}

using Layer = stations::ArtLayer;
// A plate place's layers, in the kitchen's drawing order.
const Layer kPlateLayers[] = {
    {"HardShellTaco", Ingredients::Ingredient_Taco_HardShellTaco, "ingredient_HardShellTaco_SpriteDetails",
     "HardShellTaco_OnPlate_"},
    {"BowlTaco", Ingredients::Ingredient_Taco_BowlTaco, "ingredient_BowlTaco_SpriteDetails", "BowlTaco_OnPlate_"},
    {"Guacamole", Ingredients::Ingredient_Taco_Guacamole, "customer_Guacamole_SpriteDetails", "Guacamole_OnTaco_"},
    {"Salsa", Ingredients::Ingredient_Taco_Salsa, "customer_Salsa_SpriteDetails", "Salsa_OnTaco_"},
    {"RefridBeans", Ingredients::Ingredient_Taco_RefriedBeans, "customer_RefriedBeans_SpriteDetails",
     "RefriedBeans_OnTaco_"},
    {"MexicanRice", Ingredients::Ingredient_Taco_MexicanRice, "customer_MexicanRice_SpriteDetails",
     "MexicanRice_OnTaco_"},
    {"Cheese", Ingredients::Ingredient_Taco_Cheese, "customer_Cheese_SpriteDetails", "Cheese_OnTaco_"},
};
// A chips plate's layers.
const Layer kChipsLayers[] = {
    {"Nacho", Ingredients::Ingredient_Taco_Chips, "ingredient_Chips_SpriteDetails", "TortillaChips_OnPlate_"},
    {"RefriedBeans", Ingredients::Ingredient_Taco_RefriedBeans, "customer_RefriedBeans_SpriteDetails",
     "RefriedBeans_OnTaco_"},
    {"Guacamole", Ingredients::Ingredient_Taco_Guacamole, "customer_Guacamole_SpriteDetails", "Guacamole_OnTaco_"},
    {"Salsa", Ingredients::Ingredient_Taco_Salsa, "customer_Salsa_SpriteDetails", "Salsa_OnTaco_"},
};

// A topping bowl the player takes a copy from: the touch "<word>_Chunk"
// drawn on its child 0, and the picker "<word>" the copy is made of.
struct Topping {
  const char* word;
  int id;
  const char* bowlField;
  const char* bowlPrefix;
  const char* pickerField;
  const char* pickerPrefix;
  GameObject* TacoStreet::*chunk;
  GameObject* TacoStreet::*picker;
};
// Guacamole, salsa and refried beans at points 0 to 2 of layout station "toppings".
const Topping kToppings[] = {
    {"Guacamole", Ingredients::Ingredient_Taco_Guacamole, "ingredient_Guacamole_SpriteDetails", "Guacamole_Chunk_",
     "customer_Guacamole_SpriteDetails", "Guacamole_OnTaco_", &TacoStreet::ingredient_Guacamole_Chunk,
     &TacoStreet::ingredient_Guacamole_Picker},
    {"Salsa", Ingredients::Ingredient_Taco_Salsa, "ingredient_Salsa_SpriteDetails", "Salsa_Chunk_",
     "customer_Salsa_SpriteDetails", "Salsa_OnTaco_", &TacoStreet::ingredient_Salsa_Chunk,
     &TacoStreet::ingredient_Salsa_Picker},
    {"RefriedBeans", Ingredients::Ingredient_Taco_RefriedBeans, "ingredient_RefriedBeans_SpriteDetails",
     "RefriedBeans_Chunk_", "customer_RefriedBeans_SpriteDetails", "RefriedBeans_OnTaco_",
     &TacoStreet::ingredient_RefriedBeans_Chunk, &TacoStreet::ingredient_Refriedbeans_Picker},
};
constexpr int kCheesePoint = 3;

// What a maker's kind draws and names.
struct MakerKind {
  bool hardShell;
  const char* name;    // "HardShellTacoMaker_"
  const char* at;      // layout station
  const char* cooked;  // the cooked taco's name
  const char* burnt;   // the burnt taco's name
  int ingredient;      // the cooked taco's
  int firstId;         // tacoCookerID of the first
};
const MakerKind kHardShell{true,
                           "HardShellTacoMaker_",
                           "hardShellMakers",
                           "Taco_Cooked",
                           "Taco_Burned",
                           Ingredients::Ingredient_Taco_HardShellTaco,
                           0};
const MakerKind kBowl{
    false, "BowlTacoMaker_", "bowlMakers", "BowlTaco_Cooked", "BowlTaco_Burned", Ingredients::Ingredient_Taco_BowlTaco,
    4};

class KitchenBuilder : public street::KitchenBuilderBase<TacoStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    // The callouts' rest scales by kind: plated tacos, empanadas, chips, flan, the rest.
    OpenKitchen("TacoKitchenManager", "TacoStreet", kColors, {kDishCalloutScale, 0.6f, 0.6f, 0.6f, 0.6f});
    Plates();
    PlateStack();
    Makers();
    AutoCooker();
    Tortilla();
    Toppings();
    Chips();
    Rice();
    Empanada();
    Flan();
    PlaceDustBin(stations::kBodyOrder);
    // The taco makers cook and burn on its once-a-second ticks of game time.
    out_.playTimer = Place("GamePlayTimer", root_->transform(), {})->AddComponent<GamePlayTimer>();
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, plate_, kDishCalloutScale,
                      [this](int productId) { return CalloutPicture(productId); });
  }

 private:
  engine::SpritePtr CalloutPicture(int productId) const {
    switch (productId) {
      case Products::Taco_ChpG:
      case Products::Taco_ChpS:
      case Products::Taco_ChpRb:
        return First("chips_Plate_SpriteDetails", "ChipsPlate_", L_.WorldSize("chipsPlates"));
      case Products::Taco_Empanada:
        return First("appliance_Empanada_Plate_SpriteDetails", "EmpanadaPlate_", L_.WorldSize("empanadaPlates"));
      case Products::Taco_Flan:
        return A("Flan_Delivery_0", L_.WorldSize("flanPieces"));
      default:
        return plate_;
    }
  }

  std::vector<stations::LayerSpec> Layers(const Layer* begin, const Layer* end, Vector2 size) const {
    std::vector<stations::LayerSpec> specs;
    int order = kFoodOrder;
    for (const Layer* l = begin; l != end; ++l)
      specs.push_back({l->id, l->name, First(l->field, l->prefix, size), order++});
    return specs;
  }

  // The plate places: each a spot on the table whose "Item" shows the plate
  // the stack lays out and the dish's seven layers.
  void Plates() {
    const Vector2 size = L_.WorldSize("plates");
    plate_ = First("tabletop_Plate_SpriteDetails", "TacoPlate_", size);
    const stations::DishPlateRow plates =
        stations::DishPlates(root_->transform(), L_, 1.0f, A("TacoPlatePlace", size),
                             Layers(std::begin(kPlateLayers), std::end(kPlateLayers), Scaled(size, 0.8f)), kPlateOrder,
                             {.station = "plates", .parent = "Plates", .plate = "Plates_"});
    stations::HandPlates(out_, plates);
    // The taco kitchen tells a locked place by its cover alone: the place
    // itself is drawn as it is.
    for (engine::Transform* place : plates.slab)
      if (auto* look = place->GetComponent<engine::SpriteRenderer>()) look->set_color(engine::Color::white());
  }

  // The plate stack: the touch "PlateChunk" with its two plates, 0 and 1.
  void PlateStack() {
    const Vector2 size = L_.WorldSize("plateStack");
    GameObject* stack = Place("PlateChunk", root_->transform(), L_.World("plateStack"));
    Touchable(stack, size, nullptr);
    const engine::SpritePtr plates = First("tabletop_PlateChunk_SpriteDetails", "TacoPlateChunk_", size);
    for (int i = 0; i < 2; ++i) {
      GameObject* plate = Local(Level("StackPlate", i), stack->transform(), {0, 0.08f * size.y * i, 0});
      Draw(plate, plates, stations::kBodyOrder + i);
    }
    stack->SetActive(false);
    out_.ingredient_Plate_Chunk = stack;
  }

  // A lamp of a maker at level L: red on the left, green on the right.
  static GameObject* Lamp(const std::string& name, engine::Transform* maker, Vector2 size, bool red) {
    const Vector2 lamp{0.16f * size.y, 0.16f * size.y};
    GameObject* go = Local(name, maker, {(red ? -0.4f : 0.4f) * size.x, 0.42f * size.y, kOnStation});
    Draw(go, Art(red ? "Fryer_LightRed" : "Fryer_LightGreen", lamp), stations::kLockOrder);
    go->SetActive(false);
    return go;
  }

  // One of the maker's state objects (drawn as `look`, hidden) and its taco
  // picture as child 0 (`taco`, named `tacoName`).
  static GameObject* State(const std::string& name, engine::Transform* maker, engine::SpritePtr look,
                           const std::string& tacoName, engine::SpritePtr taco) {
    GameObject* go = Local(name, maker, {0, 0, kOnStation});
    Draw(go, look, stations::kPieceOrder);
    GameObject* piece = Local(tacoName, go->transform(), {0, 0, kOnStation});
    Draw(piece, taco, kTacoOrder);
    go->SetActive(false);
    return go;
  }

  TacoCooking* Maker(const MakerKind& kind, int i, engine::Transform* parent) {
    const Vector2 size = L_.WorldSize(kind.at);
    GameObject* go = Place(kind.name + std::to_string(i + 1), parent, L_.World(kind.at, i));
    Touchable(go, size, nullptr);
    auto* m = go->AddComponent<TacoCooking>();
    m->tacoCookerID = kind.firstId + i;
    const Vector2 taco = Scaled(size, 0.7f);
    engine::SpritePtr open, closed, raw, cooked, burnt;
    if (kind.hardShell) {
      GameObject* body = Local("Taco_Fryer", go->transform(), {0, 0, 0});
      Draw(body, First("appliance_HardShellTacoMaker_SpriteDetails", "HardShellTacoMaker_", size),
           stations::kBodyOrder);
      raw = First("ingredient_TacoRawInHardShellTaco_SpriteDetails", "HardShellTaco_InMaker_Raw_", taco);
      cooked = First("ingredient_TacoCookedInHardShellTaco_SpriteDetails", "HardShellTaco_InMaker_Cooked_", taco);
      burnt = A("HardShellTaco_Burned", taco);
      const engine::SpritePtr front =
          First("appliance_HardShellTacoMaker_FrontLayer_SpriteDetails", "HardShellTacoMaker_Front_", size);
      for (int l = 0; l < kLevels; ++l) {
        // The front is drawn on the body's own place: set lower, it showed as a second maker.
        GameObject* layer = Local(Level("FrontLayer_", l), go->transform(), {0, 0, 2 * kOnStation});
        Draw(layer, front, kFrontOrder);
        layer->SetActive(false);
        m->hardShellTakoFryerFront.emplace_back(layer);
      }
    } else {
      open = First("appliance_BowlTacoMaker_Open_SpriteDetails", "BowlTacoMaker_Open_", size);
      closed = First("appliance_BowlTacoMaker_Close_SpriteDetails", "BowlTacoMaker_Close_", size);
      raw = First("ingredient_TacoRawInBowlTaco_SpriteDetails", "BowlTaco_InMaker_Raw_", taco);
      cooked = First("ingredient_TacoCookedInBowlTaco_SpriteDetails", "BowlTaco_InMaker_Cooked_", taco);
      burnt = A("BowlTaco_Burned", taco);
      GameObject* empty = Local("Default", go->transform(), {0, 0, kOnStation});
      Draw(empty, open, stations::kPieceOrder);
      empty->SetActive(false);
      m->defaultObjRef = empty;
    }
    m->rawObjectRef = State("Raw", go->transform(), open, "RawTaco", raw);
    m->cookingObjectRef = State("Cooking", go->transform(), closed, "CookingTaco", kind.hardShell ? raw : nullptr);
    m->cookedObjectRef = State("CookedTaco", go->transform(), open, kind.cooked, cooked);
    m->burnedObjectRef = State("BurnedTaco", go->transform(), open, kind.burnt, burnt);
    // The finished tacos are what the player takes: touchable, in front of the maker.
    GameObject* cookedTaco = m->cookedObjectRef->transform()->GetChild(0)->gameObject();
    Touchable(cookedTaco, taco, nullptr);
    cookedTaco->AddComponent<IngredientDetails>()->ID = kind.ingredient;
    Touchable(m->burnedObjectRef->transform()->GetChild(0)->gameObject(), taco, nullptr);
    for (int l = 0; l < kLevels; ++l) {
      m->redLight.emplace_back(Lamp(Level("RedLight_", l), go->transform(), size, true));
      m->greenLight.emplace_back(Lamp(Level("GreenLight_", l), go->transform(), size, false));
    }
    // The kitchen shows the bought capacity's makers.
    go->SetActive(false);
    return m;
  }

  void Makers() {
    GameObject* parent = Place("TacoMakers", root_->transform(), {});
    out_.tacoMaker_FryingPanParentObj = parent;
    for (const MakerKind* kind : {&kHardShell, &kBowl})
      for (int i = 0; i < L_.Count(kind->at); ++i) {
        TacoCooking* m = Maker(*kind, i, parent->transform());
        out_.makers.push_back(m);
        (kind->hardShell ? out_.appliance_HardShellTacoMaker : out_.appliance_BowlTacoMaker).push_back(m->gameObject());
      }
  }

  // A lane of the auto-cooker at point `point` of "autoCookerLanes": its
  // taco (child 0) rides from the lane's start to its pick-up point.
  TacoCooking* Lane(engine::Transform* cooker, const std::string& name, int point, const MakerKind& kind,
                    const std::string& picture) {
    const Vector2 size = L_.WorldSize("autoCookerLanes");
    GameObject* go = Place(name, cooker, L_.World("autoCookerLanes", point, kOnStation));
    auto* m = go->AddComponent<TacoCooking>();
    m->tacoCookerID = kind.hardShell ? 0 : 1;
    const Vector2 taco = Scaled(L_.WorldSize(kind.at), 0.7f);
    GameObject* piece = Local(kind.cooked, go->transform(), {-0.35f * size.x, 0, kOnStation});
    Draw(piece, A(picture, taco), kTacoOrder);
    Touchable(piece, taco, nullptr);
    piece->GetComponent<engine::BoxCollider>()->set_enabled(false);
    piece->AddComponent<IngredientDetails>()->ID = kind.ingredient;
    piece->SetActive(false);
    m->cookedObjectRef = piece;
    m->autoCookerStartPos = Local("LaneStart", go->transform(), {-0.35f * size.x, 0, kOnStation})->transform();
    m->autoCookerEndPos = Local("LaneEnd", go->transform(), {0.35f * size.x, 0, kOnStation})->transform();
    m->autoCookerMoveSpeed = 0.7f * size.x / kLaneSeconds;
    m->redLight.emplace_back(Lamp("LaneLightRed", go->transform(), size, true));
    m->greenLight.emplace_back(Lamp("LaneLightGreen", go->transform(), size, false));
    return m;
  }

  // The auto-cooker over the makers: 0 its body, 1 the bowl lane, 2 the
  // hard-shell lane, each lane with its animator; hidden until bought.
  void AutoCooker() {
    const Vector2 size = L_.WorldSize("autoCooker");
    GameObject* cooker = Place("AutoCooker", root_->transform(), L_.World("autoCooker"));
    GameObject* body = Local("AutoCookerBody", cooker->transform(), {0, 0, 0});
    Draw(body, A("TacoAutoCooker", size), stations::kBodyOrder);
    TacoCooking* bowl = Lane(cooker->transform(), "AutoCookerBowlLane", 1, kBowl, "BowlTaco_OnPlate_0");
    TacoCooking* hardShell =
        Lane(cooker->transform(), "AutoCookerHardShellLane", 0, kHardShell, "HardShellTaco_OnPlate_0");
    out_.lanes = {hardShell, bowl};
    out_.autocookerAnimatorBowl = bowl->gameObject()->AddComponent<engine::Animator>();
    out_.autocookerAnimatorHardShell = hardShell->gameObject()->AddComponent<engine::Animator>();
    for (engine::Animator* animator : {out_.autocookerAnimatorBowl, out_.autocookerAnimatorHardShell})
      animator->set_enabled(false);
    cooker->SetActive(false);
    out_.autoCooker = cooker;
  }

  // The plain tortilla on its stand (the stand is what the kitchen hides
  // while the auto-cooker makes the tacos).
  void Tortilla() {
    const Vector2 size = L_.WorldSize("tortilla");
    GameObject* stand = Place("PlainTortillaStand", root_->transform(), L_.World("tortilla"));
    Draw(stand, A("PlainTortillaStand", size), stations::kBodyOrder);
    GameObject* chunk = Local("PlainTortilla_Chunk", stand->transform(), {0, 0, kOnStation});
    Draw(chunk, First("ingredient_PlainTortilla_SpriteDetails", "PlainTortilla_Chunk_", Scaled(size, 0.8f)),
         stations::kPieceOrder);
    Touchable(chunk, Scaled(size, 0.8f), nullptr);
    chunk->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Taco_PlainTortilla;
    chunk->SetActive(false);
    out_.ingredient_PlainTortilla_Chunk = chunk;
  }

  void Toppings() {
    const Vector2 size = L_.WorldSize("toppings");
    for (size_t t = 0; t < std::size(kToppings); ++t) {
      const Topping& spec = kToppings[t];
      GameObject* chunk =
          Place(std::string(spec.word) + "_Chunk", root_->transform(), L_.World("toppings", static_cast<int>(t)));
      Touchable(chunk, size, nullptr);
      GameObject* bowl = Local(std::string(spec.word) + "_Bowl", chunk->transform(), {0, 0, 0});
      Draw(bowl, First(spec.bowlField, spec.bowlPrefix, size), stations::kBodyOrder);
      GameObject* picker = Local(spec.word, chunk->transform(), {0, 0.1f * size.y, kOnStation});
      Draw(picker, First(spec.pickerField, spec.pickerPrefix, Scaled(size, 0.5f)), stations::kPieceOrder);
      picker->AddComponent<IngredientDetails>()->ID = spec.id;
      chunk->SetActive(false);
      out_.*spec.chunk = chunk;
      out_.*spec.picker = picker;
    }
    // The cheese by level: the bowl is the touch, its child 0 the cheese taken.
    const std::vector<engine::SpritePtr> bowls =
        LevelTable(kStreet, "ingredient_Cheese_SpriteDetails", "Cheese_Chunk_", size);
    const std::vector<engine::SpritePtr> cheese =
        LevelTable(kStreet, "customer_Cheese_SpriteDetails", "Cheese_OnTaco_", Scaled(size, 0.5f));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* chunk = Place(Level("Cheese_Chunk_", l), root_->transform(), L_.World("toppings", kCheesePoint));
      Draw(chunk, bowls[static_cast<size_t>(l)], stations::kBodyOrder);
      Touchable(chunk, size, nullptr);
      GameObject* picker = Local("Cheese", chunk->transform(), {0, 0.1f * size.y, kOnStation});
      Draw(picker, cheese[static_cast<size_t>(l)], stations::kPieceOrder);
      picker->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Taco_Cheese;
      chunk->SetActive(false);
      out_.ingredient_Cheese_Chunk.push_back(chunk);
    }
  }

  // A machine's lamps at level L, as the appetizer machines light them.
  static void OpenLamps(PotatoWedgesManager& machine, engine::Transform* at, Vector2 size) {
    machine.redLightForMexicanRiceOpen.emplace_back(Lamp("LightRed", at, size, true));
    machine.greenLightForMexicanRiceOpen.emplace_back(Lamp("LightGreen", at, size, false));
  }

  // The chips maker by level and the chips plates it fills: each plate's
  // "NachoItem" (its dish, shown when chips are ready) holds the chips and
  // the three sauces.
  void Chips() {
    GameObject* station = Place("ChipsStation", root_->transform(), {});
    auto* chips = station->AddComponent<PotatoWedgesManager>();
    out_.chipsManager = chips;
    const Vector2 size = L_.WorldSize("chipsMaker");
    const std::vector<engine::SpritePtr> looks =
        LevelTable(kStreet, "appliance_ChipsMaker_SpriteDetails", "ChipsMaker_", size);
    for (int l = 0; l < kLevels; ++l) {
      GameObject* maker = Place(Level("TortillaChipsMaker_", l), station->transform(), L_.World("chipsMaker"));
      Draw(maker, looks[static_cast<size_t>(l)], stations::kBodyOrder);
      Touchable(maker, size, nullptr);
      GameObject* glow = Local("ChipsGlow", maker->transform(), {0, 0, kOnStation});
      Draw(glow, Art("ChipsMaker_Glow", Scaled(size, 1.1f)), stations::kPieceOrder);
      glow->SetActive(false);
      chips->glowForTacoChipsMaker.emplace_back(glow);
      OpenLamps(*chips, maker->transform(), size);
      maker->SetActive(false);
      out_.appliance_ChipsMaker.push_back(maker);
    }
    const Vector2 plate = L_.WorldSize("chipsPlates");
    const std::vector<stations::LayerSpec> layers =
        Layers(std::begin(kChipsLayers), std::end(kChipsLayers), Scaled(plate, 0.8f));
    for (int i = 0; i < L_.Count("chipsPlates"); ++i) {
      GameObject* place = Place(Level("ChipsPlate_", i + 1), station->transform(), L_.World("chipsPlates", i));
      Draw(place, A("ChipsPlatePlace", plate), kPlateOrder - 1);
      place->AddComponent<PlateDetails>()->ID = 6 + i;
      GameObject* item = Local("NachoItem", place->transform(), {0, 0, kOnStation});
      Draw(item, First("chips_Plate_SpriteDetails", "ChipsPlate_", plate), kPlateOrder);
      Touchable(item, plate, nullptr);
      auto* record = item->AddComponent<ProductManager>();
      record->item = item;
      for (size_t p = 0; p < layers.size(); ++p) {
        GameObject* layer = Local(layers[p].name, item->transform(), {0, 0.02f * static_cast<float>(p), 0});
        Draw(layer, layers[p].picture, layers[p].order);
        layer->AddComponent<IngredientDetails>()->ID = layers[p].id;
        layer->SetActive(false);
      }
      // The chips maker shows the dish when its chips are ready.
      item->SetActive(false);
      place->SetActive(false);
      chips->potatoWedges.emplace_back(place);
      out_.chips_Appatizer_Plates.push_back(place);
    }
  }

  // The rice maker by level with its lamp anchors, the two lamps the kitchen
  // moves onto them, and the rice bowls under the station.
  void Rice() {
    GameObject* station = Place("MexicanRiceStation", root_->transform(), {});
    auto* rice = station->AddComponent<PotatoWedgesManager>();
    out_.mexicanRiceManager = rice;
    const Vector2 size = L_.WorldSize("riceMaker");
    GameObject* makers = Place("MexicanRiceMakers", station->transform(), {});
    const std::vector<engine::SpritePtr> looks =
        LevelTable(kStreet, "appliance_MexicanRiceMaker_Open_SpriteDetails", "MexicanRiceMaker_Open_", size);
    const Vector2 lamp = L_.WorldSize("riceLights");
    for (int l = 0; l < kLevels; ++l) {
      GameObject* maker = Place(Level("MexicanRiceMaker_", l), makers->transform(), L_.World("riceMaker"));
      Draw(maker, looks[static_cast<size_t>(l)], stations::kBodyOrder);
      Touchable(maker, size, nullptr);
      GameObject* cooking = Local("RiceInside", maker->transform(), {0, 0.1f * size.y, kOnStation});
      Draw(cooking, A("MexicanRice_InMaker", Scaled(size, 0.6f)), stations::kPieceOrder);
      cooking->SetActive(false);
      rice->rawAppetizer.emplace_back(cooking);
      for (auto* list : {&rice->redLightForMexicanRiceOpen, &rice->redLightForMexicanRiceClose})
        list->emplace_back(Place(list == &rice->redLightForMexicanRiceOpen ? "RedLightOpen" : "RedLightClose",
                                 maker->transform(), L_.World("riceLights", 0, 2 * kOnStation)));
      for (auto* list : {&rice->greenLightForMexicanRiceOpen, &rice->greenLightForMexicanRiceClose})
        list->emplace_back(Place(list == &rice->greenLightForMexicanRiceOpen ? "GreenLightOpen" : "GreenLightClose",
                                 maker->transform(), L_.World("riceLights", 1, 2 * kOnStation)));
      maker->SetActive(false);
      out_.appliance_MexicanaRiceMaker.push_back(maker);
    }
    GameObject* red = Place("RedLight", makers->transform(), L_.World("riceLights", 0, 2 * kOnStation));
    Draw(red, Art("Fryer_LightRed", lamp), stations::kLockOrder);
    GameObject* green = Place("GreenLight", makers->transform(), L_.World("riceLights", 1, 2 * kOnStation));
    Draw(green, Art("Fryer_LightGreen", lamp), stations::kLockOrder);
    red->SetActive(false);
    green->SetActive(false);
    rice->redLight = red;
    rice->greenLight = green;

    const Vector2 bowl = L_.WorldSize("riceBowls");
    for (int i = 0; i < L_.Count("riceBowls"); ++i) {
      GameObject* go = Place(Level("RiceBowl_", i + 1), station->transform(), L_.World("riceBowls", i));
      Draw(go, A("RiceBowl", bowl), kPlateOrder);
      GameObject* portion = Local("Rice", go->transform(), {0, 0.1f * bowl.y, kOnStation});
      Draw(portion, First("ingredient_MexicanRice_SpriteDetails", "MexicanRice_Bowl_", Scaled(bowl, 0.8f)), kFoodOrder);
      portion->SetActive(false);
      GameObject* picker = Local("MexicanRice_Picker", go->transform(), {0, 0.1f * bowl.y, 2 * kOnStation});
      Draw(picker, First("customer_MexicanRice_SpriteDetails", "MexicanRice_OnTaco_", Scaled(bowl, 0.8f)),
           kFoodOrder + 1);
      Touchable(picker, bowl, nullptr);
      picker->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Taco_MexicanRice;
      // The rice maker shows a bowl when its rice is ready.
      go->SetActive(false);
      rice->potatoWedges.emplace_back(go);
      out_.mexicanaRice_Bowl.push_back(go);
    }
  }

  // The empanada oven by level (0 its closed look, 1 its open look) and the
  // empanadas it bakes under the station.
  void Empanada() {
    GameObject* station = Place("EmpanadaStation", root_->transform(), {});
    auto* oven = station->AddComponent<PotatoWedgesManager>();
    out_.empanadaManager = oven;
    const Vector2 size = L_.WorldSize("empanadaOven");
    const std::vector<engine::SpritePtr> closed =
        LevelTable(kStreet, "appliance_EmpanadaOven_Close_SpriteDetails", "EmpanadaOven_Close_", size);
    const std::vector<engine::SpritePtr> open =
        LevelTable(kStreet, "appliance_EmpanadaOven_Open_SpriteDetails", "EmpanadaOven_Open_", size);
    for (int l = 0; l < kLevels; ++l) {
      GameObject* go = Place(Level("EmpanadaOven_", l), station->transform(), L_.World("empanadaOven"));
      Touchable(go, size, nullptr);
      GameObject* shut = Local("EmpanadaOven_Close", go->transform(), {0, 0, 0});
      Draw(shut, closed[static_cast<size_t>(l)], stations::kBodyOrder);
      shut->SetActive(false);
      GameObject* opened = Local("EmpanadaOven_Open", go->transform(), {0, 0, 0});
      Draw(opened, open[static_cast<size_t>(l)], stations::kBodyOrder);
      OpenLamps(*oven, go->transform(), size);
      go->SetActive(false);
      out_.appliance_EmpanadaOven.push_back(go);
    }
    const Vector2 plate = L_.WorldSize("empanadaPlates");
    for (int i = 0; i < L_.Count("empanadaPlates"); ++i) {
      GameObject* go = Place("Empanada_Plate", station->transform(), L_.World("empanadaPlates", i));
      Draw(go, First("appliance_Empanada_Plate_SpriteDetails", "EmpanadaPlate_", plate), kPlateOrder);
      Touchable(go, plate, nullptr);
      go->AddComponent<ProductDetails>()->ID = -1;
      GameObject* empanada = Local("Empanada", go->transform(), {0, 0.1f * plate.y, kOnStation});
      Draw(empanada, First("ingredient_Empadana_SpriteDetails", "Empanada_OnPlate_", Scaled(plate, 0.8f)), kFoodOrder);
      // The oven shows an empanada when it is baked.
      go->SetActive(false);
      oven->potatoWedges.emplace_back(go);
      out_.empanadaPlates.push_back(go);
    }
  }

  void Flan() {
    // The tray takes the touch itself and shows the flan left as its last children.
    PlaceSpecialTray("flan", Products::Taco_Flan, kFlanLevels, &TacoStreet::flanPieces, &TacoStreet::refillSpecialItem,
                     &TacoStreet::flanTray);
  }

  engine::SpritePtr plate_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<TacoStreet> kScene(kStreet, kSceneName, "Flan_Delivery_0", &TacoStreet::refillSpecialItem,
                                                 &AttachTacoKitchen);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(TacoStreet, BuildTacoStreet, RegisterTacoStreetScene, kScene)

}  // namespace tacostreet
