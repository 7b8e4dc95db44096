#pragma once
// The tex-mex kitchen's test fixture.
//
//   class SetUpTest : public maxicontest::MaxiconKitchenTest {};
//   TEST_F(SetUpTest, ...) {
//     BuildKitchen();       // the small tex-mex kitchen
//     Step();               // Start: unlocking and station set-up
//   }
//
// Every test starts with fresh statics, street 2, the screen host on the
// level screen, the upgrade tables (`upgrades`: every tex-mex entry at level
// 0; quesadilla, sour cream, salad, the smoothie and the appliances unlock
// at level 0, chicken steak, chimichanga, rice, corn and churros at kLater;
// capacities from the layout) serving KitchenUpgradeLink and
// PlateUpgradeLink, a recording tutorial (`onBoarding`, no lesson playing)
// and the recording missions, quests, achievements and analytics (`sinks`,
// writing to `calls`). Tests change rows and flags before BuildKitchen() /
// the first Step().
//
// The small kitchen, in world units (the camera sees x -8.9..8.9 by y -5..5):
//   plates "Plate0".."Plate<n-1>" at y -3.5, x -4 + 1.6 i: collider,
//     ProductMover, PlateDetails{ID i}, a sprite; child "Item" (ProductManager,
//     a sprite) with the topping children "Q", "Cs", "Cc", "Sc", "S", "R"
//     (IngredientDetails 14 to 19, a sprite, hidden); a lock mark each.
//   the pan group "FryingPans" holding the twelve pans "Pan0".."Pan11" at
//     y -1.8, x -6 + 1.1 i (hidden, collider, ProductMover, FryingPanDetails{ID
//     i}, a sprite), each with its food object "PanItem" (child 0, hidden,
//     IngredientDetails -1, a sprite).
//   the raw sources "Ingredient_Quesadilla_Raw_0", "Ingredient_ChickenSteak_Raw_0",
//     "Ingredient_Chimichanga_Raw_0" at y -0.6, x -7, -6, -5 (ingredientCookable);
//     the auto-cooker "AutoCooker" (hidden).
//   topping sources by level "SourCream_<L>", "Salad_<L>", "Rice_<L>" at
//     x 6.5, y -1.5, -0.5, 0.5 (level 0 shown, the others hidden).
//   food-warmer slots "Warmer0".."Warmer<n-1>" at y 0.6, x 1 + 1.1 i (hidden),
//     each with "WarmerItem" (child 0, IngredientDetails -1, a sprite, hidden);
//     the warmer's picture on "FoodWarmer".
//   corn plates "CornPlate0".."CornPlate<n-1>" at y 1.8, x -6 + 1.2 i (hidden,
//     a sprite, children "Lock" and "Portion" with a sprite); raw corn by level
//     "Corn_Raw<L>" and the pot "StewPot" (hidden).
//   the decorations of every station by level, two pieces each, hidden:
//     "PlateChunk<L>", "QuesadillaChunk<L>", "ChickenSteakChunk<L>",
//     "ChimichangaChunk<L>", "SourCreamChunk<L>", "SaladChunk<L>", "RiceChunk<L>".
//   the churros tray's collider on "ChurrosTray" (3.4, 0.2); the refill button
//     "ChurrosRefillButton" (hidden); the dust bin "DustBin" at (7.5, 3) with
//     "open" (hidden) and "close"; "ResultScreen" (hidden); a smoothie glass
//     and a corn portion the end-of-level check looks at ("CheckGlass",
//     "CheckCorn", ProductDetails -1).
//   sprite tables of four placeholders named "<table>_<level>"; twelve pan
//     pictures "fryingPan_<i>"; each cooking sequence "<item>_<level>_<stage>"
//     with three stages.
// Customers come with Seat(): "Customer<place + 1>" at x -3 + 2 place, y 3.5,
// with MoveCustomer, CustomerID, CustomerCharacterstics, both order records
// and one callout per ordered product named by its id.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/items/IngredientDetails.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace maxicontest {

// The street's products the tests serve.
inline constexpr int kQuesadilla = 39;          // Q
inline constexpr int kQuesadillaSalad = 41;     // QS
inline constexpr int kChickenSteak = 47;        // Cs
inline constexpr int kChimichanga = 55;         // Cc
inline constexpr int kChimichangaRice = 58;     // CcR
inline constexpr int kStrawberrySmoothie = 63;  // the main beverage
inline constexpr int kCorn = 64;
inline constexpr int kChurros = 65;

// The street's upgrade entries.
enum Ingredient { kQuesadillaRow = 0, kChickenSteakRow = 1, kChimichangaRow = 2, kSourCreamRow, kSaladRow, kRiceRow };
enum Product { kSmoothieRow = 0, kCornRow = 1, kChurrosRow = 2 };
enum Appliance {
  kPlatesRow = 0,
  kQuesadillaPansRow = 1,
  kDispensersRow = 2,
  kPlateLookRow = 3,
  kFoodWarmerRow = 4,
  kChickenSteakPansRow = 5,
  kChimichangaPansRow = 6,
  kCornPlatesRow = 7
};

// Sizes of the small kitchen; the default catalogue's capacities follow them
// at every level. The pan groups' capacities count from the start of the
// pan list: 8 opens chicken-steak pans 4 to 7, 12 chimichanga pans 8 to 11.
struct MaxiconKitchenLayout {
  int plates = 4;
  int quesadillaPans = 4;
  int chickenSteakPans = 8;
  int chimichangaPans = 12;
  int warmerSlots = 3;
  int cornPlates = 3;
};

// Rest scales of the order callouts by kind: 0 dish, 1 smoothie, 2 corn, 3 churros.
inline const std::vector<float> kCalloutScales{0.5f, 0.6f, 0.45f, 0.75f};

using kitchenkit::Guest;

class MaxiconKitchenTest : public kitchenkit::KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    log = std::make_unique<engine::LogCapture>();
    ResetStatics();
    Global::cityID = MaxiconKitchenManager::kStreet;
    upgrades = kitchenkit::Install<KitchenUpgradeLink, PlateUpgradeLink>(engine(),
                                                                         std::make_shared<kitchenkit::UpgradeTables>());
    onBoarding =
        kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<kitchenkit::RecordingOnBoarding>(&calls));
    sinks = kitchenkit::RecordingSinks::InstallAll(engine(), calls);
    DefaultCatalogue(layout);
    UseScreen(StateID::InGameState);
    UseSound();
  }

  void TearDown() override {
    kitchen = nullptr;
    handler = nullptr;
    log.reset();
    ResetStatics();
    KitchenTest::TearDown();
  }

 public:
  static void ResetStatics() {
    MaxiconKitchenManager::ResetForTests();
    ProductManager::ResetForTests();
    BeverageManager::ResetForTests();
    SpecialItem2::ResetForTests();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    MoveCustomer::ResetForTests();
    PotatoWedgesManager::ResetForTests();
    AutoCookerManager::ResetForTests();
    GameManager::ResetForTests();
    PlayerExperience::ResetForTests();
    Ingredients::ResetForTests();
    Products::ResetForTests();
    LevelRandom::ResetForTests();
    Global::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  // --- The catalogue -------------------------------------------------------------------

  static constexpr int kLater = 100;
  void DefaultCatalogue(const MaxiconKitchenLayout& l) {
    const int street = MaxiconKitchenManager::kStreet;
    for (int entry = 0; entry <= 5; ++entry) {
      const bool first = entry == kQuesadillaRow || entry == kSourCreamRow || entry == kSaladRow;
      upgrades->Ingredient(street, entry, 0, first ? 0 : kLater);
    }
    for (int entry = 0; entry <= 2; ++entry) upgrades->Product(street, entry, 0, entry == kSmoothieRow ? 0 : kLater);
    auto all = [](int n) { return std::vector<int>{n, n, n, n}; };
    upgrades->Appliance(street, kPlatesRow, 0, all(l.plates));
    upgrades->Appliance(street, kQuesadillaPansRow, 0, all(l.quesadillaPans));
    upgrades->Appliance(street, kDispensersRow, 0, all(0));
    upgrades->Appliance(street, kPlateLookRow, 0, {20, 25, 30, 35});
    upgrades->Appliance(street, kFoodWarmerRow, 0, all(l.warmerSlots));
    upgrades->Appliance(street, kChickenSteakPansRow, 0, all(l.chickenSteakPans));
    upgrades->Appliance(street, kChimichangaPansRow, 0, all(l.chimichangaPans));
    upgrades->Appliance(street, kCornPlatesRow, 0, all(l.cornPlates));
  }
  IngredientUpgrade& IngredientRow(int entry) { return upgrades->ingredients[{MaxiconKitchenManager::kStreet, entry}]; }
  ApplianceUpgrade& ApplianceRow(int entry) { return upgrades->appliances[{MaxiconKitchenManager::kStreet, entry}]; }
  ProductUpgrade& ProductRow(int entry) { return upgrades->products[{MaxiconKitchenManager::kStreet, entry}]; }

  // --- Building ------------------------------------------------------------------------

  static engine::SpritePtr Sprite(const std::string& name) { return kitchenkit::Sprite(name); }
  static std::vector<engine::SpritePtr> SpriteTable(const std::string& name) { return kitchenkit::SpriteTable(name); }
  static engine::SpriteRenderer* Drawn(engine::GameObject* go, const std::string& spriteName = "") {
    return kitchenkit::Drawn(go, spriteName);
  }
  static engine::GameObject* Hidden(engine::GameObject* go) { return kitchenkit::Hidden(go); }
  static std::string SpriteNameOf(engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : std::string();
  }
  // A cooking sequence per level: "<name>_<level>_<stage>", three stages.
  static std::vector<FryingPanIngredientsCombinations> Sequences(const std::string& name) {
    std::vector<FryingPanIngredientsCombinations> levels(4);
    for (int level = 0; level < 4; ++level)
      for (int stage = 0; stage < 3; ++stage) {
        const std::string picture = name + "_" + std::to_string(level) + "_" + std::to_string(stage);
        levels[static_cast<size_t>(level)].sprite.push_back(Sprite(picture));
        levels[static_cast<size_t>(level)].spriteName.push_back(picture);
      }
    return levels;
  }

  // Builds the small kitchen inside one construction scope, so the kitchen's
  // creation sees its scene data; `beforeCreation` runs inside the scope.
  MaxiconKitchenManager* BuildKitchen(const MaxiconKitchenLayout& l = {},
                                      const std::function<void(MaxiconKitchenManager&)>& beforeCreation = {}) {
    layout = l;
    engine::ConstructionScope scope;
    auto* go = engine::GameObject::Create("MaxiconKitchenManager");
    kitchen = go->AddComponent<MaxiconKitchenManager>();
    scene.defaultKitchen = kitchen;
    MaxiconKitchenManager& k = *kitchen;

    const struct {
      const char* name;
      int id;
    } toppings[] = {{"Q", 14}, {"Cs", 15}, {"Cc", 16}, {"Sc", 17}, {"S", 18}, {"R", 19}};
    for (int i = 0; i < l.plates; ++i) {
      auto* plate = scene.Touchable("Plate" + std::to_string(i), {-4.0f + 1.6f * i, -3.5f, 0}, nullptr, nullptr,
                                    {1.4f, 1.0f, 1.0f});
      plate->AddComponent<PlateDetails>()->ID = i;
      Drawn(plate, "plate");
      auto* item = scene.Object("Item", plate->transform()->position(), plate);
      item->AddComponent<ProductManager>()->item = item;
      Drawn(item, "dish");
      for (const auto& t : toppings) {
        auto* piece = Hidden(scene.Object(t.name, plate->transform()->position(), item));
        piece->AddComponent<IngredientDetails>()->ID = t.id;
        Drawn(piece, "topping");
      }
      k.slab.push_back(plate->transform());
      k.slabLock.push_back(scene.Object("SlabLock" + std::to_string(i), {}, plate));
    }

    auto* pans = scene.Object("FryingPans");
    k.fryingPanParentObj = pans->transform();
    for (int i = 0; i < 12; ++i) {
      auto* pan = Hidden(
          scene.Touchable("Pan" + std::to_string(i), {-6.0f + 1.1f * i, -1.8f, 0}, pans, nullptr, {1.0f, 0.8f, 1.0f}));
      pan->AddComponent<FryingPanDetails>()->ID = i;
      Drawn(pan, "pan");
      auto* food = Hidden(scene.Object("PanItem", pan->transform()->position(), pan));
      food->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(food, "panItem");
      k.fryingPan.push_back(pan->transform());
    }
    const char* raws[] = {"Ingredient_Quesadilla_Raw_0", "Ingredient_ChickenSteak_Raw_0",
                          "Ingredient_Chimichanga_Raw_0"};
    for (int i = 0; i < 3; ++i)
      k.ingredientCookable.push_back(
          scene.Touchable(raws[i], {-7.0f + 1.0f * i, -0.6f, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f}));
    k.autoCooker = Hidden(scene.Object("AutoCooker", {0, -1.8f, 0}));

    auto sources = [&](const std::string& prefix, float y, std::vector<engine::Ref<engine::GameObject>>& into) {
      for (int level = 0; level < 4; ++level) {
        auto* bowl = scene.Touchable(prefix + std::to_string(level), {6.5f, y, 0}, nullptr, nullptr, {0.8f, 0.8f, 1});
        Drawn(bowl);
        if (level > 0) Hidden(bowl);
        into.push_back(bowl);
      }
    };
    sources("SourCream_", -1.5f, k.sourCream);
    sources("Salad_", -0.5f, k.salad);
    sources("Rice_", 0.5f, k.rice);

    for (int i = 0; i < l.warmerSlots; ++i) {
      auto* slot = Hidden(scene.Object("Warmer" + std::to_string(i), {1.0f + 1.1f * i, 0.6f, 0}));
      auto* stored =
          Hidden(scene.Touchable("WarmerItem", slot->transform()->position(), slot, nullptr, {0.8f, 0.6f, 1}));
      stored->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(stored, "warmerItem");
      k.storage.push_back(slot->transform());
    }
    k.foodWarmerSpriteRendrer = Drawn(scene.Object("FoodWarmer", {2.0f, 0.6f, 0}), "foodWarmer");

    for (int i = 0; i < l.cornPlates; ++i) {
      auto* plate = Hidden(scene.Object("CornPlate" + std::to_string(i), {-6.0f + 1.2f * i, 1.8f, 0}));
      Drawn(plate, "cornPlate");
      scene.Object("Lock", {}, plate);
      Drawn(scene.Object("Portion", {}, plate), "cornPortion");
      k.appetizerPlates.push_back(plate);
    }
    for (int level = 0; level < 4; ++level)
      k.appetizerRaw.push_back(Hidden(scene.Object("Corn_Raw" + std::to_string(level), {-7.5f, 1.8f, 0})));
    k.stewPot = Hidden(scene.Object("StewPot", {-7.5f, 3.0f, 0}));

    auto chunks = [&](const std::string& prefix, std::vector<IngredientChunk>& into) {
      for (int level = 0; level < 4; ++level) {
        IngredientChunk record;
        for (int p = 0; p < 2; ++p)
          record.obj.push_back(Hidden(scene.Object(prefix + std::to_string(level), {-6.2f + 0.5f * p, 4.0f, 0})));
        into.push_back(record);
      }
    };
    chunks("PlateChunk", k.plateChunk);
    chunks("QuesadillaChunk", k.quesadillaChunk);
    chunks("ChickenSteakChunk", k.chickenSteakChunk);
    chunks("ChimichangaChunk", k.chimichangaChunk);
    chunks("SourCreamChunk", k.sourCreamChunk);
    chunks("SaladChunk", k.saladChunk);
    chunks("RiceChunk", k.riceChunk);

    k.churrosTray = scene.Object("ChurrosTray", {3.4f, 0.2f, 0})->AddComponent<engine::BoxCollider>();
    k.refillSpecialItem = Hidden(scene.Object("ChurrosRefillButton", {3.4f, 1.2f, 0}));
    auto* bin = scene.Touchable("DustBin", {7.5f, 3, 0}, nullptr, nullptr, {1.0f, 1.0f, 1.0f});
    Hidden(scene.Object("open", {}, bin));
    scene.Object("close", {}, bin);
    k.dustbin = bin;
    k.resultScreenObject = Hidden(scene.Object("ResultScreen"));
    k.targetPosForCollectable = scene.Object("CoinTarget", {-4, 4.8f, 0})->transform();
    k.scoreDeduction = scene.Object("ScoreDeduction")->AddComponent<engine::ui::Text>();
    k.scoreDeductionAnimator = k.scoreDeduction->gameObject()->AddComponent<engine::Animator>();
    auto* glass = scene.Object("CheckGlass", {5.0f, 4.0f, 0});
    glass->AddComponent<ProductDetails>()->ID = -1;
    k.smoothiesForCheckMission.push_back(glass);
    auto* corn = scene.Object("CheckCorn", {5.5f, 4.0f, 0});
    corn->AddComponent<ProductDetails>()->ID = -1;
    k.cornForCheckMission.push_back(corn);

    k.foodWarmerSprites = SpriteTable("foodWarmer");
    for (int i = 0; i < 12; ++i) k.fryingPanSprites.push_back(Sprite("fryingPan_" + std::to_string(i)));
    k.fryingPanQuesadillaCombination = Sequences("Quesadilla");
    k.fryingPanChickenSteakCombination = Sequences("ChickenSteak");
    k.fryingPanChickenChimichangaCombination = Sequences("Chimichanga");
    k.plateSprites = SpriteTable("plate");
    k.quesadillaSprites = SpriteTable("quesadilla");
    k.chickensteakSprites = SpriteTable("chickenSteak");
    k.chimichangaSprites = SpriteTable("chimichanga");
    k.sourcreamSprites = SpriteTable("sourCream");
    k.saladSprites = SpriteTable("salad");
    k.riceSprites = SpriteTable("rice");
    k.cornDelivarySprite = SpriteTable("cornDelivery");
    k.smoothieDeliverySprite = SpriteTable("smoothieDelivery");
    k.churrosDeliverySprite = SpriteTable("churrosDelivery");
    k.deliveryItemOrignalScale = kCalloutScales;

    if (beforeCreation) beforeCreation(k);
    return kitchen;
  }

  // The small kitchen with a customer table, started.
  void Open(const MaxiconKitchenLayout& l = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    BuildKitchen(l);
    Step();
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* PlateObject(int plate) const {
    return kitchen->slab.at(static_cast<size_t>(plate))->gameObject();
  }
  engine::GameObject* PlateItem(int plate) const { return PlateObject(plate)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateRecord(int plate) const { return PlateItem(plate)->GetComponent<ProductManager>(); }
  engine::GameObject* Pan(int pan) const { return kitchen->fryingPan.at(static_cast<size_t>(pan))->gameObject(); }
  engine::GameObject* PanFood(int pan) const { return Pan(pan)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* WarmerSlot(int slot) const {
    return kitchen->storage.at(static_cast<size_t>(slot))->gameObject();
  }
  static engine::GameObject* Child(engine::GameObject* go, const std::string& name) {
    engine::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }

  // A finished dish `productId` on plate `plate`, worth price and xp, with
  // the topping children `shown`.
  void Dish(int plate, int productId, int price, int xp, std::initializer_list<const char*> shown = {}) {
    ProductManager* record = PlateRecord(plate);
    record->productID = productId;
    record->isItemPrepared = true;
    record->productPrice = price;
    record->XP = xp;
    for (const char* name : shown) Child(PlateItem(plate), name)->SetActive(true);
    PlateObject(plate)->GetComponent<PlateDetails>()->isEmpty = false;
  }

  // A smoothie glass, corn portion or churros piece carrying ProductDetails.
  engine::GameObject* Item(const std::string& name, int productId, int price, int xp,
                           engine::GameObject* parent = nullptr) {
    return kitchenkit::ProductItem(scene, name, {5.0f, -2.0f, 0}, productId, price, xp, parent);
  }

  // A customer at counter place `place` (record id = place) wanting `order`,
  // with `left` of `full` seconds of patience.
  Guest Seat(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    return kitchenkit::SeatGuest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                                 [this](engine::GameObject* figure, int id) { AddCallout(figure, id); });
  }
  engine::GameObject* AddCallout(engine::GameObject* figure, int id) {
    auto* callout = scene.Object(std::to_string(id), figure->transform()->position(), figure);
    callout->AddComponent<ProductDetails>()->ID = id;
    Drawn(callout, "callout");
    const float s = kCalloutScales[static_cast<size_t>(CalloutKind(id))];
    callout->transform()->set_localScale({s, s, 1});
    return callout;
  }
  static int CalloutKind(int productId) {
    switch (productId) {
      case kStrawberrySmoothie:
        return 1;
      case kCorn:
        return 2;
      case kChurros:
        return 3;
      default:
        return 0;
    }
  }
  static engine::GameObject* Callout(engine::GameObject* customer, int n) {
    return customer->transform()->GetChild(CustomerHandler::customerDefaultChildCount + n)->gameObject();
  }

  // A churros order on the customer (a callout "SpecialItem2" for product 65).
  void OrderChurros(Guest& g, bool isOrdered = true, bool isTimeOver = false) {
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{SpecialItemDetail(
        g.move->customerID, kChurros, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false, isTimeOver)};
    if (!isOrdered) return;
    auto* callout = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    callout->AddComponent<ProductDetails>()->ID = kChurros;
  }

  // The churros tray with `pieces` pieces, `stock` of them in stock, on its
  // stand "ChurrosStand" (returned).
  engine::GameObject* ChurrosTray(int pieces, int stock) {
    Global::set_ChurrosUnlocked(1);
    Global::set_ChurrosCount(stock);
    engine::ConstructionScope scope;
    auto* stand = scene.Object("ChurrosStand", {3.4f, 0.2f, 0});
    auto* trayObject = scene.Object("ChurrosPieces", {3.4f, 0.2f, 0}, stand);
    for (int i = 0; i < pieces; ++i) {
      auto* piece = scene.Touchable("SpecialItem2", {3.4f, 0.2f, 0}, trayObject, nullptr, {0.8f, 0.6f, 1.0f});
      auto* record = piece->AddComponent<ProductDetails>();
      record->ID = kChurros;
      record->price = 9;
      record->XP = 2;
      Drawn(piece, "churros");
    }
    tray = trayObject->AddComponent<SpecialItem2>();
    return stand;
  }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades;
  std::shared_ptr<kitchenkit::RecordingOnBoarding> onBoarding;
  kitchenkit::RecordingSinks sinks;
  MaxiconKitchenManager* kitchen = nullptr;
  CustomerHandler* handler = nullptr;
  SpecialItem2* tray = nullptr;
  MaxiconKitchenLayout layout;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace maxicontest
