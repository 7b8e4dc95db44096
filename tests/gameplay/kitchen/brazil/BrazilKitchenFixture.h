#pragma once
// The Brazil kitchen's tests: a small Brazil kitchen with its stations named
// as the street's scene names them, woken and started on the level screen.
//
//   class BrazilSetUpTest : public braziltest::BrazilKitchenTest {};
//   TEST_F(BrazilSetUpTest, ...) {
//     ApplianceRow(K::kTabletopEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                           // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four plate places "Plate_1".."Plate_4" at y -3.5 (the kit's counter
//     places, PlateDetails 0 to 3, each with its lock "Lock"), each holding
//     the hidden "Item" (its ProductManager) with the hidden layers "Feijoada" (147),
//     "Acaraje" (148), "Salsa" (145), "Chard" (146) and "Oranges" (139);
//   three food-warmer slots "Storage1".."Storage3" (hidden, StorageDetails)
//     with the children "Cooked Ingredient", "Lid" and "CookedFejioada";
//   the deep fryer "DeepFryer" (hidden, collider), the acaraje appliance
//     "HandCutChipsFryer" with three slots "Acaraje_<i>" (hidden,
//     IngredientDetails -1), three acaraje pieces, three fryer plates
//     "AcarajePlate<i>" with their locks, four vatapa bowls "VatapaBowl<l>";
//   the bins "Broth", "Beans", "Pork" (hidden) and "Chard_0", "Oranges_0",
//     "Salsa_0" (hidden, each with its portion child "Portion");
//   the stove "Stove" (drawn), three stove slots "PotSlot<i>" of the pots'
//     parent "Pots" (FryingPanDetails locked, drawn), each with the pot
//     "Raw_Ingredients" (hidden; children "Lid", "Steam", "Rim",
//     "Fejioada") and a second child "Flame";
//   three prep pans "Cooking_Ingredient_1".."3" (IngredientDetails -1, a
//     child "Content") and their slot locks "PrepLock<i>";
//   two lemonade dispensers (hidden machines, cups "Main Beverage" of 768,
//     price 3, xp 1, each machine with its "Shadow");
//   the induction pan "OPSBowl_0" (hidden) and the one-pot shrimp maker
//     "CrumpetPanmaker" with three bowls "OPS_<i>" (hidden, 767, price 4,
//     xp 2);
//   the papaya-cream tray "SpecialItem Parent" (a SpecialItem2 with three
//     pieces "SpecialItem2" of 769, price 7, xp 2; `papyaCreamTray` its
//     collider), the refill button and the counter pieces of the kit.
//
// The catalogue: every optional item unlocks at its own level (kUnlockAt),
// ingredient prices 10 + entry at level 0; at level 0 two dispensers, two
// plate places, two pots, two prep slots, two fryer plates, two warmer
// slots and two shrimp bowls; the plates' capacity (a plate's base price)
// {5, 6, 7, 8}. The missions judge the street's window (`missions.judged`)
// and log it as "Missions.<the kitchen's check>"; the pork check logs
// "Missions.Serve3CodIn5Seconds".

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Missions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/trays/DessertTrays.h"

namespace braziltest {

// The street's timed mission, judged as `judged` says and logged under the
// kitchen's check that asks it.
class BrazilMissions : public kitchenkit::JudgedMissions {
 public:
  explicit BrazilMissions(kitchenkit::CallLog* log) : JudgedMissions(log), log_(log) {}
  bool Server2CustomerIn2SecsBrazil() override { return Judge("CheckNoOfCustomerServedIn2Secs"); }
  void Serve3CodIn5Seconds() override { log_->Add("Missions.Serve3CodIn5Seconds"); }

 private:
  kitchenkit::CallLog* log_;
};

class BrazilKitchenTest : public kitchenkit::CounterKitchenTest<BrazilKitchenManager> {
 public:
  using K = BrazilKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kWarmerSlots = 3;
  static constexpr int kPots = 3;
  static constexpr int kPrepPans = 3;
  static constexpr int kAcarajePlates = 3;
  static constexpr int kDispensers = 2;
  static constexpr int kShrimpBowls = 3;
  static constexpr int kPapayaPieces = 3;

  // The level each optional item unlocks at, told apart so a level reaches one at a time.
  static inline const std::map<int, int> kIngredientUnlock{
      {K::kOrangesEntry, 2}, {K::kAcarajeEntry, 4}, {K::kSalsaEntry, 6}, {K::kChardEntry, 8}};
  static inline const std::map<int, int> kProductUnlock{
      {K::kLemonadeEntry, 0}, {K::kOnePotShrimpEntry, 10}, {K::kPapayaCreamEntry, 12}};
  static constexpr int kFoodWarmerUnlock = 14;

 protected:
  void SetUp() override {
    CounterKitchenTest::SetUp();
    CrumpetPanmaker::ResetForTests();
    HandCutChipsFryer::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<BrazilMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kOrangesEntry; entry <= K::kFejioadaEntry; ++entry) {
      const auto later = kIngredientUnlock.find(entry);
      upgrades->Ingredient(kStreet, entry, 0, later == kIngredientUnlock.end() ? 0 : later->second,
                           {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    }
    for (int entry = K::kLemonadeEntry; entry <= K::kPapayaCreamEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, kProductUnlock.at(entry), {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    upgrades->Appliance(kStreet, K::kLemonadeDispenserEntry, 0, {1, 2, 2, 2});
    upgrades->Appliance(kStreet, K::kPlatesEntry, 0, {5, 6, 7, 8});
    upgrades->Appliance(kStreet, K::kTabletopEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kStoveEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kPrepTableEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kVattapaFryerEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kFoodWarmerEntry, 0, {2, 2, 3, 3}, kFoodWarmerUnlock);
    upgrades->Appliance(kStreet, K::kInductionCookerEntry, 0, {2, 2, 3, 3});
  }

  void TearDown() override {
    papaya = nullptr;
    shrimpMaker = nullptr;
    acarajeFryer = nullptr;
    CounterKitchenTest::TearDown();
    CrumpetPanmaker::ResetForTests();
    HandCutChipsFryer::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // The seven saved flags, in the kitchen's unlock order.
  static inline void (*const kSavedFlags[])(const int&) = {
      &Global::set_BrazilOnePotShrimpUnlocked, &Global::set_BrazilPapyaCreamUnlocked,
      &Global::set_BrazilOrangeUnlocked,       &Global::set_BrazilSalsaUnlocked,
      &Global::set_BrazilChardUnlocked,        &Global::set_BrazilAcarajeUnlocked,
      &Global::set_BrazilFoodWarmerUnlocked};
  // Every optional item's saved flag set.
  static void UnlockEverything() {
    for (auto set : kSavedFlags) set(1);
  }

  // A hidden bin "<name>" with its portion child "Portion" (carrying
  // ingredient `id` when one is given).
  engine::GameObject* Bin(const std::string& name, engine::Vector3 at, std::optional<int> id = std::nullopt) {
    auto* bin = Hidden(scene.Touchable(name, at, nullptr, nullptr, {0.6f, 0.6f, 1}));
    Drawn(bin, name + "Scene");
    auto* portion = scene.Object("Portion", at, bin);
    Drawn(portion, name + "PortionScene");
    if (id) portion->AddComponent<IngredientDetails>()->ID = *id;
    return bin;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("BrazilKitchenManager");

    for (int i = 0; i < kPlaces; ++i) {
      auto* place = CounterPlace(i, {{"Feijoada", K::kFejioadaId},
                                     {"Acaraje", K::kAcarajeVatapaId},
                                     {"Salsa", K::kSalsaId},
                                     {"Chard", K::kChardId},
                                     {"Oranges", K::kOrangeSliceId}});
      place->set_name("Plate_" + std::to_string(i + 1));
      Hidden(PlateItem(i));
    }

    for (int i = 0; i < kWarmerSlots; ++i) {
      const engine::Vector3 at{5.0f + 1.2f * i, -1.0f, 0};
      auto* slot = Hidden(scene.Touchable("Storage" + std::to_string(i + 1), at, nullptr, nullptr, {0.8f, 0.8f, 1}));
      slot->AddComponent<StorageDetails>();
      Drawn(slot, "storageScene");
      Hidden(scene.Object("Cooked Ingredient", at, slot))->AddComponent<IngredientDetails>()->ID = -1;
      Hidden(scene.Object("Lid", at, slot));
      auto* kept = Hidden(scene.Touchable("CookedFejioada", at, slot, nullptr, {0.6f, 0.6f, 1}));
      kept->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(kept, "keptScene");
      Drawn(scene.Object("Stew", at, kept), "keptStewScene");
      k.storage.emplace_back(slot->transform());
    }

    k.deepFryer = Hidden(scene.Touchable("DeepFryer", {2, 3, 0}));
    Drawn(k.deepFryer.get(), "fryerScene");
    acarajeFryer = scene.Object("HandCutChipsFryer", {2, 3, 0})->AddComponent<HandCutChipsFryer>();
    for (int i = 0; i < kAcarajePlates; ++i) {
      const engine::Vector3 at{1.0f + 1.2f * i, 1.5f, 0};
      auto* plate = Hidden(scene.Object("AcarajePlate" + std::to_string(i), at));
      k.AcarajePlates.emplace_back(plate);
      k.AcarajePlatesLock.emplace_back(scene.Object("AcarajePlateLock" + std::to_string(i), at));
      auto* acaraje = Hidden(scene.Touchable("Acaraje_" + std::to_string(i), at, plate, nullptr, {0.5f, 0.5f, 1}));
      acaraje->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(acaraje, "acarajeScene");
      acarajeFryer->handCutChips.emplace_back(acaraje);
      k.cookedAcarajeObject.emplace_back(Hidden(scene.Object("AcarajePiece" + std::to_string(i), at, plate)));
    }
    k.vatapaChunk = ByLevel("VatapaBowl", {0, 1.5f, 0});

    k.brothChunk = Bin("Broth", {-6, 0, 0}, K::kBrothId);
    k.beansChunk = Bin("Beans", {-6, 1, 0}, K::kBeansId);
    k.porkChunk = Bin("Pork", {-6, 2, 0}, K::kPorkId);
    k.chardChunk = Bin("Chard_0", {-7, 0, 0}, K::kChardId);
    k.orangesChunk = Bin("Oranges_0", {-7, 1, 0}, K::kOrangeSliceId);
    k.salsaChunk = Bin("Salsa_0", {-7, 2, 0}, K::kSalsaId);

    auto* stoveObject = scene.Object("Stove", {0, -1, 0});
    Drawn(stoveObject, "stoveScene");
    k.stove = stoveObject->GetComponent<engine::SpriteRenderer>();
    k.fryingPanParentObj = Hidden(scene.Object("Pots", {0, -1, 0}));
    for (int i = 0; i < kPots; ++i) {
      const engine::Vector3 at{-1.0f + 1.5f * i, -1.0f, 0};
      auto* slot =
          scene.Touchable("PotSlot" + std::to_string(i), at, k.fryingPanParentObj.get(), nullptr, {0.8f, 0.8f, 1});
      Drawn(slot, "potSlotScene");
      slot->AddComponent<FryingPanDetails>()->isUnlocked = false;
      auto* pot = Hidden(scene.Touchable("Raw_Ingredients", at, slot, nullptr, {0.6f, 0.6f, 1}));
      Drawn(pot, "potScene");
      for (const char* part : {"Lid", "Steam", "Rim"}) Hidden(scene.Object(part, at, pot));
      Drawn(Hidden(scene.Object("Fejioada", at, pot)), "stewScene");
      scene.Object("Flame", at, slot);
      k.fryingPan.emplace_back(slot->transform());
    }
    for (int i = 0; i < kPrepPans; ++i) {
      const engine::Vector3 at{-4.0f + 1.2f * i, 0.5f, 0};
      auto* pan = scene.Touchable("Cooking_Ingredient_" + std::to_string(i + 1), at, nullptr, nullptr, {0.6f, 0.6f, 1});
      pan->AddComponent<IngredientDetails>()->ID = K::kEmptyPanId;
      Drawn(pan, "prepPanScene");
      Drawn(scene.Object("Content", at, pan), "prepContentScene");
      k.preparationPan.emplace_back(pan);
      k.prepPanLock.emplace_back(scene.Object("PrepLock" + std::to_string(i), at));
    }

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < kDispensers; ++i) {
      const engine::Vector3 at{3.0f + i, 0.5f, 0};
      DrinkDispenser(i, "LemonadeDispenser" + std::to_string(i), at, K::kLemonadeId, 3, 1);
      drinks->steamParticle.push_back(Hidden(scene.Object("Steam" + std::to_string(i), at, drinks->gameObject()))
                                          ->AddComponent<engine::ParticleSystem>());
    }

    k.onePotShrimpPan = Hidden(scene.Touchable("OPSBowl_0", {-2, 3, 0}));
    Drawn(k.onePotShrimpPan.get(), "inductionScene");
    shrimpMaker = scene.Object("CrumpetPanmaker", {-2, 3, 0})->AddComponent<CrumpetPanmaker>();
    for (int i = 0; i < kShrimpBowls; ++i)
      shrimpMaker->crumpet.emplace_back(Hidden(kitchenkit::ProductItem(
          scene, "OPS_" + std::to_string(i), {-3.0f + i, 2.0f, 0}, K::kShrimpId, 4, 2, shrimpMaker->gameObject())));

    auto* trayObject = scene.Touchable("SpecialItem Parent", {3, -2.0f, 0}, scene.Object("PapayaStand", {3, -2.0f, 0}),
                                       nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kPapayaPieces; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -2.0f, 0}, K::kPapayaCreamId, 7, 2, trayObject),
            "papayaPiece");
    papaya = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kPapayaPieces; ++i)
      papaya->shadowObj.push_back(Hidden(scene.Object("PapayaShadow" + std::to_string(i))));
    k.papyaCreamTray = trayObject->GetComponent<engine::BoxCollider>();
    k.refillSpecialItem = Hidden(scene.Touchable("CDPRefillButton", {3, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.55f, 0.6f, 0.65f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.plateSprites = SpriteTable("plate");
    k.stoveSprite = SpriteTable("stove");
    k.prepPanSprites = SpriteTable("prepPan");
    k.storageSprite = SpriteTable("warmer");
    k.brothChunkSprite = SpriteTable("brothBin");
    k.beansChunkSprite = SpriteTable("beansBin");
    k.porkChunkSprite = SpriteTable("porkBin");
    k.chardChunkSprite = SpriteTable("chardBin");
    k.orangesChunkSprite = SpriteTable("orangesBin");
    k.salsaChunkSprite = SpriteTable("salsaBin");
    k.chardDeliverySprites = SpriteTable("chardOnPlate");
    k.orangesDeliverySprites = SpriteTable("orangesOnPlate");
    k.salsaDeliverySprite = SpriteTable("salsaOnPlate");
    k.AcarajeCooked = SpriteTable("acarajeOnPlate");
    k.lemonadeDeliverySprites = SpriteTable("lemonade");
    k.papayaCreamDeliverySprite = SpriteTable("papayaCream");
    k.porkDishSprite.broth = SpriteTable("broth");
    k.porkDishSprite.broth_Pork = SpriteTable("brothPork");
    k.porkDishSprite.broth_beans = SpriteTable("brothBeans");
    k.porkDishSprite.broth_Beans_Pork = SpriteTable("brothBeansPork");
    k.porkDishSprite.cookedFejioada = SpriteTable("cookedFeijoada");
    k.porkDishSprite.burntFejioada = SpriteTable("burntFeijoada");
    k.porkDishSprite.fejioadaServing = SpriteTable("feijoadaOnPlate");
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Storage(int i) const { return kitchen->storage.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PrepPan(int i) const { return kitchen->preparationPan.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* Pot(int i) const { return Pan(i)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* PapayaPiece(int i) const { return papaya->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* ShrimpBowl(int i) const { return shrimpMaker->crumpet.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* Acaraje(int i) const { return acarajeFryer->handCutChips.at(static_cast<size_t>(i)).get(); }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    const auto& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsPlate(id)) return rest.at(K::kPlateCallout);
    if (id == K::kLemonadeId) return rest.at(K::kLemonadeCallout);
    if (id == K::kShrimpId) return rest.at(K::kShrimpCallout);
    if (id == K::kPapayaCreamId) return rest.at(K::kPapayaCreamCallout);
    return 1.0f;
  }

  std::shared_ptr<BrazilMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  SpecialItem2* papaya = nullptr;
  CrumpetPanmaker* shrimpMaker = nullptr;
  HandCutChipsFryer* acarajeFryer = nullptr;
};

}  // namespace braziltest
