#pragma once
// The ramen kitchen's tests: a small ramen kitchen with its stations named as
// the street's scene names them, woken and started on the level screen.
//
//   class RamenSetUpTest : public ramentest::RamenKitchenTest {};
//   TEST_F(RamenSetUpTest, ...) {
//     ApplianceRow(K::kBowlsEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                        // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four bowls "Bowl1".."Bowl4" at y -3 (PlateDetails 0 to 3, hidden, each
//     with a lock "BowlLock<i>"), each holding "Item" (its ProductManager)
//     with the hidden pieces "BowlImage" (-1), "Noodles" (114), "BoiledEgg"
//     (117), "Nori" (119) and "Katsu" (121);
//   two trays "TrayPlate1" and "TrayPlate2" at y -5 (PlateDetails 4 and 5, hidden,
//     collider off, locks "TrayLock<i>"), each holding "Item" with the pieces
//     "Onigiri" (115), "EggRolls" (116), "SoySauce" (122), "Katsu" (121) and
//     "base" with its child "baseTop";
//   three noodle pans "Pan<i>" (FryingPanDetails, hidden) with their
//     hidden "Noodles" and locks "PanLock<i>";
//   the stocks by level, two hidden pieces per level: "NoodlesRaw_<l>",
//     "Onigiri_<l>", "EggRolls_<l>", "SoySauce_<l>", "Katsu_<l>",
//     "BoiledEgg_<l>", "Nori_<l>", the serving plates "ServingPlates_<n>" for
//     one and two trays, and the merchandise "ChocolateSticks_<l>",
//     "KitsuneMask_<l>", "KawaiiPlushies_<l>", "JapaneseFan_<l>" with a
//     picker per level (ProductDetails 700 to 703, price 1, xp 1);
//   the gyoza oven "Gyoza_Oven", the auto oven "GyozaAutoOven" (its lid
//     "AutoOvenBody/AutoOvenLid"), four hidden gyoza pans (each with its
//     hidden "GyozaCooking"), three gyoza plates "Gyoza_Plate" (a ProductManager
//     each, on its shown stand "GyozaSlot<i>" of PlateDetails 6 + i, with
//     its tea cup child "KombuchaTea") and the gyoza
//     appliance (the PotatoWedgesManager "GyozaManager"); the
//     auto oven's effect "GyozaAutoCookerFryParticle" (hidden);
//   the takoyaki fryer "Takoyaki_Maker" with four makers and pans, three
//     takoyaki plates "Takoyaki_Plate" (on "TakoyakiSlot<i>", 9 + i; child
//     "Nori") and its appliance
//     "TakoyakiManager" with red and green lamps and a marker pair per level
//     at x 10 + level;
//   two kombucha dispensers (hidden machines, cups "Main Beverage" of 679,
//     price 3, xp 1), the broth pot "BrothPot", "MainPlate" with its child,
//     the mochi tray "SpecialItem Parent" (a SpecialItem2 with three pieces
//     "SpecialItem2" of 699, price 7, xp 2; `mochiTray` its collider), the
//     refill button and the counter pieces of the kit.
//
// The catalogue: every optional item unlocks at its own level (kUnlockAt),
// prices 10 + entry at level 0; at level 0 two pans, two bowls, two trays,
// two dispensers, gyoza and takoyaki stations of three plates; the trays'
// preprationTime (their empty price) {6, 7, 8, 9}, the broth pot's {2, 3, 4,
// 5}. The missions judge the street's windows (`missions.judged`) and log
// them as "Missions.<the kitchen's check>".

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Missions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"

namespace ramentest {

// The street's timed missions, judged as `judged` says and logged under the
// kitchen's check that asks them.
class RamenMissions : public kitchenkit::JudgedMissions {
 public:
  using JudgedMissions::JudgedMissions;
  bool Serve4CustomerIn8SecondsRamenStreet() override { return Judge("CheckNoOfCustomerServedIn8Seconds"); }
  bool CheckNoOframenGyozaServe3In6Seconds() override { return Judge("CheckNoOfGyozaServe3In6Seconds"); }
};

class RamenKitchenTest : public kitchenkit::CounterKitchenTest<RamenStreetKitchenManager> {
 public:
  using K = RamenStreetKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kBowls = 4;
  static constexpr int kTrays = 2;
  static constexpr int kPans = 3;
  static constexpr int kAppetizerPlates = 3;
  static constexpr int kDispensers = 2;
  static constexpr int kMochiPieces = 3;

  // The level each optional item unlocks at, told apart so a level reaches one at a time.
  static inline const std::map<int, int> kIngredientUnlock{
      {K::kBoiledEggEntry, 2}, {K::kKombuchaTeaEntry, 4}, {K::kNoriEntry, 6},     {K::kGyozaEntry, 8},
      {K::kKatsuEntry, 10},    {K::kSoySauceEntry, 12},   {K::kTakoyakiEntry, 14}};
  static inline const std::map<int, int> kProductUnlock{{K::kMochiEntry, 16},
                                                        {K::kChocolateSticksEntry, 18},
                                                        {K::kKitsuneMaskEntry, 20},
                                                        {K::kKawaiiPlushiesEntry, 0},
                                                        {K::kJapaneseFanEntry, 22}};

 protected:
  void SetUp() override {
    CounterKitchenTest::SetUp();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<RamenMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kNoodlesEntry; entry <= K::kTakoyakiEntry; ++entry) {
      const auto later = kIngredientUnlock.find(entry);
      upgrades->Ingredient(kStreet, entry, 0, later == kIngredientUnlock.end() ? 0 : later->second,
                           {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    }
    for (int entry = K::kMochiEntry; entry <= K::kJapaneseFanEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, kProductUnlock.at(entry), {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    upgrades->Appliance(kStreet, K::kNoodlePansEntry, 0, {2, 3, 3, 3});
    upgrades->Appliance(kStreet, K::kBowlsEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kBrothPotEntry, 0);
    ApplianceRow(K::kBrothPotEntry).preprationTime = {2, 3, 4, 5};
    upgrades->Appliance(kStreet, K::kTraysEntry, 0, {2, 2, 2, 2});
    ApplianceRow(K::kTraysEntry).preprationTime = {6, 7, 8, 9};
    upgrades->Appliance(kStreet, K::kKombuchaEntry, 0, {2, 2, 2, 2});
    upgrades->Appliance(kStreet, K::kGyozaOvenEntry, 0, {3, 3, 3, 3});
    upgrades->Appliance(kStreet, K::kTakoyakiFryerEntry, 0, {3, 3, 3, 3});
  }

  void TearDown() override {
    mochi = nullptr;
    CounterKitchenTest::TearDown();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // Every optional item's saved flag set.
  static void UnlockEverything() {
    for (auto set : kSavedFlags) set(1);
  }
  // The eleven saved flags, in the kitchen's unlock order.
  static inline void (*const kSavedFlags[])(const int&) = {
      &Global::set_RamenBoiledEggUnlock,   &Global::set_RamenKombuchaTeaUnlock, &Global::set_RamenNoriUnlock,
      &Global::set_RamenGyozaUnlock,       &Global::set_RamenKatsuUnlock,       &Global::set_RamenSoySauceUnlock,
      &Global::set_RamenTakoyakiUnlock,    &Global::set_RamenMochiUnlock,       &Global::set_RamenChocolatesticksUnlock,
      &Global::set_RamenKitsuneMaskUnlock, &Global::set_RamenJapaneseFanUnlock};

  // A station's four level sets of two hidden pieces "<stem><level>"; the
  // second piece carries ingredient `id` when one is given.
  std::vector<IngredientChunk> Chunks(const std::string& stem, engine::Vector3 at, int id = -2, int levels = 4) {
    std::vector<IngredientChunk> chunks;
    for (int level = 0; level < levels; ++level) {
      IngredientChunk chunk;
      for (int p = 0; p < 2; ++p) {
        auto* piece = Hidden(scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.5f, 0.5f, 1.0f}));
        Drawn(piece, stem + "scene");
        chunk.obj.emplace_back(piece);
      }
      if (id != -2) chunk.obj[1]->AddComponent<IngredientDetails>()->ID = id;
      chunks.push_back(chunk);
    }
    return chunks;
  }

  // A dish place "<name>" (PlateDetails `id`, hidden) holding "Item" (its
  // ProductManager, drawn) with one hidden, drawn piece per (name, id).
  engine::GameObject* DishPlace(const std::string& name, int id, engine::Vector3 at,
                                const std::vector<std::pair<const char*, int>>& pieces) {
    auto* place = Hidden(scene.Touchable(name, at, nullptr, nullptr, {1.4f, 1.0f, 1.0f}));
    place->AddComponent<PlateDetails>()->ID = id;
    Drawn(place, "placeScene");
    auto* contents = scene.Object("Item", at, place);
    contents->AddComponent<ProductManager>()->item = contents;
    Drawn(contents, "contentsScene");
    for (const auto& [piece, ingredient] : pieces) {
      auto* p = Hidden(scene.Object(piece, at, contents));
      p->AddComponent<IngredientDetails>()->ID = ingredient;
      Drawn(p, std::string("piece") + piece);
    }
    return place;
  }

  // Three appetizer plates "<name>" (a ProductManager each) with their
  // topping child `topping`, each on its own shown stand "<stand><i>"
  // (PlateDetails firstId + i).
  std::vector<engine::Ref<engine::Transform>> AppetizerPlates(const std::string& name, const std::string& stand,
                                                              int firstId, const char* topping, float y) {
    std::vector<engine::Ref<engine::Transform>> plates;
    for (int i = 0; i < kAppetizerPlates; ++i) {
      const engine::Vector3 at{-4.0f + 1.5f * i, y, 0};
      auto* holder = scene.Object(stand + std::to_string(i), at);
      holder->AddComponent<PlateDetails>()->ID = firstId + i;
      auto* plate = scene.Touchable(name, at, holder, nullptr, {0.8f, 0.8f, 1.0f});
      plate->AddComponent<ProductManager>()->item = plate;
      Drawn(plate, name + "Scene");
      Drawn(scene.Object(topping, at, plate), std::string(topping) + "Scene");
      plates.emplace_back(plate->transform());
    }
    return plates;
  }

  // Four hidden objects "<stem><level>".
  std::vector<engine::Ref<engine::GameObject>> ByLevel(const std::string& stem) {
    std::vector<engine::Ref<engine::GameObject>> set;
    for (int level = 0; level < 4; ++level) set.emplace_back(Hidden(scene.Object(stem + std::to_string(level))));
    return set;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("RamenStreetKitchenManager");

    for (int i = 0; i < kBowls; ++i) {
      auto* bowl = DishPlace("Bowl" + std::to_string(i + 1), i, {-4.0f + 2.0f * i, -3.0f, 0},
                             {{"BowlImage", K::kBowlPictureId},
                              {"Noodles", K::kNoodlesId},
                              {"BoiledEgg", K::kBoiledEggId},
                              {"Nori", K::kNoriId},
                              {"Katsu", K::kKatsuId}});
      k.slab.emplace_back(bowl->transform());
      k.slabLock.emplace_back(scene.Object("BowlLock" + std::to_string(i)));
    }
    for (int i = 0; i < kTrays; ++i) {
      const int id = 4 + i;
      auto* t = DishPlace("TrayPlate" + std::to_string(i + 1), id, {-3.0f + 3.0f * i, -5.0f, 0},
                          {{"Onigiri", K::kOnigiriId},
                           {"EggRolls", K::kEggRollsId},
                           {"SoySauce", K::kSoySauceId},
                           {"Katsu", K::kKatsuId}});
      t->GetComponent<engine::BoxCollider>()->set_enabled(false);
      auto* base = scene.Object("base", t->transform()->position(), t);
      Drawn(base, "baseScene");
      Drawn(scene.Object("baseTop", t->transform()->position(), base), "baseTopScene");
      k.tray.emplace_back(t->transform());
      k.trayLock.emplace_back(scene.Object("TrayLock" + std::to_string(i)));
    }
    for (int i = 0; i < kPans; ++i) {
      auto* pan = Hidden(scene.Touchable("Pan" + std::to_string(i), {-4.0f + 2.0f * i, -1.0f, 0}));
      Drawn(pan, "panScene");
      pan->AddComponent<FryingPanDetails>();
      Hidden(scene.Object("Noodles", pan->transform()->position(), pan));
      k.fryingPan.emplace_back(pan->transform());
      k.fryingPanLock.emplace_back(scene.Object("PanLock" + std::to_string(i)));
    }

    k.ramenChunk = Chunks("NoodlesRaw_", {6, -3, 0});
    k.onigiriChunk = Chunks("Onigiri_", {6, -2, 0}, K::kOnigiriId);
    k.eggRollsChunk = Chunks("EggRolls_", {6, -1, 0}, K::kEggRollsId);
    k.soySauceChunk = Chunks("SoySauce_", {6, 0, 0}, K::kSoySauceId);
    k.katsuChunk = Chunks("Katsu_", {6, 1, 0}, K::kKatsuId);
    k.boiledEggChunk = Chunks("BoiledEgg_", {5, 1, 0}, K::kBoiledEggId);
    k.noriChunk = Chunks("Nori_", {4, 1, 0}, K::kNoriId);
    k.platesChunk = Chunks("ServingPlates_", {6, -4, 0}, -2, kTrays);
    const std::pair<std::vector<IngredientChunk> K::*, std::vector<engine::Ref<engine::GameObject>> K::*> shelves[] = {
        {&K::chocolateSticksChunk, &K::chocolateSticksPicker},
        {&K::kitsuneMaskChunk, &K::kitsuneMaskPicker},
        {&K::kawaiiPlushiesChunk, &K::kawaiiPlushiesPicker},
        {&K::japaneseFanChunk, &K::japaneseFanPicker}};
    const char* shelfNames[] = {"ChocolateSticks_", "KitsuneMask_", "KawaiiPlushies_", "JapaneseFan_"};
    for (int s = 0; s < 4; ++s) {
      const engine::Vector3 at{-6.0f, -2.0f + s, 0};
      k.*shelves[s].first = Chunks(shelfNames[s], at);
      for (int level = 0; level < 4; ++level)
        (k.*shelves[s].second)
            .emplace_back(kitchenkit::ProductItem(scene, shelfNames[s] + std::to_string(level) + "_Picker", at,
                                                  K::kChocolateSticksId + s, 1, 1));
    }

    k.gyozaOven = Hidden(scene.Touchable("Gyoza_Oven", {2, 3, 0}));
    gyoza = scene.Object("GyozaManager")->AddComponent<PotatoWedgesManager>();
    k.gyozaManager = gyoza;
    k.gyozaAutoOven = Hidden(scene.Object("GyozaAutoOven", {2, 3, 0}));
    scene.Object("AutoOvenLid", {2, 3, 0}, scene.Object("AutoOvenBody", {2, 3, 0}, k.gyozaAutoOven.get()));
    k.gyozaPan = ByLevel("GyozaPan");
    for (const auto& pan : k.gyozaPan) Hidden(scene.Object("GyozaCooking", {2, 3, 0}, pan.get()));
    k.gyozaPlate = AppetizerPlates("Gyoza_Plate", "GyozaSlot", 6, "KombuchaTea", -6.0f);
    k.GyozaAutoCookerFryParticle = Hidden(scene.Object("GyozaAutoCookerFryParticle"));
    k.GyozaAutoCookerFryParticle->AddComponent<engine::ParticleSystem>();

    k.takoyakiFryer = Hidden(scene.Touchable("Takoyaki_Maker", {4, 3, 0}));
    takoyaki = scene.Object("TakoyakiManager")->AddComponent<PotatoWedgesManager>();
    takoyaki->redLight = scene.Object("TakoyakiRed");
    takoyaki->greenLight = scene.Object("TakoyakiGreen");
    for (int level = 0; level < 4; ++level) {
      const float x = 10.0f + level;
      takoyaki->appetizerApplianceLightPos.push_back(
          {scene.Object("RedMark" + std::to_string(level), {x, 1, 0})->transform(),
           scene.Object("GreenMark" + std::to_string(level), {x, 2, 0})->transform()});
    }
    k.takoyakiManager = takoyaki;
    k.takoyakiMakerObject = ByLevel("TakoyakiMaker");
    k.takoyakiPan = ByLevel("TakoyakiPan");
    k.takoyakiPlate = AppetizerPlates("Takoyaki_Plate", "TakoyakiSlot", 9, "Nori", -7.0f);

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < kDispensers; ++i)
      DrinkDispenser(i, "KombuchaDispenser" + std::to_string(i), {3.0f + i, 0.5f, 0}, K::kKombuchaTeaId, 3, 1);

    k.BrothPotSprite = scene.Object("BrothPot", {0, 2, 0});
    Drawn(k.BrothPotSprite.get(), "brothPotScene");
    k.mainPlate = scene.Object("MainPlate", {0, 2, 0});
    Drawn(scene.Object("MainPlateTop", {0, 2, 0}, k.mainPlate.get()), "mainPlateTopScene");

    auto* trayObject = scene.Touchable("SpecialItem Parent", {3, -2.0f, 0}, scene.Object("MochiStand", {3, -2.0f, 0}),
                                       nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kMochiPieces; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -2.0f, 0}, K::kMochiId, 7, 2, trayObject), "mochiPiece");
    mochi = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kMochiPieces; ++i)
      mochi->shadowObj.push_back(Hidden(scene.Object("MochiShadow" + std::to_string(i))));
    k.mochiTray = trayObject->GetComponent<engine::BoxCollider>();
    k.refillSpecialItem =
        Hidden(scene.Touchable("RefillMochiButton", {3, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.ramenPotSprites = SpriteTable("bowl");
    k.brothPotStackSprites = SpriteTable("brothPot");
    k.noodlesSpritesCooked = SpriteTable("noodlesInBowl");
    k.boiledEggSpritesOnRamen = SpriteTable("eggInBowl");
    k.noriSpritesForRamen = SpriteTable("noriInBowl");
    k.katsuSpritesOnRamen = SpriteTable("katsuInBowl");
    k.onigiriSprites = SpriteTable("onigiriOnTray");
    k.eggRollsSprites = SpriteTable("eggRollsOnTray");
    k.katsuSpritesOnTray = SpriteTable("katsuOnTray");
    k.soySauceSprites = SpriteTable("soySauceOnTray");
    k.TraySprite = SpriteTable("trayLeft");
    k.TraySpriteRight = SpriteTable("trayRight");
    k.TakoyakiPlateSprite = SpriteTable("takoyakiPlate");
    k.takoyakiSprites = SpriteTable("takoyaki");
    k.noriSpritesFortakoyaki = SpriteTable("noriOnTakoyaki");
    k.gyozaSprites = SpriteTable("gyoza");
    k.kombuchaTeaDeliverySprite = SpriteTable("teaCup");
    k.kombuchaTeaDispenserSprite = SpriteTable("teaDispenser");
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Tray(int i) const { return kitchen->tray.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* TrayItem(int i) const { return Tray(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* TrayRecord(int i) const { return TrayItem(i)->GetComponent<ProductManager>(); }
  engine::GameObject* GyozaPlate(int i) const { return kitchen->gyozaPlate.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* TakoyakiPlate(int i) const {
    return kitchen->takoyakiPlate.at(static_cast<size_t>(i))->gameObject();
  }
  engine::GameObject* MochiPiece(int i) const { return mochi->transform()->GetChild(i)->gameObject(); }
  // A piece of a bowl's or tray's contents, by name.
  static engine::GameObject* Piece(engine::GameObject* contents, const char* name) {
    return contents->transform()->Find(name)->gameObject();
  }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    const std::optional<int> entry = K::CalloutScaleEntry(id);
    return entry ? kitchen->deliveryItemOrignalScale.at(static_cast<size_t>(*entry)) : 1.0f;
  }

  std::shared_ptr<RamenMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  SpecialItem2* mochi = nullptr;
  PotatoWedgesManager* gyoza = nullptr;
  PotatoWedgesManager* takoyaki = nullptr;
};

}  // namespace ramentest
