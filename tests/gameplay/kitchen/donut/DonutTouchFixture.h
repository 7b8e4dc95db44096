#pragma once
// The donut kitchen's touch tests: the small kitchen of DonutKitchenFixture.h
// opened on a level where every optional item is in play, with the items
// the touches work on put where the stations leave them.
//
//   class DonutReleaseTest : public donuttest::DonutTouchTest {};
//   TEST_F(DonutReleaseTest, ...) {
//     Open();
//     DragDrop(At(CookedDonut(0)), At(Place(0)));   // the donut onto the first plate
//   }
//
// The stations in use are those of level 0 of every upgrade: two plate
// places, two pans, one cutter, two fridge places (the fridge of level 0).
// The scene names its stations as the street's scene does ("PlateChunk_0",
// "DonutDough_0", "DonutsShaperDough_0", ...); each scoop bowl holds the
// scoop that is copied (its second object, with the topping's record).
// Pieces laid over one another are told apart by depth: a donut lies in
// front of its pan or fridge place, so a press on them finds the donut.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/donut/DonutKitchenFixture.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace donuttest {

class DonutTouchTest : public DonutKitchenTest {
 public:
  // The case tables of the touch tests name the stations and their items
  // through the fixture.
  using DonutKitchenTest::cheesecake;
  using DonutKitchenTest::CheesecakePiece;
  using DonutKitchenTest::HoleBowl;
  using DonutKitchenTest::HolesFryerSwitch;
  using DonutKitchenTest::kitchen;
  using DonutKitchenTest::Layer;
  using DonutKitchenTest::Mug;
  using DonutKitchenTest::Pan;
  using DonutKitchenTest::PanDetails;
  using DonutKitchenTest::PanDonut;
  using DonutKitchenTest::Place;
  using DonutKitchenTest::PlateItem;
  using DonutKitchenTest::PlateRecord;
  using DonutKitchenTest::Shown;
  using DonutKitchenTest::Storage;
  // Over nothing at all.
  static constexpr engine::Vector3 kNowhere{0, 6.0f, 0};
  // The height of the counter's coin places, clear of the stations.
  static constexpr float kCoinRow = -2.2f;
  static constexpr int kPlatesInUse = 2;
  static constexpr int kPansInUse = 2;
  static constexpr int kFridgeInUse = 2;
  // The batter's price at level 0 (the fixture's 10 + entry).
  static constexpr int kBatterPrice = 11;

  void SetUp() override {
    DonutKitchenTest::SetUp();
    GameManager::canGoInside = true;
    UseSound();
  }

  // Every optional item unlocked, the stations at level 0, three cheesecake
  // bars in stock; the street's dishes on the customer table.
  void Open(const std::function<void(K&)>& beforeStart = {}) {
    UnlockEverything();
    Global::levelNumber = 20;
    Global::set_DonutStCheesecakeBarsCount(kCheesecakePieces);
    Start([&](K& k) {
      NameAsTheScene(k);
      if (beforeStart) beforeStart(k);
    });
    StationsInUse();
    kitchen->offsetY = 0;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    sound.Clear();
  }

  // The street scene's names, and the scoop each bowl copies.
  void NameAsTheScene(K& k) {
    for (int i = 0; i < kCutters; ++i) k.donutCutterObj.at(i)->set_name("DonutsShaperDough_" + std::to_string(i));
    for (int level = 0; level < 4; ++level) {
      const auto l = static_cast<size_t>(level);
      k.plateChunk[l].obj.at(0)->set_name("PlateChunk_" + std::to_string(level));
      k.donutBatterChunk[l].obj.at(0)->set_name("DonutDough_" + std::to_string(level));
      AddScoop(k.sprinklesChunk[l], "SprinklePicker_", level, K::kSprinklesId);
      AddScoop(k.marshmallowChunk[l], "MarshmallowPicker_", level, K::kMarshmallowId);
      AddScoop(k.macaronChunk[l], "MacaronsPicker_", level, K::kMacaronId);
    }
    // A kept donut is touched on its own piece.
    for (int i = 0; i < kFridgePlaces; ++i) {
      engine::GameObject* piece = k.storage.at(static_cast<size_t>(i))->transform()->GetChild(0)->gameObject();
      piece->AddComponent<engine::BoxCollider>()->set_size({0.6f, 0.6f, 1});
      piece->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(&k);
    }
    // The smoothie dispensers' own shadow.
    for (int i = 0; i < kDispensers; ++i) scene.Object("Main Beverage Shadow", {}, Machine(i));
  }
  void AddScoop(IngredientChunk& bowl, const std::string& stem, int level, int id) {
    engine::GameObject* source = bowl.obj.at(0).get();
    auto* scoop = Hidden(scene.Object(stem + std::to_string(level), At(source), source));
    scoop->AddComponent<IngredientDetails>()->ID = id;
    Drawn(scoop, stem + "scoop");
    bowl.obj.emplace_back(scoop);
  }

  // The stations of level 0 out, as the level's set-up leaves them.
  void StationsInUse() {
    K& k = *kitchen;
    k.donutHolesUnlocked = k.cheesecakeBarsUnlocked = k.marshmallowUnlocked = 1;
    k.macaronUnlocked = k.hotChocolateUnlocked = k.donutFridgeUnlocked = 1;
    for (int i = 0; i < kPans; ++i) {
      Pan(i)->SetActive(i < kPansInUse);
      PanDetails(i)->isUnlocked = i < kPansInUse;
    }
    for (int i = 0; i < kPlaces; ++i) Place(i)->GetComponent<PlateDetails>()->isUnlocked = i < kPlatesInUse;
    for (int i = 0; i < kFridgePlaces; ++i) {
      Storage(i)->SetActive(true);
      kitchen->storage.at(static_cast<size_t>(i))->set_enabled(i < kFridgeInUse);
    }
    k.donutFridgeObjs[0].mainObject->SetActive(true);
    for (auto* chunks : {&k.plateChunk, &k.donutBatterChunk, &k.sprinklesChunk, &k.marshmallowChunk, &k.macaronChunk})
      (*chunks)[0].obj.at(0)->SetActive(true);
    k.deepFryer->SetActive(true);
    k.donutHolesPan->SetActive(true);
    HolesFryerSwitch()->GetComponent<engine::BoxCollider>()->set_enabled(true);
  }

  // A donut record: the street's donut at its price.
  static void DonutRecord(engine::GameObject* donut) {
    auto* record = donut->GetComponent<IngredientDetails>();
    if (record == nullptr) record = donut->AddComponent<IngredientDetails>();
    record->ID = K::kDonutBatterId;
    record->price = kBatterPrice;
  }

  // Pan `i`'s donut as its frying leaves it: shown in front of its pan,
  // named `name` ("DonutBatter", "DonutBatter_Burnt"), drawn; the pan busy.
  engine::GameObject* DonutInPan(int i, const std::string& name) {
    PanDetails(i)->isEmpty = false;
    engine::GameObject* donut = PanDonut(i);
    donut->SetActive(true);
    donut->set_name(name);
    DonutRecord(donut);
    donut->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(name + "Look"));
    donut->GetComponent<engine::SpriteRenderer>()->set_sortingOrder(7);
    return InFront(donut);
  }
  engine::GameObject* CookedDonut(int i) { return DonutInPan(i, K::DONUT_BATTER); }
  engine::GameObject* BurntDonut(int i) { return DonutInPan(i, K::DONUT_BATTER_BURNT); }

  // Fridge place `i`'s kept donut: the place without its collider, its
  // piece "DonutBatter" with the donut and its picture.
  engine::GameObject* KeptDonut(int i) {
    kitchen->storage.at(static_cast<size_t>(i))->set_enabled(false);
    engine::GameObject* piece = KeptPiece(i);
    piece->SetActive(true);
    piece->set_name(K::DONUT_BATTER);
    DonutRecord(piece);
    piece->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("keptLook"));
    return InFront(piece);
  }
  engine::GameObject* KeptPiece(int i) const { return Storage(i)->transform()->GetChild(0)->gameObject(); }
  bool FridgePlaceFree(int i) const {
    return kitchen->storage.at(static_cast<size_t>(i))->enabled() &&
           KeptPiece(i)->GetComponent<IngredientDetails>()->ID == -1 && KeptPiece(i)->name() == "Cooked Ingredients";
  }

  // The scoop bowl of `chunks` at level 0.
  static engine::GameObject* Bowl(const std::vector<IngredientChunk>& chunks) { return chunks[0].obj.at(0).get(); }
  // Mug `i` ready on the dispenser (its cup is what a touch takes) and on the counter.
  engine::GameObject* ReadyMug(int i) {
    Mug(i)->SetActive(true);
    kitchen->hotChocolate.at(static_cast<size_t>(i))->SetActive(true);
    engine::GameObject* cup = Mug(i)->transform()->GetChild(0)->gameObject();
    cup->GetComponent<IngredientDetails>()->ID = K::kHotChocolateId;
    return cup;
  }
  // Smoothie dispenser `i`'s glass filled and shown.
  engine::GameObject* FilledSmoothie(int i) {
    Machine(i)->SetActive(true);
    Cup(i)->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    return Cup(i);
  }
  engine::GameObject* SmoothieShadow(int i) const {
    return Machine(i)->transform()->Find("Main Beverage Shadow")->gameObject();
  }
  // Donut-hole bowl `i` cooked and shown.
  engine::GameObject* ReadyHoles(int i) {
    HoleBowl(i)->SetActive(true);
    return HoleBowl(i);
  }

  // Plate place `i` with a plate set out, holding `ids` (their layers
  // shown); a known dish `product` when given.
  void PlateWith(int i, const std::vector<int>& ids, int product = -1, int price = 12) {
    ProductManager* record = PlateRecord(i);
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      for (int c = 0; c < PlateItem(i)->transform()->childCount(); ++c) {
        engine::GameObject* layer = PlateItem(i)->transform()->GetChild(c)->gameObject();
        auto* own = layer->GetComponent<IngredientDetails>();
        if (own != nullptr && own->ID == id) layer->SetActive(true);
      }
    }
    record->productID = product;
    record->productPrice = price;
    record->canPutIngredients = true;
    if (!ids.empty()) PlateItem(i)->SetActive(true);
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
  }
  bool PlateHolds(int i, int id) const { return PlateRecord(i)->Contains(id); }

  static int SortOrder(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  static float ScaleX(const engine::GameObject* go) { return go->transform()->localScale().x; }
  static bool SpriteOn(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
  bool Rests(int i) const { return std::abs(ScaleX(Place(i)) - kitchen->platesOrignalScale) < 1e-5f; }
};

// What a case of a table takes: the first of each kind the fixture lays out.
inline engine::GameObject* Cooked(DonutTouchTest& t) { return t.CookedDonut(0); }
inline engine::GameObject* Burnt(DonutTouchTest& t) { return t.BurntDonut(0); }
inline engine::GameObject* Sprinkles(DonutTouchTest& t) { return DonutTouchTest::Bowl(t.kitchen->sprinklesChunk); }
inline engine::GameObject* Marshmallow(DonutTouchTest& t) { return DonutTouchTest::Bowl(t.kitchen->marshmallowChunk); }
inline engine::GameObject* Mug0(DonutTouchTest& t) { return t.ReadyMug(0); }
inline engine::GameObject* Smoothie(DonutTouchTest& t) { return t.FilledSmoothie(0); }

}  // namespace donuttest
