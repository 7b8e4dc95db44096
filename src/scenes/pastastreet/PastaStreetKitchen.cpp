// The pasta street's kitchen: every station of KitchenManager's scene data,
// the coffee dispensers, the pans, the auto-cooker and the dessert trays,
// built in world units from the layout and handed to their components.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   slab            5 plates: 0-2 red pasta (appliance 0 up to 3), 3-4 white
//                   (appliance 4: one past the last, up to 5)
//   fryingPan       6 pans: 0-3 red sauce (appliance 1 up to 4), 4-5 white
//                   (appliance 5: one past the last, up to 6)
//   dispensers      3 (appliance 2 up to 3)
//   appetizer trays 4 (appliance 3 up to 4), with the oven's raw breads
//   warmer slots    3 (appliance 6 up to 3)
//   cheesecake      8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/pastastreet/PastaStreetBuild.h"
#include "scenes/pastastreet/PastaStreetParts.h"
#include "scenes/pastastreet/StationLock.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"
#include "state/global/Global.h"

namespace pastastreet {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using namespace parts;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). The pan content
// (4) and its sauce (5), a parked sauce (8) and its layer (9) and a held item
// (10 to 14) are the orders the kitchen itself sets; the rest fit around them.
constexpr int kFloorOrder = -10;
constexpr int kCounterOrder = -5;
constexpr int kGlowOrder = 0;
constexpr int kPlateOrder = 1;
constexpr int kDishOrder = 1;
constexpr int kBaseOrder = 2;
constexpr int kSauceOrder = 3;
constexpr int kToppingOrder = 4;
constexpr int kPanOrder = 3;
constexpr int kContentOrder = 4;
constexpr int kContentSauceOrder = 5;
constexpr int kParkedOrder = 8;
constexpr int kParkedSauceOrder = 9;
constexpr int kStationOrder = 5;
constexpr int kLockOrder = 7;
constexpr int kSlotOrder = 7;

// The backdrops' colours while they have no art.
constexpr engine::Color kStreetColor{0.80f, 0.88f, 0.95f, 1.0f};
constexpr engine::Color kCounterColor{0.55f, 0.36f, 0.22f, 1.0f};
constexpr engine::Color kFloorColor{0.88f, 0.82f, 0.70f, 1.0f};

// Items lie at depth 0; what sits on a station (a pan's content, a parked
// sauce) a little nearer to the rays, so a touch on it finds the item, not
// the station under it.
constexpr float kOnStation = -0.2f;
// Depth of the floor's and the counter's drop catchers, centred on the items'
// plane: thinner than an item's collider (1 deep), so every item in front of
// them is hit first.
constexpr float kDropCatcherDepth = 0.2f;

// The pasta street's ingredient ids.
constexpr int kRedBase = 0, kRedSauce = 1, kCheese = 2, kOlive = 3, kWhiteBase = 4, kWhiteSauce = 5, kBasil = 6;
constexpr int kRedPlates = 3;
constexpr int kRedPans = 4;

// Names the kitchen's art table gives a sprite field at a level; the field's
// own fallback when the table lacks it.
std::string ArtName(const char* field, int level, const std::string& fallback) {
  const KitchenArt& table = KitchenArt::ForStreet(kStreet);
  if (std::optional<std::string> name = table.Name(field, level)) return *name;
  return fallback;
}

std::vector<engine::SpritePtr> LevelTable(const char* field, const std::string& prefix, Vector2 size) {
  std::vector<engine::SpritePtr> table;
  for (int l = 0; l < kLevels; ++l) table.push_back(Art(ArtName(field, l, Level(prefix, l)), size));
  return table;
}

std::vector<engine::SpritePtr> OwnTable(const std::string& prefix, Vector2 size) {
  std::vector<engine::SpritePtr> table;
  for (int l = 0; l < kLevels; ++l) table.push_back(Art(Level(prefix, l), size));
  return table;
}

Vector2 Scaled(Vector2 v, float f) { return {v.x * f, v.y * f}; }

// The station shows `sign` for as long as `locked` holds.
void LockUntilBought(GameObject* station, GameObject* sign, std::function<bool()> locked) {
  auto* lock = station->AddComponent<StationLock>();
  lock->sign = sign;
  lock->locked = std::move(locked);
  sign->SetActive(lock->locked());
}

// --- The dish of a plate and the callout templates ----------------------------------------------

struct LayerSpec {
  int id;
  const char* name;
  Vector3 at;    // plate-local
  Vector2 size;  // plate-local
  int order;
};

// Plate-local sizes: the plate sprite is 1 wide; the layers stack on it.
const LayerSpec kRedLayers[] = {
    {kRedBase, "Layer_Pasta", {0, 0.03f, 0}, {0.78f, 0.5f}, kBaseOrder},
    {kRedSauce, "Layer_Sauce", {0, 0.08f, 0}, {0.5f, 0.3f}, kSauceOrder},
    // The cheese lies over most of the sauce, so a dish with cheese reads as
    // one at a callout's size on a phone; the olives lie on it.
    {kCheese, "Layer_Cheese", {0, 0.12f, 0}, {0.46f, 0.28f}, kToppingOrder},
    {kOlive, "Layer_Olive", {0.2f, 0.16f, 0}, {0.26f, 0.16f}, kToppingOrder + 1},
};
const LayerSpec kWhiteLayers[] = {
    {kWhiteBase, "Layer_Pasta", {0, 0.03f, 0}, {0.78f, 0.5f}, kBaseOrder},
    {kWhiteSauce, "Layer_Sauce", {0, 0.08f, 0}, {0.5f, 0.3f}, kSauceOrder},
    {kBasil, "Layer_Basil", {0, 0.18f, 0}, {0.3f, 0.18f}, kToppingOrder},
};

// The level-0 look of a layer, as the kitchen's sprite tables name it.
std::string LayerArt(int id) {
  switch (id) {
    case kRedBase:
      return ArtName("redSauceBoiledPasta", 0, "RedSaucePasta_OnPlate_0");
    case kRedSauce:
      return ArtName("redSauce", 0, "RedSauce_OnPlate_0");
    case kCheese:
      return ArtName("cheese", 0, "Cheese_OnPlate");
    case kOlive:
      return ArtName("olive", 0, "Olive_OnPlate");
    case kWhiteBase:
      return ArtName("whiteSauceBoiledPasta", 0, "WhiteSaucePasta_OnPlate_0");
    case kWhiteSauce:
      return ArtName("whiteSauce", 0, "WhiteSauce_OnPlate_0");
    default:
      return ArtName("tomato", 0, "Tomato_OnPlate");
  }
}

Vector2 LayerSize(int id) {
  for (const LayerSpec& l : kRedLayers)
    if (l.id == id) return l.size;
  for (const LayerSpec& l : kWhiteLayers)
    if (l.id == id) return l.size;
  return {0.3f, 0.2f};
}

// The layers of a dish whose plate art is `unit` wide in the dish's space.
template <size_t N>
void AddLayers(GameObject* dish, const LayerSpec (&layers)[N], float unit, bool shown, int orderOffset,
               const std::vector<int>* only = nullptr) {
  for (const LayerSpec& spec : layers) {
    if (only && std::find(only->begin(), only->end(), spec.id) == only->end()) continue;
    GameObject* layer = Local(spec.name, dish->transform(), {spec.at.x * unit, spec.at.y * unit, 0});
    Draw(layer, Art(LayerArt(spec.id), Scaled(spec.size, unit)), spec.order + orderOffset);
    layer->AddComponent<IngredientDetails>()->ID = spec.id;
    layer->SetActive(shown);
  }
}

}  // namespace

// --- The kitchen ----------------------------------------------------------------------------------

void KitchenBuilder::Build() {
  root_ = Place("Kitchen", nullptr, {});
  GameObject* kitchenObject = Place("KitchenManager", root_->transform(), {});
  k_ = kitchenObject->AddComponent<KitchenManager>();
  out_.kitchen = k_;
  k_->deliveryItemOrignalScale = {kDishCalloutScale, 0.6f, 0.4f, 0.75f, 1.0f, 0.9f};

  Backdrops();
  SpriteTables();
  Plates();
  Pans();
  Trays();
  FoodWarmer();
  Coffee();
  GarlicBread();
  Desserts();
  DustBin();
  AutoCooker();
}

void KitchenBuilder::Backdrops() {
  GameObject* street = Place("Street", root_->transform(), L_.World("street", 0, 4.0f));
  Backdrop(street, "Street_Background", L_.WorldSize("street"), kStreetColor, 0, kBackgroundLayer);
  GameObject* counter = Place("Counter", root_->transform(), L_.World("counter", 0, 3.0f));
  Backdrop(counter, "Kitchen_Counter", L_.WorldSize("counter"), kCounterColor, kCounterOrder);
  GameObject* floor = Place("KitchenFloor", root_->transform(), L_.World("kitchenFloor", 0, 3.0f));
  floor_ = Backdrop(floor, "Kitchen_Floor", L_.WorldSize("kitchenFloor"), kFloorColor, kFloorOrder);
  // Behind every item: a release over bare floor or counter still finds a
  // target, so the item flies home instead of staying where it was dropped.
  // The release looks only as deep as the items' plane (depth 0), so the
  // catchers stand there, just behind the items' colliders, and not back
  // with the pictures.
  const Vector2 kitchenSize = L_.WorldSize("kitchenFloor");
  const Vector2 counterSize = L_.WorldSize("counter");
  for (auto [go, size] : {std::pair{floor, kitchenSize}, std::pair{counter, counterSize}}) {
    auto* catcher = go->AddComponent<engine::BoxCollider>();
    catcher->set_size({size.x, size.y, kDropCatcherDepth});
    catcher->set_center({0, 0, -go->transform()->position().z});
  }
}

void KitchenBuilder::SpriteTables() {
  const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
  auto layer = [&](int id) { return Scaled(LayerSize(id), plate.x); };
  k_->redSauceBoiledPasta = LevelTable("redSauceBoiledPasta", "RedSaucePasta_OnPlate_", layer(kRedBase));
  k_->redSauce = LevelTable("redSauce", "RedSauce_OnPlate_", layer(kRedSauce));
  k_->whiteSauceBoiledPasta = LevelTable("whiteSauceBoiledPasta", "WhiteSaucePasta_OnPlate_", layer(kWhiteBase));
  k_->whiteSauce = LevelTable("whiteSauce", "WhiteSauce_OnPlate_", layer(kWhiteSauce));
  k_->cheese = LevelTable("cheese", "Cheese_OnPlate_", layer(kCheese));
  k_->olive = LevelTable("olive", "Olive_OnPlate_", layer(kOlive));
  k_->tomato = LevelTable("tomato", "Tomato_OnPlate_", layer(kBasil));

  // The pans: the body, and the sauce in it raw, cooked and burnt.
  const Vector2 pan = L_.WorldSize("pans");
  const Vector2 sauce = Scaled(pan, 0.62f);
  k_->redSaucePan = OwnTable("PanRed_", pan);
  k_->whiteSaucePan = OwnTable("PanWhite_", pan);
  k_->redSauceRaw = OwnTable("RedRaw_", sauce);
  k_->redSauceCooked = OwnTable("RedCooked_", sauce);
  k_->redSauceBurnt = OwnTable("RedBurnt_", sauce);
  k_->whiteSauceRaw = OwnTable("WhiteRaw_", sauce);
  k_->whiteSauceCooked = OwnTable("WhiteCooked_", sauce);
  k_->whiteSauceBurnt = OwnTable("WhiteBurnt_", sauce);

  // What the coffee and the cheesecake look like in the hand and in callouts.
  k_->coffeeDeliverySprite =
      LevelTable("coffeeDeliverySprite", "Coffee_Delivery_", Scaled(L_.WorldSize("coffeeCups"), 1.1f));
  k_->cheeseCakeDeliverySprite =
      LevelTable("cheeseCakeDeliverySprite", "CheeseCake_Delivery_", Scaled(L_.WorldSize("cheeseCakePieces"), 1.6f));

  for (int slots = 1; slots <= 3; ++slots)
    k_->foodWarmerSprites.push_back(Art(Level("FoodWarmer_", slots), L_.WorldSize("foodWarmer")));
}

void KitchenBuilder::Plates() {
  const Vector2 drawn = L_.WorldSize("plates");
  const Vector2 plate = Scaled(drawn, 1.0f / kPlateScale);
  const int count = L_.Count("plates");
  for (int i = 0; i < count; ++i) {
    const bool red = i < kRedPlates;
    GameObject* go = Place(Level("Plate", i), root_->transform(), L_.World("plates", i));
    go->transform()->set_localScale({kPlateScale, kPlateScale, 1});
    // Locked until the kitchen sets the plate up for the bought capacity.
    Draw(go, Art(red ? "Plate_Red" : "Plate_White", plate), kPlateOrder)->set_color(kLockedTint);
    Touchable(go, plate, k_);
    auto* details = go->AddComponent<PlateDetails>();
    details->ID = i;

    // 0: the dish. Its own sprite is the carried dish's plate, drawn only by
    // the copy in the hand; on the counter the plate itself draws.
    GameObject* dish = Local("Item", go->transform());
    Draw(dish, Art(red ? "Plate_Red" : "Plate_White", plate), kDishOrder)->set_enabled(false);
    auto* record = dish->AddComponent<ProductManager>();
    record->item = dish;
    if (red)
      AddLayers(dish, kRedLayers, plate.x, false, 0);
    else
      AddLayers(dish, kWhiteLayers, plate.x, false, 0);
    out_.plateRecords.push_back(record);

    // 1: the lock sign, 2: the ready glow, 3: the pour effect.
    GameObject* lock = Local("Lock", go->transform(), {0, 0, 0});
    Draw(lock, Art("Plate_Lock", Scaled(plate, 0.45f)), kLockOrder);
    GameObject* glow = Local("ReadyGlow", go->transform(), {0, 0, 0});
    Draw(glow, Art("Plate_ReadyGlow", Scaled(plate, 1.25f)), kGlowOrder);
    glow->SetActive(false);
    engine::ParticleSystem* pour = Effect("PourEffect", go->transform(), {0, 0.1f, 0}, 0.3f);
    // 4, on a red plate: the area where cooked red sauce carried over the
    // plate enlarges it. Out of the pointer's rays, so a touch or a drop
    // still finds the plate itself.
    if (red) {
      GameObject* area = Local("ScaleArea", go->transform());
      area->set_layer(engine::LayerMask::IgnoreRaycast);
      auto* box = area->AddComponent<engine::BoxCollider>();
      box->set_size({plate.x, plate.y, 1.0f});
      TriggerDepth(box);
      area->AddComponent<ScaleItem>();
    }

    k_->slab.emplace_back(go->transform());
    k_->slabLock.emplace_back(lock);
    k_->plateParticleObject.emplace_back(glow);
    k_->pastaReadyParticleObject.emplace_back(pour);
    out_.plates.push_back(go);
  }
  k_->platesOrignalScale = kPlateScale;
}

void KitchenBuilder::Pans() {
  GameObject* parent = Place("FryingPans", root_->transform(), {});
  k_->fryingPanParentObj = parent->transform();
  const Vector2 size = L_.WorldSize("pans");
  for (int i = 0; i < L_.Count("pans"); ++i) {
    const bool red = i < kRedPans;
    GameObject* go = Place(Level("Pan", i), parent->transform(), L_.World("pans", i));
    auto* body = Draw(go, (red ? k_->redSaucePan : k_->whiteSaucePan)[0], kPanOrder);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->set_size({size.x, size.y, 1.0f});

    // 0: the content, named and drawn by the kitchen and the pan as it cooks.
    GameObject* content = Local("PanContent", go->transform(), {0, 0, kOnStation});
    Draw(content, (red ? k_->redSaucePan : k_->whiteSaucePan)[0], kContentOrder);
    content->AddComponent<IngredientDetails>()->ID = -1;
    Touchable(content, size, k_);
    GameObject* layer = Local(red ? "RedSauce" : "WhiteSauce", content->transform(), {0, 0.04f, 0});
    Draw(layer, (red ? k_->redSauceRaw : k_->whiteSauceRaw)[0], kContentSauceOrder);
    content->SetActive(false);

    auto* pan = go->AddComponent<FryingPanDetails>();
    pan->ID = i;
    pan->isEmpty = true;
    pan->isUnlocked = true;
    pan->panCollider = collider;
    pan->fryingPanRenderer = body;
    pan->fryingParticle = Effect("FryingEffect", go->transform(), {0, 0.2f, 0}, 0.25f);
    pan->friedParticle = Effect("FriedEffect", go->transform(), {0, 0.25f, 0}, 0.25f);
    pan->burntParticle = Effect("BurntSmoke", go->transform(), {0, 0.3f, 0}, 0.25f);
    pan->flameParticle = Effect("Flame", go->transform(), {0, -0.3f, 0}, 0.3f);
    // The pan runs only while it holds something; the kitchen enables it.
    pan->set_enabled(false);

    // Pans are shown when the kitchen sets them up for the bought capacity.
    go->SetActive(false);
    k_->fryingPan.emplace_back(go->transform());
    out_.pans.push_back(go);
    out_.panDetails.push_back(pan);
  }
}

GameObject* KitchenBuilder::Tray(const std::string& name, Transform* parent, const char* station,
                                 const std::string& art, int ingredientId) {
  GameObject* go = Place(name, parent, L_.World(station));
  Draw(go, Art(art, L_.WorldSize(station)), kStationOrder);
  Touchable(go, L_.WorldSize(station), k_);
  if (ingredientId >= 0) go->AddComponent<IngredientDetails>()->ID = ingredientId;
  // One tray per upgrade level; the kitchen shows the level bought.
  go->SetActive(false);
  return go;
}

void KitchenBuilder::Trays() {
  GameObject* red = Place("RedSauceTrays", root_->transform(), {});
  GameObject* white = Place("WhiteSauceTrays", root_->transform(), {});
  k_->ingredientSauce = {red, white};
  GameObject* bases = Place("PastaTrays", root_->transform(), {});
  GameObject* toppings = Place("ToppingTrays", root_->transform(), {});

  for (int l = 0; l < kLevels; ++l) {
    k_->ingredients0.emplace_back(
        Tray(Level("Ingredient0_", l), bases->transform(), "redPastaTray", Level("PastaTray_", l), kRedBase));
    k_->ingredients1_Raw.emplace_back(
        Tray(Level("Ingredient1_Raw", l), red->transform(), "redSauceTray", Level("JarRed_", l), -1));
    k_->ingredients4.emplace_back(
        Tray(Level("Ingredient4_", l), bases->transform(), "whitePastaTray", Level("WPastaTray_", l), kWhiteBase));
    k_->ingredients5_Raw.emplace_back(
        Tray(Level("Ingredient5_Raw", l), white->transform(), "whiteSauceTray", Level("JarWhite_", l), -1));

    // A topping tray is its own template: the piece the player drags is a
    // copy of it, named like it with "(Clone)".
    GameObject* cheese =
        Tray(Level("Ingredient2_", l), toppings->transform(), "cheeseTray", Level("CheeseTray_", l), kCheese);
    GameObject* olive =
        Tray(Level("Ingredient3_", l), toppings->transform(), "oliveTray", Level("OliveTray_", l), kOlive);
    GameObject* basil =
        Tray(Level("Ingredient6_", l), toppings->transform(), "basilTray", Level("BasilTray_", l), kBasil);
    k_->sandwichCheese.emplace_back(cheese);
    k_->sandwichLettuce.emplace_back(olive);
    k_->whitePastaBasil.emplace_back(basil);
    k_->sandwichCheeseChunk.push_back({{engine::Ref<GameObject>(cheese)}});
    k_->sandwichLettuceChunk.push_back({{engine::Ref<GameObject>(olive)}});
    k_->pastaBasilChunk.push_back({{engine::Ref<GameObject>(basil)}});
  }
}

void KitchenBuilder::FoodWarmer() {
  GameObject* warmer = Place("FoodWarmer", root_->transform(), L_.World("foodWarmer"));
  // Until the warmer is unlocked it shows its closed body and no slots.
  k_->foodWarmerSpriteRendrer = Draw(warmer, Art("FoodWarmer_Closed", L_.WorldSize("foodWarmer")), 4);
  const Vector2 slot = L_.WorldSize("warmerSlots");
  for (int i = 0; i < L_.Count("warmerSlots"); ++i) {
    GameObject* go = Place(Level("Storage", i), warmer->transform(), L_.World("warmerSlots", i));
    Draw(go, Art("WarmerSlot", slot), kSlotOrder - 1);
    Touchable(go, slot, k_);

    // 0: the parked sauce (shown and named by the kitchen), with its layer "Sauce".
    GameObject* parked = Local("Cooked Ingredients", go->transform(), {0, 0, kOnStation});
    Draw(parked, nullptr, kParkedOrder);
    parked->AddComponent<IngredientDetails>()->ID = -1;
    Touchable(parked, slot, k_);
    Draw(Local("Sauce", parked->transform(), {0, 0.03f, 0}), nullptr, kParkedSauceOrder);
    parked->SetActive(false);
    // 1: the slot's glow while it keeps a sauce warm.
    GameObject* glow = Local("WarmerGlow", go->transform(), {0, 0, 0});
    Draw(glow, Art("WarmerGlow", Scaled(slot, 1.2f)), kSlotOrder - 2);
    glow->SetActive(false);
    // 2, 3: where a parked red or white sauce and its layer sit.
    GameObject* redAnchor = Local("RedSauce", go->transform(), {0, 0, 0});
    Local("Layer", redAnchor->transform(), {0, 0.03f, 0});
    GameObject* whiteAnchor = Local("WhiteSauce", go->transform(), {0, 0, 0});
    Local("Layer", whiteAnchor->transform(), {0, 0.03f, 0});

    go->SetActive(false);
    k_->storage.emplace_back(go->transform());
    k_->storageParticle.emplace_back(glow);
    out_.warmerSlots.push_back(go);
  }
}

void KitchenBuilder::Coffee() {
  GameObject* managerObject = Place("BeverageManager", root_->transform(), {});
  auto* drinks = managerObject->AddComponent<BeverageManager>();
  out_.beverages = drinks;
  const Vector2 cup = L_.WorldSize("coffeeCups");
  for (int l = 0; l < kLevels; ++l) {
    ColaSprites looks;
    looks.spriteName = {Level("Coffee_Empty_", l), Level("Coffee_Ready_", l)};
    for (const std::string& name : looks.spriteName) looks.sprites.push_back(Art(name, cup));
    drinks->colaSprites.push_back(looks);
  }
  out_.coffeeCups = street::stations::Dispensers(
      *drinks, managerObject->transform(), root_->transform(), L_,
      {"Coffee", "coffeeMachines", "coffeeCups", "coffeeLights", "CoffeeSteam", "CupShadow"}, k_);
}

void KitchenBuilder::GarlicBread() {
  // The garlic-bread machine's object: the start buttons and the trays, each
  // tray holding one piece (so a piece's grandparent is the machine).
  GameObject* machine = Place("GarlicBreadMachine", root_->transform(), L_.World("garlicBreadStart"));
  out_.garlicBreadMachine = machine;
  const Vector2 start = L_.WorldSize("garlicBreadStart");
  for (int l = 0; l < kLevels; ++l) {
    GameObject* button = Place("Appetizer_Raw", machine->transform(), L_.World("garlicBreadStart"));
    Draw(button, Art(Level("GarlicRaw_", l), start), kStationOrder);
    Touchable(button, start, k_);
    button->SetActive(false);
    k_->appetizerRaw.emplace_back(button);
  }
  const Vector2 tray = L_.WorldSize("garlicBreadTrays");
  const std::string pieceArt = ArtName("PotatoWedgesManager.appetizerUpgrade", 0, "GarlicBread_Delivery_0");
  for (int i = 0; i < L_.Count("garlicBreadTrays"); ++i) {
    GameObject* go = Place(Level("GarlicBreadTray", i), machine->transform(), L_.World("garlicBreadTrays", i));
    Draw(go, Art("GarlicTray", tray), kStationOrder);
    // 0: the lock sign, shown over a tray the bought capacity does not reach.
    GameObject* lock = Local("TrayLock", go->transform(), {0, 0, 0});
    Draw(lock, Art("Tray_Lock", Scaled(tray, 0.5f)), kLockOrder);
    // 1: the garlic bread on it, shown when the machine has baked it.
    GameObject* piece = Local(Level("AppetizerPiece", i), go->transform(), {0, 0.05f, kOnStation});
    Draw(piece, Art(pieceArt, Scaled(tray, 0.8f)), kStationOrder + 1);
    Touchable(piece, Scaled(tray, 0.8f), k_);
    piece->AddComponent<ProductDetails>()->ID = -1;
    piece->SetActive(false);
    go->SetActive(false);
    k_->appetizerPlates.emplace_back(go);
    out_.garlicBreadPieces.push_back(piece);
  }
  GarlicBreadOven(machine);
  // Last among the machine's children: the oven's code finds the others by place.
  GameObject* lock = Local("GarlicBreadLock", machine->transform(), {0, 0, kOnStation});
  Draw(lock, Art("Tray_Lock", Scaled(start, 0.6f)), kLockOrder + 2);
  // The kitchen shows no start button before the garlic bread is bought: the
  // machine is drawn faded under its lock, so the lock keeps to its station.
  street::parts::LockedStation(lock, Art(Level("GarlicRaw_", 0), start), kStationOrder - 1);
  LockUntilBought(machine, lock, [] { return !Global::isAppetizerUnlocked(); });
}

void KitchenBuilder::GarlicBreadOven(GameObject* machine) {
  // The oven's component on the machine: the start buttons are its tap
  // targets by product level, the pieces its slots; inside the button's
  // picture the raw bread while it bakes, the door and the busy and ready
  // lamps. An idle oven stands open with both lamps off.
  auto* oven = machine->AddComponent<PotatoWedgesManager>();
  out_.garlicBread = oven;
  for (const auto& button : k_->appetizerRaw) oven->raw.emplace_back(button->GetComponent<engine::SpriteRenderer>());
  for (GameObject* piece : out_.garlicBreadPieces) oven->potatoWedges.emplace_back(piece);

  const Vector2 start = L_.WorldSize("garlicBreadStart");
  const Vector2 piece = Scaled(L_.WorldSize("garlicBreadTrays"), 0.8f);
  const Vector2 rawBread{start.x * 0.2f, start.y * 0.25f};
  const int slots = static_cast<int>(out_.garlicBreadPieces.size());
  for (int l = 0; l < kLevels; ++l) {
    AppetizerUpgrade looks;
    looks.spriteName = ArtName("PotatoWedgesManager.appetizerUpgrade", l, Level("GarlicBread_Delivery_", l));
    for (int i = 0; i < slots; ++i) {
      looks.sprite.push_back(Art(looks.spriteName, piece));
      looks.spriteRaw.push_back(Art(Level("GarlicBread_Raw_", l), rawBread));
    }
    oven->appetizerUpgrade.push_back(looks);
  }
  for (int i = 0; i < slots; ++i) {
    const float x = (-0.33f + 0.22f * static_cast<float>(i)) * start.x;
    GameObject* raw = Local(Level("GarlicBreadRaw", i), machine->transform(), {x, 0.05f * start.y, kOnStation});
    Draw(raw, oven->appetizerUpgrade[0].spriteRaw[static_cast<size_t>(i)], kStationOrder + 1);
    raw->SetActive(false);
    oven->rawAppetizer.emplace_back(raw);
  }
  const Vector2 door{start.x, start.y * 0.3f};
  GameObject* open = Local("GarlicOvenDoorOpen", machine->transform(), {0, -0.35f * start.y, kOnStation});
  Draw(open, Art("GarlicOven_DoorOpen", door), kStationOrder + 2);
  GameObject* closed = Local("GarlicOvenDoorClosed", machine->transform(), {0, -0.35f * start.y, kOnStation});
  Draw(closed, Art("GarlicOven_DoorClosed", door), kStationOrder + 2);
  closed->SetActive(false);
  oven->openedDoor = open;
  oven->closedDoor = closed;
  const Vector2 lamp{start.y * 0.16f, start.y * 0.16f};
  GameObject* red = Local("GarlicOvenLightRed", machine->transform(), {-0.4f * start.x, 0.42f * start.y, kOnStation});
  Draw(red, Art("GarlicOven_LightRed", lamp), kStationOrder + 2);
  GameObject* green =
      Local("GarlicOvenLightGreen", machine->transform(), {0.4f * start.x, 0.42f * start.y, kOnStation});
  Draw(green, Art("GarlicOven_LightGreen", lamp), kStationOrder + 2);
  red->SetActive(false);
  green->SetActive(false);
  oven->redLight = red;
  oven->greenLight = green;
}

void KitchenBuilder::Desserts() {
  // The cheesecake: the tray (SpecialItem2) with its pieces, the shadow
  // markers, the lock and the refill button beside it; the station is the
  // tray's parent, which super-chef levels hide.
  const street::stations::SpecialTray cake = street::stations::SpecialItemTray(
      root_->transform(), L_, {"CheeseCake", "cheeseCake", "CheeseCakeSlice_", Products::SpecialItem2}, k_);
  out_.specialItem2 = cake.tray;
  out_.cheeseCakePieces = cake.pieces;
  LockUntilBought(cake.station, cake.lock, [] { return Global::IsSpecialItem_2_Unlocked() < 1; });
  k_->refillSpecialItem2 = cake.refill;
  out_.refillButton = cake.refill;

  // The bruschetta tray (SpecialItem1): pictures by level, no pick-up of its own.
  GameObject* second = Place("BruschettaStation", root_->transform(), {});
  GameObject* secondTray = Place("BruschettaTray", second->transform(), L_.World("bruschettaTray"));
  Draw(secondTray, Art("BruschettaTray", L_.WorldSize("bruschettaTray")), 4);
  auto* bruschetta = secondTray->AddComponent<SpecialItem1>();
  out_.specialItem1 = bruschetta;
  for (int l = 0; l < kLevels; ++l)
    bruschetta->specialItem1UpgradeSprites.push_back(Art(Level("Bruschetta_", l), L_.WorldSize("bruschettaPieces")));
  for (int j = 0; j < L_.Count("bruschettaPieces"); ++j) {
    GameObject* go = Place("SpecialItem1", secondTray->transform(), L_.World("bruschettaPieces", j));
    auto* art = Draw(go, bruschetta->specialItem1UpgradeSprites[0], 6);
    go->AddComponent<ProductDetails>()->ID = Products::SpecialItem1;
    go->SetActive(false);
    bruschetta->specialItem1SpriteRenderer.emplace_back(art);
  }
  GameObject* secondLock = Place("BruschettaLock", second->transform(), L_.World("bruschettaTray"));
  Draw(secondLock, Art("Tray_Lock", Scaled(L_.WorldSize("bruschettaTray"), 0.3f)), kLockOrder);
  LockUntilBought(second, secondLock, [] { return Global::IsSpecialItem_1_Unlocked() < 1; });
}

void KitchenBuilder::DustBin() {
  GameObject* bin = street::stations::DustBin(root_->transform(), L_, k_, kStationOrder);
  k_->dustbin = bin;
  out_.dustBin = bin;
}

void KitchenBuilder::AutoCooker() {
  // Shown instead of the pans once bought and switched on. The travelling
  // pans are direct children of "AutoCooker"; each carries its item as child
  // 0 (a sauce's grandparent is thus the auto-cooker). Red comes in from the
  // left, white from the right, each to its serve spot.
  GameObject* cookerObject = Place("AutoCooker", root_->transform(), L_.World("autoCooker"));
  Draw(cookerObject, Art("AutoCooker", L_.WorldSize("autoCooker")), 2);
  auto* cooker = cookerObject->AddComponent<AutoCookerManager>();
  out_.autoCooker = cooker;
  const Vector2 pan = L_.WorldSize("autoCookerPans");
  const float half = L_.WorldSize("autoCooker").x / 2.0f;
  AutoCookerPan& pans = cooker->autoCookerPan;
  for (int side = 0; side < 2; ++side) {
    const bool red = side == 0;
    const Vector3 serve = L_.World("autoCookerPans", side);
    GameObject* go = Place(red ? "AutoCookerRedPan" : "AutoCookerWhitePan", cookerObject->transform(), serve);
    Draw(go, (red ? k_->redSaucePan : k_->whiteSaucePan)[0], kPanOrder);
    GameObject* item = Local(red ? "AutoCookerRedSauce" : "AutoCookerWhiteSauce", go->transform(), {0, 0, kOnStation});
    Draw(item, (red ? k_->redSaucePan : k_->whiteSaucePan)[0], kContentOrder);
    item->AddComponent<IngredientDetails>()->ID = -1;
    Touchable(item, pan, k_);
    item->GetComponent<engine::BoxCollider>()->set_enabled(false);
    Draw(Local(red ? "RedSauce" : "WhiteSauce", item->transform(), {0, 0.04f, 0}),
         (red ? k_->redSauceCooked : k_->whiteSauceCooked)[0], kContentSauceOrder);
    engine::ParticleSystem* fried = Effect("FriedEffect", go->transform(), {0, 0.25f, 0}, 0.25f);
    engine::ParticleSystem* frying = Effect("FryingEffect", go->transform(), {0, 0.2f, 0}, 0.25f);

    const Vector3 centre = cookerObject->transform()->position();
    const float edge = red ? centre.x - half : centre.x + half;
    const Vector3 entry{edge, serve.y, 0};
    const Vector3 cook{(edge + serve.x) / 2.0f, serve.y, 0};
    std::vector<engine::Ref<GameObject>> targets;
    const char* names[] = {"Entry", "Cook", "Serve"};
    const Vector3 points[] = {entry, cook, serve};
    for (int t = 0; t < 3; ++t)
      targets.emplace_back(
          Place(std::string(red ? "RedPan" : "WhitePan") + names[t], cookerObject->transform(), points[t]));
    if (red) {
      pans.redSaucePan = go;
      pans.friedParticleRedSauce = fried;
      pans.fryingParticleRedSauce = frying;
      pans.redSaucePanTarget = targets;
    } else {
      pans.whiteSaucePan = go;
      pans.friedParticleWhiteSauce = fried;
      pans.fryingParticleWhiteSauce = frying;
      pans.whiteSaucePanTarget = targets;
    }
  }
  cookerObject->SetActive(false);
  k_->autoCooker = cookerObject;
}

// --- The callout templates ----------------------------------------------------------------------

void KitchenBuilder::ItemTemplates(CustomerHandler& handler) {
  // One template per item of the street (template i is product i), hidden;
  // the order callouts are copies of them.
  GameObject* parent = Place("ItemTemplates", root_->transform(), {0, 0, 0});
  const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
  const int count = ProductManager::TemplateCountFor(kStreet);
  for (int id = 0; id < count; ++id) {
    GameObject* go = DishTemplates::CreateTemplateObject(id, parent->transform());
    auto* details = go->GetComponent<ProductDetails>();
    const std::vector<int> ingredients = details->ingredientsContains;
    // Callout pieces draw over the callout's bubble (order 2).
    if (!ingredients.empty()) {
      const bool red = ingredients.front() == kRedBase;
      go->transform()->set_localScale({kDishCalloutScale, kDishCalloutScale, 1});
      Draw(go, Art(red ? "Plate_Red" : "Plate_White", plate), 3);
      if (red)
        AddLayers(go, kRedLayers, plate.x, true, 2, &ingredients);
      else
        AddLayers(go, kWhiteLayers, plate.x, true, 2, &ingredients);
    } else {
      switch (id) {
        case Products::MainBeverage:
          Draw(go, k_->coffeeDeliverySprite[0], 9);
          break;
        case Products::Appetizer:
          Draw(go,
               Art(ArtName("PotatoWedgesManager.appetizerUpgrade", 0, "GarlicBread_Delivery_0"),
                   Scaled(L_.WorldSize("garlicBreadTrays"), 0.8f)),
               9);
          break;
        case Products::SpecialItem1:
          Draw(go, Art("Bruschetta_Delivery", Scaled(L_.WorldSize("bruschettaPieces"), 1.4f)), 9);
          break;
        case Products::SpecialItem2:
          Draw(go, k_->cheeseCakeDeliverySprite[0], 9);
          break;
        default:
          Draw(go, Art(std::string(Products::NameOf(id)) + "_Delivery", Scaled(L_.WorldSize("coffeeCups"), 1.1f)), 9);
          break;
      }
    }
    go->SetActive(false);
    handler.item.emplace_back(go);
    out_.itemTemplates.push_back(go);
  }
}

}  // namespace pastastreet
