// The space street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen, the pans, the auto-cooker and the stew pot rely on,
// sized for the largest capacity and level 3:
//   slab            4 plate places (appliance 0)
//   fryingPan       12 pans (appliances 1, 5, 6 count from 0, 4 and 8)
//   storage         4 food-warmer places (appliance 4)
//   dispensers      3 (appliance 2)
//   kabab plates    3 (appliance 7)
//   churros         8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3 (the churros' 3)

#include "scenes/spacestreet/SpaceStreet.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace spacestreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held plate's
// layers take 14 to 19 (the kitchen sets them); at rest the salad lies under
// the sauce, the sauce under the star steak, the steak under the rice and
// the rice under a crab or a burrito.
constexpr int kPlateOrder = 1;
constexpr int kSaladOrder = 2;
constexpr int kSauceOrder = 3;
constexpr int kSteakOrder = 4;
constexpr int kRiceOrder = 5;
constexpr int kTopOrder = 6;
constexpr int kStationOrder = 5;

constexpr BackdropColors kColors{{0.10f, 0.08f, 0.24f, 1.0f}, {0.32f, 0.34f, 0.42f, 1.0f}, {0.62f, 0.66f, 0.74f, 1.0f}};
// The plates' rest scale (platesOrignalScale).
constexpr float kPlateScale = 0.9f;
// A plate dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.79f;
// The callout glass's shadow: under the glass, at its foot (a share of the
// glass's height below its centre).
constexpr int kGlassShadowOrder = 8;
constexpr float kGlassShadowDrop = 0.42f;
// The churros come in three looks.
constexpr int kChurrosLevels = 3;

// A picture table of the street's art table's `field` by level (else
// prefix + level), with its names.
PictureTable Table(std::string_view field, const std::string& prefix, Vector2 size, int levels = kLevels) {
  return {LevelTable(kStreet, field, prefix, size, levels), LevelNames(kStreet, field, prefix, levels)};
}

// A plate's layers under its "Item", as the kitchen names them, with the
// art table's field of their pictures by level.
struct LayerNames {
  int id;
  const char* name;
  const char* field;
  const char* prefix;
  int order;
  PictureTable SpaceStreet::*table;
};
const LayerNames kLayers[] = {
    {Ingredients::Ingredient_StarSteak, "Ss", "starSteakSprites", "StarSteak_OnPlate_", kSteakOrder,
     &SpaceStreet::starSteakSprites},
    {Ingredients::Ingredient_GrilledSpaceCrab, "Gsc", "GrilledSpaceCrabSprites", "GrilledSpaceCrab_OnPlate_", kTopOrder,
     &SpaceStreet::GrilledSpaceCrabSprites},
    {Ingredients::Ingredient_AstroBurrito, "Ab", "astroBurritoSprites", "AstroBurrito_OnPlate_", kTopOrder,
     &SpaceStreet::astroBurritoSprites},
    {Ingredients::Ingredient_RanceSauce, "Rs", "ranceSauceSprites", "RanceSauce_OnPlate_", kSauceOrder,
     &SpaceStreet::ranceSauceSprites},
    {Ingredients::Ingredient_SpaceSalad, "Sal", "spaceSaladSprites", "SpaceSalad_OnPlate_", kSaladOrder,
     &SpaceStreet::spaceSaladSprites},
    {Ingredients::Ingredient_WhiteRiceWithChopStick, "Wr", "whiteRiceWithChopStickSprites",
     "WhiteRiceWithChopStick_OnPlate_", kRiceOrder, &SpaceStreet::whiteRiceWithChopStickSprites},
};

// The three grilled dishes, four pans each, in this order.
const std::vector<pans::PanGroup> kGrillPans = {
    {Ingredients::Ingredient_StarSteak, "StarSteak", "Ingredient_StarSteak_Raw_"},
    {Ingredients::Ingredient_GrilledSpaceCrab, "GrilledSpaceCrab", "Ingredient_GrilledSpaceCrab_Raw_"},
    {Ingredients::Ingredient_AstroBurrito, "AstroBurrito", "Ingredient_AstroBurrito_Raw_"},
};
constexpr int kPansPerGroup = 4;

// The toppings' stations: rance sauce, space salad, white rice; white rice
// is shown once unlocked, all of them at the bought level.
const std::vector<stations::LevelSupply<SpaceStreet>> kToppings = {
    {{Ingredients::Ingredient_RanceSauce, "RanceSauce_", "RanceSauce"},
     &SpaceStreet::ranceSauce,
     &SpaceStreet::ranceSauceChunk},
    {{Ingredients::Ingredient_SpaceSalad, "SpaceSalad_", "SpaceSalad"},
     &SpaceStreet::spaceSalad,
     &SpaceStreet::spaceSaladChunk},
    {{Ingredients::Ingredient_WhiteRiceWithChopStick, "WhiteRiceWithChopStick_", "WhiteRiceWithChopStick"},
     &SpaceStreet::whiteRiceWithChopstick,
     &SpaceStreet::whiteRiceChunk},
};

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

class KitchenBuilder : public street::KitchenBuilderBase<SpaceStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("SpaceStreetKitchenManager", "SpaceStreet", kColors, {kDishCalloutScale, 0.6f, 0.55f, 0.75f},
                kPlateScale);
    SpriteTables();
    Plates();
    Toppings();
    Pans();
    AutoCooker();
    FoodWarmer();
    // The cup's shadow is "Shadow": the kitchen hides it with the cup.
    out_.neutronZingCups = Drinks(kStreet, "zingCups");
    SpaceKabab();
    Churros();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, out_.plate_R.sprites[0], kDishCalloutScale,
                      [&](int productId) -> engine::SpritePtr {
                        if (productId == Products::Space_neutronZing) return out_.neutronZingDeliverySprite.sprites[0];
                        if (productId == Products::Space_tessaractChurros)
                          return out_.tessaractChurrosDeliverySprite.sprites[0];
                        return out_.spaceKababDelivarySprite.sprites[0];
                      });
    // The neutron zing's glass stands on its shadow (its first child), as
    // the callout paints it.
    for (GameObject* item : out_.itemTemplates) {
      auto* product = item ? item->GetComponent<ProductDetails>() : nullptr;
      if (!product || product->ID != Products::Space_neutronZing) continue;
      const float glass = out_.neutronZingDeliverySprite.sprites[0]->size().y;
      GameObject* shadow = Local("Shadow", item->transform(), {0, -glass * kGlassShadowDrop, 0});
      Draw(shadow, out_.shadowGlassSprites, kGlassShadowOrder);
    }
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  void SpriteTables() {
    const Vector2 plate = PlateSize();
    out_.plate_R = Table("plate_R", "SpacePlate_", plate);
    out_.plate_M = Table("plate_M", "SpacePlate_M_", plate);
    out_.plate_L = Table("plate_L", "SpacePlate_L_", plate);
    out_.spacePlateSprites = Table("spacePlateSprites", "SpacePlateStack_", L_.WorldSize("plateStack"));
    for (const LayerNames& layer : kLayers) out_.*layer.table = Table(layer.field, layer.prefix, Scaled(plate, 0.7f));
    out_.neutronZingDeliverySprite =
        Table("neutronZingDeliverySprite", "NeutronZing_Delivery_", Scaled(L_.WorldSize("zingCups"), 1.1f));
    out_.spaceKababDelivarySprite =
        Table("spaceKababDelivarySprite", "SpaceKabab_Delivery_", Scaled(L_.WorldSize("kababPlates"), 0.8f));
    out_.tessaractChurrosDeliverySprite = Table("tessaractChurrosDeliverySprite", "TessaractChurros_Delivery_",
                                                Scaled(L_.WorldSize("churrosPieces"), 1.4f), kChurrosLevels);
    out_.shadowGlassSpritesName = ArtName(kStreet, "shadowGlassSprites", 0, "GlassShadow");
    out_.shadowGlassSprites = A(out_.shadowGlassSpritesName, Scaled(L_.WorldSize("zingCups"), 0.6f));
    out_.churrosShadowSpritesName = ArtName(kStreet, "churrosShadowSprites", 0, "ChurrosShadow");
    out_.churrosShadowSprites = A(out_.churrosShadowSpritesName, L_.WorldSize("churrosShadows"));
    out_.foodWarmerSprites.sprites = pans::WarmerPictures(L_, kStreet);
    for (const engine::SpritePtr& sprite : out_.foodWarmerSprites.sprites)
      out_.foodWarmerSprites.names.push_back(sprite->name());
    out_.fryingPanSprites.sprites = pans::PanPictures(L_, kGrillPans, kStreet);
    for (const engine::SpritePtr& sprite : out_.fryingPanSprites.sprites)
      out_.fryingPanSprites.names.push_back(sprite->name());
    out_.fryingPanStarSteakCombination = pans::PanStages(L_, kGrillPans[0], kStreet);
    out_.fryingPanGrilledSpaceCrabCombination = pans::PanStages(L_, kGrillPans[1], kStreet);
    out_.fryingPanAstroBurritoCombination = pans::PanStages(L_, kGrillPans[2], kStreet);
  }

  // The plate places: each with its plate "Item" and the plate's layers,
  // hidden; a place draws the plate its item takes when a plate is laid
  // out (plate_R for places 0 and 3, plate_M for 1, plate_L for 2).
  void Plates() {
    std::vector<stations::LayerSpec> layers;
    for (const LayerNames& l : kLayers) {
      const PictureTable& table = out_.*l.table;
      layers.push_back({l.id, l.name, table.sprites.empty() ? nullptr : table.sprites[0], l.order});
    }
    const stations::DishPlateRow plates =
        stations::DishPlates(root_->transform(), L_, kPlateScale, out_.plate_R.sprites[0], layers, kPlateOrder);
    stations::HandPlates(out_, plates);
    const PictureTable* byPlace[] = {&out_.plate_R, &out_.plate_M, &out_.plate_L};
    for (size_t i = 0; i < plates.slab.size(); ++i)
      if (auto* r = plates.slab[i]->gameObject()->GetComponent<engine::SpriteRenderer>())
        r->set_sprite(byPlace[i % 3]->sprites[0]);
    out_.plateChunk = stations::PlateStack(root_->transform(), L_, out_.spacePlateSprites.sprites);
  }

  void Toppings() {
    stations::LevelSupplies(root_->transform(), L_, "toppings", "ToppingBowl", kToppings, kStreet, out_);
  }

  void Pans() {
    const pans::PanRow row =
        pans::FryingPans(root_->transform(), L_, kGrillPans, kPansPerGroup, out_.fryingPanSprites.sprites, kStreet);
    pans::HandThePans(row, out_);
    // Each raw tray's pieces by level, with the tray a touch grills from:
    // the kitchen shows the bought level's.
    pans::HandRawSourcePieces(row, L_, kGrillPans, kStreet,
                              {&out_.starSteakChunk, &out_.GrilledSpaceCrabChunk, &out_.astroBurritoChunk});
  }

  void AutoCooker() {
    const pans::AutoCookerStation cooker =
        pans::AutoCooker(root_->transform(), L_, kGrillPans, out_.fryingPanSprites.sprites, kStreet);
    using P = AutoCookerPanSpaceStreet;
    pans::HandTheCookerPans<P>(
        cooker, cooker.cooker->autoCookerPanSpaceStreet,
        {{&P::starSteakPan, &P::starSteakAutoCookerIdle, &P::starSteakAutoCookerCooking, &P::friedParticleStarSteak,
          &P::fryingParticleStarSteak, &P::starSteakPanTarget, &P::starSteakRaw},
         {&P::grilledSpaceCrabPan, &P::grilledSpaceCrabAutoCookerIdle, &P::grilledSpaceCrabAutoCookerCooking,
          &P::friedParticleGrilledSpaceCrab, &P::fryingParticleGrilledSpaceCrab, &P::grilledSpaceCrabPanTarget,
          &P::grilledSpaceCrabRaw},
         {&P::astroBurritoPan, &P::astroBurritoAutoCookerIdle, &P::astroBurritoAutoCookerCooking,
          &P::friedParticleAstroBurrito, &P::fryingParticleAstroBurrito, &P::astroBurritoPanTarget,
          &P::astroBurritoRaw}});
    pans::HandTheCooker(cooker, out_);
  }

  void FoodWarmer() {
    const pans::FoodWarmerStation warmer =
        pans::FoodWarmer(root_->transform(), L_, out_.foodWarmerSprites.sprites[0], "StarSteak_OnPlate_0", kStreet);
    pans::HandTheWarmer(warmer, out_);
  }

  void SpaceKabab() { HiddenStewPot(kStreet, out_.kababPot, out_.kababPieces); }

  void Churros() {
    // The tray takes the touch itself; its collider is the kitchen's to
    // switch on once the churros are unlocked and stocked.
    PlaceSpecialTray("churros", Products::Space_tessaractChurros, kChurrosLevels, &SpaceStreet::churrosPieces,
                     &SpaceStreet::refillSpecialItem, &SpaceStreet::tessaractChurrosTray);
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<SpaceStreet> kScene(kStreet, kSceneName, "TessaractChurros_Delivery_0",
                                                  &SpaceStreet::refillSpecialItem, &AttachSpaceStreetKitchen,
                                                  &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(SpaceStreet, BuildSpaceStreet, RegisterSpaceStreetScene, kScene)

}  // namespace spacestreet
