// The tapas street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen, the pans, the fryer and the dispensers rely on, sized
// for the largest capacity and level 3:
//   slab            4 serving slabs (appliance 4, the table top)
//   fryingPan       12 pans, three per group (appliances 0, 1, 7, 10)
//   storage         4 food-warmer places (appliance 6)
//   croquettes      3 places (appliance 11; the auto-fryer fills three)
//   Frescas         4 managers of one dispenser each (appliances 2, 5, 8, 9)
//   cake pieces     8 (the refill's stock)
//   level tables    4 entries, levels 0 to 3 (the cake's 3)

#include "scenes/tapasstreet/TapasStreet.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace tapasstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held plate's
// layers take 25 to 27 (the kitchen sets them); the rest fit below.
enum : int { kPlateOrder = 1, kSideOrder = 2, kMainOrder = 3, kToppingOrder = 4, kStationOrder = 5 };

constexpr BackdropColors kColors{{0.96f, 0.74f, 0.36f, 1.0f}, {0.55f, 0.20f, 0.12f, 1.0f}, {0.93f, 0.84f, 0.70f, 1.0f}};
// The slabs' rest scale (platesOrignalScale).
constexpr float kPlateScale = 1.0f;
// The callouts' rest scales: plates of calamari or chorizo, Frescas, croquettes, the cake.
constexpr float kDishCalloutScale = 0.7f;
constexpr float kFrescaCalloutScale = 0.55f;
constexpr float kCroquetteCalloutScale = 0.65f;
constexpr float kCakeCalloutScale = 0.6f;
constexpr int kCakeLevels = 3;

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

// A slab's layers under its "Item", as the kitchen names them, with the art
// table's pictures by level.
struct LayerNames {
  int id;
  const char* name;
  const char* field;
  const char* art;
  int order;
};
const LayerNames kLayers[] = {
    {Ingredients::Ingredient_Tapas_Calamari, "Calamari", "calamariSprites", "CalamariCooked_", kMainOrder},
    {Ingredients::Ingredient_Tapas_PatatasBravas, "PatatasBravas", "patatasBravasSprites", "PatatasBravasCooked_",
     kSideOrder},
    {Ingredients::Ingredient_Tapas_MarinatedOlive, "MarinatedOlive", "marinatedOliveSprites", "MarinatedOlive_OnPlate_",
     kToppingOrder},
    {Ingredients::Ingredient_Tapas_LemonSlice, "LemonSlice", "lemonSliceSprites", "LemonSlice_OnPlate_", kToppingOrder},
    {Ingredients::Ingredient_Tapas_Chorizo, "Chorizo", "chorizoSprites", "ChorizoCooked_", kMainOrder},
    {Ingredients::Ingredient_Tapas_PadronPeppers, "PadronPepper", "padronPepperSprites", "PadronPepperCooked_",
     kSideOrder},
    {Ingredients::Ingredient_Tapas_ChilliAioli, "ChilliAioli", "chilliAioliSprites", "ChilliAioli_OnPlate_",
     kToppingOrder},
};

// The four pan groups, three pans each, in the kitchen's order.
const std::vector<pans::PanGroup> kPanGroups = {
    {Ingredients::Ingredient_Tapas_Calamari, "Calamari", "Ingredient_Calamari_Raw_"},
    {Ingredients::Ingredient_Tapas_PatatasBravas, "PatatasBravas", "Ingredient_PatatasBravas_Raw_"},
    {Ingredients::Ingredient_Tapas_Chorizo, "Chorizo", "Ingredient_Chorizo_Raw_"},
    {Ingredients::Ingredient_Tapas_PadronPeppers, "PadronPepper", "Ingredient_PadronPepper_Raw_"},
};
constexpr int kPansPerGroup = 3;

// The toppings in the order of layout station "toppings": lemon slices,
// marinated olives, chilli aioli, bechamel sauce.
const std::vector<stations::LevelSupply<TapasStreet>> kToppings = {
    {{Ingredients::Ingredient_Tapas_LemonSlice, "LemonSlice_", "LemonSlices"},
     &TapasStreet::lemonSlice,
     &TapasStreet::lemonSliceChunk},
    {{Ingredients::Ingredient_Tapas_MarinatedOlive, "MarinatedOlive_", "MarinatedOlives"},
     &TapasStreet::marinatedOlive,
     &TapasStreet::marinatedOliveChunk},
    {{Ingredients::Ingredient_Tapas_ChilliAioli, "ChilliAioli_", "ChilliAioli"},
     &TapasStreet::chilliAioli,
     &TapasStreet::chilliAioliChunk},
    {{Ingredients::Ingredient_Tapas_BechamelSauce, "BechamelSauce_", "BechamelSauce"},
     &TapasStreet::bechamelSauce,
     &TapasStreet::bechamelSauceChunk},
};

// The Frescas: the manager's word, its layout stations' prefix, the art
// table's field for its cups.
struct FrescaNames {
  const char* word;
  const char* at;
};
const FrescaNames kFrescas[] = {
    {"CucumberFresca", "cucumberFresca"},
    {"PineappleFresca", "pineappleFresca"},
    {"TamarindFresca", "tamarindFresca"},
    {"WatermelonFresca", "watermelonFresca"},
};
const char* const kFrescaFields[] = {"cucumberFrescaManager.colaSprites", "pineappleFrescaManager.colaSprites",
                                     "tamarindFrescaManager.colaSprites", "watermelonFrescaManager.colaSprites"};

class KitchenBuilder : public street::KitchenBuilderBase<TapasStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("TapasKitchenManager", "TapasStreet", kColors,
                {kDishCalloutScale, kFrescaCalloutScale, kCroquetteCalloutScale, kCakeCalloutScale}, kPlateScale);
    Plates();
    Toppings();
    Pans();
    FoodWarmer();
    Croquettes();
    Frescas();
    Cake();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    stations::CalloutTemplates(
        root_->transform(), kStreet, handler, out_.itemTemplates, plate_, kDishCalloutScale,
        [&](int productId) -> engine::SpritePtr {
          if (productId >= Products::Tapas_CucumberFresca && productId <= Products::Tapas_WatermelonFresca) {
            const size_t k = static_cast<size_t>(productId - Products::Tapas_CucumberFresca);
            return k < out_.frescas.size() ? out_.frescas[k]->colaSprites[0].sprites[1] : nullptr;
          }
          if (productId == Products::Tapas_TresLechesCake)
            return A(ArtName(kStreet, "tresLechesCakeDeliverySprite", 0, "CakeToServe_0"), L_.WorldSize("cakePieces"));
          return A(ArtName(kStreet, "croquetteSprites", 0, "CroquetteCooked_0"), L_.WorldSize("croquettePlates"));
        });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  // The serving slabs with their plates' layers, and the stack a touch lays
  // a plate out from.
  void Plates() {
    const Vector2 plate = PlateSize();
    const std::vector<engine::SpritePtr> plates = LevelTable(kStreet, "plateSprites", "Plate_", plate);
    plate_ = plates[0];
    // The plates the kitchen lays on the slabs (right and left of the
    // counter) at the slab's plate size, so a laid plate covers its slab's
    // picture instead of lying inside it.
    for (int l = 0; l < kLevels; ++l) {
      A(Level("Plate_", l), plate);
      A(Level("Plate_LeftSide_", l), plate);
    }
    std::vector<stations::LayerSpec> layers;
    for (const LayerNames& l : kLayers)
      layers.push_back({l.id, l.name, LevelTable(kStreet, l.field, l.art, Scaled(plate, 0.7f))[0], l.order});
    const stations::DishPlateRow row =
        stations::DishPlates(root_->transform(), L_, kPlateScale, plate_, layers, kPlateOrder);
    stations::HandPlates(out_, row);
    std::vector<engine::SpritePtr> stacks;
    for (int l = 0; l < kLevels; ++l) stacks.push_back(A(Level("PlateStack_", l), L_.WorldSize("plateStack")));
    out_.plateChunk = stations::PlateStack(root_->transform(), L_, stacks);
  }

  // The four topping bowls by level with their stocks.
  void Toppings() {
    stations::LevelSupplies(root_->transform(), L_, "toppings", "ToppingBowl", kToppings, kStreet, out_);
  }

  // The twelve pans in four groups with the raw boxes beside them and what
  // each group's item shows in a pan.
  void Pans() {
    const std::vector<engine::SpritePtr> pictures = pans::PanPictures(L_, kPanGroups, kStreet);
    const pans::PanRow row = pans::FryingPans(root_->transform(), L_, kPanGroups, kPansPerGroup, pictures, kStreet);
    out_.fryingPanParentObj = row.parent;
    out_.fryingPan = row.pans;
    out_.panDetails = row.details;
    LevelObjects* chunks[] = {&out_.calamariChunk, &out_.patatasBravasChunk, &out_.chorizoChunk,
                              &out_.padronPepperChunk};
    for (size_t m = 0; m < kPanGroups.size(); ++m) {
      engine::Transform* station = row.raw[m * kLevels]->transform()->parent();
      *chunks[m] = stations::LevelPieces(station, kPanGroups[m].word, L_.WorldSize("rawSources"), 2, kStreet);
      // The raw item a touch fries is shown with its level's pieces.
      for (size_t l = 0; l < chunks[m]->size(); ++l) (*chunks[m])[l].push_back(row.raw[m * kLevels + l]);
    }
    out_.fryingPanCalamariCombination = pans::PanStages(L_, kPanGroups[0], kStreet);
    out_.fryingPanPatatasBravasCombination = pans::PanStages(L_, kPanGroups[1], kStreet);
    out_.fryingPanChickenChorizoCombination = pans::PanStages(L_, kPanGroups[2], kStreet);
    out_.fryingPanPadronPepperCombination = pans::PanStages(L_, kPanGroups[3], kStreet);
  }

  void FoodWarmer() {
    const std::vector<engine::SpritePtr> bodies = pans::WarmerPictures(L_, kStreet);
    const pans::FoodWarmerStation warmer =
        pans::FoodWarmer(root_->transform(), L_, bodies[0], "Calamari_OnPlate_0", kStreet);
    out_.foodWarmerSpriteRendrer = warmer.renderer;
    out_.storage = warmer.storage;
  }

  // The croquette fryer: its fryer "Appetizer_Raw" (the touch that starts
  // it), the three places it fills, each with its croquettes "Appetizer" and
  // the bechamel on them, and the overlay of a place not in use; the
  // auto-fryer in the fryer's place once bought.
  void Croquettes() {
    const stations::PlateSideStation fryer =
        stations::PlateSide(root_->transform(), L_,
                            {.station = "CroquetteFryer",
                             .appliance = "Appetizer_Raw",
                             .at = "croquetteFryer",
                             .picture = "CroquetteFryer",
                             .rawWord = "Croquette_Raw_",
                             .effect = "FryingParticle",
                             .lamp = "Fryer",
                             .slot = "CroquetteSlot",
                             .plates = "croquettePlates",
                             .plate = "Appetizer",
                             .dishPicture = ArtName(kStreet, "croquetteSprites", 0, "CroquetteCooked_0"),
                             .side = "BechamelSauce",
                             .sidePicture = ArtName(kStreet, "bechamelSauceSprites", 0, "BenchamelSauce_0_OnPlate"),
                             .firstId = 6});
    out_.croquetteFyerManager = fryer.cooker;
    out_.croquetteFryer = fryer.appliance;
    out_.appetizerRaw = {fryer.appliance};
    out_.appetizerPlates = fryer.slots;
    out_.croquettes = fryer.plates;
    const Vector2 plate = L_.WorldSize("croquettePlates");
    for (GameObject* slot : fryer.slots) {
      GameObject* overlay = Local("Overlay", slot->transform(), {0, 0, 2 * kOnStation});
      Draw(overlay, A("CroquettePlate_Lock", plate), stations::kLockOrder);
      overlay->SetActive(false);
    }
    const Vector2 size = L_.WorldSize("croquetteFryer");
    GameObject* autoFryer = Place("CroquetteAutoFryer", root_->transform(), L_.World("croquetteFryer"));
    Draw(autoFryer, A("CroquetteFryer_Auto", size), stations::kBodyOrder);
    GameObject* light = Local("BlueLight", autoFryer->transform(), {0, 0.42f * size.y, kOnStation});
    Draw(light, A("FryerLight_Green", {size.y * 0.16f, size.y * 0.16f}), stations::kLockOrder);
    light->SetActive(false);
    fryer.cooker->croquetteBlueLight = light;
    autoFryer->SetActive(false);
    out_.croquetteAutoFryer = autoFryer;
  }

  // Each Fresca its own manager with one dispenser: the machine (child 0 of
  // the manager, the dispenser's body) with the cup, its stream, its ready
  // effect and its "Shadow".
  void Frescas() {
    for (size_t k = 0; k < std::size(kFrescas); ++k) {
      const FrescaNames& f = kFrescas[k];
      const std::string at = f.at;
      GameObject* managerObject = Place(std::string(f.word) + "Manager", root_->transform(), {});
      auto* manager = managerObject->AddComponent<BeverageManager>();
      manager->colaSprites = stations::CupPictures(kStreet, kFrescaFields[k], f.word, L_.WorldSize(at + "Cup"));
      const std::vector<GameObject*> cups = stations::Dispensers(
          *manager, managerObject->transform(), root_->transform(), L_,
          {f.word, at, at + "Cup", at + "Lights", std::string(f.word) + "Ready", "Shadow"}, nullptr);
      out_.frescas.push_back(manager);
      out_.frescaCups.insert(out_.frescaCups.end(), cups.begin(), cups.end());
    }
  }

  void Cake() {
    // The tray takes the touch itself and shows the cake as it is served.
    PlaceSpecialTray("cake", Products::Tapas_TresLechesCake, kCakeLevels, &TapasStreet::cakePieces,
                     &TapasStreet::refillSpecialItem, &TapasStreet::tresLechesCakeTray);
  }

  engine::SpritePtr plate_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<TapasStreet> kScene(kStreet, kSceneName, "CakeToServe_0", &TapasStreet::refillSpecialItem,
                                                  &AttachTapasKitchen, &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(TapasStreet, BuildTapasStreet, RegisterTapasStreetScene, kScene)

}  // namespace tapasstreet
