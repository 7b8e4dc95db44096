#pragma once
// The popcorn kitchen's tests: a small popcorn kitchen with its stations
// named as the street's scene names them, woken and started on the level
// screen.
//
//   class PopcornSetUpTest : public popcorntest::PopcornKitchenTest {};
//   TEST_F(PopcornSetUpTest, ...) {
//     ApplianceRow(K::kBagPlacesEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                            // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four bag places "Plate0".."Plate3" at y -3.5 (the kit's counter places,
//     PlateDetails 0 to 3, hidden and locked, each with its lock "Lock"), each holding
//     the bag "Item" (its ProductManager) with the hidden layers of kLayers;
//   the mixing slab "PopcornMixSlab" (a ProductManager on itself, drawn
//     "slabScene") with the hidden layers of kSlabLayers;
//   three storage places "Storage1".."Storage3" (hidden, each with its lock)
//     holding the stored bag "Cooked Ingredients" (a ProductManager, drawn
//     "storedBagScene") with the hidden layers of kLayers; the freezer's top
//     and base, its panels open and closed, one set per level;
//   the pickers "<Name>Picker_<level>" (IngredientDetails of the item) and
//     the chunks (two pieces per level, obj[0] the bottle) of the syrups,
//     toppings and chocolate, with the locks of those that unlock;
//   the ice-cream pickers "MentheIceCreamPicker_<level>",
//     "CassisIceCreamPicker_<level>" (ProductDetails 843, 844), their chunks
//     and locks;
//   the popcorn maker "PopcornMaker" with three bowls "PopcornBowl_<i>"
//     (bowl 0 shown, 1 and 2 hidden and undrawn; IngredientDetails, a
//     collider, the popcorn child "Popcorn") and the locks "BowlLock<i>";
//   two cola dispensers (hidden machines under "BeverageManager", cups
//     "Main Beverage" of 842, price 3, xp 1, each with its "Shadow"), the
//     juicer taps "Tap<i>" (drawn);
//   the brownie tray "SpecialItem Parent" under "BrownieStand" (a
//     SpecialItem2 with three pieces "SpecialItem2" of 845, price 7, xp 2,
//     its lock "BrownieLock"; `caramelPopcornBrownieTray` its collider), the
//     refill button "CupCakeRefillButton" and the counter pieces of the kit.
//
// The catalogue: every optional item unlocks at its own level (kUnlockAt),
// ingredient prices 10 + entry at level 0; at level 0 two dispensers, two
// bowls, two bag places and two storage places; the bag stack's
// preprationTime (a new bag's price) {5, 6, 7, 8}.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"

namespace popcorntest {

// The street's timed missions, judged as `judged` says and logged under the
// kitchen's check that asks them.
class PopcornMissions : public kitchenkit::JudgedMissions {
 public:
  explicit PopcornMissions(kitchenkit::CallLog* log) : JudgedMissions(log) {}
  bool Serve2CustomerIn2SecsPopcorn() override { return Judge("CheckNoOfCustomersServedIn2SecondsInPopcorn"); }
  bool ServeAny4OrdersIn5SecondsInPopcorn() override { return Judge("CheckNoOfOrdersServedIn5SecondsInPopcorn"); }
};

class PopcornKitchenTest : public kitchenkit::CounterKitchenTest<PopcornKitchenManager> {
 public:
  using K = PopcornKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kStoragePlaces = 3;
  static constexpr int kDispensers = 2;
  static constexpr int kBrowniePieces = 3;
  static constexpr int kBowls = 3;

  // A bag's layers and the mixing slab's, by name and ingredient id.
  static inline const std::vector<std::pair<const char*, int>> kLayers{{"PlainPopcorn", K::kPopcornId},
                                                                       {"LimeCorn", K::kLimeSugarId},
                                                                       {"StrawberryCorn", K::kStrawberrySugarId},
                                                                       {"PineappleCorn", K::kPineappleSugarId},
                                                                       {"BlueberryCorn", K::kBlueberrySugarId},
                                                                       {"ChocolateGanache", K::kChocolateId},
                                                                       {"Pretzel", K::kPretzelId},
                                                                       {"Oreo", K::kOreoId},
                                                                       {"Umbrella", K::kUmbrellaId}};
  static inline const std::vector<std::pair<const char*, int>> kSlabLayers{
      {"PlainPopcorn", K::kPopcornId},           {"LimeCorn", K::kLimeSugarId},
      {"StrawberryCorn", K::kStrawberrySugarId}, {"PineappleCorn", K::kPineappleSugarId},
      {"BlueberryCorn", K::kBlueberrySugarId},   {"ChocolateGanache", K::kChocolateId}};

  // The level each optional item unlocks at, told apart so a level reaches one at a time.
  static inline const std::map<int, int> kIngredientUnlock{{K::kOreoEntry, 2},       {K::kStrawberrySugarEntry, 4},
                                                           {K::kUmbrellaEntry, 6},   {K::kPineappleSugarEntry, 8},
                                                           {K::kChocolateEntry, 10}, {K::kBlueberrySugarEntry, 12}};
  static inline const std::map<int, int> kProductUnlock{
      {K::kColaEntry, 0}, {K::kMentheIceCreamEntry, 14}, {K::kCassisIceCreamEntry, 16}, {K::kBrownieEntry, 18}};
  static constexpr int kFoodFreezerUnlock = 20;

 protected:
  void SetUp() override {
    CounterKitchenTest::SetUp();
    PopcornMaker::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<PopcornMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kPopcornEntry; entry <= K::kBlueberrySugarEntry; ++entry) {
      const auto later = kIngredientUnlock.find(entry);
      upgrades->Ingredient(kStreet, entry, 0, later == kIngredientUnlock.end() ? 0 : later->second,
                           {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    }
    for (int entry = K::kColaEntry; entry <= K::kBrownieEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, kProductUnlock.at(entry), {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    upgrades->Appliance(kStreet, K::kColaMachineEntry, 0, {2, 2, 2, 2});
    upgrades->Appliance(kStreet, K::kPopcornMakerEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kPaperBagEntry, 0, {1, 1, 1, 1});
    ApplianceRow(K::kPaperBagEntry).preprationTime = {5, 6, 7, 8};
    upgrades->Appliance(kStreet, K::kBagPlacesEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kFoodFreezerEntry, 0, {2, 2, 3, 3}, kFoodFreezerUnlock);
  }

  void TearDown() override {
    brownies = nullptr;
    maker = nullptr;
    CounterKitchenTest::TearDown();
    PopcornMaker::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // The ten saved flags, in the kitchen's unlock order.
  static inline void (*const kSavedFlags[])(const int&) = {
      &Global::set_PopcornOreoUnlocked,           &Global::set_PopcornStrawberrySugarUnlocked,
      &Global::set_PopcornUmbrellaUnlock,         &Global::set_PopcornPineappleSugarUnlocked,
      &Global::set_PopcornChocolateUnlocked,      &Global::set_PopcornBlueberrySugarUnlocked,
      &Global::set_PopcornMentheIceCreamUnlocked, &Global::set_PopcornCassisIceCreamUnlocked,
      &Global::set_CaramelPopcornBrownieUnlocked, &Global::set_PopcornFoodFreezerUnlocked};
  static inline int (*const kSavedReads[])() = {
      &Global::PopcornOreoUnlocked,           &Global::PopcornStrawberrySugarUnlocked,
      &Global::PopcornUmbrellaUnlock,         &Global::PopcornPineappleSugarUnlocked,
      &Global::PopcornChocolateUnlocked,      &Global::PopcornBlueberrySugarUnlocked,
      &Global::PopcornMentheIceCreamUnlocked, &Global::PopcornCassisIceCreamUnlocked,
      &Global::CaramelPopcornBrownieUnlocked, &Global::PopcornFoodFreezerUnlocked};
  // The kitchen's ten flags, in the same order.
  static inline int K::*const kKitchenFlags[] = {
      &K::oreoUnlock,           &K::strawberrySugarUnlock, &K::umbrellaUnlock,
      &K::pineappleSugarUnlock, &K::chocolateUnlock,       &K::blueberrySugarUnlock,
      &K::mentheIceCreamUnlock, &K::cassisIceCreamUnlock,  &K::caramelPopcornBrownieUnlock,
      &K::PopcornFreezerUnlock};
  // Every optional item's saved flag set.
  static void UnlockEverything() {
    for (auto set : kSavedFlags) set(1);
  }

  // Four levels of two hidden pieces "<stem><level>a" (the bottle) and "b".
  std::vector<IngredientChunk> Chunks(const std::string& stem, engine::Vector3 at = {}) {
    std::vector<IngredientChunk> chunks(4);
    for (int level = 0; level < 4; ++level)
      for (const char* piece : {"a", "b"}) {
        auto* go = Hidden(scene.Object(stem + std::to_string(level) + piece, at));
        Drawn(go, stem + "Scene");
        chunks[static_cast<size_t>(level)].obj.emplace_back(go);
      }
    return chunks;
  }
  // Four pickers "<stem><level>" carrying ingredient `id`.
  std::vector<engine::Ref<engine::GameObject>> Pickers(const std::string& stem, int id, engine::Vector3 at) {
    auto set = ByLevel(stem, at);
    for (auto& picker : set) {
      picker->AddComponent<IngredientDetails>()->ID = id;
      Drawn(picker.get(), stem + "Scene");
      picker->SetActive(true);
    }
    return set;
  }
  // The hidden layers `layers` under `holder`, each drawn "layer<name>".
  void Layers(engine::GameObject* holder, const std::vector<std::pair<const char*, int>>& layers) {
    for (const auto& [name, id] : layers) {
      auto* layer = Hidden(scene.Object(name, holder->transform()->position(), holder));
      layer->AddComponent<IngredientDetails>()->ID = id;
      Drawn(layer, std::string("layer") + name);
    }
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("PopcornKitchenManager");

    for (int i = 0; i < kPlaces; ++i)
      Hidden(CounterPlace(i, kLayers))->GetComponent<PlateDetails>()->isUnlocked = false;

    auto* mix = scene.Touchable("PopcornMixSlab", {0, -1.5f, 0}, nullptr, nullptr, {1.2f, 0.8f, 1});
    mix->AddComponent<ProductManager>()->item = mix;
    Drawn(mix, "slabScene");
    Layers(mix, kSlabLayers);
    k.popcornMixSlab = mix;

    for (int i = 0; i < kStoragePlaces; ++i) {
      const engine::Vector3 at{5.0f + 1.2f * i, -1.0f, 0};
      auto* place = Hidden(scene.Touchable("Storage" + std::to_string(i + 1), at, nullptr, nullptr, {0.8f, 0.8f, 1}));
      auto* bag = scene.Touchable("Cooked Ingredients", at, place, nullptr, {0.6f, 0.6f, 1});
      bag->AddComponent<ProductManager>()->item = bag;
      Drawn(bag, "storedBagScene");
      Layers(bag, kLayers);
      k.StorageItems.emplace_back(place);
      k.StorageLock.emplace_back(scene.Object("StorageLock" + std::to_string(i), at));
      k.StorageCookedingridients.emplace_back(bag);
    }
    k.storageContainerTop = ByLevel("FreezerTop");
    k.storageContainerBase = ByLevel("FreezerBase");
    k.storagePanelOpen = ByLevel("PanelOpen");
    k.storagePanelClose = ByLevel("PanelClosed");

    k.limeSugarPicker = Pickers("LimeSugarSyrupPicker_", K::kLimeSugarId, {-6, 0, 0});
    k.strawberrySugarPicker = Pickers("StrawberrySugarSyrupPicker_", K::kStrawberrySugarId, {-6, 1, 0});
    k.pineappleSugarPicker = Pickers("PineappleSugarSyrupPicker_", K::kPineappleSugarId, {-6, 2, 0});
    k.blueberrySugarPicker = Pickers("BlueberrySugarSyrupPicker_", K::kBlueberrySugarId, {-6, 3, 0});
    k.chocolatePicker = Pickers("ChocolateGanachePicker_", K::kChocolateId, {-7, 0, 0});
    k.pretzelPicker = Pickers("PretzelPicker_", K::kPretzelId, {-7, 1, 0});
    k.oreoPicker = Pickers("OreoPicker_", K::kOreoId, {-7, 2, 0});
    k.umbrellaPicker = Pickers("UmbrellaPicker_", K::kUmbrellaId, {-7, 3, 0});
    k.limeSugarChunk = Chunks("Lime");
    k.strawberrySugarChunk = Chunks("Strawberry");
    k.pineappleSugarChunk = Chunks("Pineapple");
    k.blueberrySugarChunk = Chunks("Blueberry");
    k.chocolateChunk = Chunks("Chocolate");
    k.pretzelChunk = Chunks("Pretzel");
    k.oreoChunk = Chunks("Oreo");
    k.umbrellaChunk = Chunks("Umbrella");
    k.plateChunk = Chunks("BagStack");
    k.strawberrySugarLock = scene.Object("StrawberryLock");
    k.pineappleSugarLock = scene.Object("PineappleLock");
    k.blueberrySugarLock = scene.Object("BlueberryLock");
    k.chocolateGanacheLock = scene.Object("ChocolateLock");
    k.oreoLock = scene.Object("OreoLock");
    k.umbrellaLock = scene.Object("UmbrellaLock");

    for (int level = 0; level < 4; ++level) {
      k.mentheIceCreamPicker.emplace_back(kitchenkit::ProductItem(
          scene, "MentheIceCreamPicker_" + std::to_string(level), {-2, 2, 0}, K::kMentheIceCreamId, 0, 0));
      k.cassisIceCreamPicker.emplace_back(kitchenkit::ProductItem(
          scene, "CassisIceCreamPicker_" + std::to_string(level), {-1, 2, 0}, K::kCassisIceCreamId, 0, 0));
    }
    k.mentheIceCreamChunk = Chunks("Menthe");
    k.cassisIceCreamChunk = Chunks("Cassis");
    k.mentheIceCreamLock = scene.Object("MentheLock");
    k.cassisIceCreamLock = scene.Object("CassisLock");

    maker = scene.Touchable("PopcornMaker", {-3, 0.5f, 0})->AddComponent<PopcornMaker>();
    for (int i = 0; i < kBowls; ++i) {
      const engine::Vector3 at{-4.0f + 0.8f * i, 1.2f, 0};
      auto* bowl = scene.Touchable("PopcornBowl_" + std::to_string(i), at, nullptr, nullptr, {0.5f, 0.5f, 1});
      bowl->AddComponent<IngredientDetails>()->ID = -1;
      auto* look = Drawn(bowl, "bowlScene");
      Drawn(Hidden(scene.Object("Popcorn", at, bowl)), "bowlPopcornScene");
      if (i > 0) {
        Hidden(bowl);
        look->set_enabled(false);
      }
      maker->popcornBowlStack.emplace_back(bowl);
      maker->popcornBowlLock.emplace_back(scene.Object("BowlLock" + std::to_string(i), at));
    }
    maker->popcornOver_BagSprite = SpriteTable("popcornOnBag");
    maker->popcornOver_MixBowlSprite = SpriteTable("popcornOnSlab");

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    Drawn(drinks->gameObject(), "colaMachineScene");
    for (int i = 0; i < kDispensers; ++i) {
      const engine::Vector3 at{3.0f + i, 0.5f, 0};
      DrinkDispenser(i, "ColaDispenser" + std::to_string(i), at, K::kColaId, 3, 1);
      drinks->steamParticle.push_back(Hidden(scene.Object("Steam" + std::to_string(i), at, drinks->gameObject()))
                                          ->AddComponent<engine::ParticleSystem>());
      auto* tap = scene.Object("Tap" + std::to_string(i), at, drinks->gameObject());
      Drawn(tap, "tapScene");
      drinks->Juicer.emplace_back(tap);
    }

    auto* trayObject = scene.Touchable("SpecialItem Parent", {3, -2.0f, 0}, scene.Object("BrownieStand", {3, -2.0f, 0}),
                                       nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kBrowniePieces; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -2.0f, 0}, K::kBrownieId, 7, 2, trayObject),
            "browniePiece");
    brownies = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kBrowniePieces; ++i)
      brownies->shadowObj.push_back(Hidden(scene.Object("BrownieShadow" + std::to_string(i))));
    brownies->specialItemLock = scene.Object("BrownieLock");
    k.caramelPopcornBrownieTray = trayObject->GetComponent<engine::BoxCollider>();
    k.refillSpecialItem =
        Hidden(scene.Touchable("CupCakeRefillButton", {3, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.55f, 0.6f, 0.65f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.beverageDispenserSprite = SpriteTable("colaTap");
    k.beverageMachineSprite = SpriteTable("colaMachine");
    k.colaDeliverySprite = SpriteTable("cola");
    k.caramelPopcornBrownieDeliverySprite = SpriteTable("brownie");
    k.mentheIceCreamDeliverySprite = SpriteTable("menthe");
    k.cassisIceCreamDeliverySprite = SpriteTable("cassis");
    k.plateSprites = SpriteTable("bag");
    k.oreoOverBagSprite = SpriteTable("oreoOnBag");
    k.pretzelOverBagSprite = SpriteTable("pretzelOnBag");
    k.umbrellaOverBagSprite = SpriteTable("umbrellaOnBag");
    k.chocolateToppingSprite = SpriteTable("chocolateOnSlab");
    k.chocolateToppingOnBagSprite = SpriteTable("chocolateOnBag");
    k.strawberrySugarSpriteOnPopcorn = SpriteTable("strawberryOnSlab");
    k.strawberrySugarPopcornOnBagSprite = SpriteTable("strawberryOnBag");
    k.blueberrySugarSpriteOnPopcorn = SpriteTable("blueberryOnSlab");
    k.blueberrySugarPopcornOnBagSprite = SpriteTable("blueberryOnBag");
    k.limeSugarSpriteOnPopcorn = SpriteTable("limeOnSlab");
    k.limeSugarPopcornOnBagSprite = SpriteTable("limeOnBag");
    k.pineappleSugarSpriteOnPopcorn = SpriteTable("pineappleOnSlab");
    k.pineappleSugarPopcornOnBagSprite = SpriteTable("pineappleOnBag");
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Slab() const { return kitchen->popcornMixSlab.get(); }
  engine::GameObject* StoragePlace(int i) const { return kitchen->StorageItems.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* StoredBag(int i) const {
    return kitchen->StorageCookedingridients.at(static_cast<size_t>(i)).get();
  }
  engine::GameObject* Bowl(int i) const { return maker->popcornBowlStack.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* BrowniePiece(int i) const { return brownies->transform()->GetChild(i)->gameObject(); }
  // The layer `name` of the holder (a bag, the slab or a stored bag).
  static engine::GameObject* LayerOf(engine::GameObject* holder, const char* name) {
    return holder->transform()->Find(name)->gameObject();
  }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    const auto& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsBucket(id)) return rest.at(K::kBucketCallout);
    if (id == K::kColaId) return rest.at(K::kColaCallout);
    if (id == K::kMentheIceCreamId) return rest.at(K::kMentheCallout);
    if (id == K::kCassisIceCreamId) return rest.at(K::kCassisCallout);
    if (id == K::kBrownieId) return K::kBrownieCalloutRest;
    return 1.0f;
  }

  std::shared_ptr<PopcornMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  SpecialItem2* brownies = nullptr;
  PopcornMaker* maker = nullptr;
};

}  // namespace popcorntest
