#pragma once
// The sandwich kitchen's touch tests: a small sandwich kitchen with its
// stations named as the street's scene names them, so touches go through the
// router and the kitchen's own rays. The kitchen is claimed and started off
// the level screen, so the stations stay as the fixture lays them out.
//
//   class SandwichReleaseTest : public sandwichtest::SandwichTouchTest {};
//   TEST_F(SandwichReleaseTest, ...) {
//     Open();                                    // every station at level 0
//     TapAt(At(Tray(K::kBread)));                // bread onto plate 0
//     DragDrop(At(Tray(K::kCheese)), At(Plate(0)));
//   }
//
// The small kitchen, in world units (the camera sees x -8.9..8.9 by y -5..5):
//   plates "Plate0".."Plate3" at y -3.5, x -5 + 1.8 i (PlateDetails{ID i}, a
//     sprite, a collider); child "Item" (ProductManager, a sprite) with the
//     layer slots "Bread" (28), "Avocado" (30), "Ham" (33), "Tomato" (31),
//     "Onion" (34), "Cheese" (29), "Lettuce" (32), "DownBread" (-1), all
//     hidden, and "BasePlate" (child 8).
//   grill slots "Pan_0_0".."Pan_0_3" at y -1.2, x -5 + 2.2 i: FryingPanDetails
//     {ID i} (unlocked, empty, disabled), a collider, a child "Item" laid out
//     as a plate's (its collider, in front of the slot's, off until a
//     sandwich is grilled on it).
//   trays by level, all levels of one tray on one spot of the column x -7.8,
//     level 0 shown: "Ingredient_Bread_<L>" (y 4.5), "..._Cheese_" (3.5),
//     "..._Avocado_" (2.5), "..._Tomato_" (1.5), "..._Lettuce_" (0.5),
//     "..._Ham_" (-0.5), "..._Onion_" (-1.5), each with its IngredientDetails.
//   a cup "Main Beverage" (ProductDetails 186, price 7) in its holder
//     "CupHolder" with children "Lid", "Rim", "Shadow" at (5, 0.5); a soup
//     bowl "Appetizer" (187, price 6) on "SoupBowl" at (5, -1.5); the pot
//     "Appetizer_Raw" at (5, -3.2); the cookie tray "SpecialItem Parent" (a
//     SpecialItem2 with eight pieces, ProductDetails 188, price 9, and eight
//     shadow slots) at (3, 0.5).
//   the dust bin "DustBin" at (7.5, 3) with "open" (hidden) and "close"; the
//     cookie refill button "RefillCookiesButton" (hidden) at (7.5, 1.8);
//     "ResultScreen" (hidden).
// Customers come with Seat(): "Customer<place + 1>" at x -3 + 2 place, y 3.5.
// The held copy rides on the pointer (offsetY 0), so a drop lands where the
// test points. The screen host shows the level screen once the kitchen has
// started.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace sandwichtest {

using K = SandwichKitchenManager;

// The layer slots of a sandwich item, child 0 first, with their ingredient ids.
struct LayerSlot {
  const char* name;
  int id;
};
inline constexpr LayerSlot kLayerSlots[] = {{"Bread", 28}, {"Avocado", 30}, {"Ham", 33},     {"Tomato", 31},
                                            {"Onion", 34}, {"Cheese", 29},  {"Lettuce", 32}, {"DownBread", -1}};

inline const char* const kTrayWords[] = {"Ingredient_Bread_",  "Ingredient_Cheese_",  "Ingredient_Avocado_",
                                         "Ingredient_Tomato_", "Ingredient_Lettuce_", "Ingredient_Ham_",
                                         "Ingredient_Onion_"};
inline constexpr int kTrayIds[] = {28, 29, 30, 31, 32, 33, 34};
// Each topping's price by level: entry e costs 10 e + level.
inline std::vector<int> ToppingPrices(int entry) {
  return {10 * entry, 10 * entry + 1, 10 * entry + 2, 10 * entry + 3};
}

class SandwichTouchTest : public kitchenkit::StreetKitchenTest<K> {
 public:
  void SetUp() override {
    StreetKitchenTest::SetUp();
    for (int entry = 0; entry <= 6; ++entry) upgrades->Ingredient(K::kStreet, entry, 0, 0, ToppingPrices(entry));
    for (int entry = 0; entry <= 2; ++entry) upgrades->Product(K::kStreet, entry, 0, 0);
    upgrades->Appliance(K::kStreet, K::kColaDispensers, 0, {1, 1, 1, 1});
    upgrades->Appliance(K::kStreet, K::kGrill, 0, {4, 4, 4, 4});
    upgrades->Appliance(K::kStreet, K::kPlates, 0, {4, 4, 4, 4});
    upgrades->Appliance(K::kStreet, K::kSoupBowls, 0, {1, 1, 1, 1});
    Global::set_CookiesUnlocked(1);
    Global::set_CookiesCount(8);
    GameManager::canGoInside = true;
  }

  // A sandwich item: its eight hidden layer slots and the "BasePlate".
  void SandwichItem(engine::GameObject* item) {
    item->AddComponent<ProductManager>()->item = item;
    Drawn(item, "sandwich");
    for (const LayerSlot& slot : kLayerSlots) {
      auto* layer = Hidden(scene.Object(slot.name, item->transform()->position(), item));
      layer->AddComponent<IngredientDetails>()->ID = slot.id;
      Drawn(layer, std::string(slot.name) + "sprite");
    }
    Drawn(Hidden(scene.Object("BasePlate", item->transform()->position(), item)), "basePlate");
  }

  // The small kitchen, claimed and started with every station at level 0.
  void Open(int plates = 4, int grills = 4) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    // Started off the level screen, the stations stay as laid out here.
    screenHost->currentStateID = StateID::LevelSelectionState;
    {
      engine::ConstructionScope scope;
      CreateKitchen("SandwichKitchenManager");
      scene.defaultKitchen = nullptr;
      K& k = *kitchen;
      for (int i = 0; i < plates; ++i) {
        auto* plate = scene.Touchable("Plate" + std::to_string(i), {-5.0f + 1.8f * i, -3.5f, 0}, nullptr, nullptr,
                                      {1.4f, 1.0f, 1.0f});
        plate->AddComponent<PlateDetails>()->ID = i;
        Drawn(plate, "plate");
        engine::GameObject* item = scene.Object("Item", plate->transform()->position(), plate);
        SandwichItem(item);
        // An empty plate shows no sandwich.
        item->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
        k.slab.push_back(plate->transform());
      }
      for (int i = 0; i < grills; ++i) {
        auto* slot = scene.Touchable("Pan_0_" + std::to_string(i), {-5.0f + 2.2f * i, -1.2f, 0}, nullptr, nullptr,
                                     {1.4f, 1.0f, 1.0f});
        auto* pan = slot->AddComponent<FryingPanDetails>();
        pan->ID = i;
        pan->isUnlocked = true;
        pan->panCollider = slot->GetComponent<engine::BoxCollider>();
        auto* item = scene.Touchable("Item", slot->transform()->position() + engine::Vector3{0, 0, -0.2f}, slot,
                                     nullptr, {1.0f, 0.8f, 1.0f});
        item->GetComponent<engine::BoxCollider>()->set_enabled(false);
        SandwichItem(item);
        item->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
        pan->item = item->transform();
        pan->set_enabled(false);
        k.fryingPan.push_back(slot->transform());
      }
      std::vector<engine::Ref<engine::GameObject>>* templates[] = {nullptr,    &k.cheese, &k.avocado, &k.tomato,
                                                                   &k.lettuce, &k.ham,    &k.onion};
      for (int entry = 0; entry <= 6; ++entry) {
        for (int level = 0; level < 4; ++level) {
          auto* tray = scene.Touchable(kTrayWords[entry] + std::to_string(level), {-7.8f, 4.5f - entry, 0}, nullptr,
                                       nullptr, {0.8f, 0.8f, 1.0f});
          tray->AddComponent<IngredientDetails>()->ID = kTrayIds[entry];
          Drawn(tray, std::string(kTrayWords[entry]) + "sprite")->set_enabled(entry != K::kCheese);
          if (level != 0) Hidden(tray);
          if (templates[entry] != nullptr) templates[entry]->push_back(tray);
          trays[entry].push_back(tray);
        }
      }

      auto* cupHolder = scene.Object("CupHolder", {5, 0.5f, 0});
      cup = kitchenkit::ProductItem(scene, "Main Beverage", {5, 0.5f, 0}, Products::Cola, 7, 2, cupHolder);
      scene.Object("Lid", {}, cupHolder);
      scene.Object("Rim", {}, cupHolder);
      scene.Object("Shadow", {}, cupHolder);
      auto* bowlHolder = scene.Object("SoupBowl", {5, -1.5f, 0});
      Drawn(bowlHolder, "soupBowl");
      bowl = kitchenkit::ProductItem(scene, "Appetizer", {5, -1.5f, 0}, Products::Soup, 6, 2, bowlHolder);
      scene.Touchable("Appetizer_Raw", {5, -3.2f, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f});
      cookieTray = scene.Touchable("SpecialItem Parent", {3, 0.5f, 0}, nullptr, nullptr, {1.0f, 0.8f, 1.0f});
      for (int i = 0; i < 8; ++i) {
        auto* piece = scene.Object("SpecialItem2_" + std::to_string(i), {3, 0.5f, 0}, cookieTray);
        auto* record = piece->AddComponent<ProductDetails>();
        record->ID = Products::Cookies;
        record->price = 9;
        Drawn(piece, "cookie");
      }
      auto* tray = cookieTray->AddComponent<SpecialItem2>();
      for (int i = 0; i < 8; ++i) tray->shadowObj.push_back(scene.Object("Shadow" + std::to_string(i), {3, 0.5f, 0}));

      CounterPieces();
      k.refillSpecialItem =
          Hidden(scene.Touchable("RefillCookiesButton", {7.5f, 1.8f, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f}));
      k.basePlateObj = Hidden(scene.Object("BasePlateTemplate"));
      Drawn(k.basePlateObj.get(), "basePlateTemplate");
      k.basePlateSprite = kitchenkit::Sprite("EmptyPlate");
      k.colaDeliverySprite = kitchenkit::SpriteTable("colaDelivery");
      k.cookiesDeliverySprite = kitchenkit::SpriteTable("cookiesDelivery");
      k.sandwich_Item_OffsetForX = std::vector<float>(8, 0.0f);
      k.sandwich_Item_OffsetForY = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.05f};
    }
    Step();
    screenHost->currentStateID = StateID::InGameState;
    kitchen->offsetY = 0;
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Tray(int entry, int level = 0) const { return trays[entry].at(static_cast<size_t>(level)); }
  engine::GameObject* Plate(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PlateItem(int i) const { return Plate(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateRecord(int i) const { return PlateItem(i)->GetComponent<ProductManager>(); }
  PlateDetails* Details(int i) const { return Plate(i)->GetComponent<PlateDetails>(); }
  engine::GameObject* GrillSlot(int i) const { return kitchen->fryingPan.at(static_cast<size_t>(i))->gameObject(); }
  FryingPanDetails* Grill(int i) const { return GrillSlot(i)->GetComponent<FryingPanDetails>(); }
  engine::GameObject* GrillItem(int i) const { return GrillSlot(i)->transform()->Find("Item")->gameObject(); }
  ProductManager* GrillRecord(int i) const { return GrillItem(i)->GetComponent<ProductManager>(); }
  SpecialItem2* CookieTray() const { return cookieTray->GetComponent<SpecialItem2>(); }
  static engine::GameObject* Child(engine::GameObject* go, const std::string& name) {
    engine::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }
  static bool SpriteOn(const engine::GameObject* go) {
    auto* r = go->GetComponent<engine::SpriteRenderer>();
    return r != nullptr && r->enabled();
  }
  static int OrderOf(const engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->sortingOrder() : -1;
  }

  // A sandwich of bread and `toppings` (ingredient entries) on plate 0,
  // made by touches.
  void StackOnPlate(const std::vector<int>& toppings) {
    TapAt(At(Tray(K::kBread)));
    for (int entry : toppings) DragDrop(At(Tray(entry)), At(Plate(0)));
  }

  // A grilled (or burnt) sandwich `productId` of bread and `ids` on grill
  // slot `slot`: its layers shown, its collider on, as the grill leaves it.
  void GrilledOnSlot(int slot, int productId, const std::vector<int>& ids, bool burnt = false) {
    engine::GameObject* item = GrillItem(slot);
    auto* record = GrillRecord(slot);
    record->productID = productId;
    record->isItemPrepared = !burnt;
    record->isSandwichBurned = true;
    record->productPrice = 14;
    record->XP = 3;
    record->ingredientIDs = ids;
    Grill(slot)->isEmpty = false;
    item->SetActive(true);
    item->GetComponent<engine::SpriteRenderer>()->set_sprite(kitchenkit::Sprite("grilled"));
    item->GetComponent<engine::BoxCollider>()->set_enabled(true);
    for (int i = 0; i < 8; ++i) {
      engine::GameObject* layer = item->transform()->GetChild(i)->gameObject();
      const int id = layer->GetComponent<IngredientDetails>()->ID;
      if (id == -1 || std::find(ids.begin(), ids.end(), id) != ids.end()) {
        layer->SetActive(true);
        layer->transform()->set_localPosition({0, 0.1f * static_cast<float>(8 - i), 0});
        layer->GetComponent<engine::SpriteRenderer>()->set_sprite(
            kitchenkit::Sprite(std::string(kLayerSlots[i].name) + "Grilled"));
      }
    }
  }

  std::vector<engine::GameObject*> trays[7];
  engine::GameObject* cup = nullptr;
  engine::GameObject* bowl = nullptr;
  engine::GameObject* cookieTray = nullptr;
};

}  // namespace sandwichtest
