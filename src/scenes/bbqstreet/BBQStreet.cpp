// The barbecue street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   grills          4 (appliance 0)
//   plate places    4 (appliance 1), side trays 2 (appliance 3)
//   dispensers      3 (appliance 4)
//   oven plates     3 and the oven's three slot objects (appliance 5)
//   fryer plates    3 with an idle basket each (appliance 6)
//   key lime pie    8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3

#include "scenes/bbqstreet/BBQStreet.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace bbqstreet {

using namespace street::kit;

namespace {

enum : int { kPlateOrder = 1, kFoodOrder = 3, kStationOrder = 5, kLockOrder = 7 };

constexpr BackdropColors kColors{{0.86f, 0.66f, 0.44f, 1.0f}, {0.36f, 0.20f, 0.12f, 1.0f}, {0.82f, 0.76f, 0.66f, 1.0f}};
constexpr float kPlateScale = 1.0f;
// A plate dish's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kDishCalloutScale = 0.7f;

// The side supplies in the order of layout station "sideSupplies": per
// upgrade level L the supply "<prefix><L>", drawn as "<word><suffix><L>" on
// its stand.
const std::vector<stations::LevelSupply<BBQStreet>> kSides = {
    {{Ingredients::Ingredient_BBQ_MashedPotato, "MashedPotato_", "MashedPotato", "_OnTray_"},
     &BBQStreet::mashedPotato,
     &BBQStreet::mashedPotatoChunk},
    {{Ingredients::Ingredient_BBQ_HushPuppies, "HushPuppies_", "HushPuppies", "_OnTray_"},
     &BBQStreet::hushPuppies,
     &BBQStreet::hushPuppiesChunk},
    {{Ingredients::Ingredient_BBQ_BackedBeans, "BakedBeans_", "BakedBeans", "_OnTray_"},
     &BBQStreet::bakedBeans,
     &BBQStreet::bakedBeansChunk},
    {{Ingredients::Ingredient_BBQ_ArtisanBread, "Bread_", "ArtisanBread", "_OnPlate_"},
     &BBQStreet::bread,
     &BBQStreet::breadChunk},
    {{Ingredients::Ingredient_BBQ_GrilledCorn, "GrilledCorn_", "GrilledCorn", "_OnPlate_"},
     &BBQStreet::grilledCorn,
     &BBQStreet::GrilledCornChunk},
    {{Ingredients::Ingredient_BBQ_GrilledZucchini, "GrilledZucchini_", "GrilledZucchini", "_OnPlate_"},
     &BBQStreet::grilledZuchhini,
     &BBQStreet::grilledZucchiniChunk},
};
// The merchandise in the order of layout station "merchandise": a
// merchandise item is a product, its price and experience set with the
// bought level.
const std::vector<stations::LevelSupply<BBQStreet>> kMerchandise = {
    {{-1, "CottonCandy_", "CottonCandy", "_Delivery_"},
     &BBQStreet::cottonCandy,
     &BBQStreet::cottonCandyChunk,
     Products::CottonCandy},
    {{-1, "Lollipop_", "Lollipop", "_Delivery_"}, &BBQStreet::lollipop, &BBQStreet::lollipopChunk, Products::Lollipop},
    {{-1, "Mug_", "Mug", "_Delivery_"}, &BBQStreet::mugs, &BBQStreet::mugsChunk, Products::Mugs},
    {{-1, "Cap_", "Cap", "_Delivery_"}, &BBQStreet::caps, &BBQStreet::capsChunk, Products::Caps},
};

// The foods of a plate's or a tray's "Item": its name and ingredient.
struct Food {
  const char* name;
  int id;
};
const Food kPlateFoods[] = {{"PorkChops", Ingredients::Ingredient_BBQ_PorkChops},
                            {"GrilledCorn", Ingredients::Ingredient_BBQ_GrilledCorn},
                            {"GrilledZucchini", Ingredients::Ingredient_BBQ_GrilledZucchini},
                            {"Bread", Ingredients::Ingredient_BBQ_ArtisanBread}};
const Food kTrayFoods[] = {{"MashedPotato", Ingredients::Ingredient_BBQ_MashedPotato},
                           {"HushPuppies", Ingredients::Ingredient_BBQ_HushPuppies},
                           {"BakedBeans", Ingredients::Ingredient_BBQ_BackedBeans},
                           {"Bread", Ingredients::Ingredient_BBQ_ArtisanBread}};

std::vector<engine::SpritePtr> Table(std::string_view field, const std::string& prefix, Vector2 size) {
  return LevelTable(kStreet, field, prefix, size);
}

// Level pieces the kitchen shows by the bought level that draw no picture of
// their own (what they mark is drawn by their station).
LevelObjects Undrawn(LevelObjects pieces) {
  for (const auto& level : pieces)
    for (engine::GameObject* piece : level) piece->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  return pieces;
}

class KitchenBuilder : public street::KitchenBuilderBase<BBQStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    // The callouts' rest scales by kind: pork-chop plates, root beer, mac and
    // cheese, key lime pie, side trays, corn dogs, lollipop, mugs, cotton
    // candy, caps.
    OpenKitchen("BBQKitchenManager", "BBQStreet", kColors,
                {kDishCalloutScale, 0.6f, 0.6f, 0.75f, kDishCalloutScale, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f}, kPlateScale);
    SpriteTables();
    Plates();
    SideTrays();
    Grills();
    Supplies();
    Merchandise();
    RootBeer();
    MacNCheese();
    CornDogs();
    KeyLimePie();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, out_.plateSprites[0], kDishCalloutScale,
                      [this](int productId) { return CalloutPicture(productId); });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }
  Vector2 FoodSize() const { return Scaled(PlateSize(), 0.45f); }

  engine::SpritePtr CalloutPicture(int productId) const {
    const auto first = [](const std::vector<engine::SpritePtr>& table) { return table.empty() ? nullptr : table[0]; };
    switch (productId) {
      case Products::Rb:
        return first(out_.rootBeerDeliverySprite);
      case Products::MiniKeyLimePie:
        return first(out_.keyLimePieDeliverySprite);
      case Products::Lollipop:
        return first(out_.lollipopDeliverySprite);
      case Products::Mugs:
        return first(out_.mugDeliverySprite);
      case Products::CottonCandy:
        return first(out_.cottonCandyDeliverySprite);
      case Products::Caps:
        return first(out_.capDeliverySprite);
      default:
        return first(out_.traySprites);
    }
  }

  void SpriteTables() {
    const Vector2 food = FoodSize();
    const Vector2 tray = L_.WorldSize("sideTrays");
    const Vector2 grill = L_.WorldSize("grills");
    const Vector2 chop = Scaled(grill, 0.7f);
    out_.porkChopsSpritesRaw = Table("porkChopsSpritesRaw", "PorkChops_Raw_", chop);
    out_.porkChopsSpritesCooked = Table("porkChopsSpritesCooked", "PorkChops_Cooked_", chop);
    out_.porkChopsSpritesBurnt = Table("porkChopsSpritesBurnt", "PorkChops_Burnt_", chop);
    out_.plateSprites = Table("plateSprites", "PorkChopsPlate_", PlateSize());
    out_.plateLeftSprites = Table("plateLeftSprites", "PorkChopsPlateLeft_", PlateSize());
    out_.plateStackSprites = Table("plateStackSprites", "PorkChopsPlateStack_", L_.WorldSize("plateStack"));
    out_.grilledCornSprites = Table("grilledCornSprites", "GrilledCorn_OnPlate_", food);
    out_.grilledZucchiniSprites = Table("grilledZucchiniSprites", "GrilledZucchini_OnPlate_", food);
    out_.breadSprites = Table("breadSprites", "ArtisanBread_OnPlate_", food);
    out_.traySprites = Table("traySprites", "SideTray_", tray);
    const Vector2 side = Scaled(tray, 0.4f);
    out_.mashedPotatoSprites = Table("mashedPotatoSprites", "MashedPotato_OnTray_", side);
    out_.hushPuppiesSprites = Table("hushPuppiesSprites", "HushPuppies_OnTray_", side);
    out_.bakedBeansSprites = Table("bakedBeansSprites", "BakedBeans_OnTray_", side);
    const Vector2 cup = L_.WorldSize("rootBeerCups");
    out_.rootBeerDeliverySprite = Table("rootBeerDeliverySprite", "RootBeer_Delivery_", Scaled(cup, 1.1f));
    const Vector2 ovenPlate = Scaled(L_.WorldSize("macPlates"), 0.8f);
    out_.macNCheeseSprites = Table("macNCheeseSprites", "MacNCheese_OnPlate_", ovenPlate);
    out_.cornDogSprites = Table("cornDogSprites", "CornDog_OnPlate_", ovenPlate);
    out_.grilledZucchiniSpritesForCornDog =
        Table("grilledZucchiniSpritesForCornDog", "GrilledZucchini_OnCornDogPlate_", Scaled(ovenPlate, 0.5f));
    out_.keyLimePieDeliverySprite =
        Table("keyLimePieDeliverySprite", "KeyLimePie_Delivery_", Scaled(L_.WorldSize("keyLimePiePieces"), 1.4f));
    const Vector2 merchandise = L_.WorldSize("merchandise");
    out_.cottonCandyDeliverySprite = Table("cottonCandyDeliverySprite", "CottonCandy_Delivery_", merchandise);
    out_.lollipopDeliverySprite = Table("lollipopDeliverySprite", "Lollipop_Delivery_", merchandise);
    out_.mugDeliverySprite = Table("mugDeliverySprite", "Mug_Delivery_", merchandise);
    out_.capDeliverySprite = Table("capDeliverySprite", "Cap_Delivery_", merchandise);
  }

  // The plate places: their "Item" holds the pork chop (its bone, child 0,
  // drawn under it), the grilled corn or zucchini and the bread; and the
  // spare plates' stack, whose touch lays a plate out.
  void Plates() {
    const std::vector<stations::LayerSpec> foods = {
        {kPlateFoods[0].id, kPlateFoods[0].name, out_.porkChopsSpritesCooked[0], kFoodOrder + 1},
        {kPlateFoods[1].id, kPlateFoods[1].name, out_.grilledCornSprites[0], kFoodOrder + 2},
        {kPlateFoods[2].id, kPlateFoods[2].name, out_.grilledZucchiniSprites[0], kFoodOrder + 2},
        {kPlateFoods[3].id, kPlateFoods[3].name, out_.breadSprites[0], kFoodOrder},
    };
    const stations::DishPlateRow plates = stations::DishPlates(
        root_->transform(), L_, kPlateScale, out_.plateSprites[0], foods, kPlateOrder, {.plate = "plate"});
    stations::HandPlates(out_, plates);
    for (ProductManager* record : plates.items) {
      GameObject* chop = record->gameObject()->transform()->Find("PorkChops")->gameObject();
      GameObject* bone = Local("Bone", chop->transform(), {0, 0, 0});
      Draw(bone, Art("PorkChops_Bone", Scaled(FoodSize(), 0.5f)), kFoodOrder);
    }

    const Vector2 stack = L_.WorldSize("plateStack");
    GameObject* station = Place("PlateStack", root_->transform(), L_.World("plateStack"));
    out_.mainPlate = Place("PorkChopsPlatesChunk", station->transform(), L_.World("plateStack", 0, kOnStation));
    Touchable(out_.mainPlate, stack, nullptr);
    for (int p = 0; p < 3; ++p) {
      GameObject* plate =
          Local(Level("Plate", p), out_.mainPlate->transform(), {0, 0.08f * stack.y * static_cast<float>(p), 0});
      Draw(plate, out_.plateStackSprites[0], stations::kPieceOrder + p);
    }
    // The bought level shows in the stack's plates: its level's piece draws nothing.
    out_.plateChunk = Undrawn(stations::LevelPieces(station->transform(), "PorkChopsPlates", stack, 1, kStreet));
  }

  // The side trays: a touch area each, their "Item" with the four sides, the
  // lock, and the "base" drawn under the sides.
  void SideTrays() {
    std::vector<stations::LayerSpec> foods;
    const std::vector<engine::SpritePtr>* pictures[] = {&out_.mashedPotatoSprites, &out_.hushPuppiesSprites,
                                                        &out_.bakedBeansSprites, &out_.breadSprites};
    for (size_t f = 0; f < std::size(kTrayFoods); ++f)
      foods.push_back({kTrayFoods[f].id, kTrayFoods[f].name, (*pictures[f])[0], kFoodOrder + static_cast<int>(f)});
    const stations::DishPlateRow trays =
        stations::DishPlates(root_->transform(), L_, kPlateScale, out_.traySprites[0], foods, kPlateOrder,
                             {.station = "sideTrays", .parent = "SideTrays", .plate = "SideTray", .firstId = 4});
    out_.tray = trays.slab;
    out_.trayItems = trays.items;
    out_.trayLock = trays.locks;
    const Vector2 size = L_.WorldSize("sideTrays");
    for (engine::Transform* t : trays.slab) {
      GameObject* base = Local("base", t, {0, 0, 0.05f});
      Draw(base, out_.traySprites[0], kPlateOrder - 1)->set_enabled(false);
      GameObject* rim = Local("Rim", base->transform(), {0, 0, 0});
      Draw(rim, out_.traySprites[0], kPlateOrder - 1);
    }
    // The trays show their level in their own pictures; their level's piece,
    // with no one station under it, draws nothing.
    out_.trayChunk = Undrawn(stations::LevelPieces(out_.tray[0]->parent(), "SideTrays", size, 1, kStreet));
  }

  void Grills() {
    GameObject* grills = Place("Grills", root_->transform(), {});
    const Vector2 size = L_.WorldSize("grills");
    for (int i = 0; i < L_.Count("grills"); ++i) {
      const Vector3 at = L_.World("grills", i);
      GameObject* go = Place(Level("Grill", i), grills->transform(), at);
      Draw(go, Art("BBQ_Grill", size), kStationOrder - 2);
      auto* collider = go->AddComponent<engine::BoxCollider>();
      collider->set_size({size.x, size.y, 1.0f});
      // 0: the pork chop; the kitchen names it by how far it is cooked.
      GameObject* chop = Local("PorkChops", go->transform(), {0, 0, kOnStation});
      Draw(chop, out_.porkChopsSpritesRaw[0], kStationOrder);
      Touchable(chop, Scaled(size, 0.8f), nullptr);
      chop->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_BBQ_PorkChops;
      chop->SetActive(false);
      FryingPanDetails* grill = street::pans::PanDetails(go, i, collider, "GrillingEffect", "GrilledEffect");
      grill->item = chop->transform();
      // Shown by the kitchen for the bought capacity; the lock stands until then.
      go->SetActive(false);
      GameObject* lock = Place(Level("GrillLock", i), grills->transform(), {at.x, at.y, kOnStation});
      Draw(lock, Art("Grill_Lock", Scaled(size, 0.45f)), kLockOrder);
      LockedStation(lock, Art("BBQ_Grill", size), kStationOrder - 2);
      out_.fryingPan.push_back(go->transform());
      out_.grillDetails.push_back(grill);
      out_.fryingPanLock.push_back(lock);
    }
  }

  void Supplies() {
    // The raw pork chops: a touch puts one on a free grill.
    const stations::LevelSource raw =
        stations::LevelSources(root_->transform(), L_, "porkChopsRaw", 0, "PorkChopsStand",
                               {Ingredients::Ingredient_BBQ_PorkChops, "PorkChopsRaw_", "PorkChops", "_Raw_"}, kStreet);
    out_.porkChopsRaw = raw.sources;
    out_.porkChopChunk = raw.chunks;
    stations::LevelSupplies(root_->transform(), L_, "sideSupplies", "SideStand", kSides, kStreet, out_,
                            [this](size_t s, const stations::LevelSource& side) {
                              if (kSides[s].names.id == Ingredients::Ingredient_BBQ_BackedBeans) BeansPots(side);
                            });
  }

  // The beans' pot and the steam over it draw above a carried copy.
  void BeansPots(const stations::LevelSource& beansSupply) {
    const Vector2 size = L_.WorldSize("sideSupplies");
    for (GameObject* beans : beansSupply.sources) {
      GameObject* pot = Local("Pot", beans->transform(), {0, 0, 0});
      Draw(pot, Art("BakedBeans_Pot", Scaled(size, 0.5f)), stations::kPieceOrder);
      GameObject* steam = Local("Steam", pot->transform(), {0, 0.2f * size.y, 0});
      Draw(steam, Art("BakedBeans_Steam", Scaled(size, 0.3f)), stations::kPieceOrder + 1);
    }
  }

  void Merchandise() {
    stations::LevelSupplies(root_->transform(), L_, "merchandise", "MerchandiseStand", kMerchandise, kStreet, out_);
  }

  void RootBeer() {
    // The glass's shadow is "Shadow": the kitchen hides it with the glass.
    out_.rootBeerGlasses = Drinks(kStreet, "rootBeerCups");
    // Each glass is a root beer the mac 'n' cheese plates take.
    for (GameObject* glass : out_.rootBeerGlasses)
      glass->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_BBQ_RootBeer;
  }

  void MacNCheese() {
    const stations::PlateSideStation oven = stations::PlateSide(root_->transform(), L_,
                                                                {.station = "MacNCheeseStation",
                                                                 .appliance = "Mac n cheese oven",
                                                                 .at = "macOven",
                                                                 .picture = "MacNCheeseOven",
                                                                 .rawWord = "MacNCheeseRaw",
                                                                 .effect = "BakingParticle",
                                                                 .lamp = "Oven",
                                                                 .slot = "MacNCheeseSlot",
                                                                 .plates = "macPlates",
                                                                 .plate = "MacNCheesePlate",
                                                                 .dishPicture = "MacNCheese_OnPlate_0",
                                                                 .side = "RootBeer",
                                                                 .sidePicture = "RootBeer_Delivery_0",
                                                                 .firstId = 6});
    out_.MacNCheeseManager = oven.cooker;
    out_.macNCheeseOven = oven.appliance;
    out_.macCheesePlate = oven.plates;
    // The oven's slot objects: the kitchen shows as many as its level allows.
    for (int s = 0; s < L_.Count("macOvenSlots"); ++s) {
      GameObject* slot =
          Place(Level("Greel_", s), oven.appliance->transform(), L_.World("macOvenSlots", s, kOnStation));
      Draw(slot, Art("MacNCheeseOven_Slot", L_.WorldSize("macOvenSlots")), stations::kPieceOrder);
      slot->SetActive(false);
    }
    // The bought auto oven stands in the oven's place, its glow on while it bakes.
    GameObject* autoOven = Place("MacNCheeseAutoOven", oven.station->transform(), L_.World("macAutoOven"));
    Draw(autoOven, Art("MacNCheeseAutoOven", L_.WorldSize("macAutoOven")), stations::kBodyOrder);
    GameObject* glow = Local("Glow", autoOven->transform(), {0, 0, kOnStation});
    Draw(glow, Art("MacNCheeseAutoOven_Glow", L_.WorldSize("macAutoOven")), stations::kPieceOrder);
    glow->SetActive(false);
    oven.cooker->glowForAutoOvenBBQ = glow;
    autoOven->SetActive(false);
    out_.macNCheeseAutoOven = autoOven;
  }

  void CornDogs() {
    // The fryer's cooker keeps the name the cooker tells the corn dogs by.
    const stations::PlateSideStation fryer = stations::PlateSide(root_->transform(), L_,
                                                                 {.station = "CornDogPlate",
                                                                  .appliance = "Corn Dog Fryer",
                                                                  .at = "cornDogFryer",
                                                                  .picture = "CornDogFryer",
                                                                  .rawWord = "CornDogRaw",
                                                                  .effect = "FryingParticle",
                                                                  .lamp = "Fryer",
                                                                  .slot = "CornDogSlot",
                                                                  .plates = "cornDogPlates",
                                                                  .plate = "CornDogPlate",
                                                                  .dishPicture = "CornDog_OnPlate_0",
                                                                  .side = "GrilledZucchini",
                                                                  .sidePicture = "GrilledZucchini_OnCornDogPlate_0",
                                                                  .firstId = 9});
    out_.cornDogManager = fryer.cooker;
    out_.cornDogFryer = fryer.appliance;
    out_.cornDogPlate = fryer.plates;
    for (int b = 0; b < L_.Count("cornDogBaskets"); ++b) {
      GameObject* basket =
          Place(Level("FryerIdle", b), fryer.appliance->transform(), L_.World("cornDogBaskets", b, kOnStation));
      Draw(basket, Art("CornDogFryer_Idle", L_.WorldSize("cornDogBaskets")), stations::kPieceOrder);
      basket->SetActive(false);
      out_.cornDogFryerIdle.push_back(basket);
    }
  }

  void KeyLimePie() {
    PlaceSpecialTray("keyLimePie", Products::MiniKeyLimePie, kLevels, &BBQStreet::keyLimePiePieces,
                     &BBQStreet::refillSpecialItem, &BBQStreet::KeyLimePieTray);
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<BBQStreet> kScene(kStreet, kSceneName, "KeyLimePie_Delivery_0",
                                                &BBQStreet::refillSpecialItem, &AttachBBQKitchen,
                                                &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(BBQStreet, BuildBBQStreet, RegisterBBQStreetScene, kScene)

}  // namespace bbqstreet
