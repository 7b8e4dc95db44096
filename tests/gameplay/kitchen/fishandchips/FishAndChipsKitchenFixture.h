#pragma once
// The fish-and-chips kitchen's tests: a small fish-and-chips kitchen with its
// stations named as the street's scene names them, woken and started on the
// level screen.
//
//   class FishAndChipsSetUpTest : public fishandchipstest::FishAndChipsKitchenTest {};
//   TEST_F(FishAndChipsSetUpTest, ...) {
//     ApplianceRow(K::kCodFryersEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                            // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   plate places "Plate0".."Plate3" at y -3.5 (PlateDetails{ID i}, a faded
//     sprite, a collider, a lock "Lock"); child "Item" (ProductManager, a
//     sprite) with the hidden ingredients "Kp" (85), "Cod" (86, with its
//     shadow "CodShadow"), "Hcp" (87), "Md" (88), "Mbns" (89), each drawn.
//   cod fryers "FryingPan0".."FryingPan3" at y 1 (FryingPanDetails{ID i},
//     hidden, switched off so they do not cook by themselves, drawn) under
//     the hidden "FryingPans", each with a hidden touchable cod
//     "BeerBatter_CodCooking" (IngredientDetails 86, no picture).
//   beer-batter bowls "BeerBatter0".."BeerBatter3" at y 2 (bowl 0 shown,
//     the rest hidden; drawn), a lock per bowl "BeerBatterLock<i>" (shown)
//     and a hidden touchable raw cod "BeerBatter_Cod_Raw<i>" per bowl.
//   stocks by level 0 to 3, two hidden touchable pieces each: plateChunk
//     "PlateChunk_<level>", codChunk "CodChunk_<level>", ketchupChunk
//     "Ketchup_<level>", mustardChunk "Mustard_<level>", mushyBeansChunk
//     "MushyBeans_<level>"; the second sauce piece of a level carries the
//     sauce's IngredientDetails and is drawn. The shadow holders
//     "KetchupShadows" and "MustardShadows" with a hidden child per level;
//     the mushy-beans spoon "MushyBeansSpoon" and its shadow (shown).
//   the deep fryer "DeepFryer" (drawn, a collider, hidden) and a
//     HandCutChipsFryer "ChipsFryer" with three hidden drawn portions
//     "HandCutChips_<i>" (a touchable child with IngredientDetails 87) and
//     the kitchen's three hidden papers "Tissue<i>".
//   the crumpet pan "CrumpetPan" (drawn, hidden) with its touchable child
//     "Crumpetpan", and a CrumpetPanmaker "CrumpetPanMaker" with four hidden
//     crumpets "Crumpet_<i>" (ProductDetails 547, price 5, xp 2).
//   three cider dispensers "CiderDispenser<i>" (hidden) under
//     "BeverageManager", each holding a glass "Main Beverage"
//     (BeverageDispenser{ID i}, ProductDetails 548, price 3, xp 1) and a
//     hidden "Shadow", with the manager's hidden drop, steam and shadow
//     objects per dispenser; the tap knobs off and on per dispenser.
//   the food warmer: three hidden touchable places "Storage<i>" and three
//     hidden bodies "FoodWarmer<n>" for 1, 2 and 3 places.
//   the cherry-tart tray "SpecialItem Parent" (a SpecialItem2 with three
//     tarts "SpecialItem2" of ProductDetails 549, price 9, xp 2, and three
//     hidden shadows) with its collider as the kitchen's cherryTratTray
//     (off), the refill button "CherryTartRefillButton" (hidden), and the
//     counter pieces of the kit.
//
// The catalogue: ketchup, cod, cider and every appliance but the food
// warmer unlock at level 0; the crumpet at 3, the cherry tart at 5,
// mustard at 7, mushy beans at 9, hand-cut chips at 11, the food warmer at
// 13 (kUnlockAt). Ingredient prices {1 + entry, 10, 20, 30} by level.
// Capacities by level: cider {1, 2, 3, 3}, plates {2, 2, 3, 3} (a new
// plate's price), plate places {2, 3, 4, 4}, cod fryers {2, 3, 4, 4},
// bowls {1, 2, 3, 4}, deep fryer {3, 3, 3, 3}, food warmer {1, 2, 3, 3},
// crumpet pan {2, 3, 4, 4}. The missions log the three-cod window as
// "Missions.Serve3CodIn5Seconds".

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
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/FishAndChipsKitchenManagerSprites.h"

namespace fishandchipstest {

// The street's timed mission, logged by name.
class FishAndChipsMissions : public kitchenkit::JudgedMissions {
 public:
  explicit FishAndChipsMissions(kitchenkit::CallLog* log) : JudgedMissions(log), log_(log) {}
  void Serve3CodIn5Seconds() override { log_->Add("Missions.Serve3CodIn5Seconds"); }
  void CheckMissions() override { log_->Add("Missions.CheckMissions"); }

 private:
  kitchenkit::CallLog* log_;
};

// The level each optional item unlocks at, told apart so a level reaches one at a time.
struct UnlockLevels {
  int crumpet = 3, cherryTart = 5, mustard = 7, mushyBeans = 9, handCutChips = 11, foodWarmer = 13;
};

class FishAndChipsKitchenTest : public kitchenkit::CounterKitchenTest<FishAndChipsKitchenManager> {
 protected:
  using K = FishAndChipsKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kFryers = 4;
  static constexpr int kBowls = 4;
  static constexpr int kWarmerPlaces = 3;
  static constexpr int kTarts = 3;
  static constexpr int kCrumpets = 4;
  static constexpr int kDispensers = 3;

  static constexpr UnlockLevels kUnlockAt{};

  void SetUp() override {
    CounterKitchenTest::SetUp();
    dishLayers = {K::kCodId};
    CrumpetPanmaker::ResetForTests();
    HandCutChipsFryer::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<FishAndChipsMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    const std::map<int, int> ingredientUnlock{{K::kKetchupEntry, 0},
                                              {K::kCodEntry, 0},
                                              {K::kHandCutChipsEntry, kUnlockAt.handCutChips},
                                              {K::kMustardEntry, kUnlockAt.mustard},
                                              {K::kMushyBeansEntry, kUnlockAt.mushyBeans}};
    for (const auto& [entry, unlock] : ingredientUnlock)
      upgrades->Ingredient(kStreet, entry, 0, unlock, {1 + entry, 10, 20, 30});
    upgrades->Product(kStreet, K::kCiderProductEntry, 0, 0);
    upgrades->Product(kStreet, K::kCrumpetProductEntry, 0, kUnlockAt.crumpet);
    upgrades->Product(kStreet, K::kCherryTartProductEntry, 0, kUnlockAt.cherryTart);
    upgrades->Appliance(kStreet, K::kCiderEntry, 0, {1, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kPlatesEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kPlatePlacesEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kCodFryersEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kBeerBatterEntry, 0, {1, 2, 3, 4});
    upgrades->Appliance(kStreet, HandCutChipsFryer::kApplianceRow, 0, {3, 3, 3, 3});
    upgrades->Appliance(kStreet, K::kFoodWarmerEntry, 0, {1, 2, 3, 3}, kUnlockAt.foodWarmer);
    upgrades->Appliance(kStreet, K::kCrumpetPanEntry, 0, {2, 3, 4, 4});
    // The first level's lesson is over unless a case says otherwise.
    Global::set_Islevel_1_FishAndOnboardingDone(true);
  }

  void TearDown() override {
    chipsFryer = nullptr;
    crumpetMaker = nullptr;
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

  // Hidden touchable pieces of a stock by level: `pieces` per level named
  // "<stem><level>".
  std::vector<IngredientChunk> Chunks(const std::string& stem, engine::Vector3 at, int pieces = 2) {
    std::vector<IngredientChunk> chunks;
    for (int level = 0; level < 4; ++level) {
      IngredientChunk chunk;
      for (int p = 0; p < pieces; ++p)
        chunk.obj.push_back(
            Hidden(scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.5f, 0.5f, 1.0f})));
      chunks.push_back(chunk);
    }
    return chunks;
  }
  // A sauce's stock: its second piece of each level carries the sauce.
  std::vector<IngredientChunk> SauceChunks(const std::string& stem, engine::Vector3 at, int id) {
    std::vector<IngredientChunk> chunks = Chunks(stem, at);
    for (IngredientChunk& chunk : chunks) {
      Drawn(chunk.obj[0].get(), stem + "bottle");
      chunk.obj[1]->AddComponent<IngredientDetails>()->ID = id;
      Drawn(chunk.obj[1].get(), stem + "piece");
    }
    return chunks;
  }
  // A holder of one hidden shadow child per level.
  engine::GameObject* Shadows(const std::string& name) {
    auto* holder = scene.Object(name);
    for (int level = 0; level < 4; ++level) Hidden(scene.Object(name + std::to_string(level), {}, holder));
    return holder;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("FishAndChipsKitchenManager");

    for (int i = 0; i < kPlaces; ++i) {
      CounterPlace(i, {{"Kp", K::kKetchupId},
                       {"Cod", K::kCodId},
                       {"Hcp", K::kHandCutChipsId},
                       {"Md", K::kMustardId},
                       {"Mbns", K::kMushyBeansId}});
      engine::GameObject* cod = Layer(i, "Cod");
      Drawn(scene.Object("CodShadow", cod->transform()->position(), cod), "codShadowScene");
    }

    auto* fryers = Hidden(scene.Object("FryingPans"));
    k.fryingPanParentObj = fryers->transform();
    for (int i = 0; i < kFryers; ++i) {
      auto* pan = Hidden(scene.Object("FryingPan" + std::to_string(i), {-6.0f + 1.5f * i, 1.0f, 0}, fryers));
      Drawn(pan, "sceneFryer");
      auto* details = pan->AddComponent<FryingPanDetails>();
      details->ID = i;
      details->set_enabled(false);
      auto* cod = Hidden(
          scene.Touchable("BeerBatter_CodCooking", pan->transform()->position(), pan, nullptr, {0.8f, 0.8f, 1.0f}));
      cod->AddComponent<IngredientDetails>()->ID = K::kCodId;
      Drawn(cod)->set_sprite(nullptr);
      k.fryingPan.push_back(pan->transform());
    }

    for (int i = 0; i < kBowls; ++i) {
      const engine::Vector3 at{-6.0f + 1.5f * i, 2.2f, 0};
      auto* bowl = scene.Object("BeerBatter" + std::to_string(i), at);
      Drawn(bowl, "sceneBowl");
      if (i > 0) bowl->SetActive(false);
      k.beerBatter.push_back(bowl);
      k.beerBatterlock.push_back(scene.Object("BeerBatterLock" + std::to_string(i), at));
      auto* raw =
          Hidden(scene.Touchable("BeerBatter_Cod_Raw" + std::to_string(i), at, nullptr, nullptr, {0.6f, 0.6f, 1.0f}));
      Drawn(raw, "sceneRawCod");
      k.beerBatterCodRaw.push_back(raw);
    }

    k.plateChunk = Chunks("PlateChunk_", {6.5f, -3.5f, 0});
    k.codChunk = Chunks("CodChunk_", {-7.0f, 2.2f, 0});
    k.ketchupChunk = SauceChunks("Ketchup_", {0.5f, -1.5f, 0}, K::kKetchupId);
    k.mustardChunk = SauceChunks("Mustard_", {1.5f, -1.5f, 0}, K::kMustardId);
    k.mushyBeansChunk = SauceChunks("MushyBeans_", {2.5f, -1.5f, 0}, K::kMushyBeansId);
    k.kechupChunkShadow = Shadows("KetchupShadows");
    k.mustardChunkShadow = Shadows("MustardShadows");
    k.mushybeansOnBowlSpoon = scene.Object("MushyBeansSpoon", {2.5f, -1.5f, 0});
    k.mushybeansShadow = scene.Object("MushyBeansShadow", {2.5f, -1.5f, 0});

    k.deepFryer = Hidden(scene.Touchable("DeepFryer", {4.5f, 2.2f, 0}, nullptr, nullptr, {1.0f, 0.6f, 1.0f}));
    Drawn(k.deepFryer.get(), "sceneDeepFryer");
    chipsFryer = scene.Object("ChipsFryer", {4.5f, 2.2f, 0})->AddComponent<HandCutChipsFryer>();
    for (int i = 0; i < 3; ++i) {
      const engine::Vector3 at{3.8f + 0.7f * i, 1.4f, 0};
      auto* slot = Hidden(scene.Object("HandCutChips_" + std::to_string(i), at, chipsFryer->gameObject()));
      Drawn(slot, "sceneChips");
      auto* portion = scene.Touchable("HandCutChips_" + std::to_string(i), at, slot, nullptr, {0.5f, 0.5f, 1.0f});
      portion->AddComponent<IngredientDetails>()->ID = K::kHandCutChipsId;
      chipsFryer->handCutChips.push_back(slot);
      k.handCutChipsTissue.push_back(Hidden(scene.Object("Tissue" + std::to_string(i), at)));
    }

    k.crumpetPan = Hidden(scene.Object("CrumpetPan", {6.5f, 0.5f, 0}));
    Drawn(k.crumpetPan.get(), "sceneCrumpetPan");
    scene.Touchable("Crumpetpan", {6.5f, 0.5f, 0}, k.crumpetPan.get(), nullptr, {0.8f, 0.8f, 1.0f});
    crumpetMaker = scene.Object("CrumpetPanMaker", {6.5f, 0.5f, 0})->AddComponent<CrumpetPanmaker>();
    for (int i = 0; i < kCrumpets; ++i)
      crumpetMaker->crumpet.push_back(
          Hidden(kitchenkit::ProductItem(scene, "Crumpet_" + std::to_string(i), {6.0f + 0.4f * i, -0.3f, 0},
                                         K::kCrumpetId, 5, 2, crumpetMaker->gameObject())));

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < kDispensers; ++i) {
      const engine::Vector3 at{3.0f + i, 0.5f, 0};
      auto* machine = Hidden(scene.Object("CiderDispenser" + std::to_string(i), at, drinks->gameObject()));
      auto* cup = kitchenkit::ProductItem(scene, "Main Beverage", at, K::kCiderId, 3, 1, machine);
      auto* dispenser = cup->AddComponent<BeverageDispenser>();
      dispenser->ID = i;
      drinks->spriteRanderer.push_back(cup->GetComponent<engine::SpriteRenderer>());
      drinks->colaDispencer.push_back(dispenser);
      drinks->colaTransform.push_back(cup);
      drinks->productDetails.push_back(cup->GetComponent<ProductDetails>());
      Hidden(scene.Object("Shadow", at, machine));
      const std::string n = std::to_string(i);
      drinks->colaDrop.push_back(
          Hidden(scene.Object("Drop" + n, at, drinks->gameObject()))->AddComponent<engine::ParticleSystem>());
      drinks->steamParticle.push_back(
          Hidden(scene.Object("Steam" + n, at, drinks->gameObject()))->AddComponent<engine::ParticleSystem>());
      drinks->shadow.push_back(Hidden(scene.Object("GlassShadow" + n, at, drinks->gameObject())));
      k.nobOffBeverage.push_back(Drawn(scene.Object("KnobOff" + n, at), "knobOff"));
      k.nobOnBeverage.push_back(Drawn(scene.Object("KnobOn" + n, at), "knobOn"));
    }

    auto* warmer = scene.Object("FoodWarmer");
    for (int i = 0; i < kWarmerPlaces; ++i) {
      auto* place = Hidden(scene.Touchable("Storage" + std::to_string(i + 1), {-2.0f + i, 3.0f, 0}, warmer, nullptr,
                                           {0.8f, 0.8f, 1.0f}));
      k.storage.push_back(place->transform());
      k.foodWarmerSprites.push_back(Hidden(scene.Object("FoodWarmer" + std::to_string(i + 1), {}, warmer)));
    }

    tartTray = scene.Touchable("SpecialItem Parent", {3, -1.0f, 0}, scene.Object("TartStand", {3, -1.0f, 0}), nullptr,
                               {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kTarts; ++i)
      kitchenkit::ProductItem(scene, "SpecialItem2", {3, -1.0f, 0}, K::kCherryTartId, 9, 2, tartTray);
    auto* tray = tartTray->AddComponent<SpecialItem2>();
    for (int i = 0; i < kTarts; ++i) tray->shadowObj.push_back(Hidden(scene.Object("TartShadow" + std::to_string(i))));
    k.cherryTratTray = tartTray->GetComponent<engine::BoxCollider>();
    k.cherryTratTray->set_enabled(false);
    k.refillSpecialItem =
        Hidden(scene.Touchable("CherryTartRefillButton", {3, -2.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1.0f}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.55f, 0.7f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  void SpriteTables(K& k) {
    k.fryingPanSprites = SpriteTable("fryer");
    k.plateSprites = SpriteTable("plate");
    k.ketchupDeliverySprite = SpriteTable("ketchupOnPlate");
    k.codCookedSprites = SpriteTable("codOnPlate");
    k.mustaredDeliverySprites = SpriteTable("mustardOnPlate");
    k.mushyBeansDeliverySprites = SpriteTable("mushyBeansOnPlate");
    k.ciderDeliverySprites = SpriteTable("ciderGlass");
    k.ketchupSprite = SpriteTable("ketchup");
    k.mustaredSprites = SpriteTable("mustard");
    k.cherryTratDeliverySprite = {Sprite("cherryTart_0"), Sprite("cherryTart_1"), Sprite("cherryTart_2")};
    k.CodOnPlateShadow = Sprite("CODOnPlate_Shadow");
    k.beerbatter.clear();
    for (int level = 0; level < 4; ++level) {
      Beerbatter look;
      for (int bowl = 0; bowl < kBowls; ++bowl) {
        const std::string at = std::to_string(level) + "_" + std::to_string(bowl);
        look.beerbatterSprite.push_back(Sprite("bowl" + at));
        look.beerbatterSpriteWithCod.push_back(Sprite("rawCod" + at));
      }
      k.beerbatter.push_back(look);
    }
    k.fryingPanCodCombination.clear();
    for (int level = 0; level < 4; ++level) {
      FryingPanIngredientsCombinations stage;
      stage.sprite.push_back(Sprite("codInFryer" + std::to_string(level)));
      k.fryingPanCodCombination.push_back(stage);
    }
    chipsFryer->handCutChipsSprite = SpriteTable("chipsOnPlate");
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Storage(int i) const { return kitchen->storage.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* Tart(int i) const { return tartTray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* TartShadow(int i) const {
    return tartTray->GetComponent<SpecialItem2>()->shadowObj.at(static_cast<size_t>(i)).get();
  }
  engine::GameObject* Crumpet(int i) const { return crumpetMaker->crumpet.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* Bowl(int i) const { return kitchen->beerBatter.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* RawCod(int i) const { return kitchen->beerBatterCodRaw.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* FryerCod(int i) const { return Pan(i)->transform()->GetChild(0)->gameObject(); }
  static bool RendererOn(const engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->enabled();
  }
  static bool ColliderOn(const engine::GameObject* go) {
    auto* c = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  // A callout's rest size: cod dishes, cider, crumpets, cherry tarts.
  float RestOf(int id) const override {
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsCodDish(id)) return rest[0];
    return id == K::kCiderId ? rest[1] : id == K::kCrumpetId ? rest[2] : rest[3];
  }
  // The customer's cherry-tart order (asked for when `isOrdered`), with its
  // callout "549" once asked for.
  void TartOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    SpecialOrder(g, K::kCherryTartId, isOrdered, isTimeOver);
    if (!isOrdered) return;
    engine::Transform* body = g.figure->transform();
    body->GetChild(body->childCount() - 1)->gameObject()->set_name(std::to_string(K::kCherryTartId));
  }

  std::shared_ptr<FishAndChipsMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  HandCutChipsFryer* chipsFryer = nullptr;
  CrumpetPanmaker* crumpetMaker = nullptr;
  engine::GameObject* tartTray = nullptr;
};

// --- The touch tests' kitchen ----------------------------------------------------------------

// The kitchen in play for the touch, release and dust-bin tests: every
// optional item reached (level 20), the level running, no lift above the
// finger, and the stations brought to a state on demand.
class FishAndChipsTouchTest : public FishAndChipsKitchenTest {
 protected:
  void SetUp() override {
    FishAndChipsKitchenTest::SetUp();
    GameManager::canGoInside = true;
  }

  void Open(const std::function<void(K&)>& beforeStart = {}) {
    Global::levelNumber = 20;
    Start(beforeStart);
    kitchen->offsetY = 0;
  }

  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }

  // The street's dish templates on the fixture's customer table, which the
  // plates' dishes are matched against.
  void DishTemplatesOnTable() {
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
  }

  // The plate stack shown at the plates' level.
  engine::GameObject* PlateStock() const {
    return kitchen->plateChunk.at(static_cast<size_t>(K::ApplianceLevel(K::kPlatesEntry))).obj[0].get();
  }
  // A clean plate set out on place `i`, holding `ids` already.
  void SetOut(int i, const std::vector<int>& ids = {}) {
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
    ProductManager* record = PlateRecord(i);
    record->canPutIngredients = true;
    record->ingredientIDs = ids;
  }
  // The cod in fryer `i` as the fryer leaves it once fried ("CodCooked") or
  // burnt ("Cod_Burnt"): shown, drawn, the fryer busy.
  engine::GameObject* CodInFryer(int i, const char* name = "CodCooked") {
    Pan(i)->SetActive(true);
    PanDetails(i)->isEmpty = false;
    engine::GameObject* cod = FryerCod(i);
    cod->SetActive(true);
    cod->set_name(name);
    cod->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(std::string(name) + "Look"));
    return cod;
  }
  // A fried cod kept on food-warmer place `i`: the place shown without its
  // collider, its piece "CodCooked" (86) and the place's marker (child 1).
  engine::GameObject* CodOnWarmer(int i) {
    engine::GameObject* place = Storage(i);
    place->SetActive(true);
    place->GetComponent<engine::BoxCollider>()->set_enabled(false);
    auto* cod = scene.Touchable("CodCooked", At(place), place, nullptr, {0.6f, 0.6f, 1.0f});
    cod->AddComponent<IngredientDetails>()->ID = K::kCodId;
    Drawn(cod, "warmCod");
    marker = scene.Object("Marker", At(place), place);
    return cod;
  }
  // Chips portion `i` ready in the deep fryer, its paper shown.
  engine::GameObject* ChipsPortion(int i) {
    engine::GameObject* slot = chipsFryer->handCutChips.at(static_cast<size_t>(i)).get();
    slot->SetActive(true);
    kitchen->handCutChipsTissue.at(static_cast<size_t>(i))->SetActive(true);
    engine::GameObject* portion = slot->transform()->GetChild(0)->gameObject();
    Drawn(portion, "chipsPortion");
    return portion;
  }
  // Cider glass `i` filled and shown with its shadow.
  engine::GameObject* Cider(int i) {
    Machine(i)->SetActive(true);
    engine::GameObject* glass = Cup(i);
    glass->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    Machine(i)->transform()->Find("Shadow")->gameObject()->SetActive(true);
    return glass;
  }
  // Crumpet `i` ready in the pan.
  engine::GameObject* ReadyCrumpet(int i) {
    engine::GameObject* crumpet = Crumpet(i);
    crumpet->SetActive(true);
    return crumpet;
  }
  // Where a touch on the tart tray lands beside its tarts.
  engine::Vector3 TrayEdge() const { return At(tartTray) + engine::Vector3{0.45f, 0, 0}; }

  // Press on `item`, drag it onto `target` and let go; then the flight
  // home, if any, lands.
  void DropOn(engine::GameObject* item, engine::Vector3 target) {
    DragDrop(At(item), target);
    RunUntilHandEmpty();
  }

  // The marker of the last CodOnWarmer place.
  engine::GameObject* marker = nullptr;
};

}  // namespace fishandchipstest
