#pragma once
// The tex-mex kitchen's test fixture.
//
//   class TouchDownTest : public maxicontest::MaxiconKitchenTest {};
//   TEST_F(TouchDownTest, ...) {
//     Open();                               // the small kitchen, started, every station in use
//     touch.DownWorld(At(Pan(0)));          // through the router and the kitchen's own rays
//     touch.Up();
//   }
//
// Every test starts with fresh statics, street 2, the screen host on the
// level screen, the upgrade tables (`upgrades`: every tex-mex entry at level
// 0 and unlock level 0, capacities from the layout) serving
// contracts::UpgradeCatalogue and contracts::UpgradeCatalogue, a recording tutorial
// (`onBoarding`, no lesson playing), the recording missions, quests,
// achievements and analytics (`sinks`, writing to `calls`), play accepted
// (GameManager::canGoInside) and the held item riding on the pointer
// (offsetY 0), so a drop lands where the test points. Tests change rows and
// flags before Open().
//
// The small kitchen, in world units (the camera sees x -8.9..8.9 by y -5..5):
//   plates "Plate0".."Plate3" at y -3.8, x -5 + 1.8 i: collider, PlateDetails
//     {ID i}, a sprite; child "Item" (ProductManager, a sprite renderer
//     without a picture) whose children "Q", "Cs", "Cc", "Sc", "S", "R"
//     (hidden, IngredientDetails 14 to 19, a sprite) are its pieces.
//   pans "Pan0".."Pan11" in three rows (quesadilla y -2.4, chicken steak
//     -1.2, chimichanga 0), x -7 + 1.3 (i % 4): FryingPanDetails{ID i}; child
//     "Food" (hidden, touchable, IngredientDetails, a sprite).
//   raw sources "Ingredient_Quesadilla_Raw_0", "Ingredient_ChickenSteak_Raw_0",
//     "Ingredient_Chimichanga_Raw_0" at y 4.3, x -7.5, -6.3, -5.1 (sprites
//     "QuesadillaRaw" ...), and the plate source "PlateChunk_0" at (-3.9, 4.3).
//   topping bowls by level, all levels of one on one spot, only level 0
//     shown: "SourCream_<L>" (-2.5, 4.3), "Salad_<L>" (-1.3, 4.3), "Rice_<L>"
//     (-0.1, 4.3), IngredientDetails 17, 18, 19 at the ingredient's price.
//   food-warmer slots "Storage0", "Storage1" at y -2.4, x 0.8 and 2.1:
//     collider, StorageDetails; children "Stored" (hidden, touchable,
//     IngredientDetails -1) and "Marker".
//   the smoothie holder "SmoothieHolder" at (4, -2.4): children "Main
//     Beverage" (touchable, ProductDetails 63, price 7), "Lid", "Cap" and
//     "Shadow".
//   the corn plate "CornPlate0" at (5.5, -2.4): children "Lock" and the
//     portion "Appetizer0" (touchable, ProductDetails 64, price 6).
//   the churros tray "SpecialItem Parent" at (7, -2.4): collider, SpecialItem2,
//     pieces "Churros<i>" (ProductDetails 65, price 9) and shadows.
//   the dust bin "DustBin" at (7.5, 3): collider, children "open" (hidden)
//     and "close"; the refill button "ChurrosRefillButton" (hidden);
//     "ResultScreen" (hidden); the deduction label and its animator.
// Customers come with Seat(): "Customer<place + 1>" at x -3 + 2 place, y 3.5.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Tutorial.h"
#include "engine/anim/Animator.h"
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
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace maxicontest {

// Ingredient ids of the street.
inline constexpr int kQuesadilla = 14;
inline constexpr int kChickenSteak = 15;
inline constexpr int kChimichanga = 16;
inline constexpr int kSourCream = 17;
inline constexpr int kSalad = 18;
inline constexpr int kRice = 19;
// Product ids.
inline constexpr int kSmoothie = 63;
inline constexpr int kCorn = 64;
inline constexpr int kChurros = 65;

// Sizes of the small kitchen; the default catalogue's capacities follow them
// at every level, so by default every station is in use.
struct MaxiconKitchenLayout {
  int plates = 4;
  int quesadillaPans = 4;    // pans 0 to 3
  int chickenSteakPans = 8;  // capacity counted from pan 0: pans 4 to 7
  int chimichangaPans = 12;  // pans 8 to 11
  int warmerSlots = 2;
};

using kitchenkit::Guest;

class MaxiconKitchenTest : public kitchenkit::StreetKitchenTest<MaxiconKitchenManager> {
 protected:
  void SetUp() override {
    StreetKitchenTest::SetUp();
    AutoCookerManager::ResetForTests();
    DefaultCatalogue(layout);
    GameManager::canGoInside = true;
  }

  void TearDown() override {
    AutoCookerManager::ResetForTests();
    StreetKitchenTest::TearDown();
  }

 public:
  // --- The catalogue -------------------------------------------------------------------

  // Every tex-mex entry at level 0 and unlocked from level 0: ingredients 0
  // to 5 (prices {5, 6, 7, 8} for the main items, {2, 3, 4, 5} for the
  // toppings), products 0 to 2, and the appliances: 0 plates, 1, 5 and 6 the
  // pan groups, 3 the plate source (a new plate's base price {10, 11, 12, 13}),
  // 4 the food warmer.
  void DefaultCatalogue(const MaxiconKitchenLayout& l) {
    const int street = MaxiconKitchenManager::kStreet;
    for (int entry = 0; entry <= 2; ++entry) upgrades->Ingredient(street, entry, 0, 0, {5, 6, 7, 8});
    for (int entry = 3; entry <= 5; ++entry) upgrades->Ingredient(street, entry, 0, 0, {2, 3, 4, 5});
    for (int entry = 0; entry <= 2; ++entry) upgrades->Product(street, entry, 0, 0);
    auto all = [](int n) { return std::vector<int>{n, n, n, n}; };
    upgrades->Appliance(street, 0, 0, all(l.plates));
    upgrades->Appliance(street, 1, 0, all(l.quesadillaPans));
    upgrades->Appliance(street, 3, 0, {10, 11, 12, 13});
    upgrades->Appliance(street, 4, 0, all(l.warmerSlots));
    upgrades->Appliance(street, 5, 0, all(l.chickenSteakPans));
    upgrades->Appliance(street, 6, 0, all(l.chimichangaPans));
  }

  // --- Building ------------------------------------------------------------------------

  // Four pan-cooking records "<name>_<level>" of four pictures "<name>_<level>_<step>".
  static std::vector<FryingPanIngredientsCombinations> CookingTable(const std::string& name) {
    std::vector<FryingPanIngredientsCombinations> table(4);
    for (int level = 0; level < 4; ++level)
      for (int step = 0; step < 4; ++step)
        table[static_cast<size_t>(level)].sprite.push_back(
            Sprite(name + "_" + std::to_string(level) + "_" + std::to_string(step)));
    return table;
  }

  // Builds the small kitchen inside one construction scope, so the kitchen's
  // creation sees its scene data; `beforeCreation` runs inside the scope.
  MaxiconKitchenManager* BuildKitchen(const MaxiconKitchenLayout& l = {},
                                      const std::function<void(MaxiconKitchenManager&)>& beforeCreation = {}) {
    layout = l;
    engine::ConstructionScope scope;
    MaxiconKitchenManager& k = *CreateKitchen("MaxiconKitchenManager");

    for (int i = 0; i < l.plates; ++i) {
      auto* plate = PlateSlot(i, {-5.0f + 1.8f * i, -3.8f, 0});
      auto* holder = plate->transform()->GetChild(0)->gameObject();
      holder->AddComponent<engine::SpriteRenderer>();
      const std::pair<const char*, int> pieces[] = {{"Q", kQuesadilla}, {"Cs", kChickenSteak}, {"Cc", kChimichanga},
                                                    {"Sc", kSourCream}, {"S", kSalad},         {"R", kRice}};
      for (const auto& [name, id] : pieces) {
        auto* piece = Hidden(scene.Object(name, plate->transform()->position(), holder));
        piece->AddComponent<IngredientDetails>()->ID = id;
        Drawn(piece, std::string("piece") + name);
      }
      k.slab.push_back(plate->transform());
      k.slabLock.push_back(Hidden(scene.Object("SlabLock" + std::to_string(i), {}, plate)));
    }

    for (int i = 0; i < 12; ++i) {
      const float y = -2.4f + 1.2f * static_cast<float>(i / 4);
      auto* pan = scene.Object("Pan" + std::to_string(i), {-7.0f + 1.3f * static_cast<float>(i % 4), y, 0});
      pan->AddComponent<FryingPanDetails>()->ID = i;
      auto* food = Hidden(scene.Touchable("Food", pan->transform()->position(), pan, nullptr, {0.9f, 0.9f, 1.0f}));
      food->AddComponent<IngredientDetails>()->ID = -1;
      food->AddComponent<engine::SpriteRenderer>();
      k.fryingPan.push_back(pan->transform());
    }

    const char* raws[] = {"Ingredient_Quesadilla_Raw_0", "Ingredient_ChickenSteak_Raw_0",
                          "Ingredient_Chimichanga_Raw_0"};
    const char* rawLooks[] = {"QuesadillaRaw", "ChickenSteakRaw", "ChimichangaRaw"};
    for (int i = 0; i < 3; ++i) {
      auto* raw = scene.Touchable(raws[i], {-7.5f + 1.2f * i, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
      Drawn(raw, rawLooks[i]);
      k.ingredientCookable.push_back(raw);
    }
    plateSource = scene.Touchable("PlateChunk_0", {-3.9f, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
    Drawn(plateSource, "plateSource");

    auto bowls = [&](const std::string& prefix, float x, int id, std::vector<engine::Ref<engine::GameObject>>& into) {
      for (int level = 0; level < 4; ++level) {
        auto* bowl = scene.Touchable(prefix + std::to_string(level), {x, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1});
        auto* record = bowl->AddComponent<IngredientDetails>();
        record->ID = id;
        record->price = 2;
        Drawn(bowl, prefix + "bowl");
        into.push_back(level == 0 ? bowl : Hidden(bowl));
      }
    };
    bowls("SourCream_", -2.5f, kSourCream, k.sourCream);
    bowls("Salad_", -1.3f, kSalad, k.salad);
    bowls("Rice_", -0.1f, kRice, k.rice);

    for (int i = 0; i < l.warmerSlots; ++i) {
      auto* slot = scene.Touchable("Storage" + std::to_string(i), {0.8f + 1.3f * i, -2.4f, 0}, nullptr, nullptr,
                                   {1.0f, 1.0f, 1.0f});
      slot->AddComponent<StorageDetails>()->ID = i;
      auto* stored = Hidden(scene.Touchable("Stored", slot->transform()->position(), slot, nullptr, {0.8f, 0.8f, 1}));
      stored->AddComponent<IngredientDetails>()->ID = -1;
      stored->AddComponent<engine::SpriteRenderer>();
      scene.Object("Marker", slot->transform()->position(), slot);
      k.storage.push_back(slot->transform());
    }

    smoothieHolder = scene.Object("SmoothieHolder", {4.0f, -2.4f, 0});
    glass = ProductItem("Main Beverage", kSmoothie, 7, smoothieHolder);
    scene.Object("Lid", {}, smoothieHolder);
    scene.Object("Cap", {}, smoothieHolder);
    scene.Object("Shadow", {}, smoothieHolder);

    auto* cornPlate = scene.Object("CornPlate0", {5.5f, -2.4f, 0});
    Drawn(cornPlate, "cornPlate");
    scene.Object("Lock", {}, cornPlate);
    corn = ProductItem("Appetizer0", kCorn, 6, cornPlate);
    k.appetizerPlates.push_back(cornPlate);

    CounterPieces();
    k.refillSpecialItem = Hidden(scene.Object("ChurrosRefillButton", {7.5f, 1.8f, 0}));

    k.smoothieDeliverySprite = SpriteTable("smoothieDelivery");
    k.churrosDeliverySprite = SpriteTable("churrosDelivery");
    k.cornDelivarySprite = SpriteTable("cornDelivery");
    k.plateSprites = SpriteTable("plate");
    k.fryingPanQuesadillaCombination = CookingTable("quesadillaPan");
    k.fryingPanChickenSteakCombination = CookingTable("chickenSteakPan");
    k.fryingPanChickenChimichangaCombination = CookingTable("chimichangaPan");
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.45f, 0.3f};

    if (beforeCreation) beforeCreation(k);
    return kitchen;
  }

  // The small kitchen with a customer table, started, every station of the
  // layout in use whatever the set-up left.
  void Open(const MaxiconKitchenLayout& l = {}) {
    CustomerTableWithDishTemplates();
    BuildKitchen(l);
    Step();
    kitchen->offsetY = 0;
    for (const auto& plate : kitchen->slab) {
      plate->gameObject()->SetActive(true);
      plate->set_localScale({kitchen->platesOrignalScale, kitchen->platesOrignalScale, 1});
      auto* details = plate->GetComponent<PlateDetails>();
      details->isUnlocked = true;
      details->isEmpty = true;
    }
    for (const auto& pan : kitchen->fryingPan) {
      pan->gameObject()->SetActive(true);
      pan->GetComponent<FryingPanDetails>()->isUnlocked = true;
    }
    for (auto* list : {&kitchen->sourCream, &kitchen->salad, &kitchen->rice}) (*list)[0]->SetActive(true);
    for (const auto& raw : kitchen->ingredientCookable) raw->SetActive(true);
    for (const auto& slot : kitchen->storage) {
      slot->gameObject()->SetActive(true);
      slot->GetComponent<engine::BoxCollider>()->set_enabled(true);
    }
    plateSource->SetActive(true);
    kitchen->dustbin->GetComponent<engine::BoxCollider>()->set_enabled(true);
    smoothieHolder->SetActive(true);
    glass->SetActive(true);
    corn->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    corn->SetActive(true);
    corn->transform()->parent()->gameObject()->SetActive(true);
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* PlateObject(int plate) const {
    return kitchen->slab.at(static_cast<size_t>(plate))->gameObject();
  }
  PlateDetails* Plate(int plate) const { return PlateObject(plate)->GetComponent<PlateDetails>(); }
  engine::GameObject* Holder(int plate) const { return PlateObject(plate)->transform()->GetChild(0)->gameObject(); }
  ProductManager* Dish(int plate) const { return Holder(plate)->GetComponent<ProductManager>(); }
  engine::GameObject* Piece(int plate, const std::string& name) const {
    return Holder(plate)->transform()->Find(name)->gameObject();
  }
  engine::GameObject* PanObject(int pan) const { return kitchen->fryingPan.at(static_cast<size_t>(pan))->gameObject(); }
  FryingPanDetails* Pan(int pan) const { return PanObject(pan)->GetComponent<FryingPanDetails>(); }
  engine::GameObject* Food(int pan) const { return PanObject(pan)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* Slot(int slot) const { return kitchen->storage.at(static_cast<size_t>(slot))->gameObject(); }
  engine::GameObject* Stored(int slot) const { return Slot(slot)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* Raw(int group) const { return kitchen->ingredientCookable.at(static_cast<size_t>(group)).get(); }
  engine::GameObject* Bowl(int topping) const {  // 0 sour cream, 1 salad, 2 rice; level 0
    const std::vector<engine::Ref<engine::GameObject>>* lists[] = {&kitchen->sourCream, &kitchen->salad,
                                                                   &kitchen->rice};
    return (*lists[topping])[0].get();
  }

  // A laid-out plate `plate` holding `ids` (shown pieces), matched as a dish
  // when `productId` is not -1.
  void DishOn(int plate, const std::vector<int>& ids, int productId = -1, int price = 10) {
    ProductManager* dish = Dish(plate);
    Plate(plate)->isEmpty = false;
    dish->canPutIngredients = true;
    dish->ingredientIDs = ids;
    dish->productID = productId;
    dish->productPrice = price;
    Holder(plate)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("plateDish"));
    const std::pair<const char*, int> pieces[] = {{"Q", kQuesadilla}, {"Cs", kChickenSteak}, {"Cc", kChimichanga},
                                                  {"Sc", kSourCream}, {"S", kSalad},         {"R", kRice}};
    for (const auto& [name, id] : pieces)
      Piece(plate, name)->SetActive(std::find(ids.begin(), ids.end(), id) != ids.end());
  }

  // A cooked (or, with `burnt`, burnt) main item of ingredient `id` lying on
  // pan `pan`, worth `price`.
  engine::GameObject* CookedOn(int pan, int id, bool burnt = false, int price = 5) {
    const char* names[] = {"Quesadilla", "ChickenSteak", "Chimichanga"};
    engine::GameObject* food = Food(pan);
    food->set_name(std::string(names[id - kQuesadilla]) + (burnt ? "_Burnt" : ""));
    food->SetActive(true);
    auto* record = food->GetComponent<IngredientDetails>();
    record->ID = burnt ? -1 : id;
    record->price = price;
    food->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(std::string("cooked") + names[id - kQuesadilla]));
    Pan(pan)->isEmpty = false;
    return food;
  }

  // A cooked main item of ingredient `id` kept in warmer slot `slot`.
  engine::GameObject* KeptIn(int slot, int id) {
    const char* names[] = {"Quesadilla", "ChickenSteak", "Chimichanga"};
    engine::GameObject* stored = Stored(slot);
    stored->set_name(names[id - kQuesadilla]);
    stored->SetActive(true);
    stored->GetComponent<IngredientDetails>()->ID = id;
    stored->GetComponent<IngredientDetails>()->price = 5;
    stored->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("kept"));
    Slot(slot)->GetComponent<engine::BoxCollider>()->set_enabled(false);
    return stored;
  }

  // A touchable item with a ProductDetails and a sprite.
  engine::GameObject* ProductItem(const std::string& name, int productId, int price, engine::GameObject* parent) {
    auto* item = scene.Touchable(name, parent->transform()->position(), parent, nullptr, {0.8f, 0.8f, 1.0f});
    auto* record = item->AddComponent<ProductDetails>();
    record->ID = productId;
    record->price = price;
    record->XP = 1;
    Drawn(item, name + "look");
    return item;
  }

  // The churros tray with `pieces` pieces, `stock` churros in stock, and a
  // shadow per piece.
  engine::GameObject* ChurrosTray(int pieces, int stock) {
    Global::set_ChurrosCount(stock);
    engine::ConstructionScope scope;
    auto* trayObject = scene.Touchable("SpecialItem Parent", {7.0f, -2.4f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
    for (int i = 0; i < pieces; ++i) {
      auto* piece = scene.Object("Churros" + std::to_string(i), {7.0f, -2.4f, 0}, trayObject);
      auto* record = piece->AddComponent<ProductDetails>();
      record->ID = kChurros;
      record->price = 9;
      Drawn(piece, "churros");
    }
    tray = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < pieces; ++i) tray->shadowObj.push_back(scene.Object("Shadow" + std::to_string(i)));
    return trayObject;
  }

  // A customer at counter place `place` (record id = place) wanting `order`,
  // a plain callout per product.
  kitchenkit::Guest Seat(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    return kitchenkit::SeatGuest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                                 [this](engine::GameObject* figure, int id) {
                                   auto* callout = scene.Object(std::to_string(id), At(figure), figure);
                                   callout->AddComponent<ProductDetails>()->ID = id;
                                   Drawn(callout, "callout");
                                 });
  }

  kitchenkit::SceneBuilder& Scene() { return scene; }

  SpecialItem2* tray = nullptr;
  engine::GameObject* plateSource = nullptr;
  engine::GameObject* smoothieHolder = nullptr;
  engine::GameObject* glass = nullptr;
  engine::GameObject* corn = nullptr;
  MaxiconKitchenLayout layout;
};

}  // namespace maxicontest
