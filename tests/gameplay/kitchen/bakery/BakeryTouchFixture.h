#pragma once
// The bakery kitchen's touch tests: a small bakery with its stations named as
// the street's scene names them, so touches go through the router and the
// kitchen's own rays. The kitchen is claimed and started off the level
// screen, so the stations stay as the fixture lays them out.
//
//   class BakeryReleaseTest : public bakerytest::BakeryTouchTest {};
//   TEST_F(BakeryReleaseTest, ...) {
//     Open();                                   // every station at level 0
//     TapAt(At(SquareBase()));                  // a square base onto worktop 0
//     DragDrop(At(ButterCream()), At(Worktop(0)));
//   }
//
// The small bakery, in world units (the camera sees x -8.9..8.9 by y -5..5):
//   worktops "Plate0".."Plate5" at y -3.5, x -5 + 1.8 i (PlateDetails{ID i},
//     a sprite, a collider); child "Item" (ProductManager, a sprite) with the
//     holders "SquareCakeBase" (IngredientDetails 20) and "RoundCakeBase"
//     (21), each with the hidden layers "ButterCream" (22), "Glaze" (23),
//     "Raspberry" (24), "Orange" (25), "Cherry" (26), "Gems" (27) and the
//     baked marker "Baked" (child 6).
//   oven slots "Slot0".."Slot3" at y -1.2, x -5 + 2.2 i: PizzaOven{ID i}
//     (unlocked, empty), a collider, children "Item" (as a worktop's item,
//     with a collider of its own switched on by BakedCakeInOven),
//     "Locked", "CloseDoor", "OpenDoor", "Light".
//   stations by level, all levels of one station on one spot of the column
//     x -7.8, level 0 shown: "Ingredient_CakeBaseSquare_<L>" (y 4.5),
//     "Ingredient_CakeBaseRound_<L>" (3.5), "ButterCream_<L>" (2.5),
//     "Glaze_<L>" (1.5), "Raspberry_<L>" (0.5), "Orange_<L>" (-0.5),
//     "Cherry_<L>" (-1.5), "Gems_<L>" (-2.5), each with its IngredientDetails.
//   a cup "Main Beverage" (ProductDetails 130) in its holder "CupHolder" with
//     children "Lid", "Rim", "Shadow" at (5, 0.5); a waffle "Appetizer" (131)
//     on "WafflePlate" at (5, -1.5); the donut tray "Donut Parent" (a
//     SpecialItem2, four pieces with ProductDetails 132) at (3, 0.5).
//   the dust bin "DustBin" at (7.5, 3) with "open" (hidden) and "close"; the
//     donut refill button (hidden); "ResultScreen" (hidden).
// Customers come with Seat(): "Customer<place + 1>" at x -3 + 2 place, y 3.5.
// The held copy rides on the pointer (offsetY 0), so a drop lands where the
// test points.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace bakerytest {

// The tutorial with the bakery's two cake lessons.
class BakeryOnBoarding : public kitchenkit::RecordingOnBoarding {
 public:
  using RecordingOnBoarding::RecordingOnBoarding;
  bool squareCake = false;  // orderedSquareCake
  bool glazedCake = false;  // orderedGlazedSquareCake
  bool orderedSquareCake() override { return squareCake; }
  bool orderedGlazedSquareCake() override { return glazedCake; }
  void set_orderedSquareCake(bool value) override { squareCake = value; }
  void set_orderedGlazedSquareCake(bool value) override { glazedCake = value; }
};

struct Guest {
  engine::GameObject* figure = nullptr;
  MoveCustomer* move = nullptr;
};

// Ingredient ids of the street.
inline constexpr int kSquareBaseId = 20;
inline constexpr int kRoundBaseId = 21;
inline constexpr int kButterCreamId = 22;
inline constexpr int kGlazeId = 23;

class BakeryTouchTest : public kitchenkit::KitchenTest {
 public:
  using KitchenTest::DragDrop;
  using KitchenTest::TapAt;

  void SetUp() override {
    KitchenTest::SetUp();
    log = std::make_unique<engine::LogCapture>();
    ResetStatics();
    Global::cityID = BakeryKitchenManager::kStreet;
    upgrades =
        kitchenkit::Install<contracts::UpgradeCatalogue>(engine(), std::make_shared<kitchenkit::UpgradeTables>());
    onBoarding = kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<BakeryOnBoarding>(&calls));
    sinks = kitchenkit::RecordingSinks::InstallAll(engine(), calls);
    const int street = BakeryKitchenManager::kStreet;
    for (int entry = 0; entry <= 7; ++entry) upgrades->Ingredient(street, entry, 0, 0, {1 + entry, 10, 20, 30});
    for (int entry = 0; entry <= 2; ++entry) upgrades->Product(street, entry, 0, 0);
    // Three square worktops; the round worktops' capacity counts from worktop 0.
    upgrades->Appliance(street, 0, 0, {3, 3, 3, 3});
    upgrades->Appliance(street, 1, 0, {5, 5, 5, 5});
    GameManager::canGoInside = true;
    UseSound();
  }

  void TearDown() override {
    kitchen = nullptr;
    handler = nullptr;
    log.reset();
    ResetStatics();
    KitchenTest::TearDown();
  }

  static void ResetStatics() {
    BakeryKitchenManager::ResetForTests();
    ProductManager::ResetForTests();
    SpecialItem2::ResetForTests();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    MoveCustomer::ResetForTests();
    PotatoWedgesManager::ResetForTests();
    GameManager::ResetForTests();
    Ingredients::ResetForTests();
    Products::ResetForTests();
    Global::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  static engine::SpriteRenderer* Drawn(engine::GameObject* go, const std::string& spriteName = "") {
    return kitchenkit::Drawn(go, spriteName);
  }
  static engine::GameObject* Hidden(engine::GameObject* go) { return kitchenkit::Hidden(go); }

  // A cake item: its two holders, each with the six dressings and the baked
  // marker, all hidden.
  void CakeItem(engine::GameObject* item) {
    item->AddComponent<ProductManager>()->item = item;
    Drawn(item, "cake");
    const std::pair<const char*, int> holders[] = {{"SquareCakeBase", kSquareBaseId}, {"RoundCakeBase", kRoundBaseId}};
    for (const auto& [name, id] : holders) {
      auto* holder = Hidden(scene.Object(name, item->transform()->position(), item));
      holder->AddComponent<IngredientDetails>()->ID = id;
      Drawn(holder, std::string(name) + "sprite");
      const std::pair<const char*, int> layers[] = {{"ButterCream", 22}, {"Glaze", 23},  {"Raspberry", 24},
                                                    {"Orange", 25},      {"Cherry", 26}, {"Gems", 27}};
      for (const auto& [layerName, layerId] : layers) {
        auto* layer = Hidden(scene.Object(layerName, item->transform()->position(), holder));
        layer->AddComponent<IngredientDetails>()->ID = layerId;
        Drawn(layer, std::string(layerName) + "sprite");
      }
      Drawn(Hidden(scene.Object("Baked", item->transform()->position(), holder)), "baked");
    }
  }

  // The small bakery, claimed and started with every station at level 0.
  void Open(int worktops = 6, int ovens = 4, const std::function<void(BakeryKitchenManager&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    {
      engine::ConstructionScope scope;
      kitchen = engine::GameObject::Create("BakeryKitchenManager")->AddComponent<BakeryKitchenManager>();
      BakeryKitchenManager& k = *kitchen;
      for (int i = 0; i < worktops; ++i) {
        auto* worktop = scene.Touchable("Plate" + std::to_string(i), {-5.0f + 1.8f * i, -3.5f, 0}, nullptr, nullptr,
                                        {1.4f, 1.0f, 1.0f});
        worktop->AddComponent<PlateDetails>()->ID = i;
        Drawn(worktop, "worktop");
        engine::GameObject* item = scene.Object("Item", worktop->transform()->position(), worktop);
        CakeItem(item);
        // An empty worktop shows no cake; its first base switches the picture on.
        item->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
        k.slab.push_back(worktop->transform());
      }
      for (int i = 0; i < ovens; ++i) {
        auto* slot = scene.Touchable("Slot" + std::to_string(i), {-5.0f + 2.2f * i, -1.2f, 0}, nullptr, nullptr,
                                     {1.4f, 1.0f, 1.0f});
        auto* oven = slot->AddComponent<PizzaOven>();
        oven->ID = i;
        oven->isUnlocked = true;
        // The oven's cake is touched on its own collider, in front of the
        // slot's; an empty oven's is off.
        auto* item = scene.Touchable("Item", slot->transform()->position() + engine::Vector3{0, 0, -0.2f}, slot,
                                     nullptr, {1.0f, 0.8f, 1.0f});
        item->GetComponent<engine::BoxCollider>()->set_enabled(false);
        CakeItem(item);
        oven->itemRenderer = item->GetComponent<engine::SpriteRenderer>();
        oven->item = item->transform();
        scene.Object("Locked", {}, slot);
        oven->closedDoor = scene.Object("CloseDoor", {}, slot);
        oven->openedDoor = Hidden(scene.Object("OpenDoor", {}, slot));
        oven->ovenLight = scene.Object("Light", {}, slot);
        oven->set_enabled(false);
        k.pizzaOven.push_back(slot->transform());
      }
      auto stations = [&](const std::string& prefix, float y, int id,
                          std::vector<engine::Ref<engine::GameObject>>& into) {
        for (int level = 0; level < 4; ++level) {
          auto* station =
              scene.Touchable(prefix + std::to_string(level), {-7.8f, y, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f});
          station->AddComponent<IngredientDetails>()->ID = id;
          Drawn(station, prefix + "sprite");
          if (level != 0) Hidden(station);
          into.push_back(station);
        }
      };
      stations("Ingredient_CakeBaseSquare_", 4.5f, kSquareBaseId, k.squareCakeBase);
      stations("Ingredient_CakeBaseRound_", 3.5f, kRoundBaseId, k.roundCakeBase);
      stations("ButterCream_", 2.5f, 22, k.butterCream);
      stations("Glaze_", 1.5f, 23, k.glaze);
      stations("Raspberry_", 0.5f, 24, k.strawberry);
      stations("Orange_", -0.5f, 25, k.pineapple);
      stations("Cherry_", -1.5f, 26, k.cherry);
      stations("Gems_", -2.5f, 27, k.kiwi);

      auto* cupHolder = scene.Object("CupHolder", {5, 0.5f, 0});
      cup = scene.Touchable("Main Beverage", {5, 0.5f, 0}, cupHolder, nullptr, {0.8f, 0.8f, 1.0f});
      Product(cup, 130, 7);
      scene.Object("Lid", {}, cupHolder);
      scene.Object("Rim", {}, cupHolder);
      scene.Object("Shadow", {}, cupHolder);
      auto* wafflePlate = scene.Object("WafflePlate", {5, -1.5f, 0});
      Drawn(wafflePlate, "wafflePlate");
      waffle = scene.Touchable("Appetizer", {5, -1.5f, 0}, wafflePlate, nullptr, {0.8f, 0.8f, 1.0f});
      Product(waffle, 131, 6);
      donutTray = scene.Touchable("Donut Parent", {3, 0.5f, 0}, nullptr, nullptr, {1.0f, 0.8f, 1.0f});
      for (int i = 0; i < 4; ++i) Product(scene.Object("Donut" + std::to_string(i), {3, 0.5f, 0}, donutTray), 132, 9);
      donutTray->AddComponent<SpecialItem2>();

      auto* bin = scene.Touchable("DustBin", {7.5f, 3, 0});
      Hidden(scene.Object("open", {}, bin));
      scene.Object("close", {}, bin);
      k.dustbin = bin;
      k.refillSpecialItem2 = Hidden(scene.Object("RefillDonutButton", {7.5f, 1.8f, 0}));
      k.resultScreenObject = Hidden(scene.Object("ResultScreen"));
      k.targetPosForCollectable = scene.Object("CoinTarget", {-4, 4.8f, 0})->transform();
      k.scoreDeduction = scene.Object("ScoreDeduction")->AddComponent<engine::ui::Text>();
      k.scoreDeductionAnimator = k.scoreDeduction->gameObject()->AddComponent<engine::Animator>();
      k.hotChocolateDeliverySprite = kitchenkit::SpriteTable("hotChocolateDelivery");
      k.donutDeliverySprite = kitchenkit::SpriteTable("donutDelivery");
      k.squareCakeBaseCookedSprite = kitchenkit::SpriteTable("squareCakeBaseCooked");
      k.mSquareCakeBaseCookedSprite = kitchenkit::SpriteTable("mSquareCakeBaseCooked");
      k.roundCakeBaseCookedSprite = kitchenkit::SpriteTable("roundCakeBaseCooked");
      k.mRoundCakeBaseCookedSprite = kitchenkit::SpriteTable("mRoundCakeBaseCooked");
      k.mGlazeSquareCookedSprite = kitchenkit::SpriteTable("mGlazeSquareCooked");
      k.mGlazeRoundCookedSprite = kitchenkit::SpriteTable("mGlazeRoundCooked");
      if (beforeStart) beforeStart(k);
    }
    Step();
    kitchen->offsetY = 0;
  }

  static void Product(engine::GameObject* item, int id, int price) {
    auto* record = item->AddComponent<ProductDetails>();
    record->ID = id;
    record->price = price;
    Drawn(item, "product" + std::to_string(id));
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Station(const std::vector<engine::Ref<engine::GameObject>>& list) const { return list[0].get(); }
  engine::GameObject* SquareBase() const { return Station(kitchen->squareCakeBase); }
  engine::GameObject* RoundBase() const { return Station(kitchen->roundCakeBase); }
  engine::GameObject* ButterCream() const { return Station(kitchen->butterCream); }
  engine::GameObject* Glaze() const { return Station(kitchen->glaze); }
  engine::GameObject* Worktop(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* WorktopItem(int i) const { return Worktop(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* WorktopRecord(int i) const { return WorktopItem(i)->GetComponent<ProductManager>(); }
  PlateDetails* Details(int i) const { return Worktop(i)->GetComponent<PlateDetails>(); }
  engine::GameObject* OvenSlot(int i) const { return kitchen->pizzaOven.at(static_cast<size_t>(i))->gameObject(); }
  PizzaOven* Oven(int i) const { return OvenSlot(i)->GetComponent<PizzaOven>(); }
  engine::GameObject* OvenItem(int i) const { return OvenSlot(i)->transform()->Find("Item")->gameObject(); }
  static engine::GameObject* Child(engine::GameObject* go, const std::string& name) {
    engine::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }
  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }
  static bool SpriteOn(const engine::GameObject* go) {
    auto* r = go->GetComponent<engine::SpriteRenderer>();
    return r != nullptr && r->enabled();
  }
  static std::string SpriteNameOf(const engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : std::string();
  }

  // Frames until no copy is held (the flight home has arrived); false after maxFrames.
  bool RunUntilHandEmpty(int maxFrames = 240) {
    return RunUntil([&] { return !kitchen->selectedObject; }, maxFrames);
  }

  // A square cake with butter cream on worktop `i`, made by touches.
  void ButterCreamCake(int i = 0) {
    TapAt(At(SquareBase()));
    DragDrop(At(ButterCream()), At(Worktop(i)));
  }

  // A baked cake `productId` in oven `slot` on the holder of base `baseId`,
  // with the dressings `layers` shown.
  void BakedCakeInOven(int slot, int productId, int baseId, const std::vector<int>& layers = {kButterCreamId}) {
    engine::GameObject* item = OvenItem(slot);
    auto* record = item->GetComponent<ProductManager>();
    record->productID = productId;
    record->isItemPrepared = true;
    record->productPrice = 12;
    record->XP = 3;
    Oven(slot)->isEmpty = false;
    item->SetActive(true);
    item->GetComponent<engine::BoxCollider>()->set_enabled(true);
    for (const char* name : {"SquareCakeBase", "RoundCakeBase"}) Child(item, name)->SetActive(false);
    engine::GameObject* holder = Child(item, baseId == kSquareBaseId ? "SquareCakeBase" : "RoundCakeBase");
    holder->SetActive(true);
    for (int i = 0; i < holder->transform()->childCount(); ++i) {
      engine::GameObject* layer = holder->transform()->GetChild(i)->gameObject();
      auto* id = layer->GetComponent<IngredientDetails>();
      if (id != nullptr && std::find(layers.begin(), layers.end(), id->ID) != layers.end()) layer->SetActive(true);
    }
  }

  // A customer at counter place `place` wanting `order`.
  Guest Seat(int place, const std::vector<int>& order) {
    auto* figure = scene.Touchable("Customer" + std::to_string(place + 1), {-3.0f + 2.0f * place, 3.5f, 0}, nullptr,
                                   kitchen, {1.2f, 1.6f, 1.0f});
    figure->AddComponent<CustomerID>()->ID = place;
    for (int c = 0; c < CustomerHandler::customerDefaultChildCount; ++c)
      scene.Object("Part" + std::to_string(c), figure->transform()->position(), figure);
    for (int id : order) {
      auto* callout = scene.Object(std::to_string(id), figure->transform()->position(), figure);
      callout->AddComponent<ProductDetails>()->ID = id;
      Drawn(callout, "callout");
    }
    MoveCustomer* move = kitchenkit::MakeCustomer(scene, *handler, figure, place);
    move->customerID = place;
    move->customerDataIndex = place;
    move->customerNumber = place;
    if (static_cast<int>(kitchen->scaleCustomers.size()) <= place)
      kitchen->scaleCustomers.resize(static_cast<size_t>(place) + 1);
    kitchen->scaleCustomers[static_cast<size_t>(place)] = {1.0f, 1.0f, figure->transform()};
    return {figure, move};
  }

  BakeryOnBoarding& Lesson() { return *onBoarding; }
  // A lesson step showing, with one of the two cake orders running.
  void AtStep(InGameBoardingIDs step, bool squareCake, bool glazedCake = false) {
    onBoarding->playing = true;
    onBoarding->current = step;
    onBoarding->squareCake = squareCake;
    onBoarding->glazedCake = glazedCake;
  }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades;
  std::shared_ptr<BakeryOnBoarding> onBoarding;
  kitchenkit::RecordingSinks sinks;
  BakeryKitchenManager* kitchen = nullptr;
  CustomerHandler* handler = nullptr;
  engine::GameObject* cup = nullptr;
  engine::GameObject* waffle = nullptr;
  engine::GameObject* donutTray = nullptr;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace bakerytest
