// The oriental street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   slab            4 plate places (appliance 1)
//   fryingPan       12 pans (appliances 3, 4, 6 count from 0, 4 and 8)
//   storage         4 food-warmer places (appliance 4)
//   dispensers      3 (appliance 0)
//   dumpling plates 4 (appliance 5)
//   pudding         8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3 (the pudding's 3)

#include "scenes/orientalstreet/OrientalStreet.h"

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
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace orientalstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held plate's
// layers take 14 to 18 (the kitchen sets them); the rest fit below.
enum : int { kPlateOrder = 1, kProteinOrder = 3, kSideOrder = 2, kStationOrder = 5 };

constexpr BackdropColors kColors{{0.86f, 0.30f, 0.26f, 1.0f}, {0.30f, 0.16f, 0.10f, 1.0f}, {0.93f, 0.86f, 0.74f, 1.0f}};
// The plates' normal scale (platesOrignalScale).
constexpr float kPlateScale = 1.0f;
// A plate dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.7f;

// A plate's layers under its "Item", as the kitchen names them, with their
// pictures by level.
using Layer = street::stations::LayerArt<OrientalStreet>;
const std::vector<Layer> kLayers = {
    {Ingredients::Ingredient_AsianTofu, "T", "tofuSprites", "CookedTofu_", kProteinOrder, &OrientalStreet::tofuSprites},
    {Ingredients::Ingredient_AsianFish, "F", "fishSprites", "CookedFish_", kProteinOrder, &OrientalStreet::fishSprites},
    {Ingredients::Ingredient_AsianSteak, "S", "steakSprites", "CookedSteak_", kProteinOrder,
     &OrientalStreet::steakSprites},
    {Ingredients::Ingredient_AsianBokChoy, "B", "bokchoySprites", "BokChoy_", kSideOrder,
     &OrientalStreet::bokchoySprites},
    {Ingredients::Ingredient_AsianSoyGravy, "Sg", "soygravySprites", "SoyGravy_", kSideOrder,
     &OrientalStreet::soygravySprites},
    {Ingredients::Ingredient_AsianNoodles, "N", "noodlesSprites", "Noodles_", kSideOrder,
     &OrientalStreet::noodlesSprites},
};

// The three proteins, four pans each, in this order.
const std::vector<street::pans::PanGroup> kProteinPans = {
    {Ingredients::Ingredient_AsianTofu, "Tofu", "Ingredient_Tofu_Raw_"},
    {Ingredients::Ingredient_AsianFish, "Fish", "Ingredient_Fish_Raw_"},
    {Ingredients::Ingredient_AsianSteak, "Steak", "Ingredient_Steak_Raw_"},
};
constexpr int kPansPerGroup = 4;

// The sides' stocks: bok choy, soy gravy, noodles; soy gravy is shown once
// unlocked, all of them at the bought level.
const std::vector<stations::LevelSupply<OrientalStreet>> kSides = {
    {{Ingredients::Ingredient_AsianBokChoy, "BokChoy_", "BokChoy"},
     &OrientalStreet::bokChoy,
     &OrientalStreet::bokChoyChunk},
    {{Ingredients::Ingredient_AsianSoyGravy, "SoyGravy_", "SoyGravy"},
     &OrientalStreet::soyGravy,
     &OrientalStreet::soyGravyChunk},
    {{Ingredients::Ingredient_AsianNoodles, "Noodles_", "Noodles"},
     &OrientalStreet::noodles,
     &OrientalStreet::noodlesChunk},
};

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

class KitchenBuilder : public street::KitchenBuilderBase<OrientalStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("AsianKitchenManager", "OrientalStreet", kColors, {kDishCalloutScale, 0.6f, 0.5f, 0.75f}, kPlateScale);
    SpriteTables();
    Plates();
    Sides();
    Pans();
    AutoCooker();
    FoodWarmer();
    GreenTea();
    Dumplings();
    Pudding();
    DustBin();
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    street::stations::ItemTemplates(root_->transform(), kStreet, handler, out_.itemTemplates,
                                    [&](GameObject* go, int productId, bool dish) {
                                      // Callout pieces draw over the callout's bubble (order 2).
                                      if (dish) {
                                        go->transform()->set_localScale({kDishCalloutScale, kDishCalloutScale, 1});
                                        Draw(go, out_.plateSprites[0], 3);
                                      } else if (productId == Products::GreanTea) {
                                        Draw(go, out_.greenTeaDeliverySprite[0], 9);
                                      } else if (productId == Products::Pudding) {
                                        Draw(go, out_.puddingDeliverySprite[0], 9);
                                      } else {
                                        Draw(go, out_.dumplingDelivarySprite[0], 9);
                                      }
                                    });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  void SpriteTables() {
    const Vector2 plate = PlateSize();
    out_.plateSprites = LevelTable(kStreet, "plateSprites", "Plates_", plate);
    layers_ = street::stations::LayerTables(kStreet, out_, kLayers, Scaled(plate, 0.7f));
    const Vector2 glass = L_.WorldSize("teaGlasses");
    out_.greenTeaDeliverySprite =
        LevelTable(kStreet, "greenTeaDeliverySprite", "TeaGlassFillUpgrade_", Scaled(glass, 1.1f));
    out_.dumplingDelivarySprite =
        LevelTable(kStreet, "dumplingDelivarySprite", "Dumpling_", Scaled(L_.WorldSize("dumplingPlates"), 0.8f));
    // The pudding comes in three looks.
    out_.puddingDeliverySprite =
        LevelTable(kStreet, "puddingDeliverySprite", "PuddingUpgrade_", Scaled(L_.WorldSize("puddingPieces"), 1.4f), 3);
    out_.teaPotSprites = LevelTable(kStreet, "teaPotSprites", "TeaPot_", L_.WorldSize("teaMachines"));
    out_.shadow = A(ArtName(kStreet, "shadow", 0, "PuddingShadow"), L_.WorldSize("puddingShadows"));
    out_.foodWarmerSprites = street::pans::WarmerPictures(L_, kStreet);
    out_.fryingPanSprites = street::pans::PanPictures(L_, kProteinPans, kStreet);
    out_.fryingPanTofuCombination = street::pans::PanStages(L_, kProteinPans[0], kStreet);
    out_.fryingPanFishCombination = street::pans::PanStages(L_, kProteinPans[1], kStreet);
    out_.fryingPanSteakCombination = street::pans::PanStages(L_, kProteinPans[2], kStreet);
  }

  // The plate places: each with its plate "Item" and the plate's layers, hidden.
  void Plates() {
    const street::stations::DishPlateRow plates =
        street::stations::DishPlates(root_->transform(), L_, kPlateScale, out_.plateSprites[0], layers_, kPlateOrder);
    street::stations::HandPlates(out_, plates);
  }

  void Sides() {
    stations::LevelSupplies(root_->transform(), L_, "sideStocks", "SideBowl", kSides, kStreet, out_);
    out_.plateChunk = street::stations::PlateStack(root_->transform(), L_, out_.plateSprites);
  }

  void Pans() {
    const street::pans::PanRow pans =
        street::pans::FryingPans(root_->transform(), L_, kProteinPans, kPansPerGroup, out_.fryingPanSprites, kStreet);
    street::pans::HandThePans(pans, out_);
    // Each raw stock's pieces by level, with the raw protein a touch fries:
    // the kitchen shows the bought level's.
    street::pans::HandRawSourcePieces(pans, L_, kProteinPans, kStreet,
                                      {&out_.tofuChunk, &out_.fishChunk, &out_.steakChunk});
  }

  void AutoCooker() {
    const street::pans::AutoCookerStation cooker =
        street::pans::AutoCooker(root_->transform(), L_, kProteinPans, out_.fryingPanSprites, kStreet);
    using P = AutoCookerPanAsian;
    street::pans::HandTheCookerPans<P>(
        cooker, cooker.cooker->autoCookerPanAsian,
        {{&P::tofuPan, &P::tofuAutoCookerIdle, &P::tofuAutoCookerCooking, &P::friedParticleTofu, &P::fryingParticleTofu,
          &P::tofuPanTarget, &P::tofuRaw},
         {&P::fishPan, &P::fishAutoCookerIdle, &P::fishAutoCookerCooking, &P::friedParticleFish, &P::fryingParticleFish,
          &P::fishPanTarget, &P::fishRaw},
         {&P::steakPan, &P::steakAutoCookerIdle, &P::steakAutoCookerCooking, &P::friedParticleSteak,
          &P::fryingParticleSteak, &P::steakPanTarget, &P::steakRaw}});
    street::pans::HandTheCooker(cooker, out_);
  }

  void FoodWarmer() {
    const street::pans::FoodWarmerStation warmer =
        street::pans::FoodWarmer(root_->transform(), L_, out_.foodWarmerSprites[0], "Tofu_OnPlate_0", kStreet);
    street::pans::HandTheWarmer(warmer, out_);
  }

  void GreenTea() {
    // The glass's shadow is "Shadow": the kitchen hides it with the glass.
    out_.greenTeaGlasses = Drinks(kStreet, "teaGlasses");
    // Each glass's machine is its teapot, drawn at the dispensers' level.
    for (GameObject* glassObject : out_.greenTeaGlasses) {
      GameObject* teapot = glassObject->transform()->parent()->gameObject();
      teapot->GetComponent<engine::SpriteRenderer>()->set_sprite(out_.teaPotSprites[0]);
      out_.teaPotObj.push_back(teapot);
    }
  }

  void Dumplings() { HiddenStewPot(kStreet, out_.dumplingPot, out_.dumplingPieces); }

  void Pudding() {
    PlaceSpecialTray("pudding", Products::Pudding, kLevels, &OrientalStreet::puddingPieces,
                     &OrientalStreet::refillSpecialItem, &OrientalStreet::puddingTray);
  }

  void DustBin() {
    PlaceDustBin(kStationOrder);
    // Child 2: the bin's rim, whose touch area a refill popup switches off
    // while it is up. It lies behind the bin's own, so a ray finds the bin.
    const Vector2 size = L_.WorldSize("dustBin");
    GameObject* rim = Local("Rim", out_.dustbin->transform(), {0, 0, 0.2f});
    Touchable(rim, size, nullptr);
  }

  // The plates' layers with their pictures of level 0.
  std::vector<street::stations::LayerSpec> layers_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<OrientalStreet> kScene(kStreet, kSceneName, "PuddingUpgrade_0",
                                                     &OrientalStreet::refillSpecialItem, &AttachAsianKitchen,
                                                     &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(OrientalStreet, BuildOrientalStreet, RegisterOrientalStreetScene, kScene)

}  // namespace orientalstreet
