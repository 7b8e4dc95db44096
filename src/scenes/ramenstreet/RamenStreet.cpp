// The ramen street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen, the pans, the oven, the fryer and the dispensers rely
// on, sized for the largest capacity and level 3:
//   noodle pans     3 (appliance 0), bowls 4 (appliance 1), trays 2 (appliance 3)
//   dispensers      3 (appliance 4)
//   gyoza plates    3 (appliance 5), takoyaki plates 3 (appliance 6)
//   mochi           8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3

#include "scenes/ramenstreet/RamenStreet.h"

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

namespace ramenstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A carried bowl or
// tray takes 21 to 27 (the kitchen sets them); the rest fit below.
constexpr int kPlateOrder = 1;
constexpr int kFoodOrder = 3;

constexpr BackdropColors kColors{{0.93f, 0.80f, 0.78f, 1.0f}, {0.42f, 0.16f, 0.14f, 1.0f}, {0.86f, 0.78f, 0.66f, 1.0f}};
// The bowls' rest scale (platesOriginalScale); trays rest at 1.
constexpr float kBowlScale = 0.78f;
// A bowl's or tray's scale in an order callout (deliveryItemOrignalScale[0], [4]).
constexpr float kDishCalloutScale = 0.7f;

// The side dishes and toppings in the order of layout station "stocks": per
// upgrade level L the stock "<prefix><L>", drawn as "<word><suffix><L>" on its
// stand.
const std::vector<stations::LevelSupply<RamenStreet>> kStocks = {
    {{Ingredients::Ingredient_Ramen_Onigiri, "Onigiri_", "Onigiri", "_OnTray_"},
     &RamenStreet::onigiriPicker,
     &RamenStreet::onigiriChunk},
    {{Ingredients::Ingredient_Ramen_EggRolls, "EggRolls_", "EggRolls", "_OnTray_"},
     &RamenStreet::eggRollsPicker,
     &RamenStreet::eggRollsChunk},
    {{Ingredients::Ingredient_Ramen_BoiledEggs, "BoiledEgg_", "BoiledEgg", "_OnRamen_"},
     &RamenStreet::boiledEggPicker,
     &RamenStreet::boiledEggChunk},
    {{Ingredients::Ingredient_Ramen_Nori, "Nori_", "Nori", "_OnRamen_"},
     &RamenStreet::noriPicker,
     &RamenStreet::noriChunk},
    {{Ingredients::Ingredient_Ramen_Katsu, "Katsu_", "Katsu", "_OnTray_"},
     &RamenStreet::katsuPicker,
     &RamenStreet::katsuChunk},
    {{Ingredients::Ingredient_Ramen_SoySauce, "SoySauce_", "SoySauce", "_OnTray_"},
     &RamenStreet::soySaucePicker,
     &RamenStreet::soySauceChunk},
};
// The merchandise in the order of layout station "merchandise": a piece of
// merchandise is a product, the kitchen sets its price and experience by the
// bought level.
const std::vector<stations::LevelSupply<RamenStreet>> kMerchandise = {
    {{-1, "KawaiiPlushies_", "KawaiiPlushies", "_Delivery_"},
     &RamenStreet::kawaiiPlushiesPicker,
     &RamenStreet::kawaiiPlushiesChunk,
     Products::Ramen_KawaiiPlushies},
    {{-1, "ChocolateSticks_", "ChocolateSticks", "_Delivery_"},
     &RamenStreet::chocolateSticksPicker,
     &RamenStreet::chocolateSticksChunk,
     Products::Ramen_ChocolateSticks},
    {{-1, "KitsuneMask_", "KitsuneMask", "_Delivery_"},
     &RamenStreet::kitsuneMaskPicker,
     &RamenStreet::kitsuneMaskChunk,
     Products::Ramen_KitusneMask},
    {{-1, "JapaneseFan_", "JapaneseFan", "_Delivery_"},
     &RamenStreet::japaneseFanPicker,
     &RamenStreet::japaneseFanChunk,
     Products::Ramen_JapaneseFan},
};

using Layer = stations::ArtLayer;
const Layer kBowlLayers[] = {
    {"BowlImage", -1, "ramenPotSprites", "RamenBowl_"},
    {"Noodles", Ingredients::Ingredient_Ramen_Noodles, "noodlesSpritesCooked", "RamenNoodles_Cooked_"},
    {"Nori", Ingredients::Ingredient_Ramen_Nori, "noriSpritesForRamen", "Nori_OnRamen_"},
    {"BoiledEgg", Ingredients::Ingredient_Ramen_BoiledEggs, "boiledEggSpritesOnRamen", "BoiledEgg_OnRamen_"},
    {"Katsu", Ingredients::Ingredient_Ramen_Katsu, "katsuSpritesOnRamen", "Katsu_OnRamen_"},
};
const Layer kTrayLayers[] = {
    {"Onigiri", Ingredients::Ingredient_Ramen_Onigiri, "onigiriSprites", "Onigiri_OnTray_"},
    {"EggRolls", Ingredients::Ingredient_Ramen_EggRolls, "eggRollsSprites", "EggRolls_OnTray_"},
    {"Katsu", Ingredients::Ingredient_Ramen_Katsu, "katsuSpritesOnTray", "Katsu_OnTray_"},
    {"SoySauce", Ingredients::Ingredient_Ramen_SoySauce, "soySauceSprites", "SoySauce_OnTray_"},
};

engine::SpritePtr First(std::string_view field, const std::string& prefix, Vector2 size) {
  return FirstPicture(kStreet, field, prefix, size);
}
engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

// A plate cooker's portion looks by level: each plate's picture of the
// street's art table `field` (else prefix + level), at the plates' size.
void PortionLooks(PotatoWedgesManager& cooker, std::string_view field, const std::string& prefix, Vector2 plate) {
  const std::vector<std::string> names = LevelNames(kStreet, field, prefix);
  for (const std::string& name : names) {
    AppetizerUpgrade looks;
    looks.spriteName = name;
    for (size_t i = 0; i < cooker.potatoWedges.size(); ++i) looks.sprite.push_back(A(name, Scaled(plate, 0.8f)));
    cooker.appetizerUpgrade.push_back(looks);
  }
}

class KitchenBuilder : public street::KitchenBuilderBase<RamenStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    // The callouts' rest scales by kind: bowls, kombucha tea, gyoza, mochi,
    // trays, takoyaki, chocolate sticks, kitsune masks, kawaii plushies, fans.
    OpenKitchen("RamenStreetKitchenManager", "RamenStreet", kColors,
                {kDishCalloutScale, 0.6f, 0.6f, 0.6f, kDishCalloutScale, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f});
    Bowls();
    Trays();
    NoodlePans();
    BrothPot();
    Stocks();
    Merchandise();
    KombuchaTea();
    Gyoza();
    Takoyaki();
    Mochi();
    PlaceDustBin(stations::kBodyOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, bowl_, kDishCalloutScale,
                      [this](int productId) { return CalloutPicture(productId); });
  }

 private:
  Vector2 BowlSize() const { return Scaled(L_.WorldSize("bowls"), 1.0f / kBowlScale); }

  engine::SpritePtr CalloutPicture(int productId) const {
    const Vector2 item = L_.WorldSize("merchandise");
    switch (productId) {
      case Products::Ramen_Kt:
        return First("kombuchaTeaDeliverySprite", "KombuchaTea_Delivery_", L_.WorldSize("teaCups"));
      case Products::Ramen_Mochi:
        return A("Mochi_Delivery_0", L_.WorldSize("mochiPieces"));
      case Products::Ramen_ChocolateSticks:
        return First("chocolateSticksDeliverySprite", "ChocolateSticks_Delivery_", item);
      case Products::Ramen_KitusneMask:
        return First("kitsuneMaskDeliverySprite", "KitsuneMask_Delivery_", item);
      case Products::Ramen_KawaiiPlushies:
        return First("kawaiiPlushiesDeliverySprite", "KawaiiPlushies_Delivery_", item);
      case Products::Ramen_JapaneseFan:
        return First("japaneseFanDeliverySprite", "JapaneseFan_Delivery_", item);
      case Products::Ramen_Gy:
      case Products::Ramen_KtGy:
        return First("gyozaSprites", "Gyoza_OnTray_", L_.WorldSize("gyozaPlates"));
      case Products::Ramen_Ty:
      case Products::Ramen_TyNr:
        return First("takoyakiSprites", "Takoyaki_OnTray_", L_.WorldSize("takoyakiPlates"));
      default:
        return First("TraySprite", "RamenTray_", L_.WorldSize("trays"));
    }
  }

  std::vector<stations::LayerSpec> Layers(const Layer* begin, const Layer* end, Vector2 size) const {
    std::vector<stations::LayerSpec> specs;
    int order = kFoodOrder;
    for (const Layer* l = begin; l != end; ++l)
      specs.push_back({l->id, l->name, First(l->field, l->prefix, size), order++});
    return specs;
  }

  // The bowl places: each an empty bowl whose "Item" is the broth (drawn
  // once poured) holding the bowl's picture and its four toppings.
  void Bowls() {
    const Vector2 bowl = BowlSize();
    bowl_ = First("ramenPotSprites", "RamenBowl_", bowl);
    const stations::DishPlateRow bowls = stations::DishPlates(
        root_->transform(), L_, kBowlScale, bowl_, Layers(std::begin(kBowlLayers), std::end(kBowlLayers), bowl),
        kPlateOrder, {.station = "bowls", .parent = "Bowls", .plate = "Bowl"});
    out_.slab = bowls.slab;
    out_.bowlItems = bowls.items;
    out_.slabLock = bowls.locks;
    for (ProductManager* item : bowls.items) {
      // The broth the pot pours in is the contents' own picture.
      if (auto* r = item->gameObject()->GetComponent<engine::SpriteRenderer>())
        r->set_sprite(First("ramenBowlSoupSprites", "RamenBowl_Soup_", bowl));
      if (engine::Transform* image = item->transform()->Find("BowlImage")) image->gameObject()->SetActive(true);
    }
  }

  // The trays: their "Item" with the four side dishes, the lock, and the
  // "base" drawn under them; the serving plates shown with one and with two
  // trays in use.
  void Trays() {
    const Vector2 size = L_.WorldSize("trays");
    const engine::SpritePtr picture = First("TraySprite", "RamenTray_", size);
    const stations::DishPlateRow trays =
        stations::DishPlates(root_->transform(), L_, 1.0f, picture,
                             Layers(std::begin(kTrayLayers), std::end(kTrayLayers), Scaled(size, 0.45f)), kPlateOrder,
                             {.station = "trays", .parent = "Trays", .plate = "TrayPlate", .firstId = 4});
    out_.tray = trays.slab;
    out_.trayItems = trays.items;
    out_.trayLock = trays.locks;
    for (engine::Transform* t : trays.slab) {
      GameObject* base = Local("base", t, {0, 0, 0.05f});
      Draw(base, picture, kPlateOrder - 1)->set_enabled(false);
      GameObject* rim = Local("Rim", base->transform(), {0, 0, 0});
      Draw(rim, picture, kPlateOrder - 1);
    }
    const Vector2 plates = L_.WorldSize("servingPlates");
    GameObject* station = Place("ServingPlates", root_->transform(), L_.World("servingPlates"));
    for (int n = 1; n <= 2; ++n) {
      GameObject* go = Local(Level("ServingPlates_", n), station->transform(), {0, 0, 0.1f});
      // Under the trays it holds.
      Draw(go, A(Level("RamenServingPlates_", n), plates), kPlateOrder - 2);
      go->SetActive(false);
      out_.platesChunk.push_back({go});
    }
  }

  // The noodle pans with their locks and the raw noodles a touch boils.
  void NoodlePans() {
    const std::vector<pans::PanGroup> groups = {{Ingredients::Ingredient_Ramen_Noodles, "Noodles", "NoodlesRaw_"}};
    const pans::PanRow row = pans::FryingPans(root_->transform(), L_, groups, L_.Count("pans"),
                                              pans::PanPictures(L_, groups, kStreet), kStreet);
    out_.fryingPan = row.pans;
    out_.panDetails = row.details;
    const Vector2 size = L_.WorldSize("pans");
    for (size_t i = 0; i < row.pans.size(); ++i) {
      const Vector3 at = row.pans[i]->position();
      GameObject* lock = Place(Level("PanLock", static_cast<int>(i)), row.parent, {at.x, at.y, kOnStation});
      Draw(lock, Art("Pan_Lock", Scaled(size, 0.45f)), stations::kLockOrder);
      LockedStation(lock, row.pans[i]->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(),
                    row.pans[i]->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder());
      out_.fryingPanLock.push_back(lock);
    }
    for (GameObject* raw : row.raw) out_.ramenChunk.push_back({raw});
  }

  // The broth pot: its picture (the touch), and the stack object whose first
  // child the kitchen draws with the bought level's pot: it lies on the pot at
  // its size, so one pot shows.
  void BrothPot() {
    const Vector2 size = L_.WorldSize("brothPot");
    GameObject* pot = Place("Broth Pot", root_->transform(), L_.World("brothPot"));
    Draw(pot, A("BrothPot_0", size), stations::kBodyOrder);
    Touchable(pot, size, nullptr);
    Effect("BrothSteam", pot->transform(), {0, 0.4f * size.y, 0}, 0.2f);
    out_.BrothPotSprite = pot;
    out_.mainPlate = Local("BrothPotStack", pot->transform(), {0, 0, kOnStation});
    GameObject* lid = Local("BrothPotLid", out_.mainPlate->transform(), {0, 0, 0});
    Draw(lid, A("BrothPot_0", size), stations::kBodyOrder + 1);
  }

  void Stocks() { stations::LevelSupplies(root_->transform(), L_, "stocks", "SideStand", kStocks, kStreet, out_); }

  void Merchandise() {
    stations::LevelSupplies(root_->transform(), L_, "merchandise", "MerchandiseStand", kMerchandise, kStreet, out_);
  }

  void KombuchaTea() {
    // A cup's machine keeps its "Shadow": the kitchen hides it with the cup.
    out_.kombuchaTeaGlasses = Drinks(kStreet, "teaCups");
    // Each cup is a kombucha tea the plates take.
    for (GameObject* cup : out_.kombuchaTeaGlasses)
      cup->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Ramen_KombuchaTea;
  }

  // The gyoza oven: the oven (the touch) with a pan look per oven level
  // (child 0 the gyoza cooking), the automatic oven in its place (its first
  // child's first child the lid), and the three plates it fills.
  void Gyoza() {
    const stations::PlateSideStation oven = stations::PlateSide(root_->transform(), L_,
                                                                {.station = "GyozaStation",
                                                                 .appliance = "Gyoza_Oven",
                                                                 .at = "gyozaOven",
                                                                 .picture = "GyozaOven",
                                                                 .rawWord = "GyozaRaw",
                                                                 .effect = "GyozaSteam",
                                                                 .lamp = "GyozaOven",
                                                                 .slot = "GyozaSlot",
                                                                 .plates = "gyozaPlates",
                                                                 .plate = "Gyoza_Plate",
                                                                 .dishPicture = "Gyoza_OnTray_0",
                                                                 .side = "KombuchaTea",
                                                                 .sidePicture = "KombuchaTea_Delivery_0",
                                                                 .firstId = 6});
    out_.gyozaManager = oven.cooker;
    out_.gyozaManager->redLight = oven.cooker->fryerRedLight;
    out_.gyozaManager->greenLight = oven.cooker->fryerGreenLight;
    out_.gyozaOven = oven.appliance;
    out_.gyozaPlate = oven.plates;
    const Vector2 plate = L_.WorldSize("gyozaPlates");
    PortionLooks(*oven.cooker, "gyozaSprites", "Gyoza_OnTray_", plate);
    for (GameObject* dish : oven.plates) {
      // 1: the plate's shadow, dimmed with the plate while it is carried.
      GameObject* shadow = Local("Shadow", dish->transform(), {0, -0.3f * plate.y, 0.05f});
      Draw(shadow, Art("PlateShadow", {plate.x, 0.25f * plate.y}), stations::kPieceOrder - 1);
    }
    const Vector2 pan = L_.WorldSize("gyozaPans");
    for (int l = 0; l < kLevels; ++l) {
      GameObject* look =
          Place(Level("GyozaPan_", l), oven.appliance->transform(), L_.World("gyozaPans", 0, kOnStation));
      Draw(look, A(Level("GyozaPan_", l), pan), stations::kPieceOrder);
      GameObject* cooking = Local("Cooking", look->transform(), {0, 0, kOnStation});
      Draw(cooking, A("GyozaPan_Cooking", Scaled(pan, 0.8f)), stations::kPieceOrder + 1);
      cooking->SetActive(false);
      look->SetActive(false);
      out_.gyozaPan.push_back(look);
    }
    const Vector2 size = L_.WorldSize("gyozaAutoOven");
    GameObject* autoOven = Place("GyozaAutoOven", oven.station->transform(), L_.World("gyozaAutoOven"));
    Draw(autoOven, A("GyozaAutoOven", size), stations::kBodyOrder);
    GameObject* body = Local("Body", autoOven->transform(), {0, 0, kOnStation});
    GameObject* lid = Local("Lid", body->transform(), {0, 0.3f * size.y, 0});
    Draw(lid, A("GyozaAutoOven_Lid", Scaled(size, 0.7f)), stations::kPieceOrder);
    lid->SetActive(false);
    const Vector2 lamp{0.16f * size.y, 0.16f * size.y};
    GameObject* red = Local("AutoOvenLightRed", autoOven->transform(), {-0.4f * size.x, 0.42f * size.y, kOnStation});
    Draw(red, Art("Fryer_LightRed", lamp), stations::kLockOrder);
    red->SetActive(false);
    GameObject* green = Local("AutoOvenLightGreen", autoOven->transform(), {0.4f * size.x, 0.42f * size.y, kOnStation});
    Draw(green, Art("Fryer_LightGreen", lamp), stations::kLockOrder);
    out_.gyozaManager->autoOven_RedLight = red;
    out_.gyozaManager->autoOven_GreenLight = green;
    out_.GyozaAutoCookerFryParticle =
        Effect("GyozaAutoCookerFryParticle", autoOven->transform(), {0, 0.3f * size.y, 0}, 0.3f)->gameObject();
    out_.GyozaAutoCookerFryParticle->SetActive(false);
    autoOven->SetActive(false);
    out_.gyozaAutoOven = autoOven;
  }

  // The takoyaki fryer: its station (named as the cooker tells the takoyaki
  // by), the fryer (the touch) with a fryer and a pan look per fryer level
  // (the pan's child 0 the takoyaki done, 2 frying) and the light markers of
  // each level, and the three plates it fills.
  void Takoyaki() {
    const stations::PlateSideStation fryer = stations::PlateSide(root_->transform(), L_,
                                                                 {.station = "Takayoki_Plate",
                                                                  .appliance = "Takoyaki_Maker",
                                                                  .at = "takoyakiFryer",
                                                                  .picture = "TakoyakiFryer",
                                                                  .rawWord = "TakoyakiRaw",
                                                                  .effect = "FryingParticle",
                                                                  .lamp = "TakoyakiFryer",
                                                                  .slot = "TakoyakiSlot",
                                                                  .plates = "takoyakiPlates",
                                                                  .plate = "Takoyaki_Plate",
                                                                  .dishPicture = "Takoyaki_OnTray_0",
                                                                  .side = "Nori",
                                                                  .sidePicture = "Nori_OnTakoyaki_0",
                                                                  .firstId = 9});
    PotatoWedgesManager& cooker = *fryer.cooker;
    out_.takoyakiManager = &cooker;
    cooker.redLight = cooker.fryerRedLight;
    cooker.greenLight = cooker.fryerGreenLight;
    out_.takoyakiFryer = fryer.appliance;
    out_.takoyakiPlate = fryer.plates;
    PortionLooks(cooker, "takoyakiSprites", "Takoyaki_OnTray_", L_.WorldSize("takoyakiPlates"));
    const Vector2 size = L_.WorldSize("takoyakiFryer");
    const Vector2 pan = L_.WorldSize("takoyakiPans");
    engine::Transform* parent = fryer.appliance->transform();
    for (int l = 0; l < kLevels; ++l) {
      GameObject* maker = Local(Level("TakoyakiMaker_", l), parent, {0, 0, kOnStation});
      Draw(maker, A(Level("TakoyakiMaker_", l), size), stations::kBodyOrder + 1);
      maker->SetActive(false);
      out_.takoyakiMakerObject.push_back(maker);
      GameObject* look = Place(Level("TakoyakiPan_", l), parent, L_.World("takoyakiPans", 0, 2 * kOnStation));
      const char* stages[] = {"TakoyakiPan_Done", "TakoyakiPan_Idle", "TakoyakiPan_Frying"};
      for (const char* stage : stages) {
        GameObject* s = Local(stage, look->transform(), {0, 0, 0});
        Draw(s, A(stage, pan), stations::kPieceOrder);
        s->SetActive(false);
      }
      look->SetActive(false);
      out_.takoyakiPan.push_back(look);
      AppetizerApplianceLightPos marks;
      marks.redLight =
          Local(Level("RedLightAt_", l), parent, {-0.4f * size.x, 0.42f * size.y, kOnStation})->transform();
      marks.greenLight =
          Local(Level("GreenLightAt_", l), parent, {0.4f * size.x, 0.42f * size.y, kOnStation})->transform();
      cooker.appetizerApplianceLightPos.push_back(marks);
    }
  }

  void Mochi() {
    // The tray takes the touch itself and shows the mochi left as its last
    // children.
    PlaceSpecialTray("mochi", Products::Ramen_Mochi, kMochiLevels, &RamenStreet::mochiPieces,
                     &RamenStreet::refillSpecialItem, &RamenStreet::mochiTray);
  }

  engine::SpritePtr bowl_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<RamenStreet> kScene(kStreet, kSceneName, "Mochi_Delivery_0",
                                                  &RamenStreet::refillSpecialItem, &AttachRamenKitchen,
                                                  &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(RamenStreet, BuildRamenStreet, RegisterRamenStreetScene, kScene)

}  // namespace ramenstreet
