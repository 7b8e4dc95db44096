// The donut street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen, the pans, the fryer and the dispensers rely on, sized
// for the largest capacity and level 3:
//   plate places    4 (appliance 2), pans 3 (appliance 3), cutters 4 (appliance 4)
//   mugs            3 (appliance 5), fridge places 4 (appliance 6), hole bowls 3 (appliance 7)
//   dispensers      3 (appliance 0)
//   cheesecake      8 bars (the refill's stock), 4 levels
//   level tables    4 entries, levels 0 to 3

#include "scenes/donutstreet/DonutStreet.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/DessertMakers.h"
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

namespace donutstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A carried plate
// takes 16 to 21 (the kitchen sets it); the rest fit below.
enum : int { kPlateOrder = 1, kFoodOrder = 3, kPanOrder = 4 };

constexpr BackdropColors kColors{{0.98f, 0.80f, 0.86f, 1.0f}, {0.55f, 0.30f, 0.22f, 1.0f}, {0.96f, 0.90f, 0.82f, 1.0f}};
// The plate places' rest scale (the kitchen's platesOrignalScale).
constexpr float kPlateScale = 0.6f;
// A plated dish's scale in an order callout (deliveryItemOrignalScale[0]):
// the donut plate is wider than the other streets' plates, and at this scale
// it fits the callout's width.
constexpr float kDishCalloutScale = 0.5f;
constexpr int kCheesecakeLevels = 4;

engine::SpritePtr First(std::string_view field, const std::string& prefix, Vector2 size) {
  return FirstPicture(kStreet, field, prefix, size);
}
engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

using Layer = stations::ArtLayer;
const Layer kPlateLayers[] = {
    {"Donut", Ingredients::Ingredient_DonutBatter, "donutBatterCookedSprites", "OnPlateDonut_", kFoodOrder},
    {"Sprinkles", Ingredients::Ingredient_Sprinkles, "sprinklesSprite", "OnPlateSprinkle_", kFoodOrder + 1},
    {"HotChocolate", Ingredients::Ingredient_HotChocolate, "HotChocolateDispenser.hotChocolateMugDeliverySprite",
     "OnPlateHotchocolate_", kFoodOrder},
    {"Marshmallow", Ingredients::Ingredient_Marshmallow, "marshmallowSprites", "OnPlateMarshmallow_", kFoodOrder + 2},
    {"Macarons", Ingredients::Ingredient_Macaron, "macaronSprites", "MacaronsPicker_", kFoodOrder + 1},
};

// The topping bowls, in the order of layout station "toppings": the bowl's
// word, the scoop a touch copies (its name, followed by the level, is what
// the press compares) and its ingredient.
struct Topping {
  const char* word;   // "Sprinkles": the bowl "SprinklesBowl_<L>"
  const char* scoop;  // "SprinklePicker_"
  const char* field;  // the scoop's picture table
  int id;
  std::vector<LevelStock> DonutStreet::*out;
  GameObject* DonutStreet::*shadow;
};
const Topping kToppings[] = {
    {"Sprinkles", "SprinklePicker_", "sprinklesDeliverySprite", Ingredients::Ingredient_Sprinkles,
     &DonutStreet::sprinklesChunk, &DonutStreet::sprinklesChunkShadow},
    {"Marshmallow", "MarshmallowPicker_", "marshmallowDeliverySprites", Ingredients::Ingredient_Marshmallow,
     &DonutStreet::marshmallowChunk, &DonutStreet::marshmallowChunkShadow},
    {"Macarons", "MacaronsPicker_", "macaronDeliverySprites", Ingredients::Ingredient_Macaron,
     &DonutStreet::macaronChunk, &DonutStreet::macaronShadow},
};

class KitchenBuilder : public street::KitchenBuilderBase<DonutStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    // The callouts' rest scales by kind: plates, smoothie, donut holes,
    // cheesecake bars.
    OpenKitchen("DonutStreetKitchenManager", "DonutStreet", kColors, {kDishCalloutScale, 0.6f, 0.6f, 0.6f});
    Plates();
    DonutMaker();
    Cutters();
    Toppings();
    HotChocolate();
    DonutHoles();
    Fridge();
    Smoothie();
    Cheesecake();
    PlaceDustBin(stations::kBodyOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, dish_, kDishCalloutScale,
                      [this](int productId) { return CalloutPicture(productId); });
  }

 private:
  engine::SpritePtr CalloutPicture(int productId) const {
    switch (productId) {
      case Products::Donut_StrawberrySmoothie:
        return First("strawberrySmoothieDeliverySprites", "SmoothieFillState_", L_.WorldSize("smoothieCups"));
      case Products::Donut_DonutHoles:
        return First("DonutHoleFryer.donutHolesCalloutSprite", "DonutHolesBowlUpgrade_", L_.WorldSize("holeBowls"));
      case Products::Donut_CheesecakeBars:
        return First("cheesecakeBarsDeliverySprite", "CheeseCake_", L_.WorldSize("cheeseCakePieces"));
      default:
        return dish_;
    }
  }

  // The plate places: each a plate whose "Item" holds the donut and its
  // four toppings; the plate stack by level.
  void Plates() {
    const Vector2 plate = Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale);
    plate_ = First("plateSprites", "Plate_", plate);
    dish_ = First("donutBatterCookedSprites", "OnPlateDonut_", Scaled(plate, 0.7f));
    std::vector<stations::LayerSpec> layers;
    for (const Layer& l : kPlateLayers)
      layers.push_back({l.id, l.name, First(l.field, l.prefix, Scaled(plate, 0.6f)), l.order});
    const stations::DishPlateRow row =
        stations::DishPlates(root_->transform(), L_, kPlateScale, plate_, layers, kPlateOrder,
                             {.station = "plates", .parent = "Plates", .plate = "Plate_"});
    stations::HandPlates(out_, row);
    for (ProductManager* item : row.items) {
      // The donut's shadow on the plate, which the kitchen draws by level.
      if (engine::Transform* donut = item->transform()->Find("Donut"))
        Draw(Local("Shadow", donut, {0, -0.05f, 0.01f}), nullptr, kFoodOrder - 1);
    }
    // The stack a press takes a new plate from: its picture becomes the
    // plate's, so it is the plate's picture drawn at the stack's size.
    const Vector2 stack = L_.WorldSize("plateStack");
    const float shrink = stack.x / plate.x;
    GameObject* station = Place("PlateStackStation", root_->transform(), L_.World("plateStack"));
    const std::vector<engine::SpritePtr> pictures = LevelTable(kStreet, "plateSprites", "Plate_", plate);
    for (int l = 0; l < kLevels; ++l) {
      GameObject* go = Place(Level("PlateChunk_", l), station->transform(), L_.World("plateStack"));
      go->transform()->set_localScale({shrink, shrink, 1});
      Draw(go, pictures[static_cast<size_t>(l)], stations::kBodyOrder);
      Touchable(go, Scaled(stack, 1.0f / shrink), nullptr);
      go->SetActive(false);
      out_.plateChunk.push_back({go, go});
    }
  }

  // The donut maker: its pans, each frying one donut (child 0) under its
  // two lids, and the covers of the pans not bought.
  void DonutMaker() {
    GameObject* maker = Place("DonutMaker", root_->transform(), L_.World("donutMaker"));
    Draw(maker, A("DonutMakerBody", L_.WorldSize("donutMaker")), kPanOrder - 2);
    out_.fryingPanParentObj = maker;
    const Vector2 size = L_.WorldSize("pans");
    const std::vector<engine::SpritePtr> pictures = LevelTable(kStreet, "fryingPanSprites", "DonutMaker_", size);
    for (int i = 0; i < L_.Count("pans"); ++i) {
      GameObject* go = Place(Level("DonutPan", i), maker->transform(), L_.World("pans", i));
      auto* body = Draw(go, pictures[0], kPanOrder - 1);
      auto* collider = go->AddComponent<engine::BoxCollider>();
      collider->set_size({size.x, size.y, 1.0f});
      // 0: the donut it fries.
      GameObject* donut = Local("Cooked Ingredient", go->transform(), {0, 0, kOnStation});
      Draw(donut, nullptr, kPanOrder + 1);
      donut->AddComponent<IngredientDetails>()->ID = -1;
      Touchable(donut, Scaled(size, 0.8f), nullptr);
      donut->SetActive(false);
      out_.ingredientCookable.push_back(donut);
      // 1 and 2: the lids, closed while it fries.
      GameObject* open = Local("OpenLid", go->transform(), {0, 0.45f * size.y, kOnStation});
      auto* openLid =
          Draw(open, First("fryingPanOpenLidSprites", "DonutMakerOpenLid_", Scaled(size, 0.6f)), kPanOrder + 2);
      GameObject* closed = Local("ClosedLid", go->transform(), {0, 0, 2 * kOnStation});
      auto* closedLid = Draw(closed, First("fryingPanCloseLidSprites", "DonutMakerClosedLid_", size), kPanOrder + 2);
      closed->SetActive(false);
      out_.fryingPanOpenLid.push_back(open);
      out_.fryingPanCloseLid.push_back(closed);
      FryingPanDetails* pan = pans::PanDetails(go, i, collider, "FryingEffect", "FriedEffect");
      pan->fryingPanRenderer = body;
      pan->fryingPanOpenedLid = openLid;
      pan->fryingPanClosedLid = closedLid;
      pan->isUnlocked = false;
      go->SetActive(false);
      out_.fryingPan.push_back(go->transform());
      out_.panDetails.push_back(pan);
      GameObject* lock = Place(Level("DonutPanLock", i), maker->transform(), L_.World("pans", i, kOnStation));
      Draw(lock, Art("Pan_Lock", Scaled(size, 0.45f)), stations::kLockOrder);
      out_.fryingPanLock.push_back(lock);
    }
  }

  // The cutters a press on the batter fills and a press on a cutter empties
  // into a free pan, with their covers; the batter tub by level.
  void Cutters() {
    GameObject* station = Place("DonutCutters", root_->transform(), {});
    const Vector2 size = L_.WorldSize("cutters");
    for (int i = 0; i < L_.Count("cutters"); ++i) {
      GameObject* cutter = Place(Level("DonutsShaperDough_", i), station->transform(), L_.World("cutters", i));
      Draw(cutter, A("DonutCutter_0", size), stations::kBodyOrder);
      Touchable(cutter, size, nullptr);
      // The kitchen shows the cutters past the first it has bought.
      if (i > 0) cutter->SetActive(false);
      out_.donutCutterObj.push_back(cutter);
      GameObject* raw = Local("RawDonut", cutter->transform(), {0, 0, kOnStation});
      Draw(raw, A("DonutCutterRawDonut_0", Scaled(size, 0.8f)), stations::kPieceOrder);
      raw->SetActive(false);
      out_.donutCutterBatterRaw.push_back(raw);
      GameObject* lock = Place(Level("DonutCutterLock", i), station->transform(), L_.World("cutters", i, kOnStation));
      Draw(lock, A("DonutCutterLid_0", size), stations::kLockOrder);
      LockedStation(lock, A("DonutCutter_0", size), stations::kBodyOrder);
      // The first cutter is always there.
      if (i == 0) lock->SetActive(false);
      out_.donutCutterLock.push_back(lock);
    }
    const Vector2 tub = L_.WorldSize("batter");
    GameObject* batter = Place("DonutBatterStation", root_->transform(), L_.World("batter"));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* go = Place(Level("DonutDough_", l), batter->transform(), L_.World("batter"));
      Draw(go, A(Level("DonutDough_", l), tub), stations::kBodyOrder);
      Touchable(go, tub, nullptr);
      go->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_DonutBatter;
      go->SetActive(false);
      out_.donutBatterChunk.push_back({go, go});
    }
  }

  // The topping bowls by level: each bowl with the scoop a press copies
  // (its second piece), hidden until the kitchen shows the level's.
  void Toppings() {
    const Vector2 bowl = L_.WorldSize("toppings");
    for (int t = 0; t < static_cast<int>(std::size(kToppings)); ++t) {
      const Topping& spec = kToppings[t];
      GameObject* station = Place(std::string(spec.word) + "Station", root_->transform(), L_.World("toppings", t));
      const std::vector<engine::SpritePtr> scoops = LevelTable(kStreet, spec.field, spec.scoop, Scaled(bowl, 0.5f));
      for (int l = 0; l < kLevels; ++l) {
        GameObject* go =
            Place(Level(std::string(spec.word) + "Bowl_", l), station->transform(), L_.World("toppings", t));
        Draw(go, A(Level(std::string(spec.word) + "Bowl_", l), bowl), stations::kBodyOrder);
        GameObject* scoop = Place(Level(spec.scoop, l), go->transform(), L_.World("toppings", t, kOnStation));
        Draw(scoop, scoops[static_cast<size_t>(l)], stations::kPieceOrder);
        Touchable(scoop, bowl, nullptr);
        scoop->AddComponent<IngredientDetails>()->ID = spec.id;
        go->SetActive(false);
        (out_.*spec.out).push_back({go, scoop});
      }
      Vector3 under = L_.World("toppings", t, 0.05f);
      under.y -= 0.4f * bowl.y;
      GameObject* shadow = Place(std::string(spec.word) + "Shadow", station->transform(), under);
      Draw(shadow, Art("BowlShadow", {bowl.x, 0.3f * bowl.y}), stations::kBodyOrder - 1);
      out_.*spec.shadow = shadow;
    }
    // The macarons' spoon rests in their bowl.
    out_.macaronOnBowlSpoon = Place("MacaronSpoon", root_->transform(), L_.World("toppings", 2, kOnStation));
    out_.macaronShadow->SetActive(false);
  }

  // The hot chocolate machine (the touch that starts it) with its machine of
  // each level and lamps, and the mugs it pours, each with the cup a press
  // copies. The station stays shown, so the level's binding finds the
  // dispenser; the machine shows once hot chocolate unlocks.
  void HotChocolate() {
    const Vector2 size = L_.WorldSize("hotChocolate");
    GameObject* station = Place("HotChocolateStation", root_->transform(), L_.World("hotChocolate"));
    out_.chocolate = station->AddComponent<HotChocolateDispenser>();
    out_.deepFryer = Place("HotChocolateDispener", station->transform(), L_.World("hotChocolate"));
    Draw(out_.deepFryer, A("HotChocolateDispener_0", size), stations::kBodyOrder);
    Touchable(out_.deepFryer, size, nullptr);
    const Vector2 lamp{0.16f * size.y, 0.16f * size.y};
    for (int l = 0; l < kLevels; ++l) {
      GameObject* machine = Local(Level("HotChocolateMachine_", l), out_.deepFryer->transform(), {0, 0, kOnStation});
      Draw(machine, A(Level("HotChocolateDispener_", l), size), stations::kBodyOrder + 1);
      machine->AddComponent<engine::Animator>();
      auto* data = machine->AddComponent<HotChocolateDispenserData>();
      data->animkey = "isPouring";
      data->redLightObj =
          Local("HotChocolateLightRed", machine->transform(), {-0.4f * size.x, 0.42f * size.y, kOnStation});
      Draw(data->redLightObj.get(), Art("Fryer_LightRed", lamp), stations::kLockOrder);
      data->greenLightObj =
          Local("HotChocolateLightGreen", machine->transform(), {0.4f * size.x, 0.42f * size.y, kOnStation});
      Draw(data->greenLightObj.get(), Art("Fryer_LightGreen", lamp), stations::kLockOrder);
      machine->SetActive(false);
      out_.chocolate->hotChocolateDispensers.emplace_back(data);
    }
    out_.deepFryer->SetActive(false);
    const Vector2 mug = L_.WorldSize("mugs");
    for (int i = 0; i < L_.Count("mugs"); ++i) {
      GameObject* go = Place(Level("HotChocolateMug", i), station->transform(), L_.World("mugs", i));
      Draw(go, A("MugFilled_0", mug), kFoodOrder);
      GameObject* cup = Local(Level("HotChocolateMugs_", i), go->transform(), {0, 0, kOnStation});
      Draw(cup, A("MugFilled_0", mug), kFoodOrder + 1);
      cup->AddComponent<IngredientDetails>()->ID = -1;
      Touchable(cup, mug, nullptr);
      go->SetActive(false);
      out_.chocolate->hotChocolateMugs.emplace_back(go);
      out_.hotChocolate.push_back(go);
    }
  }

  // The donut-hole fryer: its pan with the switch "DonutHolesFryer", its
  // fryer of each level with the raw holes and lamps, and the bowls it
  // fills. The station stays shown, so the level's binding finds the fryer;
  // the pan shows once donut holes unlock.
  void DonutHoles() {
    const Vector2 size = L_.WorldSize("holeFryer");
    GameObject* station = Place("DonutHolesStation", root_->transform(), L_.World("holeFryer"));
    out_.holeFryer = station->AddComponent<DonutHoleFryer>();
    out_.donutHolesPan = Place("DonutHolesPan", station->transform(), L_.World("holeFryer"));
    Draw(out_.donutHolesPan, A("DonutHolesFryerBody", size), stations::kBodyOrder);
    GameObject* fryerSwitch = Local("DonutHolesFryer", out_.donutHolesPan->transform(), {0, 0, kOnStation});
    Touchable(fryerSwitch, size, nullptr);
    fryerSwitch->GetComponent<engine::BoxCollider>()->set_enabled(false);
    const Vector2 lamp{0.16f * size.y, 0.16f * size.y};
    for (int l = 0; l < kLevels; ++l) {
      GameObject* fryer = Local(Level("DonutHoleFryer_", l), out_.donutHolesPan->transform(), {0, 0, 2 * kOnStation});
      Draw(fryer, A(Level("DonutHoleFryer_", l), size), stations::kBodyOrder + 1);
      auto* data = fryer->AddComponent<DonutHoleFryerData>();
      data->rawDonutHoleObj = Local("RawDonutHoles", fryer->transform(), {0, 0, kOnStation});
      Draw(data->rawDonutHoleObj.get(), A("DonutHolesRaw", Scaled(size, 0.6f)), stations::kPieceOrder);
      data->redLightObj = Local("DonutHolesLightRed", fryer->transform(), {-0.4f * size.x, 0.42f * size.y, kOnStation});
      Draw(data->redLightObj.get(), Art("Fryer_LightRed", lamp), stations::kLockOrder);
      data->greenLightObj =
          Local("DonutHolesLightGreen", fryer->transform(), {0.4f * size.x, 0.42f * size.y, kOnStation});
      Draw(data->greenLightObj.get(), Art("Fryer_LightGreen", lamp), stations::kLockOrder);
      fryer->SetActive(false);
      out_.holeFryer->donutHoleFryerData.emplace_back(data);
    }
    out_.donutHolesPan->SetActive(false);
    const Vector2 bowl = L_.WorldSize("holeBowls");
    for (int i = 0; i < L_.Count("holeBowls"); ++i) {
      GameObject* go = Place(Level("DonutHolesCooked", i), station->transform(), L_.World("holeBowls", i));
      Draw(go, First("DonutHoleFryer.donutHolesCalloutSprite", "DonutHolesBowlUpgrade_", bowl), kFoodOrder);
      go->AddComponent<ProductDetails>()->ID = Products::Donut_DonutHoles;
      Touchable(go, bowl, nullptr);
      go->SetActive(false);
      out_.holeBowls.push_back(go);
      out_.holeFryer->donutHoles.emplace_back(go);
    }
  }

  // The donut fridge of each level with its lids, and its places, each
  // keeping a donut (child 0) with its glow (child 1), hidden until the
  // fridge unlocks.
  void Fridge() {
    const Vector2 size = L_.WorldSize("fridge");
    GameObject* station = Place("DonutFridgeStation", root_->transform(), L_.World("fridge"));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* fridge = Place(Level("DonutFridge_", l), station->transform(), L_.World("fridge"));
      Draw(fridge, A(Level("DonutFridge_", l), size), stations::kBodyOrder - 1);
      GameObject* closed = Local("ClosedLid", fridge->transform(), {0, 0.4f * size.y, kOnStation});
      Draw(closed, A(Level("DonutFridgeLidClosed_", l), Scaled(size, 0.9f)), stations::kLockOrder);
      GameObject* open = Local("OpenLid", fridge->transform(), {0, 0.6f * size.y, kOnStation});
      Draw(open, A(Level("DonutFridgeLidOpen_", l), Scaled(size, 0.9f)), stations::kLockOrder);
      open->SetActive(false);
      fridge->SetActive(false);
      out_.donutFridgeObjs.push_back({fridge, closed, open});
    }
    const Vector2 place = L_.WorldSize("fridgePlaces");
    for (int i = 0; i < L_.Count("fridgePlaces"); ++i) {
      GameObject* go = Place(Level("Storage", i), station->transform(), L_.World("fridgePlaces", i));
      Draw(go, Art("DonutFridgePlace", place), stations::kBodyOrder);
      Touchable(go, place, nullptr);
      go->AddComponent<StorageDetails>()->ID = i;
      GameObject* kept = Local("Cooked Ingredients", go->transform(), {0, 0, kOnStation});
      Draw(kept, nullptr, kFoodOrder + 2);
      kept->AddComponent<IngredientDetails>()->ID = -1;
      Touchable(kept, Scaled(place, 0.9f), nullptr);
      kept->SetActive(false);
      engine::ParticleSystem* glow = Effect("StorageGlow", go->transform(), {0, 0, kOnStation}, 0.25f);
      out_.storageParticle.push_back(glow->gameObject());
      go->SetActive(false);
      out_.storage.push_back(go->transform());
      GameObject* lock = Place(Level("StorageLock", i), station->transform(), L_.World("fridgePlaces", i, kOnStation));
      Draw(lock, Art("Plate_Lock", Scaled(place, 0.45f)), stations::kLockOrder);
      lock->SetActive(false);
      out_.storageLock.push_back(lock);
    }
  }

  // Strawberry smoothie: the glasses under their dispensers, and the machine
  // of each level, of which the drinks show the bought level's: the column
  // the dispensers stand on (drawn small behind the first dispenser, it was
  // a second machine no one saw).
  void Smoothie() {
    out_.smoothieGlasses = Drinks(kStreet, "smoothieCups");
    const Vector2 size = L_.WorldSize("smoothieMaker");
    for (int l = 0; l < kLevels; ++l) {
      GameObject* machine =
          Place(Level("SmoothieMachine_", l), out_.beverages->transform(), L_.World("smoothieMaker", 0, -kOnStation));
      Draw(machine, A(Level("StrawberrySmoothieDispenser_", l), size), stations::kBodyOrder - 2);
      machine->SetActive(false);
      out_.smoothieMachines.push_back(machine);
      out_.beverages->StrawberrySmoothieUpgrades.emplace_back(machine);
    }
  }

  void Cheesecake() {
    // The tray takes the touch itself and shows the bars left as its last
    // children.
    const stations::SpecialTray tray = stations::SpecialItemTray(root_->transform(), L_, "cheeseCake",
                                                                 Products::Donut_CheesecakeBars, kCheesecakeLevels);
    stations::HandSpecialTray(out_, tray, &DonutStreet::cheesecakePieces, &DonutStreet::refillSpecialItem,
                              &DonutStreet::cheesecakeBarsTray);
  }

  engine::SpritePtr plate_;
  engine::SpritePtr dish_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<DonutStreet> kScene(kStreet, kSceneName, "CheeseCake_0", &DonutStreet::refillSpecialItem,
                                                  &AttachDonutKitchen, &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(DonutStreet, BuildDonutStreet, RegisterDonutStreetScene, kScene)

}  // namespace donutstreet
