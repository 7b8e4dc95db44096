#pragma once
// The donut kitchen's tests: a small donut kitchen with its stations named
// as the street's scene names them, woken and started on the level screen.
//
//   class DonutSetUpTest : public donuttest::DonutKitchenTest {};
//   TEST_F(DonutSetUpTest, ...) {
//     ApplianceRow(K::kTabletopEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                           // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four plate places "Plate_1".."Plate_4" at y -3.5 (the kit's counter
//     places, PlateDetails 0 to 3, each with its lock "Lock"), each holding
//     the hidden "Item" (its ProductManager) with the hidden layers "Donut"
//     (161), "Sprinkles" (160), "HotChocolate" (162), "Marshmallow" (163) and
//     "Macarons" (164), the donut layer with a child "Shadow";
//   three donut-maker pans "DonutMaker<i>" of the pans' parent "Pans" (hidden)
//     (FryingPanDetails locked, hidden), each with its cooking donut
//     "Cooked Ingredients" (hidden, IngredientDetails -1), its cover
//     "PanLock<i>" and its lids "OpenLid<i>", "CloseLid<i>";
//   three cutters "DonutsShaperDough<i>" (cutter 0 shown, 1 and 2 hidden),
//     their covers "CutterLock<i>" and raw batter "RawBatter<i>" (hidden);
//   the chunks by level (one piece each, hidden): "PlateChunk<l>",
//     "DonutBatter<l>", "SprinklePicker_<l>", "MarshmallowPicker_<l>",
//     "MacaronsPicker_<l>", and the macaron shadow "MacaronShadow";
//   four fridges by level (main object, open and closed lid; hidden) and four
//     fridge places "Storage<i>" (hidden, their colliders on, StorageDetails,
//     child "Cooked Ingredients" IngredientDetails -1) with covers
//     "StorageLock<i>";
//   the hot chocolate machine "HotChocolateMachine" (hidden, collider) and the
//     dispenser "HotChocolateDispenser" with three mugs "HotChocolateMugs_<i>"
//     (each with a cup child of IngredientDetails -1); the kitchen's counter
//     mugs "CounterMug<i>";
//   the donut-hole pan "DonutHolesPan" (hidden) with its child
//     "DonutHolesFryer" (collider off), the fryer "DonutHoleFryer" with three
//     bowls "DonutHolesCooked" (hidden, 989, price 4, xp 2);
//   two smoothie dispensers (hidden machines, cups "Main Beverage" of 990,
//     price 3, xp 1) and four smoothie machine upgrades
//     "SmoothieUpgrade<l>" (hidden);
//   the cheesecake tray "SpecialItem Parent" (a SpecialItem2 with three
//     pieces "SpecialItem2" of 991, price 7, xp 2; `cheesecakeBarsTray` its
//     collider), the refill button "CheeseCakeRefillButton" and the counter
//     pieces of the kit.
//
// The catalogue: every optional item unlocks at its own level (kUnlockAt);
// ingredient prices 10 + entry at level 0; at level 0 two dispensers, two
// plate places, two pans, one cutter, two fridge places, two donut-hole
// bowls. The missions log the five-second check as
// "Missions.CheckForMission:<mission>,<street>".

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Missions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/trays/DessertTrays.h"

namespace donuttest {

// The street's own mission check, logged as
// "Missions.CheckForMission:<mission>,<street>".
class DonutMissions : public kitchenkit::JudgedMissions {
 public:
  explicit DonutMissions(kitchenkit::CallLog* log) : JudgedMissions(log), log_(log) {}
  void CheckForMission(int missionId, int cityId) override {
    log_->Add("Missions.CheckForMission:" + kitchenkit::Args(missionId, cityId));
  }

 private:
  kitchenkit::CallLog* log_;
};

class DonutKitchenTest : public kitchenkit::CounterKitchenTest<DonutStreetKitchenManager> {
 public:
  using K = DonutStreetKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kPans = 3;
  static constexpr int kCutters = 3;
  static constexpr int kFridgePlaces = 4;
  static constexpr int kMugs = 3;
  static constexpr int kHoleBowls = 3;
  static constexpr int kDispensers = 2;
  static constexpr int kCheesecakePieces = 3;

  // The level each optional item unlocks at, told apart so a level reaches one at a time.
  static inline const std::map<int, int> kIngredientUnlock{
      {K::kHotChocolateEntry, 3}, {K::kMarshmallowEntry, 6}, {K::kMacaronEntry, 9}};
  static inline const std::map<int, int> kProductUnlock{
      {K::kStrawberrySmoothieEntry, 0}, {K::kDonutHolesEntry, 13}, {K::kCheesecakeBarsEntry, 11}};
  static constexpr int kDonutFridgeUnlock = 15;

 protected:
  void SetUp() override {
    CounterKitchenTest::SetUp();
    DonutHoleFryer::ResetForTests();
    HotChocolateDispenser::ResetForTests();
    DonutStreetKitchenManagerSprites::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<DonutMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kSprinklesEntry; entry <= K::kMacaronEntry; ++entry) {
      const auto later = kIngredientUnlock.find(entry);
      upgrades->Ingredient(kStreet, entry, 0, later == kIngredientUnlock.end() ? 0 : later->second,
                           {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    }
    for (int entry = K::kStrawberrySmoothieEntry; entry <= K::kCheesecakeBarsEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, kProductUnlock.at(entry), {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    upgrades->Appliance(kStreet, K::kSmoothieDispenserEntry, 0, {1, 2, 2, 2});
    upgrades->Appliance(kStreet, K::kPlatesEntry, 0, {1, 1, 1, 1});
    upgrades->Appliance(kStreet, K::kTabletopEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kDonutMakerEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kDonutCutterEntry, 0, {1, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kHotChocolateDispenserEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kDonutFridgeEntry, 0, {2, 3, 4, 4}, kDonutFridgeUnlock);
    upgrades->Appliance(kStreet, K::kDonutHoleFryerEntry, 0, {2, 2, 3, 3});
  }

  void TearDown() override {
    cheesecake = nullptr;
    holeFryer = nullptr;
    chocolate = nullptr;
    CounterKitchenTest::TearDown();
    DonutHoleFryer::ResetForTests();
    HotChocolateDispenser::ResetForTests();
    DonutStreetKitchenManagerSprites::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // The six saved flags, in the kitchen's unlock order.
  static inline void (*const kSavedFlags[])(const int&) = {
      &Global::set_DonutStDonutHolesUnlocked,   &Global::set_DonutStCheesecakeBarsUnlock,
      &Global::set_DonutStMarshmallowUnlocked,  &Global::set_DonutStMacaronUnlocked,
      &Global::set_DonutStHotChocolateUnlocked, &Global::set_DonutStDonutFridgeUnlocked};
  static inline int (*const kSaved[])() = {&Global::DonutStDonutHolesUnlocked,   &Global::DonutStCheesecakeBarsUnlock,
                                           &Global::DonutStMarshmallowUnlocked,  &Global::DonutStMacaronUnlocked,
                                           &Global::DonutStHotChocolateUnlocked, &Global::DonutStDonutFridgeUnlocked};
  // Every optional item's saved flag set.
  static void UnlockEverything() {
    for (auto set : kSavedFlags) set(1);
  }

  // Four hidden objects "<stem><level>".
  std::vector<engine::Ref<engine::GameObject>> ByLevel(const std::string& stem, engine::Vector3 at = {}) {
    std::vector<engine::Ref<engine::GameObject>> set;
    for (int level = 0; level < 4; ++level)
      set.emplace_back(Hidden(scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.5f, 0.5f, 1})));
    return set;
  }
  // Four chunk records, one hidden piece "<stem><level>" each, drawn.
  std::vector<IngredientChunk> Chunks(const std::string& stem, engine::Vector3 at) {
    std::vector<IngredientChunk> chunks(4);
    for (int level = 0; level < 4; ++level) {
      auto* piece = Hidden(scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.5f, 0.5f, 1}));
      Drawn(piece, stem + "Scene");
      chunks[static_cast<size_t>(level)].obj.emplace_back(piece);
    }
    return chunks;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("DonutStreetKitchenManager");

    for (int i = 0; i < kPlaces; ++i) {
      auto* place = CounterPlace(i, {{"Donut", K::kDonutBatterId},
                                     {"Sprinkles", K::kSprinklesId},
                                     {"HotChocolate", K::kHotChocolateId},
                                     {"Marshmallow", K::kMarshmallowId},
                                     {"Macarons", K::kMacaronId}});
      place->set_name("Plate_" + std::to_string(i + 1));
      Hidden(PlateItem(i));
      Drawn(scene.Object("Shadow", {}, Layer(i, "Donut")), "donutShadowScene");
    }

    k.fryingPanParentObj = Hidden(scene.Object("Pans", {0, -1, 0}));
    for (int i = 0; i < kPans; ++i) {
      const engine::Vector3 at{-1.0f + 1.5f * i, -1.0f, 0};
      auto* pan = Hidden(
          scene.Touchable("DonutMaker" + std::to_string(i), at, k.fryingPanParentObj.get(), nullptr, {0.8f, 0.8f, 1}));
      Drawn(pan, "panScene");
      pan->AddComponent<FryingPanDetails>()->isUnlocked = false;
      auto* donut = Hidden(scene.Touchable("Cooked Ingredients", at, pan, nullptr, {0.6f, 0.6f, 1}));
      donut->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(donut, "panDonutScene");
      k.fryingPan.emplace_back(pan->transform());
      k.fryingPanLock.emplace_back(Hidden(scene.Object("PanLock" + std::to_string(i), at)));
      Drawn(k.fryingPanOpenLid.emplace_back(scene.Object("OpenLid" + std::to_string(i), at, pan)).get(),
            "openLidScene");
      Drawn(k.fryingPanCloseLid.emplace_back(scene.Object("CloseLid" + std::to_string(i), at, pan)).get(),
            "closeLidScene");
    }

    for (int i = 0; i < kCutters; ++i) {
      const engine::Vector3 at{-4.0f + 1.2f * i, 0.5f, 0};
      auto* cutter = scene.Touchable("DonutsShaperDough" + std::to_string(i), at, nullptr, nullptr, {0.6f, 0.6f, 1});
      if (i > 0) Hidden(cutter);
      Drawn(cutter, "cutterScene");
      k.donutCutterObj.emplace_back(cutter);
      Drawn(k.donutCutterLock.emplace_back(scene.Object("CutterLock" + std::to_string(i), at)).get(),
            "cutterLockScene");
      Drawn(
          k.donutCutterBatterRaw.emplace_back(Hidden(scene.Object("RawBatter" + std::to_string(i), at, cutter))).get(),
          "rawBatterScene");
    }

    k.plateChunk = Chunks("PlateChunk", {-7, -2, 0});
    k.donutBatterChunk = Chunks("DonutBatter", {-7, -1, 0});
    k.sprinklesChunk = Chunks("SprinklePicker_", {-7, 0, 0});
    k.marshmallowChunk = Chunks("MarshmallowPicker_", {-7, 1, 0});
    k.macaronChunk = Chunks("MacaronsPicker_", {-7, 2, 0});
    k.macaronShadow = Hidden(scene.Object("MacaronShadow", {-7, 2, 0}));

    for (int level = 0; level < 4; ++level) {
      DonutFridge fridge;
      fridge.mainObject = Hidden(scene.Object("Fridge" + std::to_string(level), {5, -1, 0}));
      fridge.openLid = Hidden(scene.Object("FridgeOpen" + std::to_string(level), {5, -1, 0}, fridge.mainObject.get()));
      fridge.closeLid = scene.Object("FridgeClosed" + std::to_string(level), {5, -1, 0}, fridge.mainObject.get());
      k.donutFridgeObjs.push_back(fridge);
    }
    for (int i = 0; i < kFridgePlaces; ++i) {
      const engine::Vector3 at{4.0f + 1.0f * i, -1.0f, 0};
      auto* place = Hidden(scene.Touchable("Storage" + std::to_string(i), at, nullptr, nullptr, {0.8f, 0.8f, 1}));
      place->AddComponent<StorageDetails>();
      auto* kept = Hidden(scene.Object("Cooked Ingredients", at, place));
      kept->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(kept, "keptDonutScene");
      k.storage.emplace_back(place->GetComponent<engine::BoxCollider>());
      k.storageLock.emplace_back(Hidden(scene.Object("StorageLock" + std::to_string(i), at)));
    }

    k.deepFryer = Hidden(scene.Touchable("HotChocolateMachine", {2, 3, 0}));
    Drawn(k.deepFryer.get(), "chocolateMachineScene");
    chocolate = scene.Object("HotChocolateDispenser", {2, 3, 0})->AddComponent<HotChocolateDispenser>();
    for (int i = 0; i < kMugs; ++i) {
      const engine::Vector3 at{1.0f + 1.0f * i, 2.0f, 0};
      auto* mug = Hidden(scene.Object("HotChocolateMugs_" + std::to_string(i), at, chocolate->gameObject()));
      Drawn(mug, "mugScene");
      auto* cup = scene.Touchable("HotChocolateMugs_" + std::to_string(i), at, mug, nullptr, {0.5f, 0.5f, 1});
      cup->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(cup, "mugCupScene");
      chocolate->hotChocolateMugs.emplace_back(mug);
      k.hotChocolate.emplace_back(Hidden(scene.Object("CounterMug" + std::to_string(i), at)));
    }

    k.donutHolesPan = Hidden(scene.Object("DonutHolesPan", {-2, 3, 0}));
    scene.Touchable("DonutHolesFryer", {-2, 3, 0}, k.donutHolesPan.get())
        ->GetComponent<engine::BoxCollider>()
        ->set_enabled(false);
    holeFryer = scene.Object("DonutHoleFryer", {-2, 3, 0})->AddComponent<DonutHoleFryer>();
    for (int i = 0; i < kHoleBowls; ++i)
      holeFryer->donutHoles.emplace_back(Hidden(kitchenkit::ProductItem(
          scene, "DonutHolesCooked", {-3.0f + i, 2.0f, 0}, K::kDonutHolesId, 4, 2, holeFryer->gameObject())));

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < kDispensers; ++i) {
      const engine::Vector3 at{3.0f + i, 0.5f, 0};
      DrinkDispenser(i, "SmoothieDispenser" + std::to_string(i), at, K::kSmoothieId, 3, 1);
      drinks->steamParticle.push_back(Hidden(scene.Object("Steam" + std::to_string(i), at, drinks->gameObject()))
                                          ->AddComponent<engine::ParticleSystem>());
    }
    drinks->StrawberrySmoothieUpgrades = ByLevel("SmoothieUpgrade", {3, 0.5f, 0});

    auto* trayObject = scene.Touchable("SpecialItem Parent", {3, -2.0f, 0},
                                       scene.Object("CheesecakeStand", {3, -2.0f, 0}), nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kCheesecakePieces; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -2.0f, 0}, K::kCheesecakeBarsId, 7, 2, trayObject),
            "cheesecakePiece");
    cheesecake = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kCheesecakePieces; ++i)
      cheesecake->shadowObj.push_back(Hidden(scene.Object("CheesecakeShadow" + std::to_string(i))));
    k.cheesecakeBarsTray = trayObject->GetComponent<engine::BoxCollider>();
    k.refillSpecialItem =
        Hidden(scene.Touchable("CheeseCakeRefillButton", {3, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.55f, 0.6f, 0.65f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.fryingPanSprites = SpriteTable("pan");
    k.fryingPanOpenLidSprites = SpriteTable("openLid");
    k.fryingPanCloseLidSprites = SpriteTable("closeLid");
    k.plateSprites = SpriteTable("plate");
    k.sprinklesDeliverySprite = SpriteTable("sprinklesScoop");
    k.donutBatterCookedSprites = SpriteTable("donutOnPlate");
    k.marshmallowDeliverySprites = SpriteTable("marshmallowScoop");
    k.macaronDeliverySprites = SpriteTable("macaronScoop");
    k.strawberrySmoothieDeliverySprites = SpriteTable("smoothie");
    k.sprinklesSprite = SpriteTable("sprinklesOnPlate");
    k.marshmallowSprites = SpriteTable("marshmallowOnPlate");
    k.macaronSprites = SpriteTable("macaronOnPlate");
    k.cheesecakeBarsDeliverySprite = SpriteTable("cheesecake");
    k.donutBatterOnPlateShadow = Sprite("donutShadow");
    k.donutCutter.clear();
    for (int level = 0; level < 4; ++level) {
      DonutCutter cutter;
      cutter.donutCutterBottomSprite = Sprite("cutterBottom_" + std::to_string(level));
      cutter.donutCutterLidSprite = Sprite("cutterLid_" + std::to_string(level));
      cutter.donutCutterSpriteWithRawDonut = Sprite("cutterRaw_" + std::to_string(level));
      k.donutCutter.push_back(cutter);
    }
  }
  void DispenserSprites() {
    if (chocolate) chocolate->hotChocolateMugDeliverySprite = SpriteTable("chocolateOnPlate");
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Storage(int i) const { return kitchen->storage.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PanDonut(int i) const { return Pan(i)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* CheesecakePiece(int i) const { return cheesecake->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* HoleBowl(int i) const { return holeFryer->donutHoles.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* Mug(int i) const { return chocolate->hotChocolateMugs.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* HolesFryerSwitch() const {
    return kitchen->donutHolesPan->transform()->Find("DonutHolesFryer")->gameObject();
  }
  static bool ColliderOn(const engine::GameObject* go) {
    auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
    return box && box->enabled();
  }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    const auto& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsPlate(id)) return rest.at(K::kPlateCallout);
    if (id == K::kSmoothieId) return rest.at(K::kSmoothieCallout);
    if (id == K::kDonutHolesId) return rest.at(K::kDonutHolesCallout);
    if (id == K::kCheesecakeBarsId) return rest.at(K::kCheesecakeBarsCallout);
    return 1.0f;
  }

  std::shared_ptr<DonutMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  SpecialItem2* cheesecake = nullptr;
  DonutHoleFryer* holeFryer = nullptr;
  HotChocolateDispenser* chocolate = nullptr;
};

}  // namespace donuttest
