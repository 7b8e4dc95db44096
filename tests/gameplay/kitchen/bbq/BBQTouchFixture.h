#pragma once
// The barbecue kitchen's touch tests: a small kitchen whose stations carry
// the street's touch names, opened with every station in use.
//
//   class BBQReleaseTest : public bbqtouchtest::BBQTouchTest {};
//   TEST_F(BBQReleaseTest, ...) {
//     Open();                                  // started, every station in use
//     DragDrop(At(CookedOn(0)), At(Slot(0)));
//   }
//
// Every test starts as the kit's street-kitchen tests do (StreetKitchenTest.h),
// with street 6, play accepted (GameManager::canGoInside) and the held item
// riding on the pointer (offsetY 0), so a drop lands where the test points.
//
// The small kitchen, in world units (the camera sees x -8.9..8.9 by y -5..5):
//   plate slots "plate_0".."plate_3" at y -3.8, x -7 + 1.8 i: collider,
//     PlateDetails {ID i}, a sprite; child "Item" (hidden, ProductManager, a
//     sprite renderer without a picture) whose hidden foods "PorkChops" (with
//     a drawn child "Bone"), "GrilledCorn", "GrilledZucchini", "Bread" carry
//     IngredientDetails 41, 44, 46, 48.
//   side trays "Tray_4", "Tray_5" at y -3.8, x 0.5 and 2.3: PlateDetails {ID
//     4, 5}; child "Item" (shown, a tray picture, bare price 6) with the
//     hidden sides "MashedPotato", "HushPuppies", "BakedBeans", "Bread"
//     (42, 43, 49, 48).
//   grills "Grill0".."Grill3" at y -2.2, x -7 + 1.4 i: FryingPanDetails
//     {ID i}, switched off; child 0 "Chop" (hidden, touchable,
//     IngredientDetails 41, a sprite).
//   the raw supply "PorkChopsRaw_0" (-7.5, 4.3), the plate stack
//     "PorkChopsPlatesChunk" (-6.2, 4.3).
//   side supplies by level, all levels of one on one spot, level 0 shown:
//     "HushPuppies_<L>" (-4.8, 4.3), "BakedBeans_<L>" (-3.6), "GrilledCorn_<L>"
//     (-2.4), "GrilledZucchini_<L>" (-1.2), "MashedPotato_<L>" (0),
//     "Bread_<L>" (1.2), each with its IngredientDetails.
//   merchandise by level, level 0 shown: "CottonCandy_<L>" (2.6, 4.3),
//     "Lollipop_<L>" (3.8), "Mug_<L>" (5), "Cap_<L>" (6.2): ProductDetails
//     243, 241, 242, 244, price 4.
//   the root beer under "BeverageManager": its machine "RootBeer0" at
//     (4.2, -2.2) holds the glass "Main Beverage" (BeverageDispenser {ID 0},
//     ProductDetails 220 price 3, IngredientDetails 45), "Drop", "Foam" and
//     "Shadow".
//   a mac-and-cheese plate: the oven "Oven" (PotatoWedgesManager) holds
//     "MacHolder" (PlateDetails {ID 6}, drawn) at (5.8, -2.2), which holds
//     "MacNCheesePlate" (touchable, ProductManager price 9, drawn) with its
//     side "Side" (hidden, drawn); the corn-dog plate likewise under "Fryer":
//     "CornDogHolder" (ID 9) at (7.4, -2.2) and "CornDogPlate" (price 8).
//   the pie tray (PieTray()) "SpecialItem Parent" at (7, 0.5).
//   the kit's counter pieces: the dust bin "DustBin" at (7.5, 3), the hidden
//     refill button "RefillKeyLimePieButton" (7.5, 1.8), "ResultScreen", the
//     deduction label.
// Customers come with Seat(): "Customer<place + 1>" at x -3 + 2 place, y 3.5.
//
// The catalogue: every entry at level 0 and unlocked; ingredient prices
// {5, 6, 7, 8} (the pork chop {9, 10, 11, 12}); appliances 0 grills and 1
// slots with capacity 4, 2 the plates (a bare plate's price {10, 11, 12,
// 13}), 3 the trays (capacity 2, a bare tray's price {6, 7, 8, 9}).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace bbqtouchtest {

// Ingredient ids of the street.
inline constexpr int kPorkChop = 41;
inline constexpr int kMashedPotato = 42;
inline constexpr int kHushPuppies = 43;
inline constexpr int kGrilledCorn = 44;
inline constexpr int kRootBeer = 45;
inline constexpr int kGrilledZucchini = 46;
inline constexpr int kBread = 48;
inline constexpr int kBakedBeans = 49;
// Product ids.
inline constexpr int kRootBeerProduct = 220;
inline constexpr int kKeyLimePie = 240;

class BBQTouchTest : public kitchenkit::StreetKitchenTest<BBQKitchenManager> {
 protected:
  void SetUp() override {
    StreetKitchenTest::SetUp();
    DefaultCatalogue();
    GameManager::canGoInside = true;
  }

 public:
  static constexpr int kStreet = BBQKitchenManager::kStreet;

  void DefaultCatalogue() {
    upgrades->Ingredient(kStreet, 0, 0, 0, {9, 10, 11, 12});
    for (int entry = 1; entry <= 9; ++entry) upgrades->Ingredient(kStreet, entry, 0, 0, {5, 6, 7, 8});
    for (int entry = 0; entry <= 4; ++entry) upgrades->Product(kStreet, entry, 0, 0);
    const std::vector<int> four{4, 4, 4, 4};
    upgrades->Appliance(kStreet, 0, 0, four);
    upgrades->Appliance(kStreet, 1, 0, four);
    upgrades->Appliance(kStreet, 2, 0, {1, 1, 1, 1}, 0, {10, 11, 12, 13});
    upgrades->Appliance(kStreet, 3, 0, {2, 2, 2, 2}, 0, {6, 7, 8, 9});
    for (int entry = 4; entry <= 6; ++entry) upgrades->Appliance(kStreet, entry, 0, {1, 1, 1, 1});
  }

  // One frame, for the tables' set-up steps.
  void Frame() { Step(); }

  engine::GameObject* Food(engine::GameObject* item, const std::string& name, int id) {
    auto* food = Hidden(scene.Object(name, At(item), item));
    food->AddComponent<IngredientDetails>()->ID = id;
    Drawn(food, "food" + name);
    return food;
  }

  void BuildKitchen() {
    engine::ConstructionScope scope;
    BBQKitchenManager& k = *CreateKitchen("BBQKitchenManager");
    for (int i = 0; i < 4; ++i) {
      auto* slot = scene.Touchable("plate_" + std::to_string(i), {-7.0f + 1.8f * i, -3.8f, 0}, nullptr, nullptr,
                                   {1.4f, 1.0f, 1.0f});
      slot->AddComponent<PlateDetails>()->ID = i;
      Drawn(slot, "slot");
      auto* item = Hidden(scene.Object("Item", At(slot), slot));
      item->AddComponent<ProductManager>()->item = item;
      item->AddComponent<engine::SpriteRenderer>();
      Drawn(scene.Object("Bone", At(item), Food(item, "PorkChops", kPorkChop)), "bone");
      Food(item, "GrilledCorn", kGrilledCorn);
      Food(item, "GrilledZucchini", kGrilledZucchini);
      Food(item, "Bread", kBread);
      k.slab.push_back(slot->transform());
    }
    for (int i = 4; i < 6; ++i) {
      auto* tray = scene.Touchable("Tray_" + std::to_string(i), {0.5f + 1.8f * (i - 4), -3.8f, 0}, nullptr, nullptr,
                                   {1.4f, 1.0f, 1.0f});
      tray->AddComponent<PlateDetails>()->ID = i;
      Drawn(tray, "tray");
      auto* item = scene.Object("Item", At(tray), tray);
      item->AddComponent<ProductManager>()->item = item;
      item->GetComponent<ProductManager>()->productPrice = 6;
      Drawn(item, "trayItem");
      Food(item, "MashedPotato", kMashedPotato);
      Food(item, "HushPuppies", kHushPuppies);
      Food(item, "BakedBeans", kBakedBeans);
      Food(item, "Bread", kBread);
      k.tray.push_back(tray->transform());
    }
    for (int i = 0; i < 4; ++i) {
      auto* grill = scene.Object("Grill" + std::to_string(i), {-7.0f + 1.4f * i, -2.2f, 0});
      grill->AddComponent<FryingPanDetails>()->ID = i;
      auto* chop = Hidden(scene.Touchable("Chop", At(grill), grill, nullptr, {0.9f, 0.9f, 1.0f}));
      chop->AddComponent<IngredientDetails>()->ID = kPorkChop;
      chop->AddComponent<engine::SpriteRenderer>();
      k.fryingPan.push_back(grill->transform());
    }
    raw = scene.Touchable("PorkChopsRaw_0", {-7.5f, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
    Drawn(raw, "rawChop");
    plateStack = scene.Touchable("PorkChopsPlatesChunk", {-6.2f, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
    Drawn(plateStack, "plateStack");
    auto supplies = [&](const std::string& stem, float x, int id, std::vector<engine::Ref<engine::GameObject>>& into) {
      for (int level = 0; level < 4; ++level) {
        auto* supply = scene.Touchable(stem + std::to_string(level), {x, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1});
        supply->AddComponent<IngredientDetails>()->ID = id;
        Drawn(supply, stem + "supply");
        named[supply->name()] = supply;
        into.push_back(level == 0 ? supply : Hidden(supply));
      }
    };
    supplies("HushPuppies_", -4.8f, kHushPuppies, k.hushPuppies);
    supplies("BakedBeans_", -3.6f, kBakedBeans, k.bakedBeans);
    supplies("GrilledCorn_", -2.4f, kGrilledCorn, k.grilledCorn);
    supplies("GrilledZucchini_", -1.2f, kGrilledZucchini, k.grilledZuchhini);
    supplies("MashedPotato_", 0.0f, kMashedPotato, k.mashedPotato);
    supplies("Bread_", 1.2f, kBread, k.bread);
    auto shelf = [&](const std::string& stem, float x, int id, std::vector<engine::Ref<engine::GameObject>>& into) {
      for (int level = 0; level < 4; ++level) {
        auto* piece = kitchenkit::ProductItem(scene, stem + std::to_string(level), {x, 4.3f, 0}, id, 4, 1);
        named[piece->name()] = piece;
        into.push_back(level == 0 ? piece : Hidden(piece));
      }
    };
    shelf("CottonCandy_", 2.6f, 243, k.cottonCandy);
    shelf("Lollipop_", 3.8f, 241, k.lollipop);
    shelf("Mug_", 5.0f, 242, k.mugs);
    shelf("Cap_", 6.2f, 244, k.caps);

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    auto* machine = scene.Object("RootBeer0", {4.2f, -2.2f, 0}, drinks->gameObject());
    glass = kitchenkit::ProductItem(scene, "Main Beverage", At(machine), kRootBeerProduct, 3, 1, machine);
    glass->AddComponent<BeverageDispenser>()->ID = 0;
    glass->AddComponent<IngredientDetails>()->ID = kRootBeer;
    drinks->colaDispencer.push_back(glass->GetComponent<BeverageDispenser>());
    named["Main Beverage"] = glass;
    for (const char* part : {"Drop", "Foam", "Shadow"}) named[part] = scene.Object(part, {}, machine);

    auto finished = [&](const char* station, const char* holderName, int id, float x, const char* name, int price) {
      auto* oven = scene.Object(station, {x, -2.2f, 0});
      oven->AddComponent<PotatoWedgesManager>();
      auto* holder = scene.Object(holderName, {x, -2.2f, 0}, oven);
      holder->AddComponent<PlateDetails>()->ID = id;
      Drawn(holder, holderName);
      auto* plate = scene.Touchable(name, {x, -2.2f, 0}, holder, nullptr, {0.9f, 0.9f, 1.0f});
      auto* record = plate->AddComponent<ProductManager>();
      record->item = plate;
      record->productPrice = price;
      Drawn(plate, name);
      Drawn(Hidden(scene.Object("Side", {x, -2.2f, 0}, plate)), "side");
      return plate;
    };
    macPlate = finished("Oven", "MacHolder", 6, 5.8f, "MacNCheesePlate", 9);
    cornDogPlate = finished("Fryer", "CornDogHolder", 9, 7.4f, "CornDogPlate", 8);
    k.macCheesePlate.push_back(macPlate->transform());
    k.cornDogPlate.push_back(cornDogPlate->transform());

    CounterPieces();
    k.refillSpecialItem =
        Hidden(scene.Touchable("RefillKeyLimePieButton", {7.5f, 1.8f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    k.porkChopsSpritesRaw = SpriteTable("rawChopGrill");
    k.plateSprites = SpriteTable("plate");
    k.plateLeftSprites = SpriteTable("plateLeft");
    k.rootBeerDeliverySprite = SpriteTable("rootBeerDelivery");
    k.keyLimePieDeliverySprite = SpriteTable("pieDelivery");
    // The set-up gives the stations and their foods these pictures.
    k.traySprites = SpriteTable("tray");
    k.porkChopsSpritesCooked = SpriteTable("cookedChop");
    k.grilledCornSprites = SpriteTable("grilledCorn");
    k.grilledZucchiniSprites = SpriteTable("grilledZucchini");
    k.breadSprites = SpriteTable("bread");
    k.mashedPotatoSprites = SpriteTable("mashedPotato");
    k.hushPuppiesSprites = SpriteTable("hushPuppies");
    k.bakedBeansSprites = SpriteTable("bakedBeans");
  }

  // The small kitchen, started, every station in use whatever the set-up left.
  void Open() {
    CustomerTableWithDishTemplates();
    BuildKitchen();
    Step();
    kitchen->offsetY = 0;
    for (const auto* list : {&kitchen->slab, &kitchen->tray}) {
      for (const auto& place : *list) {
        place->gameObject()->SetActive(true);
        place->set_localScale({kitchen->platesOrignalScale, kitchen->platesOrignalScale, 1});
        auto* details = place->GetComponent<PlateDetails>();
        details->isUnlocked = true;
        details->isEmpty = true;
      }
    }
    for (const auto& grill : kitchen->fryingPan) {
      grill->gameObject()->SetActive(true);
      auto* details = grill->GetComponent<FryingPanDetails>();
      details->isUnlocked = true;
      details->isEmpty = true;
      // A grill cooks only once a chop is put on; the tests set their chops themselves.
      details->set_enabled(false);
    }
    for (auto* list : {&kitchen->hushPuppies, &kitchen->bakedBeans, &kitchen->grilledCorn, &kitchen->grilledZuchhini,
                       &kitchen->mashedPotato, &kitchen->bread, &kitchen->cottonCandy, &kitchen->lollipop,
                       &kitchen->mugs, &kitchen->caps})
      (*list)[0]->SetActive(true);
    for (auto* plate : {macPlate, cornDogPlate}) {
      plate->transform()->parent()->parent()->gameObject()->SetActive(true);
      plate->transform()->parent()->gameObject()->SetActive(true);
      plate->SetActive(true);
      // The oven's or fryer's plate as it stands once cooked.
      plate->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
      plate->transform()->parent()->gameObject()->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    }
    glass->transform()->parent()->gameObject()->SetActive(true);
    glass->SetActive(true);
    kitchen->dustbin->GetComponent<engine::BoxCollider>()->set_enabled(true);
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Slot(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* Tray(int i) const { return kitchen->tray.at(static_cast<size_t>(i - 4))->gameObject(); }
  static engine::GameObject* ItemOf(engine::GameObject* place) { return place->transform()->GetChild(0)->gameObject(); }
  static ProductManager* FoodOn(engine::GameObject* place) { return ItemOf(place)->GetComponent<ProductManager>(); }
  static engine::GameObject* Layer(engine::GameObject* place, const std::string& name) {
    return ItemOf(place)->transform()->Find(name)->gameObject();
  }
  engine::GameObject* GrillObject(int i) const { return kitchen->fryingPan.at(static_cast<size_t>(i))->gameObject(); }
  FryingPanDetails* Grill(int i) const { return GrillObject(i)->GetComponent<FryingPanDetails>(); }
  engine::GameObject* ChopOf(int i) const { return GrillObject(i)->transform()->GetChild(0)->gameObject(); }

  // A laid plate on slot `i` holding `ids` (shown foods).
  void PlateOn(int i, const std::vector<int>& ids, int price = 10) {
    engine::GameObject* item = ItemOf(Slot(i));
    item->SetActive(true);
    kitchen->slab[static_cast<size_t>(i)]->GetComponent<PlateDetails>()->isEmpty = false;
    ProductManager* food = FoodOn(Slot(i));
    food->canPutIngredients = true;
    food->ingredientIDs = ids;
    food->productPrice = price;
    item->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("plateFood"));
    for (const char* name : {"PorkChops", "GrilledCorn", "GrilledZucchini", "Bread"}) {
      const int id = Layer(Slot(i), name)->GetComponent<IngredientDetails>()->ID;
      Layer(Slot(i), name)->SetActive(std::find(ids.begin(), ids.end(), id) != ids.end());
    }
  }

  // A cooked (or, with `burnt`, burnt) pork chop lying on grill `i`.
  engine::GameObject* CookedOn(int i, bool burnt = false) {
    engine::GameObject* chop = ChopOf(i);
    chop->set_name(burnt ? "PorkChops_Burnt" : "PorkChops_Cooked");
    chop->SetActive(true);
    chop->GetComponent<IngredientDetails>()->ID = burnt ? -1 : kPorkChop;
    chop->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(burnt ? "burntChop" : "cookedChop"));
    Grill(i)->isEmpty = false;
    return chop;
  }

  // The pie tray with `pieces` pieces (price 9 each), `stock` pies left, and
  // a shadow per piece.
  engine::GameObject* PieTray(int pieces, int stock) {
    Global::set_BBQKeyLimePieCount(stock);
    engine::ConstructionScope scope;
    auto* trayObject = scene.Touchable("SpecialItem Parent", {7.0f, 0.5f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
    for (int i = 0; i < pieces; ++i)
      kitchenkit::ProductItem(scene, "SpecialItem2", At(trayObject), kKeyLimePie, 9, 1, trayObject);
    pie = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < pieces; ++i) pie->shadowObj.push_back(scene.Object("Shadow" + std::to_string(i)));
    return trayObject;
  }
  bool ShadowShown(int i) const { return pie->shadowObj.at(static_cast<size_t>(i))->activeSelf(); }

  // An object of the small kitchen by its name (supplies, shelves, the root
  // beer's machine parts), shown or not.
  engine::GameObject* Named(const std::string& name) const { return named.at(name); }

  std::map<std::string, engine::GameObject*> named;
  BeverageManager* drinks = nullptr;
  SpecialItem2* pie = nullptr;
  engine::GameObject* raw = nullptr;
  engine::GameObject* plateStack = nullptr;
  engine::GameObject* glass = nullptr;
  engine::GameObject* macPlate = nullptr;
  engine::GameObject* cornDogPlate = nullptr;
};

}  // namespace bbqtouchtest
