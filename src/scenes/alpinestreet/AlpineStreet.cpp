// The alpine street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen, the pans, the maker and the oven rely on, sized for the
// largest capacity and level 3:
//   slab            4 plate places (appliance 2)
//   fryingPan       4 sausage pans (appliance 0); rostiPan 3 (appliance 5)
//   sausage maker   3 units (appliance 1); the auto-cooker 3 slots
//   potato plates   3 (appliance 4, the potato oven)
//   cake pieces     8 (the refill's stock)
//   level tables    4 entries, levels 0 to 3
//
// Pictures are drawn from the kitchen's own name tables
// (AlpineKitchenManagerSprites), so the level's binding finds the same names.

#include "scenes/alpinestreet/AlpineStreet.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/makers/SausageMaker.h"
#include "gameplay/appliances/ovens/PotatoOven.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace alpinestreet {

using namespace street::kit;
using K = AlpineKitchenManagerSprites;
using Names = std::vector<std::string>;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held dish's
// layers take 14 to 23 (the kitchen sets them); the rest fit below.
enum : int { kPlateOrder = 1, kSideOrder = 2, kMainOrder = 3, kSauceOrder = 4, kTopOrder = 5 };

constexpr BackdropColors kColors{{0.70f, 0.84f, 0.93f, 1.0f}, {0.40f, 0.27f, 0.18f, 1.0f}, {0.80f, 0.69f, 0.55f, 1.0f}};
// The plates' rest scale (platesOrignalScale).
constexpr float kPlateScale = 0.86f;
// The callouts' rest scales: plate dishes, potato dishes, Schorle, fondue, cake.
constexpr float kDishCalloutScale = 0.7f;
constexpr float kPotatoCalloutScale = 0.65f;
constexpr float kDrinkCalloutScale = 0.5f;
constexpr int kCakeLevels = 3;

// The first picture of a name table, at `size`.
engine::SpritePtr Pic(const Names& names, size_t level, Vector2 size) {
  return level < names.size() ? BundleArt(kStreet, names[level], size) : nullptr;
}
engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

// A plate's layers under its "Item", as the kitchen names them.
struct LayerNames {
  int id;
  const char* name;
  const Names* pictures;
  int order;
};
const LayerNames kLayers[] = {
    {Ingredients::Ingredient_Sausage, "Sausage", &K::susageDeliverySpriteName, kMainOrder},
    {Ingredients::Ingredient_PretzelBun, "Pretzel bun", &K::pretzelBunBottomDeliverySpriteName, kSideOrder},
    {Ingredients::Ingredient_AlpineKetchup, "Ketchup", &K::ketchupDeliverySpriteName, kSauceOrder},
    {Ingredients::Ingredient_MustardSauce, "Mustard", &K::mustardSauceDeliverySpriteName, kSauceOrder},
    {Ingredients::Ingredient_Sauerkraut, "Sauerkraut", &K::sauerkrautDeliverySpriteName, kTopOrder},
    {Ingredients::Ingredient_Rosti, "Rosti", &K::rostiDeliverySpriteName, kSideOrder},
    {Ingredients::Ingredient_CurrySauce, "Curry", &K::currySauceDeliverySpriteName, kSauceOrder},
};
// A potato plate's layers under its "PotatoItem", the potato skins last
// (child 3, the oven's mark of a filled plate).
const LayerNames kPotatoLayers[] = {
    {Ingredients::Ingredient_AlpineKetchup, "Ketchup", &K::ketchupOnTraySpriteName, kSauceOrder},
    {Ingredients::Ingredient_MustardSauce, "Mustard", &K::mustardSauceOnTraySpriteName, kSauceOrder},
    {Ingredients::Ingredient_CurrySauce, "Curry", &K::currySauceOnTraySpriteName, kSauceOrder},
    {Ingredients::Ingredient_PotatoSkins, "Potato Skins", &K::potatoDeliverySpritesName, kMainOrder},
};

// The stocks in the order of layout station "stocks": the pieces a touch
// copies ("<prefix><L>"), what stays on the station and what is picked, by
// level; `chunk`: the record's list.
struct StockNames {
  int id;
  const char* word;
  const char* prefix;
  const Names* station;
  const Names* piece;
  LevelObjects AlpineStreet::*chunk;
};
const StockNames kStocks[] = {
    {Ingredients::Ingredient_PretzelBun, "PretzelBun", "Pretzel bun Raw_", &K::pretzelBunBottomSpriteName,
     &K::pretzelBunTopSpriteName, &AlpineStreet::pretzelBunChunk},
    {Ingredients::Ingredient_Cheese, "Cheese", "Emmental cheese_", &K::cheeseSpriteName, &K::cheeseSpriteName,
     &AlpineStreet::cheeseChunk},
    {Ingredients::Ingredient_Sauerkraut, "Sauerkraut", "Sauerkraut_", &K::sauerkrautSpriteName,
     &K::sauerkrautDeliverySpriteName, &AlpineStreet::sauerkrautChunk},
    {Ingredients::Ingredient_AlpineKetchup, "Ketchup", "Ketchup_", &K::ketchupSpriteName, &K::ketchupSpriteName,
     &AlpineStreet::ketchupChunk},
    {Ingredients::Ingredient_MustardSauce, "Mustard", "Mustard_", &K::mustardSpriteName, &K::mustardSpriteName,
     &AlpineStreet::mustardChunk},
    {Ingredients::Ingredient_CurrySauce, "Curry", "Curry_", &K::currySauceSpriteName, &K::currySauceSpriteName,
     &AlpineStreet::curryChunk},
};

// The two kinds of pan: sausages on pans 0 to 3 (their raw sausages come from
// the maker), rosti on pans 4 to 6 (from the grated potato).
const std::vector<pans::PanGroup> kPanGroups = {
    {Ingredients::Ingredient_Sausage, "Sausage", ""},
    {Ingredients::Ingredient_Rosti, "Rosti", "Rosti Raw_"},
};
constexpr int kSausagePans = 4;

class KitchenBuilder : public street::KitchenBuilderBase<AlpineStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("AlpineKitchenManager", "AlpineStreet", kColors,
                {kDishCalloutScale, kPotatoCalloutScale, kDrinkCalloutScale, kDrinkCalloutScale, kDrinkCalloutScale});
    Plates();
    Pans();
    Maker();
    Cooker();
    Oven();
    Stocks();
    SchorleAndFondue();
    Cake();
    PlaceDustBin(stations::kBodyOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    const Vector2 drink = L_.WorldSize("schorle");
    DrawItemTemplates(handler, kStreet, plate_, kDishCalloutScale, [&](int productId) -> engine::SpritePtr {
      if (productId == Products::Sho) return Pic(K::schorleSpriteName, 0, drink);
      if (productId == Products::Fon) return Pic(K::chocolateFondueDeliverySpriteName, 0, L_.WorldSize("fondue"));
      if (productId == Products::BlackForest)
        return Pic(K::blackForestDeliverySpriteName, 0, L_.WorldSize("blackForestPieces"));
      return Pic(K::potatoDeliverySpritesName, 0, L_.WorldSize("potatoPlates"));
    });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  // The plate places with their dishes' layers, and the stack a touch lays a
  // plate out from.
  void Plates() {
    const Vector2 plate = PlateSize();
    plate_ = Pic(K::plateSpritesName, 0, plate);
    std::vector<stations::LayerSpec> layers;
    for (const LayerNames& l : kLayers)
      layers.push_back({l.id, l.name, Pic(*l.pictures, 0, Scaled(plate, 0.7f)), l.order});
    const stations::DishPlateRow plates =
        stations::DishPlates(root_->transform(), L_, kPlateScale, plate_, layers, kPlateOrder);
    stations::HandPlates(out_, plates);
    // This kitchen opens a place by hiding its lock only: the place itself
    // is drawn untinted from the start.
    for (engine::Transform* place : plates.slab)
      if (auto* r = place->gameObject()->GetComponent<engine::SpriteRenderer>()) r->set_color({1, 1, 1, 1});
    // The bun's top lies over what the bun holds.
    for (ProductManager* item : plates.items) {
      engine::Transform* bun = item->transform()->Find("Pretzel bun");
      if (!bun) continue;
      GameObject* top = Local("Pretzel bun Top", bun, {0, 0.12f, 0});
      Draw(top, Pic(K::pretzelBunTopDeliverySpriteName, 0, Scaled(plate, 0.7f)), kTopOrder + 1);
    }
    std::vector<engine::SpritePtr> stacks;
    for (size_t l = 0; l < kLevels; ++l) stacks.push_back(Pic(K::plateStackSpriteName, l, L_.WorldSize("plateStack")));
    out_.plateChunk = stations::PlateStack(root_->transform(), L_, stacks);
  }

  // The sausage and rosti pans with their hobs' lights, the grated potato and
  // what each pan shows as its item cooks.
  void Pans() {
    const Vector2 pan = L_.WorldSize("pans");
    std::vector<engine::SpritePtr> panPictures;
    for (const Names* names : {&K::fryingPanSpritesName, &K::rostiPanSpritesName})
      for (size_t l = 0; l < kLevels; ++l) panPictures.push_back(Pic(*names, l, pan));
    const pans::PanRow row = pans::FryingPans(root_->transform(), L_, kPanGroups, kSausagePans, panPictures, kStreet);
    out_.fryingPanParentObj = row.parent;
    out_.rostiPanParentObj = row.parent;
    out_.panDetails = row.details;
    for (size_t i = 0; i < row.pans.size(); ++i) {
      if (static_cast<int>(i) < kSausagePans) {
        out_.fryingPan.push_back(row.pans[i]);
        continue;
      }
      out_.rostiPan.push_back(row.pans[i]);
      // The cheese melting on the rosti.
      GameObject* rosti = row.pans[i]->GetChild(0)->gameObject();
      GameObject* cheese = Local("Cheese", rosti->transform(), {0, 0.05f, 0});
      Draw(cheese, Pic(K::cheeseDeliverySpriteName, 0, Scaled(pan, 0.6f)), stations::kPieceOrder);
      cheese->SetActive(false);
      row.details[i]->cheese = cheese;
    }
    // The grated potato by level, on its tray: the kitchen shows the bought
    // level's once rosti is unlocked.
    for (GameObject* raw : row.raw) out_.rostiChunk.push_back({raw->transform()->parent()->gameObject(), raw});
    if (!row.raw.empty()) row.raw[0]->transform()->parent()->gameObject()->SetActive(false);
    out_.fryingPanSausageCombination = pans::PanStages(L_, kPanGroups[0], kStreet);
    // A rosti: frying, done, with melted cheese, burnt.
    const Vector2 piece = Scaled(pan, 0.8f);
    for (int l = 0; l < kLevels; ++l) {
      FryingPanIngredientsCombinations steps;
      steps.spriteName = {Level("Rosti_Cooking_", l), Level("Rosti_OnPlate_", l), Level("Rosti_Cheese_", l),
                          Level("Rosti_Burnt_", l)};
      for (const std::string& name : steps.spriteName) steps.sprite.push_back(A(name, piece));
      out_.fryingPanRostiCombination.push_back(steps);
    }
    // Each group's hob lights sit on its first pan and hide with it while the
    // group is locked or not bought.
    auto lights = [&](const char* at, const char* word, size_t firstPan, GameObject*& red, GameObject*& green) {
      const Vector2 lamp = L_.WorldSize(at);
      engine::Transform* hob = firstPan < row.pans.size() ? row.pans[firstPan] : row.parent;
      red = Place(std::string(word) + "LightRed", hob, L_.World(at, 0, kOnStation));
      Draw(red, A("InductionLight_Red", lamp), stations::kLockOrder);
      red->SetActive(false);
      green = Place(std::string(word) + "LightGreen", hob, L_.World(at, 1, kOnStation));
      Draw(green, A("InductionLight_Green", lamp), stations::kLockOrder);
    };
    lights("sausagePanLights", "SausagePan", 0, out_.redLightForBratwusrtPan, out_.greenLightForBratwusrtPan);
    lights("rostiPanLights", "RostiPan", kSausagePans, out_.redLightForRostiPan, out_.greenLightForRostiPan);
  }

  // A raw sausage "SausageRaw_<number>" waiting to be fried, hidden.
  GameObject* RawSausage(int number, engine::Transform* parent, Vector3 at) {
    GameObject* go = Place(Level("SausageRaw_", number), parent, at);
    Draw(go, Pic(K::sausageSpriteName, 0, L_.WorldSize("sausageRaw")), stations::kPieceOrder);
    Touchable(go, L_.WorldSize("sausageRaw"), nullptr);
    go->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Sausage;
    go->SetActive(false);
    out_.sausageRaw.push_back(go);
    return go;
  }

  // The sausage maker: its body, three units (each with its switch, lamps,
  // effect and the raw sausage it turns out; the maker shows the bought
  // capacity's) and the roller's two frames.
  void Maker() {
    const Vector2 size = L_.WorldSize("sausageMaker");
    GameObject* go = Place("SausageMaker", root_->transform(), L_.World("sausageMaker"));
    Draw(go, Pic(K::sausageMakerSpriteName, 0, size), stations::kBodyOrder - 1);
    Touchable(go, size, nullptr);
    out_.sausageMaker = go;
    out_.maker = go->AddComponent<SausageMaker>();
    SausageMaker& m = *out_.maker;
    m.sausageMaker = go;
    m.autoCookerSausageMakerSprite = A("AutoCooker_SausageMaker", size);
    const Vector2 unitSize = L_.WorldSize("sausageUnits");
    const Vector2 switchSize = L_.WorldSize("sausageSwitches");
    const Vector2 lamp = L_.WorldSize("sausageLights");
    for (int k = 0; k < L_.Count("sausageUnits") && k < static_cast<int>(m.sausageUnit.size()); ++k) {
      SausageMakerUnit& unit = m.sausageUnit[static_cast<size_t>(k)];
      GameObject* body = Place(Level("SausageUnit", k + 1), go->transform(), L_.World("sausageUnits", k));
      Draw(body, A("SausageMaker_Unit", unitSize), stations::kBodyOrder);
      body->SetActive(false);
      unit.sausageMaker = body;
      GameObject* off = Place("SwitchOff", body->transform(), L_.World("sausageSwitches", k, kOnStation));
      Draw(off, A("SausageMaker_SwitchOff", switchSize), stations::kPieceOrder);
      unit.sausageMakerSwitchOFF = off;
      GameObject* on = Place("SwitchOn", body->transform(), L_.World("sausageSwitches", k, kOnStation));
      Draw(on, A("SausageMaker_SwitchOn", switchSize), stations::kPieceOrder);
      on->SetActive(false);
      unit.sausageMakerSwitchON = on;
      // The tap target lies in front of both switch looks.
      GameObject* tap =
          Place(Level("Switch_", k + 1), body->transform(), L_.World("sausageSwitches", k, 2 * kOnStation));
      Touchable(tap, switchSize, nullptr);
      unit.sausageSwitchCollider = tap;
      const Vector3 lampAt = L_.World("sausageLights", k, kOnStation);
      GameObject* red = Place("LightRed", body->transform(), lampAt);
      Draw(red, A("InductionLight_Red", lamp), stations::kLockOrder);
      red->SetActive(false);
      unit.redLight = red;
      GameObject* green = Place("LightGreen", body->transform(), {lampAt.x + 0.2f, lampAt.y, lampAt.z});
      Draw(green, A("InductionLight_Green", lamp), stations::kLockOrder);
      unit.greenlight = green;
      unit.sausageMakerParticle = Effect("SausageSteam", body->transform(), {0, 0.3f, 0}, 0.2f);
      unit.sausage = RawSausage(k + 1, body->transform(), L_.World("sausageRaw", k, 2 * kOnStation));
    }
    Rollers(go->transform(), m.roller, "sausageRoller");
  }

  void Rollers(engine::Transform* parent, std::vector<engine::Ref<GameObject>>& frames, const char* at) {
    for (int f = 0; f < 2; ++f) {
      GameObject* frame = Place(Level("Roller", f), parent, L_.World(at, 0, kOnStation));
      Draw(frame, A(Level("SausageMaker_Roller_", f), L_.WorldSize(at)), stations::kPieceOrder);
      frame->SetActive(f == 0);
      frames.emplace_back(frame);
    }
  }

  // The auto-cooker, in the maker's place once bought and switched on: its
  // conveyor, the maker's body drawn on it, and three slots, each with its
  // lamps, effect and the raw sausage "SausageRaw_4".."6" it lays out.
  void Cooker() {
    const Vector2 size = L_.WorldSize("autoCooker");
    GameObject* go = Place("AutoCooker", root_->transform(), L_.World("autoCooker"));
    Draw(go, A("AutoCooker_Conveyor", size), stations::kBodyOrder - 2);
    out_.autoCooker = go;
    out_.cooker = go->AddComponent<AutoCookerManager>();
    AutoCookerPanAlpine& slots = out_.cooker->autoCookerPanAlpine;
    GameObject* image = Local("AutoCookerImage", go->transform(), {0, 0, 0});
    Draw(image, Pic(K::sausageMakerSpriteName, 3, size), stations::kBodyOrder - 1);
    out_.autoCookerImage = image;
    const Vector2 lamp = L_.WorldSize("sausageLights");
    for (int k = 0; k < L_.Count("autoCookerSlots"); ++k) {
      const Vector3 at = L_.World("autoCookerSlots", k, 2 * kOnStation);
      slots.sausageReadyRaw.emplace_back(RawSausage(4 + k, go->transform(), at));
      GameObject* red = Place(Level("SlotLightRed", k), go->transform(), {at.x, at.y + 0.4f, kOnStation});
      Draw(red, A("InductionLight_Red", lamp), stations::kLockOrder);
      red->SetActive(false);
      slots.redLight.emplace_back(red);
      GameObject* green = Place(Level("SlotLightGreen", k), go->transform(), {at.x + 0.2f, at.y + 0.4f, kOnStation});
      Draw(green, A("InductionLight_Green", lamp), stations::kLockOrder);
      slots.greenLight.emplace_back(green);
      slots.sausageParticle.emplace_back(Effect(Level("SlotSteam", k), go->transform(), {0, 0, 0}, 0.2f));
    }
    Rollers(go->transform(), slots.roller, "sausageRoller");
    go->SetActive(false);
  }

  // The potato oven: its body (the tap), the glow, the three stage lights,
  // the racks with their raw potatoes, the doors and the switch; and the
  // plates it lays potato skins on, each with its dish "PotatoItem".
  void Oven() {
    // The doors draw over the racks and the potatoes on them (the shut door
    // hides them while they bake), the stage lights and the switch over the
    // doors.
    constexpr int kDoorOrder = stations::kLockOrder + 1;
    constexpr int kOverDoorOrder = kDoorOrder + 1;
    const Vector2 size = L_.WorldSize("potatoOven");
    GameObject* go = Place("PotatoOven", root_->transform(), L_.World("potatoOven"));
    Draw(go, A("PotatoOven", size), stations::kBodyOrder);
    Touchable(go, size, nullptr);
    PotatoOven* oven = go->AddComponent<PotatoOven>();
    out_.potatoOven = oven;
    GameObject* glow = Local("Glow", go->transform(), {0, 0, 0});
    Draw(glow, A("PotatoOven_Glow", size), stations::kBodyOrder + 1);
    glow->SetActive(false);
    oven->ovenGlow = glow;
    for (int k = 0; k < 3; ++k) {
      GameObject* light = Local(Level("StageLight", k), go->transform(),
                                {(static_cast<float>(k) - 1.0f) * 0.18f, 0.4f * size.y, kOnStation});
      Draw(light, A("InductionLight_Red", L_.WorldSize("sausageLights")), kOverDoorOrder);
      light->SetActive(false);
      oven->ovenLights.emplace_back(light);
    }
    const Vector2 rack = L_.WorldSize("potatoRacks");
    for (int k = 0; k < L_.Count("potatoRacks"); ++k) {
      GameObject* r = Place(Level("Rack", k), go->transform(), L_.World("potatoRacks", k, kOnStation));
      Draw(r, A("PotatoOven_Rack", rack), stations::kPieceOrder);
      GameObject* potato = Local("Raw_Potato", r->transform(), {0, 0, 0});
      Draw(potato, A("Raw_Potato", Scaled(rack, 0.8f)), stations::kPieceOrder + 1);
      potato->SetActive(false);
      r->SetActive(false);
      oven->potatoOvenUpgrade.emplace_back(r);
    }
    auto door = [&](const char* name, const char* picture, bool shown) {
      GameObject* d = Local(name, go->transform(), {0, 0, 2 * kOnStation});
      Draw(d, A(picture, size), kDoorOrder);
      d->SetActive(shown);
      return d;
    };
    oven->potatoOvenOpen = door("Open", "PotatoOven_Open", true);
    oven->potatoOvenClose = door("Close", "PotatoOven_Close", false);
    const Vector2 knob{0.25f, 0.25f};
    GameObject* on = Local("SwitchOn", go->transform(), {0.4f * size.x, -0.35f * size.y, 2 * kOnStation});
    Draw(on, A("PotatoOven_SwitchOn", knob), kOverDoorOrder);
    on->SetActive(false);
    oven->potatoSwitchOn = on;
    GameObject* off = Local("SwitchOff", go->transform(), {0.4f * size.x, -0.35f * size.y, 2 * kOnStation});
    Draw(off, A("PotatoOven_SwitchOff", knob), kOverDoorOrder);
    oven->potatoSwitchOff = off;

    const Vector2 plate = L_.WorldSize("potatoPlates");
    const engine::SpritePtr platePicture = A(K::potatoSkinsPlateSpriteName, plate);
    for (int i = 0; i < L_.Count("potatoPlates"); ++i) {
      GameObject* slot = Place(Level("PotatoPlate", i + 1), root_->transform(), L_.World("potatoPlates", i));
      Draw(slot, A("PotatoPlate_Mat", plate), kPlateOrder);
      Touchable(slot, plate, nullptr);
      // 0: the dish, a little behind the slot so a touch finds the slot.
      GameObject* item = Local("PotatoItem", slot->transform(), {0, 0, 0.1f});
      Draw(item, platePicture, kPlateOrder + 1);
      item->AddComponent<engine::BoxCollider>()->set_size({plate.x, plate.y, 1.0f});
      item->GetComponent<engine::BoxCollider>()->set_enabled(false);
      auto* record = item->AddComponent<ProductManager>();
      record->item = item;
      for (const LayerNames& l : kPotatoLayers) {
        GameObject* layer = Local(l.name, item->transform(), {0, 0.05f, 0});
        Draw(layer, Pic(*l.pictures, 0, Scaled(plate, 0.8f)), kPlateOrder + l.order);
        layer->AddComponent<IngredientDetails>()->ID = l.id;
        layer->SetActive(false);
        if (l.id == Ingredients::Ingredient_PotatoSkins) oven->potato.emplace_back(layer);
      }
      item->SetActive(false);
      // Shown by the oven for its capacity.
      slot->SetActive(false);
      oven->potatoPlate.emplace_back(slot);
      out_.appetizerPlates.push_back(slot);
    }
  }

  // Each stock holds per level the piece that stays on the station (chunk
  // entry 0) and, in front of it as its child, the piece a touch copies
  // (entry 1), all hidden until the kitchen shows the bought level's; the
  // sauces have a shadow each.
  void Stocks() {
    const Vector2 size = L_.WorldSize("stocks");
    for (size_t t = 0; t < std::size(kStocks); ++t) {
      const StockNames& spec = kStocks[t];
      GameObject* station =
          Place(std::string(spec.word) + "Station", root_->transform(), L_.World("stocks", static_cast<int>(t)));
      // The cheese station's own picture, drawn once cheese is unlocked.
      if (spec.id == Ingredients::Ingredient_Cheese)
        Draw(station, A("Cheese_Tray", size), stations::kBodyOrder - 1)->set_enabled(false);
      for (int l = 0; l < kLevels; ++l) {
        const auto level = static_cast<size_t>(l);
        GameObject* held = Local(Level(std::string(spec.word) + "Stock_", l), station->transform(), {0, 0, 0});
        Draw(held, Pic(*spec.station, level, size), stations::kBodyOrder);
        held->SetActive(false);
        GameObject* piece = Local(Level(spec.prefix, l), held->transform(), {0, 0, kOnStation});
        Draw(piece, Pic(*spec.piece, level, Scaled(size, 0.9f)), stations::kPieceOrder);
        Touchable(piece, size, nullptr);
        piece->AddComponent<IngredientDetails>()->ID = spec.id;
        (out_.*spec.chunk).push_back({held, piece});
      }
      GameObject** shadow = spec.id == Ingredients::Ingredient_AlpineKetchup  ? &out_.ketchupShadow
                            : spec.id == Ingredients::Ingredient_MustardSauce ? &out_.mustardsauceShadow
                            : spec.id == Ingredients::Ingredient_CurrySauce   ? &out_.currysauceShadow
                                                                              : nullptr;
      if (shadow) {
        *shadow = Local(std::string(spec.word) + "Shadow", station->transform(), {0, -0.4f * size.y, 0});
        Draw(*shadow, A("SauceBottle_Shadow", {size.x, 0.2f * size.y}), stations::kBodyOrder - 1);
        (*shadow)->SetActive(false);
      }
    }
  }

  // The Schorle on its station and the chocolate fondue, one of each per
  // level, hidden until unlocked: the kitchen shows the bought level's.
  void SchorleAndFondue() {
    const Vector2 glass = L_.WorldSize("schorle");
    for (int l = 0; l < kLevels; ++l) {
      GameObject* station = Place(Level("SchorleStation", l), root_->transform(), L_.World("schorle"));
      Draw(station, A("Schorle_Station", glass), stations::kBodyOrder);
      GameObject* picker =
          Local(std::string("Schorle_") + std::to_string(l) + "_Picker", station->transform(), {0, 0, kOnStation});
      Draw(picker, Pic(K::schorleSpriteName, static_cast<size_t>(l), Scaled(glass, 0.8f)), stations::kPieceOrder);
      Touchable(picker, glass, nullptr);
      picker->AddComponent<ProductDetails>()->ID = Products::Sho;
      station->SetActive(false);
      out_.schorleChunk.push_back(picker);
    }
    const Vector2 pot = L_.WorldSize("fondue");
    GameObject* station = Place("FondueStation", root_->transform(), L_.World("fondue"));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* fondue = Local(Level("ChocolateFondue_", l), station->transform(), {0, 0, kOnStation});
      Draw(fondue, A(K::fonduePlateSpriteName, pot), stations::kBodyOrder);
      Touchable(fondue, pot, nullptr);
      fondue->AddComponent<ProductDetails>()->ID = Products::Fon;
      GameObject* shown = Local("Fondue", fondue->transform(), {0, 0.05f, 0});
      Draw(shown, Pic(K::fondueSpriteName, static_cast<size_t>(l), Scaled(pot, 0.8f)), stations::kPieceOrder);
      fondue->SetActive(false);
      out_.chocolateFondueChunk.push_back(fondue);
    }
  }

  void Cake() {
    // The tray takes the touch itself and shows the cake as it is served.
    const stations::SpecialTray cake =
        stations::SpecialItemTray(root_->transform(), L_, "blackForest", Products::BlackForest, kCakeLevels);
    out_.specialItem2 = cake.tray;
    out_.cakePieces = cake.pieces;
    out_.refillSpecialItem = cake.refill;
  }

  engine::SpritePtr plate_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<AlpineStreet> kScene(kStreet, kSceneName, "Black forest cake_Oncallout_0",
                                                   &AlpineStreet::refillSpecialItem, &AttachAlpineKitchen,
                                                   &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(AlpineStreet, BuildAlpineStreet, RegisterAlpineStreetScene, kScene)

}  // namespace alpinestreet
