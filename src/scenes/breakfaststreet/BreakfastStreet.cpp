// The breakfast street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   slab            4 plate places (appliance 2)
//   fryingPan       12 pans (appliances 1, 5, 7 count from 0, 4 and 8)
//   storage         4 hot-plate places (appliance 4)
//   dispensers      3 (appliance 0)
//   pancake plates  3 (appliance 6)
//   danish pastry   8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3

#include "scenes/breakfaststreet/BreakfastStreet.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace breakfaststreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held plate's
// layers take 14 to 20 (the kitchen sets them); the rest fit below.
enum : int { kPlateOrder = 1, kSideOrder = 2, kMainOrder = 3, kStationOrder = 5 };

constexpr BackdropColors kColors{{0.98f, 0.80f, 0.36f, 1.0f}, {0.42f, 0.26f, 0.14f, 1.0f}, {0.95f, 0.90f, 0.80f, 1.0f}};
// The plates' normal scale (platesOrignalScale).
constexpr float kPlateScale = 1.0f;
// A plate dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.7f;

// A plate's layers under its "Item", as the kitchen names them, with their
// pictures by level.
using Layer = stations::LayerArt<BreakfastStreet>;
const std::vector<Layer> kLayers = {
    {Ingredients::Ingredient_Breakfast_Egg, "E", "breakfastEggSprites", "Egg_OnPlate_", kMainOrder,
     &BreakfastStreet::breakfastEggSprites},
    {Ingredients::Ingredient_Breakfast_FriedTomatoes, "Ft", "friedTomatoeskSprites", "FriedTomatoes_OnPlate_",
     kSideOrder, &BreakfastStreet::friedTomatoeskSprites},
    {Ingredients::Ingredient_Breakfast_Toast, "Tt", "toastSprites", "Toast_OnPlate_", kSideOrder,
     &BreakfastStreet::toastSprites},
    {Ingredients::Ingredient_Breakfast_Bacon, "B", "baconSprites", "Bacon_OnPlate_", kMainOrder,
     &BreakfastStreet::baconSprites},
    {Ingredients::Ingredient_Breakfast_Sausage, "Ss", "sausageSprites", "Sausage_OnPlate_", kMainOrder,
     &BreakfastStreet::sausageSprites},
    {Ingredients::Ingredient_Breakfast_Bakedbeans, "Bn", "bakedBeansSprites", "BakedBeans_OnPlate_", kSideOrder,
     &BreakfastStreet::bakedBeansSprites},
};

// The three main items, four pans each, in this order. The pans name an
// egg "Eggs" once fried; the scene's piece keeps the word until then.
const std::vector<pans::PanGroup> kMainPans = {
    {Ingredients::Ingredient_Breakfast_Egg, "Egg", "Ingredient_Egg_Raw_"},
    {Ingredients::Ingredient_Breakfast_Bacon, "Bacon", "Ingredient_Bacon_Raw_"},
    {Ingredients::Ingredient_Breakfast_Sausage, "Sausage", "Ingredient_Sausage_Raw_"},
};
constexpr int kPansPerKind = 4;

// The sides' stocks: fried tomatoes, toast, baked beans; each source drawn
// as the side lies on a plate. Baked beans are shown once unlocked, every
// side at the bought level.
const std::vector<stations::LevelSupply<BreakfastStreet>> kSides = {
    {{Ingredients::Ingredient_Breakfast_FriedTomatoes, "Tomatoes_", "FriedTomatoes"},
     &BreakfastStreet::tomatoesFry,
     &BreakfastStreet::friedTomatoesChunk},
    {{Ingredients::Ingredient_Breakfast_Toast, "Toast_", "Toast"},
     &BreakfastStreet::toast,
     &BreakfastStreet::toastChunk},
    {{Ingredients::Ingredient_Breakfast_Bakedbeans, "Beans_", "BakedBeans"},
     &BreakfastStreet::bakedBeans,
     &BreakfastStreet::bakedbeanChunk},
};

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

engine::SpritePtr First(const std::vector<engine::SpritePtr>& table) { return table.empty() ? nullptr : table[0]; }

class KitchenBuilder : public street::KitchenBuilderBase<BreakfastStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("BreakfastKitchenManager", "BreakfastStreet", kColors, {kDishCalloutScale, 0.6f, 0.5f, 0.75f},
                kPlateScale);
    // What the hot plate keeps lies at its own size on every place.
    out_.storageItemScale.assign(4, {1.0f, 1.0f});
    out_.storageItemTargetScale.assign(4, {1.0f, 1.0f});
    SpriteTables();
    Plates();
    Sides();
    Pans();
    AutoCooker();
    HotPlate();
    // The glass's shadow is "Shadow": the kitchen hides it with the glass.
    out_.juiceGlasses = Drinks(kStreet, "juiceGlasses");
    Pancakes();
    DanishPastry();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, First(out_.plateSprites), kDishCalloutScale, [this](int productId) {
      if (productId == Products::Orangejuice) return First(out_.orangeJuiceDeliverySprite);
      if (productId == Products::DanishPastry) return First(out_.danishPastryDeliverySprite);
      return First(out_.pancakeDelivarySprite);
    });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  void SpriteTables() {
    const Vector2 plate = PlateSize();
    out_.plateSprites = LevelTable(kStreet, "plateSprites", "BreakfastPlate_", plate);
    layers_ = stations::LayerTables(kStreet, out_, kLayers, Scaled(plate, 0.7f));
    const Vector2 glass = L_.WorldSize("juiceGlasses");
    out_.orangeJuiceDeliverySprite =
        LevelTable(kStreet, "orangeJuiceDeliverySprite", "OrangeJuice_Delivery_", Scaled(glass, 1.1f));
    out_.pancakeDelivarySprite =
        LevelTable(kStreet, "pancakeDelivarySprite", "Pancake_Delivery_", Scaled(L_.WorldSize("pancakePlates"), 0.8f));
    out_.danishPastryDeliverySprite = LevelTable(kStreet, "danishPastryDeliverySprite", "DanishPastry_Delivery_",
                                                 Scaled(L_.WorldSize("danishPastryPieces"), 1.4f));
    out_.shadowGlassSprites = A(ArtName(kStreet, "shadowGlassSprites", 0, "GlassShadow"), Scaled(glass, 0.8f));
    out_.storageEggSprites = A("Egg_OnFoodWarmer", Scaled(L_.WorldSize("storage"), 0.85f));
    out_.foodWarmerSprites = pans::WarmerPictures(L_, kStreet);
    out_.fryingPanSprites = pans::PanPictures(L_, kMainPans, kStreet);
    out_.fryingPanEggCombination = pans::PanStages(L_, kMainPans[0], kStreet);
    out_.fryingPanBaconCombination = pans::PanStages(L_, kMainPans[1], kStreet);
    out_.fryingPanSausageCombination = pans::PanStages(L_, kMainPans[2], kStreet);
  }

  // The plate places: each with its plate "Item" and the plate's layers,
  // hidden; and the stack a touch lays a plate out from.
  void Plates() {
    const stations::DishPlateRow plates =
        stations::DishPlates(root_->transform(), L_, kPlateScale, First(out_.plateSprites), layers_, kPlateOrder);
    stations::HandPlates(out_, plates);
    out_.plateChunk = stations::PlateStack(root_->transform(), L_, out_.plateSprites);
  }

  void Sides() { stations::LevelSupplies(root_->transform(), L_, "sideStocks", "SideBowl", kSides, kStreet, out_); }

  void Pans() {
    const pans::PanRow row =
        pans::FryingPans(root_->transform(), L_, kMainPans, kPansPerKind, out_.fryingPanSprites, kStreet);
    pans::HandThePans(row, out_);
    // Each raw stock's pieces by level, with the raw item a touch fries: the
    // kitchen shows the bought level's (bacon and sausages once unlocked).
    pans::HandRawSourcePieces(row, L_, kMainPans, kStreet, {&out_.eggChunk, &out_.baconChunk, &out_.sausageChunk});
  }

  void AutoCooker() {
    const pans::AutoCookerStation cooker =
        pans::AutoCooker(root_->transform(), L_, kMainPans, out_.fryingPanSprites, kStreet);
    using P = AutoCookerBreakgast;
    pans::HandTheCookerPans<P>(
        cooker, cooker.cooker->autoCookerPanBreakfaast,
        {{&P::eggPan, &P::eggAutoCookerIdle, &P::eggAutoCookerCooking, &P::friedParticleEgg, &P::fryingParticleEgg,
          &P::eggPanTarget, &P::eggkRaw},
         {&P::baconPan, &P::baconAutoCookerIdle, &P::baconAutoCookerCooking, &P::friedParticleBacon,
          &P::fryingParticleBacon, &P::baconPanTarget, &P::baconRaw},
         {&P::sausagePan, &P::sausageAutoCookerIdle, &P::sausageAutoCookerCooking, &P::friedParticleSausage,
          &P::fryingParticleSausage, &P::sausagePanTarget, &P::sausageRaw}});
    pans::HandTheCooker(cooker, out_);
  }

  void HotPlate() {
    // The kitchen reads a place's digit as its place 1 to 4.
    const pans::FoodWarmerStation warmer = pans::FoodWarmer(root_->transform(), L_, First(out_.foodWarmerSprites),
                                                            "Egg_OnPlate_0", kStreet, /*firstNumber=*/1);
    pans::HandTheWarmer(warmer, out_);
    // What a place keeps times how long it lay there before it was touched:
    // a sausage left about five seconds counts for a mission.
    for (engine::Transform* place : warmer.storage)
      if (place->childCount() > 0) place->GetChild(0)->gameObject()->AddComponent<StorageTimer>();
  }

  void Pancakes() { HiddenStewPot(kStreet, out_.pancakePot, out_.pancakePieces); }

  void DanishPastry() {
    // The tray takes the touch itself and shows the pastry as it is served.
    PlaceSpecialTray("danishPastry", Products::DanishPastry, kLevels, &BreakfastStreet::danishPastryPieces,
                     &BreakfastStreet::refillSpecialItem, &BreakfastStreet::danishPastryTray);
  }

  // The plates' layers with their pictures of level 0.
  std::vector<stations::LayerSpec> layers_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<BreakfastStreet> kScene(kStreet, kSceneName, "DanishPastry_Delivery_0",
                                                      &BreakfastStreet::refillSpecialItem, &AttachBreakfastKitchen,
                                                      &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(BreakfastStreet, BuildBreakfastStreet, RegisterBreakfastStreetScene, kScene)

}  // namespace breakfaststreet
