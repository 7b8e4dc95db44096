#pragma once
// The ice-cream kitchen's tests: a small ice-cream kitchen with its stations
// named as the street's scene names them, woken and started on the level
// screen.
//
//   class IcecreamSetUpTest : public icecreamtest::IcecreamKitchenTest {};
//   TEST_F(IcecreamSetUpTest, ...) {
//     ApplianceRow(K::kFridgeEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                          // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   the ice-cream maker "IceCreamMachine" (IceCreamMaker) with four slots
//     "Slot1".."Slot4" at y -3 (a collider; slots 2 and 3 hidden), each with
//     the cone holder "Item" (child 0: a ProductManager; "IceCream" with the
//     slot's flavour id, "WaffleCone" (66) whose child 0 "Floss" is the bare
//     cone, and the toppings "SourPatch" (71), "ToffeePopcorn" (72),
//     "WaferCigar" (73), "CrystalisedFlower" (74), "ChocolateCandy" (75),
//     all hidden and drawn), the nozzle "IceCreamMaker" (IcecreamMakerDetails
//     {ID k}, a collider) and the drips "Melt"; the maker's lists: a cone
//     stand per slot (hidden), the ready lamp (hidden), the stream (hidden,
//     with its hidden "ice drop"), the drips, the on and off lamps; the body
//     "IcecreamMakerBody" (a sprite) as the kitchen's icecreaMaker.
//   the fridge: three slots "Fridge_0".."Fridge_2" at y -1 (hidden, a
//     collider), each with a holder "Item" laid out as a maker slot's but
//     with a bare "IceCream"; the looks "StorageLock" and "StorageUnlock".
//   the candy-floss maker "CandyFlossMaker" (CandyFlossMaker, a collider at
//     (5.5, 1)) with its body
//     "CandyFlossMakerBase" (a sprite) and three cones "CandyFlawsCone_<k>"
//     at y 1 (drawn, IngredientDetails 66), each with its floss "CandyFlawsCone_Floss" (drawn, a
//     collider).
//   the toppings' pickers by level: "<stem><level>" twice per level, hidden
//     (stems "SourPatch_", "ToffeePopcorn_", "WaferCigar_",
//     "CryslatizedFlower_", "ChocolateCandy_"); the second of each level is
//     drawn and carries the topping's IngredientDetails.
//   the smoothie machine "BeverageManager" (a sprite, off) with three
//     dispensers "Main Bevrage Dispenser<i>" (DispenserDetails{ID i},
//     hidden), each holding a glass "Main Beverage" (BeverageDispenser{ID i},
//     ProductDetails 376 / 396 / 419, price 4 + i, xp 1) and a hidden "Shadow",
//     and each dispenser's hidden drip "Drop<i>".
//   the cake-pop tray "CakePop Parent" (a SpecialItem2 with five cake pops
//     "SpecialItem2" of ProductDetails 475, price 9, xp 2, and five hidden
//     shadows) on its stand, the refill button "RefillCakePopButton"
//     (hidden), and the counter pieces of the kit.
//
// The catalogue: the cone, lavender, sour patch, raspberry and every
// appliance but the fridge unlock at level 0; every other item at its own
// later level (kUnlockAt). Ingredient prices {1 + entry, 10, 20, 30} by
// level. The maker pours for {3, 4, 5, 6} seconds by level. The missions
// judge the street's windows (`missions.judged`) and log them as
// "Missions.<Method>".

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
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"

namespace icecreamtest {

// The street's timed missions, judged as `judged` says.
class IcecreamMissions : public kitchenkit::RecordingMissions {
 public:
  explicit IcecreamMissions(kitchenkit::CallLog* log) : RecordingMissions(log), log_(log) {}
  bool judged = true;
  bool Serve3SmoothiesIn15Sec() override {
    log_->Add("Missions.Serve3SmoothiesIn15Sec");
    return judged;
  }
  void ServeAllYourFlavoursOfIceCreamIn10Seconds(int no) override {
    log_->Add("Missions.ServeAllYourFlavoursOfIceCreamIn10Seconds(" + std::to_string(no) + ")");
  }

 private:
  kitchenkit::CallLog* log_;
};

class IcecreamKitchenTest : public kitchenkit::StreetKitchenTest<IcecreamKitchenManager> {
 protected:
  using K = IcecreamKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kFridgeSlots = 3;
  static constexpr int kCakePops = 5;
  // The flavour ids of the maker's slots.
  static constexpr int kSlotFlavour[IceCreamMaker::kSlots] = {K::kLavenderId, K::kRaspberryId, K::kCaramelId,
                                                              K::kMatchaId};
  // The level each optional item unlocks at, told apart so a level reaches one at a time.
  static inline const std::map<int, int> kIngredientUnlock{
      {K::kToffeePopcornEntry, 4}, {K::kCaramelEntry, 6},         {K::kWaferCigarEntry, 10},
      {K::kMatchaEntry, 8},        {K::kChocolateCandyEntry, 14}, {K::kCrystalizedFlowerEntry, 16}};
  static inline const std::map<int, int> kProductUnlock{
      {K::kSpearmintEntry, 2}, {K::kRoseEntry, 12}, {K::kForestBerryEntry, 13}, {K::kCakePopEntry, 18}};
  static constexpr int kFridgeUnlock = 5;

  void SetUp() override {
    StreetKitchenTest::SetUp();
    IceCreamMaker::ResetForTests();
    CandyFlossMaker::ResetForTests();
    IcecreamKitchenManagerSprites::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<IcecreamMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (int entry = K::kCandyFlossConeEntry; entry <= K::kCrystalizedFlowerEntry; ++entry) {
      const auto later = kIngredientUnlock.find(entry);
      upgrades->Ingredient(kStreet, entry, 0, later == kIngredientUnlock.end() ? 0 : later->second,
                           {1 + entry, 10, 20, 30});
    }
    for (int entry = K::kSpearmintEntry; entry <= K::kCakePopEntry; ++entry)
      upgrades->Product(kStreet, entry, 0, kProductUnlock.at(entry));
    upgrades->Appliance(kStreet, K::kIceCreamMakerEntry, 0, {1, 1, 1, 1}, 0, {3, 4, 5, 6});
    upgrades->Appliance(kStreet, K::kCandyFlossMakerEntry, 0);
    upgrades->Appliance(kStreet, K::kFridgeEntry, 0, {1, 2, 3, 3}, kFridgeUnlock);
    upgrades->Appliance(kStreet, K::kSmoothieEntry, 0);
    // The first level's lesson is over unless a case says otherwise.
    Global::set_IsLevel1_IceCreamStreetOnboardinDone(true);
  }

  void TearDown() override {
    maker = nullptr;
    floss = nullptr;
    drinks = nullptr;
    StreetKitchenTest::TearDown();
    IceCreamMaker::ResetForTests();
    CandyFlossMaker::ResetForTests();
    IcecreamKitchenManagerSprites::ResetForTests();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // A cone holder "Item" under `parent`: its record, the poured ice cream
  // "IceCream" (with `flavour`'s id when it is one), the cone "WaffleCone"
  // with its bare cone "Floss", and the five toppings; all hidden and drawn.
  engine::GameObject* Holder(engine::GameObject* parent, int flavour) {
    engine::Vector3 at = parent->transform()->position();
    auto* holder = scene.Object("Item", at, parent);
    holder->AddComponent<ProductManager>()->item = holder;
    auto* icecream = Hidden(scene.Object("IceCream", at, holder));
    Drawn(icecream, "iceCreamScene");
    if (flavour > 0) icecream->AddComponent<IngredientDetails>()->ID = flavour;
    auto* cone = Hidden(scene.Object("WaffleCone", at, holder));
    Drawn(cone, "coneScene");
    cone->AddComponent<IngredientDetails>()->ID = K::kCandyFlossConeId;
    Drawn(Hidden(scene.Object("Floss", at, cone)), "flossScene");
    const std::pair<const char*, int> toppings[] = {{"SourPatch", K::kSourPatchId},
                                                    {"ToffeePopcorn", K::kToffeePopcornId},
                                                    {"WaferCigar", K::kWaferCigarId},
                                                    {"CrystalisedFlower", K::kCrystalizedFlowerId},
                                                    {"ChocolateCandy", K::kChocolateCandyId}};
    for (const auto& [name, id] : toppings) {
      auto* piece = Hidden(scene.Object(name, at, holder));
      piece->AddComponent<IngredientDetails>()->ID = id;
      Drawn(piece, std::string("topping") + name);
    }
    return holder;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("IcecreamKitchenManager");

    auto* machine = scene.Object("IceCreamMachine");
    maker = machine->AddComponent<IceCreamMaker>();
    k.icecreaMaker = Drawn(scene.Object("IcecreamMakerBody", {}, machine), "makerBodyScene");
    for (int s = 0; s < IceCreamMaker::kSlots; ++s) {
      const std::string n = std::to_string(s);
      const engine::Vector3 at{-4.0f + 2.0f * s, -3.0f, 0};
      auto* slot = scene.Touchable("Slot" + std::to_string(s + 1), at, machine, nullptr, {1.4f, 1.0f, 1.0f});
      if (s >= 2) slot->SetActive(false);
      Holder(slot, kSlotFlavour[s]);
      auto* nozzle = scene.Touchable("IceCreamMaker", {at.x, at.y + 1.2f, 0}, slot, nullptr, {0.6f, 0.6f, 1.0f});
      nozzle->AddComponent<IcecreamMakerDetails>()->ID = s;
      auto* melt = Hidden(scene.Object("Melt", at, slot));
      maker->slab.emplace_back(slot->transform());
      maker->icecreamWaffleCone.emplace_back(Hidden(scene.Object("ConeStand" + n, at, machine)));
      maker->greenIndicator.emplace_back(Hidden(scene.Object("Green" + n, at, machine)));
      auto* stream = Hidden(scene.Object("Stream" + n, at, machine));
      Hidden(scene.Object("ice drop", at, stream))->AddComponent<engine::ParticleSystem>();
      maker->icecreamMakerparticle.emplace_back(stream->AddComponent<engine::ParticleSystem>());
      maker->meltParticle.emplace_back(melt->AddComponent<engine::ParticleSystem>());
      maker->iccreammakerOn.emplace_back(Drawn(scene.Object("On" + n, at, machine), "lampOn"));
      maker->iccreammakerOff.emplace_back(Drawn(scene.Object("Off" + n, at, machine), "lampOff"));
    }

    for (int f = 0; f < kFridgeSlots; ++f) {
      auto* slot = Hidden(scene.Touchable("Fridge_" + std::to_string(f), {-4.0f + 2.0f * f, -1.0f, 0}, nullptr, nullptr,
                                          {1.4f, 1.0f, 1.0f}));
      Holder(slot, -1);
      k.storageSlot.emplace_back(slot);
    }
    k.StorageLock = scene.Object("StorageLock");
    k.storageUnlock = Hidden(scene.Object("StorageUnlock"));

    auto* flossMaker = scene.Touchable("CandyFlossMaker", {5.5f, 1.0f, 0}, nullptr, nullptr, {0.8f, 0.6f, 1.0f});
    floss = flossMaker->AddComponent<CandyFlossMaker>();
    floss->candyFlossMakerBase =
        Drawn(scene.Object("CandyFlossMakerBase", {4, 1, 0}, flossMaker), "flossBaseScene")->gameObject();
    for (int c = 0; c < 3; ++c) {
      const engine::Vector3 at{2.0f + c, 1.0f, 0};
      auto* cone = scene.Object("CandyFlawsCone_" + std::to_string(c), at, flossMaker);
      Drawn(cone, "flossCone");
      cone->AddComponent<IngredientDetails>()->ID = K::kCandyFlossConeId;
      Drawn(scene.Touchable("CandyFlawsCone_Floss", at, cone, nullptr, {0.6f, 0.6f, 1.0f}), "floss");
      floss->candyFlossCone.emplace_back(cone);
    }

    const char* const stems[] = {"SourPatch_", "ToffeePopcorn_", "WaferCigar_", "CryslatizedFlower_",
                                 "ChocolateCandy_"};
    std::vector<IngredientChunk>* chunks[] = {&k.sourPatchChunk, &k.toffeePopcornChunk, &k.waferCigarChunk,
                                              &k.crystalizedFlowerChunk, &k.chocotaleCandyChunk};
    for (size_t t = 0; t < 5; ++t)
      for (int level = 0; level < 4; ++level) {
        IngredientChunk chunk;
        for (int p = 0; p < 2; ++p)
          chunk.obj.push_back(
              Hidden(scene.Touchable(stems[t] + std::to_string(level), {-5.0f + static_cast<float>(t), 2.0f, 0},
                                     nullptr, nullptr, {0.5f, 0.5f, 1.0f})));
        // The second is the one a pick copies: it carries the topping.
        chunk.obj[1]->AddComponent<IngredientDetails>()->ID = K::kToppings[t].id;
        Drawn(chunk.obj[1].get(), std::string(stems[t]) + "piece");
        chunks[t]->push_back(chunk);
      }

    drinks = scene.Object("BeverageManager", {5, 0, 0})->AddComponent<BeverageManager>();
    Drawn(drinks->gameObject(), "machineScene")->set_enabled(false);
    const int smoothies[] = {K::kSpearmintSmoothieId, K::kRoseSmoothieId, K::kForestBerrySmoothieId};
    for (int i = 0; i < 3; ++i) {
      const engine::Vector3 at{4.0f + i, 0.0f, 0};
      // Its glass stands in front of it (a deeper collider): a finger on the glass takes the glass.
      auto* dispenser = Hidden(scene.Touchable("Main Bevrage Dispenser" + std::to_string(i), at, drinks->gameObject(),
                                               nullptr, {0.5f, 0.5f, 0.5f}));
      dispenser->AddComponent<DispenserDetails>()->ID = i;
      k.smothitransform.emplace_back(dispenser->transform());
      auto* glass = kitchenkit::ProductItem(scene, "Main Beverage", at, smoothies[i], 4 + i, 1, dispenser);
      auto* cup = glass->AddComponent<BeverageDispenser>();
      cup->ID = i;
      drinks->spriteRanderer.push_back(Drawn(glass, "glass"));
      drinks->colaDispencer.push_back(cup);
      drinks->colaTransform.push_back(glass);
      drinks->productDetails.push_back(glass->GetComponent<ProductDetails>());
      Hidden(scene.Object("Shadow", at, dispenser));
      drinks->colaDrop.push_back(Hidden(scene.Object("Drop" + std::to_string(i), at, drinks->gameObject()))
                                     ->AddComponent<engine::ParticleSystem>());
    }

    cakePopTray = scene.Touchable("CakePop Parent", {3, -2.0f, 0}, scene.Object("CakePopStand", {3, -2.0f, 0}), nullptr,
                                  {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kCakePops; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {3, -2.0f, 0}, K::kCakePopId, 9, 2, cakePopTray), "cakePop");
    auto* tray = cakePopTray->AddComponent<SpecialItem2>();
    for (int i = 0; i < kCakePops; ++i)
      tray->shadowObj.push_back(Hidden(scene.Object("CakePopShadow" + std::to_string(i))));
    k.refillSpecialItem =
        Hidden(scene.Touchable("RefillCakePopButton", {3, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.7f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static void SpriteTables(K& k) {
    k.candyFlossMakerSprite = SpriteTable("flossMaker");
    k.candyFlossConeSprite = SpriteTable("cone");
    k.flossOnConeSprite = Sprite("FlossOnCone");
    k.candyFlossmakerAutocooker = Sprite("AutoCandyFlossmaker");
    k.IcecreamMakerTwoUnlockUpgradeSprite = SpriteTable("IcecreamMachine_0");
    k.IcecreamMakerThreeUnlockUpgradeSprite = SpriteTable("IcecreamMachine_1");
    k.IcecreamMakerFourUnlockUpgradeSprite = SpriteTable("IcecreamMachine_2");
    k.overflowIcecreamSprites = {Sprite("LavenderIcecream_Melt"), Sprite("RaspberryIcecream_Melt"),
                                 Sprite("CaramelIcecream_Melt"), Sprite("MatchaIcecream_Melt")};
    k.lavenderIcecreamSprite = SpriteTable("lavender");
    k.raspberryIcecreamSprite = SpriteTable("raspberry");
    k.matchaIcecreamSprite = SpriteTable("matcha");
    k.caramelIcecreamSprite = SpriteTable("caramel");
    k.sourPatchSprite = SpriteTable("sourPatch");
    k.toffeePopcornSprite = SpriteTable("toffeePopcorn");
    k.waferCigarSprite = SpriteTable("waferCigar");
    k.crystalizedFlowerSprite = SpriteTable("crystalizedFlower");
    k.chocotaleCandySprite = SpriteTable("chocolateCandy");
    k.spearmintSmoothieSprite = SpriteTable("spearmintGlass");
    k.roseSmoothieSprite = SpriteTable("roseGlass");
    k.forestBerrySmoothieSprite = SpriteTable("forestBerryGlass");
    k.cakepopDeliverySprite = SpriteTable("cakePop");
    k.smoothiDispneser.clear();
    for (int extra = 0; extra < 3; ++extra)
      for (int level = 0; level < 4; ++level)
        k.smoothiDispneser.push_back(
            Sprite("SmoothieDispenser_" + std::to_string(level) + "_" + std::to_string(extra)));
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Slot(int s) const { return maker->slab.at(static_cast<size_t>(s))->gameObject(); }
  engine::GameObject* SlotCone(int s) const { return maker->IceCreamIn(s); }
  engine::GameObject* Fridge(int f) const { return kitchen->storageSlot.at(static_cast<size_t>(f)).get(); }
  engine::GameObject* FridgeCone(int f) const { return Fridge(f)->transform()->GetChild(0)->gameObject(); }
  static engine::GameObject* Part(engine::GameObject* holder, const char* name) {
    engine::Transform* t = holder->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }
  static ProductManager* RecordOf(engine::GameObject* holder) { return holder->GetComponent<ProductManager>(); }
  engine::GameObject* Dispenser(int i) const {
    return kitchen->smothitransform.at(static_cast<size_t>(i))->gameObject();
  }
  engine::GameObject* Glass(int i) const { return drinks->colaDispencer.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* CakePop(int i) const { return cakePopTray->transform()->GetChild(i)->gameObject(); }
  engine::GameObject* CakePopShadow(int i) const {
    return cakePopTray->GetComponent<SpecialItem2>()->shadowObj.at(static_cast<size_t>(i)).get();
  }
  engine::GameObject* FlossCone(int c) const { return floss->candyFlossCone.at(static_cast<size_t>(c)).get(); }
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return Shown(go.get()); }
  static bool RendererOn(const engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->enabled();
  }
  // The levels of a topping's pickers whose pieces all show, in order.
  static std::vector<int> ChunkLevelsShown(const std::vector<IngredientChunk>& chunks) {
    std::vector<int> shown;
    for (int level = 0; level < static_cast<int>(chunks.size()); ++level) {
      bool all = true;
      for (const auto& piece : chunks[static_cast<size_t>(level)].obj) all = all && Shown(piece);
      if (all) shown.push_back(level);
    }
    return shown;
  }

  // A finished ice cream `product` in the cone holder `holder` (a slot's or
  // a fridge slot's), worth price and xp: the cone and the flavour shown,
  // the flavour's id in its list.
  static void IceCreamIn(engine::GameObject* holder, int product, int flavour = K::kLavenderId, int price = 12,
                         int xp = 3) {
    ProductManager* record = RecordOf(holder);
    record->productID = product;
    record->productPrice = price;
    record->XP = xp;
    record->ingredientIDs = {K::kCandyFlossConeId, flavour};
    Part(holder, "WaffleCone")->SetActive(true);
    Part(holder, "IceCream")->SetActive(true);
  }

  // The item in hand as the touch-down leaves it: a copy of `source` carried
  // (named "Item(Clone)" for a cone holder), the source hidden (a glass or a
  // cake pop: drawn invisible) and offered to customers.
  engine::GameObject* Carry(engine::GameObject* source) {
    auto* copy = engine::Instantiate(source, source->transform()->position(), engine::Quaternion::identity());
    if (source->name() == "Main Beverage" || source->name() == "SpecialItem2") {
      copy->set_name(source->name());
      streetkitchen::SetSpriteOn(source, false);
    } else {
      source->SetActive(false);
    }
    kitchen->selectedObject = copy;
    kitchen->scaleX = source->transform()->localScale().x;
    kitchen->scaleY = source->transform()->localScale().y;
    kitchen->itemSelected = source;
    kitchen->isItemSelected = true;
    kitchen->canMatchWithCustomers = true;
    return copy;
  }
  // A copy in hand without a source: a candy-floss cone or a topping picker.
  engine::GameObject* CarryCopyOf(engine::GameObject* original, const std::string& name) {
    auto* copy = engine::Instantiate(original, original->transform()->position(), engine::Quaternion::identity());
    copy->set_name(name);
    kitchen->selectedObject = copy;
    return copy;
  }

  // A customer at counter place `place` wanting `order`, with `left` of
  // `full` seconds of patience; each callout at its rest size.
  kitchenkit::Guest Order(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    return kitchenkit::SeatGuestAtRest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                                       [this](int id) { return RestOf(id); });
  }
  float RestOf(int id) const {
    const std::vector<float>& rest = kitchen->deliveryItemOrignalScale;
    return K::IsIceCream(id) ? rest[0] : K::IsSmoothie(id) ? rest[1] : rest[2];
  }
  // The customer's cake-pop order (asked for when `isOrdered`), with its
  // callout "SpecialItem2" once asked for.
  void CakePopOrder(kitchenkit::Guest& g, bool isOrdered, bool isTimeOver = false) {
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{SpecialItemDetail(
        g.move->customerID, K::kCakePopId, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false, isTimeOver)};
    if (!isOrdered) return;
    auto* c = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    c->AddComponent<ProductDetails>()->ID = K::kCakePopId;
  }
  static engine::GameObject* CalloutFor(const kitchenkit::Guest& g, int id) { return kitchenkit::CalloutFor(g, id); }

  // --- For the touch tests ----------------------------------------------------------------
  // Started in a running level with every item unlocked, the fridge's three
  // slots bought and the pouring streams' lifetimes set (0.9 s over a cone,
  // 2.5 s over an empty slot); `beforeStart` changes the kitchen first. The
  // held item rides right at the finger, so a drop is decided under it.
  void StartWithEverything(const std::function<void(K&)>& beforeStart = {}) {
    GameManager::canGoInside = true;
    for (auto* unlock :
         {&Global::set_ToffeePopcornUnlock, &Global::set_WaferCigarUnlock, &Global::set_ChocolateCandyUnlock,
          &Global::set_CrystalizedFlowerUnlock, &Global::set_CaramalIcecreamUnlock, &Global::set_MatchaIcecreamUnlock,
          &Global::set_fridgeUnlockedForIceCream, &Global::set_SpearmintSmoothieUnlock, &Global::set_RoseSmoothieUnlock,
          &Global::set_ForestBerrySmoothieUnlock, &Global::set_CakePopUnlock})
      unlock(1);
    ApplianceRow(K::kFridgeEntry).upgradeLevel = 2;
    Start([&](K& k) {
      k.icecreamPouringParticle_WithIcecream = 0.9f;
      k.icecreamPouringParticle_WithoutIcecream = 2.5f;
      if (beforeStart) beforeStart(k);
    });
    kitchen->offsetY = 0;
    sound.Clear();
  }
  // The tutorial at `step`, playing or not.
  void Lesson(InGameBoardingIDs step, bool playing = true) {
    onBoarding->current = step;
    onBoarding->playing = playing;
  }
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
  engine::GameObject* Nozzle(int s) const { return Part(Slot(s), "IceCreamMaker"); }
  engine::ParticleSystem* Stream(int s) const { return maker->icecreamMakerparticle.at(static_cast<size_t>(s)).get(); }
  engine::GameObject* FlossOf(int c) const { return FlossCone(c)->transform()->GetChild(0)->gameObject(); }
  // The picker a finger touches for topping `t` (of K::kToppings) at `level`.
  engine::GameObject* PickerOf(int t, int level) const {
    const std::vector<IngredientChunk>* chunks[] = {&kitchen->sourPatchChunk, &kitchen->toffeePopcornChunk,
                                                    &kitchen->waferCigarChunk, &kitchen->crystalizedFlowerChunk,
                                                    &kitchen->chocotaleCandyChunk};
    return chunks[t]->at(static_cast<size_t>(level)).obj.at(0).get();
  }
  // Its second object, the one a pick copies.
  engine::GameObject* PickerTwinOf(int t, int level) const {
    engine::GameObject* first = PickerOf(t, level);
    const std::vector<IngredientChunk>* chunks[] = {&kitchen->sourPatchChunk, &kitchen->toffeePopcornChunk,
                                                    &kitchen->waferCigarChunk, &kitchen->crystalizedFlowerChunk,
                                                    &kitchen->chocotaleCandyChunk};
    return first != nullptr ? chunks[t]->at(static_cast<size_t>(level)).obj.at(1).get() : nullptr;
  }
  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }
  // A cone standing on `holder` with `ids` on its record and their pieces
  // shown; a flavour among them shows the ice cream with the ready look, or
  // with the pouring look unless `readyLook`.
  static void ConeOn(engine::GameObject* holder, const std::vector<int>& ids, bool readyLook = true) {
    ProductManager* record = RecordOf(holder);
    record->ingredientIDs = ids;
    Part(holder, "WaffleCone")->SetActive(true);
    for (const K::Topping& t : K::kToppings) {
      const char* piece = t.id == K::kSourPatchId           ? "SourPatch"
                          : t.id == K::kToffeePopcornId     ? "ToffeePopcorn"
                          : t.id == K::kWaferCigarId        ? "WaferCigar"
                          : t.id == K::kCrystalizedFlowerId ? "CrystalisedFlower"
                                                            : "ChocolateCandy";
      Part(holder, piece)->SetActive(record->Contains(t.id));
    }
    const bool flavoured = record->Contains(K::kLavenderId) || record->Contains(K::kRaspberryId) ||
                           record->Contains(K::kCaramelId) || record->Contains(K::kMatchaId);
    engine::GameObject* icecream = Part(holder, "IceCream");
    icecream->SetActive(flavoured);
    icecream->transform()->set_localScale(readyLook ? engine::Vector3{0.583f, 0.593f, 1}
                                                    : engine::Vector3{0.63f, 0.3f, 1});
  }

  std::shared_ptr<IcecreamMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  IceCreamMaker* maker = nullptr;
  CandyFlossMaker* floss = nullptr;
  BeverageManager* drinks = nullptr;
  engine::GameObject* cakePopTray = nullptr;
};

}  // namespace icecreamtest
