#pragma once
// The bubble-tea kitchen's tests: a small bubble-tea kitchen with its
// stations named as the street's scene names them, woken and started on the
// level screen.
//
//   class BubbleTeaSetUpTest : public bubbleteatest::BubbleTeaKitchenTest {};
//   TEST_F(BubbleTeaSetUpTest, ...) {
//     ApplianceRow(K::kTabletopEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                            // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four glass places "Glass_<i>" at y -3 (PlateDetails{ID i}, a sprite, a
//     collider), each with its drink "Item" (ProductManager, a sprite) whose
//     hidden, drawn layers are "Lmch", "Tlv", "Cvl", "Mpf", "Bbr", "Strrs",
//     "Boba", "Wcr" and "FGs" with their ingredient ids; a shadow and a lock
//     cover per place; the glass stack "GlassChunk_<level>" by level.
//   the juice makers "JuiceMaker" (JuiceMaker) with six machines, each a body,
//     a full jug (drawn, hidden) with its hidden juice "Juice", and an empty jug; the six flavour stations
//     "<stem><level>" by level (hidden); seven lock covers.
//   the toppings and merchandise by level, "WhippedCream_", "Fruit_Garnish_",
//     "Cup_", "Lolipop_", "Popcorn_", "Baloon_" + level, two pieces each, the
//     second a touchable that carries the item's details (merchandise:
//     ProductDetails of its id).
//   the boba steamer "BobaSteamer" (BobaSteamer) with its slots "Boba_1"..3
//     (hidden); the pretzel oven's object "Pretzel Oven Maker" (hidden).
//   the fortune-cookie tray "SpecialItem Parent" (SpecialItem2) with three
//     pieces "SpecialItem2" (ProductDetails 530, price 9, xp 2) and three
//     hidden shadows; the refill button "FortuneCookiesRefillButton"
//     (hidden); the counter pieces of the kit.
//
// The catalogue: lime and matcha, taro and lavender, whipped cream, the
// glasses, blenders, tabletop, steamer and oven are there from level 0;
// every other item unlocks at its own later level (kUnlockAt). Products are
// priced {5, 6, 7, 8} by level; the tabletop holds {1, 2, 3, 4} glasses and
// the steamer takes {6, 5, 4, 3} seconds by level. The missions judge the
// three-teas window as `missions->judged` says.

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
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/level/session/GameManager.h"

namespace bubbleteatest {

class BubbleTeaMissions : public kitchenkit::JudgedMissions {
 public:
  using JudgedMissions::JudgedMissions;
  bool Serve3BubbleTeasOfAnyFlavourIn5Seconds() override { return Judge("Serve3BubbleTeasOfAnyFlavourIn5Seconds"); }
};

class BubbleTeaKitchenTest : public kitchenkit::CounterKitchenTest<BubbleTeaKitchenManager> {
 protected:
  using K = BubbleTeaKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kGlasses = 4;
  static constexpr int kCookies = 3;
  // The glass layers and their ingredient ids.
  static inline const std::vector<std::pair<const char*, int>> kLayers{{"Lmch", K::kLimeMatchaId},
                                                                       {"Tlv", K::kTaroLavenderId},
                                                                       {"Cvl", K::kCoconutVanillaId},
                                                                       {"Mpf", K::kMangoPassionFruitId},
                                                                       {"Bbr", K::kBlueberryBlackberryId},
                                                                       {"Strrs", K::kStrawberryRaspberryId},
                                                                       {"Boba", K::kBobaId},
                                                                       {"Wcr", K::kWhippedCreamId},
                                                                       {"FGs", K::kFruitGarnishId}};
  // Unlock levels of the items that are not there from the start.
  static inline const std::map<int, int> kIngredientUnlock{{K::kStrawberryAndRaspberryEntry, 3},
                                                           {K::kBlackberryAndBlueberryEntry, 5},
                                                           {K::kMangoAndPassionFruitEntry, 7},
                                                           {K::kCoconutAndVanillaEntry, 9},
                                                           {K::kFruitGarnishEntry, 11}};
  static inline const std::map<int, int> kProductUnlock{{K::kFortuneCookiesEntry, 13}, {K::kCupsEntry, 15},
                                                        {K::kLollipopEntry, 17},       {K::kBalloonEntry, 19},
                                                        {K::kPopcornEntry, 21},        {K::kPretzelEntry, 18}};

  void SetUp() override {
    CounterKitchenTest::SetUp();
    JuiceMaker::ResetForTests();
    BobaSteamer::ResetForTests();
    PretzelOvenMaker::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<BubbleTeaMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kWhippedCreamEntry; entry <= K::kStrawberryAndRaspberryEntry; ++entry) {
      const auto later = kIngredientUnlock.find(entry);
      upgrades->Ingredient(kStreet, entry, 0, later == kIngredientUnlock.end() ? 0 : later->second);
    }
    for (int entry = K::kBalloonEntry; entry <= K::kFortuneCookiesEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, kProductUnlock.at(entry));
    upgrades->Appliance(kStreet, K::kBlenderEntry, 0);
    upgrades->Appliance(kStreet, K::kGlassEntry, 0);
    upgrades->Appliance(kStreet, K::kTabletopEntry, 0, {1, 2, 3, 4});
    upgrades->Appliance(kStreet, K::kBobaSteamerEntry, 0, {3, 3, 3, 3}, 0, {6, 5, 4, 3});
    upgrades->Appliance(kStreet, K::kPretzelOvenEntry, 0);
    Global::set_Islevel_1_BubbleteaOnboardingDone(true);
  }

  void TearDown() override {
    makers = nullptr;
    steamer = nullptr;
    tray = nullptr;
    CounterKitchenTest::TearDown();
    JuiceMaker::ResetForTests();
    BobaSteamer::ResetForTests();
    PretzelOvenMaker::ResetForTests();
  }

  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // The level-indexed stations "<stem><level>", two pieces per level: the
  // station (hidden) and, inside it, the touchable piece carrying product
  // `id` (0: none).
  std::vector<IngredientChunk> Chunks(const std::string& stem, int id, float x) {
    std::vector<IngredientChunk> chunks;
    for (int level = 0; level < 4; ++level) {
      IngredientChunk chunk;
      const engine::Vector3 at{x, 2.0f, 0};
      chunk.obj.push_back(Hidden(scene.Object(stem + std::to_string(level), at)));
      auto* piece = scene.Touchable(stem + std::to_string(level), at, chunk.obj[0].get(), nullptr, {0.5f, 0.5f, 1});
      if (id > 0) piece->AddComponent<ProductDetails>()->ID = id;
      Drawn(piece, stem + "piece");
      chunk.obj.push_back(piece);
      chunks.push_back(chunk);
    }
    return chunks;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("BubbleTeaKitchenManager");

    for (int i = 0; i < kGlasses; ++i) {
      const engine::Vector3 at{-4.0f + 2.0f * i, -3.0f, 0};
      auto* place = scene.Touchable("Glass_" + std::to_string(i), at, nullptr, nullptr, {1.0f, 1.2f, 1});
      place->AddComponent<PlateDetails>()->ID = i;
      Drawn(place, "glassPlace");
      auto* drink = scene.Object("Item", at, place);
      drink->AddComponent<ProductManager>()->item = drink;
      Drawn(drink, "drinkScene");
      for (const auto& [name, id] : kLayers) {
        auto* layer = Hidden(scene.Object(name, at, drink));
        layer->AddComponent<IngredientDetails>()->ID = id;
        Drawn(layer, std::string("layerScene") + name);
      }
      k.glass.emplace_back(place->transform());
      k.glassShadow.emplace_back(Hidden(scene.Object("GlassShadow" + std::to_string(i), at)));
      k.tableTopLockobj.emplace_back(scene.Object("TableTopLock" + std::to_string(i), at));
    }
    k.glassChunk = Chunks("GlassChunk_", 0, -5);

    auto* makerObject = scene.Object("JuiceMaker");
    makers = makerObject->AddComponent<JuiceMaker>();
    makers->juicemakerFillSprite = SpriteTable("fill");
    for (int m = 0; m < JuiceMaker::kMachines; ++m) {
      const std::string n = std::to_string(m);
      JuiceMakerClass& machine = makers->juiceMakers[static_cast<size_t>(m)];
      machine.juiceMaker = scene.Object("Blender" + n, {}, makerObject);
      machine.juiceMakerJuice = Hidden(scene.Object("Jug" + n, {}, machine.juiceMaker.get()));
      Drawn(machine.juiceMakerJuice.get(), "jugScene");
      Drawn(Hidden(scene.Object("Juice", {}, machine.juiceMakerJuice.get())), "juiceScene");
      machine.juiceMakerJuiceEmpty = scene.Object("EmptyJug" + n, {}, machine.juiceMaker.get());
    }
    std::vector<engine::Ref<engine::GameObject>>* juices[] = {&k.blueberry_BlackberryChunk, &k.coconut_VanilaChunk,
                                                              &k.strawberry_RaspberryChunk, &k.taro_LavenderChunk,
                                                              &k.lime_MatchaChunk,          &k.mango_PassionFruitChunk};
    for (int m = 0; m < JuiceMaker::kMachines; ++m)
      for (int level = 0; level < 4; ++level)
        juices[m]->emplace_back(
            Hidden(scene.Object(K::kJuices[static_cast<size_t>(m)].sourceStem + std::to_string(level))));
    for (int i = 0; i < 7; ++i) k.ingredientlockobj.emplace_back(scene.Object("IngredientLock" + std::to_string(i)));

    k.whippedCreameChunk = Chunks("WhippedCream_", 0, -4);
    k.fruit_GarnishChunk = Chunks("Fruit_Garnish_", 0, -3);
    k.cupChunk = Chunks("Cup_", K::kCupsId, -2);
    k.lolipopChunk = Chunks("Lolipop_", K::kLollipopId, -1);
    k.popcornChunk = Chunks("Popcorn_", K::kPopcornId, 0);
    k.baloonChunk = Chunks("Baloon_", K::kBalloonId, 1);
    k.whipperedcreamSpoonOnIcecream = scene.Object("WhippedCreamSpoon");
    k.pretzelOvenMaker = Hidden(scene.Object("Pretzel Oven Maker"));

    auto* steamerObject = scene.Object("BobaSteamer", {4, 1, 0});
    steamer = steamerObject->AddComponent<BobaSteamer>();
    for (int s = 0; s < BobaSteamer::kSlots; ++s)
      steamer->boba.emplace_back(Hidden(scene.Touchable("Boba_" + std::to_string(s + 1), {4.0f + s, 1.5f, 0},
                                                        steamerObject, nullptr, {0.5f, 0.5f, 1})));

    auto* trayObject = scene.Touchable("SpecialItem Parent", {3, -1.0f, 0}, scene.Object("CookieStand", {3, -1, 0}),
                                       nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kCookies; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -1.0f, 0}, K::kFortuneCookiesId, 9, 2, trayObject),
            "cookie");
    tray = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kCookies; ++i)
      tray->shadowObj.push_back(Hidden(scene.Object("CookieShadow" + std::to_string(i))));
    k.refillSpecialItem =
        Hidden(scene.Touchable("FortuneCookiesRefillButton", {3, -2.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  static void SpriteTables(K& k) {
    k.blueberry_BlackberryJuiceSprite = SpriteTable("bbrJuice");
    k.coconut_VanilaSpriteJuiceSprite = SpriteTable("cvlJuice");
    k.strawberry_RaspberrySpriteJuiceSprite = SpriteTable("strrsJuice");
    k.taro_LavenderSpriteJuiceSprite = SpriteTable("tlvJuice");
    k.lime_MatchaSpriteJuiceSprite = SpriteTable("lmchJuice");
    k.mango_PassionFruitSpriteJuiceSprite = SpriteTable("mpfJuice");
    k.blueberry_BlackberryTeaSprite = SpriteTable("bbrTea");
    k.coconut_VanilaSpriteTeaSprite = SpriteTable("cvlTea");
    k.strawberry_RaspberrySpriteTeaSprite = SpriteTable("strrsTea");
    k.taro_LavenderSpriteTeaSprite = SpriteTable("tlvTea");
    k.lime_MatchaSpriteTeaSprite = SpriteTable("lmchTea");
    k.mango_PassionFruitSpriteTeaSprite = SpriteTable("mpfTea");
    k.bobaWithTeaSprite = SpriteTable("bobaTea");
    k.whippedCreamWithTeaSprite = SpriteTable("wcrTea");
    k.fruitgarnishWithTeaSprite = SpriteTable("fgsTea");
    k.glassEmptySprite = SpriteTable("glassEmpty");
    k.glassfilledSprite = SpriteTable("glassFilled");
    k.fortuneCakeDeliverySprite = SpriteTable("fortuneCookie");
  }

  // A callout rests at its slot's size.
  float RestOf(int id) const override {
    const int slot = K::CalloutSlotOf(id);
    return slot < 0 ? 1.0f : kitchen->deliveryItemOrignalScale.at(static_cast<size_t>(slot));
  }
  // The levels whose station shows (each level's first piece), in order.
  static std::vector<int> StationLevelsShown(const std::vector<IngredientChunk>& chunks) {
    std::vector<int> shown;
    for (int level = 0; level < static_cast<int>(chunks.size()); ++level)
      if (Shown(chunks[static_cast<size_t>(level)].obj.at(0))) shown.push_back(level);
    return shown;
  }

  // --- Parts
  engine::GameObject* GlassPlace(int i) const { return kitchen->glass.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* Drink(int i) const { return GlassPlace(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* DrinkRecord(int i) const { return Drink(i)->GetComponent<ProductManager>(); }
  engine::GameObject* GlassLayer(int i, const char* name) const {
    return Drink(i)->transform()->Find(name)->gameObject();
  }
  // Tea `product` built in glass place `i` (its layers shown), worth price and xp.
  void TeaInGlass(int i, int product, std::vector<int> layers = {K::kLimeMatchaId}, int price = 12, int xp = 3) {
    ProductManager* record = DrinkRecord(i);
    record->productID = product;
    record->productPrice = price;
    record->XP = xp;
    record->ingredientIDs = layers;
    record->isjuicefilled = true;
    GlassPlace(i)->GetComponent<PlateDetails>()->isEmpty = false;
    for (const auto& [name, id] : kLayers)
      for (int layer : layers)
        if (layer == id) GlassLayer(i, name)->SetActive(true);
  }
  // The merchandise piece of a station's level, as the kitchen hands it over.
  static engine::GameObject* Piece(const std::vector<IngredientChunk>& chunks, int level = 0) {
    return chunks.at(static_cast<size_t>(level)).obj.at(1).get();
  }
  // A pretzel slot of the oven holding a pretzel "Pretzel_0" (ProductDetails
  // 528, price 11, xp 4) as its first child.
  engine::GameObject* PretzelSlot() {
    auto* slot = scene.Object("PretzelSlot", {5, -1, 0});
    Drawn(slot, "pretzelSlot");
    kitchenkit::ProductItem(scene, "Pretzel_0", {5, -1, 0}, K::kPretzelId, 11, 4, slot);
    return slot;
  }

  JuiceMaker* makers = nullptr;
  BobaSteamer* steamer = nullptr;
  SpecialItem2* tray = nullptr;
  std::shared_ptr<BubbleTeaMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;

  // --- For the touch tests
  // Started in a running level with every item unlocked, the stations
  // dressed for touches (DressForTouches); `beforeStart` changes the kitchen
  // first. The held item rides right at the finger, so a drop is decided
  // under it.
  void StartWithEverything(const std::function<void(K&)>& beforeStart = {}) {
    GameManager::canGoInside = true;
    for (auto* unlock :
         {&Global::set_BubbleTeaStrawberryAndRaspberryUnlock, &Global::set_BubbleTeaBlackberryAndBlueberryUnlock,
          &Global::set_BubbleTeaMangoAndPassionFruitUnlock, &Global::set_BubbleTeaCoconutAndVanillaUnlock,
          &Global::set_BubbleTeaFruitGarnishUnlock, &Global::set_BubbleTeaFortuneCookiesUnlock,
          &Global::set_BubbleTeaCupsUnlock, &Global::set_BubbleTeaLollipopUnlock, &Global::set_BubbleTeaBalloonUnlock,
          &Global::set_BubbleTeaPopcornUnlock, &Global::set_BubbleTeaPretzelUnlock})
      unlock(1);
    Start([&](K& k) {
      DressForTouches(k);
      if (beforeStart) beforeStart(k);
    });
    kitchen->offsetY = 0;
    sound.Clear();
  }

  // What the touches need beyond the small kitchen: each machine's body
  // carries its JuiceDetails{ID m} and, at (-5 + 2m, 0), its finished juice
  // named as the street names it (hidden, a collider, the juice's
  // IngredientDetails, its content "Content" as child 0) and its hidden
  // picker; the flavour sources "<stem><L>" touchable at (-5 + 2m, 1) with
  // the juice's IngredientDetails; the topping pieces carry their
  // ingredient ids; the steamer's body "BobaSteamer Body" (a collider) at
  // (7, 1) with its switch, steam and five lights, its portions drawn with
  // the boba's id.
  void DressForTouches(K& k) {
    std::vector<engine::Ref<engine::GameObject>>* sources[] = {
        &k.blueberry_BlackberryChunk, &k.coconut_VanilaChunk, &k.strawberry_RaspberryChunk,
        &k.taro_LavenderChunk,        &k.lime_MatchaChunk,    &k.mango_PassionFruitChunk};
    for (int m = 0; m < JuiceMaker::kMachines; ++m) {
      const K::Juice& juice = K::kJuices[static_cast<size_t>(m)];
      const engine::Vector3 at{-5.0f + 2.0f * m, 0, 0};
      JuiceMakerClass& machine = makers->juiceMakers[static_cast<size_t>(m)];
      engine::GameObject* body = machine.juiceMaker.get();
      body->transform()->set_position(at);
      body->AddComponent<JuiceDetails>()->ID = m;
      auto* jug = Hidden(scene.Touchable(juice.juiceName, at, body, nullptr, {0.8f, 0.8f, 1.0f}));
      Drawn(jug, "jug");
      jug->AddComponent<IngredientDetails>()->ID = juice.id;
      Drawn(scene.Object("Content", at, jug), "juiceContent");
      machine.juiceMakerJuice = jug;
      machine.paritcledrag = Hidden(scene.Object("Picker" + std::to_string(m), at, body));
      sources[m]->clear();
      for (int level = 0; level < 4; ++level) {
        auto* source = Hidden(scene.Touchable(juice.sourceStem + std::to_string(level), {at.x, 1.0f, 0}, nullptr,
                                              nullptr, {0.8f, 0.5f, 1.0f}));
        source->AddComponent<IngredientDetails>()->ID = juice.id;
        sources[m]->emplace_back(source);
      }
    }
    for (int level = 0; level < 4; ++level) {
      Piece(k.whippedCreameChunk, level)->AddComponent<IngredientDetails>()->ID = K::kWhippedCreamId;
      Piece(k.fruit_GarnishChunk, level)->AddComponent<IngredientDetails>()->ID = K::kFruitGarnishId;
    }
    engine::GameObject* station = steamer->gameObject();
    steamer->bobaSteamer = scene.Touchable("BobaSteamer Body", {7, 1, 0}, station, nullptr, {1.0f, 0.6f, 1.0f});
    Drawn(steamer->bobaSteamer.get(), "steamerBody");
    steamer->bobaSteamerSwitchOFF = Drawn(scene.Object("SwitchOff", {7, 1, 0}, station))->gameObject();
    steamer->bobasteamparticle =
        Hidden(scene.Object("Steam", {7, 1, 0}, station))->AddComponent<engine::ParticleSystem>();
    auto* red = scene.Object("RedLights", {}, station);
    auto* green = scene.Object("GreenLights", {}, station);
    for (int l = 0; l < BobaSteamer::kLights; ++l) {
      steamer->redLight.emplace_back(scene.Object("Red" + std::to_string(l), {}, red));
      steamer->greenlight.emplace_back(Hidden(scene.Object("Green" + std::to_string(l), {}, green)));
    }
    for (const auto& portion : steamer->boba) {
      Drawn(portion.get(), "boba");
      portion->AddComponent<IngredientDetails>()->ID = K::kBobaId;
    }
  }

  // The tutorial at `step`, playing or not.
  void Lesson(InGameBoardingIDs step, bool playing = true) {
    onBoarding->current = step;
    onBoarding->playing = playing;
  }
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
  JuiceMakerClass& Maker(int m) const { return makers->juiceMakers.at(static_cast<size_t>(m)); }
  engine::GameObject* Juice(int m) const { return Maker(m).juiceMakerJuice.get(); }
  JuiceDetails* JuiceState(int m) const { return Maker(m).juiceMaker->GetComponent<JuiceDetails>(); }
  engine::GameObject* Source(int m, int level = 0) const {
    const std::vector<engine::Ref<engine::GameObject>>* sources[] = {
        &kitchen->blueberry_BlackberryChunk, &kitchen->coconut_VanilaChunk, &kitchen->strawberry_RaspberryChunk,
        &kitchen->taro_LavenderChunk,        &kitchen->lime_MatchaChunk,    &kitchen->mango_PassionFruitChunk};
    return sources[m]->at(static_cast<size_t>(level)).get();
  }
  engine::GameObject* GlassStack(int level) const { return Piece(kitchen->glassChunk, level); }
  engine::GameObject* Portion(int s) const { return steamer->boba.at(static_cast<size_t>(s)).get(); }
  engine::GameObject* Cookie(int i) const { return tray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* CookieShadow(int i) const { return tray->shadowObj.at(static_cast<size_t>(i)).get(); }
  static engine::GameObject* Part(engine::GameObject* holder, const char* name) {
    engine::Transform* t = holder->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }
  static bool RendererOn(const engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->enabled();
  }
  static bool ColliderOn(const engine::GameObject* go) {
    auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  static int OrderOf(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }
  // Maker m's juice is ready in its jug, as the maker leaves it.
  void JuiceReady(int m) {
    makers->isjuiceMakersReady[static_cast<size_t>(m)] = false;
    Juice(m)->SetActive(true);
    JuiceState(m)->isItemReady = true;
  }
  // Steamer slot s holds a portion.
  void PortionReady(int s) { Portion(s)->SetActive(true); }
  // Glass place i holds a glass with `ids` in it (a juice among them fills it).
  void GlassWith(int i, const std::vector<int>& ids = {}) {
    GlassPlace(i)->GetComponent<PlateDetails>()->isEmpty = false;
    engine::GameObject* drink = Drink(i);
    drink->SetActive(true);
    streetkitchen::SetSprite(drink, Sprite("glassEmpty_0"));
    ProductManager* record = DrinkRecord(i);
    record->canPutIngredients = true;
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      if (K::JuiceOf(id) != nullptr) record->isjuicefilled = true;
      for (const auto& [name, layerId] : kLayers)
        if (layerId == id) GlassLayer(i, name)->SetActive(true);
    }
    if (!ids.empty()) record->spriteName = "filled";
  }
};

}  // namespace bubbleteatest
