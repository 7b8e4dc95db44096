#pragma once
// The popcorn kitchen's touch tests: the small kitchen of
// PopcornKitchenFixture.h opened on a level where every optional item is in
// play, with the items the touches work on put where the stations leave
// them.
//
//   class PopcornReleaseTest : public popcorntest::PopcornTouchTest {};
//   TEST_F(PopcornReleaseTest, ...) {
//     Open();
//     DragDrop(At(FilledBowl(0)), At(Slab()));   // the popcorn into the mixing slab
//   }
//
// The paper bag stack "PlateChunk_0" at
// kBagStackAt. A bag ("Item") takes no touch, so a press on a bag place
// finds the place; a stored bag lies over its freezer place, which is
// pressed beside it (StoragePoint). Only the level-0 pickers are shown.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenFixture.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace popcorntest {

class PopcornTouchTest : public PopcornKitchenTest {
 protected:
  // Over nothing at all.
  static constexpr engine::Vector3 kNowhere{0, 6.0f, 0};
  // The height of the counter's coin places, clear of the stations.
  static constexpr float kCoinRow = -2.5f;
  // The paper bag stack "PlateChunk_0".
  static constexpr engine::Vector3 kBagStackAt{-4.0f, -1.5f, 0};

  void SetUp() override {
    PopcornKitchenTest::SetUp();
    GameManager::canGoInside = true;
  }

  // Every optional item unlocked, the stations at level 0, the brownies in
  // stock; the street's dishes on the customer table; the maker beside.
  void Open(const std::function<void(K&)>& beforeStart = {}) {
    UnlockEverything();
    Global::levelNumber = kFoodFreezerUnlock;
    Global::set_CaramelPopcornBrownieCount(kBrowniePieces);
    Start([&](K& k) {
      brownies->gameObject()->set_name("SpecialItemParent");
      bagStack = scene.Touchable("PlateChunk_0", kBagStackAt, nullptr, nullptr, {0.8f, 0.8f, 1});
      Drawn(bagStack, "bagStackLook");
      if (beforeStart) beforeStart(k);
    });
    // Only the pickers of the level in play are in reach.
    for (auto* pickers :
         {&kitchen->limeSugarPicker, &kitchen->strawberrySugarPicker, &kitchen->pineappleSugarPicker,
          &kitchen->blueberrySugarPicker, &kitchen->chocolatePicker, &kitchen->pretzelPicker, &kitchen->oreoPicker,
          &kitchen->umbrellaPicker, &kitchen->mentheIceCreamPicker, &kitchen->cassisIceCreamPicker})
      for (size_t level = 0; level < pickers->size(); ++level) (*pickers)[level]->SetActive(level == 0);
    kitchen->offsetY = 0;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    sound.Clear();
  }

  // A lesson plays at `step`.
  void Lesson(InGameBoardingIDs step) {
    onBoarding->playing = true;
    onBoarding->current = step;
  }

  // Bowl `i` filled by the maker: its popcorn shown, its collider on, plain
  // popcorn worth `price`.
  engine::GameObject* FilledBowl(int i, int price = 10) {
    engine::GameObject* bowl = maker->popcornBowlStack.at(static_cast<size_t>(i)).get();
    bowl->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("bowlLook"));
    bowl->transform()->GetChild(0)->gameObject()->SetActive(true);
    bowl->GetComponent<engine::BoxCollider>()->set_enabled(true);
    auto* record = bowl->GetComponent<IngredientDetails>();
    record->ID = K::kPopcornId;
    record->price = price;
    record->XP = 2;
    return bowl;
  }

  // Bag place `i` set out with a bag holding `ids` (their layers shown),
  // drawn "bagLook" and priced `price`; a known bucket `product` when given.
  void BagWith(int i, const std::vector<int>& ids, int product = -1, int price = 12) {
    Place(i)->SetActive(true);
    ProductManager* record = PlateRecord(i);
    engine::GameObject* bag = PlateItem(i);
    bag->SetActive(true);
    bag->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("bagLook"));
    record->canPutIngredients = true;
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      ShowLayer(bag, id);
    }
    record->productID = product;
    record->productPrice = price;
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
  }

  // The mixing slab holding `ids` (their layers shown), worth `price`.
  void SlabWith(const std::vector<int>& ids, int price = 15) {
    ProductManager* record = Slab()->GetComponent<ProductManager>();
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      ShowLayer(Slab(), id);
    }
    record->productPrice = price;
  }

  // Storage place `i` keeping a bag of `ids` (bucket `product`, worth `price`).
  void StoredWith(int i, const std::vector<int>& ids, int product = 771, int price = 20) {
    StoragePlace(i)->SetActive(true);
    engine::GameObject* bag = StoredBag(i);
    bag->SetActive(true);
    ProductManager* record = bag->GetComponent<ProductManager>();
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      ShowLayer(bag, id);
    }
    record->productID = product;
    record->productPrice = price;
  }

  static void ShowLayer(engine::GameObject* holder, int id) {
    for (int c = 0; c < holder->transform()->childCount(); ++c) {
      engine::GameObject* layer = holder->transform()->GetChild(c)->gameObject();
      auto* record = layer->GetComponent<IngredientDetails>();
      if (record != nullptr && record->ID == id) layer->SetActive(true);
    }
  }

  // The picker "<stem><level>" at level `level`.
  static engine::GameObject* PickerAt(const std::vector<engine::Ref<engine::GameObject>>& pickers, int level = 0) {
    return pickers.at(static_cast<size_t>(level)).get();
  }

  // Press on `from`, drag to `to`, hold there.
  void DragTo(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
  }
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
  static int SortOrder(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  static float ScaleX(const engine::GameObject* go) { return go->transform()->localScale().x; }
  static bool SpriteOn(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
  void CloseFreezerPanel(int level = 0) {
    kitchen->storagePanelOpen.at(static_cast<size_t>(level))->SetActive(false);
    kitchen->storagePanelClose.at(static_cast<size_t>(level))->SetActive(true);
  }
  bool PanelOpen(int level = 0) const { return Shown(kitchen->storagePanelOpen.at(static_cast<size_t>(level))); }

  // The brownie tray pressed beside its pieces; a storage place pressed
  // beside its stored bag.
  engine::Vector3 TrayPoint() const { return At(brownies->gameObject()) + engine::Vector3{0.45f, 0, 0}; }
  engine::Vector3 StoragePoint(int i) const { return At(StoragePlace(i)) + engine::Vector3{0.35f, 0, 0}; }

  engine::GameObject* bagStack = nullptr;
};

}  // namespace popcorntest
