#pragma once
// The space-street kitchen's tests: a small space-street kitchen with its
// stations named as the street's scene names them, woken and started on the
// level screen.
//
//   class SpaceStreetSetUpTest : public spacestreettest::SpaceStreetKitchenTest {};
//   TEST_F(SpaceStreetSetUpTest, ...) {
//     ApplianceRow(K::kStarSteakPanEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                               // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   plate slots "Plate0".."Plate3" at y -3.5 (the kit's CounterPlace:
//     PlateDetails{ID i}, faded, a lock "Lock"); child "Item" (ProductManager,
//     a sprite) with the hidden drawn ingredients "Ss" (108), "Gsc" (109),
//     "Ab" (110), "Rs" (111), "Sal" (112), "Wr" (113).
//   the grill "FryingPans" (hidden) with twelve pans "FryingPan0".."11" at
//     y 1 (FryingPanDetails{ID i}, switched off, locked, hidden, drawn): 0 to 3
//     star steak, 4 to 7 grilled space crab, 8 to 11 astro burrito; each with
//     a hidden touchable food "Cooked Ingredients" (IngredientDetails of its
//     grill's ingredient, drawn without a picture). The grill knob
//     "GrillKnob" (ingredientCookable) and the hidden "AutoCooker".
//   station dressing by level 0 to 3, two hidden touchable pieces each:
//     "PlateChunk_<l>", "Ingredient_StarSteak_Raw_<l>",
//     "Ingredient_GrilledSpaceCrab_Raw_<l>", "Ingredient_AstroBurrito_Raw_<l>",
//     "RanceSauceStand_<l>", "SpaceSaladStand_<l>", "WhiteRiceStand_<l>";
//     the topping sources "RanceSauce_<l>", "SpaceSalad_<l>",
//     "WhiteRiceWithChopStick_<l>" (IngredientDetails 111 to 113, drawn)
//     stand on their stand's first piece of the same level.
//   the stew pot "StewPot" (a PotatoWedgesManager, hidden) with a hidden
//     "Appetizer_Raw" per kabab level and three plates "AppetizerPlate<i>"
//     (drawn, hidden), each with its lock "Lock" and its portion "Appetizer"
//     (ProductDetails 648, price 4, xp 2).
//   three neutron-zing dispensers "NeutronZingDispenser<i>" (hidden) under
//     "BeverageManager", each holding a glass "Main Beverage"
//     (BeverageDispenser{ID i}, ProductDetails 649, price 3, xp 1) and a
//     hidden "Shadow", with the manager's hidden drop, steam and shadow
//     objects per dispenser.
//   the food warmer "FoodWarmer" (its renderer is foodWarmerSpriteRendrer)
//     with three hidden touchable places "Storage1".."Storage3", each
//     holding a hidden "Cooked Ingredients" (IngredientDetails -1).
//   the churros tray "SpecialItem Parent" (a SpecialItem2 with eight pieces
//     "SpecialItem2" of ProductDetails 674, price 6, xp 2, and eight hidden
//     shadows) with its collider as tessaractChurrosTray (off), the refill
//     button "TessaractChurrosRefillButton" (hidden), the two leftover
//     checks "LeftoverCheck0" and "1" (ProductDetails -1), and the counter
//     pieces of the kit.
//
// The catalogue (kUnlockAt): star steak, rance sauce, space salad, neutron
// zing and every appliance unlock at level 0; the grilled space crab at 3,
// the astro burrito at 5, white rice at 7, the kabab at 9, the churros at 11.
// Ingredient prices {1 + entry, 10, 20, 30} and product prices {5 + entry,
// 15, 25, 35} by level. Capacities by level: plate slots {2, 3, 4, 4}, star-
// steak pans {2, 3, 4, 4}, dispensers {1, 2, 3, 3}, plate stack {2, 2, 3, 3}
// (a new plate's price), warmer {1, 2, 3, 3}, crab pans {4, 6, 8, 8}, burrito
// pans {8, 10, 12, 12}, kabab plates {1, 2, 3, 3}. The missions judge the
// four windows (`missions.judged`) and log them as "Missions.<the kitchen's check>".

#include <gtest/gtest.h>

#include <functional>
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
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"

namespace spacestreettest {

// The street's four timed missions, judged as `judged` says and logged under
// the name of the kitchen's check that asks ("Missions.<Check>").
class SpaceStreetMissions : public kitchenkit::JudgedMissions {
 public:
  explicit SpaceStreetMissions(kitchenkit::CallLog* log) : JudgedMissions(log), log_(log) {}
  bool ChecknoOfStarSteakServedIn4Seconds() override { return Judge("CheckNoOfStartSteakServedIn4Seconds"); }
  bool ChecknoOfStarSteakServedIn10Seconds() override { return Judge("CheckNoOfStartSteakServedIn10Seconds"); }
  bool CheckNoOfAstroBurritoServedIn6Seconds() override { return Judge("CheckNoOfAstroBurritoServedIn6Seconds"); }
  bool CheckNoOfNeutronZingServedIn7Seconds() override { return Judge("CheckNoOfNeotronZingServedIn7Seconds"); }
  void CheckMissions() override { log_->Add("Missions.CheckMissions"); }

 private:
  kitchenkit::CallLog* log_;
};

// The level each optional item unlocks at, told apart so a level reaches one at a time.
struct UnlockLevels {
  int grilledSpaceCrab = 3, astroBurrito = 5, whiteRice = 7, spaceKabab = 9, churros = 11;
};

class SpaceStreetKitchenTest : public kitchenkit::CounterKitchenTest<SpaceStreetKitchenManager> {
 protected:
  using K = SpaceStreetKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kPans = 12;
  static constexpr int kKababPlates = 3;
  static constexpr int kDispensers = 3;
  static constexpr int kWarmerPlaces = 3;
  static constexpr int kChurros = 8;

  static constexpr UnlockLevels kUnlockAt{};

  void SetUp() override {
    CounterKitchenTest::SetUp();
    dishLayers = {K::kStarSteakId};
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<SpaceStreetMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    const int ingredientUnlock[] = {0, kUnlockAt.grilledSpaceCrab, kUnlockAt.astroBurrito, 0, 0, kUnlockAt.whiteRice};
    for (int entry = K::kStarSteakEntry; entry <= K::kWhiteRiceEntry; ++entry)
      upgrades->Ingredient(kStreet, entry, 0, ingredientUnlock[entry], {1 + entry, 10, 20, 30});
    const int productUnlock[] = {0, kUnlockAt.spaceKabab, kUnlockAt.churros};
    for (int entry = K::kNeutronZingProductEntry; entry <= K::kChurrosProductEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, productUnlock[entry], {5 + entry, 15, 25, 35});
    upgrades->Appliance(kStreet, K::kPlateSlotsEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kStarSteakPanEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kNeutronZingEntry, 0, {1, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kSpacePlateEntry, 0, {2, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kFoodWarmerEntry, 0, {1, 2, 3, 3});
    upgrades->Appliance(kStreet, K::kSpaceCrabPanEntry, 0, {4, 6, 8, 8});
    upgrades->Appliance(kStreet, K::kAstroBurritoPanEntry, 0, {8, 10, 12, 12});
    upgrades->Appliance(kStreet, K::kKababPlatesEntry, 0, {1, 2, 3, 3});
    // The street's lesson is over unless a case says otherwise.
    Global::set_IsSpaceStreetGamePlayBoardingDone(true);
  }

  void TearDown() override {
    tray = nullptr;
    stewPot = nullptr;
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
    for (auto set :
         {&Global::set_SpaceKababUnlocked, &Global::set_GrilledSpaceCrabUnlocked, &Global::set_AstroBurritoUnlocked,
          &Global::set_WhiteRiceWithChopStickUnlocked, &Global::set_TessaractChurrosUnlocked})
      set(1);
  }

  // Hidden touchable pieces of a station's dressing by level: two per level
  // named "<stem><level>".
  std::vector<IngredientChunk1> Chunks(const std::string& stem, engine::Vector3 at) {
    std::vector<IngredientChunk1> chunks;
    for (int level = 0; level < 4; ++level) {
      IngredientChunk1 chunk;
      for (int p = 0; p < 2; ++p) {
        auto* piece = Hidden(scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.5f, 0.5f, 1.0f}));
        Drawn(piece, stem + "scene");
        chunk.obj.emplace_back(piece);
      }
      chunks.push_back(chunk);
    }
    return chunks;
  }
  // A topping's sources "<stem><level>", one standing on each level's first
  // stand piece.
  std::vector<engine::Ref<engine::GameObject>> Toppings(const std::vector<IngredientChunk1>& stands,
                                                        const std::string& stem, int id) {
    std::vector<engine::Ref<engine::GameObject>> sources;
    for (int level = 0; level < 4; ++level) {
      engine::GameObject* stand = stands[static_cast<size_t>(level)].obj[0].get();
      auto* source = scene.Touchable(stem + std::to_string(level), At(stand) + engine::Vector3{0, 0.6f, 0}, stand,
                                     nullptr, {0.5f, 0.5f, 1.0f});
      source->AddComponent<IngredientDetails>()->ID = id;
      Drawn(source, stem + "source");
      sources.emplace_back(source);
    }
    return sources;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("SpaceStreetKitchenManager");

    for (int i = 0; i < kPlaces; ++i)
      CounterPlace(i, {{"Ss", K::kStarSteakId},
                       {"Gsc", K::kGrilledSpaceCrabId},
                       {"Ab", K::kAstroBurritoId},
                       {"Rs", K::kRanceSauceId},
                       {"Sal", K::kSpaceSaladId},
                       {"Wr", K::kWhiteRiceId}});

    auto* grill = Hidden(scene.Object("FryingPans"));
    k.fryingPanParentObj = grill->transform();
    for (int i = 0; i < kPans; ++i) {
      auto* pan = Hidden(scene.Object("FryingPan" + std::to_string(i), {-7.0f + 1.2f * i, 1.0f, 0}, grill));
      Drawn(pan, "scenePan");
      auto* details = pan->AddComponent<FryingPanDetails>();
      details->ID = i;
      details->isUnlocked = false;
      details->set_enabled(false);
      auto* food =
          Hidden(scene.Touchable("Cooked Ingredients", pan->transform()->position(), pan, nullptr, {0.8f, 0.8f, 1.0f}));
      food->AddComponent<IngredientDetails>()->ID = K::kStarSteakId + i / 4;
      Drawn(food)->set_sprite(nullptr);
      k.fryingPan.push_back(pan->transform());
    }
    k.ingredientCookable.emplace_back(scene.Object("GrillKnob"));
    k.autoCooker = Hidden(scene.Object("AutoCooker"));

    k.spacePlateChunk = Chunks("PlateChunk_", {6.5f, -3.5f, 0});
    k.starSteakChunk = Chunks("Ingredient_StarSteak_Raw_", {-7.0f, 2.4f, 0});
    k.GrilledSpaceCrabChunk = Chunks("Ingredient_GrilledSpaceCrab_Raw_", {-5.5f, 2.4f, 0});
    k.astroBurritoChunk = Chunks("Ingredient_AstroBurrito_Raw_", {-4.0f, 2.4f, 0});
    k.ranceSauceChunk = Chunks("RanceSauceStand_", {0.5f, -1.5f, 0});
    k.spaceSaladChunk = Chunks("SpaceSaladStand_", {1.7f, -1.5f, 0});
    k.whiteRiceChunk = Chunks("WhiteRiceStand_", {2.9f, -1.5f, 0});
    k.ranceSauce = Toppings(k.ranceSauceChunk, "RanceSauce_", K::kRanceSauceId);
    k.spaceSalad = Toppings(k.spaceSaladChunk, "SpaceSalad_", K::kSpaceSaladId);
    k.whiteRiceWithChopstick = Toppings(k.whiteRiceChunk, "WhiteRiceWithChopStick_", K::kWhiteRiceId);

    auto* pot = Hidden(scene.Object("StewPot", {5.0f, -0.5f, 0}));
    stewPot = pot->AddComponent<PotatoWedgesManager>();
    k.stewPot = pot;
    for (int level = 0; level < 4; ++level)
      k.appetizerRaw.emplace_back(
          Hidden(scene.Touchable("Appetizer_Raw", {5.0f, -0.5f, 0}, pot, nullptr, {0.6f, 0.6f, 1.0f})));
    for (int i = 0; i < kKababPlates; ++i) {
      const engine::Vector3 at{4.2f + 0.8f * i, -1.6f, 0};
      auto* plate = Hidden(scene.Object("AppetizerPlate" + std::to_string(i), at, pot));
      Drawn(plate, "kababPlate");
      scene.Object("Lock", at, plate);
      auto* portion = kitchenkit::ProductItem(scene, "Appetizer", at, K::kSpaceKababId, 4, 2, plate);
      streetkitchen::SetSprite(portion, Sprite("kababPortion"));
      k.appetizerPlates.emplace_back(plate);
    }

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    for (int i = 0; i < kDispensers; ++i) {
      const engine::Vector3 at{3.0f + i, 0.5f, 0};
      auto* machine = Hidden(scene.Object("NeutronZingDispenser" + std::to_string(i), at, drinks->gameObject()));
      auto* cup = kitchenkit::ProductItem(scene, "Main Beverage", at, K::kNeutronZingId, 3, 1, machine);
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
    }

    auto* warmer = scene.Object("FoodWarmer", {-1.0f, 3.0f, 0});
    k.foodWarmerSpriteRendrer = Drawn(warmer, "sceneWarmer");
    for (int i = 0; i < kWarmerPlaces; ++i) {
      auto* place = Hidden(scene.Touchable("Storage" + std::to_string(i + 1), {-2.0f + i, 3.0f, 0}, warmer, nullptr,
                                           {0.8f, 0.8f, 1.0f}));
      auto* kept = Hidden(scene.Touchable("Cooked Ingredients", At(place), place, nullptr, {0.7f, 0.7f, 1.0f}));
      kept->AddComponent<IngredientDetails>()->ID = -1;
      Drawn(kept)->set_sprite(nullptr);
      k.storage.push_back(place->transform());
    }

    auto* trayObject = scene.Touchable("SpecialItem Parent", {3, -1.0f, 0}, scene.Object("ChurrosStand", {3, -1.0f, 0}),
                                       nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kChurros; ++i)
      kitchenkit::ProductItem(scene, "SpecialItem2", {3, -1.0f, 0}, K::kTessaractChurrosId, 6, 2, trayObject);
    tray = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kChurros; ++i)
      tray->shadowObj.push_back(Hidden(scene.Object("ChurrosShadow" + std::to_string(i))));
    k.tessaractChurrosTray = trayObject->GetComponent<engine::BoxCollider>();
    k.tessaractChurrosTray->set_enabled(false);
    k.refillSpecialItem =
        Hidden(scene.Touchable("TessaractChurrosRefillButton", {3, -2.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1.0f}));
    for (int i = 0; i < 2; ++i)
      k.cornForCheckMission.emplace_back(
          scene.Object("LeftoverCheck" + std::to_string(i))->AddComponent<ProductDetails>()->gameObject());
    for (const auto& check : k.cornForCheckMission) check->GetComponent<ProductDetails>()->ID = -1;
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.55f, 0.7f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.fryingPanSprites.clear();
    for (const char* grill : {"starSteakPan", "crabPan", "burritoPan"})
      for (const engine::SpritePtr& s : SpriteTable(grill)) k.fryingPanSprites.push_back(s);
    k.foodWarmerSprites = SpriteTable("foodWarmer");
    k.starSteakSprites = SpriteTable("starSteakOnPlate");
    k.GrilledSpaceCrabSprites = SpriteTable("crabOnPlate");
    k.astroBurritoSprites = SpriteTable("burritoOnPlate");
    k.ranceSauceSprites = SpriteTable("ranceSauceOnPlate");
    k.spaceSaladSprites = SpriteTable("spaceSaladOnPlate");
    k.whiteRiceWithChopStickSprites = SpriteTable("whiteRiceOnPlate");
    k.plate_R = SpriteTable("plateR");
    k.plate_M = SpriteTable("plateM");
    k.plate_L = SpriteTable("plateL");
    k.neutronZingDeliverySprite = SpriteTable("neutronZingCup");
    k.tessaractChurrosDeliverySprite = SpriteTable("churrosPiece");
    k.spaceKababDelivarySprite = SpriteTable("kababCallout");
    k.fryingPanStarSteakCombination.clear();
    k.fryingPanGrilledSpaceCrabCombination.clear();
    k.fryingPanAstroBurritoCombination.clear();
    for (int level = 0; level < 4; ++level) {
      const std::string l = std::to_string(level);
      for (auto [table, stem] : {std::pair{&k.fryingPanStarSteakCombination, "starSteak"},
                                 std::pair{&k.fryingPanGrilledSpaceCrabCombination, "crab"},
                                 std::pair{&k.fryingPanAstroBurritoCombination, "burrito"}}) {
        FryingPanIngredientsCombinations look;
        look.sprite = {Sprite(std::string(stem) + "Raw" + l), Sprite(std::string(stem) + "Cooked" + l),
                       Sprite(std::string(stem) + "Burnt" + l)};
        table->push_back(look);
      }
    }
  }

  // --- Parts -----------------------------------------------------------------------------

  static engine::GameObject* Food(const engine::Ref<engine::Transform>& holder) {
    return holder->GetChild(0)->gameObject();
  }
  engine::GameObject* PanFood(int i) const { return Food(kitchen->fryingPan.at(static_cast<size_t>(i))); }
  engine::GameObject* StorageFood(int i) const { return Food(kitchen->storage.at(static_cast<size_t>(i))); }
  engine::GameObject* ChurrosPiece(int i) const { return tray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* KababPlate(int i) const { return kitchen->appetizerPlates.at(static_cast<size_t>(i)).get(); }
  engine::GameObject* KababPortion(int i) const { return KababPlate(i)->transform()->GetChild(1)->gameObject(); }

  static bool RendererOn(const engine::GameObject* go) {
    auto* r = go->GetComponent<engine::SpriteRenderer>();
    return r && r->enabled();
  }
  static float Alpha(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->color().a; }

  // The pans whose objects show, in order.
  std::vector<int> PansShown() const {
    std::vector<int> shown;
    for (int i = 0; i < kPans; ++i)
      if (Shown(Pan(i))) shown.push_back(i);
    return shown;
  }
  // The dressing levels whose pieces all show, in order.
  static std::vector<int> LevelsShown(const std::vector<IngredientChunk1>& chunks) {
    std::vector<int> shown;
    for (int level = 0; level < static_cast<int>(chunks.size()); ++level) {
      bool all = true;
      for (const auto& piece : chunks[static_cast<size_t>(level)].obj) all = all && Shown(piece);
      if (all) shown.push_back(level);
    }
    return shown;
  }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsMainDish(id)) return rest[0];
    if (id == K::kNeutronZingId) return rest[1];
    if (id == K::kSpaceKababId) return rest[2];
    return 0.9f;
  }

  // The churros tray unlocked with `left` pieces in stock.
  void ChurrosInStock(int left) {
    Global::set_TessaractChurrosUnlocked(1);
    Global::set_TessaractChurrosCount(left);
  }

  std::shared_ptr<SpaceStreetMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  SpecialItem2* tray = nullptr;
  PotatoWedgesManager* stewPot = nullptr;
};

}  // namespace spacestreettest
