#pragma once
// The breakfast kitchen's set-up, serve and dust-bin tests: a small
// breakfast kitchen with its stations named as the street's scene names
// them, woken and started on the level screen.
//
//   class BreakfastSetUpTest : public breakfasttest::BreakfastKitchenTest {};
//   TEST_F(BreakfastSetUpTest, ...) {
//     ApplianceRow(kEggPans).upgradeLevel = 2;  // rows changed before the start
//     Start();                                  // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   plate places "Plate0".."Plate4" at y -3.5 (PlateDetails{ID i}, a faded
//     sprite, a collider, a lock "Lock"); child "Item" (ProductManager, a
//     sprite) with the hidden layers "E" (51), "Ft" (52), "Tt" (53), "B"
//     (54), "Ss" (55), "Bn" (56), each drawn.
//   pans "Pan0".."Pan11" at y 1, x -6 + i (FryingPanDetails{ID i}, hidden,
//     switched off so they do not cook by themselves) under "Pans", each
//     with a touchable piece "Cooking Ingredient" without a picture; two raw sources "RawEgg",
//     "RawBacon" as the pan station's objects; the auto-cooker "AutoCooker"
//     (hidden).
//   stocks by level, two hidden pieces each: plateChunk, eggChunk,
//     friedTomatoesChunk, toastChunk, baconChunk, sausageChunk, bakedbeanChunk.
//   the hot plate "FoodWarmer" (a sprite) with four hidden places
//     "Storage<i>", each holding a piece (IngredientDetails -1).
//   three juice machines "JuiceMachine<i>" (hidden) under "BeverageManager",
//     each holding a cup "Main Beverage" (BeverageDispenser{ID i},
//     ProductDetails 248, price 3, xp 1).
//   the stew pot "StewPot" (hidden), raw pancakes "Appetizer_Raw" by level
//     (hidden), four pancake plates (hidden, faded, "Cover" and "Pancake").
//   the pastry tray "SpecialItem Parent" (a SpecialItem2 with four pieces
//     "SpecialItem2" of ProductDetails 271, price 9, xp 2, and four hidden
//     shadows) with its collider as the kitchen's danishPastryTray (off), the
//     refill button (hidden), and the counter pieces of the kit.
//
// The catalogue: egg, tomatoes, toast, juice and every appliance unlock at
// level 0; bacon, sausage, beans, pancakes and pastries at kLater.
// Ingredient prices {1 + entry, 10, 20, 30} by level. Capacities by level:
// juice {1, 2, 2, 3}, egg pans {2, 3, 4, 4}, plate places {2, 3, 4, 5},
// plate look {1, 1, 1, 1}, hot plate {1, 2, 3, 4}, bacon pans {1, 2, 3, 4},
// pancake station {1, 2, 3, 4}, sausage pans {2, 2, 3, 4}. The missions
// judge the street's windows (`missions.judged`) and log them as
// "Missions.<Method>".

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"

namespace breakfasttest {

// The street's timed missions, judged as `judged` says.
class BreakfastMissions : public kitchenkit::JudgedMissions {
 public:
  using JudgedMissions::JudgedMissions;
  bool CheckNoOfBreakfastCustomerServeIn1Seconds() override {
    return Judge("CheckNoOfBreakfastCustomerServeIn1Seconds");
  }
  bool CheckNoOfBreakfastServe2EggIn3Seconds() override { return Judge("CheckNoOfBreakfastServe2EggIn3Seconds"); }
  bool CheckNoOfBreakfastServe2PancakeIn7Seconds() override {
    return Judge("CheckNoOfBreakfastServe2PancakeIn7Seconds");
  }
  bool CheckNoOfBreakfastServe2JuiceIn2Seconds() override { return Judge("CheckNoOfBreakfastServe2JuiceIn2Seconds"); }
  bool CheckNoOfBreakfastServe4SausageIn6Seconds() override {
    return Judge("CheckNoOfBreakfastServe4SausageIn6Seconds");
  }
  bool CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds() override {
    return Judge("CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds");
  }
};

class BreakfastKitchenTest : public kitchenkit::CounterKitchenTest<BreakfastKitchenManager> {
 protected:
  using K = BreakfastKitchenManager;
  static constexpr int kLater = 100;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 5;

  void SetUp() override {
    CounterKitchenTest::SetUp();
    dishLayers = {51, 52};
    AutoCookerManager::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<BreakfastMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kEgg; entry <= K::kBakedBeans + 1; ++entry) {
      const bool always = entry == K::kEgg || entry == K::kFriedTomatoes || entry == K::kToast;
      upgrades->Ingredient(kStreet, entry, 0, always ? 0 : kLater, {1 + entry, 10, 20, 30});
    }
    upgrades->Product(kStreet, K::kDanishPastryEntry, 0, kLater);
    upgrades->Product(kStreet, K::kPancakeEntry, 0, kLater);
    upgrades->Product(kStreet, K::kOrangeJuiceEntry, 0, 0);
    upgrades->Appliance(kStreet, K::kJuiceDispensers, 0, {1, 2, 2, 3});
    upgrades->Appliance(kStreet, K::kEggPans, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kPlatePlaces, 0, {2, 3, 4, 5});
    upgrades->Appliance(kStreet, K::kPlateLook, 0, {1, 1, 1, 1});
    upgrades->Appliance(kStreet, K::kFoodWarmer, 0, {1, 2, 3, 4});
    upgrades->Appliance(kStreet, K::kBaconPans, 0, {1, 2, 3, 4});
    upgrades->Appliance(kStreet, K::kPancakeStation, 0, {1, 2, 3, 4});
    upgrades->Appliance(kStreet, K::kSausagePans, 0, {2, 2, 3, 4});
  }

  void TearDown() override {
    CounterKitchenTest::TearDown();
    AutoCookerManager::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("BreakfastKitchenManager");
    for (int i = 0; i < kPlaces; ++i)
      CounterPlace(i, {{"E", 51}, {"Ft", 52}, {"Tt", 53}, {"B", 54}, {"Ss", 55}, {"Bn", 56}});

    k.fryingPanParentObj = Hidden(scene.Object("Pans"));
    for (int i = 0; i < 12; ++i) {
      auto* pan = Hidden(scene.Object("Pan" + std::to_string(i), {-6.0f + i, 1.0f, 0}, k.fryingPanParentObj.get()));
      Drawn(pan, "scenePan");
      auto* details = pan->AddComponent<FryingPanDetails>();
      details->ID = i;
      details->set_enabled(false);
      // An empty pan's piece shows no picture.
      Drawn(scene.Touchable("Cooking Ingredient", pan->transform()->position(), pan, nullptr, {0.8f, 0.8f, 1.0f}))
          ->set_sprite(nullptr);
      k.fryingPan.push_back(pan->transform());
    }
    k.ingredientCookable = {scene.Object("RawEgg"), scene.Object("RawBacon")};
    k.autoCooker = Hidden(scene.Object("AutoCooker"));

    for (auto* chunks : {&k.plateChunk, &k.eggChunk, &k.friedTomatoesChunk, &k.toastChunk, &k.baconChunk,
                         &k.sausageChunk, &k.bakedbeanChunk}) {
      const std::string stem = "Chunk" + std::to_string(chunks - &k.plateChunk);
      for (int level = 0; level < 4; ++level) {
        IngredientChunk chunk;
        for (int p = 0; p < 2; ++p)
          chunk.obj.push_back(Hidden(scene.Object(stem + "_" + std::to_string(level) + "_" + std::to_string(p))));
        chunks->push_back(chunk);
      }
    }

    auto* warmer = scene.Object("FoodWarmer");
    k.foodWarmerSpriteRendrer = Drawn(warmer, "warmerScene");
    for (int i = 0; i < 4; ++i) {
      auto* place = Hidden(scene.Touchable("Storage" + std::to_string(i + 1), {-2.0f + i, 2.0f, 0}, warmer, nullptr,
                                           {0.8f, 0.8f, 1.0f}));
      auto* piece = scene.Object("Cooked Ingredients", place->transform()->position(), place);
      piece->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(piece)->set_sprite(nullptr);
      k.storage.push_back(place->transform());
    }

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < 3; ++i) {
      auto* machine =
          Hidden(scene.Object("JuiceMachine" + std::to_string(i), {3.0f + i, 0.5f, 0}, drinks->gameObject()));
      auto* cup = scene.Touchable("Main Beverage", {3.0f + i, 0.5f, 0}, machine, nullptr, {0.8f, 0.8f, 1.0f});
      auto* dispenser = cup->AddComponent<BeverageDispenser>();
      dispenser->ID = i;
      auto* record = cup->AddComponent<ProductDetails>();
      record->ID = K::kOrangeJuiceId;
      record->price = 3;
      record->XP = 1;
      drinks->spriteRanderer.push_back(Drawn(cup, "juiceGlass"));
      drinks->colaDispencer.push_back(dispenser);
      drinks->colaTransform.push_back(cup);
      drinks->productDetails.push_back(record);
      Hidden(scene.Object("Shadow", {}, machine));
    }

    k.stewPot = Hidden(scene.Object("StewPot", {6, -1.5f, 0}));
    for (int level = 0; level < 4; ++level)
      k.appetizerRaw.push_back(Hidden(scene.Object("Appetizer_Raw", {6, -1.5f, 0})));
    for (int i = 0; i < 4; ++i) {
      auto* plate = Hidden(scene.Object("PancakePlate" + std::to_string(i), {4.0f + i, -2.5f, 0}));
      Drawn(plate, "pancakePlate")->set_enabled(false);
      scene.Object("Cover", {}, plate);
      Drawn(scene.Object("Pancake", {}, plate), "pancake");
      k.appetizerPlates.push_back(plate);
    }

    pastryTray = scene.Touchable("SpecialItem Parent", {3, -1.0f, 0}, scene.Object("PastryStand", {3, -1.0f, 0}),
                                 nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < 4; ++i)
      kitchenkit::ProductItem(scene, "SpecialItem2", {3, -1.0f, 0}, K::kDanishPastryId, 9, 2, pastryTray);
    auto* tray = pastryTray->AddComponent<SpecialItem2>();
    for (int i = 0; i < 4; ++i) tray->shadowObj.push_back(Hidden(scene.Object("PastryShadow" + std::to_string(i))));
    k.danishPastryTray = pastryTray->GetComponent<engine::BoxCollider>();
    k.danishPastryTray->set_enabled(false);
    k.refillSpecialItem = Hidden(scene.Object("RefillPastryButton", {3, -2.0f, 0}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.55f, 0.7f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.fryingPanSprites.clear();
    for (const char* kind : {"eggPan", "baconPan", "sausagePan"})
      for (const auto& sprite : SpriteTable(kind)) k.fryingPanSprites.push_back(sprite);
    k.foodWarmerSprites.clear();
    for (int n = 1; n <= 4; ++n) k.foodWarmerSprites.push_back(Sprite("warmer" + std::to_string(n)));
    k.storageEggSprites = Sprite("eggOnHotPlate");
    k.plateSprites = SpriteTable("plates");
    k.breakfastEggSprites = SpriteTable("egg");
    k.friedTomatoeskSprites = SpriteTable("tomatoes");
    k.toastSprites = SpriteTable("toast");
    k.baconSprites = SpriteTable("bacon");
    k.sausageSprites = SpriteTable("sausage");
    k.bakedBeansSprites = SpriteTable("beans");
    for (auto* stages : {&k.fryingPanEggCombination, &k.fryingPanBaconCombination, &k.fryingPanSausageCombination}) {
      stages->clear();
      const std::string stem = stages == &k.fryingPanEggCombination     ? "eggStage"
                               : stages == &k.fryingPanBaconCombination ? "baconStage"
                                                                        : "sausageStage";
      for (int level = 0; level < 4; ++level) {
        FryingPanIngredientsCombinations entry;
        for (int s = 0; s < 3; ++s)
          entry.sprite.push_back(Sprite(stem + std::to_string(level) + "_" + std::to_string(s)));
        stages->push_back(entry);
      }
    }
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* PanPiece(int i) const { return Pan(i)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* Storage(int i) const { return kitchen->storage.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PastryPiece(int i) const { return pastryTray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* PastryShadow(int i) const {
    return pastryTray->GetComponent<SpecialItem2>()->shadowObj.at(static_cast<size_t>(i)).get();
  }
  // A callout's rest size: plate dishes, orange juice, pancakes, pastries.
  float RestOf(int id) const override {
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsPlateDish(id)) return rest[0];
    return id == K::kOrangeJuiceId ? rest[1] : id == K::kPancakeId ? rest[2] : rest[3];
  }
  // The customer's pastry order (asked for when `isOrdered`), with its
  // callout "SpecialItem2" once asked for.
  void PastryOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrder(g, K::kDanishPastryId, isOrdered, isTimeOver);
  }

  std::shared_ptr<BreakfastMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  engine::GameObject* pastryTray = nullptr;
};

}  // namespace breakfasttest
