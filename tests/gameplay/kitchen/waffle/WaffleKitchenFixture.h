#pragma once
// The waffle kitchen's set-up, serve and dust-bin tests: a small waffle
// kitchen with its stations named as the street's scene names them, woken and
// started on the level screen.
//
//   class WaffleSetUpTest : public waffletest::WaffleKitchenTest {};
//   TEST_F(WaffleSetUpTest, ...) {
//     ApplianceRow(K::kPlatePlaces).upgradeLevel = 2;  // rows changed before the start
//     Start();                                         // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   plate places "Plate0".."Plate4" at y -3.5 (PlateDetails{ID i}, a faded
//     sprite, a collider, a lock "Lock"); child "Item" (ProductManager, a
//     sprite) with the hidden dish layers "W" (57), "Chs" (58), "B" (59),
//     "Str" (60), "Bb" (61), "Ss" (62), "Ms" (63), "I" (64), "Bs" (65), each
//     drawn; the syrup layers have a drawn child "OverIceCream".
//   the work table "Slab" (ProductManager, the same layers).
//   three dome plates: lids, bases and locks, the hidden holders "Storage<i>"
//     (a collider, a hidden dish "Cooked Ingredients"), and one dome display
//     "DomeDisplay" with the same layers.
//   stocks by level, one hidden piece each (plates, fruit, ice cream, the four
//     syrups, the two shakes); ladles and scoops by level (hidden); the shake
//     glasses "VanilaMilkShake_<l>" and "ChocolateMilkShake_<l>" by level
//     (ProductDetails 369 / 370).
//   three hot-chocolate machines "Machine<i>" (hidden) under
//     "BeverageManager", each holding a cup "Main Beverage"
//     (BeverageDispenser{ID i}, ProductDetails 368, price 3, xp 1) and a
//     hidden "Shadow".
//   the cupcake tray "SpecialItem Parent" under "CupCakeStand" (a SpecialItem2
//     with four pieces "SpecialItem2" of ProductDetails 371, price 9, xp 2,
//     and four hidden shadows), the refill button (hidden), the waffle maker
//     "WaffleMaker" with three slots "Waffle_<i>", and the counter pieces of
//     the kit.
//
// The catalogue: the waffle, chocolate syrup, banana, every appliance and the
// hot chocolate unlock at level 0; the other items at kLater. Ingredient
// prices {10 + entry, 20, 30, 40} by level; product prices {5, 6, 7, 8}.
// Capacities by level: dispensers {1, 2, 2, 3}, maker {2, 3, 3, 3}, plate look
// {1, 1, 1, 1}, plate places {2, 3, 4, 5}, dome plates {1, 2, 3, 3}. The
// missions judge the street's windows (`missions.judged`) and log them as
// "Missions.<Method>".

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
#include "gameplay/appliances/items/IngredientDetails.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

namespace waffletest {

// The street's timed missions, judged as `judged` says.
class WaffleMissions : public kitchenkit::RecordingMissions {
 public:
  explicit WaffleMissions(kitchenkit::CallLog* log) : RecordingMissions(log), log_(log) {}
  bool judged = true;
  bool Serve3WafflesIn3Seconds() override { return Judge("Serve3WafflesIn3Seconds"); }
  bool Serve3RedVelvetHotChocolateIn3Seconds() override { return Judge("Serve3RedVelvetHotChocolateIn3Seconds"); }

 private:
  bool Judge(const std::string& method) {
    log_->Add("Missions." + method);
    return judged;
  }
  kitchenkit::CallLog* log_;
};

class WaffleKitchenTest : public kitchenkit::StreetKitchenTest<WaffleKitchenManager> {
 protected:
  using K = WaffleKitchenManager;
  static constexpr int kLater = 100;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 5;
  static constexpr int kDomePlaces = 3;
  // The dish layers: name and ingredient id.
  static constexpr std::pair<const char*, int> kLayers[] = {{"W", 57},  {"Chs", 58}, {"B", 59}, {"Str", 60}, {"Bb", 61},
                                                            {"Ss", 62}, {"Ms", 63},  {"I", 64}, {"Bs", 65}};

  void SetUp() override {
    StreetKitchenTest::SetUp();
    WaffleMaker::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<WaffleMissions>(&calls));
    specials =
        kitchenkit::Install<CustomerSpecialLink>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kWaffle; entry <= K::kBlueberrySyrup; ++entry) {
      const bool always = entry == K::kWaffle || entry == K::kChocolateSyrup || entry == K::kBanana;
      upgrades->Ingredient(kStreet, entry, 0, always ? 0 : kLater, {10 + entry, 20, 30, 40});
    }
    upgrades->Product(kStreet, K::kHotChocolateEntry, 0, 0);
    for (int entry : {K::kVanillaShakeEntry, K::kChocolateShakeEntry, K::kCupCakeEntry})
      upgrades->Product(kStreet, entry, 0, kLater);
    upgrades->Appliance(kStreet, K::kHotChocolateDispensers, 0, {1, 2, 2, 3});
    upgrades->Appliance(kStreet, K::kWaffleMakerEntry, 0, {2, 3, 3, 3});
    upgrades->Appliance(kStreet, K::kPlateLook, 0, {1, 1, 1, 1});
    upgrades->Appliance(kStreet, K::kPlatePlaces, 0, {2, 3, 4, 5});
    upgrades->Appliance(kStreet, K::kDomePlates, 0, {1, 2, 3, 3}, kLater);
  }

  void TearDown() override {
    drinks = nullptr;
    StreetKitchenTest::TearDown();
    WaffleMaker::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // Every optional item's row unlocking at level 0.
  void UnlockEverything() {
    for (auto& [key, row] : upgrades->ingredients) row.unlockLevel = 0;
    for (auto& [key, row] : upgrades->products) row.unlockLevel = 0;
    for (auto& [key, row] : upgrades->appliances) row.unlockLevel = 0;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("WaffleKitchenManager");
    for (int i = 0; i < kPlaces; ++i) {
      engine::GameObject* place = PlateSlot(i, {-5.0f + 1.8f * i, -3.5f, 0});
      place->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.4f));
      engine::GameObject* item = place->transform()->GetChild(0)->gameObject();
      Drawn(item, "platePicture");
      DishLayers(item);
      k.slab.push_back(place->transform());
      k.slabLock.push_back(scene.Object("Lock", {}, place));
    }
    k.WaffleSlab = scene.Touchable("Slab", {0, -1.5f, 0}, nullptr, nullptr, {2.0f, 1.0f, 1.0f});
    k.WaffleSlab->AddComponent<ProductManager>()->item = k.WaffleSlab.get();
    DishLayers(k.WaffleSlab.get());

    for (int i = 0; i < kDomePlaces; ++i) {
      const engine::Vector3 at{-4.0f + 1.5f * i, 1.5f, 0};
      k.storageContainerBase.push_back(Hidden(scene.Object("StorageContainerBase", at)));
      Drawn(k.storageContainerBase.back().get(), "sceneBase");
      k.storageContainerTop.push_back(Hidden(scene.Object("StorageContainerTop", at)));
      Drawn(k.storageContainerTop.back().get(), "sceneTop");
      auto* holder = Hidden(scene.Touchable("Storage" + std::to_string(i), at, nullptr, nullptr, {1.0f, 1.0f, 1.0f}));
      auto* stored = Hidden(scene.Object("Cooked Ingredients", at, holder));
      stored->AddComponent<ProductManager>()->item = stored;
      k.StorageItems.push_back(holder);
      k.StorageLock.push_back(scene.Object("StorageLock", at));
    }
    auto* display = scene.Object("DomeDisplay", {-4, 1.5f, 0});
    DishLayers(display);
    k.StorageCookedingridients.push_back(display);

    for (auto* chunks : {&k.plateChunk, &k.strawberryChunk, &k.bananaChunk, &k.blackberryChunk, &k.icecreamChunk,
                         &k.chocolateSyrupChunk, &k.strawberrySyrupChunk, &k.mappleSyrupChunk, &k.blueberrySyrupChunk,
                         &k.vanilaMilkShakeChunk, &k.cholateMilkShakeChunk}) {
      const std::string stem = "Chunk" + std::to_string(chunks - &k.plateChunk);
      for (int level = 0; level < 4; ++level)
        chunks->push_back(IngredientChunk{{Hidden(scene.Object(stem + "_" + std::to_string(level)))}});
    }
    for (auto* pickers : {&k.chocolateSyrupPickerOn_Syrup, &k.strawberrySyrupPickerOn_Syrup,
                          &k.mappleSyrupPickerOn_Syrup, &k.blueberrySyrupPickerOn_Syrup, &k.icecreamPickerOn_icecream})
      for (int level = 0; level < 4; ++level) pickers->push_back(Hidden(scene.Object("Picker")));
    for (int level = 0; level < 4; ++level) {
      const std::string l = std::to_string(level);
      k.vanilaMilkShake.push_back(
          kitchenkit::ProductItem(scene, "VanilaMilkShake_" + l, {5, -1.0f, 0}, K::kVanillaShakeId, 0, 0));
      k.chocolateMilkShake.push_back(
          kitchenkit::ProductItem(scene, "ChocolateMilkShake_" + l, {6, -1.0f, 0}, K::kChocolateShakeId, 0, 0));
    }

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < 3; ++i) {
      auto* machine = Hidden(scene.Object("Machine" + std::to_string(i), {3.0f + i, 0.5f, 0}, drinks->gameObject()));
      auto* cup = kitchenkit::ProductItem(scene, "Main Beverage", {3.0f + i, 0.5f, 0}, K::kRedVelvetHotChocolateId, 3,
                                          1, machine);
      auto* dispenser = cup->AddComponent<BeverageDispenser>();
      dispenser->ID = i;
      drinks->spriteRanderer.push_back(cup->GetComponent<engine::SpriteRenderer>());
      drinks->colaDispencer.push_back(dispenser);
      drinks->colaTransform.push_back(cup);
      drinks->productDetails.push_back(cup->GetComponent<ProductDetails>());
      Hidden(scene.Object("Shadow", {}, machine));
    }

    cupCakeTray = scene.Touchable("SpecialItem Parent", {3, -1.0f, 0}, scene.Object("CupCakeStand", {3, -1.0f, 0}),
                                  nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < 4; ++i)
      kitchenkit::ProductItem(scene, "SpecialItem2", {3, -1.0f, 0}, K::kCupCakeId, 9, 2, cupCakeTray);
    auto* tray = cupCakeTray->AddComponent<SpecialItem2>();
    for (int i = 0; i < 4; ++i) tray->shadowObj.push_back(Hidden(scene.Object("CupCakeShadow" + std::to_string(i))));
    k.refillSpecialItem = Hidden(scene.Object("RefillCupCakeButton", {3, -2.0f, 0}));

    maker = scene.Touchable("WaffleMaker", {-6, 0, 0})->AddComponent<WaffleMaker>();
    for (int i = 0; i < 3; ++i) {
      auto* slot = Hidden(scene.Touchable("Waffle_" + std::to_string(i), {-6, 0.2f * i, 0}, maker->gameObject()));
      slot->AddComponent<IngredientDetails>()->ID = 57;
      Drawn(slot, "sceneWaffle");
      maker->waffleStack.push_back(slot);
    }
    maker->wafflesOverSlabSprite = SpriteTable("waffleOnSlab");
    maker->wafflesOverM_PlateSprite = SpriteTable("waffleOnPlate");

    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.55f, 0.65f, 0.7f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The hidden, drawn dish layers of `dish`; a syrup layer has its picture
  // over ice cream as child 0.
  void DishLayers(engine::GameObject* dish) {
    for (const auto& [name, id] : kLayers) {
      auto* layer = Hidden(scene.Object(name, dish->transform()->position(), dish));
      layer->AddComponent<IngredientDetails>()->ID = id;
      Drawn(layer, std::string("scene") + name);
      if (K::IsSyrup(id)) Drawn(scene.Object("OverIceCream", {}, layer), "sceneOverIceCream");
    }
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    const std::pair<std::vector<engine::SpritePtr>*, const char*> tables[] = {
        {&k.redVelvetChocolateDeliverySprite, "redVelvet"},
        {&k.cupCakeDeliverySprite, "cupCake"},
        {&k.strawberryOverPlateSprite, "strawberryOnPlate"},
        {&k.bananaOverPlateSprite, "bananaOnPlate"},
        {&k.blackberryOverPlateSprite, "blackberryOnPlate"},
        {&k.icecreamSprite, "scoop"},
        {&k.chocolateSyrupSpriteOnWaffle, "chocolateOnWaffle"},
        {&k.chocolateSyrupSpriteOniceceam, "chocolateOnIceCream"},
        {&k.strawberrySyrupSpriteOnWaffle, "strawberrySyrupOnWaffle"},
        {&k.strawberrySyrupSpriteOnIcecream, "strawberrySyrupOnIceCream"},
        {&k.mappleSyrupSpriteOnWaffle, "mapleOnWaffle"},
        {&k.mappleSyrupSpriteOnIcecream, "mapleOnIceCream"},
        {&k.blueberrySyrupSpriteOnWaffle, "blueberryOnWaffle"},
        {&k.blueberrySyrupSpriteOnIcecream, "blueberryOnIceCream"},
        {&k.storageTopSprite, "domeTop"},
        {&k.storageBaseSprite, "domeBase"},
    };
    for (const auto& [table, name] : tables) *table = SpriteTable(name);
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Place(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PlateItem(int i) const { return Place(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateRecord(int i) const { return PlateItem(i)->GetComponent<ProductManager>(); }
  static engine::GameObject* LayerOf(engine::GameObject* dish, const char* name) {
    return dish->transform()->Find(name)->gameObject();
  }
  engine::GameObject* Cup(int i) const { return drinks->colaDispencer.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* Machine(int i) const { return Cup(i)->transform()->parent()->gameObject(); }
  engine::GameObject* CupCake(int i) const { return cupCakeTray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* CupCakeShadow(int i) const {
    return cupCakeTray->GetComponent<SpecialItem2>()->shadowObj.at(static_cast<size_t>(i)).get();
  }

  // A plated dish `dish` laid on place `i`, worth price and xp.
  void DishOnPlate(int i, int dish, int price = 12, int xp = 3) {
    ProductManager* record = PlateRecord(i);
    record->productID = dish;
    record->productPrice = price;
    record->XP = xp;
    record->ingredientIDs = {57, 58};
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
  }

  // A customer at counter place `place` wanting `order`, with `left` of
  // `full` seconds of patience; each callout at its rest size.
  kitchenkit::Guest Order(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    kitchenkit::Guest g =
        kitchenkit::SeatGuest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                              [this](engine::GameObject* figure, int id) {
                                auto* c = scene.Object(std::to_string(id), figure->transform()->position(), figure);
                                c->AddComponent<ProductDetails>()->ID = id;
                                Drawn(c, "callout");
                                const float s = RestOf(id);
                                c->transform()->set_localScale({s, s, 1});
                              });
    return g;
  }
  float RestOf(int id) const {
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsPlatedDish(id)) return rest[0];
    switch (id) {
      case K::kRedVelvetHotChocolateId:
        return rest[1];
      case K::kVanillaShakeId:
        return rest[2];
      case K::kChocolateShakeId:
        return rest[3];
      default:
        return rest[4];
    }
  }

  BeverageManager* drinks = nullptr;
  WaffleMaker* maker = nullptr;
  engine::GameObject* cupCakeTray = nullptr;
  std::shared_ptr<WaffleMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
};

}  // namespace waffletest
