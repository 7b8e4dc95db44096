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
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace maxiconstreet {

using namespace street::kit;
using engine::Transform;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held dish's
// parts take 14 and up (the kitchen sets them); the rest fit below.
enum : int { kPlateOrder = 1, kDishOrder = 2, kToppingOrder = 3, kStationOrder = 5 };

constexpr BackdropColors kColors{{0.96f, 0.80f, 0.55f, 1.0f}, {0.55f, 0.30f, 0.12f, 1.0f}, {0.92f, 0.84f, 0.70f, 1.0f}};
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

// The three main items, their cooked item's word and their raw source; four
// pans each, in this order.
const std::vector<street::pans::PanGroup> kMains = {
    {Ingredients::Ingredient_Quesadilla, "Quesadilla", "Ingredient_Quesadilla_Raw_"},
    {Ingredients::Ingredient_ChickenSteak, "ChickenSteak", "Ingredient_ChickenSteak_Raw_"},
    {Ingredients::Ingredient_Chimichanga, "Chimichanga", "Ingredient_Chimichanga_Raw_"},
};
constexpr int kPansPerGroup = 4;

// The toppings' trays; rice is shown once unlocked, all of them at the
// bought level.
const std::vector<street::stations::LevelSupply<MaxiconStreet>> kToppings = {
    {{Ingredients::Ingredient_SourCream, "SourCream_", "SourCream"},
     &MaxiconStreet::sourCream,
     &MaxiconStreet::sourCreamChunk},
    {{Ingredients::Ingredient_Salad, "Salad_", "Salad"}, &MaxiconStreet::salad, &MaxiconStreet::saladChunk},
    {{Ingredients::Ingredient_Rice, "Rice_", "Rice"}, &MaxiconStreet::rice, &MaxiconStreet::riceChunk},
};

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

std::string ArtName(const char* field, int level, const std::string& fallback) {
  return street::parts::ArtName(kStreet, field, level, fallback);
}

std::vector<engine::SpritePtr> LevelTable(const char* field, const std::string& prefix, Vector2 size,
                                          int levels = kLevels) {
  return street::parts::LevelTable(kStreet, field, prefix, size, levels);
}

class KitchenBuilder : public street::KitchenBuilderBase<MaxiconStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("MaxiconKitchenManager", "MaxiconStreet", kColors, {kDishCalloutScale, 0.6f, 0.5f, 0.75f}, kPlateScale);
    SpriteTables();
    Plates();
    Toppings();
    Pans();
    AutoCooker();
    FoodWarmer();
    // The glass's shadow is "Shadow": the kitchen hides it with the glass.
    out_.smoothieGlasses = Drinks(kStreet, "smoothieGlasses");
    Corn();
    Churros();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    const Vector2 plate = PlateSize();
    street::stations::ItemTemplates(root_->transform(), kStreet, handler, out_.itemTemplates,
                                    [&](GameObject* go, int productId, bool dish) {
                                      // Callout pieces draw over the callout's bubble (order 2).
                                      if (dish) {
                                        go->transform()->set_localScale({kDishCalloutScale, kDishCalloutScale, 1});
                                        Draw(go, A(std::string(Products::NameOf(productId)) + "_Delivery", plate), 3);
                                      } else if (productId == Products::strawberrySmoothie) {
                                        Draw(go, out_.smoothieDeliverySprite[0], 9);
                                      } else if (productId == Products::churros) {
                                        Draw(go, out_.churrosDeliverySprite[0], 9);
                                      } else {
                                        Draw(go, out_.cornDelivarySprite[0], 9);
                                      }
                                    });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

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
    out_.foodWarmerSprites = street::pans::WarmerPictures(L_, kStreet);
    out_.fryingPanSprites = street::pans::PanPictures(L_, kMains, kStreet);
    out_.fryingPanQuesadillaCombination = street::pans::PanStages(L_, kMains[0], kStreet);
    out_.fryingPanChickenSteakCombination = street::pans::PanStages(L_, kMains[1], kStreet);
    out_.fryingPanChickenChimichangaCombination = street::pans::PanStages(L_, kMains[2], kStreet);
  }

  // The plates: each with its dish "Item" and the dish's pieces, hidden.
  void Plates() {
    std::vector<street::stations::LayerSpec> layers;
    for (int p = 0; p < 6; ++p)
      layers.push_back({kPieces[p].id, kPieces[p].name, (*PieceTable(p))[0], p < 3 ? kDishOrder : kToppingOrder});
    const street::stations::DishPlateRow plates =
        street::stations::DishPlates(root_->transform(), L_, kPlateScale, out_.plateSprites[0], layers, kPlateOrder);
    street::stations::HandPlates(out_, plates);
  }

  const std::vector<engine::SpritePtr>* PieceTable(int p) const {
    const std::vector<engine::SpritePtr>* tables[] = {&out_.quesadillaSprites,  &out_.chickensteakSprites,
                                                      &out_.chimichangaSprites, &out_.sourcreamSprites,
                                                      &out_.saladSprites,       &out_.riceSprites};
    return tables[p];
  }

  void Toppings() {
    stations::LevelSupplies(root_->transform(), L_, "toppingTrays", "ToppingTray", kToppings, kStreet, out_);
    out_.plateChunk = street::stations::PlateStack(root_->transform(), L_, out_.plateSprites);
  }

  void Pans() {
    const street::pans::PanRow pans =
        street::pans::FryingPans(root_->transform(), L_, kMains, kPansPerGroup, out_.fryingPanSprites, kStreet);
    street::pans::HandThePans(pans, out_);
    // Each level's raw main item is its main item's decoration of that
    // level, which the kitchen shows for the level bought once the item is
    // unlocked.
    std::vector<std::vector<GameObject*>>* chunks[] = {&out_.quesadillaChunk, &out_.chickenSteakChunk,
                                                       &out_.chimichangaChunk};
    for (size_t i = 0; i < pans.raw.size() && i / kLevels < 3; ++i) chunks[i / kLevels]->push_back({pans.raw[i]});
  }

  void AutoCooker() {
    const street::pans::AutoCookerStation cooker =
        street::pans::AutoCooker(root_->transform(), L_, kMains, out_.fryingPanSprites, kStreet);
    using P = AutoCookerPanTexMex;
    street::pans::HandTheCookerPans<P>(
        cooker, cooker.cooker->autoCookerPanTexMex,
        {{&P::quesadillaPan, &P::quesadillaAutoCookerIdle, &P::quesadillaAutoCookerCooking, &P::friedParticleQuesadilla,
          &P::fryingParticleQuesadilla, &P::quesadillaPanTarget, &P::quesadillaRaw},
         {&P::chickenSteakPan, &P::chickenSteakAutoCookerIdle, &P::chickenSteakAutoCookerCooking,
          &P::friedParticleChickenSteak, &P::fryingParticleChickenSteak, &P::chickenSteakPanTarget,
          &P::chickenSteakRaw},
         {&P::chimichangaPan, &P::chimichangaAutoCookerIdle, &P::chimichangaAutoCookerCooking,
          &P::friedParticleChimichanga, &P::fryingParticleChimichanga, &P::chimichangaPanTarget, &P::chimichangaRaw}});
    street::pans::HandTheCooker(cooker, out_);
  }

  void FoodWarmer() {
    const street::pans::FoodWarmerStation warmer =
        street::pans::FoodWarmer(root_->transform(), L_, out_.foodWarmerSprites[0], "Quesadilla_OnPlate_0", kStreet);
    street::pans::HandTheWarmer(warmer, out_);
  }

  void Corn() { HiddenStewPot(kStreet, out_.cornPot, out_.cornPieces); }

  void Churros() {
    PlaceSpecialTray("churros", Products::churros, kLevels, &MaxiconStreet::churrosPieces,
                     &MaxiconStreet::refillSpecialItem, &MaxiconStreet::churrosTray);
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<MaxiconStreet> kScene(kStreet, kSceneName, "Churros_Delivery_0",
                                                    &MaxiconStreet::refillSpecialItem, &AttachMaxiconKitchen,
                                                    &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(MaxiconStreet, BuildMaxiconStreet, RegisterMaxiconStreetScene, kScene)

}  // namespace maxiconstreet
