#pragma once
// The oriental kitchen's touch tests: a small kitchen whose stations carry
// the street's touch names, opened with every station in use.
//
//   class ReleaseTest : public orientaltouchtest::OrientalTouchTest {};
//   TEST_F(ReleaseTest, ...) {
//     Open();                                // started, every station in use
//     DragDrop(At(CookedOn(0, kTofu)), At(PlateObject(0)));
//   }
//
// Every test starts as the kit's street-kitchen tests do (StreetKitchenTest.h),
// with street 5, play accepted (GameManager::canGoInside) and the held item
// riding on the pointer (offsetY 0), so a drop lands where the test points.
//
// The small kitchen, in world units (the camera sees x -8.9..8.9 by y -5..5):
//   plate places "Plate0".."Plate3" at y -3.8, x -5 + 1.8 i: collider,
//     PlateDetails {ID i}, a sprite; child "Item" (ProductManager, a sprite
//     renderer without a picture) whose hidden layers "T", "F", "S", "B",
//     "Sg", "N" carry IngredientDetails 35 to 40.
//   pans "Pan0".."Pan11" in three rows (tofu y -2.4, fish -1.2, steak 0),
//     x -7 + 1.3 (i % 4): FryingPanDetails {ID i}; child "Food" (hidden,
//     touchable, IngredientDetails, a sprite).
//   raw stocks "Ingredient_Tofu_Raw_0", "Ingredient_Fish_Raw_0",
//     "Ingredient_Steak_Raw_0" at y 4.3, x -7.5, -6.3, -5.1 (pictures
//     "TofuRaw", ...), the plate stock "PlateChunk_0" at (-3.9, 4.3).
//   side stocks by level, all levels of one on one spot, only level 0 shown:
//     "BokChoy_<L>" (-2.5, 4.3), "SoyGravy_<L>" (-1.3, 4.3), "Noodles_<L>"
//     (-0.1, 4.3), IngredientDetails 38, 39, 40.
//   food-warmer places "Storage0", "Storage1" at y -2.4, x 0.8 and 2.1:
//     collider; child "Kept" (hidden, touchable, IngredientDetails -1).
//   the tea holder "TeaHolder" at (4, -2.4): children "Main Beverage"
//     (touchable, ProductDetails 213, price 7), "Lid", "Cap" and "Shadow".
//   the dumpling plate "DumplingPlate0" at (5.5, -2.4): children "Lock" and
//     the portion "Appetizer0" (touchable, ProductDetails 214, price 6).
//   the pudding tray (PuddingTray()) "SpecialItem Parent" at (7, -2.4).
//   the kit's counter pieces: the dust bin "DustBin" at (7.5, 3) with a
//     third child "BinArea" (a collider), the hidden refill button
//     "RefillPuddingButton", "ResultScreen", the deduction label.
// Customers come with Seat(): "Customer<place + 1>" at x -3 + 2 place, y 3.5.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace orientaltouchtest {

// Ingredient ids of the street.
inline constexpr int kTofu = 35;
inline constexpr int kFish = 36;
inline constexpr int kSteak = 37;
inline constexpr int kBokChoy = 38;
inline constexpr int kSoyGravy = 39;
inline constexpr int kNoodles = 40;
// Product ids.
inline constexpr int kGreenTea = 213;
inline constexpr int kDumplings = 214;
inline constexpr int kPudding = 215;

class OrientalTouchTest : public kitchenkit::StreetKitchenTest<AsianKitchenManager> {
 protected:
  void SetUp() override {
    StreetKitchenTest::SetUp();
    AutoCookerManager::ResetForTests();
    DefaultCatalogue();
    GameManager::canGoInside = true;
  }

  void TearDown() override {
    AutoCookerManager::ResetForTests();
    StreetKitchenTest::TearDown();
  }

 public:
  static constexpr int kStreet = AsianKitchenManager::kStreet;

  // Every oriental entry at level 0 and unlocked from level 0: ingredients 0
  // to 2 (the proteins, prices {5, 6, 7, 8}), 3 to 5 (the sides, {2, 3, 4,
  // 5}), products 0 to 2, and the appliances: 0 tea, 1 four plate places, 2
  // the plates (a bare plate's price {10, 11, 12, 13}), 3, 4 and 6 four pans
  // each, 5 the stew pot.
  void DefaultCatalogue() {
    for (int entry = 0; entry <= 2; ++entry) upgrades->Ingredient(kStreet, entry, 0, 0, {5, 6, 7, 8});
    for (int entry = 3; entry <= 5; ++entry) upgrades->Ingredient(kStreet, entry, 0, 0, {2, 3, 4, 5});
    for (int entry = 0; entry <= 2; ++entry) upgrades->Product(kStreet, entry, 0, 0);
    const std::vector<int> four{4, 4, 4, 4};
    upgrades->Appliance(kStreet, 0, 0, {1, 1, 1, 1});
    upgrades->Appliance(kStreet, 1, 0, four);
    upgrades->Appliance(kStreet, 2, 0, {10, 11, 12, 13});
    upgrades->Appliance(kStreet, 3, 0, four);
    upgrades->Appliance(kStreet, 4, 0, four);
    upgrades->Appliance(kStreet, 5, 0, {1, 1, 1, 1});
    upgrades->Appliance(kStreet, 6, 0, four);
  }

  void BuildKitchen() {
    engine::ConstructionScope scope;
    AsianKitchenManager& k = *CreateKitchen("AsianKitchenManager");
    const std::pair<const char*, int> layers[] = {{"T", kTofu},    {"F", kFish},      {"S", kSteak},
                                                  {"B", kBokChoy}, {"Sg", kSoyGravy}, {"N", kNoodles}};
    for (int i = 0; i < 4; ++i) {
      auto* place = PlateSlot(i, {-5.0f + 1.8f * i, -3.8f, 0});
      auto* plate = place->transform()->GetChild(0)->gameObject();
      plate->AddComponent<engine::SpriteRenderer>();
      for (const auto& [name, id] : layers) {
        auto* layer = Hidden(scene.Object(name, At(place), plate));
        layer->AddComponent<IngredientDetails>()->ID = id;
        Drawn(layer, std::string("layer") + name);
      }
      k.slab.push_back(place->transform());
      k.slabLock.push_back(Hidden(scene.Object("Lock" + std::to_string(i), {}, place)));
    }
    k.fryingPanParentObj = scene.Object("Pans");
    for (int i = 0; i < 12; ++i) {
      const float y = -2.4f + 1.2f * static_cast<float>(i / 4);
      auto* pan = scene.Object("Pan" + std::to_string(i), {-7.0f + 1.3f * static_cast<float>(i % 4), y, 0},
                               k.fryingPanParentObj.get());
      pan->AddComponent<FryingPanDetails>()->ID = i;
      auto* food = Hidden(scene.Touchable("Food", At(pan), pan, nullptr, {0.9f, 0.9f, 1.0f}));
      food->AddComponent<IngredientDetails>()->ID = -1;
      food->AddComponent<engine::SpriteRenderer>();
      k.fryingPan.push_back(pan->transform());
    }
    const char* raws[] = {"Ingredient_Tofu_Raw_0", "Ingredient_Fish_Raw_0", "Ingredient_Steak_Raw_0"};
    const char* rawLooks[] = {"TofuRaw", "FishRaw", "SteakRaw"};
    for (int i = 0; i < 3; ++i) {
      auto* raw = scene.Touchable(raws[i], {-7.5f + 1.2f * i, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
      Drawn(raw, rawLooks[i]);
      k.ingredientCookable.push_back(raw);
    }
    plateSource = scene.Touchable("PlateChunk_0", {-3.9f, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
    Drawn(plateSource, "plateStock");
    auto stocks = [&](const std::string& prefix, float x, int id, std::vector<engine::Ref<engine::GameObject>>& into) {
      for (int level = 0; level < 4; ++level) {
        auto* stock = scene.Touchable(prefix + std::to_string(level), {x, 4.3f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1});
        stock->AddComponent<IngredientDetails>()->ID = id;
        Drawn(stock, prefix + "stock");
        into.push_back(level == 0 ? stock : Hidden(stock));
      }
    };
    stocks("BokChoy_", -2.5f, kBokChoy, k.bokChoy);
    stocks("SoyGravy_", -1.3f, kSoyGravy, k.soyGravy);
    stocks("Noodles_", -0.1f, kNoodles, k.noodles);
    for (int i = 0; i < 2; ++i) {
      auto* place = scene.Touchable("Storage" + std::to_string(i), {0.8f + 1.3f * i, -2.4f, 0}, nullptr, nullptr,
                                    {1.0f, 1.0f, 1.0f});
      auto* kept = Hidden(scene.Touchable("Kept", At(place), place, nullptr, {0.8f, 0.8f, 1}));
      kept->AddComponent<IngredientDetails>()->ID = -1;
      kept->AddComponent<engine::SpriteRenderer>();
      k.storage.push_back(place->transform());
    }
    teaHolder = scene.Object("TeaHolder", {4.0f, -2.4f, 0});
    glass = kitchenkit::ProductItem(scene, "Main Beverage", At(teaHolder), kGreenTea, 7, 1, teaHolder);
    scene.Object("Lid", {}, teaHolder);
    scene.Object("Cap", {}, teaHolder);
    scene.Object("Shadow", {}, teaHolder);
    auto* dumplingPlate = scene.Object("DumplingPlate0", {5.5f, -2.4f, 0});
    Drawn(dumplingPlate, "dumplingPlate");
    scene.Object("Lock", {}, dumplingPlate);
    dumplings = kitchenkit::ProductItem(scene, "Appetizer0", At(dumplingPlate), kDumplings, 6, 1, dumplingPlate);
    k.appetizerPlates.push_back(dumplingPlate);

    CounterPieces();
    binArea = scene.Touchable("BinArea", {7.5f, 4.2f, 0}, k.dustbin.get(), nullptr, {0.5f, 0.5f, 1.0f});
    k.refillSpecialItem =
        Hidden(scene.Touchable("RefillPuddingButton", {7.5f, 1.8f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));

    k.greenTeaDeliverySprite = SpriteTable("greenTeaDelivery");
    k.puddingDeliverySprite = SpriteTable("puddingDelivery");
    k.dumplingDelivarySprite = SpriteTable("dumplingDelivery");
    k.plateSprites = SpriteTable("plate");
    for (auto* stages : {&k.fryingPanTofuCombination, &k.fryingPanFishCombination, &k.fryingPanSteakCombination}) {
      const std::string stem = stages == &k.fryingPanTofuCombination   ? "tofuPan"
                               : stages == &k.fryingPanFishCombination ? "fishPan"
                                                                       : "steakPan";
      for (int level = 0; level < 4; ++level) {
        FryingPanIngredientsCombinations entry;
        for (int step = 0; step < 3; ++step)
          entry.sprite.push_back(Sprite(stem + "_" + std::to_string(level) + "_" + std::to_string(step)));
        stages->push_back(entry);
      }
    }
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.45f, 0.3f};
  }

  // The small kitchen with a customer table and the street's dish templates,
  // started, every station in use whatever the set-up left.
  void Open() {
    CustomerTableWithDishTemplates();
    BuildKitchen();
    Step();
    kitchen->offsetY = 0;
    for (const auto& place : kitchen->slab) {
      place->gameObject()->SetActive(true);
      place->set_localScale({kitchen->platesOrignalScale, kitchen->platesOrignalScale, 1});
      auto* details = place->GetComponent<PlateDetails>();
      details->isUnlocked = true;
      details->isEmpty = true;
    }
    for (const auto& pan : kitchen->fryingPan) {
      pan->gameObject()->SetActive(true);
      auto* details = pan->GetComponent<FryingPanDetails>();
      details->isUnlocked = true;
      // A pan fries only once a piece is dropped in; the tests set their
      // pans' pieces themselves.
      details->set_enabled(false);
    }
    kitchen->fryingPanParentObj->SetActive(true);
    for (auto* list : {&kitchen->bokChoy, &kitchen->soyGravy, &kitchen->noodles}) (*list)[0]->SetActive(true);
    for (const auto& raw : kitchen->ingredientCookable) raw->SetActive(true);
    for (const auto& place : kitchen->storage) place->gameObject()->SetActive(true);
    plateSource->SetActive(true);
    kitchen->dustbin->GetComponent<engine::BoxCollider>()->set_enabled(true);
    teaHolder->SetActive(true);
    glass->SetActive(true);
    dumplings->SetActive(true);
    dumplings->transform()->parent()->gameObject()->SetActive(true);
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* PlateObject(int place) const {
    return kitchen->slab.at(static_cast<size_t>(place))->gameObject();
  }
  PlateDetails* Place(int place) const { return PlateObject(place)->GetComponent<PlateDetails>(); }
  engine::GameObject* Plate(int place) const { return PlateObject(place)->transform()->GetChild(0)->gameObject(); }
  ProductManager* Dish(int place) const { return Plate(place)->GetComponent<ProductManager>(); }
  engine::GameObject* Layer(int place, const std::string& name) const {
    return Plate(place)->transform()->Find(name)->gameObject();
  }
  engine::GameObject* PanObject(int pan) const { return kitchen->fryingPan.at(static_cast<size_t>(pan))->gameObject(); }
  FryingPanDetails* Pan(int pan) const { return PanObject(pan)->GetComponent<FryingPanDetails>(); }
  engine::GameObject* Food(int pan) const { return PanObject(pan)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* Warmer(int place) const { return kitchen->storage.at(static_cast<size_t>(place))->gameObject(); }
  engine::GameObject* Raw(int kind) const { return kitchen->ingredientCookable.at(static_cast<size_t>(kind)).get(); }
  engine::GameObject* Side(int side) const {  // 0 bok choy, 1 soy gravy, 2 noodles; level 0
    const std::vector<engine::Ref<engine::GameObject>>* lists[] = {&kitchen->bokChoy, &kitchen->soyGravy,
                                                                   &kitchen->noodles};
    return (*lists[side])[0].get();
  }

  // A laid plate on place `place` holding `ids` (shown layers), a dish
  // `productId` when that is not -1.
  void DishOn(int place, const std::vector<int>& ids, int productId = -1, int price = 10) {
    ProductManager* dish = Dish(place);
    Place(place)->isEmpty = false;
    dish->canPutIngredients = true;
    dish->ingredientIDs = ids;
    dish->productID = productId;
    dish->productPrice = price;
    Plate(place)->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("plateDish"));
    for (const char* name : {"T", "F", "S", "B", "Sg", "N"}) {
      const int id = Layer(place, name)->GetComponent<IngredientDetails>()->ID;
      Layer(place, name)->SetActive(std::find(ids.begin(), ids.end(), id) != ids.end());
    }
  }

  static const char* ProteinName(int id) {
    const char* names[] = {"Tofu", "Fish", "Steak"};
    return names[id - kTofu];
  }

  // A cooked (or, with `burnt`, burnt) protein `id` lying in pan `pan`.
  engine::GameObject* CookedOn(int pan, int id, bool burnt = false, int price = 5) {
    engine::GameObject* food = Food(pan);
    food->set_name(std::string(ProteinName(id)) + (burnt ? "_Burnt" : ""));
    food->SetActive(true);
    auto* record = food->GetComponent<IngredientDetails>();
    record->ID = burnt ? -1 : id;
    record->price = price;
    food->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(std::string("cooked") + ProteinName(id)));
    Pan(pan)->isEmpty = false;
    return food;
  }

  // A cooked protein `id` kept in the food warmer's place `place`.
  engine::GameObject* KeptIn(int place, int id) {
    engine::GameObject* kept = Warmer(place)->transform()->GetChild(0)->gameObject();
    kept->set_name(ProteinName(id));
    kept->SetActive(true);
    kept->GetComponent<IngredientDetails>()->ID = id;
    kept->GetComponent<IngredientDetails>()->price = 5;
    kept->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("kept"));
    Warmer(place)->GetComponent<engine::BoxCollider>()->set_enabled(false);
    return kept;
  }

  // The pudding tray with `pieces` pieces (price 9 each), `stock` puddings
  // left, and a shadow per piece.
  engine::GameObject* PuddingTray(int pieces, int stock) {
    Global::set_AsianPuddingCount(stock);
    engine::ConstructionScope scope;
    auto* trayObject = scene.Touchable("SpecialItem Parent", {7.0f, -2.4f, 0}, nullptr, nullptr, {0.9f, 0.9f, 1.0f});
    for (int i = 0; i < pieces; ++i)
      kitchenkit::ProductItem(scene, "Pudding" + std::to_string(i), At(trayObject), kPudding, 9, 1, trayObject);
    tray = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < pieces; ++i) tray->shadowObj.push_back(scene.Object("Shadow" + std::to_string(i)));
    return trayObject;
  }

  kitchenkit::SceneBuilder& Scene() { return scene; }

  SpecialItem2* tray = nullptr;
  engine::GameObject* plateSource = nullptr;
  engine::GameObject* teaHolder = nullptr;
  engine::GameObject* glass = nullptr;
  engine::GameObject* dumplings = nullptr;
  engine::GameObject* binArea = nullptr;
};

}  // namespace orientaltouchtest
