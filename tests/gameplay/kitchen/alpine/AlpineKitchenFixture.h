#pragma once
// The alpine kitchen's tests: a small alpine kitchen with its stations named
// as the street's scene names them, woken and started on the level screen.
//
//   class AlpineSetUpTest : public alpinetest::AlpineKitchenTest {};
//   TEST_F(AlpineSetUpTest, ...) {
//     ApplianceRow(K::kCounterEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                          // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four counter places "Plate0".."Plate3" at y -3 (the kit's PlateSlot:
//     PlateDetails, the dish holder "Item" with its ProductManager), hidden,
//     each with a lock "SlabLock<i>";
//   three sausage pans "SausagePan<i>" and two rosti pans "RostiPan<i>"
//     (FryingPanDetails, locked, hidden), each with its hidden item; the
//     sausage pans under "SausagePans" (hidden); the four induction lights;
//   the sausage maker "SausageMaker" and the auto-cooker "AutoCooker" with
//     its picture "AutoCookerImage";
//   the stations by level, two hidden pieces per level: "Plate Stack_<l>",
//     "Pretzel bun Raw_<l>", "Rosti Raw_<l>", "Ketchup_<l>", "Mustard_<l>",
//     "Curry_<l>", "Emmental cheese_<l>" (under "CheeseStation", no sprite
//     shown), "Sauerkraut_<l>"; the three hidden sauce shadows;
//   Schorle "Schorle_<l>_Picker" (591, price 1, under its hidden station
//     "SchorleStation<l>") and fondue "ChocolateFondue_<l>" (590, with its
//     child "Fondue") per level;
//   two potato plates "PotatoPlate<i>" with "PlateBase" and "PotatoItem"
//     (parts 92 and 93);
//   the cake tray "SpecialItem Parent" (a SpecialItem2 with five pieces
//     "SpecialItem2" of 592, price 9, xp 2, and five hidden shadows), the
//     refill button, and the counter pieces of the kit.
//
// The catalogue: every item unlocks at its own level (kUnlockAt), two
// sausage pans, two counter places and one rosti pan at level 0. The
// missions judge the street's windows (`missions.judged`) and log them as
// "Missions.<Method>".

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"

namespace alpinetest {

// The street's timed missions, judged as `judged` says.
class AlpineMissions : public kitchenkit::JudgedMissions {
 public:
  using JudgedMissions::JudgedMissions;
  bool Serve4ClientsIn7SecondsInAlpine() override { return Judge("Serve4ClientsIn7SecondsInAlpine"); }
  void Serve3PotSIn5Seconds() override { Judge("Serve3PotSIn5Seconds"); }
};

class AlpineKitchenTest : public kitchenkit::CounterKitchenTest<AlpineKitchenManager> {
 protected:
  using K = AlpineKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlaces = 4;
  static constexpr int kSausagePans = 3;
  static constexpr int kRostiPans = 2;
  static constexpr int kCakePieces = 5;

  // The level each optional item unlocks at, told apart so a level reaches one at a time.
  static inline const std::map<int, int> kIngredientUnlock{{K::kMustardEntry, 4},
                                                           {K::kSauerkrautEntry, 6},
                                                           {K::kRostiEntry, 8},
                                                           {K::kCheeseEntry, 10},
                                                           {K::kCurryEntry, 12}};
  static inline const std::map<int, int> kProductUnlock{
      {K::kSchorleEntry, 2}, {K::kFondueEntry, 14}, {K::kBlackForestEntry, 16}};

  void SetUp() override {
    CounterKitchenTest::SetUp();
    AlpineKitchenManagerSprites::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<AlpineMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kSausageEntry; entry <= K::kCurryEntry; ++entry) {
      const auto later = kIngredientUnlock.find(entry);
      upgrades->Ingredient(kStreet, entry, 0, later == kIngredientUnlock.end() ? 0 : later->second,
                           {1 + entry, 10, 20, 30});
    }
    for (int entry = K::kSchorleEntry; entry <= K::kBlackForestEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, kProductUnlock.at(entry), {5 + entry, 15, 25, 35});
    upgrades->Appliance(kStreet, K::kSausagePanEntry, 0, {2, 3, 3, 3});
    upgrades->Appliance(kStreet, 1, 0);
    upgrades->Appliance(kStreet, K::kCounterEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kPlateEntry, 0);
    upgrades->Appliance(kStreet, 4, 0);
    upgrades->Appliance(kStreet, K::kRostiPanEntry, 0, {1, 2, 2, 2});
  }

  void TearDown() override {
    tray = nullptr;
    CounterKitchenTest::TearDown();
    AlpineKitchenManagerSprites::ResetForTests();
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
         {&Global::set_AlpineShorleUnlock, &Global::set_AlpineFondueUnlock, &Global::set_AlpineBlackForestCakeUnlocked,
          &Global::set_AlpineMustardSauceUnlock, &Global::set_AlpineSauerkrautUnlock, &Global::set_AlpineRostiUnlock,
          &Global::set_AlpineCheeseUnlock, &Global::set_AlpineCurrySauceUnlock})
      set(1);
  }

  // A station's four level sets of two hidden pieces "<stem><level>".
  std::vector<IngredientChunk> Chunks(const std::string& stem, engine::Vector3 at, engine::GameObject* parent = nullptr,
                                      int id = -1) {
    std::vector<IngredientChunk> chunks;
    for (int level = 0; level < 4; ++level) {
      IngredientChunk chunk;
      for (int p = 0; p < 2; ++p) {
        auto* piece = Hidden(scene.Touchable(stem + std::to_string(level), at, parent, nullptr, {0.5f, 0.5f, 1.0f}));
        Drawn(piece, stem + "scene");
        chunk.obj.emplace_back(piece);
      }
      if (id >= 0) chunk.obj[1]->AddComponent<IngredientDetails>()->ID = id;
      chunks.push_back(chunk);
    }
    return chunks;
  }

  std::vector<engine::Ref<engine::Transform>> Pans(const std::string& stem, int count, float y,
                                                   engine::GameObject* parent) {
    std::vector<engine::Ref<engine::Transform>> pans;
    for (int i = 0; i < count; ++i) {
      auto* pan = Hidden(scene.Touchable(stem + std::to_string(i), {-4.0f + 2.0f * i, y, 0}, parent));
      Drawn(pan, stem + "scene");
      auto* details = pan->AddComponent<FryingPanDetails>();
      details->isUnlocked = false;
      Hidden(scene.Object(stem + "Item", pan->transform()->position(), pan));
      pans.emplace_back(pan->transform());
    }
    return pans;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("AlpineKitchenManager");

    for (int i = 0; i < kPlaces; ++i) {
      k.slab.emplace_back(Hidden(PlateSlot(i, {-4.0f + 2.0f * i, -3.0f, 0}))->transform());
      k.slabLock.emplace_back(scene.Object("SlabLock" + std::to_string(i)));
    }
    auto* sausagePans = Hidden(scene.Object("SausagePans"));
    k.fryingPanParentObj = sausagePans->transform();
    k.fryingPan = Pans("SausagePan", kSausagePans, -1.0f, sausagePans);
    k.rostiPanParentObj = scene.Object("RostiPans")->transform();
    k.rostiPan = Pans("RostiPan", kRostiPans, 0.0f, k.rostiPanParentObj->gameObject());
    k.redLightForBratwusrtPan = Hidden(scene.Object("SausageRed"));
    k.greenLightForBratwusrtPan = Hidden(scene.Object("SausageGreen"));
    k.redLightForRostiPan = Hidden(scene.Object("RostiRed"));
    k.greenLightForRostiPan = Hidden(scene.Object("RostiGreen"));
    k.sausageMaker = scene.Object("SausageMaker");
    k.autoCooker = scene.Object("AutoCooker");
    k.autoCookerImage = Drawn(scene.Object("AutoCookerImage", {}, k.autoCooker.get()), "autoCookerScene")->gameObject();

    k.plateChunk = Chunks("Plate Stack_", {6, -3, 0});
    k.pretzelBunChunk = Chunks("Pretzel bun Raw_", {6, -2, 0}, nullptr, K::kPretzelBunId);
    k.rostiChunk = Chunks("Rosti Raw_", {6, -1, 0});
    k.ketchupChunk = Chunks("Ketchup_", {5, 2, 0}, nullptr, K::kKetchupId);
    k.mustardChunk = Chunks("Mustard_", {6, 2, 0}, nullptr, K::kMustardId);
    k.curryChunk = Chunks("Curry_", {7, 2, 0}, nullptr, K::kCurryId);
    cheeseStation = scene.Object("CheeseStation", {4, 1, 0});
    Drawn(cheeseStation, "cheeseStation")->set_enabled(false);
    k.cheeseChunk = Chunks("Emmental cheese_", {4, 1, 0}, cheeseStation, K::kCheeseId);
    k.sauerkrautChunk = Chunks("Sauerkraut_", {3, 1, 0}, nullptr, K::kSauerkrautId);
    k.ketchupShadow = Hidden(scene.Object("KetchupShadow"));
    k.mustardsauceShadow = Hidden(scene.Object("MustardShadow"));
    k.currysauceShadow = Hidden(scene.Object("CurryShadow"));

    for (int level = 0; level < 4; ++level) {
      const std::string l = std::to_string(level);
      auto* station = Hidden(scene.Object("SchorleStation" + l, {2, 2, 0}));
      k.schorleChunk.emplace_back(
          kitchenkit::ProductItem(scene, "Schorle_" + l + "_Picker", {2, 2, 0}, K::kSchorleId, 1, 1, station));
      auto* fondue = Hidden(kitchenkit::ProductItem(scene, "ChocolateFondue_" + l, {1, 2, 0}, K::kFondueId, 1, 1));
      Drawn(scene.Object("Fondue", {1, 2, 0}, fondue), "fondueScene");
      k.chocolateFondueChunk.emplace_back(fondue);
    }

    for (int i = 0; i < 2; ++i) {
      auto* plate = scene.Touchable("PotatoPlate" + std::to_string(i), {-4.0f + 2.0f * i, -5.0f, 0});
      Drawn(plate, "potatoPlateScene");
      Drawn(scene.Object("PlateBase", {}, plate), "plateBaseScene");
      auto* dish = scene.Object("PotatoItem", {}, plate);
      const std::pair<const char*, int> parts[] = {{"Potato Skins", K::kPotatoSkinsId}, {"Ketchup", K::kKetchupId}};
      for (const auto& [name, id] : parts) {
        auto* part = scene.Object(name, {}, dish);
        Drawn(part, "partScene");
        part->AddComponent<IngredientDetails>()->ID = id;
      }
      k.appetizerPlates.emplace_back(plate);
    }

    auto* trayObject = scene.Touchable("SpecialItem Parent", {3, -2.0f, 0}, scene.Object("CakeStand", {3, -2.0f, 0}),
                                       nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kCakePieces; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -2.0f, 0}, K::kBlackForestId, 9, 2, trayObject),
            "cakePiece");
    tray = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kCakePieces; ++i)
      tray->shadowObj.push_back(Hidden(scene.Object("CakeShadow" + std::to_string(i))));
    k.refillSpecialItem =
        Hidden(scene.Touchable("BlackForestRefillButton", {3, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.plateSprites = SpriteTable("plate");
    k.fryingPanSprites = SpriteTable("sausagePan");
    k.rostiPanSprites = SpriteTable("rostiPan");
    k.sausageMakerSprite = SpriteTable("sausageMaker");
    k.ketchupSprite = SpriteTable("ketchup");
    k.mustardSprite = SpriteTable("mustard");
    k.currySauceSprite = SpriteTable("curry");
    k.pretzelBunTopSprite = SpriteTable("bunTop");
    k.sauerkrautSprite = SpriteTable("sauerkraut");
    k.sauerkrautDeliverySprite = SpriteTable("sauerkrautOnPlate");
    k.fondueSprite = SpriteTable("fondue");
    k.fonduePlateSprite = Sprite("fonduePlate");
    k.chocolateFondueDeliverySprite = SpriteTable("fondueDelivery");
    k.potatoSkinsPlateSprite = Sprite("potatoPlate");
    k.potatoDeliverySprites = SpriteTable("potatoSkins");
    k.ketchupOnTraySprite = SpriteTable("ketchupOnTray");
    k.susageDeliverySprite = SpriteTable("sausageOnPlate");
    k.pretzelBunBottomDeliverySprite = SpriteTable("bunBottomOnPlate");
    k.pretzelBunTopDeliverySprite = SpriteTable("bunTopOnPlate");
    k.ketchupDeliverySprite = SpriteTable("ketchupOnPlate");
    k.blackForestDeliverySprite = {Sprite("cake_0"), Sprite("cake_1"), Sprite("cake_2")};
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* RostiPan(int i) const { return kitchen->rostiPan.at(static_cast<size_t>(i))->gameObject(); }
  static engine::GameObject* Item(const engine::Ref<engine::Transform>& pan) { return pan->GetChild(0)->gameObject(); }
  engine::GameObject* CakePiece(int i) const { return tray->transform()->GetChild(i)->gameObject(); }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    if (K::IsPlateDish(id)) return rest[0];
    if (K::IsPotatoDish(id)) return rest[1];
    if (id == K::kSchorleId) return rest[2];
    if (id == K::kFondueId) return rest[3];
    return rest[4];
  }

  std::shared_ptr<AlpineMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  SpecialItem2* tray = nullptr;
  engine::GameObject* cheeseStation = nullptr;

  // --- Touch (alb) -----------------------------------------------------------------------
  // The kitchen started with every item unlocked, in a running level, the
  // held item drawn right at the finger, and the stations of the levels
  // played shown; six raw sausages "SausageRaw_1".."_6" at y 4 (4 to 6 the
  // auto-cooker's) and the pans' looks by level ("sausageRaw<l>", ...).
  void Open(const std::function<void(K&)>& beforeStart = {}) {
    UnlockEverything();
    GameManager::canGoInside = true;
    Start(beforeStart);
    K& k = *kitchen;
    k.offsetY = 0;
    for (int i = 0; i < K::ApplianceCapacity(K::kCounterEntry); ++i) Place(i)->SetActive(true);
    // The scene draws a counter place's dish and a pan's item even while
    // they show nothing yet.
    for (int i = 0; i < kPlaces; ++i)
      if (PlateItem(i)->GetComponent<engine::SpriteRenderer>() == nullptr)
        PlateItem(i)->AddComponent<engine::SpriteRenderer>();
    for (const auto* pans : {&k.fryingPan, &k.rostiPan})
      for (const auto& pan : *pans)
        if (Item(pan)->GetComponent<engine::SpriteRenderer>() == nullptr)
          Item(pan)->AddComponent<engine::SpriteRenderer>();
    // A touch lands on a station's first piece; its second is the one copied.
    for (auto* chunks : {&k.plateChunk, &k.pretzelBunChunk, &k.rostiChunk, &k.ketchupChunk, &k.mustardChunk,
                         &k.curryChunk, &k.cheeseChunk, &k.sauerkrautChunk})
      for (const IngredientChunk& set : *chunks)
        if (auto* box = set.obj[1]->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    const auto usePans = [](const std::vector<engine::Ref<engine::Transform>>& pans, int n) {
      for (int i = 0; i < n && i < static_cast<int>(pans.size()); ++i) {
        pans[static_cast<size_t>(i)]->gameObject()->SetActive(true);
        pans[static_cast<size_t>(i)]->GetComponent<FryingPanDetails>()->isUnlocked = true;
      }
    };
    k.fryingPanParentObj->gameObject()->SetActive(true);
    usePans(k.fryingPan, K::ApplianceCapacity(K::kSausagePanEntry));
    usePans(k.rostiPan, K::ApplianceCapacity(K::kRostiPanEntry));
    ShowLevel(k.plateChunk, K::ApplianceLevel(K::kPlateEntry));
    ShowLevel(k.pretzelBunChunk, K::IngredientLevel(K::kPretzelBunEntry));
    ShowLevel(k.rostiChunk, K::IngredientLevel(K::kRostiEntry));
    ShowLevel(k.cheeseChunk, K::IngredientLevel(K::kCheeseEntry));
    ShowLevel(k.sauerkrautChunk, K::IngredientLevel(K::kSauerkrautEntry));
    ShowLevel(k.ketchupChunk, K::IngredientLevel(K::kKetchupEntry));
    ShowLevel(k.mustardChunk, K::IngredientLevel(K::kMustardEntry));
    ShowLevel(k.curryChunk, K::IngredientLevel(K::kCurryEntry));
    engine::GameObject* schorle = k.schorleChunk.at(static_cast<size_t>(K::ProductLevel(K::kSchorleEntry))).get();
    schorle->transform()->parent()->gameObject()->SetActive(true);
    k.chocolateFondueChunk.at(static_cast<size_t>(K::ProductLevel(K::kFondueEntry)))->SetActive(true);
    for (int i = 0; i < 6; ++i) {
      auto* raw = scene.Touchable("SausageRaw_" + std::to_string(i + 1), {-6.0f + 1.0f * i, 4.0f, 0}, nullptr, nullptr,
                                  {0.5f, 0.5f, 1.0f});
      Drawn(raw, "rawSausage");
      k.sausageRaw.emplace_back(raw);
    }
    k.fryingPanSausageCombination.clear();
    k.fryingPanRostiCombination.clear();
    for (int level = 0; level < 4; ++level) {
      const std::string l = std::to_string(level);
      FryingPanIngredientsCombinations sausage;
      sausage.sprite = {Sprite("sausageRaw" + l), Sprite("sausageCooked" + l), Sprite("sausageBurnt" + l)};
      k.fryingPanSausageCombination.push_back(sausage);
      FryingPanIngredientsCombinations rosti;
      rosti.sprite = {Sprite("rostiRaw" + l), Sprite("rostiCooked" + l), Sprite("rostiReady" + l),
                      Sprite("rostiBurnt" + l)};
      k.fryingPanRostiCombination.push_back(rosti);
    }
    sound.Clear();
  }
  static void ShowLevel(const std::vector<IngredientChunk>& chunks, int level) {
    for (const auto& piece : chunks.at(static_cast<size_t>(level)).obj) piece->SetActive(true);
  }

  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
  // A station's piece copied into the hand (the level set's second) and the
  // one a touch lands on, which stays (its first: a sauce's bottle).
  static engine::GameObject* Piece(const std::vector<IngredientChunk>& chunks, int level = 0) {
    return chunks.at(static_cast<size_t>(level)).obj[1].get();
  }
  static engine::GameObject* Bottle(const std::vector<IngredientChunk>& chunks, int level = 0) {
    return chunks.at(static_cast<size_t>(level)).obj[0].get();
  }

  // The item of pan i as the pans leave it once cooked (or burnt): shown,
  // named `name`, with the ingredient `id`, touchable just in front of its
  // pan, the pan busy.
  engine::GameObject* CookedIn(const std::vector<engine::Ref<engine::Transform>>& pans, int i, const std::string& name,
                               int id) {
    engine::Transform* pan = pans.at(static_cast<size_t>(i)).get();
    pan->gameObject()->SetActive(true);
    auto* details = pan->GetComponent<FryingPanDetails>();
    details->isEmpty = false;
    details->isUnlocked = true;
    engine::GameObject* item = Item(pans.at(static_cast<size_t>(i)));
    item->SetActive(true);
    item->set_name(name);
    if (item->GetComponent<engine::SpriteRenderer>() == nullptr) item->AddComponent<engine::SpriteRenderer>();
    item->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(name + "Look"));
    auto* record = item->GetComponent<IngredientDetails>();
    if (record == nullptr) record = item->AddComponent<IngredientDetails>();
    record->ID = id;
    if (item->GetComponent<engine::BoxCollider>() == nullptr) {
      item->AddComponent<engine::BoxCollider>()->set_size({0.8f, 0.8f, 1.0f});
      item->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(kitchen);
    }
    const engine::Vector3 at = pan->position();
    item->transform()->set_position({at.x, at.y, -0.2f});
    return item;
  }

  // Counter place i holds a plate whose dish lists `ids`; the dish ("Item")
  // has the street's parts, hidden but those listed, each with its id (the
  // pretzel bun with its top "Top" and the top's "Piece").
  ProductManager* PlateWith(int i, const std::vector<int>& ids) {
    engine::GameObject* dish = PlateItem(i);
    if (dish->transform()->childCount() == 0) {
      const std::pair<const char*, int> parts[] = {{"Sausage", K::kSausageId},      {"Pretzel bun", K::kPretzelBunId},
                                                   {"Rosti", K::kRostiId},          {"Ketchup", K::kKetchupId},
                                                   {"Mustard", K::kMustardId},      {"Curry", K::kCurryId},
                                                   {"Sauerkraut", K::kSauerkrautId}};
      for (const auto& [name, id] : parts) {
        auto* part = Hidden(scene.Object(name, At(dish), dish));
        Drawn(part, std::string("part") + name);
        part->AddComponent<IngredientDetails>()->ID = id;
        if (id != K::kPretzelBunId) continue;
        auto* top = scene.Object("Top", At(dish), part);
        Drawn(top, "bunTopPart");
        Drawn(scene.Object("Piece", At(dish), top), "bunTopPiece");
      }
    }
    ProductManager* record = PlateRecord(i);
    record->item = dish;
    record->ingredientIDs = ids;
    record->canPutIngredients = true;
    record->spriteName = ids.empty() ? "" : "key";
    if (dish->GetComponent<engine::SpriteRenderer>() == nullptr) dish->AddComponent<engine::SpriteRenderer>();
    dish->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("plateOnPlace"));
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
    for (int c = 0; c < dish->transform()->childCount(); ++c) {
      engine::GameObject* part = dish->transform()->GetChild(c)->gameObject();
      auto* partId = part->GetComponent<IngredientDetails>();
      part->SetActive(partId != nullptr && std::find(ids.begin(), ids.end(), partId->ID) != ids.end());
    }
    return record;
  }

  // A potato oven's output plate "PotatoPlateOut<i>" at (2 i, -5) whose
  // plated dish "PotatoItem" (its first child) records `ids`.
  ProductManager* PotatoDish(int i, const std::vector<int>& ids) {
    const std::string name = "PotatoPlateOut" + std::to_string(i);
    engine::GameObject* plate = engine::GameObject::Find(name);
    if (plate == nullptr) {
      plate = scene.Touchable(name, {2.0f * static_cast<float>(i), -5.0f, 0});
      Drawn(scene.Object("PotatoItem", At(plate), plate), "potatoDish")->gameObject()->AddComponent<ProductManager>();
    }
    engine::GameObject* dish = plate->transform()->GetChild(0)->gameObject();
    auto* record = dish->GetComponent<ProductManager>();
    record->item = dish;
    record->ingredientIDs = ids;
    record->canPutIngredients = true;
    return record;
  }
  engine::GameObject* PotatoPlateOut(int i) const {
    return engine::GameObject::Find("PotatoPlateOut" + std::to_string(i));
  }
};

}  // namespace alpinetest
