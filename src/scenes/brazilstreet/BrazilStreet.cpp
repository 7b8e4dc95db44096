// The Brazil street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen, the pots, the fryer, the induction cooker and the
// juicers rely on, sized for the largest capacity and level 3:
//   plate places    4 (appliance 2), prep pans 3 (appliance 4), pots 3 (appliance 3)
//   warmer slots    4 (appliance 6), acaraje 3 (appliance 5), shrimp bowls 3 (appliance 7)
//   juicers         3 (appliance 0)
//   papaya cream    8 pieces (the refill's stock), 3 levels
//   level tables    4 entries, levels 0 to 3

#include "scenes/brazilstreet/BrazilStreet.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace brazilstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A carried plate
// takes 18 to 21 and a carried pot 14 and 15 (the kitchen sets them); the
// rest fit below.
enum : int { kPlateOrder = 1, kFoodOrder = 3, kPotOrder = 4 };

constexpr BackdropColors kColors{{0.98f, 0.86f, 0.55f, 1.0f}, {0.12f, 0.45f, 0.22f, 1.0f}, {0.90f, 0.80f, 0.62f, 1.0f}};
// The plate places' rest scale (platesOrignalScale).
constexpr float kPlateScale = 0.86f;
// A plated dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.7f;
constexpr int kPapayaLevels = 4;

engine::SpritePtr First(std::string_view field, const std::string& prefix, Vector2 size) {
  return FirstPicture(kStreet, field, prefix, size);
}
engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

using Layer = stations::ArtLayer;
const Layer kPlateLayers[] = {
    {"Feijoada", Ingredients::Ingredient_Brazil_Fejioda, "porkDishSprite.fejioadaServing", "Feijoada_Serving_",
     kFoodOrder},
    {"Acaraje", Ingredients::Ingredient_Brazil_Acaraje_Vt, "AcarajeCooked", "Acaraje_Cooked_", kFoodOrder + 1},
    {"Salsa", Ingredients::Ingredient_Brazil_Salsa, "salsaDeliverySprite", "Salsa_OnPlate_", kFoodOrder + 2},
    {"Chard", Ingredients::Ingredient_Brazil_Chard, "chardDeliverySprites", "Chard_OnPlate_", kFoodOrder + 2},
    {"Oranges", Ingredients::Ingredient_Brazil_OrangeSlice, "orangesDeliverySprites", "Oranges_OnPlate_",
     kFoodOrder + 2},
};

// The bins a press pours from into the prep pans, in the order of layout
// station "bins".
struct Bin {
  const char* name;
  int id;
  const char* field;
  const char* prefix;
  GameObject* BrazilStreet::*out;
};
const Bin kBins[] = {
    {"Broth", Ingredients::Ingredient_Brazil_Broth, "brothChunkSprite", "Broth_Chunk_", &BrazilStreet::brothChunk},
    {"Pork", Ingredients::Ingredient_Brazil_Pork, "porkChunkSprite", "Pork_Chunk_", &BrazilStreet::porkChunk},
    {"Beans", Ingredients::Ingredient_Brazil_Beans, "beansChunkSprite", "Beans_Chunk_", &BrazilStreet::beansChunk},
};

// The topping bins, in the order of layout station "toppings": the bin (its
// name holds the word the press sorts by) and the portion a press copies.
struct Topping {
  const char* word;  // "Oranges"
  int id;
  const char* binField;
  const char* binPrefix;
  const char* portionField;
  const char* portionPrefix;
  GameObject* BrazilStreet::*out;
};
const Topping kToppings[] = {
    {"Oranges", Ingredients::Ingredient_Brazil_OrangeSlice, "orangesChunkSprite", "Oranges_Chunk_",
     "orangesDeliverySprites", "Oranges_OnPlate_", &BrazilStreet::orangesChunk},
    {"Salsa", Ingredients::Ingredient_Brazil_Salsa, "salsaChunkSprite", "Salsa_Chunk_", "salsaDeliverySprite",
     "Salsa_OnPlate_", &BrazilStreet::salsaChunk},
    {"Chard", Ingredients::Ingredient_Brazil_Chard, "chardChunkSprite", "Chard_Chunk_", "chardDeliverySprites",
     "Chard_OnPlate_", &BrazilStreet::chardChunk},
};

class KitchenBuilder : public street::KitchenBuilderBase<BrazilStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    // The callouts' rest scales by kind: plate dishes, lemonade, shrimp
    // bowls, papaya cream.
    OpenKitchen("BrazilKitchenManager", "BrazilStreet", kColors, {kDishCalloutScale, 0.6f, 0.6f, 0.6f});
    Plates();
    PrepTable();
    Stove();
    FoodWarmer();
    Acaraje();
    Toppings();
    OnePotShrimp();
    Lemonade();
    PapayaCream();
    PlaceDustBin(stations::kBodyOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, plate_, kDishCalloutScale,
                      [this](int productId) { return CalloutPicture(productId); });
  }

 private:
  engine::SpritePtr CalloutPicture(int productId) const {
    switch (productId) {
      case Products::Brazil_Le:
        return First("lemonadeDeliverySprites", "Lemonade_Delivery_", L_.WorldSize("glasses"));
      case Products::Brazil_Ps:
        return First("CrumpetPanmaker.crumpetSprite", "OnePotShrimp_Delivery_", L_.WorldSize("shrimpBowls"));
      case Products::Brazil_PCr:
        return First("papayaCreamDeliverySprite", "PapayaCream_Delivery_", L_.WorldSize("papayaPieces"));
      default:
        return First("porkDishSprite.fejioadaServing", "Feijoada_Serving_", L_.WorldSize("plates"));
    }
  }

  // The plate places: each a plate whose "Item" holds the feijoada and its
  // four toppings.
  void Plates() {
    const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
    plate_ = First("plateSprites", "BrazilPlate_", plate);
    std::vector<stations::LayerSpec> layers;
    for (const Layer& l : kPlateLayers)
      layers.push_back({l.id, l.name, First(l.field, l.prefix, Scaled(plate, 0.7f)), l.order});
    const stations::DishPlateRow row =
        stations::DishPlates(root_->transform(), L_, kPlateScale, plate_, layers, kPlateOrder,
                             {.station = "plates", .parent = "Plates", .plate = "Plate_"});
    stations::HandPlates(out_, row);
    // This kitchen lays its plates out by their lock covers alone and never
    // tints a place opaque at the level's start, so the places are drawn
    // untinted; a place past the bought capacity shows its lock.
    for (engine::Transform* place : row.slab)
      if (auto* r = place->gameObject()->GetComponent<engine::SpriteRenderer>()) r->set_color({1, 1, 1, 1});
  }

  // The prep table: the prep pans (shown once broth goes in), their locks,
  // and the broth, pork and beans bins.
  void PrepTable() {
    GameObject* table = Place("PrepTable", root_->transform(), {});
    const Vector2 pan = L_.WorldSize("prepPans");
    for (int i = 0; i < L_.Count("prepPans"); ++i) {
      // The press reads the pan's digit: "Cooking_Ingredient_1" is pan 0.
      GameObject* go = Place(Level("Cooking_Ingredient_", i + 1), table->transform(), L_.World("prepPans", i));
      Draw(go, First("prepPanSprites", "PrepPan_", pan), kPotOrder);
      Touchable(go, pan, nullptr);
      go->AddComponent<IngredientDetails>()->ID = -1;
      GameObject* content = Local("Content", go->transform(), {0, 0, kOnStation});
      Draw(content, First("porkDishSprite.broth", "PrepPan_Broth_", Scaled(pan, 0.8f)), kPotOrder + 1);
      content->SetActive(false);
      go->SetActive(false);
      out_.preparationPan.push_back(go);
      GameObject* lock = Place(Level("PrepPanLock", i), table->transform(), L_.World("prepPans", i, kOnStation));
      Draw(lock, Art("Pan_Lock", Scaled(pan, 0.45f)), stations::kLockOrder);
      out_.prepPanLock.push_back(lock);
      GameObject* place = Place(Level("PrepPlace", i), table->transform(), L_.World("prepPans", i, 0.05f));
      Draw(place, Art("BrazilPrepPlace", pan), kPotOrder - 1);
    }
    const Vector2 bin = L_.WorldSize("bins");
    for (int b = 0; b < static_cast<int>(std::size(kBins)); ++b) {
      const Bin& spec = kBins[b];
      GameObject* go = Place(spec.name, table->transform(), L_.World("bins", b));
      Draw(go, First(spec.field, spec.prefix, bin), stations::kBodyOrder);
      Touchable(go, bin, nullptr);
      go->AddComponent<IngredientDetails>()->ID = spec.id;
      out_.*spec.out = go;
    }
  }

  // The stove and its pots. A slot "Pan<i>" is the pan timer drawn as the
  // stove's place; its pot (child 0) takes the touch once it cooks and holds
  // three dressings and the stew "Fejioada" (child 3).
  void Stove() {
    GameObject* stove = Place("Stove", root_->transform(), L_.World("stove"));
    // Under the rings and pots that stand on it.
    out_.stove = Draw(stove, First("stoveSprite", "BrazilStove_", L_.WorldSize("stove")), kPotOrder - 2);
    GameObject* parent = Place("FryingPans", root_->transform(), {});
    out_.fryingPanParentObj = parent->transform();
    const Vector2 size = L_.WorldSize("pots");
    for (int i = 0; i < L_.Count("pots"); ++i) {
      GameObject* go = Place(Level("Pan", i), parent->transform(), L_.World("pots", i));
      auto* body = Draw(go, Art("BrazilStoveRing", size), kPotOrder - 1);
      auto* collider = go->AddComponent<engine::BoxCollider>();
      collider->set_size({size.x, size.y, 1.0f});
      // 0: the pot.
      GameObject* pot = Local("Cooking Ingredient", go->transform(), {0, 0, kOnStation});
      Draw(pot, First("prepPanSprites", "PrepPan_", size), kPotOrder);
      pot->AddComponent<IngredientDetails>()->ID = -1;
      Touchable(pot, size, nullptr);
      const char* dressings[] = {"Handles", "Shine", "Steam"};
      for (const char* name : dressings) Local(name, pot->transform(), {0, 0, 0});
      GameObject* stew = Local("Fejioada", pot->transform(), {0, 0.05f * size.y, 0});
      Draw(stew, nullptr, kPotOrder + 1);
      stew->SetActive(false);
      pot->SetActive(false);
      // 1: the ladle that hangs by the first pot, over the pot's rim and the
      // stew in it.
      GameObject* ladle = Local("Ladle", go->transform(), {0.45f * size.x, 0.2f * size.y, kOnStation});
      Draw(ladle, Art("BrazilLadle", Scaled(size, 0.4f)), kPotOrder + 2);
      FryingPanDetails* pan = pans::PanDetails(go, i, collider, "BoilingEffect", "CookedEffect");
      pan->fryingPanRenderer = body;
      pan->isUnlocked = false;
      out_.fryingPan.push_back(go->transform());
      out_.panDetails.push_back(pan);
    }
  }

  // The food warmer: its slots keep a cooked pot (child 2, its stew child 0).
  void FoodWarmer() {
    const std::vector<engine::SpritePtr> pictures =
        LevelTable(kStreet, "storageSprite", "FoodWarmer_", L_.WorldSize("storage"));
    const pans::FoodWarmerStation warmer = pans::FoodWarmer(
        root_->transform(), L_, A("BrazilFoodWarmer", L_.WorldSize("foodWarmer")), "Feijoada_Cooked_0", kStreet);
    out_.storage = warmer.storage;
    if (warmer.renderer) out_.foodWarmer = warmer.renderer->gameObject();
    const Vector2 slot = L_.WorldSize("storage");
    for (size_t i = 0; i < warmer.storage.size(); ++i) {
      engine::Transform* s = warmer.storage[i];
      s->gameObject()->AddComponent<StorageDetails>()->ID = static_cast<int>(i);
      Draw(s->gameObject(), pictures.empty() ? nullptr : pictures[0], kPotOrder - 1);
      GameObject* kept = Local("Cooked Ingredient", s, {0, 0, kOnStation});
      Draw(kept, nullptr, kPotOrder);
      kept->AddComponent<IngredientDetails>()->ID = -1;
      Touchable(kept, slot, nullptr);
      GameObject* stew = Local("Fejioada", kept->transform(), {0, 0.05f * slot.y, 0});
      Draw(stew, nullptr, kPotOrder + 1);
      kept->SetActive(false);
    }
  }

  // The acaraje fryer (the touch that starts it), the acaraje it fries on
  // its trays, and the vatapa bowls a press tops them from.
  void Acaraje() {
    const Vector2 size = L_.WorldSize("deepFryer");
    // The fryer's station stays shown, so the level's binding finds the
    // fryer; its body (the touch) shows once acaraje unlocks.
    GameObject* fryerStation = Place("AcarajeStation", root_->transform(), L_.World("deepFryer"));
    out_.deepFryer = Place("DeepFryer", fryerStation->transform(), L_.World("deepFryer"));
    Draw(out_.deepFryer, A("FryerDisabled", size), stations::kBodyOrder);
    Touchable(out_.deepFryer, size, nullptr);
    out_.fryer = fryerStation->AddComponent<HandCutChipsFryer>();
    out_.fryer->deepFryerParent = out_.deepFryer;
    out_.fryer->fryerParticle = Effect("FryingParticle", out_.deepFryer->transform(), {0, 0.3f * size.y, 0}, 0.3f);
    out_.deepFryer->SetActive(false);
    const Vector2 piece = L_.WorldSize("acarajePlates");
    GameObject* trays = Place("AcarajeTrays", root_->transform(), {});
    for (int i = 0; i < L_.Count("acarajePlates"); ++i) {
      GameObject* tray = Place(Level("AcarajeTray", i), trays->transform(), L_.World("acarajePlates", i));
      Draw(tray, Art("AcarajeTray", piece), kPlateOrder);
      tray->SetActive(false);
      out_.AcarajePlates.push_back(tray);
      GameObject* lock =
          Place(Level("AcarajeTrayLock", i), trays->transform(), L_.World("acarajePlates", i, kOnStation));
      Draw(lock, Art("Plate_Lock", Scaled(piece, 0.45f)), stations::kLockOrder);
      LockedStation(lock, Art("AcarajeTray", piece), kPlateOrder);
      out_.AcarajePlatesLock.push_back(lock);
      // The fried acaraje; its digit is the tray the release frees.
      GameObject* acaraje = Place(Level("Acaraje_", i), trays->transform(), L_.World("acarajePlates", i, kOnStation));
      Draw(acaraje, First("AcarajeCooked", "Acaraje_Cooked_", Scaled(piece, 0.8f)), kFoodOrder + 1);
      acaraje->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Brazil_Acaraje;
      Touchable(acaraje, piece, nullptr);
      acaraje->SetActive(false);
      out_.cookedAcarajeObject.push_back(acaraje);
      out_.fryer->handCutChips.emplace_back(acaraje);
    }
    const Vector2 bowl = L_.WorldSize("vatapaBowl");
    GameObject* station = Place("VatapaStation", root_->transform(), L_.World("vatapaBowl"));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* go = Place(Level("VatapaBowl_", l), station->transform(), L_.World("vatapaBowl"));
      Draw(go, A(Level("VatapaBowl_", l), bowl), stations::kBodyOrder);
      Touchable(go, bowl, nullptr);
      go->SetActive(false);
      out_.vatapaChunk.push_back(go);
    }
  }

  // The orange, salsa and chard bins, hidden until their item unlocks.
  void Toppings() {
    const Vector2 bin = L_.WorldSize("toppings");
    for (int t = 0; t < static_cast<int>(std::size(kToppings)); ++t) {
      const Topping& spec = kToppings[t];
      GameObject* go = Place(std::string(spec.word) + "_Bin", root_->transform(), L_.World("toppings", t));
      Draw(go, First(spec.binField, spec.binPrefix, bin), stations::kBodyOrder);
      Touchable(go, bin, nullptr);
      GameObject* portion = Local(std::string(spec.word) + "_0", go->transform(), {0, 0, kOnStation});
      Draw(portion, First(spec.portionField, spec.portionPrefix, Scaled(bin, 0.7f)), kFoodOrder + 2);
      portion->AddComponent<IngredientDetails>()->ID = spec.id;
      go->SetActive(false);
      out_.*spec.out = go;
    }
  }

  // The induction cooker (the touch that starts it) with a shrimp pot and
  // its steam per product level, its lamps, and the bowls it fills.
  void OnePotShrimp() {
    const Vector2 size = L_.WorldSize("inductionCooker");
    // The cooker's station stays shown, so the level's binding finds the
    // cooker; the induction pan (the touch) shows once one-pot shrimp unlocks.
    GameObject* station = Place("ShrimpStation", root_->transform(), L_.World("inductionCooker"));
    GameObject* cooker = Place("OPSBowl_Cooker", station->transform(), L_.World("inductionCooker"));
    Draw(cooker, A("InductionCooker_0", size), stations::kBodyOrder);
    Touchable(cooker, size, nullptr);
    out_.onePotShrimpPan = cooker;
    out_.inductionCooker = station->AddComponent<CrumpetPanmaker>();
    out_.inductionCooker->crumpetPan = cooker;
    // The induction pan's looks by level, which the level's binding reads.
    for (int l = 0; l < kLevels; ++l)
      out_.inductionCooker->brazilInductionSpriteName.push_back(Level("InductionCooker_", l));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* pot = Local(Level("ShrimpPot_", l), cooker->transform(), {0, 0, kOnStation});
      Draw(pot, A(Level("OnePotShrimpBowl_", l), Scaled(size, 0.7f)), stations::kPieceOrder);
      pot->SetActive(false);
      out_.inductionCooker->crumpetBatterRaw.emplace_back(pot);
      out_.inductionCooker->crumpetParticleSystem.emplace_back(
          Effect(Level("ShrimpSteam_", l), pot->transform(), {0, 0.3f * size.y, 0}, 0.25f));
    }
    const char* lamps[] = {"InductionLightRed", "InductionLightGreen"};
    engine::Ref<GameObject>* fields[] = {&out_.inductionCooker->RedLight, &out_.inductionCooker->GreenLight};
    const Vector2 lamp{0.18f * size.y, 0.18f * size.y};
    for (int i = 0; i < 2; ++i) {
      GameObject* go =
          Local(lamps[i], cooker->transform(), {(i == 0 ? -0.4f : 0.4f) * size.x, 0.42f * size.y, kOnStation});
      Draw(go, Art(i == 0 ? "Fryer_LightRed" : "Fryer_LightGreen", lamp), stations::kLockOrder);
      // Green while the cooker stands idle.
      go->SetActive(i == 1);
      *fields[i] = go;
    }
    cooker->SetActive(false);
    const Vector2 bowl = L_.WorldSize("shrimpBowls");
    for (int i = 0; i < L_.Count("shrimpBowls"); ++i) {
      GameObject* go = Place(Level("OPS_", i), root_->transform(), L_.World("shrimpBowls", i));
      Draw(go, First("CrumpetPanmaker.crumpetSprite", "OnePotShrimp_Delivery_", bowl), kFoodOrder);
      go->AddComponent<ProductDetails>()->ID = Products::Brazil_Ps;
      Touchable(go, bowl, nullptr);
      go->SetActive(false);
      out_.shrimpBowls.push_back(go);
      out_.inductionCooker->crumpet.emplace_back(go);
    }
  }

  // Lemonade: the glasses under their juicers, and the juicer machine of each
  // level with its lamps, of which the drinks show the bought level's: the
  // press on top of the dispensers (drawn small behind the first dispenser,
  // it was a second machine no one saw).
  void Lemonade() {
    out_.lemonadeGlasses = Drinks(kStreet, "glasses");
    const Vector2 size = L_.WorldSize("juicerMaker");
    const Vector2 lamp = L_.WorldSize("juicerLights");
    for (int l = 0; l < kLevels; ++l) {
      GameObject* juicer =
          Place(Level("Juicer_", l), out_.beverages->transform(), L_.World("juicerMaker", 0, -kOnStation));
      Draw(juicer, A(Level("LemonadeJuicer_", l), size), stations::kBodyOrder - 2);
      juicer->AddComponent<engine::Animator>();
      juicer->SetActive(false);
      out_.juicers.push_back(juicer);
      out_.beverages->Juicer.emplace_back(juicer);
      GameObject* red =
          Place(Level("JuicerLightRed_", l), juicer->transform(), L_.World("juicerLights", 0, kOnStation));
      Draw(red, Art("Fryer_LightRed", lamp), stations::kLockOrder);
      GameObject* green =
          Place(Level("JuicerLightGreen_", l), juicer->transform(), L_.World("juicerLights", 1, kOnStation));
      Draw(green, Art("Fryer_LightGreen", lamp), stations::kLockOrder);
      out_.beverages->JuicerBeverageRedLight.emplace_back(red);
      out_.beverages->JuicerBeverageGreenLight.emplace_back(green);
    }
  }

  void PapayaCream() {
    // The tray takes the touch itself and shows the pieces left as its last
    // children.
    PlaceSpecialTray("papaya", Products::Brazil_PCr, kPapayaLevels, &BrazilStreet::papayaPieces,
                     &BrazilStreet::refillSpecialItem, &BrazilStreet::papyaCreamTray);
  }

  engine::SpritePtr plate_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<BrazilStreet> kScene(kStreet, kSceneName, "PapayaCream_Delivery_0",
                                                   &BrazilStreet::refillSpecialItem, &AttachBrazilKitchen,
                                                   &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(BrazilStreet, BuildBrazilStreet, RegisterBrazilStreetScene, kScene)

}  // namespace brazilstreet
