#pragma once
// The oriental kitchen's set-up and serve tests: a small oriental kitchen
// with its stations named as the street's scene names them, woken and
// started on the level screen.
//
//   class OrientalSetUpTest : public orientaltest::OrientalKitchenTest {};
//   TEST_F(OrientalSetUpTest, ...) {
//     ApplianceRow(1).upgradeLevel = 2;      // rows changed before the start
//     Start();                               // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   plate places "Plate0".."Plate3" at y -3.5, x -5 + 1.8 i (PlateDetails{ID
//     i}, a faded sprite, a collider, a lock "Lock"); child "Item"
//     (ProductManager, a sprite) with the hidden layers "T" (35), "F" (36),
//     "S" (37), "B" (38), "Sg" (39), "N" (40), each drawn.
//   pans "Pan0".."Pan11" (FryingPanDetails{ID i}, hidden, switched off so
//     they do not cook by themselves) under "Pans", each with a drawn piece
//     "Cooking Ingredient"; two raw stocks "RawTofu", "RawFish" as the
//     pan station's objects; the conveyor "AutoCooker" (hidden).
//   stocks by level, two hidden pieces each: plateChunk, tofuChunk, fishChunk,
//     steakChunk, bokChoyChunk, soyGravyChunk, noodlesChunk.
//   the food warmer "FoodWarmer" (a sprite) with four hidden places "Warm<i>".
//   three tea machines "TeaMachine<i>" (hidden) under "BeverageManager", each
//   holding a cup "Main Beverage"
//     (BeverageDispenser{ID i}, ProductDetails 213); a teapot "TeaPot<i>"
//     each, drawn.
//   the stew pot "StewPot" (hidden), raw dumplings "Appetizer_Raw" by level
//     (hidden), three dumpling plates (hidden, faded, "Lock" and "Portion").
//   the pudding tray "SpecialItem Parent" (a SpecialItem2 with four pieces
//     "SpecialItem2" of ProductDetails 215) with its collider as the
//     kitchen's puddingTray (off), the refill button (hidden), and the
//     counter pieces of the kit (dust bin, result screen, coin target,
//     deduction label).
//
// The catalogue: tofu, bok choy, noodles, green tea and every appliance
// unlock at level 0, fish, steak, soy gravy, dumplings and pudding at
// kLater. Capacities by level: tea {1, 2, 2, 3}, plate places {2, 3, 4, 4},
// plates {5, 6, 7, 8} (a fresh plate's price), tofu pans {2, 3, 4, 4}, fish
// pans and warmer {1, 2, 3, 4}, stew pot {1, 2, 3, 3}, steak pans {2, 2, 3,
// 4}. The missions judge the street's windows (`missions.judged`) and log
// them as "Missions.<Method>"; the customers' special items log
// "Customer.InstantiateSpecialItem:<place>".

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
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"

namespace orientaltest {

// The street's timed missions, judged as `judged` says.
class OrientalMissions : public kitchenkit::JudgedMissions {
 public:
  using JudgedMissions::JudgedMissions;
  bool CheckNoOfGreenTeaServedIn8Seconds() override { return Judge("CheckNoOfGreenTeaServedIn8Seconds"); }
  bool CheckNoOfTofuServedIn7Seconds() override { return Judge("CheckNoOfTofuServedIn7Seconds"); }
  bool CheckNoOfPuddingServedIn2Seconds() override { return Judge("CheckNoOfPuddingServedIn2Seconds"); }
};

class OrientalKitchenTest : public kitchenkit::CounterKitchenTest<AsianKitchenManager> {
 protected:
  static constexpr int kLater = 100;
  static constexpr int kStreet = AsianKitchenManager::kStreet;
  // Ingredient, appliance and product entries of the street.
  enum { kTofuEntry, kFishEntry, kSteakEntry, kBokChoyEntry, kSoyGravyEntry, kNoodlesEntry };
  enum { kTea, kPlaces, kPlates, kTofuPans, kFishPans, kStewPot, kSteakPans };
  enum { kGreenTeaEntry, kDumplingEntry, kPuddingEntry };

  void SetUp() override {
    CounterKitchenTest::SetUp();
    dishLayers = {35, 38};
    AutoCookerManager::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<OrientalMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = kTofuEntry; entry <= kNoodlesEntry; ++entry) {
      const bool always = entry == kTofuEntry || entry == kBokChoyEntry || entry == kNoodlesEntry;
      upgrades->Ingredient(kStreet, entry, 0, always ? 0 : kLater, {1 + entry, 10, 20, 30});
    }
    upgrades->Product(kStreet, kGreenTeaEntry, 0, 0);
    upgrades->Product(kStreet, kDumplingEntry, 0, kLater);
    upgrades->Product(kStreet, kPuddingEntry, 0, kLater);
    upgrades->Appliance(kStreet, kTea, 0, {1, 2, 2, 3});
    upgrades->Appliance(kStreet, kPlaces, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, kPlates, 0, {5, 6, 7, 8});
    upgrades->Appliance(kStreet, kTofuPans, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, kFishPans, 0, {1, 2, 3, 4});
    upgrades->Appliance(kStreet, kStewPot, 0, {1, 2, 3, 3});
    upgrades->Appliance(kStreet, kSteakPans, 0, {2, 2, 3, 4});
  }

  void TearDown() override {
    CounterKitchenTest::TearDown();
    AutoCookerManager::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(AsianKitchenManager&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  void Build(const std::function<void(AsianKitchenManager&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    AsianKitchenManager& k = *CreateKitchen("AsianKitchenManager");
    const std::pair<const char*, int> layers[] = {{"T", 35}, {"F", 36}, {"S", 37}, {"B", 38}, {"Sg", 39}, {"N", 40}};
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* place = PlateSlot(i, {-5.0f + 1.8f * i, -3.5f, 0});
      place->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.4f));
      engine::GameObject* item = place->transform()->GetChild(0)->gameObject();
      Drawn(item, "platePicture");
      for (const auto& [name, id] : layers) {
        auto* layer = Hidden(scene.Object(name, item->transform()->position(), item));
        layer->AddComponent<IngredientDetails>()->ID = id;
        Drawn(layer, std::string("layer") + name);
      }
      k.slab.push_back(place->transform());
      k.slabLock.push_back(scene.Object("Lock", {}, place));
    }

    k.fryingPanParentObj = Hidden(scene.Object("Pans"));
    for (int i = 0; i < 12; ++i) {
      auto* pan = Hidden(scene.Touchable("Pan" + std::to_string(i), {-6.0f + i, 1.0f, 0}, k.fryingPanParentObj.get(),
                                         nullptr, {0.8f, 0.8f, 1.0f}));
      Drawn(pan, "scenePan");
      auto* details = pan->AddComponent<FryingPanDetails>();
      details->ID = i;
      details->set_enabled(false);
      Drawn(scene.Object("Cooking Ingredient", pan->transform()->position(), pan), "piece");
      k.fryingPan.push_back(pan->transform());
    }
    k.ingredientCookable = {scene.Object("RawTofu"), scene.Object("RawFish")};
    k.autoCooker = Hidden(scene.Object("AutoCooker"));

    for (auto* chunks : {&k.plateChunk, &k.tofuChunk, &k.fishChunk, &k.steakChunk, &k.bokChoyChunk, &k.soyGravyChunk,
                         &k.noodlesChunk}) {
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
    for (int n = 1; n <= 4; ++n) k.foodWarmerSprites.push_back(Sprite("warmer" + std::to_string(n)));
    for (int i = 0; i < 4; ++i) {
      auto* place = Hidden(scene.Object("Warm" + std::to_string(i), {}, warmer));
      scene.Object("Piece", {}, place)->AddComponent<IngredientDetails>()->ID = -1;
      k.storage.push_back(place->transform());
    }

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < 3; ++i) {
      auto* machine = Hidden(scene.Object("TeaMachine" + std::to_string(i), {3.0f + i, 0.5f, 0}, drinks->gameObject()));
      auto* cup = scene.Touchable("Main Beverage", {3.0f + i, 0.5f, 0}, machine, nullptr, {0.8f, 0.8f, 1.0f});
      auto* dispenser = cup->AddComponent<BeverageDispenser>();
      dispenser->ID = i;
      auto* record = cup->AddComponent<ProductDetails>();
      record->ID = 213;
      record->price = 3;
      record->XP = 1;
      drinks->spriteRanderer.push_back(Drawn(cup, "teaGlass"));
      drinks->colaDispencer.push_back(dispenser);
      drinks->colaTransform.push_back(cup);
      drinks->productDetails.push_back(record);
      k.teaPotObj.push_back(scene.Object("TeaPot" + std::to_string(i), {3.0f + i, 1.0f, 0}));
      Drawn(k.teaPotObj.back().get(), "sceneTeaPot");
    }

    k.stewPot = Hidden(scene.Object("StewPot", {6, -1.5f, 0}));
    for (int level = 0; level < 4; ++level)
      k.appetizerRaw.push_back(Hidden(scene.Object("Appetizer_Raw", {6, -1.5f, 0})));
    for (int i = 0; i < 3; ++i) {
      auto* plate = Hidden(scene.Object("DumplingPlate" + std::to_string(i), {4.0f + i, -2.5f, 0}));
      Drawn(plate, "dumplingPlate")->set_enabled(false);
      scene.Object("Lock", {}, plate);
      Drawn(scene.Object("Portion", {}, plate), "portion");
      k.appetizerPlates.push_back(plate);
    }

    puddingTray = scene.Touchable("SpecialItem Parent", {3, -1.0f, 0}, scene.Object("PuddingStand", {3, -1.0f, 0}),
                                  nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < 4; ++i) kitchenkit::ProductItem(scene, "SpecialItem2", {3, -1.0f, 0}, 215, 9, 2, puddingTray);
    puddingTray->AddComponent<SpecialItem2>();
    k.puddingTray = puddingTray->GetComponent<engine::BoxCollider>();
    k.puddingTray->set_enabled(false);
    k.refillSpecialItem = Hidden(scene.Object("RefillPuddingButton", {3, -2.0f, 0}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.55f, 0.7f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(AsianKitchenManager& k) {
    k.fryingPanSprites.clear();
    for (const char* kind : {"tofuPan", "fishPan", "steakPan"})
      for (const auto& sprite : SpriteTable(kind)) k.fryingPanSprites.push_back(sprite);
    k.teaPotSprites = SpriteTable("teaPot");
    k.plateSprites = SpriteTable("plates");
    k.tofuSprites = SpriteTable("tofu");
    k.fishSprites = SpriteTable("fish");
    k.steakSprites = SpriteTable("steak");
    k.bokchoySprites = SpriteTable("bokChoy");
    k.soygravySprites = SpriteTable("soyGravy");
    k.noodlesSprites = SpriteTable("noodles");
    for (auto* stages : {&k.fryingPanTofuCombination, &k.fryingPanFishCombination, &k.fryingPanSteakCombination}) {
      stages->clear();
      const std::string stem = stages == &k.fryingPanTofuCombination   ? "tofuStage"
                               : stages == &k.fryingPanFishCombination ? "fishStage"
                                                                       : "steakStage";
      for (int level = 0; level < 4; ++level) {
        FryingPanIngredientsCombinations entry;
        for (int s = 0; s < 3; ++s)
          entry.sprite.push_back(Sprite(stem + std::to_string(level) + "_" + std::to_string(s)));
        stages->push_back(entry);
      }
    }
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* PuddingPiece(int i) const { return puddingTray->transform()->GetChild(i)->gameObject(); }
  // A callout's rest size: plate dishes, green tea, dumplings, puddings.
  float RestOf(int id) const override {
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    if (id >= 189 && id <= 212) return rest[0];
    return id == 213 ? rest[1] : id == 214 ? rest[2] : rest[3];
  }
  // The customer's pudding order (asked for when `isOrdered`), with its
  // callout "SpecialItem2" once asked for.
  void PuddingOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrder(g, 215, isOrdered, isTimeOver);
  }

  std::shared_ptr<OrientalMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  engine::GameObject* puddingTray = nullptr;
};

}  // namespace orientaltest
