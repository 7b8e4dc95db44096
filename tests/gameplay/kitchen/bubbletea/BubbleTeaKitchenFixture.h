#pragma once
// The bubble-tea kitchen's tests: a small bubble-tea kitchen with its
// stations named as the street's scene names them, woken and started on the
// level screen.
//
//   class BubbleTeaSetUpTest : public bubbleteatest::BubbleTeaKitchenTest {};
//   TEST_F(BubbleTeaSetUpTest, ...) {
//     ApplianceRow(K::kGlassEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                        // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   four glass places "Glass_<i>" at (-4 + 2i, -3) (PlateDetails{ID i}, a
//     picture "glassPlace", a collider), each with its drink "Item" (a
//     ProductManager, a renderer without a picture) whose hidden, drawn
//     layers "Lmch", "Tlv", "Cvl", "Mpf", "Bbr", "Strrs", "Boba", "Wcr",
//     "FGs" carry their ingredient ids; a hidden shadow per place; the lock
//     covers of places 1 to 3; the glass stack "GlassChunk_<L>" by level at
//     (5, -3).
//   six juice makers (JuiceMaker) at (-5 + 2m, 0): the body "JuiceMaker<m>"
//     (JuiceDetails{ID m}, hidden until unlocked for the lockable ones),
//     its jug, the finished juice named as the street names it (hidden, a
//     collider, IngredientDetails of its juice, its content "Content" as
//     child 0), the empty jug, the picker "Picker<m>" (hidden); the flavour
//     sources "<stem><L>" by level at (-5 + 2m, 1) (hidden, a collider,
//     IngredientDetails of the juice); lock covers 0, 1, 2, 5 and 6.
//   the boba steamer (BobaSteamer) "BobaSteamer" (a collider) at (7, 1)
//     with its slots "Boba_1".."Boba_3" at (4 + s, 2) (hidden, drawn, a
//     collider), the switch, the steam and five red and green lights.
//   the toppings by level: "WhippedCream_<L>" at (-5, 2) and
//     "Fruit_Garnish_<L>" at (-4, 2), obj[0] the station (a collider),
//     obj[1] the drawn piece with its IngredientDetails; the cream spoon.
//   the merchandise by level: "Cup_<L>", "Lolipop_<L>", "Popcorn_<L>",
//     "Baloon_<L>" at (-2 + i, 2), obj[1] with ProductDetails (525, 526,
//     527, 524; price 5 + i, xp 1).
//   the pretzel oven "Pretzel Oven Maker" (PretzelOvenMaker) at (6, -1)
//     with one pretzel slot "PretzelSlot0" (drawn) whose pretzel "Pretzel_0"
//     (ProductDetails 528, price 6, a collider) is child 0.
//   the fortune-cookie tray "SpecialItem Parent" (a SpecialItem2 with five
//     "SpecialItem2" cookies of ProductDetails 530, price 9, xp 2, and five
//     hidden shadows) at (3, -1.5), the refill button
//     "FortuneCookiesRefillButton" (hidden), and the counter pieces of the kit.
//
// The catalogue: every ingredient, product and appliance row at level 0,
// unlocked from level 0; ingredient prices {1 + entry, 10, 20, 30}, product
// prices {5, 6, 7, 8}; the tabletop's capacity {2, 3, 4, 4}, the glasses'
// {3, 4, 5, 6}; the steamer takes {2, 2, 2, 2} seconds.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/items/IngredientDetails.h"
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/level/session/GameManager.h"

namespace bubbleteatest {

class BubbleTeaKitchenTest : public kitchenkit::StreetKitchenTest<BubbleTeaKitchenManager> {
 protected:
  using K = BubbleTeaKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kGlassPlaces = 4;
  static constexpr int kCookies = 5;
  // Every drink's layers: the name and the ingredient id.
  static constexpr std::array<std::pair<const char*, int>, 9> kLayers{{{"Lmch", K::kLimeMatchaId},
                                                                       {"Tlv", K::kTaroLavenderId},
                                                                       {"Cvl", K::kCoconutVanillaId},
                                                                       {"Mpf", K::kMangoPassionFruitId},
                                                                       {"Bbr", K::kBlueberryBlackberryId},
                                                                       {"Strrs", K::kStrawberryRaspberryId},
                                                                       {"Boba", K::kBobaId},
                                                                       {"Wcr", K::kWhippedCreamId},
                                                                       {"FGs", K::kFruitGarnishId}}};

  void SetUp() override {
    StreetKitchenTest::SetUp();
    JuiceMaker::ResetForTests();
    BobaSteamer::ResetForTests();
    PretzelOvenMaker::ResetForTests();
    for (int entry = K::kWhippedCreamEntry; entry <= K::kStrawberryAndRaspberryEntry; ++entry)
      upgrades->Ingredient(kStreet, entry, 0, 0, {1 + entry, 10, 20, 30});
    for (int entry = K::kBalloonEntry; entry <= K::kFortuneCookiesEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, 0);
    upgrades->Appliance(kStreet, K::kBlenderEntry, 0);
    upgrades->Appliance(kStreet, K::kGlassEntry, 0, {3, 4, 5, 6});
    upgrades->Appliance(kStreet, K::kTabletopEntry, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kBobaSteamerEntry, 0, {1, 1, 1, 1}, 0, {2, 2, 2, 2});
    upgrades->Appliance(kStreet, K::kPretzelOvenEntry, 0);
  }

  void TearDown() override {
    makers = nullptr;
    steamer = nullptr;
    oven = nullptr;
    cookieTray = nullptr;
    StreetKitchenTest::TearDown();
    JuiceMaker::ResetForTests();
    BobaSteamer::ResetForTests();
    PretzelOvenMaker::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    CustomerTableWithDishTemplates();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("BubbleTeaKitchenManager");
    GlassPlaces(k);
    JuiceMakers(k);
    Steamer();
    Toppings(k);
    Merchandise(k);
    PretzelOven(k);
    CookieTray(k);
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  void GlassPlaces(K& k) {
    for (int i = 0; i < kGlassPlaces; ++i) {
      const engine::Vector3 at{-4.0f + 2.0f * i, -3.0f, 0};
      auto* place = scene.Touchable("Glass_" + std::to_string(i), at, nullptr, nullptr, {1.4f, 1.0f, 1.0f});
      place->AddComponent<PlateDetails>()->ID = i;
      Drawn(place, "glassPlace");
      auto* drink = scene.Object("Item", at, place);
      drink->AddComponent<ProductManager>()->item = drink;
      drink->AddComponent<engine::SpriteRenderer>();
      for (const auto& [name, id] : kLayers) {
        auto* layer = Hidden(scene.Object(name, at, drink));
        layer->AddComponent<IngredientDetails>()->ID = id;
        Drawn(layer, std::string("layer") + name);
      }
      k.glass.emplace_back(place->transform());
      k.glassShadow.emplace_back(Hidden(scene.Object("GlassShadow" + std::to_string(i), at)));
      k.tableTopLockobj.emplace_back(scene.Object("TableTopLock" + std::to_string(i), at));
    }
    for (int level = 0; level < 4; ++level) {
      IngredientChunk chunk;
      chunk.obj.push_back(Hidden(
          scene.Touchable("GlassChunk_" + std::to_string(level), {5, -3.0f, 0}, nullptr, nullptr, {1.0f, 1.0f, 1.0f})));
      k.glassChunk.push_back(chunk);
    }
  }

  void JuiceMakers(K& k) {
    auto* machines = scene.Object("JuiceMakers");
    makers = machines->AddComponent<JuiceMaker>();
    std::vector<engine::Ref<engine::GameObject>>* chunks[] = {&k.blueberry_BlackberryChunk, &k.coconut_VanilaChunk,
                                                              &k.strawberry_RaspberryChunk, &k.taro_LavenderChunk,
                                                              &k.lime_MatchaChunk,          &k.mango_PassionFruitChunk};
    for (int m = 0; m < JuiceMaker::kMachines; ++m) {
      const K::Juice& juice = K::kJuices[static_cast<size_t>(m)];
      const engine::Vector3 at{-5.0f + 2.0f * m, 0, 0};
      JuiceMakerClass& maker = makers->juiceMakers[static_cast<size_t>(m)];
      auto* body = scene.Object("JuiceMaker" + std::to_string(m), at, machines);
      body->AddComponent<JuiceDetails>()->ID = m;
      maker.juiceMaker = body;
      auto* jug = Hidden(scene.Touchable(juice.juiceName, at, body, nullptr, {0.8f, 0.8f, 1.0f}));
      Drawn(jug, "jug");
      jug->AddComponent<IngredientDetails>()->ID = juice.id;
      Drawn(scene.Object("Content", at, jug), "juiceContent");
      maker.juiceMakerJuice = jug;
      maker.juiceMakerJuiceEmpty = scene.Object("JuiceEmpty" + std::to_string(m), at, body);
      maker.paritcledrag = Hidden(scene.Object("Picker" + std::to_string(m), at, body));
      for (int level = 0; level < 4; ++level) {
        auto* source = Hidden(scene.Touchable(juice.sourceStem + std::to_string(level), {at.x, 1.0f, 0}, nullptr,
                                              nullptr, {0.8f, 0.5f, 1.0f}));
        source->AddComponent<IngredientDetails>()->ID = juice.id;
        chunks[m]->emplace_back(source);
      }
    }
    for (int cover = 0; cover < 7; ++cover)
      k.ingredientlockobj.emplace_back(scene.Object("IngredientLock" + std::to_string(cover)));
  }

  void Steamer() {
    auto* station = scene.Object("BobaSteamerStation", {7, 1, 0});
    steamer = station->AddComponent<BobaSteamer>();
    steamer->bobaSteamer = scene.Touchable("BobaSteamer", {7, 1, 0}, station, nullptr, {1.0f, 0.6f, 1.0f});
    Drawn(steamer->bobaSteamer.get(), "steamerBody");
    for (int s = 0; s < BobaSteamer::kSlots; ++s) {
      auto* portion = Hidden(
          scene.Touchable("Boba_" + std::to_string(s + 1), {4.0f + s, 2.0f, 0}, station, nullptr, {0.6f, 0.6f, 1.0f}));
      Drawn(portion, "boba");
      portion->AddComponent<IngredientDetails>()->ID = K::kBobaId;
      steamer->boba.emplace_back(portion);
    }
    steamer->bobaSteamerSwitchOFF = Drawn(scene.Object("SwitchOff", {7, 1, 0}, station))->gameObject();
    steamer->bobasteamparticle =
        Hidden(scene.Object("Steam", {7, 1, 0}, station))->AddComponent<engine::ParticleSystem>();
    auto* red = scene.Object("RedLights", {}, station);
    auto* green = scene.Object("GreenLights", {}, station);
    for (int l = 0; l < BobaSteamer::kLights; ++l) {
      steamer->redLight.emplace_back(scene.Object("Red" + std::to_string(l), {}, red));
      steamer->greenlight.emplace_back(Hidden(scene.Object("Green" + std::to_string(l), {}, green)));
    }
  }

  // A station by level: obj[0] the station the finger touches, obj[1] the
  // piece a pick copies, both named stem + level; `dress(piece)` dresses obj[1].
  void ByLevel(std::vector<IngredientChunk>& chunks, const std::string& stem, engine::Vector3 at,
               const std::function<void(engine::GameObject*)>& dress) {
    for (int level = 0; level < 4; ++level) {
      IngredientChunk chunk;
      const std::string name = stem + std::to_string(level);
      chunk.obj.push_back(Hidden(scene.Touchable(name, at, nullptr, nullptr, {0.6f, 0.6f, 1.0f})));
      chunk.obj.push_back(scene.Object(name, at));
      dress(chunk.obj[1].get());
      chunks.push_back(chunk);
    }
  }

  void Toppings(K& k) {
    const auto topping = [this](int id) {
      return [this, id](engine::GameObject* piece) {
        piece->AddComponent<IngredientDetails>()->ID = id;
        Drawn(piece, "topping" + std::to_string(id))->set_enabled(false);
      };
    };
    ByLevel(k.whippedCreameChunk, "WhippedCream_", {-5, 2, 0}, topping(K::kWhippedCreamId));
    ByLevel(k.fruit_GarnishChunk, "Fruit_Garnish_", {-4, 2, 0}, topping(K::kFruitGarnishId));
    k.whipperedcreamSpoonOnIcecream = scene.Object("CreamSpoon", {-5, 2, 0});
  }

  void Merchandise(K& k) {
    struct Goods {
      std::vector<IngredientChunk>* chunks;
      const char* stem;
      int id;
    };
    const Goods goods[] = {{&k.cupChunk, "Cup_", K::kCupsId},
                           {&k.lolipopChunk, "Lolipop_", K::kLollipopId},
                           {&k.popcornChunk, "Popcorn_", K::kPopcornId},
                           {&k.baloonChunk, "Baloon_", K::kBalloonId}};
    for (int i = 0; i < 4; ++i)
      ByLevel(*goods[i].chunks, goods[i].stem, {-2.0f + i, 2.0f, 0}, [&](engine::GameObject* piece) {
        auto* record = piece->AddComponent<ProductDetails>();
        record->ID = goods[i].id;
        record->price = 5 + i;
        record->XP = 1;
        Drawn(piece, goods[i].stem);
      });
  }

  void PretzelOven(K& k) {
    auto* body = scene.Touchable("Pretzel Oven Maker", {6, -1, 0}, nullptr, nullptr, {0.8f, 0.6f, 1.0f});
    oven = body->AddComponent<PretzelOvenMaker>();
    k.pretzelOvenMaker = body;
    auto* slot = scene.Object("PretzelSlot0", {6, -2, 0}, body);
    Drawn(slot, "pretzelSlot");
    kitchenkit::ProductItem(scene, "Pretzel_0", {6, -2, 0}, K::kPretzelId, 6, 2, slot);
    oven->pretzel.emplace_back(slot);
  }

  void CookieTray(K& k) {
    cookieTray = scene.Touchable("SpecialItem Parent", {3, -1.5f, 0}, scene.Object("CookieStand", {3, -1.5f, 0}),
                                 nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kCookies; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -1.5f, 0}, K::kFortuneCookiesId, 9, 2, cookieTray),
            "cookie");
    auto* tray = cookieTray->AddComponent<SpecialItem2>();
    for (int i = 0; i < kCookies; ++i)
      tray->shadowObj.push_back(Hidden(scene.Object("CookieShadow" + std::to_string(i))));
    k.refillSpecialItem =
        Hidden(scene.Touchable("FortuneCookiesRefillButton", {3, -2.5f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.glassEmptySprite = SpriteTable("glassEmpty");
    k.glassfilledSprite = SpriteTable("glassFilled");
    k.fortuneCakeDeliverySprite = SpriteTable("fortuneCookie");
    k.whippedCreamWithTeaSprite = SpriteTable("creamLayer");
    k.fruitgarnishWithTeaSprite = SpriteTable("garnishLayer");
    k.bobaWithTeaSprite = SpriteTable("bobaLayer");
    k.lime_MatchaSpriteTeaSprite = SpriteTable("limeLayer");
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* GlassPlace(int i) const { return kitchen->glass.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* DrinkAt(int i) const { return GlassPlace(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* DrinkRecord(int i) const { return DrinkAt(i)->GetComponent<ProductManager>(); }
  static engine::GameObject* Part(engine::GameObject* holder, const char* name) {
    engine::Transform* t = holder->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }
  engine::GameObject* GlassStack(int level) const {
    return kitchen->glassChunk.at(static_cast<size_t>(level)).obj.at(0).get();
  }
  JuiceMakerClass& Maker(int m) const { return makers->juiceMakers.at(static_cast<size_t>(m)); }
  engine::GameObject* Juice(int m) const { return Maker(m).juiceMakerJuice.get(); }
  JuiceDetails* JuiceState(int m) const { return Maker(m).juiceMaker->GetComponent<JuiceDetails>(); }
  engine::GameObject* Source(int m, int level = 0) const {
    std::vector<engine::Ref<engine::GameObject>>* chunks[] = {
        &kitchen->blueberry_BlackberryChunk, &kitchen->coconut_VanilaChunk, &kitchen->strawberry_RaspberryChunk,
        &kitchen->taro_LavenderChunk,        &kitchen->lime_MatchaChunk,    &kitchen->mango_PassionFruitChunk};
    return chunks[m]->at(static_cast<size_t>(level)).get();
  }
  engine::GameObject* Portion(int s) const { return steamer->boba.at(static_cast<size_t>(s)).get(); }
  static engine::GameObject* Station(const std::vector<IngredientChunk>& chunks, int level = 0) {
    return chunks.at(static_cast<size_t>(level)).obj.at(0).get();
  }
  static engine::GameObject* Piece(const std::vector<IngredientChunk>& chunks, int level = 0) {
    return chunks.at(static_cast<size_t>(level)).obj.at(1).get();
  }
  engine::GameObject* PretzelSlot() const { return oven->pretzel.at(0).get(); }
  engine::GameObject* Cookie(int i) const { return cookieTray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* CookieShadow(int i) const {
    return cookieTray->GetComponent<SpecialItem2>()->shadowObj.at(static_cast<size_t>(i)).get();
  }
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return Shown(go.get()); }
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

  // A customer at counter place `place` wanting `order`, with `left` of
  // `full` seconds of patience; each callout at its rest size.
  kitchenkit::Guest Order(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    return kitchenkit::SeatGuestAtRest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                                       [this](int id) { return RestOf(id); });
  }
  float RestOf(int id) const {
    const int slot = K::CalloutSlotOf(id);
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    return slot >= 0 && slot < static_cast<int>(rest.size()) ? rest[static_cast<size_t>(slot)] : 1.0f;
  }
  static engine::GameObject* CalloutFor(const kitchenkit::Guest& g, int id) { return kitchenkit::CalloutFor(g, id); }

  // --- For the touch tests ----------------------------------------------------------------
  // Started in a running level with every item unlocked and the first
  // level's lesson done; `beforeStart` changes the kitchen first. The held
  // item rides right at the finger, so a drop is decided under it.
  void StartWithEverything(const std::function<void(K&)>& beforeStart = {}) {
    GameManager::canGoInside = true;
    for (auto* unlock :
         {&Global::set_BubbleTeaStrawberryAndRaspberryUnlock, &Global::set_BubbleTeaBlackberryAndBlueberryUnlock,
          &Global::set_BubbleTeaMangoAndPassionFruitUnlock, &Global::set_BubbleTeaCoconutAndVanillaUnlock,
          &Global::set_BubbleTeaFruitGarnishUnlock, &Global::set_BubbleTeaFortuneCookiesUnlock,
          &Global::set_BubbleTeaCupsUnlock, &Global::set_BubbleTeaLollipopUnlock, &Global::set_BubbleTeaBalloonUnlock,
          &Global::set_BubbleTeaPopcornUnlock, &Global::set_BubbleTeaPretzelUnlock})
      unlock(1);
    Global::set_Islevel_1_BubbleteaOnboardingDone(true);
    Start(beforeStart);
    kitchen->offsetY = 0;
    sound.Clear();
  }
  // The tutorial at `step`, playing or not.
  void Lesson(InGameBoardingIDs step, bool playing = true) {
    onBoarding->current = step;
    onBoarding->playing = playing;
  }
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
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
    engine::GameObject* drink = DrinkAt(i);
    drink->SetActive(true);
    streetkitchen::SetSprite(drink, Sprite("glassEmpty_0"));
    ProductManager* record = DrinkRecord(i);
    record->canPutIngredients = true;
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      if (K::JuiceOf(id) != nullptr) record->isjuicefilled = true;
      for (const auto& [name, layerId] : kLayers)
        if (layerId == id) Part(drink, name)->SetActive(true);
    }
    if (!ids.empty()) record->spriteName = "filled";
  }

  JuiceMaker* makers = nullptr;
  BobaSteamer* steamer = nullptr;
  PretzelOvenMaker* oven = nullptr;
  engine::GameObject* cookieTray = nullptr;
};

}  // namespace bubbleteatest
