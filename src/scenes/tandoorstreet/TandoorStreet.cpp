// The tandoor street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen, the oven slots, the slicer and the dispensers rely on,
// sized for the largest capacity and level 3:
//   plate places    4 (appliance 3), oven slots 4 (the clay oven's level 3)
//   cut naan        4 (two per slicer; appliance 1)
//   dispensers      3 (appliance 2)
//   halwa           8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3 (the halwa 3)

#include "scenes/tandoorstreet/TandoorStreet.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace tandoorstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A carried plate
// takes 15 to 22 (the kitchen sets them); the rest fit below.
constexpr int kPlateOrder = 1;
constexpr int kFoodOrder = 3;

constexpr BackdropColors kColors{{0.95f, 0.84f, 0.62f, 1.0f}, {0.48f, 0.22f, 0.10f, 1.0f}, {0.88f, 0.76f, 0.58f, 1.0f}};
// The plate places rest at the kitchen's platesOrignalScale.
constexpr float kPlateScale = 1.5f;
// A plated dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.7f;
constexpr int kHalwaLevels = 3;
// Two cut naan per slicer.
constexpr int kCutNaan = 4;

using Layer = stations::ArtLayer;
const Layer kPlateLayers[] = {
    {"Plate", -1, "tandoorServingPlateSprite", "TandoorServingPlate_"},
    {"Naan", Ingredients::Ingredient_Tandoor_Naan, "tandoorNanOnPlateSprite", "Naan_OnPlate_"},
    {"TandoorChicken", Ingredients::Ingredient_Tandoor_TandooriChicken, "tandoorChickenOnPlateSprite",
     "TandooriChicken_OnPlate_"},
    {"ButterChicken", Ingredients::Ingredient_Tandoor_ButterCM, "tandoorButterChickenOnPlateSprite",
     "ButterChicken_OnPlate_"},
    {"Raita", Ingredients::Ingredient_Tandoor_Raita, "tandoorRaitaOnPlateSprite", "Raita_OnPlate_"},
    {"Biryani", Ingredients::Ingredient_Tandoor_Biriyani, "tandoorBiriyaniOnPlateSprite", "Biriyani_OnPlate_"},
};

// A side dish: its station and scoop by level ("<station><L>" holding
// "<picker><L>"), drawn as "<art><L>" and "<pickerArt><L>".
struct Side {
  int id;
  const char* station;
  const char* picker;
  const char* art;
  const char* pickerArt;
  std::vector<GameObject*> TandoorStreet::*stations;
  std::vector<GameObject*> TandoorStreet::*pickers;
};
// In the order of layout station "sides".
const Side kSides[] = {
    {Ingredients::Ingredient_Tandoor_ButterCM, "ButterChickenStation_", "ButterChickenPicker_", "ButterChicken_Pot_",
     "ButterChicken_Picker_", &TandoorStreet::tandoorButterChickenChunk, &TandoorStreet::tandoorButterChicken},
    {Ingredients::Ingredient_Tandoor_Raita, "RaitaStation_", "RaitaPicker_", "Raita_Bowl_", "Raita_Picker_",
     &TandoorStreet::tandoorRaitaChunk, &TandoorStreet::tandoorRaita},
    {Ingredients::Ingredient_Tandoor_Biriyani, "BiryaniStation_", "BiryaniPicker_", "Biriyani_Pot_", "Biriyani_Picker_",
     &TandoorStreet::tandoorBiriyaniChunk, &TandoorStreet::tandoorBiriyani},
};

engine::SpritePtr First(std::string_view field, const std::string& prefix, Vector2 size) {
  return FirstPicture(kStreet, field, prefix, size);
}
engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

// A drawn, hidden object of the kitchen that carries an ingredient.
GameObject* Food(const std::string& name, engine::Transform* parent, Vector3 world, engine::SpritePtr picture,
                 Vector2 touch, int id, int order) {
  GameObject* go = Place(name, parent, world);
  Draw(go, std::move(picture), order);
  Touchable(go, touch, nullptr);
  go->AddComponent<IngredientDetails>()->ID = id;
  go->SetActive(false);
  return go;
}

class KitchenBuilder : public street::KitchenBuilderBase<TandoorStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    // The callouts' rest scales by kind: plated dishes, an item picked out of
    // the oven, lassi, a raw skewer, (unused), halwa.
    OpenKitchen("TandoorKitchenManager", "TandoorStreet", kColors, {kDishCalloutScale, 0.8f, 0.6f, 0.8f, 0.6f, 0.6f});
    Plates();
    PlateStack();
    ClayOven();
    RawSupplies();
    Sides();
    Slicers();
    Lassi();
    Halwa();
    PlaceDustBin(stations::kBodyOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, plate_, kDishCalloutScale,
                      [this](int productId) { return CalloutPicture(productId); });
  }

 private:
  engine::SpritePtr CalloutPicture(int productId) const {
    if (productId == Products::Tandoor_Ml)
      return First("lassiDeliverySprite", "MangoLassi_Delivery_", L_.WorldSize("lassiCups"));
    if (productId == Products::Tandoor_Ch) return A("Halwa_Delivery_0", L_.WorldSize("halwaPieces"));
    return plate_;
  }

  // The plate places: each a serving plate's place whose "PlateItem" is the
  // plate laid out (hidden until laid out) with its food.
  void Plates() {
    const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
    plate_ = First("tandoorServingPlateSprite", "TandoorServingPlate_", plate);
    std::vector<stations::LayerSpec> layers;
    int order = kFoodOrder;
    for (const Layer& l : kPlateLayers)
      layers.push_back({l.id, l.name, First(l.field, l.prefix, Scaled(plate, 0.8f)), order++});
    const stations::DishPlateRow row =
        stations::DishPlates(root_->transform(), L_, kPlateScale, plate_, layers, kPlateOrder,
                             {.station = "plates", .parent = "Plates", .plate = "Plate_"});
    stations::HandPlates(out_, row);
    // The kitchen finds a place's dish by this name, and lays a plate out by
    // showing it with the serving plate's picture.
    for (ProductManager* item : row.items) {
      GameObject* go = item->gameObject();
      go->set_name("PlateItem");
      if (auto* r = go->GetComponent<engine::SpriteRenderer>()) r->set_enabled(true);
      go->SetActive(false);
    }
    // This kitchen shows a place out of use by its lock alone and never
    // tints the place: it is drawn as in use from the start.
    for (engine::Transform* place : row.slab)
      if (auto* r = place->gameObject()->GetComponent<engine::SpriteRenderer>()) r->set_color({1, 1, 1, 1});
  }

  // A touch on the bought level's stack lays an empty serving plate out.
  void PlateStack() {
    const std::vector<std::vector<GameObject*>> stack = stations::PlateStack(
        root_->transform(), L_,
        LevelTable(kStreet, "tandoorPlateSprite", "TandoorPlateChunk_", L_.WorldSize("plateStack")));
    for (const auto& level : stack) out_.tandoorPlateChunk.push_back(level.empty() ? nullptr : level[0]);
  }

  // The clay oven and its slots: each slot a PizzaOven in tandoor mode with
  // its lid on the slot's own object, its baked item "SlotItem" where the
  // kitchen's touches find it, the points raw naan and skewers rest at, its
  // effects and its lock.
  void ClayOven() {
    const Vector2 size = L_.WorldSize("clayOven");
    out_.clayOven = Place("ClayOven", root_->transform(), L_.World("clayOven"));
    Draw(out_.clayOven, A("ClayOven", size), stations::kBodyOrder - 1);
    const Vector2 slot = L_.WorldSize("ovenSlots");
    for (int i = 0; i < L_.Count("ovenSlots"); ++i) {
      GameObject* go = Place(Level("OvenSlot", i), out_.clayOven->transform(), L_.World("ovenSlots", i, kOnStation));
      Draw(go, A("ClayOvenSlot", slot), stations::kBodyOrder);
      Touchable(go, slot, nullptr);
      // Opened by the kitchen up to the clay oven's level.
      go->GetComponent<engine::BoxCollider>()->set_enabled(false);
      auto* oven = go->AddComponent<PizzaOven>();
      oven->ID = i;
      oven->slotCollider = go->GetComponent<engine::BoxCollider>();
      auto* lid = go->AddComponent<engine::Animator>();
      lid->set_runtimeAnimatorController(PizzaOven::TandoorLidController());
      oven->LidAnimationForTandoor = lid;

      GameObject* item = Local("SlotItem", go->transform(), {0, 0, kOnStation});
      Draw(item, nullptr, stations::kPieceOrder);
      Touchable(item, Scaled(slot, 0.8f), nullptr);
      item->AddComponent<IngredientDetails>()->ID = -1;
      item->SetActive(false);
      oven->item = item->transform();
      oven->itemRenderer = item->GetComponent<engine::SpriteRenderer>();
      oven->rTransform = Local("NaanRest", go->transform(), {0, 0.08f * slot.y, kOnStation})->transform();
      oven->sTransform = Local("SkewerRest", go->transform(), {0, -0.08f * slot.y, kOnStation})->transform();
      oven->friedParticle = Effect("BakingParticle", go->transform(), {0, 0.3f * slot.y, 0}, 0.25f);
      oven->burntParticle = Effect("BurntParticle", go->transform(), {0, 0.3f * slot.y, 0}, 0.25f);
      oven->fryingDoneParticleForTandoor = Effect("TandoorDoneParticle", go->transform(), {0, 0.3f * slot.y, 0}, 0.25f);

      GameObject* lock =
          Place(Level("OvenSlotLock", i), out_.clayOven->transform(), L_.World("ovenSlots", i, 2 * kOnStation));
      Draw(lock, Art("Oven_Lock", Scaled(slot, 0.45f)), stations::kLockOrder);
      oven->locked = lock;
      out_.tandoorOven.push_back(go->transform());
      out_.ovens.push_back(oven);
      out_.tandoorOvenLock.push_back(lock);
    }
  }

  // The naan dough and the raw skewers by level; the kitchen shows the
  // bought level's.
  void RawSupplies() {
    const Vector2 dough = L_.WorldSize("naanDough");
    const Vector2 skewer = L_.WorldSize("skewers");
    GameObject* station = Place("RawSupplies", root_->transform(), {});
    Draw(Place("NaanDoughStand", station->transform(), L_.World("naanDough")), Art("SideStand", dough),
         stations::kBodyOrder);
    Draw(Place("SkewerStand", station->transform(), L_.World("skewers")), Art("SideStand", skewer),
         stations::kBodyOrder);
    for (int l = 0; l < kLevels; ++l) {
      out_.nanBase.push_back(Food(Level("RawNaan_", l), station->transform(), L_.World("naanDough", 0, kOnStation),
                                  A(Level("Naan_Dough_", l), Scaled(dough, 0.8f)), Scaled(dough, 0.9f),
                                  Ingredients::Ingredient_Tandoor_Naan, stations::kPieceOrder));
      // The kitchen bakes a skewer by the words of its picture ("RawTandooriChicken").
      out_.chickenBase.push_back(Food(Level("RawTandoorSkewer_", l), station->transform(),
                                      L_.World("skewers", 0, kOnStation),
                                      A(Level("RawTandooriChicken_", l), Scaled(skewer, 0.8f)), Scaled(skewer, 0.9f),
                                      Ingredients::Ingredient_Tandoor_TandooriChicken, stations::kPieceOrder));
    }
  }

  // The side dishes: each level's pot (shown by the kitchen once the dish is
  // unlocked) holds that level's scoop, so only the bought level's scoop
  // takes a touch.
  void Sides() {
    const Vector2 size = L_.WorldSize("sides");
    for (size_t s = 0; s < std::size(kSides); ++s) {
      const Side& side = kSides[s];
      const Vector3 at = L_.World("sides", static_cast<int>(s));
      for (int l = 0; l < kLevels; ++l) {
        GameObject* pot = Place(Level(side.station, l), root_->transform(), at);
        Draw(pot, A(Level(side.art, l), size), stations::kBodyOrder);
        GameObject* scoop = Local(Level(side.picker, l), pot->transform(), {0, 0, kOnStation});
        Draw(scoop, A(Level(side.pickerArt, l), Scaled(size, 0.6f)), stations::kPieceOrder);
        Touchable(scoop, Scaled(size, 0.9f), nullptr);
        scoop->AddComponent<IngredientDetails>()->ID = side.id;
        pot->SetActive(false);
        (out_.*side.stations).push_back(pot);
        (out_.*side.pickers).push_back(scoop);
      }
    }
  }

  // The naan slicers by level: the machine (the touch for a start and a
  // naan's drop), its blades, its lamps and the path each slicer's naan runs;
  // the naan lying in either slicer; the cutter and the four plates its cut
  // naan lands on.
  void Slicers() {
    GameObject* station = Place("NaanSlicers", root_->transform(), L_.World("naanSlicers"));
    GameObject* cutterObject = Place("NaanCutter", station->transform(), L_.World("naanSlicers"));
    PotatoWedgesManager& cutter = *cutterObject->AddComponent<PotatoWedgesManager>();
    out_.AppatizerObject = &cutter;
    const Vector2 size = L_.WorldSize("naanSlicers");
    const Vector2 lamp = L_.WorldSize("slicerLights");
    const Vector2 naan = L_.WorldSize("slicerPathLeft");
    auto point = [this](engine::Transform* parent, const std::string& name, const char* at, int i) {
      return Place(name, parent, L_.World(at, i))->transform();
    };
    auto light = [&](engine::Transform* parent, const std::string& name, int i, const char* picture) {
      GameObject* go = Place(name, parent, L_.World("slicerLights", i, 2 * kOnStation));
      Draw(go, Art(picture, lamp), stations::kLockOrder);
      go->SetActive(false);
      return go;
    };
    for (int l = 0; l < kLevels; ++l) {
      GameObject* slicer = Place(Level("NaanSlicer_", l), station->transform(), L_.World("naanSlicers", 0, kOnStation));
      Draw(slicer, A(Level("NaanSlicer_", l), size), stations::kBodyOrder);
      Touchable(slicer, size, nullptr);
      engine::Transform* t = slicer->transform();
      for (const char* side : {"Left", "Right"}) {
        GameObject* blade = Local(std::string("Blade") + side, t, {0, 0, kOnStation});
        auto* animator = blade->AddComponent<engine::Animator>();
        animator->set_enabled(false);
        (std::string(side) == "Left" ? cutter.slicerAnimatorLeft : cutter.slicerAnimatorRight).emplace_back(animator);
      }
      cutter.redlightForTandoorNanSlicer.emplace_back(light(t, "LeftLightRed", 0, "Fryer_LightRed"));
      cutter.greenlightForTandoorNanSlicer.emplace_back(light(t, "LeftLightGreen", 1, "Fryer_LightGreen"));
      cutter.redlightForTandoorNanSlicerRight.emplace_back(light(t, "RightLightRed", 2, "Fryer_LightRed"));
      cutter.greenlightForTandoorNanSlicerRight.emplace_back(light(t, "RightLightGreen", 3, "Fryer_LightGreen"));
      ItemPosSlicer left;
      left.initialPos.emplace_back(point(t, "LeftStart", "slicerPathLeft", 0));
      left.MidPos.emplace_back(point(t, "LeftBlade", "slicerPathLeft", 1));
      left.FinalPos.emplace_back(point(t, "LeftEnd", "slicerPathLeft", 2));
      cutter.itemPosSlicer.push_back(left);
      ItemPos2Slicer right;
      right.initialPos.emplace_back(point(t, "RightStart", "slicerPathRight", 0));
      right.MidPos.emplace_back(point(t, "RightBlade", "slicerPathRight", 1));
      right.FinalPos.emplace_back(point(t, "RightEnd", "slicerPathRight", 2));
      cutter.itemPos2Slicer.push_back(right);
      // Where the cut naan's plates stand at this level.
      cutter.slicedNanPlate1Pos.emplace_back(point(t, "CutNaanPlace1", "cutNaanPlates", 0));
      cutter.slicedNanPlate2Pos.emplace_back(point(t, "CutNaanPlace2", "cutNaanPlates", 1));
      cutter.slicedNanPlate3Pos.emplace_back(point(t, "CutNaanPlace3", "cutNaanPlates", 2));
      cutter.slicedNanPlate4Pos.emplace_back(point(t, "CutNaanPlace4", "cutNaanPlates", 3));
      slicer->SetActive(false);
      out_.NanSlicerObject.push_back(slicer);

      // The naan the kitchen lays in either slicer, drawn over the machine.
      const engine::SpritePtr lying = First("nanSlicerPrepSprite", "NaanInSlicer_", naan);
      for (int s = 1; s <= 2; ++s) {
        GameObject* go = Place(Level("NaanInSlicer" + std::to_string(s) + "_", l), station->transform(),
                               L_.World(s == 1 ? "slicerPathLeft" : "slicerPathRight", 0, 2 * kOnStation));
        Draw(go, lying, stations::kPieceOrder);
        go->SetActive(false);
        (s == 1 ? out_.nanSlicerPrepObject : out_.nanSlicerPrepObject2).push_back(go);
      }
    }

    // The cut naan: 0 and 1 the left slicer's, 2 and 3 the right one's; each
    // is child 1 of its plate.
    const Vector2 plate = L_.WorldSize("cutNaanPlates");
    const engine::SpritePtr cut = First("tandoorSlicerCutNaanSprite", "Naan_Cut_", Scaled(plate, 0.8f));
    for (int i = 0; i < kCutNaan; ++i) {
      GameObject* go = Place(Level("CutNaanPlate", i), station->transform(), L_.World("cutNaanPlates", i));
      Draw(Local("Base", go->transform(), {0, 0, 0}), Art("CutNaanPlate", plate), stations::kBodyOrder);
      GameObject* portion = Local("Appetizer", go->transform(), {0, 0, kOnStation});
      Draw(portion, cut, stations::kPieceOrder);
      Touchable(portion, plate, nullptr);
      portion->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Tandoor_Naan;
      portion->SetActive(false);
      cutter.potatoWedges.emplace_back(portion);
      out_.appetizerPlates.push_back(go);
    }
    // The cut naan's pictures by level, completed by the naan's level at the
    // level's binding.
    cutter.tandoorNaanAppatizerSpriteName = {"NaanCut_Left_", "NaanCut_Right_", "NaanCut_Left_", "NaanCut_Right_"};
    for (int l = 0; l < kLevels; ++l) {
      AppetizerUpgrade looks;
      looks.spriteName = Level("NaanCut_Left_", l);
      for (const std::string& base : cutter.tandoorNaanAppatizerSpriteName)
        looks.sprite.push_back(A(Level(base, l), Scaled(plate, 0.8f)));
      cutter.appetizerUpgrade.push_back(looks);
    }
  }

  // Mango lassi: the maker by level behind its dispensers; each cup a lassi
  // the kitchen serves as "Main Beverage" once filled.
  void Lassi() {
    const Vector2 maker = L_.WorldSize("lassiMaker");
    for (int l = 0; l < kLevels; ++l) {
      GameObject* go = Place(Level("MangoLassi_", l), root_->transform(), L_.World("lassiMaker", 0, -kOnStation));
      Draw(go, A(Level("MangoLassiMaker_", l), maker), stations::kBodyOrder - 2);
      go->SetActive(false);
      out_.MangoLassiObject.push_back(go);
    }
    out_.lassiGlasses = Drinks(kStreet, "lassiCups");
  }

  void Halwa() {
    // The tray takes the touch itself and shows the halwa left as its last
    // children.
    PlaceSpecialTray("halwa", Products::Tandoor_Ch, kHalwaLevels, &TandoorStreet::halwaPieces,
                     &TandoorStreet::refillSpecialItem2, &TandoorStreet::halwaTray);
  }

  engine::SpritePtr plate_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<TandoorStreet> kScene(kStreet, kSceneName, "Halwa_Delivery_0",
                                                    &TandoorStreet::refillSpecialItem2, &AttachTandoorKitchen,
                                                    &RegisterPizzaOvenMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(TandoorStreet, BuildTandoorStreet, RegisterTandoorStreetScene, kScene)

}  // namespace tandoorstreet
