#pragma once
// The barbecue kitchen's tests: a small barbecue kitchen on the kit's street
// fixture, its stations named as the street's scene names them, woken and
// started on the level screen.
//
//   class BBQSetUpTest : public bbqtest::BBQKitchenTest {};
//   TEST_F(BBQSetUpTest, ...) {
//     ApplianceRow(kTrays).upgradeLevel = 1;  // rows changed before the start
//     Start();                                // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   plate slots "Plate0".."Plate3" at y -3.5 (PlateDetails{ID i}, a faded
//     sprite, a lock "Lock"); child "Item" (ProductManager, a sprite) with the
//     hidden foods "PorkChops" (41), "GrilledCorn" (44), "GrilledZucchini"
//     (46), "Bread" (48), each drawn.
//   side trays "Tray0", "Tray1" at y -2 (hidden, PlateDetails{ID 4, 5}, a
//     collider, switched off, a sprite, a lock "Lock"); child "Item" (ProductManager, a
//     sprite) with "MashedPotato" (42), "HushPuppies" (43), "BakedBeans" (49),
//     "Bread" (48); child "base" (drawn) with a drawn child.
//   grills "Grill0".."Grill3" (FryingPanDetails, hidden, switched off) each
//     with a drawn chop "PorkChops"; a lock each.
//   the spare plates "MainPlate" with three drawn plates.
//   decorations by level, two hidden pieces each, for every decoration list.
//   two root-beer machines "RootBeerMachine<i>" (hidden) under
//     "BeverageManager", each with a cup "Main Beverage" (BeverageDispenser{ID
//     i}, ProductDetails 220 worth 4 coins and 2 experience).
//   the oven "MacNCheeseOven" (hidden) with "Greel_0".."Greel_2" (hidden), the
//     auto oven (hidden), three mac-and-cheese plates and three corn-dog
//     plates (each under a parent, with a side child), the fryer and three
//     idle baskets (hidden).
//   the pie tray "SpecialItem Parent" (a SpecialItem2 with three pieces of
//     ProductDetails 240) as KeyLimePieTray (off), the refill button
//     (hidden); the merchandise shelves by level (ProductDetails 243, 241,
//     242, 244); the kit's counter pieces.
//
// The catalogue: pork chops, mashed potato, hush puppies and cotton candy
// at level 0, every other ingredient and product at kLater. Capacities by
// level: grills {2, 3, 4, 4}, plate slots {2, 3, 4, 4}, plates {1, 1, 1, 1}
// (a fresh plate's price 5), trays {1, 2, 2, 2} (empty-tray price {7, 8, 9,
// 10}), root beer {1, 2, 2, 2}, oven {1, 2, 3, 3}, fryer {1, 2, 3, 3}. The
// missions judge the street's windows (`missions.judged`) and log them as
// "Missions.<Method>"; the customers' special items log
// "Customer.InstantiateSpecialItem:<place>".

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"

namespace bbqtest {

// The street's timed missions, judged as `judged` says.
class BBQMissions : public kitchenkit::JudgedMissions {
 public:
  using JudgedMissions::JudgedMissions;
  bool CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds() override {
    return Judge("CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds");
  }
  bool CheckNoOfBBQRootBeersServe3In6Seconds() override { return Judge("CheckNoOfBBQRootBeersServe3In6Seconds"); }
  bool CheckNoOfBBQCornDogsServe3In6Seconds() override { return Judge("CheckNoOfBBQCornDogsServe3In6Seconds"); }
  bool CheckNoOfBBQMac_N_CheeseServe3In6Seconds() override { return Judge("CheckNoOfBBQMac_N_CheeseServe3In6Seconds"); }
};

// The tutorial's recorder, also keeping the order flags cleared and the
// step set as current.
class BBQOnBoarding : public kitchenkit::RecordingOnBoarding {
 public:
  using RecordingOnBoarding::RecordingOnBoarding;
  std::vector<contracts::OnBoardingOrderFlag> cleared;
  void ClearOrderFlag(contracts::OnBoardingOrderFlag flag) override { cleared.push_back(flag); }
  void set_currentBoardingID(InGameBoardingIDs id) override { current = id; }
};

class BBQKitchenTest : public kitchenkit::CounterKitchenTest<BBQKitchenManager> {
 protected:
  static constexpr int kLater = 100;
  static constexpr int kStreet = BBQKitchenManager::kStreet;
  enum {
    kPorkChops,
    kMashedPotato,
    kHushPuppies,
    kGrilledCorn,
    kRootBeer,
    kGrilledZucchini,
    kMacCheese,
    kBread,
    kBakedBeans,
    kCornDog
  };
  enum { kGrills, kSlots, kPlates, kTrays, kDispensers, kOven, kFryer };
  enum { kKeyLimePie, kLollipop, kMugs, kCottonCandy, kCaps };

  void SetUp() override {
    CounterKitchenTest::SetUp();
    bbqOnBoarding = kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<BBQOnBoarding>(&calls));
    onBoarding = bbqOnBoarding;
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<BBQMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = kPorkChops; entry <= kCornDog; ++entry)
      upgrades->Ingredient(kStreet, entry, 0, entry <= kHushPuppies ? 0 : kLater, {1 + entry, 10, 20, 30});
    for (int entry = kKeyLimePie; entry <= kCaps; ++entry)
      upgrades->Product(kStreet, entry, 0, entry == kCottonCandy ? 0 : kLater, {5 + entry, 15, 25, 35});
    upgrades->Appliance(kStreet, kGrills, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, kSlots, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, kPlates, 0, {1, 1, 1, 1}, 0, {5, 6, 7, 8});
    upgrades->Appliance(kStreet, kTrays, 0, {1, 2, 2, 2}, 0, {7, 8, 9, 10});
    upgrades->Appliance(kStreet, kDispensers, 0, {1, 2, 2, 2});
    upgrades->Appliance(kStreet, kOven, 0, {1, 2, 3, 3});
    upgrades->Appliance(kStreet, kFryer, 0, {1, 2, 3, 3});
  }

  void TearDown() override { CounterKitchenTest::TearDown(); }

  // The small kitchen built, then woken and started on the level screen;
  // `beforeStart` changes it first.
  void Start(const std::function<void(BBQKitchenManager&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  void Build(const std::function<void(BBQKitchenManager&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    BBQKitchenManager& k = *CreateKitchen("BBQKitchenManager");
    SpriteTables(k);

    const std::pair<const char*, int> plateFoods[] = {
        {"PorkChops", 41}, {"GrilledCorn", 44}, {"GrilledZucchini", 46}, {"Bread", 48}};
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* place = PlateSlot(i, {-5.0f + 1.8f * i, -3.5f, 0});
      place->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.4f));
      Drawn(place->transform()->GetChild(0)->gameObject(), "scenePlateItem");
      Foods(place->transform()->GetChild(0)->gameObject(), plateFoods);
      k.slab.push_back(place->transform());
      k.slabLock.push_back(scene.Object("Lock", {}, place));
    }
    const std::pair<const char*, int> trayFoods[] = {
        {"MashedPotato", 42}, {"HushPuppies", 43}, {"BakedBeans", 49}, {"Bread", 48}};
    for (int i = 0; i < 2; ++i) {
      engine::Vector3 at{-4.0f + 3.0f * i, -2.0f, 0};
      auto* side = Hidden(scene.Touchable("Tray" + std::to_string(i), at, nullptr, nullptr, {1.4f, 1.0f, 1.0f}));
      side->GetComponent<engine::BoxCollider>()->set_enabled(false);
      side->AddComponent<PlateDetails>()->ID = 4 + i;
      Drawn(side, "sceneTray")->set_color(engine::Color(1, 1, 1, 0.4f));
      auto* item = scene.Object("Item", at, side);
      item->AddComponent<ProductManager>()->item = item;
      Drawn(item, "sceneTrayItem");
      Foods(item, trayFoods);
      auto* base = scene.Object("base", at, side);
      Drawn(base, "sceneBase");
      Drawn(scene.Object("BaseTop", at, base), "sceneBaseTop");
      k.tray.push_back(side->transform());
      k.trayLock.push_back(scene.Object("Lock", {}, side));
    }

    for (int i = 0; i < 4; ++i) {
      auto* grill = Hidden(scene.Touchable("Grill" + std::to_string(i), {-6.0f + 1.5f * i, 1.0f, 0}, nullptr, nullptr,
                                           {0.8f, 0.8f, 1.0f}));
      auto* details = grill->AddComponent<FryingPanDetails>();
      details->ID = i;
      details->set_enabled(false);
      Drawn(scene.Object("PorkChops", grill->transform()->position(), grill), "chop");
      k.fryingPan.push_back(grill->transform());
      k.fryingPanLock.push_back(scene.Object("GrillLock" + std::to_string(i)));
    }
    k.mainPlate = scene.Object("MainPlate");
    for (int i = 0; i < 3; ++i) Drawn(scene.Object("Spare" + std::to_string(i), {}, k.mainPlate.get()), "spare");

    int list = 0;
    for (auto* chunks : Decorations(k)) {
      const std::string stem = "Chunk" + std::to_string(list++);
      for (int level = 0; level < 4; ++level) {
        IngredientChunk chunk;
        for (int p = 0; p < 2; ++p)
          chunk.obj.push_back(Hidden(scene.Object(stem + "_" + std::to_string(level) + "_" + std::to_string(p))));
        chunks->push_back(chunk);
      }
    }

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < 2; ++i) {
      auto* machine =
          Hidden(scene.Object("RootBeerMachine" + std::to_string(i), {3.0f + i, 0.5f, 0}, drinks->gameObject()));
      auto* cup = scene.Touchable("Main Beverage", {3.0f + i, 0.5f, 0}, machine, nullptr, {0.8f, 0.8f, 1.0f});
      auto* dispenser = cup->AddComponent<BeverageDispenser>();
      dispenser->ID = i;
      auto* record = cup->AddComponent<ProductDetails>();
      record->ID = 220;
      record->price = 4;
      record->XP = 2;
      drinks->spriteRanderer.push_back(Drawn(cup, "rootBeerGlass"));
      drinks->colaDispencer.push_back(dispenser);
      drinks->colaTransform.push_back(cup);
      drinks->productDetails.push_back(record);
    }

    k.macNCheeseOven = Hidden(scene.Object("MacNCheeseOven", {6, -1.5f, 0}));
    for (int slot = 0; slot < 3; ++slot)
      Hidden(scene.Object("Greel_" + std::to_string(slot), {}, k.macNCheeseOven.get()));
    k.macNCheeseAutoOven = Hidden(scene.Object("MacNCheeseAutoOven"));
    for (int i = 0; i < 3; ++i) {
      k.macCheesePlate.push_back(FinishedPlate("MacNCheesePlate", 6 + i, {4.0f + i, -2.5f, 0}));
      k.cornDogPlate.push_back(FinishedPlate("CornDogPlate", 9 + i, {4.0f + i, -3.5f, 0}));
      k.cornDogFryerIdle.push_back(Hidden(scene.Object("Idle" + std::to_string(i))));
    }
    k.cornDogFryer = Hidden(scene.Object("CornDogFryer"));

    pieTray = scene.Touchable("SpecialItem Parent", {3, -1.0f, 0}, scene.Object("PieStand", {3, -1.0f, 0}), nullptr,
                              {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < 3; ++i) kitchenkit::ProductItem(scene, "SpecialItem2", {3, -1.0f, 0}, 240, 9, 2, pieTray);
    pieTray->AddComponent<SpecialItem2>();
    k.KeyLimePieTray = pieTray->GetComponent<engine::BoxCollider>();
    k.KeyLimePieTray->set_enabled(false);
    k.refillSpecialItem = Hidden(scene.Object("RefillKeyLimePieButton", {3, -2.0f, 0}));

    const std::pair<std::vector<engine::Ref<engine::GameObject>>*, int> shelves[] = {
        {&k.cottonCandy, 243}, {&k.lollipop, 241}, {&k.mugs, 242}, {&k.caps, 244}};
    for (const auto& [shelf, id] : shelves)
      for (int level = 0; level < 4; ++level)
        shelf->push_back(kitchenkit::ProductItem(scene, "Merch" + std::to_string(id) + "_" + std::to_string(level),
                                                 {-6.0f + level, -1.0f, 0}, id, 0, 0));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.55f, 0.7f, 0.45f, 0.65f, 0.4f, 0.42f, 0.44f, 0.46f};
    if (beforeStart) beforeStart(k);
  }

  static std::vector<std::vector<IngredientChunk>*> Decorations(BBQKitchenManager& k) {
    return {&k.plateChunk,
            &k.trayChunk,
            &k.porkChopChunk,
            &k.mashedPotatoChunk,
            &k.hushPuppiesChunk,
            &k.GrilledCornChunk,
            &k.grilledZucchiniChunk,
            &k.bakedBeansChunk,
            &k.breadChunk,
            &k.lollipopChunk,
            &k.mugsChunk,
            &k.cottonCandyChunk,
            &k.capsChunk};
  }

  // The pictures the scene gives the kitchen, as "<table>_<level>".
  static void SpriteTables(BBQKitchenManager& k) {
    const std::pair<std::vector<engine::SpritePtr>*, const char*> tables[] = {
        {&k.porkChopsSpritesRaw, "rawChop"},
        {&k.porkChopsSpritesCooked, "cookedChop"},
        {&k.porkChopsSpritesBurnt, "burntChop"},
        {&k.plateSprites, "plate"},
        {&k.plateLeftSprites, "leftPlate"},
        {&k.plateStackSprites, "stackPlate"},
        {&k.grilledCornSprites, "corn"},
        {&k.grilledZucchiniSprites, "zucchini"},
        {&k.breadSprites, "bread"},
        {&k.traySprites, "tray"},
        {&k.mashedPotatoSprites, "mash"},
        {&k.hushPuppiesSprites, "hush"},
        {&k.bakedBeansSprites, "beans"},
        {&k.rootBeerDeliverySprite, "rootBeer"},
        {&k.macNCheeseSprites, "mac"},
        {&k.cornDogSprites, "cornDog"},
        {&k.grilledZucchiniSpritesForCornDog, "dogZucchini"},
        {&k.keyLimePieDeliverySprite, "pie"},
    };
    for (const auto& [table, name] : tables) *table = SpriteTable(name);
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Slot(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* Side(int i) const { return kitchen->tray.at(static_cast<size_t>(i))->gameObject(); }
  static engine::GameObject* ItemOf(engine::GameObject* station) {
    return station->transform()->GetChild(0)->gameObject();
  }
  static engine::GameObject* Food(engine::GameObject* station, const char* name) {
    return ItemOf(station)->transform()->Find(name)->gameObject();
  }
  engine::GameObject* Grill(int i) const { return kitchen->fryingPan.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PiePiece(int i) const { return pieTray->transform()->GetChild(i)->gameObject(); }

  // A plate `dish` laid on station `station`, worth price and xp.
  static ProductManager* DishOn(engine::GameObject* station, int dish, int price = 12, int xp = 3) {
    engine::GameObject* item = ItemOf(station);
    item->SetActive(true);
    ProductManager* record = item->GetComponent<ProductManager>();
    record->productID = dish;
    record->productPrice = price;
    record->XP = xp;
    record->ingredientIDs = {41, 48};
    station->GetComponent<PlateDetails>()->isEmpty = false;
    return record;
  }

  // The customer's pie request (asked for when `isOrdered`), with its
  // callout "SpecialItem2" once asked for.
  void PieOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrder(g, 240, isOrdered, isTimeOver);
  }

  std::shared_ptr<BBQOnBoarding> bbqOnBoarding;
  std::shared_ptr<BBQMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  engine::GameObject* pieTray = nullptr;

 private:
  template <size_t N>
  void Foods(engine::GameObject* item, const std::pair<const char*, int> (&foods)[N]) {
    for (const auto& [name, id] : foods) {
      engine::GameObject* food = Hidden(scene.Object(name, item->transform()->position(), item));
      food->AddComponent<IngredientDetails>()->ID = id;
      Drawn(food, std::string("scene") + name);
    }
  }
  // A finished plate under its own parent, with a side child, as the oven
  // and the fryer fill them.
  engine::Transform* FinishedPlate(const std::string& name, int id, engine::Vector3 at) {
    auto* parent = scene.Object(name + "Parent" + std::to_string(id), at);
    auto* plate = scene.Touchable(name, at, parent, nullptr, {0.8f, 0.8f, 1.0f});
    plate->AddComponent<PlateDetails>()->ID = id;
    plate->AddComponent<ProductManager>()->item = plate;
    Drawn(plate, "sceneFinished");
    Drawn(scene.Object("Side", at, plate), "sceneSide");
    return plate->transform();
  }
};

}  // namespace bbqtest
