#pragma once
// The waffle kitchen's tests: a small waffle kitchen with its stations named
// as the street's scene names them, woken and started on the level screen.
//
//   class WaffleTouchDownTest : public waffletest::WaffleKitchenTest {};
//   TEST_F(WaffleTouchDownTest, ...) {
//     IngredientRow(K::kMapleSyrup).upgradeLevel = 2;  // rows changed before the start
//     Start();                                         // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units (every per-level list has four entries;
// only level 0's objects are shown and touchable):
//   plate places "Plate0".."Plate3" at y -3.5, x -5 + 1.8 i (PlateDetails{ID
//     i}, a sprite, a collider); child "Item" (ProductManager, no picture)
//     with the hidden layers of kLayers.
//   the waffle slab "WaffleSlab" at (0, -1.5) (ProductManager on itself) with
//     the hidden layers W, I, Chs, Ss, Ms, Bs.
//   dome plates "Storage1".."Storage3" at y 1.5, x 2.5 + 1.3 i (StorageDetails
//     {ID i}, a collider); child 0 "Cooked Ingredients" (hidden,
//     ProductManager, the slab's layers), child 1 "Rim", child 2 "DomeWaffle"
//     (hidden); lids "DomeLid<i>" at local y 0.36 (storageContainerTopYPos).
//   the waffle maker "WaffleMaker" at (-7, 1.5) with three slots "Waffle_0".."Waffle_2"
//     at (-5.5, 1.5) (IngredientDetails 57, hidden, colliders off).
//   bottles "ChocolateSyrup_0", "StrawberrySyrup_0", "MapleSyrup_0",
//     "BlueberrySyrup_0" at y 0, x -3..0 (IngredientDetails 58, 62, 63, 65),
//     each with its ladle "<Syrup>Ladle_<L>"; the tub "IceCream_0" at (-4, 0)
//     (IngredientDetails 64) with its scoop; toppings "StrawBerry_0",
//     "Banana_0", "Blackberry_0" at y 0, x 1..3 (60, 59, 61).
//   shakes "VanilaMilkShake_0", "ChocolateMilkShake_0" at y -1.5, x 5 and 6
//     (ProductDetails 369, 370); the plate stock "PlateChunk_0" at (3, -3.5).
//   the cupcake tray "SpecialItem Parent" at (3, -1.5) (a SpecialItem2 with
//     four pieces "SpecialItem2" of ProductDetails 371 and four hidden
//     shadows), the refill button (hidden), and the counter pieces of the kit.
//
//   for the set-up, serve and dust-bin tests besides: the stocks by level,
//     one hidden piece each (plates, fruit, ice cream, the four syrups, the
//     two shakes); three hot-chocolate machines "Machine<i>" (hidden) under
//     "BeverageManager", each holding a cup "Main Beverage"
//     (BeverageDispenser{ID i}, ProductDetails 368, price 3, xp 1) and a
//     hidden "Shadow"; the dome display "DomeDisplay" (the slab's layers and
//     the fruit's) in StorageCookedingridients; the pictures the level's
//     sprite binding fills, as "<table>_<level>".
//
// The catalogue: every row unlocks at level 0 (LockOptionalItems moves the
// street's optional items to kLater); ingredient prices {1 + entry, 10, 20,
// 30} by level, product prices {5, 6, 7, 8}. Capacities by level: dispensers
// {1, 1, 2, 2}, maker {2, 3, 3, 3}, plate look {5, 6, 7, 8}, plate places {2,
// 3, 4, 4}, dome plates {3, 3, 3, 3}. The missions judge the street's windows
// (`missions.judged`) and log them as "Missions.<Method>".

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
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "gameplay/level/session/GameManager.h"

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
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kDomes = 3;
  static constexpr float kLidShut = 0.36f;
  static constexpr int kLater = 100;
  // A dish's layers and the ingredient each shows.
  static inline const std::vector<std::pair<const char*, int>> kLayers = {
      {"W", 57}, {"I", 64}, {"Chs", 58}, {"Ss", 62}, {"Ms", 63}, {"Bs", 65}, {"B", 59}, {"Str", 60}, {"Bb", 61}};

  void SetUp() override {
    StreetKitchenTest::SetUp();
    WaffleMaker::ResetForTests();
    K::startWafflemaker = false;
    K::Index = 0;
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<WaffleMissions>(&calls));
    for (int entry = K::kWaffle; entry <= K::kBlueberrySyrup; ++entry)
      upgrades->Ingredient(kStreet, entry, 0, 0, {1 + entry, 10, 20, 30});
    for (int entry = K::kHotChocolateEntry; entry <= K::kCupCakeEntry; ++entry) upgrades->Product(kStreet, entry, 0, 0);
    upgrades->Appliance(kStreet, K::kHotChocolateDispensers, 0, {1, 1, 2, 2});
    upgrades->Appliance(kStreet, K::kWaffleMakerEntry, 0, {2, 3, 3, 3});
    upgrades->Appliance(kStreet, K::kPlateLook, 0, {5, 6, 7, 8});
    upgrades->Appliance(kStreet, K::kPlatePlaces, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kDomePlates, 0, {3, 3, 3, 3});
  }

  void TearDown() override {
    drinks = nullptr;
    StreetKitchenTest::TearDown();
    WaffleMaker::ResetForTests();
    K::startWafflemaker = false;
    K::Index = 0;
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // The street's optional items (all but the waffle, the chocolate syrup,
  // the banana, the plates and the hot chocolate) unlock at kLater.
  void LockOptionalItems() {
    for (int entry :
         {K::kStrawberry, K::kBlackberry, K::kStrawberrySyrup, K::kMapleSyrup, K::kIceCream, K::kBlueberrySyrup})
      IngredientRow(entry).unlockLevel = kLater;
    for (int entry : {K::kVanillaShakeEntry, K::kChocolateShakeEntry, K::kCupCakeEntry})
      ProductRow(entry).unlockLevel = kLater;
    ApplianceRow(K::kDomePlates).unlockLevel = kLater;
  }

  // The level running (GameManager::canGoInside) and the kitchen started,
  // the held item riding on the pointer so that a drop lands where the test
  // points.
  void Play(const std::function<void(K&)>& beforeStart = {}) {
    GameManager::canGoInside = true;
    Start(beforeStart);
    kitchen->offsetY = 0;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("WaffleKitchenManager");
    for (int i = 0; i < kPlaces; ++i) {
      engine::GameObject* place = PlateSlot(i, {-5.0f + 1.8f * i, -3.5f, 0});
      engine::GameObject* dish = place->transform()->GetChild(0)->gameObject();
      Drawn(dish)->set_sprite(nullptr);
      Layers(dish, kLayers);
      k.slab.push_back(place->transform());
      k.slabLock.push_back(Hidden(scene.Object("Lock", {}, place)));
    }

    auto* table = scene.Touchable("WaffleSlab", {0, -1.5f, 0}, nullptr, nullptr, {1.4f, 1.0f, 1.0f});
    table->AddComponent<ProductManager>()->item = table;
    Layers(table, {{"W", 57}, {"I", 64}, {"Chs", 58}, {"Ss", 62}, {"Ms", 63}, {"Bs", 65}});
    k.WaffleSlab = table;

    k.storageContainerTopYPos = kLidShut;
    for (int i = 0; i < kDomes; ++i) {
      const engine::Vector3 at{2.5f + 1.3f * i, 1.5f, 0};
      auto* dome = scene.Touchable("Storage" + std::to_string(i + 1), at, nullptr, nullptr, {1.0f, 0.9f, 1.0f});
      dome->AddComponent<StorageDetails>()->ID = i;
      auto* stored = Hidden(scene.Object("Cooked Ingredients", at, dome));
      stored->AddComponent<ProductManager>()->item = stored;
      Layers(stored, {{"W", 57}, {"I", 64}, {"Chs", 58}, {"Ss", 62}, {"Ms", 63}, {"Bs", 65}});
      scene.Object("Rim", at, dome);
      Drawn(Hidden(scene.Object("DomeWaffle", at, dome)));
      k.StorageItems.push_back(dome);
      auto* base = scene.Object("DomeBase" + std::to_string(i), at);
      auto* lid = scene.Object("DomeLid" + std::to_string(i), at, base);
      lid->transform()->set_localPosition({0, kLidShut, 0});
      Drawn(lid, "lid");
      k.storageContainerBase.push_back(base);
      k.storageContainerTop.push_back(lid);
      k.StorageLock.push_back(Hidden(scene.Object("DomeLock" + std::to_string(i), at)));
    }

    auto* machine = scene.Touchable("WaffleMaker", {-7.0f, 1.5f, 0}, nullptr, nullptr, {1.0f, 1.0f, 1.0f});
    maker = machine->AddComponent<WaffleMaker>();
    maker->wafflemachineBase = scene.Object("MakerBody", {-7.0f, 1.5f, 0}, machine);
    maker->wafflemachineOpenClose = scene.Object("MakerLid", {-7.0f, 1.5f, 0}, machine);
    Drawn(maker->wafflemachineBase.get());
    Drawn(maker->wafflemachineOpenClose.get());
    maker->waffleRedLight = scene.Object("RedLight", {}, machine);
    maker->waffleGreenLight = scene.Object("GreenLight", {}, machine);
    for (int i = 0; i < 3; ++i) {
      auto* slot = Hidden(
          scene.Touchable("Waffle_" + std::to_string(i), {-5.5f, 1.5f, 0}, machine, nullptr, {0.8f, 0.8f, 1.0f}));
      slot->AddComponent<IngredientDetails>()->ID = K::kWaffleId;
      slot->GetComponent<engine::BoxCollider>()->set_enabled(false);
      Drawn(slot, "waffleOnStack");
      maker->waffleStack.push_back(slot);
    }
    maker->wafflesOverM_PlateSprite = SpriteTable("waffleOnPlate");
    maker->wafflesOverSlabSprite = SpriteTable("waffleOnSlab");

    // The pickers: level 0 shown and touchable, the other levels hidden.
    Pickers(k.chocolateSyrup, k.chocolateSyrupPickerOn_Syrup, "ChocolateSyrup_", K::kChocolateSyrupId, {-3, 0, 0});
    Pickers(k.strawberrySyrup, k.strawberrySyrupPickerOn_Syrup, "StrawberrySyrup_", K::kStrawberrySyrupId, {-2, 0, 0});
    Pickers(k.mappleSyrup, k.mappleSyrupPickerOn_Syrup, "MapleSyrup_", K::kMapleSyrupId, {-1, 0, 0});
    Pickers(k.blueberrySyrup, k.blueberrySyrupPickerOn_Syrup, "BlueberrySyrup_", K::kBlueberrySyrupId, {0, 0, 0});
    Pickers(k.icecream, k.icecreamPickerOn_icecream, "IceCream_", K::kIceCreamId, {-4, 0, 0});
    std::vector<engine::Ref<engine::GameObject>> noLadles;
    Pickers(k.strawberry, noLadles, "StrawBerry_", K::kStrawberryId, {1, 0, 0});
    Pickers(k.banana, noLadles, "Banana_", K::kBananaId, {2, 0, 0});
    Pickers(k.blackberry, noLadles, "Blackberry_", K::kBlackberryId, {3, 0, 0});

    for (int level = 0; level < 4; ++level) {
      auto shake = [&](const char* stem, int id, float x) {
        auto* glass = kitchenkit::ProductItem(scene, stem + std::to_string(level), {x, -1.5f, 0}, id, 8, 2);
        if (level > 0) Hidden(glass);
        return glass;
      };
      k.vanilaMilkShake.push_back(shake("VanilaMilkShake_", K::kVanillaShakeId, 5.0f));
      k.chocolateMilkShake.push_back(shake("ChocolateMilkShake_", K::kChocolateShakeId, 6.0f));
    }
    Drawn(scene.Touchable("PlateChunk_0", {3.0f, -3.5f, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f}), "plateStock");

    cupCakeTray = scene.Touchable("SpecialItem Parent", {3.0f, -1.5f, 0}, scene.Object("CupCakeStand", {3, -1.5f, 0}),
                                  nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < 4; ++i)
      kitchenkit::ProductItem(scene, "SpecialItem2", {3.0f, -1.5f, 0}, K::kCupCakeId, 9, 2, cupCakeTray);
    auto* tray = cupCakeTray->AddComponent<SpecialItem2>();
    for (int i = 0; i < 4; ++i) tray->shadowObj.push_back(Hidden(scene.Object("CupCakeShadow" + std::to_string(i))));
    k.refillSpecialItem = Hidden(scene.Object("CupCakeRefillButton", {3.0f, -2.5f, 0}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.55f, 0.55f, 0.7f};
    k.cupCakeDeliverySprite = SpriteTable("carriedCupCake");
    k.redVelvetChocolateDeliverySprite = SpriteTable("carriedHotChocolate");
    SetUpStations(k);
    if (beforeStart) beforeStart(k);
  }

  // The stocks, the drinks, the dome display and the pictures of the levels.
  void SetUpStations(K& k) {
    for (auto* chunks : {&k.plateChunk, &k.strawberryChunk, &k.bananaChunk, &k.blackberryChunk, &k.icecreamChunk,
                         &k.chocolateSyrupChunk, &k.strawberrySyrupChunk, &k.mappleSyrupChunk, &k.blueberrySyrupChunk,
                         &k.vanilaMilkShakeChunk, &k.cholateMilkShakeChunk}) {
      const std::string stem = "Chunk" + std::to_string(chunks - &k.plateChunk);
      for (int level = 0; level < 4; ++level)
        chunks->push_back(IngredientChunk{{Hidden(scene.Object(stem + "_" + std::to_string(level)))}});
    }

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < 3; ++i) {
      auto* machine = Hidden(scene.Object("Machine" + std::to_string(i), {4.0f + i, 0.5f, 0}, drinks->gameObject()));
      auto* cup = kitchenkit::ProductItem(scene, "Main Beverage", {4.0f + i, 0.5f, 0}, K::kRedVelvetHotChocolateId, 3,
                                          1, machine);
      auto* dispenser = cup->AddComponent<BeverageDispenser>();
      dispenser->ID = i;
      drinks->spriteRanderer.push_back(cup->GetComponent<engine::SpriteRenderer>());
      drinks->colaDispencer.push_back(dispenser);
      drinks->colaTransform.push_back(cup);
      drinks->productDetails.push_back(cup->GetComponent<ProductDetails>());
      Hidden(scene.Object("Shadow", {}, machine));
    }

    auto* display = scene.Object("DomeDisplay", {2.5f, 2.5f, 0});
    Layers(display, kLayers);
    k.StorageCookedingridients.push_back(display);

    const std::pair<std::vector<engine::SpritePtr>*, const char*> tables[] = {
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

  // Hidden, drawn layers under `dish`, each with its ingredient; a syrup's
  // layer has its run over the ice cream, "OnIcecream", hidden.
  void Layers(engine::GameObject* dish, const std::vector<std::pair<const char*, int>>& layers) {
    for (const auto& [name, id] : layers) {
      auto* layer = Hidden(scene.Object(name, dish->transform()->position(), dish));
      layer->AddComponent<IngredientDetails>()->ID = id;
      Drawn(layer, std::string("layer") + name);
      if (K::IsSyrup(id)) Drawn(Hidden(scene.Object("OnIcecream", dish->transform()->position(), layer)));
    }
  }

  // One picker of each level, `stem` and the level digit, carrying `id`,
  // and its ladle or scoop (when `ladles` is kept by the kitchen).
  void Pickers(std::vector<engine::Ref<engine::GameObject>>& pieces,
               std::vector<engine::Ref<engine::GameObject>>& ladles, const std::string& stem, int id,
               engine::Vector3 at) {
    for (int level = 0; level < 4; ++level) {
      auto* piece = scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.8f, 0.8f, 1.0f});
      piece->AddComponent<IngredientDetails>()->ID = id;
      Drawn(piece, stem + "picker");
      if (level > 0) Hidden(piece);
      pieces.push_back(piece);
      auto* ladle = scene.Object(stem + "Ladle_" + std::to_string(level), at);
      if (level > 0) Hidden(ladle);
      ladles.push_back(ladle);
    }
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Place(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PlateDish(int i) const { return Place(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateRecord(int i) const { return PlateDish(i)->GetComponent<ProductManager>(); }
  engine::GameObject* Table() const { return kitchen->WaffleSlab.get(); }
  ProductManager* TableRecord() const { return Table()->GetComponent<ProductManager>(); }
  engine::GameObject* Dome(int i) const { return kitchen->StorageItems.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* Stored(int i) const { return Dome(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* StoredRecord(int i) const { return Stored(i)->GetComponent<ProductManager>(); }
  engine::GameObject* DomeLid(int i) const { return kitchen->storageContainerTop.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* Slot(int i) const { return maker->waffleStack.at(static_cast<size_t>(i)).get(); }
  static engine::GameObject* LayerOf(engine::GameObject* dish, const char* name) {
    engine::Transform* layer = dish->transform()->Find(name);
    return layer != nullptr ? layer->gameObject() : nullptr;
  }
  static bool Shown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return Shown(go.get()); }
  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }

  // Plate place `i` with a plate set out on it (empty, taking ingredients).
  void PlateSetOut(int i) {
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
    PlateRecord(i)->canPutIngredients = true;
    PlateDish(i)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("plate"));
  }
  // The slab dish holds `ids`, each shown as its layer, worth `price`.
  void DressTable(const std::vector<int>& ids, int price = 6) { Dress(Table(), ids, price); }
  static void Dress(engine::GameObject* dish, const std::vector<int>& ids, int price = 6) {
    auto* record = dish->GetComponent<ProductManager>();
    record->ingredientIDs = ids;
    record->productPrice = price;
    for (int i = 0; i < dish->transform()->childCount(); ++i) {
      engine::GameObject* layer = dish->transform()->GetChild(i)->gameObject();
      const auto* details = layer->GetComponent<IngredientDetails>();
      if (details == nullptr) continue;
      for (int id : ids)
        if (details->ID == id) layer->SetActive(true);
    }
  }
  // The maker's stack holding `count` waffles, the top one touchable.
  void StackWaffles(int count) {
    for (int i = 0; i < count; ++i) {
      Slot(i)->SetActive(true);
      Slot(i)->GetComponent<engine::BoxCollider>()->set_enabled(i == count - 1);
    }
  }
  void LessonAt(InGameBoardingIDs step) {
    onBoarding->playing = true;
    onBoarding->current = step;
  }

  // --- The set-up, serve and dust-bin tests' parts ----------------------------------------

  engine::GameObject* Cup(int i) const { return drinks->colaDispencer.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* Machine(int i) const { return Cup(i)->transform()->parent()->gameObject(); }
  engine::GameObject* CupCake(int i) const { return cupCakeTray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* CupCakeShadow(int i) const {
    return cupCakeTray->GetComponent<SpecialItem2>()->shadowObj.at(static_cast<size_t>(i)).get();
  }
  // The stock levels whose pieces show, in order.
  static std::vector<int> ChunkLevelsShown(const std::vector<IngredientChunk>& chunks) {
    std::vector<int> shown;
    for (int level = 0; level < static_cast<int>(chunks.size()); ++level) {
      bool all = true;
      for (const auto& piece : chunks[static_cast<size_t>(level)].obj) all = all && Shown(piece);
      if (all) shown.push_back(level);
    }
    return shown;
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
    return kitchenkit::SeatGuest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                                 [this](engine::GameObject* figure, int id) {
                                   auto* c = scene.Object(std::to_string(id), figure->transform()->position(), figure);
                                   c->AddComponent<ProductDetails>()->ID = id;
                                   Drawn(c, "callout");
                                   const float s = RestOf(id);
                                   c->transform()->set_localScale({s, s, 1});
                                 });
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
  // The customer's cupcake order (asked for when `isOrdered`), with its
  // callout "SpecialItem2" once asked for.
  void CupCakeOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{SpecialItemDetail(
        g.move->customerID, K::kCupCakeId, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false, isTimeOver)};
    if (!isOrdered) return;
    auto* c = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    c->AddComponent<ProductDetails>()->ID = K::kCupCakeId;
  }
  // The customer's last callout for `id` not yet destroyed; null without one.
  static engine::GameObject* CalloutFor(const kitchenkit::Guest& g, int id) {
    engine::Transform* body = g.figure->transform();
    for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
      engine::Transform* c = body->GetChild(i);
      auto* record = c->GetComponent<ProductDetails>();
      if (record && !c->gameObject()->pendingDestroy() && record->ID == id) return c->gameObject();
    }
    return nullptr;
  }

  WaffleMaker* maker = nullptr;
  engine::GameObject* cupCakeTray = nullptr;
  BeverageManager* drinks = nullptr;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  std::shared_ptr<WaffleMissions> missions;
};

}  // namespace waffletest
