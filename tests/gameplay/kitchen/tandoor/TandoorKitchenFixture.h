#pragma once
// The tandoor kitchen's tests: a small tandoor kitchen with its stations
// named as the street's scene names them, woken and started on the level
// screen.
//
//   class TandoorSetUpTest : public tandoortest::TandoorKitchenTest {};
//   TEST_F(TandoorSetUpTest, ...) {
//     ApplianceRow(K::kClayOvenEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                           // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four plate places "Plate_1".."Plate_4" at (-5 + 1.8 i, -3.5) (PlateDetails
//     0 to 3, not unlocked, each with a lock "PlateLock<i>"), each holding the hidden
//     "PlateItem" (its ProductManager, drawn "plateItemScene") with the hidden,
//     drawn pieces "Naan" (134), "TandoorChicken" (135), "Plate", "ButterChicken"
//     (136), "Raita" (137) and "Biryani" (138); "Naan" carries the picture
//     "NaanTop" (134) as its own child;
//   four oven slots "Slot<i>" at (-5 + 1.6 i, 0) (a PizzaOven with ID i,
//     their colliders off, locks "SlotLock<i>"), each with its baked item
//     "SlotItem" (an IngredientDetails, -1) and the resting places "NaanRest"
//     and "SkewerRest";
//   the supplies by level (hidden): raw skewers "RawTandoorSkewer_<l>" at
//     (5, -1), naan dough "RawNaan_<l>" at (5, 0), the naan slicers
//     "NaanSlicer_<l>" at (2, 1.5), the naan lying in slicer 1 and 2
//     "NaanInSlicer1_<l>" and "NaanInSlicer2_<l>", the side-dish stations
//     "ButterChickenStation_<l>", "RaitaStation_<l>", "BiryaniStation_<l>", the
//     plate stacks "PlateChunk_<l>" at (5, -3.5) and the lassi makers
//     "MangoLassi_<l>";
//   the side-dish scoops, shown: "ButterChickenPicker_<l>" (136) at (6, 1),
//     "RaitaPicker_<l>" (137) at (6, 2), "BiryaniPicker_<l>" (138) at (6, 3);
//   the naan cutter (the PotatoWedgesManager "NaanCutter") with its four cut
//     naan "Appetizer" (hidden, at (1 + i, 1.5)) and the four cut-naan plates
//     "CutNaanPlate<i>" (children "Base" and "CutNaan");
//   two lassi dispensers (hidden machines, cups "Main Beverage" of 745, price
//     3, xp 1, each with its "Shadow");
//   the halwa tray "Halwa Parent" at (3, -2) (a SpecialItem2 with three pieces
//     "SpecialItem2" of 746, price 7, xp 2; `halwaTray` its collider), the
//     refill button "HalwaRefillButton" (hidden) and the counter pieces of the
//     kit.
//
// The catalogue: naan unlocks at level 0, the lassi and lassi maker at 2,
// butter chicken at 3, raita at 5, biriyani at 7, chicken and the clay oven
// at 9, halwa at 11, the naan slicer at 1 and the tabletop and plates at 0;
// ingredient prices 10 + entry at level 0 (then 20, 30, 40 + entry); at level
// 0 two plate places {2, 3, 4, 4}, two lassi dispensers {1, 2, 2, 2}, two
// cut-naan plates {2, 2, 4, 4} and a new plate's price {3, 4, 5, 6}. The
// missions judge the lassi window and the achievements the customers
// window as `judged` says, logged as "Missions.<the kitchen's check>".
//
// The pictures the level's sprite binding fills are "<table>_<level>", named
// so that the names the kitchen reads hold the game's words ("CookedNaan_",
// "CookedtandooriChicken_", "OvenBurnt_", "BurntTandooriChicken_",
// "SingleRawNaan_", "RawTandooriChicken_").

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Missions.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"

namespace tandoortest {

// The street's lassi window, judged as `judged` says and logged under the
// kitchen's check that asks it.
class TandoorMissions : public kitchenkit::JudgedMissions {
 public:
  using JudgedMissions::JudgedMissions;
  bool ChecknoOfMangoLassiServedIn3Seconds() override { return Judge("ChecknoOfMangoLassiServedIn3Seconds"); }
};

// The customers window's judge, answering `judged`, logged as the kitchen's check.
class TandoorAchievements : public kitchenkit::RecordingAchievements {
 public:
  explicit TandoorAchievements(kitchenkit::CallLog* log) : RecordingAchievements(log), log_(log) {}
  bool judged = true;
  bool CheckCustomerServedIn3Sec() override {
    log_->Add("Missions.CheckNoOfCustomerServedIn3Secs");
    return judged;
  }

 private:
  kitchenkit::CallLog* log_;
};

class TandoorKitchenTest : public kitchenkit::CounterKitchenTest<TandoorKitchenManager> {
 public:
  using K = TandoorKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kSlots = 4;
  static constexpr int kDispensers = 2;
  static constexpr int kHalwaPieces = 3;

  // The level each item unlocks at.
  static inline const std::map<int, int> kIngredientUnlock{{K::kNaanEntry, 0},
                                                           {K::kChickenEntry, 9},
                                                           {K::kButterChickenEntry, 3},
                                                           {K::kRaitaEntry, 5},
                                                           {K::kBiriyaniEntry, 7}};
  static inline const std::map<int, int> kProductUnlock{{K::kHalwaEntry, 11}, {K::kLassiEntry, 2}};
  static inline const std::map<int, int> kApplianceUnlock{{K::kClayOvenEntry, 9},
                                                          {K::kNaanSlicerEntry, 1},
                                                          {K::kLassiMakerEntry, 2},
                                                          {K::kTabletopEntry, 0},
                                                          {K::kPlateEntry, 0}};

 protected:
  void SetUp() override {
    CounterKitchenTest::SetUp();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<TandoorMissions>(&calls));
    achievements =
        kitchenkit::Install<contracts::Achievements>(engine(), std::make_shared<TandoorAchievements>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (const auto& [entry, unlock] : kIngredientUnlock)
      upgrades->Ingredient(kStreet, entry, 0, unlock, {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    for (const auto& [entry, unlock] : kProductUnlock)
      upgrades->Product(kStreet, entry, 0, unlock, {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    upgrades->Appliance(kStreet, K::kClayOvenEntry, 0, {1, 2, 3, 4}, kApplianceUnlock.at(K::kClayOvenEntry));
    upgrades->Appliance(kStreet, K::kNaanSlicerEntry, 0, {2, 2, 4, 4}, kApplianceUnlock.at(K::kNaanSlicerEntry));
    upgrades->Appliance(kStreet, K::kLassiMakerEntry, 0, {1, 2, 2, 2}, kApplianceUnlock.at(K::kLassiMakerEntry));
    upgrades->Appliance(kStreet, K::kTabletopEntry, 0, {2, 3, 4, 4}, kApplianceUnlock.at(K::kTabletopEntry));
    upgrades->Appliance(kStreet, K::kPlateEntry, 0, {3, 4, 5, 6}, kApplianceUnlock.at(K::kPlateEntry));
  }

  void TearDown() override {
    halwa = nullptr;
    cutter = nullptr;
    CounterKitchenTest::TearDown();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // Every unlock flag of the street, in the kitchen's unlock order.
  static inline void (*const kSavedFlags[])(const bool&) = {
      &Global::set_tandoorLassiMakerUnlocked,    &Global::set_tandoorHalwaUnlocked,
      &Global::set_tandoorChickenUnlocked,       &Global::set_tandoorNanUnlocked,
      &Global::set_tandoorBiriyaniUnlocked,      &Global::set_tandoorRaitaUnlocked,
      &Global::set_tandoorButterChickenUnlocked, &Global::set_tandoorClayOvenUnlocked};
  static void UnlockEverything() {
    for (auto set : kSavedFlags) set(true);
  }

  // Four hidden objects "<stem><level>"; touchable ones at `at`.
  std::vector<engine::Ref<engine::GameObject>> ByLevel(const std::string& stem, engine::Vector3 at = {},
                                                       bool touchable = false, int ingredient = -2,
                                                       bool hidden = true) {
    std::vector<engine::Ref<engine::GameObject>> set;
    for (int level = 0; level < 4; ++level) {
      const std::string name = stem + std::to_string(level);
      engine::GameObject* go =
          touchable ? scene.Touchable(name, at, nullptr, nullptr, {0.6f, 0.6f, 1.0f}) : scene.Object(name, at);
      Drawn(go, name + "Scene");
      if (ingredient != -2) go->AddComponent<IngredientDetails>()->ID = ingredient;
      if (hidden) Hidden(go);
      set.emplace_back(go);
    }
    return set;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("TandoorKitchenManager");

    for (int i = 0; i < kPlaces; ++i) {
      const engine::Vector3 at{-5.0f + 1.8f * i, -3.5f, 0};
      auto* place = scene.Touchable("Plate_" + std::to_string(i + 1), at, nullptr, nullptr, {1.4f, 1.0f, 1.0f});
      auto* details = place->AddComponent<PlateDetails>();
      details->ID = i;
      details->isUnlocked = false;
      Drawn(place, "placeScene");
      auto* contents = Hidden(scene.Object("PlateItem", at, place));
      contents->AddComponent<ProductManager>()->item = contents;
      Drawn(contents, "plateItemScene");
      const std::pair<const char*, int> pieces[] = {{"Naan", K::kNaanId},   {"TandoorChicken", K::kChickenId},
                                                    {"Plate", -2},          {"ButterChicken", K::kButterChickenId},
                                                    {"Raita", K::kRaitaId}, {"Biryani", K::kBiriyaniId}};
      for (const auto& [name, id] : pieces) {
        auto* piece = Hidden(scene.Object(name, at, contents));
        if (id != -2) piece->AddComponent<IngredientDetails>()->ID = id;
        Drawn(piece, std::string("piece") + name);
      }
      auto* top = scene.Object("NaanTop", at, contents->transform()->Find("Naan")->gameObject());
      top->AddComponent<IngredientDetails>()->ID = K::kNaanId;
      Drawn(top, "pieceNaanTop");
      k.slab.emplace_back(place->transform());
      k.slabLock.emplace_back(scene.Object("PlateLock" + std::to_string(i)));
    }

    for (int i = 0; i < kSlots; ++i) {
      const engine::Vector3 at{-5.0f + 1.6f * i, 0, 0};
      auto* slot = scene.Touchable("Slot" + std::to_string(i), at, nullptr, nullptr, {1.0f, 1.0f, 1.0f});
      slot->GetComponent<engine::BoxCollider>()->set_enabled(false);
      auto* item = Hidden(scene.Touchable("SlotItem", at, slot, nullptr, {0.8f, 0.8f, 1.0f}));
      item->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(item, "slotItemScene");
      auto* oven = slot->AddComponent<PizzaOven>();
      oven->ID = i;
      oven->item = item->transform();
      oven->itemRenderer = item->GetComponent<engine::SpriteRenderer>();
      oven->slotCollider = slot->GetComponent<engine::BoxCollider>();
      oven->rTransform = scene.Object("NaanRest", at + engine::Vector3{0, 0.1f, 0}, slot)->transform();
      oven->sTransform = scene.Object("SkewerRest", at + engine::Vector3{0, -0.1f, 0}, slot)->transform();
      k.tandoorOven.emplace_back(slot->transform());
      k.tandoorOvenLock.emplace_back(scene.Object("SlotLock" + std::to_string(i)));
    }

    k.chickenBase = ByLevel("RawTandoorSkewer_", {5, -1, 0}, true, K::kChickenId);
    k.nanBase = ByLevel("RawNaan_", {5, 0, 0}, true, K::kNaanId);
    k.NanSlicerObject = ByLevel("NaanSlicer_", {2, 1.5f, 0}, true);
    k.nanSlicerPrepObject = ByLevel("NaanInSlicer1_");
    k.nanSlicerPrepObject2 = ByLevel("NaanInSlicer2_");
    k.tandoorButterChickenChunk = ByLevel("ButterChickenStation_");
    k.tandoorRaitaChunk = ByLevel("RaitaStation_");
    k.tandoorBiriyaniChunk = ByLevel("BiryaniStation_");
    k.tandoorButterChicken = ByLevel("ButterChickenPicker_", {6, 1, 0}, true, K::kButterChickenId, false);
    k.tandoorRaita = ByLevel("RaitaPicker_", {6, 2, 0}, true, K::kRaitaId, false);
    k.tandoorBiriyani = ByLevel("BiryaniPicker_", {6, 3, 0}, true, K::kBiriyaniId, false);
    k.tandoorPlateChunk = ByLevel("PlateChunk_", {5, -3.5f, 0}, true);
    k.MangoLassiObject = ByLevel("MangoLassi_");

    cutter = scene.Object("NaanCutter")->AddComponent<PotatoWedgesManager>();
    for (int i = 0; i < 4; ++i) {
      auto* naan =
          Hidden(scene.Touchable("Appetizer", {1.0f + i, 1.5f, 0}, cutter->gameObject(), nullptr, {0.6f, 0.6f, 1.0f}));
      Drawn(naan, "cutNaanScene");
      cutter->potatoWedges.emplace_back(naan);
      auto* plate = scene.Object("CutNaanPlate" + std::to_string(i), {1.0f + i, 1.2f, 0});
      Drawn(scene.Object("Base", {1.0f + i, 1.2f, 0}, plate), "cutNaanPlateBase");
      Drawn(scene.Object("CutNaan", {1.0f + i, 1.2f, 0}, plate), "cutNaanOnPlate");
      k.appetizerPlates.emplace_back(plate);
    }
    k.AppatizerObject = cutter;

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < kDispensers; ++i)
      DrinkDispenser(i, "LassiDispenser" + std::to_string(i), {3.0f + i, 0.5f, 0}, K::kLassiId, 3, 1);

    auto* trayObject = scene.Touchable("Halwa Parent", {3, -2.0f, 0}, scene.Object("HalwaStand", {3, -2.0f, 0}),
                                       nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kHalwaPieces; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -2.0f, 0}, K::kHalwaId, 7, 2, trayObject), "halwaPiece");
    halwa = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kHalwaPieces; ++i)
      halwa->shadowObj.push_back(Hidden(scene.Object("HalwaShadow" + std::to_string(i))));
    k.halwaTray = trayObject->GetComponent<engine::BoxCollider>();
    k.refillSpecialItem2 =
        Hidden(scene.Touchable("HalwaRefillButton", {3, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    k.pauseBtn = scene.Object("PauseButton");
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.nanBaseSprite = SpriteTable("naanOnPlate");
    k.chickenBaseSprite = SpriteTable("RawTandooriChicken");
    k.singleNanBaseSprite = SpriteTable("SingleRawNaan");
    k.tandoorButterChickenSprite = SpriteTable("butterChickenOnPlate");
    k.tandoorRaitaSprite = SpriteTable("raitaOnPlate");
    k.tandoorBiriyaniSprites = SpriteTable("biriyaniOnPlate");
    k.nanCookedSprite = SpriteTable("CookedNaan");
    k.nanBurntSprite = SpriteTable("OvenBurnt");
    k.chickenCookedSprite = SpriteTable("CookedRotatingTandoorChicken");
    k.chickenBurntSprite = SpriteTable("BurntRotatingTandoorChicken");
    k.tandoorChickenPickerSprite = SpriteTable("CookedtandooriChicken");
    k.tandoorChickenBurntPickerSprite = SpriteTable("BurntTandooriChicken");
    k.nanSlicerPrepSprite = SpriteTable("naanInSlicer");
    k.tandoorSlicerCutNaanSprite = SpriteTable("cutNaan");
    k.tandoorServingPlateSprite = SpriteTable("servingPlate");
    k.tandoorPlateSprite = SpriteTable("plate");
    k.lassiDeliverySprite = SpriteTable("lassi");
    k.halwaDeliverySprite = SpriteTable("halwa");
    k.halwaDeliverySprite.pop_back();
    k.tandoorNanOnPlateSprite = SpriteTable("naanServed");
    k.tandoorChickenOnPlateSprite = SpriteTable("chickenServed");
    k.tandoorButterChickenOnPlateSprite = SpriteTable("butterChickenServed");
    k.tandoorBiriyaniOnPlateSprite = SpriteTable("biriyaniServed");
    k.tandoorRaitaOnPlateSprite = SpriteTable("raitaServed");
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Slot(int i) const { return kitchen->tandoorOven.at(static_cast<size_t>(i))->gameObject(); }
  PizzaOven* Oven(int i) const { return Slot(i)->GetComponent<PizzaOven>(); }
  engine::GameObject* SlotItem(int i) const { return Slot(i)->transform()->Find("SlotItem")->gameObject(); }
  engine::GameObject* HalwaPiece(int i) const { return halwa->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* CutNaan(int i) const { return cutter->potatoWedges.at(static_cast<size_t>(i)).get(); }
  // A piece of a plate place's "PlateItem", by name.
  engine::GameObject* Piece(int place, const char* name) const { return Layer(place, name); }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    if (K::IsDish(id)) return kitchen->deliveryItemOrignalScale.at(K::kDishScaleEntry);
    if (id == K::kLassiId) return kitchen->deliveryItemOrignalScale.at(K::kLassiScaleEntry);
    if (id == K::kHalwaId) return 0.5f;
    return 1.0f;
  }

  std::shared_ptr<TandoorMissions> missions;
  std::shared_ptr<TandoorAchievements> achievements;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  SpecialItem2* halwa = nullptr;
  PotatoWedgesManager* cutter = nullptr;
};

}  // namespace tandoortest
