// The fish-and-chips street's scene: the street's shared part
// (scenes/street), the kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen and the makers rely on, sized for the largest capacity
// and level 3:
//   slab             4 plate places (appliance 2)
//   fryingPan        4 cod fryers (appliance 3)
//   beer batter      4 bowls (appliance 4)
//   chips portions   3, each on its paper cone
//   crumpets         3, the raw batter for batches of 1 to 3 (appliance 7)
//   storage          4 food-warmer places (appliance 6), a body for each count
//   dispensers       3 (appliance 0)
//   cherry tart      8 pieces (the refill's stock)
//   level tables     4 entries, levels 0 to 3 (the tart's pictures 3)

#include "scenes/fishandchipsstreet/FishAndChipsStreet.h"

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
#include "gameplay/level/sprites/FishAndChipsKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace fishandchipsstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held plate's
// layers take 14 to 20 (the kitchen sets them); the rest fit below.
enum : int { kPlateOrder = 1, kSideOrder = 2, kMainOrder = 3, kStationOrder = 5, kPieceOrder = 6 };

constexpr BackdropColors kColors{{0.62f, 0.82f, 0.92f, 1.0f}, {0.20f, 0.32f, 0.46f, 1.0f}, {0.74f, 0.80f, 0.84f, 1.0f}};
// The plates' normal scale (platesOrignalScale).
constexpr float kPlateScale = 0.86f;
// A plate dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.7f;
// The cherry tart's upgrade levels: its pictures.
constexpr int kTartLevels = 3;

// A plate's layers under its "Item", as the kitchen names them, with their
// pictures by level.
using Layer = stations::LayerArt<FishAndChipsStreet>;
const std::vector<Layer> kLayers = {
    {Ingredients::Ingredient_Ketchup, "Kp", "ketchupDeliverySprite", "Ketchup_OnPlate_", kSideOrder,
     &FishAndChipsStreet::ketchupDeliverySprite},
    {Ingredients::Ingredient_Cod, "Cod", "codCookedSprites", "CODFish_Cooked_", kMainOrder,
     &FishAndChipsStreet::codCookedSprites},
    {Ingredients::Ingredient_Hand_Cut_Chips, "Hcp", "HandCutChipsFryer.handCutChipsSprite", "PotatoChips_", kSideOrder,
     nullptr},
    {Ingredients::Ingredient_Mustard, "Md", "mustaredDeliverySprites", "Mustard_OnPlate_", kSideOrder,
     &FishAndChipsStreet::mustaredDeliverySprites},
    {Ingredients::Ingredient_Mushy_Beans, "Mbns", "mushyBeansDeliverySprites", "MushyBeans_OnPlate_", kSideOrder,
     &FishAndChipsStreet::mushyBeansDeliverySprites},
};

// The cod is the one item fried here, fed from the batter bowls.
const std::vector<pans::PanGroup> kCodPans = {{Ingredients::Ingredient_Cod, "Cod", ""}};

// A sauce station: the kitchen's name stem, its picture stem, the layout
// point and where the record keeps its level objects.
struct SauceStation {
  const char* stem;
  const char* picture;
  int id;
  LevelObjects FishAndChipsStreet::*chunks;
};
const SauceStation kSauces[] = {
    {"Ketchup_", "Ketchup_", Ingredients::Ingredient_Ketchup, &FishAndChipsStreet::ketchupChunk},
    {"Mustard_", "MustardSauce_", Ingredients::Ingredient_Mustard, &FishAndChipsStreet::mustardChunk},
    {"MushyBeans_", "MushyBeans_", Ingredients::Ingredient_Mushy_Beans, &FishAndChipsStreet::mushyBeansChunk},
};

// The chips fryer's tables: its body off and frying, and the chips it makes.
using Fryer = HandCutChipsFryerSprites;
const street::parts::SharedSpriteTable<Fryer> kFryerTables[] = {
    {&Fryer::deepFryerOffSprite, &Fryer::deepFryerOffSpriteName, "HandCutChipsFryer.deepFryerOffSprite",
     "Fryer_Empty_"},
    {&Fryer::deepFryerOnSprite, &Fryer::deepFryerOnSpriteName, "HandCutChipsFryer.deepFryerOnSprite", "Fryer_Fill_"},
};
const street::parts::SharedSpriteTable<Fryer> kChipsTables[] = {
    {&Fryer::handCutChipsSprite, &Fryer::handCutChipsSpriteName, "HandCutChipsFryer.handCutChipsSprite",
     "PotatoChips_"},
};

// The sauces and beans as they lie on a plate and the cider as it is served:
// the kitchen's tables, named from the art table (the kitchen keeps the names
// it is given).
using KitchenSprites = FishAndChipsKitchenManagerSprites;
const street::parts::SharedSpriteTable<FishAndChipsStreet> kServedLayerTables[] = {
    {&FishAndChipsStreet::ketchupDeliverySprite, &KitchenSprites::ketchupDeliverySpriteName, "ketchupDeliverySprite",
     "Ketchup_OnPlate_"},
    {&FishAndChipsStreet::mustaredDeliverySprites, &KitchenSprites::mustaredDeliverySpritesName,
     "mustaredDeliverySprites", "Mustard_OnPlate_"},
    {&FishAndChipsStreet::mushyBeansDeliverySprites, &KitchenSprites::mushyBeansDeliverySpritesName,
     "mushyBeansDeliverySprites", "MushyBeans_OnPlate_"},
};
const street::parts::SharedSpriteTable<FishAndChipsStreet> kServedDrinkTables[] = {
    {&FishAndChipsStreet::ciderDeliverySprites, &KitchenSprites::ciderDeliverySpritesName, "ciderDeliverySprites",
     "Cider_Delivery_"},
};

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

engine::SpritePtr First(const std::vector<engine::SpritePtr>& table) { return table.empty() ? nullptr : table[0]; }

// The kitchen's built-in table of `stem` followed by the level, or one
// name at every level.
std::vector<engine::SpritePtr> Levels(const std::string& stem, Vector2 size, int levels = kLevels) {
  std::vector<engine::SpritePtr> out;
  for (int l = 0; l < levels; ++l) out.push_back(A(Level(stem, l), size));
  return out;
}
// A crumpet's picture: the art table's for the crumpet maker's level 0.
std::string CrumpetPicture() {
  return street::parts::ArtName(kStreet, "CrumpetPanmaker.crumpetSprite", 0, "Crumpet_Delivery_0");
}

class KitchenBuilder : public street::KitchenBuilderBase<FishAndChipsStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("FishAndChipsKitchenManager", "FishAndChipsStreet", kColors, {kDishCalloutScale, 0.6f, 0.5f, 0.75f},
                kPlateScale);
    SpriteTables();
    Plates();
    CodBoxAndBowls();
    Fryers();
    Sauces();
    Chips();
    Crumpets();
    FoodWarmer();
    Cider();
    CherryTart();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, First(out_.plateSprites), kDishCalloutScale, [this](int productId) {
      if (productId == Products::Cider) return First(out_.ciderDeliverySprites);
      if (productId == Products::CherryTrat) return First(out_.cherryTratDeliverySprite);
      return A(CrumpetPicture(), L_.WorldSize("crumpets"));
    });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  void SpriteTables() {
    const Vector2 plate = PlateSize();
    const Vector2 layer = Scaled(plate, 0.7f);
    const Vector2 sauce = L_.WorldSize("sauces");
    const Vector2 glass = L_.WorldSize("ciderGlasses");
    // The plates under the art table's names (its "FishAndChipsPlate_<L>").
    out_.plateSprites = street::parts::LevelTable(kStreet, "plateSprites", "FishAndChipsPlate_", plate);
    out_.fryingPanSprites = Levels("Skillet_", L_.WorldSize("pans"));
    out_.codCookedSprites = Levels("CODFish_Cooked_", layer);
    out_.ketchupSprite = Levels("Ketchup_", sauce);
    out_.mustaredSprites = Levels("MustardSauce_", sauce);
    street::parts::FillSharedSpriteTables(kStreet, out_, kServedLayerTables, layer);
    street::parts::FillSharedSpriteTables(kStreet, out_, kServedDrinkTables, Scaled(glass, 1.1f));
    out_.cherryTratDeliverySprite = Levels("CherryTart_", Scaled(L_.WorldSize("cherryTartPieces"), 1.4f), kTartLevels);
    out_.crumpetShadow = A("Empty_Plate", L_.WorldSize("crumpets"));
    out_.ciderShadow = A("GlassShadow", Scaled(glass, 0.8f));
    out_.ciderShadowCallout = A("CallOutGlassShadow", Scaled(glass, 0.8f));
    out_.CodOnPlateShadow = A("CODOnPlate_Shadow", layer);
    out_.cherryTartShadow = A("Tart_Shadow", L_.WorldSize("cherryTartShadows"));
    out_.fryingPanCodCombination = pans::PanStages(L_, kCodPans[0], kStreet);
    // Each bowl level's pictures, the same for every bowl.
    const int bowls = L_.Count("batterBowls");
    const Vector2 bowl = L_.WorldSize("batterBowls");
    for (int l = 0; l < kLevels; ++l) {
      Beerbatter level;
      for (int j = 0; j < bowls; ++j) {
        level.beerbatterSpriteName.push_back(Level("BeerBatter_", l));
        level.beerbatterSprite.push_back(A(Level("BeerBatter_", l), bowl));
        level.beerbatterSpriteWithCodName.push_back(Level("BeerBatterCod_", l));
        level.beerbatterSpriteWithCod.push_back(A(Level("BeerBatterCod_", l), Scaled(bowl, 0.8f)));
      }
      out_.beerbatter.push_back(level);
    }
  }

  // The plate places: each with its plate "Item" and the plate's layers,
  // hidden (the cod with its shadow as its child); and the stack a touch
  // lays a plate out from.
  void Plates() {
    std::vector<stations::LayerSpec> layers;
    for (const Layer& l : kLayers) {
      const std::vector<engine::SpritePtr>* table = l.table ? &(out_.*l.table) : nullptr;
      // The chips: the fryer's table, under the art table's name.
      engine::SpritePtr picture =
          table ? First(*table)
                : A(street::parts::ArtName(kStreet, l.field, 0, Level(l.art, 0)), Scaled(PlateSize(), 0.7f));
      layers.push_back({l.id, l.name, picture, l.order});
    }
    const stations::DishPlateRow plates =
        stations::DishPlates(root_->transform(), L_, kPlateScale, First(out_.plateSprites), layers, kPlateOrder);
    stations::HandPlates(out_, plates);
    for (ProductManager* item : plates.items) {
      engine::Transform* cod = item ? item->transform()->Find("Cod") : nullptr;
      if (!cod) continue;
      GameObject* shadow = Local("CodShadow", cod, {0, -0.05f, 0.01f});
      Draw(shadow, out_.CodOnPlateShadow, kMainOrder - 1);
    }
    out_.plateChunk = stations::PlateStack(root_->transform(), L_, out_.plateSprites);
  }

  // The cod box by level (a touch fills the bowls in use) and the bowls, each
  // with its lock and the raw cod lying in it.
  void CodBoxAndBowls() {
    const Vector2 box = L_.WorldSize("codBox");
    GameObject* station = Place("CodBox", root_->transform(), L_.World("codBox"));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* go = Place(Level("CodChunk_", l), station->transform(), L_.World("codBox", 0, kOnStation));
      Draw(go, A(Level("CodBox_", l), box), kStationOrder);
      Touchable(go, box, nullptr);
      go->SetActive(false);
      out_.codChunk.push_back({go});
    }
    GameObject* bowls = Place("BeerBatter", root_->transform(), {});
    const Vector2 bowl = L_.WorldSize("batterBowls");
    for (int i = 0; i < L_.Count("batterBowls"); ++i) {
      GameObject* go = Place(Level("BeerBatter", i), bowls->transform(), L_.World("batterBowls", i));
      Draw(go, out_.beerbatter[0].beerbatterSprite[static_cast<size_t>(i)], kStationOrder);
      // Bowl 0 is always there; the others wait behind their locks.
      go->SetActive(i == 0);
      out_.beerBatter.push_back(go);
      GameObject* lock = Place(Level("BeerBatterLock", i), bowls->transform(), L_.World("batterBowls", i, kOnStation));
      Draw(lock, Art("Lock", Scaled(bowl, 0.6f)), stations::kLockOrder);
      LockedStation(lock, out_.beerbatter[0].beerbatterSprite[static_cast<size_t>(i)], kStationOrder);
      lock->SetActive(i != 0);
      out_.beerBatterlock.push_back(lock);
      GameObject* raw = Place(Level("BeerBatter_Cod_Raw", i), go->transform(), L_.World("batterBowls", i, kOnStation));
      Draw(raw, out_.beerbatter[0].beerbatterSpriteWithCod[static_cast<size_t>(i)], kPieceOrder);
      raw->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Cod;
      Touchable(raw, bowl, nullptr);
      raw->SetActive(false);
      out_.beerBatterCodRaw.push_back(raw);
    }
  }

  void Fryers() {
    const pans::PanRow row =
        pans::FryingPans(root_->transform(), L_, kCodPans, L_.Count("pans"), out_.fryingPanSprites, kStreet);
    out_.fryingPanParentObj = row.parent;
    out_.fryingPan = row.pans;
    out_.panDetails = row.details;
  }

  // Each sauce's station by level: its picture (obj[0]) holding the piece a
  // touch copies (obj[1]); the bottles' shadows a child per level.
  void Sauces() {
    const Vector2 size = L_.WorldSize("sauces");
    for (int s = 0; s < 3; ++s) {
      const SauceStation& sauce = kSauces[s];
      const std::string word = std::string(sauce.stem).substr(0, std::string(sauce.stem).size() - 1);
      GameObject* station = Place(word + "Station", root_->transform(), L_.World("sauces", s));
      LevelObjects& chunks = out_.*sauce.chunks;
      for (int l = 0; l < kLevels; ++l) {
        GameObject* bottle = Place(Level(word + "Station_", l), station->transform(), L_.World("sauces", s));
        Draw(bottle, A(Level(sauce.picture, l), size), kStationOrder);
        GameObject* piece = Place(Level(sauce.stem, l), bottle->transform(), L_.World("sauces", s, kOnStation));
        Draw(piece, A(Level(sauce.picture, l), Scaled(size, 0.9f)), kPieceOrder)->set_enabled(false);
        piece->AddComponent<IngredientDetails>()->ID = sauce.id;
        Touchable(piece, size, nullptr);
        bottle->SetActive(false);
        chunks.push_back({bottle, piece});
      }
      if (s == 2) {
        out_.mushybeansOnBowlSpoon = Place("MushyBeansSpoon", station->transform(), L_.World("sauces", s, kOnStation));
        Draw(out_.mushybeansOnBowlSpoon, A("MushyBeansSpoon", Scaled(size, 0.5f)), kPieceOrder + 1);
        out_.mushybeansShadow = Place("MushyBeansShadow", station->transform(), L_.World("sauces", s));
        Draw(out_.mushybeansShadow, Art("SauceShadow", Scaled(size, 0.9f)), kStationOrder - 1);
        out_.mushybeansOnBowlSpoon->SetActive(false);
        out_.mushybeansShadow->SetActive(false);
        continue;
      }
      GameObject* shadows = Place(word + "Shadow", station->transform(), L_.World("sauces", s));
      for (int l = 0; l < kLevels; ++l) {
        GameObject* shadow = Local(Level("Shadow", l), shadows->transform());
        Draw(shadow, Art("SauceShadow", Scaled(size, 0.9f)), kStationOrder - 1);
        shadow->SetActive(false);
      }
      (s == 0 ? out_.kechupChunkShadow : out_.mustardChunkShadow) = shadows;
    }
  }

  // The chips fryer: its body takes the touch that starts it and bubbles
  // while it fries; its slots hold the portions on their paper cones. Its
  // pictures are named from the art table, the chips as they lie on a plate.
  void Chips() {
    const Vector2 size = L_.WorldSize("chipsFryer");
    out_.deepFryer = Place("DeepFryer", root_->transform(), L_.World("chipsFryer"));
    out_.chipsFryer = out_.deepFryer->AddComponent<HandCutChipsFryer>();
    HandCutChipsFryer& fryer = *out_.chipsFryer;
    Fryer& pictures = fryer;
    street::parts::FillSharedSpriteTables(kStreet, pictures, kFryerTables, size);
    street::parts::FillSharedSpriteTables(kStreet, pictures, kChipsTables, Scaled(PlateSize(), 0.7f));
    Draw(out_.deepFryer, First(fryer.deepFryerOffSprite), kStationOrder);
    Touchable(out_.deepFryer, size, nullptr);
    fryer.deepFryerParent = out_.deepFryer;
    fryer.fryerParticle = Effect("FryingParticle", out_.deepFryer->transform(), {0, 0.3f * size.y, 0}, 0.3f);
    const Vector2 portion = L_.WorldSize("chipsPortions");
    for (int i = 0; i < L_.Count("chipsPortions"); ++i) {
      GameObject* paper = Place(Level("ChipsPaper", i), root_->transform(), L_.World("chipsPortions", i));
      Draw(paper, A("ChipsPaper", portion), kStationOrder);
      paper->SetActive(false);
      out_.handCutChipsTissue.push_back(paper);
      GameObject* slot = Place(Level("ChipsSlot", i), root_->transform(), L_.World("chipsPortions", i, kOnStation));
      Draw(slot, First(fryer.handCutChipsSprite), kPieceOrder);
      GameObject* chips = Local(Level("HandCutChips_", i), slot->transform(), {0, 0, kOnStation});
      Draw(chips, First(fryer.handCutChipsSprite), kPieceOrder + 1)->set_enabled(false);
      chips->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Hand_Cut_Chips;
      Touchable(chips, portion, nullptr);
      slot->SetActive(false);
      out_.handCutChips.push_back(slot);
    }
    for (GameObject* slot : out_.handCutChips) out_.chipsFryer->handCutChips.emplace_back(slot);
  }

  // The crumpet pan: its tap target "Crumpetpan", the raw batter of a batch
  // of one to three, its lamps and the crumpets it makes.
  void Crumpets() {
    const Vector2 size = L_.WorldSize("crumpetPan");
    out_.crumpetPan = Place("CrumpetPan", root_->transform(), L_.World("crumpetPan"));
    Draw(out_.crumpetPan, A("CrumpetPan_0", size), kStationOrder);
    // The crumpets by the maker's level under the art table's names (the
    // maker keeps the names it is given as it wakes).
    CrumpetPanmakerSprites::crumpetSpriteName =
        street::parts::LevelNames(kStreet, "CrumpetPanmaker.crumpetSprite", "Crumpet_Delivery_");
    out_.crumpetMaker = out_.crumpetPan->AddComponent<CrumpetPanmaker>();
    out_.crumpetMaker->crumpetPan = out_.crumpetPan;
    GameObject* tap = Local("Crumpetpan", out_.crumpetPan->transform());
    Touchable(tap, size, nullptr);
    for (int n = 1; n <= L_.Count("crumpets"); ++n) {
      GameObject* raw = Local(Level("CrumpetBatter", n), out_.crumpetPan->transform(), {0, 0, kOnStation});
      Draw(raw, A(Level("CrumpetBatter_", n), Scaled(size, 0.8f)), kPieceOrder);
      raw->SetActive(false);
      out_.crumpetMaker->crumpetBatterRaw.emplace_back(raw);
    }
    const Vector2 crumpet = L_.WorldSize("crumpets");
    for (int i = 0; i < L_.Count("crumpets"); ++i) {
      GameObject* go = Place(Level("Crumpet_", i), root_->transform(), L_.World("crumpets", i));
      Draw(go, A(CrumpetPicture(), crumpet), kPieceOrder);
      go->AddComponent<ProductDetails>()->ID = Products::Crumpet;
      Touchable(go, crumpet, nullptr);
      go->SetActive(false);
      out_.crumpets.push_back(go);
      out_.crumpetMaker->crumpet.emplace_back(go);
    }
    const char* lamps[] = {"CrumpetLightRed", "CrumpetLightGreen"};
    engine::Ref<GameObject>* fields[] = {&out_.crumpetMaker->RedLight, &out_.crumpetMaker->GreenLight};
    for (int i = 0; i < 2; ++i) {
      GameObject* lamp = Place(lamps[i], out_.crumpetPan->transform(), L_.World("crumpetLights", i, kOnStation));
      Draw(lamp, Art(lamps[i], L_.WorldSize("crumpetLights")), kPieceOrder);
      *fields[i] = lamp;
    }
  }

  void FoodWarmer() {
    // The kitchen reads a place's digit as its place 1 to 4.
    const pans::FoodWarmerStation warmer =
        pans::FoodWarmer(root_->transform(), L_, A("FoodWarmer_1", L_.WorldSize("foodWarmer")), "Cod_OnFoodWarmer",
                         kStreet, /*firstNumber=*/1);
    out_.storage = warmer.storage;
    for (size_t i = 0; i < warmer.storage.size(); ++i)
      warmer.storage[i]->gameObject()->AddComponent<StorageDetails>()->ID = static_cast<int>(i);
    // The warmer's body for each number of places in use; the kitchen shows one.
    if (warmer.renderer) warmer.renderer->set_enabled(false);
    engine::Transform* body = warmer.renderer ? warmer.renderer->transform() : root_->transform();
    const std::vector<engine::SpritePtr> pictures = pans::WarmerPictures(L_, kStreet);
    for (size_t n = 0; n < pictures.size(); ++n) {
      GameObject* go = Local(Level("FoodWarmerBody", static_cast<int>(n) + 1), body);
      Draw(go, pictures[n], kStationOrder - 2);
      go->SetActive(false);
      out_.foodWarmerSprites.push_back(go);
    }
  }

  void Cider() { out_.ciderGlasses = Drinks(kStreet, "ciderGlasses"); }

  void CherryTart() {
    // The tray takes the touch itself and shows the tart as it is served.
    PlaceSpecialTray("cherryTart", Products::CherryTrat, kTartLevels, &FishAndChipsStreet::cherryTartPieces,
                     &FishAndChipsStreet::refillSpecialItem, &FishAndChipsStreet::cherryTratTray);
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<FishAndChipsStreet> kScene(kStreet, kSceneName, "CherryTart_0",
                                                         &FishAndChipsStreet::refillSpecialItem,
                                                         &AttachFishAndChipsKitchen, &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(FishAndChipsStreet, BuildFishAndChipsStreet, RegisterFishAndChipsStreetScene, kScene)

}  // namespace fishandchipsstreet
