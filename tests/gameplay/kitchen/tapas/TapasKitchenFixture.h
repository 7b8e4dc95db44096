#pragma once
// The tapas kitchen's tests: a small tapas kitchen with its stations named
// as the street's scene names them, woken and started on the level screen.
//
//   class TapasSetUpTest : public tapastest::TapasKitchenTest {};
//   TEST_F(TapasSetUpTest, ...) {
//     ApplianceRow(K::kTableTopEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                           // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four slabs "Plate0".."Plate3" at y -3.5 (the kit's counter places:
//     PlateDetails, the dish holder "Item" with its ProductManager and one
//     hidden part per pan product and topping), faded, each with a lock;
//   twelve pans "Pan0".."Pan11" (FryingPanDetails, hidden), each with its
//     hidden item, under "Pans" (hidden until the kitchen wakes);
//   the stock by level, two hidden pieces per level: "PlateChunk_<l>",
//     "Ingredient_Calamari_Raw_<l>", "Ingredient_PatatasBravas_Raw_<l>",
//     "Ingredient_Chorizo_Raw_<l>", "Ingredient_PadronPepper_Raw_<l>",
//     "LemonSliceChunk_<l>", "MarinatedOliveChunk_<l>", "ChilliAioliChunk_<l>",
//     "BechamelSauceChunk_<l>"; the topping bowls "LemonSlice_<l>",
//     "MarinatedOlive_<l>", "ChilliAioli_<l>", "BechamelSauce_<l>";
//   the croquette fryer "CroquetteFryer" (hidden), the auto-fryer (hidden),
//     the raw croquette "Appetizer_Raw" (hidden), four croquette plates
//     "CroquettePlate<i>" (hidden; child 0 "Appetizer" with its bechamel
//     child, child 1 the overlay) on the fryer's PotatoWedgesManager;
//   four Fresca dispensers, each its own BeverageManager "Fresca<f>" with a
//     body child "Body", a hidden machine "FrescaMachine<f>" holding the cup
//     "Main Beverage" (643 + f, price 3, xp 1), and a hidden drop;
//   the food warmer: four hidden slots "Storage1".."Storage4" and its body;
//   the cake tray "SpecialItem Parent" under "CakeStand" (a SpecialItem2 with
//     three pieces "SpecialItem2" of 647, price 9, xp 2), its collider off,
//     the refill button, and the counter pieces of the kit.
//
// The catalogue: every optional item unlocks at its own level (kUnlockAt);
// level 0 capacities: two calamari and two patatas bravas pans, two slabs,
// two croquette plates, two warmer slots. The missions judge the street's
// windows (`missions.judged`) and log them as "Missions.<Method>".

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
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"

namespace tapastest {

// The street's timed missions, judged as `judged` says.
class TapasMissions : public kitchenkit::JudgedMissions {
 public:
  explicit TapasMissions(kitchenkit::CallLog* log) : JudgedMissions(log), log_(log) {}
  bool Serve4CustomerIn8SecondsTapas() override { return Judge("Serve4CustomerIn8SecondsTapas"); }
  bool Server4CroquetteWithBechamelSauceIn5Secs() override { return Judge("Server4CroquetteWithBechamelSauceIn5Secs"); }
  void CheckMissions() override { log_->Add("Missions.CheckMissions"); }

 private:
  kitchenkit::CallLog* log_;
};

// The level each optional item unlocks at, told apart so a level reaches one at a time.
struct UnlockLevels {
  int lemonSlice = 2, pineapple = 3, chorizo = 4, tamarind = 5, watermelon = 6, padronPepper = 7, chilliAioli = 8,
      croquette = 9, bechamel = 10, cake = 11, foodWarmer = 12;
};

class TapasKitchenTest : public kitchenkit::CounterKitchenTest<TapasKitchenManager> {
 protected:
  using K = TapasKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kPans = 12;
  static constexpr int kCroquettePlates = 4;
  static constexpr int kWarmerSlots = 4;
  static constexpr int kCakePieces = 3;

  static constexpr UnlockLevels kUnlockAt{};

  void SetUp() override {
    CounterKitchenTest::SetUp();
    TapasKitchenManagerSprites::ResetForTests();
    dishLayers = {K::kCalamariId};
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<TapasMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    const std::map<int, int> ingredientUnlock{{K::kCalamariEntry, 0},
                                              {K::kPatatasBravasEntry, 0},
                                              {K::kMarinatedOliveEntry, 0},
                                              {K::kLemonSliceEntry, kUnlockAt.lemonSlice},
                                              {K::kChorizoEntry, kUnlockAt.chorizo},
                                              {K::kPadronPepperEntry, kUnlockAt.padronPepper},
                                              {K::kChilliAioliEntry, kUnlockAt.chilliAioli},
                                              {K::kBechamelSauceEntry, kUnlockAt.bechamel},
                                              {K::kCroquetteEntry, kUnlockAt.croquette}};
    for (const auto& [entry, unlock] : ingredientUnlock)
      upgrades->Ingredient(kStreet, entry, 0, unlock, {1 + entry, 10, 20, 30});
    upgrades->Product(kStreet, K::kCucumberFrescaEntry, 0, 0);
    upgrades->Product(kStreet, K::kPineappleFrescaEntry, 0, kUnlockAt.pineapple);
    upgrades->Product(kStreet, K::kTamarindFrescaEntry, 0, kUnlockAt.tamarind);
    upgrades->Product(kStreet, K::kWatermelonFrescaEntry, 0, kUnlockAt.watermelon);
    upgrades->Product(kStreet, K::kTresLechesCakeEntry, 0, kUnlockAt.cake);
    for (int pans : {K::kCalamariPanEntry, K::kPatatasBravasPanEntry, K::kChorizoPanEntry, K::kPadronPepperPanEntry})
      upgrades->Appliance(kStreet, pans, 0, {2, 3, 3, 3});
    upgrades->Appliance(kStreet, K::kCucumberDispenserEntry, 0, {1, 1, 1, 1}, 0, {9, 8, 7, 6});
    upgrades->Appliance(kStreet, K::kPineappleDispenserEntry, 0, {1, 1, 1, 1}, 0, {19, 18, 17, 16});
    upgrades->Appliance(kStreet, K::kTamarindDispenserEntry, 0, {1, 1, 1, 1}, 0, {29, 28, 27, 26});
    upgrades->Appliance(kStreet, K::kWatermelonDispenserEntry, 0, {1, 1, 1, 1}, 0, {39, 38, 37, 36});
    upgrades->Appliance(kStreet, K::kPlatesEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kTableTopEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kFoodWarmerEntry, 0, {2, 3, 4, 4}, kUnlockAt.foodWarmer);
    upgrades->Appliance(kStreet, K::kCroquetteFryerEntry, 0, {2, 3, 4, 4});
  }

  void TearDown() override {
    fryer = nullptr;
    frescas.clear();
    tray = nullptr;
    CounterKitchenTest::TearDown();
    TapasKitchenManagerSprites::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // Every optional item's saved flag set.
  static void UnlockEverything() {
    for (auto set : {&Global::set_IsTapasLemonSliceUnlock, &Global::set_IsTapasPineappleFrescaUnlock,
                     &Global::set_IsTapasChorizoUnlock, &Global::set_IsTapasTamarindFrescaUnlock,
                     &Global::set_IsTapasWatermelonFrescaUnlock, &Global::set_IsTapasPadronPepperUnlock,
                     &Global::set_IsTapasChilliAioliUnlock, &Global::set_IsTapasCroquetteUnlock,
                     &Global::set_IsTapasBechamelSauceUnlock, &Global::set_IsTapasTresLechesCakeUnlock})
      set(1);
    Global::set_isTapasFoodWormerUnlocked(true);
  }

  // Hidden touchable pieces of a stock by level: two per level named "<stem><level>".
  std::vector<IngredientChunk> Chunks(const std::string& stem, engine::Vector3 at) {
    std::vector<IngredientChunk> chunks;
    for (int level = 0; level < 4; ++level) {
      IngredientChunk chunk;
      for (int p = 0; p < 2; ++p)
        chunk.obj.push_back(
            Hidden(scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.5f, 0.5f, 1.0f})));
      chunks.push_back(chunk);
    }
    return chunks;
  }
  // A topping's bowls by level "<stem><level>", each carrying the topping.
  std::vector<engine::Ref<engine::GameObject>> Bowls(const std::string& stem, engine::Vector3 at, int id) {
    std::vector<engine::Ref<engine::GameObject>> bowls;
    for (int level = 0; level < 4; ++level) {
      auto* bowl = scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.5f, 0.5f, 1.0f});
      Drawn(bowl, stem + "bowl");
      bowl->AddComponent<IngredientDetails>()->ID = id;
      bowls.emplace_back(bowl);
    }
    return bowls;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("TapasKitchenManager");

    for (int i = 0; i < kPlaces; ++i)
      CounterPlace(i, {{"Calamari", K::kCalamariId},
                       {"PatatasBravas", K::kPatatasBravasId},
                       {"MarinatedOlive", K::kMarinatedOliveId},
                       {"LemonSlice", K::kLemonSliceId},
                       {"Chorizo", K::kChorizoId},
                       {"PadronPepper", K::kPadronPepperId},
                       {"ChilliAioli", K::kChilliAioliId}});

    auto* pans = Hidden(scene.Object("Pans"));
    k.fryingPanParentObj = pans->transform();
    for (int i = 0; i < kPans; ++i) {
      const engine::Vector3 at{-5.0f + 0.9f * i, -1.0f, 0};
      auto* pan = Hidden(scene.Touchable("Pan" + std::to_string(i), at, pans));
      Drawn(pan, "panScene");
      pan->AddComponent<FryingPanDetails>()->isUnlocked = true;
      Hidden(scene.Object("PanItem", at, pan));
      k.fryingPan.emplace_back(pan->transform());
    }

    k.plateChunk = Chunks("PlateChunk_", {6, -3, 0});
    k.calamariChunk = Chunks("Ingredient_Calamari_Raw_", {-5, 0, 0});
    k.patatasBravasChunk = Chunks("Ingredient_PatatasBravas_Raw_", {-4, 0, 0});
    k.chorizoChunk = Chunks("Ingredient_Chorizo_Raw_", {-3, 0, 0});
    k.padronPepperChunk = Chunks("Ingredient_PadronPepper_Raw_", {-2, 0, 0});
    k.lemonSliceChunk = Chunks("LemonSliceChunk_", {4, 2, 0});
    k.marinatedOliveChunk = Chunks("MarinatedOliveChunk_", {5, 2, 0});
    k.chilliAioliChunk = Chunks("ChilliAioliChunk_", {6, 2, 0});
    k.bechamelSauceChunk = Chunks("BechamelSauceChunk_", {7, 2, 0});
    k.lemonSlice = Bowls("LemonSlice_", {4, 2, 0}, K::kLemonSliceId);
    k.marinatedOlive = Bowls("MarinatedOlive_", {5, 2, 0}, K::kMarinatedOliveId);
    k.chilliAioli = Bowls("ChilliAioli_", {6, 2, 0}, K::kChilliAioliId);
    k.bechamelSauce = Bowls("BechamelSauce_", {7, 2, 0}, K::kBechamelSauceId);

    fryer = scene.Object("CroquetteFyerManager", {0, -5, 0})->AddComponent<PotatoWedgesManager>();
    k.croquetteFyerManager = fryer;
    k.croquetteFryer = Hidden(scene.Touchable("CroquetteFryer", {-1, -5, 0}));
    Drawn(k.croquetteFryer.get(), "fryerScene");
    k.croquetteAutoFryer = Hidden(scene.Object("CroquetteAutoFryer", {-1, -5, 0}));
    k.appetizerRaw.emplace_back(Hidden(scene.Touchable("Appetizer_Raw", {-2, -5, 0})));
    for (int i = 0; i < kCroquettePlates; ++i) {
      const engine::Vector3 at{1.0f + i, -5.0f, 0};
      auto* plate = Hidden(scene.Object("CroquettePlate" + std::to_string(i), at, fryer->gameObject()));
      Drawn(plate, "croquettePlateScene")->set_enabled(false);
      auto* croquettes = scene.Touchable("Appetizer", at, plate);
      Drawn(croquettes, "croquetteScene");
      croquettes->AddComponent<ProductManager>()->item = croquettes;
      Drawn(scene.Object("Bechamel", at, croquettes), "bechamelScene");
      Drawn(Hidden(scene.Object("Overlay", at, plate)), "overlayScene");
      k.appetizerPlates.emplace_back(plate);
    }

    engine::Ref<BeverageManagerSprites>* managers[] = {&k.cucumberFrescaManager, &k.pineappleFrescaManager,
                                                       &k.tamarindFrescaManager, &k.watermelonFrescaManager};
    for (int f = 0; f < K::kFrescas; ++f) {
      const engine::Vector3 at{2.0f + f, 0.5f, 0};
      const std::string n = std::to_string(f);
      auto* drinks = scene.Object("Fresca" + n, at)->AddComponent<BeverageManager>();
      Drawn(scene.Object("Body", at, drinks->gameObject()), "bodyScene");
      auto* machine = Hidden(scene.Object("FrescaMachine" + n, at, drinks->gameObject()));
      auto* cup = kitchenkit::ProductItem(scene, "Main Beverage", at, K::kFirstFrescaId + f, 3, 1, machine);
      auto* dispenser = cup->AddComponent<BeverageDispenser>();
      dispenser->ID = f;
      drinks->spriteRanderer.push_back(cup->GetComponent<engine::SpriteRenderer>());
      drinks->colaDispencer.push_back(dispenser);
      drinks->colaTransform.push_back(cup);
      drinks->productDetails.push_back(cup->GetComponent<ProductDetails>());
      Hidden(scene.Object("Shadow", at, machine));
      drinks->colaDrop.push_back(
          Hidden(scene.Object("Drop" + n, at, drinks->gameObject()))->AddComponent<engine::ParticleSystem>());
      drinks->shadow.push_back(Hidden(scene.Object("GlassShadow" + n, at, drinks->gameObject())));
      *managers[f] = drinks;
      frescas.push_back(drinks);
    }

    auto* warmer = scene.Object("FoodWarmer", {-2, 3, 0});
    k.foodWarmerSpriteRendrer = Drawn(warmer, "warmerScene");
    for (int i = 0; i < kWarmerSlots; ++i)
      k.storage.push_back(Hidden(scene.Touchable("Storage" + std::to_string(i + 1), {-2.0f + i, 3.0f, 0}, warmer,
                                                 nullptr, {0.8f, 0.8f, 1.0f}))
                              ->transform());

    auto* cakeTray = scene.Touchable("SpecialItem Parent", {3, -2.0f, 0}, scene.Object("CakeStand", {3, -2.0f, 0}),
                                     nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kCakePieces; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -2.0f, 0}, K::kTresLechesCakeId, 9, 2, cakeTray),
            "cakePiece");
    tray = cakeTray->AddComponent<SpecialItem2>();
    for (int i = 0; i < kCakePieces; ++i)
      tray->shadowObj.push_back(Hidden(scene.Object("CakeShadow" + std::to_string(i))));
    k.tresLechesCakeTray = cakeTray->GetComponent<engine::BoxCollider>();
    k.tresLechesCakeTray->set_enabled(false);
    k.refillSpecialItem =
        Hidden(scene.Touchable("TresLechesCakeRefillButton", {3, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.7f, 0.8f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.plateSprites = SpriteTable("plate");
    k.plateSpritesLeft = SpriteTable("plateLeft");
    k.foodWarmerSprites = SpriteTable("warmer");
    k.calamariSprites = SpriteTable("calamari");
    k.padronPepperSprites = SpriteTable("padronPepper");
    k.patatasBravasSprites = SpriteTable("patatasBravas");
    k.chorizoSprites = SpriteTable("chorizo");
    k.lemonSliceSprites = SpriteTable("lemonSlice");
    k.chilliAioliSprites = SpriteTable("chilliAioli");
    k.croquetteSprites = SpriteTable("croquette");
    k.bechamelSauceSprites = SpriteTable("bechamel");
    k.marinatedOliveSprites = SpriteTable("marinatedOlive");
    k.cucumberFreskaDispenserSprite = SpriteTable("cucumberBody");
    k.pineappleFreskaDispenserSprite = SpriteTable("pineappleBody");
    k.tamarindFreskaDispenserSprite = SpriteTable("tamarindBody");
    k.WatermelonFreskaDispenserSprite = SpriteTable("watermelonBody");
    k.fryingPanSprites.clear();
    for (const char* group : {"calamariPan", "patatasBravasPan", "chorizoPan", "padronPepperPan"})
      for (const engine::SpritePtr& s : SpriteTable(group)) k.fryingPanSprites.push_back(s);
    k.tresLechesCakeDeliverySprite = {Sprite("cake_0"), Sprite("cake_1"), Sprite("cake_2")};
  }

  // --- Parts -----------------------------------------------------------------------------

  static engine::GameObject* Item(const engine::Ref<engine::Transform>& pan) { return pan->GetChild(0)->gameObject(); }
  engine::GameObject* CakePiece(int i) const { return tray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* CroquettePlate(int i) const { return kitchen->appetizerPlates.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* FrescaMachine(int f) const {
    return frescas.at(static_cast<size_t>(f))->colaDispencer.at(0)->transform()->parent()->gameObject();
  }
  engine::GameObject* FrescaCup(int f) const {
    return frescas.at(static_cast<size_t>(f))->colaDispencer.at(0)->gameObject();
  }
  engine::GameObject* FrescaBody(int f) const {
    return frescas.at(static_cast<size_t>(f))->transform()->GetChild(0)->gameObject();
  }
  // The pans shown, by index.
  std::vector<int> PansShown() const {
    std::vector<int> shown;
    for (int i = 0; i < kPans; ++i)
      if (Shown(Pan(i))) shown.push_back(i);
    return shown;
  }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsMainDish(id)) return rest[0];
    if (K::IsFresca(id)) return rest[1];
    if (K::IsCroquette(id)) return rest[2];
    return rest[3];
  }

  std::shared_ptr<TapasMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  PotatoWedgesManager* fryer = nullptr;
  std::vector<BeverageManager*> frescas;
  SpecialItem2* tray = nullptr;
};

}  // namespace tapastest
